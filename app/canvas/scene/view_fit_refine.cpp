/*
 * Fits the view by drawing the plan at a trial scale, widening the box by what that picture
 * reaches, and fitting again. refine_view_fit starts from the rooms' grown box and runs
 * fit_passes_from, which draws through fit_trial_boxes and only lets the scale shrink. It then
 * repeats those passes from boxes that also hold the opening labels. fit_plan_view_to_picture runs
 * all this with the screen's painter and hands the resulting ratio and box to the view.
 */
#include "app/canvas/scene/view_fit_refine.hpp"

#include <algorithm>
#include <span>

#include "app/canvas/painters/view_fit.hpp"
#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/composed/opening_symbols.hpp"
#include "plan/draw/composed/plan_drawing.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

namespace {

// The labels' breathing room inside the fit size, in points.
constexpr std::int64_t label_spare = 24;
// One first fit and up to label_rounds more, of at most two passes each, make 2 * (1 + 4) = 10
// trial pictures at worst. Raising either count costs whole plan drawings.
constexpr int fit_passes = 2;
constexpr int label_rounds = 4;

geom::PlanBox joined(const geom::PlanBox& a, const geom::PlanBox& b) {
  return {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), std::max(a.max_x, b.max_x),
          std::max(a.max_y, b.max_y)};
}

// a/b < c/d for positive denominators, crosswise in 128 bits.
bool smaller(screen::ExactRatio x, screen::ExactRatio y) {
  // For 3/4 against 4/5 this compares 3 * 5 = 15 with 4 * 4 = 16. Equal ratios give false whatever
  // their terms, and that ends the passes and the rounds.
  return base::i128{x.numerator} * y.denominator < base::i128{y.numerator} * x.denominator;
}

// The fraction is not reduced: 1/2 becomes 15/32. A term too large for 64 bits stops at the limit
// instead of overflowing.
screen::ExactRatio fifteen_sixteenths(screen::ExactRatio r) {
  return {base::saturating_mul(r.numerator, std::int64_t{15}),
          base::saturating_mul(r.denominator, std::int64_t{16})};
}

// Items other than fills, and fills of a class not listed here, do not count towards a trial's
// extent. A new kind of floor or wall fill has to be added to the list or the fit will not see it.
bool room_or_wall_fill(const plan::draw::PlanDrawItem& item) {
  const auto* fill = std::get_if<plan::draw::FillItem>(&item);
  if (!fill) return false;
  switch (fill->draw_class) {
    case plan::draw::class_carpet_floor:
    case plan::draw::class_floor_off:
    case plan::draw::class_hard_floor:
    case plan::draw::class_wall_band:
    case plan::draw::class_picked_floor:
      return true;
    default:
      return false;
  }
}

struct Passes {
  screen::ExactRatio ratio;
  geom::PlanBox box;
};

// Step 1 of the refinement from a trial scale and the box it was worked
// out from (with the extra boxes already in it).
Passes fit_passes_from(const plan::Plan& plan, bool carpet_view,
                       const plan::draw::PlanPainter& painter, FitSize size,
                       screen::ExactRatio trial, const geom::PlanBox& start,
                       std::uint64_t& pictures) {
  Passes out{trial, start};
  for (int pass = 0; pass < fit_passes; ++pass) {
    const FitTrial seen = fit_trial_boxes(plan, carpet_view, painter, out.ratio);
    ++pictures;
    // Each pass widens the start box afresh, not the last pass's box, so what a number reached at
    // one scale does not pile up on what it reaches at the next.
    geom::PlanBox box = start;
    if (seen.extent) box = joined(box, *seen.extent);
    for (const geom::PlanBox& mark : seen.marks) box = joined(box, mark);
    out.box = box;
    const screen::ExactRatio scale =
        box_fit_ratio(size.width - label_spare, size.height - label_spare, box);
    // A scale of zero or less, as a canvas too small for the spare could give, is never taken
    // over. The box was set before this test, so stopping here returns the trial's ratio with the
    // box found at that same ratio.
    if (scale.numerator <= 0 || !smaller(scale, out.ratio)) break;
    out.ratio = scale;
  }
  return out;
}

}  // namespace

