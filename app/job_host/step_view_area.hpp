#pragma once
// The centre of the job screen while the Quote or the Work order view is
// up: the toolbar's 34-point row across the top (the view tabs, the next
// step and their marks, as over the plan), and below it, inset by the
// panel margin on every side, the view itself.
//
// Interface thread only, inside the frame; step_view_inner_rect is pure.
#include <cstdint>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace job_host {

inline constexpr float step_toolbar_height = 34;

// The toolbar's row at the top of the area.
ui::Rect step_toolbar_rect(const ui::Rect& area);
// The view under the row, inset by the margin on every side (never
// turned inside out).
ui::Rect step_view_inner_rect(const ui::Rect& area, std::int8_t margin);

// The two bodies the Quote and Work order steps' centre can show, each
// drawn in the rectangle it is handed.
struct SideBodies {
  screen::PanelDraw quote_side;
  screen::PanelDraw work_order;
};
// The quote side while the Quote step shows, else the work order view,
// each given the same screen and panel (its theme and rectangle). A body
// not given draws nothing.
void job_side_body(bool quote_step, screen::JobScreen& screen, ui::FrameContext& ctx,
                   const screen::PanelArgs& args, const SideBodies& bodies);

// The toolbar's row, then job_side_body in the rectangle under it.
void step_view_area(screen::JobScreen& screen, ui::FrameContext& ctx, const screen::PanelArgs& args,
                    commands::CommandHost& host, const SideBodies& bodies);

}  // namespace job_host
}  // namespace plyfold::app
