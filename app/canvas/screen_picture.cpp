#include "app/canvas/screen_picture.hpp"

#include "app/canvas/styled_text.hpp"

namespace plyfold::app::canvas {

plan::draw::DrawSize ScreenPlanPainter::measure_text(std::string_view text,
                                                     const plan::draw::TextStyle& style) const {
  const TextLayout layout = layout_styled_text(text_.theme, text, style, text_.colors.ink);
  const TextExtent extent = measure_text_layout(text_.fonts, layout);
  return styled_text_box_size(text_.theme, style, extent.width, extent.height);
}

plan::draw::PlanDrawing build_plan_picture(const plan::Plan& plan, bool carpet_view,
                                           const PlanTextContext& text, std::int64_t a,
                                           std::int64_t b,
                                           const plan::draw::PlanDrawOptions& options,
                                           const std::optional<geom::PlanBox>& visible,
                                           const std::optional<geom::PlanBox>& hatch_window) {
  const ScreenPlanPainter painter(text);
  return plan::draw::draw_plan(plan, carpet_view, painter, a, b, options, visible, hatch_window);
}

void refresh_furniture_labels(plan::draw::PlanDrawing& picture, const plan::Plan& plan,
                              const PlanTextContext& text) {
  // The furniture labels are made by the renderer's furniture step when it
  // draws them; until the canvas has its own maker, a kept picture keeps
  // the labels it was built with.
  static_cast<void>(picture);
  static_cast<void>(plan);
  static_cast<void>(text);
}

}  // namespace plyfold::app::canvas
