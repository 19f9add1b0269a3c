/*
 * Fits room outlines given in plan units into a box on the screen and draws them filled and
 * stroked. The outlines are views over the caller's points; their common bounds give one scale and
 * offset, which turn them into a picture of screen shapes, and a painter then draws that picture.
 * The window-level function reserves the space and draws the frame first, then shows either the
 * shapes or a short text when no outline has a point. Shapes are painted in the order of the
 * outlines, so a hole shows only over floors that come before it.
 */
#include "app/canvas/painters/plan_preview.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/canvas/painters/ear_clip.hpp"
#include "app/canvas/painters/item_painter.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::canvas {
inline namespace painters {
namespace {

constexpr float inner_margin = 16;
constexpr float wall_width = 1.2f;
constexpr std::string_view no_rooms_text = "No rooms yet";

// The member pointer picks the coordinate and `least` the direction, so all four bounds share this
// loop. An outline without points adds nothing.
std::optional<std::int64_t> extreme(std::span<const PreviewOutline> outlines,
                                    std::int64_t geom::PlanPoint::*axis, bool least) {
  std::optional<std::int64_t> found;
  for (const PreviewOutline& outline : outlines) {
    for (const geom::PlanPoint& p : outline.points) {
      const std::int64_t v = p.*axis;
      if (!found || (least ? v < *found : v > *found)) found = v;
    }
  }
  return found;
}

}  // namespace

// The outlines hold spans into `rooms`, not copies, so `rooms` must stay alive and unchanged for
// as long as the result is used.
std::vector<PreviewOutline> preview_outlines(const std::vector<std::vector<geom::PlanPoint>>& rooms,
                                             const std::vector<bool>& holes) {
  std::vector<PreviewOutline> out;
  out.reserve(rooms.size());
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    // The size test comes first so that holes[i] is not read past the end: with three rooms and
    // one flag, the last two are floor.
    out.push_back(PreviewOutline{rooms[i], i < holes.size() && holes[i], std::nullopt});
  }
  return out;
}

std::vector<PreviewOutline> preview_outlines(const std::vector<std::vector<geom::PlanPoint>>& rooms,
                                             const std::vector<bool>& holes,
                                             const std::vector<plan::draw::FillClass>& fills,
                                             const ui::ThemeColors& colors) {
  std::vector<PreviewOutline> out = preview_outlines(rooms, holes);
  // Stops at the shorter list. A hole may be given a fill here too, but paint_plan_preview looks
  // at the hole flag first and passes over it.
  for (std::size_t i = 0; i < out.size() && i < fills.size(); ++i) {
    out[i].fill = class_colour(colors, fills[i].draw_class, fills[i].shade);
  }
  return out;
}

std::optional<std::int64_t> outlines_min_x(std::span<const PreviewOutline> outlines) {
  return extreme(outlines, &geom::PlanPoint::x, true);
}
std::optional<std::int64_t> outlines_max_x(std::span<const PreviewOutline> outlines) {
  return extreme(outlines, &geom::PlanPoint::x, false);
}
std::optional<std::int64_t> outlines_min_y(std::span<const PreviewOutline> outlines) {
  return extreme(outlines, &geom::PlanPoint::y, true);
}
std::optional<std::int64_t> outlines_max_y(std::span<const PreviewOutline> outlines) {
  return extreme(outlines, &geom::PlanPoint::y, false);
}

PreviewPicture plan_preview_picture(const ui::Rect& box, std::span<const PreviewOutline> outlines) {
  PreviewPicture picture;
  const std::optional<std::int64_t> min_x = outlines_min_x(outlines);
  // This one test covers all four bounds: each is empty just when no outline has a point, so the
  // others are dereferenced below unchecked.
  if (!min_x) {
    picture.no_rooms = true;
    return picture;
  }
  const double left_edge = box.left + inner_margin;
  const double top_edge = box.top + inner_margin;
  const double inner_w = static_cast<double>(box.width()) - 2 * inner_margin;
  const double inner_h = static_cast<double>(box.height()) - 2 * inner_margin;
  // Written as a negation so that a NaN size stops here as well. no_rooms stays false, which keeps
  // the empty text out of a box that is merely too small.
  if (!(inner_w > 0) || !(inner_h > 0)) return picture;

  // In double: the spans of points near the ends of the 64-bit range
  // would overflow as whole numbers.
  const double x0 = static_cast<double>(*min_x);
  const double y0 = static_cast<double>(*outlines_min_y(outlines));
  // A span of at least 1 keeps the scale from dividing by zero when all the points share one x or
  // one y.
  const double span_x = std::max(static_cast<double>(*outlines_max_x(outlines)) - x0, 1.0);
  const double span_y = std::max(static_cast<double>(*outlines_max_y(outlines)) - y0, 1.0);
  // The tighter axis sets the scale for both. A box of 332 by 232 leaves 300 by 200 inside; rooms
  // spanning 6000 by 2000 give min(0.05, 0.1) = 0.05, so the drawing is 300 by 100 with 50 free
  // above and below.
  const double scale = std::fmin(inner_w / span_x, inner_h / span_y);
  const double left = left_edge + inner_w / 2 - span_x * scale / 2;
  const double top = top_edge + inner_h / 2 - span_y * scale / 2;
  for (const PreviewOutline& outline : outlines) {
    if (outline.points.size() < 3) continue;
    PreviewShape shape;
    shape.hole = outline.hole;
    shape.fill = outline.fill;
    shape.points.reserve(outline.points.size());
    for (const geom::PlanPoint& p : outline.points) {
      // The least coordinate is taken off and the scale applied in double, and only the small
      // result is narrowed to float, which could not hold large plan coordinates exactly. y is not
      // flipped: a greater plan y lies lower.
      shape.points.push_back(
          ScreenPoint{static_cast<float>(left + (static_cast<double>(p.x) - x0) * scale),
                      static_cast<float>(top + (static_cast<double>(p.y) - y0) * scale)});
    }
    picture.shapes.push_back(std::move(shape));
  }
  return picture;
}