std::vector<geom::PlanBox> trial_mark_boxes(const plan::draw::PlacedMarks& placed) {
  std::vector<geom::PlanBox> boxes;
  for (const plan::draw::PlacedPlanMark& mark : placed.plan_marks) {
    if (mark.set_at_fallback) continue;
    boxes.push_back(plan::draw::box_around(mark.centre, mark.half_width, mark.half_height));
  }
  for (const plan::draw::PlacedZeroMark& zero : placed.zero_marks) {
    if (zero.set_at_fallback) continue;
    boxes.push_back(
        plan::draw::box_around(zero.label.centre, zero.label.half_width, zero.label.half_height));
  }
  return boxes;
}

FitTrial fit_trial_boxes(const plan::Plan& plan, bool carpet_view,
                         const plan::draw::PlanPainter& painter, screen::ExactRatio trial) {
  const plan::draw::PlanDrawing picture =
      plan::draw::draw_plan(plan, carpet_view, painter, trial.numerator, trial.denominator,
                            plan::draw::plan_canvas_options);
  // Only the rooms and their walls: the labels of windows, doorwalls and
  // doors are counted where they first stand, by the rounds.
  plan::draw::DrawList rooms;
  for (const plan::draw::PlanDrawItem& item : picture.items) {
    if (room_or_wall_fill(item)) rooms.push_back(item);
  }
  FitTrial out;
  out.extent = plan::draw::drawing_bounds(rooms);
  if (!carpet_view) {
    out.marks =
        trial_mark_boxes(plan::draw::measured_marks_without_outcomes(plan, picture, painter));
  }
  return out;
}

FitRefinement refine_view_fit(const plan::Plan& plan, bool carpet_view,
                              const plan::draw::PlanPainter& painter, const ui::Rect& canvas,
                              float bottom_reserve) {
  const FitSize size = fit_size(canvas, bottom_reserve);
  FitRefinement out;
  const geom::PlanBox grown = grown_fit_box(plan_fit_box(plan));
  const Passes first =
      fit_passes_from(plan, carpet_view, painter, size,
                      box_fit_ratio(size.width, size.height, grown), grown, out.pictures);
  out.ratio = first.ratio;
  out.box = first.box;
  for (int round = 0; round < label_rounds; ++round) {
    // The labels are laid out a little smaller than the last result because the passes that count
    // them tend to shrink the scale further, and text reaches further in plan units the smaller
    // the plan is drawn.
    const screen::ExactRatio laid_at = fifteen_sixteenths(out.ratio);
    const plan::draw::DrawContext context{painter, laid_at.numerator, laid_at.denominator,
                                          plan::draw::plan_canvas_options};
    const std::vector<geom::PlanBox> labels = plan::draw::opening_label_boxes(plan, context);
    if (labels.empty()) break;
    const geom::PlanBox with_labels = grown_fit_box(plan_fit_box(plan, labels));
    const Passes again = fit_passes_from(plan, carpet_view, painter, size,
                                         box_fit_ratio(size.width, size.height, with_labels),
                                         with_labels, out.pictures);
    out.ratio = again.ratio;
    out.box = again.box;
    // From a ratio of 0.5 the labels are laid out at 0.46875. A result of 0.48 ends the rounds,
    // since the labels were given at least the reach they need; 0.45 lays them out again at
    // 0.421875.
    if (!smaller(again.ratio, laid_at)) break;
  }
  return out;
}

FitRefinement fit_plan_view_to_picture(screen::PanZoom& view, const ui::Rect& canvas,
                                       float bottom_reserve, const plan::Plan& plan,
                                       bool carpet_view, const PlanTextContext& text) {
  const ScreenPlanPainter painter(text);
  const FitRefinement fit = refine_view_fit(plan, carpet_view, painter, canvas, bottom_reserve);
  // The canvas and the reserve must be the ones the ratio was worked out for, or the box would be
  // centred in a different area from the one it was fitted to.
  set_fitted_view(view, canvas, bottom_reserve, fit.ratio, fit.box);
  return fit;
}

}  // namespace scene
}  // namespace plyfold::app::canvas
