/*
 * Turns plan draw items into shapes: paint_item picks a routine by the item's kind, which maps
 * plan coordinates to the screen, gets a colour from class_colour, fades it by the canvas opacity
 * and hands the result to canvas.painter. Lines first pass through line_stroke for their colour
 * class, width and dashes. Nothing is kept between calls, so list order alone decides what is
 * painted over what; split_fill_items preserves that order and fill_colour_under reads it
 * backwards.
 */
#include "app/canvas/painters/item_painter.hpp"

#include <cmath>
#include <type_traits>

#include "app/canvas/painters/ear_clip.hpp"
#include "app/canvas/painters/styled_text.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "geom/predicates.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

using plan::draw::FillItem;
using plan::draw::LabelItem;
using plan::draw::LineItem;
using plan::draw::PlanDrawItem;
using plan::draw::RingItem;

// This number and the next must match the cases of class_colour: 11 gives the start colour, 18 the
// changed-mark colour.
constexpr std::uint8_t class_start = 11;
constexpr std::uint8_t class_changed_mark = 18;
// A fixed stroke width on the screen: the ring's radius follows the zoom, this does not.
constexpr float ring_width = 1.4f;

// An opacity of 1 or more leaves the colour alone and a negative one counts as 0. Fade a colour
// once: at opacity 0.5 a second pass would leave a quarter of it.
ui::Color faded(const CanvasPainter& canvas, ui::Color c) {
  return canvas.opacity >= 1 ? c : ui::scaled(c, std::max(canvas.opacity, 0.0f));
}

// The branch is chosen at compile time for each alternative of the variant. There is no final
// else, so a kind without a branch would compile and paint nothing.
void paint_item(const CanvasPainter& canvas, const PlanDrawItem& item) {
  std::visit(
      [&](const auto& it) {
        using T = std::decay_t<decltype(it)>;
        if constexpr (std::is_same_v<T, FillItem>) {
          // The colour goes in unfaded because fill_plan_polygon applies the opacity itself.
          fill_plan_polygon(canvas, it.points,
                            class_colour(canvas.colors, it.draw_class, it.shade));
        } else if constexpr (std::is_same_v<T, LineItem>) {
          stroke_plan_line(canvas, it.a, it.b, it.draw_class, it.shade);
        } else if constexpr (std::is_same_v<T, RingItem>) {
          canvas.painter.circle(
              plan_to_screen(canvas, it.centre), plan_size_on_screen(canvas, it.radius),
              faded(canvas, class_colour(canvas.colors, class_start, 0)), ring_width);
        } else if constexpr (std::is_same_v<T, LabelItem>) {
          paint_plan_text(canvas, it);
        }
      },
      item);
}

}  // namespace

// The product is read for class 19 alone, so callers with other classes pass 0 or whatever shade
// they hold.
ui::Color class_colour(const ui::ThemeColors& c, std::uint8_t colour_class, std::uint8_t product) {
  switch (colour_class) {
    case 1:
      return c.laid_room_fill;
    case 2:
      return c.room_fill_none;
    case 3:
      return c.room_fill_hard;
    case 4:
      return c.wall;
    case 5:
      return c.wall_hatch;
    case 6:
      return c.plank;
    case 7:
      return c.door_bar;
    case 8:
      return c.accent;
    case 9:
      return c.room_name;
    case 10:
      return c.room_sub;
    case 11:
      return c.start;
    case 12:
      return c.muted;
    case 13:
      return c.mark_measured_text;
    case 14:
      return c.mark_transition;
    case 15:
      return c.mark_on;
    case 16:
      return c.mark_ish;
    case 17:
      return c.mark_filled;
    case 18:
      return c.mark_changed;
    case 19:
      return ui::product_room_fill(c, product);
    case 20:
      return c.window_light;
    case 21:
      return c.plan;
    case 22:
      return c.furniture;
    default:
      return c.plan_grid;
  }
}

