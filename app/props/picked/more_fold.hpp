#pragma once
// The "More" fold that ends a picked room's sections, and the "More about
// this flight" fold of a picked flight. One open state serves both and
// every room (kept under "picked-more" for the run); a click on the header
// shows the new state in the same frame. Open, a room's fold holds its
// placement rows with Turn, where its numbers count from with the start
// corner buttons, its assumptions (two lines at most, whole on hover),
// the Split panel's button form and "Cut hole"; a flight's holds its
// placement rows and who drew it.
//
// It changes nothing: Turn, Cut hole and the start corner and Split
// commands go to the panel's slots.
//
// Interface thread only, inside the picked-details area;
// start_corner_note and drawn_flight_note are pure.
#include <optional>
#include <string>
#include <string_view>

#include "app/commands/command_host.hpp"
#include "app/props/picked/picked_room.hpp"
#include "app/props/rows/panel_requests.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::props {
inline namespace picked {

// The note under "Numbers count from": a measured room counting from the
// user's corner, or a merged room whose corner fell off its outline.
std::optional<std::string_view> start_corner_note(const job::Job& job, const plan::PlanRoom& room);

// "Drawn by you. Measured by <who>." or "Drawn by you.".
std::string drawn_flight_note(const std::optional<std::string>& measured_by);

void more_fold(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
               commands::CommandHost& host, plan::RoomRef at, PanelRequests& requests);

void flight_more_fold(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                      plan::RoomRef at, PanelRequests& requests);

}  // namespace picked
}  // namespace plyfold::app::props
