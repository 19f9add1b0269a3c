/*
 * Paints the shape-editing handles, the overlay of a wall being set, and the label boxes and move
 * handle other overlays use. paint_outline_handles projects the outline to the screen, adds the
 * handles' boxes to the obstacle list, lets paint_wall_overlay find room for its arrow and label
 * among them, and paints the handles last. The obstacle list works both ways: what is placed is
 * also added, so that whatever is placed later can keep clear of it. Labels are measured and
 * painted from the same layout, so a spot worked out from label_box_size fits the box that
 * label_box paints.
 */
#include "app/canvas/painters/handle_painters.hpp"

#include <algorithm>
#include <cmath>

#include "app/canvas/painters/label_spot_search.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "base/int128.hpp"
#include "plan/snap/small_edits.hpp"
#include "solve/exact_queries.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

constexpr float pi = 3.14159265358979f;

ScreenPoint plus(ScreenPoint a, ScreenPoint b) { return {a.x + b.x, a.y + b.y}; }
ScreenPoint minus(ScreenPoint a, ScreenPoint b) { return {a.x - b.x, a.y - b.y}; }
ScreenPoint times(ScreenPoint a, float k) { return {a.x * k, a.y * k}; }
// Turns w by an angle in radians; as y grows down the screen, a positive angle turns clockwise.
ScreenPoint turned(ScreenPoint w, float a) {
  return {w.x * std::cos(a) - w.y * std::sin(a), w.x * std::sin(a) + w.y * std::cos(a)};
}
// A zero vector comes back unchanged, so two corners on the same point give no direction instead
// of a division by zero.
ScreenPoint unit(ScreenPoint d) {
  const float len = std::hypot(d.x, d.y);
  return len > 0 ? ScreenPoint{d.x / len, d.y / len} : d;
}
ui::Rect around(ScreenPoint p, float half) {
  return {p.x - half, p.y - half, p.x + half, p.y + half};
}
ui::Rect segment_box(ScreenPoint a, ScreenPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TextLayout label_text(const CanvasPainter& canvas, std::string_view text) {
  const ui::TypeStyle& style = canvas.theme.style(ui::StyleName::small);
  TextLayout layout;
  layout.sections.push_back(TextSection{std::string(text), style.font.family, style.font.size,
                                        style.letter_spacing, canvas.colors.ink, 0});
  return layout;
}

// The winding sum of a ring: below zero for one listed the other way.
template <typename P>
double winding_sum(std::span<const P> ring) {
  // The shoelace sum, twice the signed area. With y downward, a ring clockwise on screen is
  // positive: (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2. Coordinates become doubles
  // before they are multiplied, so large plan values cannot overflow an integer.
  double sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const P& a = ring[i];
    const P& b = ring[(i + 1) % ring.size()];
    sum += static_cast<double>(a.x) * static_cast<double>(b.y) -
           static_cast<double>(a.y) * static_cast<double>(b.x);
  }
  return sum;
}

// The sum is taken in 128 bits because two 64-bit coordinates can overflow when added. An odd sum
// loses its half: 3 and 6 give 4.
geom::PlanPoint wall_middle(geom::PlanPoint a, geom::PlanPoint b) {
  return {static_cast<std::int64_t>((base::i128{a.x} + b.x) / 2),
          static_cast<std::int64_t>((base::i128{a.y} + b.y) / 2)};
}

// The text of the wall being set: its length and the prompt, or what is
// typed with its echo.
std::string wall_label_text(geom::PlanPoint a, geom::PlanPoint b, const WallBeingSet& wall) {
  // The length comes from the exact plan points, not the screen ones; when no distance can be
  // given the label shows "?" instead.
  if (wall.typed.empty()) {
    const std::optional<units::Length> d = solve::point_distance(a.x, a.y, b.x, b.y);
    return (d ? units::length_text_whole_inches(*d) : std::string("?")) + ". Type a length, Enter.";
  }
  return wall.typed + "|" + ui::length_echo(wall.typed, false);
}

