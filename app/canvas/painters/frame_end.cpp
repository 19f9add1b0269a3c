/*
 * Paints what comes last over the plan: a scale bar at the lower left and, when the job has a
 * north, a compass at the upper right. The bar's length in feet is chosen from round numbers by
 * the view's scale, and both its backing box and its drawing follow from that length. The box is
 * stored on the screen each time, whether or not the compass is drawn.
 */
#include "app/canvas/painters/frame_end.hpp"

#include <cmath>
#include <string>

#include "app/canvas/painters/handle_painters.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/compass.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

std::optional<std::int64_t> scale_bar_length(float scale) {
  // The length of one foot on the screen, at 192 plan units to the foot.
  const double foot = static_cast<double>(scale) * 192;
  if (!(foot > 0) || !std::isfinite(foot)) return std::nullopt;
  // The longest round length between 40 and 180 points wins: at scale 0.0625 a foot is 12 points,
  // so 20 feet (240) is too long and 10 feet (120) is taken.
  for (const std::int64_t b : {100, 50, 20, 10, 5, 2, 1}) {
    const double len = static_cast<double>(b) * foot;
    if (len >= 40 && len <= 180) return b;
  }
  // Reached when even 1 foot is over 180 points, which gives 1, or when 100 feet are under 40,
  // which leaves 200 or 500; smaller scales get no bar.
  for (const std::int64_t b : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
    if (static_cast<double>(b) * foot >= 40) return b;
  }
  return std::nullopt;
}

std::optional<ui::Rect> scale_bar_box(const ui::Rect& canvas, float scale) {
  const std::optional<std::int64_t> feet = scale_bar_length(scale);
  if (!feet) return std::nullopt;
  const float length = static_cast<float>(*feet) * scale * 192;
  const float x0 = canvas.left + 16, y0 = canvas.bottom - 26;
  return ui::Rect{x0 - 10, y0 - 6, x0 + length + 10, canvas.bottom};
}

std::optional<ui::Rect> plan_scale_bar(const CanvasPainter& canvas) {
  const std::optional<std::int64_t> feet = scale_bar_length(canvas.view.scale);
  const std::optional<ui::Rect> shown = scale_bar_box(canvas.rect, canvas.view.scale);
  if (!feet || !shown) return std::nullopt;
  const ui::Rect box = *shown;
  const float length = static_cast<float>(*feet) * canvas.view.scale * 192;
  // The same offsets as in scale_bar_box; change both together or the bar leaves its backing.
  const float x0 = canvas.rect.left + 16, y0 = canvas.rect.bottom - 26;
  fill_convex_shape(canvas.painter, rounded_box_points(box, 2),
                    ui::scaled(canvas.colors.plan, 0.92f));
  const ui::Rect bar{x0, y0, x0 + length, y0 + 6};
  fill_convex_shape(canvas.painter, box_corner_points({x0, y0, x0 + length / 2, y0 + 6}),
                    canvas.colors.ink);
  canvas.painter.polyline(box_corner_points(bar), true, canvas.colors.ink, 1);
  const ui::TypeStyle& style = canvas.theme.style(ui::StyleName::small);
  const auto label = [&](float x, const std::string& text) {
    TextLayout layout;
    layout.sections.push_back(TextSection{text, style.font.family, style.font.size,
                                          style.letter_spacing, canvas.colors.muted, 0});
    const TextExtent e = canvas.painter.measure(layout);
    canvas.painter.text(PaintedText{layout, {x - e.width / 2, y0 + 15}});
  };
  label(x0, "0");
  // Odd lengths get no middle label, since the whole-number half of 5 would read 2.
  if (*feet % 2 == 0) label(x0 + length / 2, std::to_string(*feet / 2) + "'");
  label(x0 + length, std::to_string(*feet) + "'");
  return box;
}

ScreenPoint compass_centre(const ui::Rect& canvas) { return {canvas.right - 34, canvas.top + 34}; }

void paint_frame_end(screen::JobScreen& screen, const CanvasPainter& canvas, ImDrawList* list,
                     const ui::UiLook* look) {
  // Stored before the early return, so a frame without a bar clears the old box.
  screen.scale_bar_rect = plan_scale_bar(canvas).value_or(screen::empty_rect);
  if (!screen.editor || !screen.editor->job.north || !list || !look) return;
  const ScreenPoint c = compass_centre(canvas.rect);
  ui::compass_picker(*list, *look, canvas.theme, canvas.colors, {c.x, c.y}, 18,
                     *screen.editor->job.north);
}

}  // namespace painters
}  // namespace plyfold::app::canvas
