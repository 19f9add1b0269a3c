/*
 * Supplies the plan renderer with text sizes from the screen's own fonts, so that labels are
 * placed by the space they take when painted. A picture is built whole through build_plan_picture;
 * afterwards refresh_furniture_labels can replace just its furniture labels, which costs less than
 * a new drawing.
 */
#include "app/canvas/scene/screen_picture.hpp"

#include <algorithm>
#include <iterator>

#include "app/canvas/painters/styled_text.hpp"
#include "app/canvas/scene/draw_filters.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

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

void refresh_furniture_labels(plan::draw::DrawList& items, const plan::Plan& plan,
                              const PlanTextContext& text,
                              const plan::draw::PlanDrawOptions& options, std::int64_t a,
                              std::int64_t b) {
  const bool any = std::ranges::any_of(items, [](const plan::draw::PlanDrawItem& item) {
    const auto* label = std::get_if<plan::draw::LabelItem>(&item);
    return label && label->subject.code == plan::draw::subject_furniture;
  });
  // Without this, a list that has no furniture labels could gain some from the remake.
  if (!any) return;
  const ScreenPlanPainter painter(text);
  // The new labels are made before the old ones are dropped, because the remake is handed the list
  // as it stands. Dropping then comes before the append, or the new labels would be removed with
  // the old.
  plan::draw::DrawList words =
      plan::draw::remake_furniture_labels(plan, {painter, a, b, options}, items, {}, {});
  drop_furniture_labels(items);
  items.insert(items.end(), std::make_move_iterator(words.begin()),
               std::make_move_iterator(words.end()));
}

void refresh_furniture_labels(plan::draw::PlanDrawing& picture, const plan::Plan& plan,
                              const PlanTextContext& text) {
  // Uses the options and the scale stored in the picture, so the new labels match the rest of its
  // drawing.
  refresh_furniture_labels(picture.items, plan, text, picture.options, picture.num, picture.den);
}

}  // namespace scene
}  // namespace plyfold::app::canvas
