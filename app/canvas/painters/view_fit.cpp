/*
 * Works out the zoom and offset that show a plan in the canvas, limits how far it can be panned
 * away, and turns pointer distances on screen into plan units. fit_plan_view takes the free size
 * from fit_size, widens the box, picks the tighter ratio with box_fit_ratio and stores everything
 * through set_fitted_view. The view holds both a float scale, used for offsets and most
 * tolerances, and an optional exact ratio, which drawing_ratio prefers. Integer steps saturate, so
 * extreme plan coordinates do not wrap round.
 */
#include "app/canvas/painters/view_fit.hpp"

#include <algorithm>
#include <cmath>

#include "base/arith.hpp"
#include "base/int128.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

// A power of two, so multiplying a scale by it loses no digits; a scale of 0.5 becomes 32768 /
// 65536.
constexpr double ratio_unit = 65536.0;
// The canvas keeps 42 points across and 60 down free round the plan.
constexpr float fit_spare_width = 42;
constexpr float fit_spare_height = 60;

float divisor_scale(const screen::PanZoom& view) { return std::max(view.scale, least_divisor); }

std::int64_t rounded(double v) { return base::saturating_i64(static_cast<float>(std::round(v))); }

// round(points / scale), at least 1.
std::int64_t near_by(float points, float scale) {
  // At a scale of 0.05, 9 points cover 180 plan units; at 30 the result would round to 0 and is
  // raised to 1, so a pick still has some reach.
  return std::max<std::int64_t>(1, rounded(points / scale));
}

geom::PlanBox joined(const geom::PlanBox& a, const geom::PlanBox& b) {
  return {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), std::max(a.max_x, b.max_x),
          std::max(a.max_y, b.max_y)};
}

std::int64_t at_least_one(std::int64_t v) { return std::max<std::int64_t>(1, v); }

}  // namespace

geom::PlanBox plan_fit_box(const plan::Plan& plan, std::span<const geom::PlanBox> extra) {
  // Starts with no box, so that empty_plan_box is never joined to real bounds; it is returned only
  // when there are neither groups nor extra boxes.
  std::optional<geom::PlanBox> box;
  for (const plan::PlanGroup& group : plan.groups) {
    box = box ? joined(*box, group.bounds) : group.bounds;
  }
  for (const geom::PlanBox& more : extra) box = box ? joined(*box, more) : more;
  return box.value_or(empty_plan_box);
}

bool view_needs_fit(const screen::PanZoom& view, const ui::Rect& canvas) {
  if (!view.fitted) return true;
  if (!view.fitted_area) return false;
  const screen::FittedArea& area = *view.fitted_area;
  // Only the size is compared: a canvas that has moved without resizing keeps its view.
  return area.right - area.left != canvas.width() || area.bottom - area.top != canvas.height();
}

// The free size in whole points, at least 1 each way even for a tiny or NaN canvas size. A 1000 ×
// 700 canvas with 40 reserved gives 958 × 600.
FitSize fit_size(const ui::Rect& canvas, float bottom_reserve) {
  const auto whole = [](float v) {
    return at_least_one(base::saturating_i64(std::floor(std::isnan(v) ? 0.0f : v)));
  };
  return {whole(canvas.width() - fit_spare_width),
          whole(canvas.height() - fit_spare_height - bottom_reserve)};
}

geom::PlanBox grown_fit_box(const geom::PlanBox& box) {
  return {base::saturating_sub(box.min_x, fit_margin), base::saturating_sub(box.min_y, fit_margin),
          base::saturating_add(box.max_x, fit_margin), base::saturating_add(box.max_y, fit_margin)};
}

screen::ExactRatio box_fit_ratio(std::int64_t width, std::int64_t height,
                                 const geom::PlanBox& box) {
  const std::int64_t w = at_least_one(width);
  const std::int64_t h = at_least_one(height);
  const std::int64_t bw = at_least_one(base::saturating_sub(box.max_x, box.min_x));
  const std::int64_t bh = at_least_one(base::saturating_sub(box.max_y, box.min_y));
  // w / bw against h / bh, crosswise in 128 bits; a tie takes the width.
  const bool by_width = base::i128{w} * bh <= base::i128{h} * bw;
  return by_width ? screen::ExactRatio{w, bw} : screen::ExactRatio{h, bh};
}

