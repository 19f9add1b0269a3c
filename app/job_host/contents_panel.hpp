#pragma once
// The Contents panel at the left of the open job: its title bar with the
// hide button, the plan's eleven layers (a click hides or shows one on the
// plan, and hiding drops what can no longer be picked), the "Rooms" table
// of every room with its floor and square feet (a click picks the room,
// Shift or Ctrl adding it or taking it out, and brings it into view), and
// under the table a fixed table of totals whose values line up with the
// SF column, with or without the table's scroll bar.
//
// Whether the table scrolled is kept in the frame's memory under the
// panel's own id; a change is stored and one more frame asked for, but a
// table whose scroll bar keeps coming and going is left as it is after
// three changes in a row, until its rooms or the panel's height change.
//
// Interface thread only, inside one frame and the panel's window.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/widgets/panel_rows.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app {
inline namespace job_host {

// The totals under the rooms table: "Total", then "Carpet" and "No carpet"
// when the job's carpet is on, some room has its carpet off and some
// carpeted area is left; every value without its trailing " SF". None for
// a plan without rooms.
std::vector<ui::TotalRow> contents_totals(const plan::Plan& plan);

// The layer list's height: at most what is left of the panel less 66 and
// 26 per totals row, never over its eleven rows nor under 28.
float contents_layers_height(float remaining, std::size_t totals_rows);

// Flips the layer's bit; hiding a layer drops what of it is picked or
// typed (Rooms commits a pending rename first).
void flip_layer(screen::JobScreen& js, commands::CommandHost& host, std::uint8_t bit);

// The eleven layer rows in their list order; the bit of the row clicked.
std::optional<std::uint8_t> contents_layer_list(ui::FrameContext& ctx,
                                                const screen::PanelArgs& args,
                                                std::uint16_t hidden_layers);

// The header and one row per room of the plan, or the note of an empty
// state; a row click is applied to the pick.
void rooms_table(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args);

// The totals with their values kept clear of the table's scroll bar.
void rooms_total_panel(ui::FrameContext& ctx, const screen::PanelArgs& args,
                       const std::vector<ui::TotalRow>& rows, float scroll_bar_allowance);

// 12 points of space, then "No plan yet." or "No rooms yet.".
void no_plan_note(ui::FrameContext& ctx, const screen::PanelArgs& args);
void no_rooms_note(ui::FrameContext& ctx, const screen::PanelArgs& args);

void contents_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                    commands::CommandHost& host);

}  // namespace job_host
}  // namespace plyfold::app
