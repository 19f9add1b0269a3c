#pragma once
// A picked flight of stairs in Properties. A flight measured on the sheet
// shows the stairs section (its name, "Stairs" with Width, Steps, Each
// step, Cut and Stairs SF, in the panel its tread thickness row, and the
// measured note); a flight drawn by the user shows its name, its typed
// Steps, Width, Tread, Riser and Name, the Hollywood and Waterfall choice,
// its cut (or "Size" when the layout leaves it without a product), "Stairs
// SF" and "On the plan". Both then show their floor rows, their carpet
// pieces and, picked as a room, the "More about this flight" fold. A
// measured flight picked by name (from the Cuts view or the roll strip)
// shows the same but the fold.
//
// It changes nothing: the typed fields' open and close requests, the
// style and the tread thickness go to the panel's slots.
//
// Interface thread only, inside the picked-details area; the texts are
// pure.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/props/picked/picked_room.hpp"
#include "app/props/rows/panel_requests.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::app::props {
inline namespace picked {

// "3'0 x 22'9": the width, and the run rounded up to the cut step (held at
// the largest length), both in whole inches.
std::string stairs_cut_text(const solve::SolvedFlight& flight,
                            const job::ResolvedSettings& settings);
// "3'0 x 10'10": the width, and steps × tread held at the length limits.
std::string flight_plan_size_text(units::Length width, std::uint32_t steps, units::Length tread);
// Whether the flight's floor is a product sold by the carton.
bool flight_on_hard_surface(const job::Job& job, std::string_view id);

// The open job behind a stairs section in Properties; none for the room
// carpet panel's.
struct StairsInJob {
  const job::Job& job;
  const screen::PanelArgs& args;
  commands::CommandHost& host;
  std::vector<PanelEdit>& edits;
};

void stairs_properties(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, ui::UiId area,
                       const solve::SolvedFlight& flight, const job::ResolvedSettings& settings,
                       const StairsInJob* in_job);

// "Hollywood" then "Waterfall", the flight's style selected; a click on
// the other leaves the style to set. Disabled while the room is locked.
void stair_style_choice(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, ui::UiId area, bool locked,
                        const job::DrawnFlight& flight, std::optional<StairsAction>& slot);

// The flight picked as the one room at `at`.
void flight_sections(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                     commands::CommandHost& host, plan::RoomRef at, PanelRequests& requests);

// A measured flight picked by its name, with no room picked.
void picked_flight_sections(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                            commands::CommandHost& host, const solve::SolvedFlight& flight,
                            PanelRequests& requests);

}  // namespace picked
}  // namespace plyfold::app::props