// The second byte means different things by style: a flag for the doorway bar, an index for style
// 8, and nothing for the rest. Style 0 with second byte 3 has the low bit set, so it gives class
// 17, 1.6 points wide, 4 on and 3 off.
LineStroke line_stroke(std::uint8_t style, std::uint8_t second) {
  // Styles 0 and 1 are the doorway bar, dashed and solid; its second byte's
  // low bit marks it filled in.
  const std::uint8_t bar = (second & 1) != 0 ? 17 : 7;
  switch (style) {
    case 1:
      return {bar, 16, 0, 0};
    case 2:
      return {0, 10, 0, 0};
    case 3:
      return {4, 10, 0, 0};
    case 4:
      return {4, 14, 0, 0};
    case 5:
      return {5, 10, 0, 0};
    case 7:
      return {11, 14, 0, 0};
    case 8: {
      static constexpr std::uint8_t by_mark[] = {13, 14, 15, 16, 17, 18, 12};
      // The bound keeps the index inside the seven entries: 2 gives class 15, while 7 or more
      // gives class 0, which class_colour answers with the grid colour.
      return {second < 7 ? by_mark[second] : std::uint8_t{0}, 10, 2, 2};
    }
    case 9:
      return {4, 7, 0, 0};
    case 10:
      return {4, 12, 0, 0};
    case 11:
      return {12, 7, 0, 0};
    case 12:
      return {6, 6, 0, 0};
    case 13:
      return {5, 6, 0, 0};
    case 14:
      return {4, 8, 0, 0};
    case 15:
      return {4, 14, 0, 0};
    case 16:
      return {4, 7, 0, 0};
    case 17:
      return {4, 36, 0, 0};
    case 18:
      return {4, 8, 0, 0};
    case 19:
      return {8, 10, 2, 2};
    case 20:
      return {9, 16, 0, 0};
    default:
      return {bar, 16, 4, 3};  // 0, and 6 and anything unknown as 0
  }
}

void paint_plan_items(const CanvasPainter& canvas, std::span<const PlanDrawItem> items) {
  for (const PlanDrawItem& item : items) paint_item(canvas, item);
}

void paint_plan_item_list(const CanvasPainter& canvas, ItemRefs&& items) {
  // Taking the vector over leaves the caller's empty and frees the storage on return. The items
  // themselves are not owned: the pointers must be non-null and stay valid for the whole call.
  const ItemRefs list = std::move(items);
  for (const PlanDrawItem* item : list) paint_item(canvas, *item);
}

std::pair<ItemRefs, ItemRefs> split_fill_items(ItemRefs items) {
  std::pair<ItemRefs, ItemRefs> out;
  for (const PlanDrawItem* item : items) {
    // Null for anything that is not a fill, which sends lines, rings and labels to the second list
    // along with furniture fills.
    const auto* fill = std::get_if<FillItem>(item);
    (fill && fill->draw_class != plan::draw::class_furniture ? out.first : out.second)
        .push_back(item);
  }
  return out;
}

void fill_plan_polygon(const CanvasPainter& canvas, std::span<const geom::PlanPoint> points,
                       ui::Color color) {
  // The outline is cut into triangles in plan coordinates but drawn in screen ones. Both vectors
  // are filled in the same order, so a corner index from the ear clipper is also the index of its
  // screen vertex.
  std::vector<FloatPoint> plan_points;
  std::vector<MeshVertex> vertices;
  plan_points.reserve(points.size());
  vertices.reserve(points.size());
  const ui::Color c = faded(canvas, color);
  for (const geom::PlanPoint p : points) {
    plan_points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    vertices.push_back({plan_to_screen(canvas, p), c});
  }
  std::vector<std::uint32_t> indices;
  for (const Triangle& t : ear_clip_triangles(plan_points)) {
    for (const std::size_t i : t) indices.push_back(static_cast<std::uint32_t>(i));
  }
  canvas.painter.mesh(vertices, indices);
}

void stroke_plan_line(const CanvasPainter& canvas, geom::PlanPoint a, geom::PlanPoint b,
                      std::uint8_t style, std::uint8_t second) {
  const LineStroke stroke = line_stroke(style, second);
  // Product 0 will do here, as line_stroke never returns class 19.
  const ui::Color color = faded(canvas, class_colour(canvas.colors, stroke.colour_class, 0));
  // 16 tenths become 1.6 points at any zoom; only the ends of the line are scaled.
  const float width = static_cast<float>(stroke.tenths) / 10.0f;
  const ScreenPoint from = plan_to_screen(canvas, a);
  const ScreenPoint to = plan_to_screen(canvas, b);
  if (stroke.dash <= 0) {
    canvas.painter.line(from, to, color, width);
    return;
  }
  dashed_screen_line(canvas, from, to, color, width, stroke.dash, stroke.gap);
}

namespace {

// A full dash first; the last one ends at the line's end.
void dash_between(ShapePainter& painter, ScreenPoint from, ScreenPoint to, ui::Color color,
                  float width, float dash, float gap) {
  // The caller must pass a dash above 0, or the loop below would not advance. A length of 10 with
  // dash 4 and gap 3 gives strokes 0 to 4 and 7 to 10.
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float length = std::hypot(dx, dy);
  // Checked again although the caller has done so, because the clipped ends were narrowed to float
  // and may now coincide.
  if (!(length > 0) || !std::isfinite(length)) return;
  const float ux = dx / length;
  const float uy = dy / length;
  for (float t = 0; t < length; t += dash + std::max(gap, 0.0f)) {
    const float end = std::min(t + dash, length);
    painter.line({from.x + ux * t, from.y + uy * t}, {from.x + ux * end, from.y + uy * end}, color,
                 width);
  }
}

}  // namespace