void set_fitted_view(screen::PanZoom& view, const ui::Rect& canvas, float bottom_reserve,
                     screen::ExactRatio ratio, const geom::PlanBox& box) {
  view.exact_ratio = ratio;
  // Set before the offsets, which must use the scale after its lower limit is applied.
  view.scale = std::max(static_cast<float>(static_cast<double>(ratio.numerator) /
                                           static_cast<double>(ratio.denominator)),
                        least_divisor);
  view.fitted = true;
  view.fitted_area = screen::FittedArea{canvas.left, canvas.top, canvas.right, canvas.bottom};
  view.changed = false;
  // Halving the sum in double avoids the overflow that adding two large 64-bit coordinates could
  // cause.
  const double centre_x = (static_cast<double>(box.min_x) + static_cast<double>(box.max_x)) / 2;
  const double centre_y = (static_cast<double>(box.min_y) + static_cast<double>(box.max_y)) / 2;
  // Puts the box's centre in the middle of the canvas. With a width of 1000, a centre at 1000 and
  // a scale of 0.479 the offset is 500 - 479 = 21, half of the spare width.
  view.offset.x = static_cast<float>(canvas.width() / 2.0 - centre_x * view.scale);
  view.offset.y =
      static_cast<float>((canvas.height() - bottom_reserve) / 2.0 - centre_y * view.scale);
}

void fit_plan_view(screen::PanZoom& view, const ui::Rect& canvas, float bottom_reserve,
                   const geom::PlanBox& box) {
  const FitSize size = fit_size(canvas, bottom_reserve);
  const geom::PlanBox grown = grown_fit_box(box);
  set_fitted_view(view, canvas, bottom_reserve, box_fit_ratio(size.width, size.height, grown),
                  grown);
}

void keep_plan_in_reach(screen::PanZoom& view, const ui::Rect& canvas, const plan::Plan& plan) {
  // The scale is a divisor below, so a view with a zero, negative or non-finite scale is left
  // untouched.
  if (!std::isfinite(view.scale) || !(view.scale > 0)) return;
  const geom::PlanBox box = plan_fit_box(plan);
  const std::uint64_t farthest = std::max({base::magnitude(box.min_x), base::magnitude(box.min_y),
                                           base::magnitude(box.max_x), base::magnitude(box.max_y)});
  // The limit is a square about the plan's origin, not about the plan itself, wide enough to hold
  // its farthest coordinate plus the extra reach.
  const double reach = static_cast<double>(farthest) + static_cast<double>(reach_past_plan);
  const double half_w = canvas.width() / 2.0, half_h = canvas.height() / 2.0;
  // The plan position at the middle of the canvas. With half a width of 500, an offset of -10000
  // and a scale of 0.5 it is 21000; a reach of 15000 pulls the offset back to -7000.
  const double x = (half_w - view.offset.x) / view.scale;
  const double y = (half_h - view.offset.y) / view.scale;
  const double cx = std::clamp(x, -reach, reach);
  const double cy = std::clamp(y, -reach, reach);
  // Written only when the clamp changed something, so that a view within reach does not drift by
  // rounding.
  if (cx != x) view.offset.x = static_cast<float>(half_w - cx * view.scale);
  if (cy != y) view.offset.y = static_cast<float>(half_h - cy * view.scale);
}

geom::PlanPoint pointer_in_plan(const screen::PanZoom& view, const ui::Rect& canvas,
                                ScreenPoint pointer) {
  const PlanPosition at = screen_to_plan(view, canvas, pointer);
  return {base::saturating_i64(std::round(at.x)), base::saturating_i64(std::round(at.y))};
}

screen::ExactRatio drawing_ratio(const screen::PanZoom& view) {
  if (view.exact_ratio) return *view.exact_ratio;
  const std::int64_t a = rounded(static_cast<double>(view.scale) * ratio_unit);
  return {at_least_one(a), static_cast<std::int64_t>(ratio_unit)};
}

std::int64_t edge_snap_tolerance(std::int64_t a, std::int64_t b) {
  const base::i128 num = base::i128{8} * at_least_one(b);
  const base::i128 den = at_least_one(a);
  // Rounds 8 points' worth of plan units up in whole numbers: a ratio of 1 / 20 gives 160, while
  // 958 / 2000 gives 17 and is raised to 48.
  const base::i128 up = (num + den - 1) / den;
  return std::max<std::int64_t>(48, base::saturate_to_i64(up));
}

CanvasTolerances canvas_tolerances(const screen::PanZoom& view, bool alt) {
  const float s = divisor_scale(view);
  const screen::ExactRatio ratio = drawing_ratio(view);
  CanvasTolerances t;
  t.pick = near_by(9, s);
  t.seam_pick = near_by(8, s);
  t.start_grab = near_by(16, s);
  t.start_step = rounded(24 / s);
  // Never below 96 plan units: a scale of 0.05 gives 240, a scale of 1 would give 12 and takes the
  // minimum.
  t.placing = std::max<std::int64_t>(rounded(12 / s), 96);
  // Holding alt turns edge snapping off with a tolerance of 0; otherwise the tolerance comes from
  // the drawing ratio, not the float scale.
  t.edge_snap = alt ? 0 : edge_snap_tolerance(ratio.numerator, ratio.denominator);
  t.measure = near_by(8, s);
  return t;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