// The corners are the outline's points on screen in the same order, so one index serves both. The
// wall index must already be in range, as paint_outline_handles checks.
void paint_wall_overlay(const CanvasPainter& canvas, std::span<const geom::PlanPoint> outline,
                        std::span<const ScreenPoint> corners, const WallBeingSet& wall,
                        std::vector<ui::Rect>& obstacles) {
  const ui::Color accent = canvas.colors.accent;
  const auto [first, second] = plan::snap::wall_ends(outline.size(), wall.wall);
  const ScreenPoint t = corners[first], v = corners[second];
  canvas.painter.line(t, v, accent, 4);
  const ScreenPoint d = minus(v, t);
  const ScreenPoint u = unit(d);
  const bool negative = winding_sum(corners) < 0;
  // The normal points into the outline whichever way it is listed. On a ring with a positive sum
  // the top wall runs along (1, 0) and gets (0, 1), which is down the screen and inward. Positive
  // offsets below are therefore inside the room and negative ones outside.
  const ScreenPoint n = negative ? ScreenPoint{u.y, -u.x} : ScreenPoint{-u.y, u.x};
  // The arrow runs from j towards k with its head near k, so with `end` false k is the wall's
  // first corner.
  const ScreenPoint j = wall.end ? t : v;
  const ScreenPoint k = wall.end ? v : t;
  const ScreenPoint jk = minus(k, j);
  // The middle half of the wall, shifted sideways by `off` points.
  const auto segment = [&](float off) {
    return std::pair{plus(plus(j, times(jk, 0.25f)), times(n, off)),
                     plus(plus(j, times(jk, 0.75f)), times(n, off))};
  };
  std::optional<float> chosen;
  // Offsets inside the room are tried first, 14, 20 and so on to 68, then outside from -18 to -72;
  // the first clear one wins. When all twenty are blocked the arrow goes at 14 and may cover
  // something.
  for (int i = 0; i < 10 && !chosen; ++i) {
    const float off = 14.0f + 6.0f * static_cast<float>(i);
    const auto [a, b] = segment(off);
    if (dimension_box_clear(a, b, obstacles)) chosen = off;
  }
  for (int i = 0; i < 10 && !chosen; ++i) {
    const float off = -18.0f - 6.0f * static_cast<float>(i);
    const auto [a, b] = segment(off);
    if (dimension_box_clear(a, b, obstacles)) chosen = off;
  }
  const auto [x, y] = segment(chosen.value_or(14.0f));
  // Added before the label's spot is searched for, so that the label keeps off the arrow.
  obstacles.push_back(grown_box(segment_box(x, y), 5));
  canvas.painter.line(x, y, accent, 2.4f);
  // Points from the head back along the shaft; the two barbs are this direction turned half a
  // radian each way and 9 points long.
  const ScreenPoint w = unit(minus(x, y));
  canvas.painter.line(y, plus(y, times(turned(w, 0.5f), 9)), accent, 2.4f);
  canvas.painter.line(y, plus(y, times(turned(w, -0.5f), 9)), accent, 2.4f);

  const std::string text = wall_label_text(outline[first], outline[second], wall);
  const ScreenPoint size = label_box_size(canvas, text);
  const ui::Rect area = grown_box(canvas.rect, -4);
  std::optional<ScreenPoint> at = label_spot_search(obstacles, 4, j, k, n, size, area);
  if (!at) {
    // With no free spot the label goes 34 points inside the wall's middle, then 40 left and 10 up,
    // and is pushed back into the area. A label 60 wide at x = 970, in an area ending at 1000,
    // moves by 1000 - 1030 = -30 to 940.
    const ScreenPoint mid = times(plus(j, k), 0.5f);
    ScreenPoint c = plus(plus(mid, times(n, 34)), {-40, -10});
    c.x += std::max(area.left - c.x, 0.0f) + std::min(area.right - (c.x + size.x), 0.0f);
    c.y += std::max(area.top - c.y, 0.0f) + std::min(area.bottom - (c.y + size.y), 0.0f);
    at = c;
  }
  obstacles.push_back(label_box(canvas, *at, text));
}

}  // namespace

