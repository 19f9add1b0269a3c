#pragma once
// The Properties panel of what is picked on the plan. The picked-details
// area is a vertical scroll area (id "picked details") whose body is the
// picked room's carpet panel while the Seams or Cuts view is up, and this
// panel in every other view. The panel draws the one kind of pick that
// decide_panel_pick names (or, when the job's numbers give no plan, the
// "Problems" line alone), then carries out what its sections asked for.
// It never edits the job while it draws, and never clears a pick that no
// longer resolves: such a pick draws nothing.
//
// The picked door's merge preview is kept on the screen and made again
// whenever the editor's change count, the door's room or its place
// changes.
//
// Interface thread only, inside one frame and the side panel's window.
#include <cstddef>
#include <string>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::props {
inline namespace picked {

// "1 problem stops the plan. It's shown in the plan pane." for one, else
// "<n> problems stop the plan. They're listed in the plan pane.".
std::string problems_line(std::size_t count);

// The picked door's preview brought up to date for the door at (group,
// room, door) of the plan.
void refresh_door_panel_cache(screen::JobScreen& js, std::size_t group, std::size_t room,
                              std::size_t door);

void properties_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                      commands::CommandHost& host);

void picked_details_body(screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args, commands::CommandHost& host);

// The scroll area as wide and high as the space left, for a place that
// has none of its own (the job panel's, with a pick and no plan).
void picked_details_area(screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args, commands::CommandHost& host);

}  // namespace picked
}  // namespace plyfold::app::props