// The colour is used as given, so a caller that wants the canvas opacity applied must fade it
// beforehand, as stroke_plan_line does.
void dashed_screen_line(const CanvasPainter& canvas, ScreenPoint a, ScreenPoint b, ui::Color color,
                        float width, float dash, float gap) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double length = std::hypot(dx, dy);
  // Written as negated comparisons so that NaN is turned away too.
  if (!(length > 0) || !std::isfinite(length) || !(dash > 0)) return;
  const double period = dash + std::max(gap, 0.0f);
  // With dash 4 and gap 3 the period is 7, so lines up to 28672 points are dashed whole.
  if (length / period <= 4096) {
    dash_between(canvas.painter, a, b, color, width, dash, gap);
    return;
  }
  // Zoomed in, a line can run far past the canvas: one of more dashes
  // than the canvas could ever show is dashed only over the canvas, from
  // the dash the whole line would have there, rather than stroking every
  // dash out of sight (and, far enough out, a float step too small to
  // move on). The part of a…b inside the canvas grown by the stroke's
  // width, as fractions t0 … t1 of the line: each side keeps p·t ≤ q.
  double t0 = 0, t1 = 1;
  // A negative p means the line is entering across that side and can raise t0; a positive p means
  // it is leaving and can lower t1. With p = -2000 and q = -1000 the line enters halfway, at t0 =
  // 0.5. False means no part is left inside.
  const auto keep = [&](double p, double q) {
    // The line runs parallel to this side, so it is wholly within it or wholly beyond it; dividing
    // would be by zero.
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    return t0 <= t1;
  };
  // In doubles throughout: a float end 10^11 points out is 8192 points
  // coarse, more than the whole canvas.
  const ui::Rect& r = canvas.rect;
  const double ax = a.x, ay = a.y, w = width;
  if (!keep(-dx, ax - (r.left - w)) || !keep(dx, r.right + w - ax) ||
      !keep(-dy, ay - (r.top - w)) || !keep(dy, r.bottom + w - ay)) {
    return;
  }
  // Stepping back to a whole number of periods keeps the dashes from sliding as the view moves:
  // with period 7 and entry at 30, stroking starts at 28.
  const double from = std::floor(t0 * length / period) * period;
  // However far out the line's ends lie, no more than the canvas's
  // diagonal is stroked, whatever the rounding of their far coordinates.
  const double most = std::hypot(r.width() + 2 * w, r.height() + 2 * w) + period;
  // The period included in the limit makes up for that step back, which can be almost one period
  // long.
  const double to = std::min(t1 * length, from + most);
  const double ux = dx / length;
  const double uy = dy / length;
  const auto at = [&](double t) {
    return ScreenPoint{static_cast<float>(ax + ux * t), static_cast<float>(ay + uy * t)};
  };
  dash_between(canvas.painter, at(from), at(to), color, width, dash, gap);
}

// The layout must be measured before it can be placed, as the label's plan point is its centre: an
// extent of 80 by 20 around (100, 50) puts the top left at (60, 40).
void paint_plan_text(const CanvasPainter& canvas, const LabelItem& label) {
  const ui::Color color = faded(canvas, class_colour(canvas.colors, label.ink, label.ink_shade));
  PaintedText text;
  text.layout =
      layout_styled_text(canvas.theme, label.text, plan::draw::text_style_of(label), color);
  const ScreenPoint anchor = plan_to_screen(canvas, label.centre);
  const TextExtent extent = canvas.painter.measure(text.layout);
  text.top_left = {anchor.x - extent.width / 2, anchor.y - extent.height / 2};
  text.turned = label.turned != 0;
  // The underline follows the ink class, not the label's subject.
  text.underlined = label.ink == class_changed_mark;
  canvas.painter.text(text);
}

ui::Color fill_colour_under(std::span<const PlanDrawItem> items, const ui::ThemeColors& colors,
                            std::span<const geom::PlanPoint> outline) {
  const geom::PlanPoint point = plan::outline_interior_point(outline);
  // Later fills are painted over earlier ones, so the search runs backwards and stops at the first
  // hit, the one on top.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const auto* fill = std::get_if<FillItem>(&*it);
    if (!fill || fill->draw_class == plan::draw::class_furniture || fill->points.empty()) continue;
    // A point on a fill's edge counts by the crossings alone, so of two
    // fills meeting there exactly one holds it.
    if (geom::ring_crossing_parity(fill->points, point)) {
      return class_colour(colors, fill->draw_class, fill->shade);
    }
  }
  return colors.laid_room_fill;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