void fill_convex_shape(ShapePainter& painter, std::span<const ScreenPoint> points,
                       ui::Color color) {
  if (points.size() < 3) return;
  std::vector<MeshVertex> vertices;
  vertices.reserve(points.size());
  for (const ScreenPoint p : points) vertices.push_back({p, color});
  std::vector<std::uint32_t> indices;
  // Four points give the triangles (0, 1, 2) and (0, 2, 3). The points must go round a convex
  // shape in order, or the fan would fill outside it.
  for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  painter.mesh(vertices, indices);
}

namespace {

std::vector<ScreenPoint> circle_points(ScreenPoint centre, float radius) {
  constexpr int steps = 20;
  std::vector<ScreenPoint> points;
  for (int k = 0; k < steps; ++k) {
    const float a = 2 * pi * static_cast<float>(k) / steps;
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return points;
}

}  // namespace

void fill_disc(ShapePainter& painter, ScreenPoint centre, float radius, ui::Color color) {
  fill_convex_shape(painter, circle_points(centre, radius), color);
}

std::vector<ScreenPoint> box_corner_points(const ui::Rect& box) {
  return {
      {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

// A box with rounded corners, clockwise from the top-left corner's start.
std::vector<ScreenPoint> rounded_box_points(const ui::Rect& box, float radius) {
  // A negative radius or an inverted box comes out as zero and gets plain square corners.
  const float r = std::max(0.0f, std::min(radius, std::min(box.width(), box.height()) / 2));
  if (r <= 0) return box_corner_points(box);
  constexpr int steps = 4;
  const ScreenPoint centres[] = {{box.left + r, box.top + r},
                                 {box.right - r, box.top + r},
                                 {box.right - r, box.bottom - r},
                                 {box.left + r, box.bottom - r}};
  std::vector<ScreenPoint> points;
  // Each corner is a quarter turn in five points. The first angle is pi, which gives (left, top +
  // r), and the fourth step reaches (left + r, top); the straight sides come from joining one
  // corner's last point to the next one's first.
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k <= steps; ++k) {
      const float a =
          pi * (1.0f + 0.5f * static_cast<float>(c) + 0.5f * static_cast<float>(k) / steps);
      points.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
    }
  }
  return points;
}

bool dimension_box_clear(ScreenPoint a, ScreenPoint b, std::span<const ui::Rect> obstacles) {
  // A level or upright segment has a flat box. The arrow's barbs reach 9 × sin 0.5, about 4.3
  // points, to each side, so the margin of 5 takes in their tips.
  const ui::Rect box = grown_box(segment_box(a, b), 5);
  return std::ranges::none_of(obstacles,
                              [&](const ui::Rect& o) { return boxes_meet(grown_box(o, 3), box); });
}

void paint_outline_handles(const CanvasPainter& canvas, std::span<const geom::PlanPoint> outline,
                           const std::optional<WallBeingSet>& wall, ui::Color handle,
                           HandleHighlight highlight, std::vector<ui::Rect>& obstacles) {
  const std::size_t n = outline.size();
  if (n == 0) return;
  std::vector<ScreenPoint> corners;
  std::vector<ScreenPoint> middles;
  for (std::size_t i = 0; i < n; ++i) {
    corners.push_back(plan_to_screen(canvas, outline[i]));
    middles.push_back(plan_to_screen(canvas, wall_middle(outline[i], outline[(i + 1) % n])));
  }
  // All handle boxes go in before the overlay is laid out, so its arrow and label avoid every
  // handle, not just those of their own wall. 5.8 is the circle's radius of 5 plus half its 1.6
  // stroke.
  for (const ScreenPoint c : corners) obstacles.push_back(around(c, 5.8f));
  for (const ScreenPoint m : middles) obstacles.push_back(around(m, 4.5f));
  // An index past the outline paints no overlay, as the overlay would read the corners with it
  // unchecked.
  if (wall && wall->wall < n) paint_wall_overlay(canvas, outline, corners, *wall, obstacles);
  // Painted after the overlay so the thick wall line does not cover the handles, and squares
  // before circles so that corners stay on top where a short wall makes them overlap.
  for (std::size_t i = 0; i < n; ++i) {
    const bool lit = highlight.kind == 1 && highlight.index == i;
    const std::vector<ScreenPoint> square = box_corner_points(around(middles[i], 4.5f));
    fill_convex_shape(canvas.painter, square, lit ? handle : canvas.colors.panel);
    canvas.painter.polyline(square, true, handle, 1.6f);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const bool lit = highlight.kind == 0 && highlight.index == i;
    fill_disc(canvas.painter, corners[i], 5, lit ? handle : canvas.colors.panel);
    canvas.painter.circle(corners[i], 5, handle, 1.6f);
  }
}

void corner_angle_label(const CanvasPainter& canvas, std::span<const geom::PlanPoint> outline,
                        std::size_t corner) {
  const std::size_t n = outline.size();
  if (n <= 2 || corner >= n) return;
  const auto f = [](const geom::PlanPoint& p) {
    return ScreenPoint{static_cast<float>(p.x), static_cast<float>(p.y)};
  };
  const ScreenPoint p = f(outline[corner]);
  const ScreenPoint a = f(outline[(corner + n - 1) % n]);
  const ScreenPoint b = f(outline[(corner + 1) % n]);
  const ScreenPoint pa = minus(a, p), pb = minus(b, p);
  // The cross and dot products of the two walls leaving the corner give the angle between them, 0
  // to 180 degrees, without saying which side is the inside.
  float angle =
      std::abs(std::atan2(pa.x * pb.y - pa.y * pb.x, pa.x * pb.x + pa.y * pb.y)) * 57.29578f;
  const ScreenPoint ap = minus(p, a), bp = minus(b, p);
  // The turn from the wall coming in to the wall going out. When its sign is opposite to the whole
  // ring's, the corner points into the room and the inside angle is the rest of the circle, so 90
  // becomes 270. Comparing the two signs makes the listing order irrelevant, and a straight
  // corner, with no turn, stays at 180.
  const double turn = static_cast<double>(ap.x) * bp.y - static_cast<double>(ap.y) * bp.x;
  const double sum = winding_sum(outline);
  if ((turn < 0 && sum > 0) || (turn > 0 && sum < 0)) angle = 360 - angle;
  const std::string text = std::to_string(static_cast<int>(std::lround(angle))) + "\u00B0";
  label_box(canvas, plus(plan_to_screen(canvas, outline[corner]), {12, 8}), text);
}

ScreenPoint label_box_size(const CanvasPainter& canvas, std::string_view text) {
  const TextExtent e = canvas.painter.measure(label_text(canvas, text));
  return {e.width + 12, e.height + 6};
}

ui::Rect label_box(const CanvasPainter& canvas, ScreenPoint top_left, std::string_view text) {
  const TextLayout layout = label_text(canvas, text);
  const TextExtent e = canvas.painter.measure(layout);
  const ui::Rect box{top_left.x, top_left.y, top_left.x + e.width + 12, top_left.y + e.height + 6};
  const float radius =
      std::clamp(std::round(canvas.theme.length(ui::LengthName::radius_md)), 0.0f, 255.0f);
  const std::vector<ScreenPoint> outline = rounded_box_points(box, radius);
  fill_convex_shape(canvas.painter, outline, canvas.colors.panel);
  canvas.painter.polyline(outline, true, canvas.colors.accent, 1);
  // Half of the 12 and 6 added to the box, so the text has equal margins on opposite sides.
  canvas.painter.text(PaintedText{layout, {top_left.x + 6, top_left.y + 3}});
  return box;
}

namespace {

// The label's corner at `wanted`, each side taken from `flipped` where the
// label would run within 8 points of the canvas's edges there, then kept
// 8 points inside (the left and top edges winning in a canvas too small).
ScreenPoint label_spot(const ui::Rect& canvas, ScreenPoint wanted, ScreenPoint flipped,
                       ScreenPoint size) {
  ScreenPoint at = wanted;
  // The axes flip separately. On a canvas from 0 to 800, a pointer at x = 744 wants a label 100
  // wide at 760; that would end at 860, past 792, so it takes the flipped 744 - 16 - 100 = 628.
  // The limits after this still apply, since the flipped side may not fit either.
  if (at.x + size.x > canvas.right - 8 || at.x < canvas.left + 8) at.x = flipped.x;
  if (at.y + size.y > canvas.bottom - 8 || at.y < canvas.top + 8) at.y = flipped.y;
  at.x = std::max(std::min(at.x, canvas.right - 8 - size.x), canvas.left + 8);
  at.y = std::max(std::min(at.y, canvas.bottom - 8 - size.y), canvas.top + 8);
  return at;
}

}  // namespace

ui::Rect pointer_label(const CanvasPainter& canvas, ScreenPoint pointer, std::string_view text) {
  const ScreenPoint s = label_box_size(canvas, text);
  return label_box(canvas,
                   label_spot(canvas.rect, {pointer.x + 16, pointer.y + 16},
                              {pointer.x - 16 - s.x, pointer.y - 16 - s.y}, s),
                   text);
}

// Prefers the space above the corner. With the canvas's top at 0, a corner at y = 20 would put the
// label at -8, so it goes under the corner at 32.
ui::Rect corner_label(const CanvasPainter& canvas, ScreenPoint corner, std::string_view text) {
  const ScreenPoint s = label_box_size(canvas, text);
  return label_box(canvas,
                   label_spot(canvas.rect, {corner.x + 12, corner.y - 28},
                              {corner.x - 12 - s.x, corner.y + 12}, s),
                   text);
}

void move_handle(const CanvasPainter& canvas, ScreenPoint centre, ScreenPoint first,
                 ScreenPoint second, std::uint8_t state) {
  const ui::Color accent = canvas.colors.accent;
  // These starting values are the bold look, which any state not named below keeps.
  ui::Color stroke = accent;
  float width = 2.6f;
  ui::Color ring = accent;
  if (state == 0) {
    width = 1.8f;
  } else if (state == 2) {
    stroke = ui::scaled(accent, 0.35f);
    width = 1.8f;
    ring = canvas.colors.panel;
  } else if (state == 3) {
    stroke = ui::scaled(accent, 0.70f);
    width = 1.8f;
    ring = stroke;
  }
  // The directions must have length 1, as the distances scale with them. The shaft runs from 9 to
  // 21 points out, starting just clear of the circle of 8, and the barbs go 5 back and 3.5 to each
  // side.
  for (const ScreenPoint w : {first, second}) {
    const ScreenPoint tip = plus(centre, times(w, 21));
    const ScreenPoint across{-w.y, w.x};
    canvas.painter.line(plus(centre, times(w, 9)), tip, stroke, width);
    const ScreenPoint back = minus(tip, times(w, 5));
    canvas.painter.line(tip, plus(back, times(across, 3.5f)), stroke, width);
    canvas.painter.line(tip, minus(back, times(across, 3.5f)), stroke, width);
  }
  fill_disc(canvas.painter, centre, 8, ring);
  canvas.painter.circle(centre, 8, stroke, width);
  // The dot has the panel colour, the same as the faint state's disc, so it would not show there.
  if (state != 2) fill_disc(canvas.painter, centre, 2.5f, canvas.colors.panel);
}

}  // namespace painters
}  // namespace plyfold::app::canvas
