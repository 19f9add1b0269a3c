#pragma once
// Properties for two or more picked rooms: one summary line ("3 rooms and
// 1 flight, 412.07 SF"), the floor rows for all of them at once,
// "Selected" with a row per room, Merge and Cut out, and the hint that
// dragging one moves them all. Nothing else: no walls, doors or notes.
//
// Interface thread only, inside the picked-details area;
// picked_room_ids, picked_summary_text and bigger_one_is_measured are
// pure.
#include <span>
#include <string>
#include <vector>

#include "app/props/picked/picked_room.hpp"
#include "app/props/rows/panel_requests.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::props {
inline namespace picked {

// The rooms' ids, in pick order.
std::vector<std::string> picked_room_ids(const plan::Plan& plan,
                                         std::span<const plan::RoomRef> picked);

// "<count> · <SF> SF": rooms, then flights ("2 rooms and 1 flight"), and
// the areas' sum held at the 64-bit limits.
std::string picked_summary_text(const plan::Plan& plan, std::span<const plan::RoomRef> picked);

// With exactly two picked, whether the larger takes its shape from
// measured numbers (no drawn-room record; for a merged room, a measured
// part); false for any other count.
bool bigger_one_is_measured(const plan::Plan& plan, const job::Job& job,
                            std::span<const plan::RoomRef> picked);

void several_rooms_sections(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                            std::span<const plan::RoomRef> picked, PanelRequests& requests);

}  // namespace picked
}  // namespace plyfold::app::props