void paint_plan_preview(ShapePainter& painter, const PreviewPicture& picture, ui::Color fill,
                        const ui::ThemeColors& colors) {
  const float stroke = colors.wall.a == 0 ? 0.0f : wall_width;
  for (const PreviewShape& shape : picture.shapes) {
    std::vector<FloatPoint> corners;
    corners.reserve(shape.points.size());
    for (const ScreenPoint& p : shape.points) corners.push_back({p.x, p.y});
    const ui::Color colour = shape.hole ? colors.plan : shape.fill.value_or(fill);
    // One vertex per outline point, in the same order, so the corner numbers in the triangles
    // serve directly as mesh indices.
    std::vector<MeshVertex> vertices;
    vertices.reserve(shape.points.size());
    for (const ScreenPoint& p : shape.points) vertices.push_back({p, colour});
    std::vector<std::uint32_t> indices;
    for (const Triangle& t : ear_clip_triangles(corners)) {
      for (const std::size_t i : t) indices.push_back(static_cast<std::uint32_t>(i));
    }
    // An outline that yields no triangles is left unfilled but still gets its stroke.
    if (!indices.empty()) painter.mesh(vertices, indices);
    painter.polyline(shape.points, true, colors.wall, stroke);
  }
}

// A width of 200 gives 124, raised to 160; 300 gives 186; 500 gives 310, cut to 260.
float plan_preview_height(float width) { return std::min(260.0f, std::max(160.0f, 0.62f * width)); }

ui::Color preview_fill(const ui::ThemeColors& colors, std::optional<std::string_view> color) {
  if (color) {
    if (const std::optional<ui::Color> parsed = ui::parse_hex_color(*color)) {
      return ui::room_fill_for_color(colors, *parsed);
    }
  }
  return colors.room_fill;
}

void plan_preview(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, std::span<const PreviewOutline> outlines,
                  ui::Color fill, float height) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const ui::Rect box{at.x, at.y, at.x + width, at.y + height};
  // Drawing into the window's list does not move ImGui's cursor, so Dummy claims the space and
  // later widgets land below the picture. The cursor position has to be read before this call.
  ImGui::Dummy({width, std::max(height, 1.0f)});
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float rounding =
      std::clamp(std::round(theme.length(ui::LengthName::radius_md)), 0.0f, 255.0f);
  const float edge = theme.length(ui::LengthName::stroke_rule);
  list.AddRectFilled({box.left, box.top}, {box.right, box.bottom}, ui::im_color(colors.plan),
                     rounding);
  // ImGui strokes half the width to each side of the path, so the path is set in by half the edge
  // to keep the border inside the box.
  list.AddRect({box.left + edge / 2, box.top + edge / 2},
               {box.right - edge / 2, box.bottom - edge / 2}, ui::im_color(colors.border), rounding,
               0, edge);
  ctx.log_node(ui::id("plan preview"), ui::AccessRole::image, "Plan", box);

  const PreviewPicture picture = plan_preview_picture(box, outlines);
  if (picture.no_rooms) {
    ImFont* font = ui::style_font(look, theme, ui::StyleName::body);
    if (font == nullptr) return;
    const float size = theme.style(ui::StyleName::body).font.size;
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, no_rooms_text.data(),
                                              no_rooms_text.data() + no_rooms_text.size());
    const ImVec2 text_at{(box.left + box.right - extent.x) / 2,
                         (box.top + box.bottom - extent.y) / 2};
    list.AddText(font, size, text_at, ui::im_color(colors.muted), no_rooms_text.data(),
                 no_rooms_text.data() + no_rooms_text.size());
    ctx.log_node(ui::id("plan preview empty"), ui::AccessRole::label, std::string(no_rooms_text),
                 {text_at.x, text_at.y, text_at.x + extent.x, text_at.y + extent.y});
    return;
  }
  DrawListPainter painter(list, &look.fonts);
  // The clip holds until the painter is destroyed at the end of this function, which takes it off
  // the window's list again.
  painter.clip(box);
  paint_plan_preview(painter, picture, fill, colors);
}

}  // namespace painters
}  // namespace plyfold::app::canvas
