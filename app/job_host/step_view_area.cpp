/*
 * Splits the centre area into a toolbar row and an inset view, and draws the toolbar first, then
 * the body that js.quote_view selects.
 */
#include "app/job_host/step_view_area.hpp"

#include <algorithm>

#include "app/commands/toolbar.hpp"

namespace plyfold::app {
inline namespace job_host {

ui::Rect step_toolbar_rect(const ui::Rect& area) {
  return {area.left, area.top, area.right, std::min(area.top + step_toolbar_height, area.bottom)};
}

ui::Rect step_view_inner_rect(const ui::Rect& area, std::int8_t margin) {
  const float m = static_cast<float>(margin);
  // The margin is measured from the row's bottom: an area from 0,0 to 400,300 with margin 8 gives
  // 8,42 to 392,292. In a smaller area the far edges stop at left and top, leaving a size of zero.
  const float top = step_toolbar_rect(area).bottom + m;
  const float left = area.left + m;
  return {left, top, std::max(area.right - m, left), std::max(area.bottom - m, top)};
}

void job_side_body(bool quote_step, screen::JobScreen& screen, ui::FrameContext& ctx,
                   const screen::PanelArgs& args, const SideBodies& bodies) {
  const auto& body = quote_step ? bodies.quote_side : bodies.work_order;
  if (body) body(screen, ctx, args);
}

void step_view_area(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                    commands::CommandHost& host, const SideBodies& bodies) {
  commands::toolbar_next_step(js, ctx, args.look, args.theme, args.theme.colors(args.kind),
                              step_toolbar_rect(args.rect), host);
  // A copy, so the caller's rectangle stays whole and the body sees just its own part.
  screen::PanelArgs inner = args;
  inner.rect = step_view_inner_rect(args.rect, args.margin);
  job_side_body(js.quote_view, js, ctx, inner, bodies);
}

}  // namespace job_host
}  // namespace plyfold::app
