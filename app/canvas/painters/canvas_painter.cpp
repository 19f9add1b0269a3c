/*
 * Carries points between plan and screen and answers the geometry questions that label placing
 * asks: inside an outline, clear of points, clear of boxes, nearest to a start. Nothing is kept
 * between calls; each answer comes from the arguments alone. The tests on boxes and segments work
 * in screen points, while the nearest-start test stays in whole plan units.
 */
#include "app/canvas/painters/canvas_painter.hpp"

#include <algorithm>
#include <cmath>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

// Points this near the anchor are the anchor's own.
constexpr float anchor_reach = 4;
constexpr float fixed_clearance = 8;
constexpr float clearance_past_anchor = 6;
// The segment stops this short of its end; shorter segments are clear.
constexpr float segment_end_gap = 2;
constexpr float shortest_segment = 4;

// Counts the edges crossed by a ray running right from p, flipping the answer at each one. The
// index wraps, so the last corner joins the first and the polygon need not repeat it.
bool inside_even_odd(ScreenPoint p, std::span<const ScreenPoint> polygon) {
  bool inside = false;
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
    const ScreenPoint a = polygon[i];
    const ScreenPoint b = polygon[(i + 1) % n];
    // Skips edges that p's height does not cross, level ones included, so the division below never
    // meets a zero height. Counting one end as above and the other as not makes a corner shared by
    // two edges count properly.
    if ((a.y > p.y) == (b.y > p.y)) continue;
    const float x = a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
    if (p.x < x) inside = !inside;
  }
  return inside;
}

float distance_to_box(ScreenPoint p, const ui::Rect& box) {
  const float dx = std::max({box.left - p.x, 0.0f, p.x - box.right});
  const float dy = std::max({box.top - p.y, 0.0f, p.y - box.bottom});
  return std::hypot(dx, dy);
}

// Cuts [t0, t1] by one slab of the box; false when nothing is left.
bool clip_slab(float start, float d, float lo, float hi, float& t0, float& t1) {
  // A segment that does not move on this axis is either within the slab for its whole length or
  // never, and dividing by d is avoided.
  if (d == 0) return start >= lo && start <= hi;
  float a = (lo - start) / d;
  float b = (hi - start) / d;
  // Travelling backwards meets the high side first, so the two crossings are put in order.
  if (a > b) std::swap(a, b);
  t0 = std::max(t0, a);
  t1 = std::min(t1, b);
  return t0 <= t1;
}

// Both slabs narrow the same t0 and t1, so the segment meets the box only if some one stretch of
// it lies within both. A touch at an edge counts.
bool segment_meets_box(ScreenPoint p, ScreenPoint d, const ui::Rect& box) {
  float t0 = 0, t1 = 1;
  return clip_slab(p.x, d.x, box.left, box.right, t0, t1) &&
         clip_slab(p.y, d.y, box.top, box.bottom, t0, t1);
}

}  // namespace

ScreenPoint plan_to_screen(const screen::PanZoom& view, const ui::Rect& rect, geom::PlanPoint p) {
  const float shift_x = view.offset.x + rect.left;
  const float shift_y = view.offset.y + rect.top;
  return {static_cast<float>(p.x) * view.scale + shift_x,
          static_cast<float>(p.y) * view.scale + shift_y};
}

ScreenPoint anchor_screen_point(const PlanAnchor& anchor, const screen::PanZoom& view,
                                const ui::Rect& rect) {
  const ScreenPoint p = plan_to_screen(view, rect, anchor.at);
  if (anchor.kind != 255) return p;
  const auto sum = [](std::int64_t a, std::int64_t b) {
    // Added as doubles, since two large 64-bit steps could overflow as integers. Steps (1, 0) and
    // (0, 1) move the point 24 right and 24 down.
    return 24.0f * static_cast<float>(static_cast<double>(a) + static_cast<double>(b));
  };
  return {p.x + sum(anchor.first.x, anchor.second.x), p.y + sum(anchor.first.y, anchor.second.y)};
}

ScreenPoint plan_to_screen(const CanvasPainter& canvas, geom::PlanPoint p) {
  return plan_to_screen(canvas.view, canvas.rect, p);
}

float plan_size_on_screen(const CanvasPainter& canvas, std::int64_t sixteenths) {
  return static_cast<float>(sixteenths) * canvas.view.scale;
}

PlanPosition screen_to_plan(const screen::PanZoom& view, const ui::Rect& rect, ScreenPoint p) {
  // Keeps the division defined at a scale of zero.
  const float scale = std::max(view.scale, least_divisor);
  return {(p.x - rect.left - view.offset.x) / scale, (p.y - rect.top - view.offset.y) / scale};
}

std::int64_t along_wall_offset(PlanPosition pointer, geom::PlanPoint a, geom::PlanPoint b) {
  const float ax = static_cast<float>(a.x), ay = static_cast<float>(a.y);
  const float dx = static_cast<float>(b.x) - ax;
  const float dy = static_cast<float>(b.y) - ay;
  const float length = std::max(std::hypot(dx, dy), least_divisor);
  // The dot product with the wall's direction, divided by its length. From (0, 0) to (30, 40), the
  // pointer (30, 0) gives 900 / 50 = 18.
  const float along = ((pointer.x - ax) * dx + (pointer.y - ay) * dy) / length;
  return base::saturating_i64(std::round(along));
}

// A negative margin shrinks the box before the test: with -2, a box from 10 to 50 is tested from
// 12 to 48.
bool box_inside_outline(const ui::Rect& box, float margin, std::span<const ScreenPoint> polygon) {
  if (polygon.size() < 3) return false;
  const float left = box.left - margin, right = box.right + margin;
  const float top = box.top - margin, bottom = box.bottom + margin;
  for (const ScreenPoint corner : {ScreenPoint{left, top}, ScreenPoint{right, top},
                                   ScreenPoint{right, bottom}, ScreenPoint{left, bottom}}) {
    if (!inside_even_odd(corner, polygon)) return false;
  }
  return true;
}

bool box_clear_of_points(const ui::Rect& box, ScreenPoint anchor,
                         std::span<const ScreenPoint> points, PointClearance clearance) {
  // With past_anchor the demand grows with the anchor's own distance: an anchor 5 points from the
  // box makes the other points keep 11, so the label stays plainly nearest its own anchor.
  const float required = clearance == PointClearance::fixed
                             ? fixed_clearance
                             : distance_to_box(anchor, box) + clearance_past_anchor;
  for (const ScreenPoint p : points) {
    if (!(std::hypot(p.x - anchor.x, p.y - anchor.y) > anchor_reach)) continue;
    if (distance_to_box(p, box) < required) return false;
  }
  return true;
}

bool segment_clear_of_boxes(ScreenPoint from, ScreenPoint to, std::span<const ui::Rect> boxes) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::hypot(dx, dy);
  // Past this line the length is above 4, so the division is sound and the shortened segment still
  // runs forwards. A length of 10 keeps 0.8 of it.
  if (!(length > shortest_segment)) return true;
  const float keep = (length - segment_end_gap) / length;
  const ScreenPoint d{dx * keep, dy * keep};
  return std::ranges::none_of(boxes,
                              [&](const ui::Rect& box) { return segment_meets_box(from, d, box); });
}

}  // namespace painters
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
inline namespace painters {

bool label_nearest_to_point(const plan::Plan& plan, const plan::draw::PlanDrawItem& item,
                            std::size_t group, geom::PlanPoint start) {
  const auto* label = std::get_if<plan::draw::LabelItem>(&item);
  if (!label || label->subject.code != plan::draw::subject_zero_mark) return false;
  // The group is checked against the plan before it is used as an index below.
  if (label->subject.payload[0] != group || group >= plan.groups.size()) return false;
  const plan::PlanGroup& g = plan.groups[group];
  const base::u128 own = plan::squared_length(plan::held_difference(label->centre, start));
  const auto nearer_than = [&](geom::PlanPoint other) {
    return own < plan::squared_length(plan::held_difference(label->centre, other));
  };
  for (const plan::StartMarkRecord& mark : g.start_marks) {
    // Marks on the start itself are passed over; comparing them would give equal distances, and a
    // tie fails.
    if (mark.corner != start && !nearer_than(mark.corner)) return false;
  }
  return g.start_point.at == start || nearer_than(g.start_point.at);
}

}  // namespace painters
}  // namespace plyfold::app::canvas
