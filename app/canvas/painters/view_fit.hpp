#pragma once
// Keeping the plan canvas's view: fitting the plan into the canvas, pulling
// a view that drifted far away back within reach of the plan, turning the
// pointer into plan sixteenths, and the frame's "near" distances, given in
// screen points and turned into sixteenths at the frame's scale.
//
// Any scale that is divided by counts as at least 2^−23, and every size
// and box side as at least 1, so nothing here divides by zero. Pure;
// interface thread only, as the view it changes.
#include <cstdint>
#include <span>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/screen/session/pan_zoom.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// The area an empty plan shows: 24 by 16 feet.
inline constexpr geom::PlanBox empty_plan_box{0, -3072, 4608, 0};
// The margin the fit leaves round the plan: one foot.
inline constexpr std::int64_t fit_margin = 192;
// How far past the plan the canvas centre may go: 40,000 feet.
inline constexpr std::int64_t reach_past_plan = 7'680'000;

// The union of the groups' boxes and the extra boxes; the extra boxes
// alone with no group; the empty plan's area with neither.
geom::PlanBox plan_fit_box(const plan::Plan& plan, std::span<const geom::PlanBox> extra = {});

// The view needs a fit: never fitted since it was asked for, or fitted to
// follow the canvas and the canvas changed its size since.
bool view_needs_fit(const screen::PanZoom& view, const ui::Rect& canvas);

// The whole points the plan is fitted into: the canvas less 42 across and
// 60 plus the bottom reserve down, each at least 1.
struct FitSize {
  std::int64_t width = 1;
  std::int64_t height = 1;
  friend bool operator==(const FitSize&, const FitSize&) = default;
};
FitSize fit_size(const ui::Rect& canvas, float bottom_reserve);

// The box grown by the fit's margin on every side, saturating.
geom::PlanBox grown_fit_box(const geom::PlanBox& box);

// The box, as it is, into width × height: the exact fraction of the
// tighter side (each side counted at least 1), the width on a tie.
screen::ExactRatio box_fit_ratio(std::int64_t width, std::int64_t height, const geom::PlanBox& box);

// Sets the view to the fit's ratio with the box's centre on the canvas's
// centre, raised by half the reserve. The view follows the canvas until
// the user pans or zooms; `changed` is cleared.
void set_fitted_view(screen::PanZoom& view, const ui::Rect& canvas, float bottom_reserve,
                     screen::ExactRatio ratio, const geom::PlanBox& box);

// Fits the box, grown by a foot, into the fit size, centred: the rooms
// alone, before the labels round them are counted (view_fit_refine.hpp).
void fit_plan_view(screen::PanZoom& view, const ui::Rect& canvas, float bottom_reserve,
                   const geom::PlanBox& box);

// Keeps the plan point under the canvas centre within 40,000 feet past the
// plan's farthest coordinate on each axis.
void keep_plan_in_reach(screen::PanZoom& view, const ui::Rect& canvas, const plan::Plan& plan);

// The pointer in whole sixteenths, rounded half away from zero; NaN gives
// 0 and a point beyond the 64-bit range holds at the limit.
geom::PlanPoint pointer_in_plan(const screen::PanZoom& view, const ui::Rect& canvas,
                                ScreenPoint pointer);

// Screen points per sixteenth as an exact fraction: the fit's while the
// view keeps it, else the scale in 65,536ths (at least 1).
screen::ExactRatio drawing_ratio(const screen::PanZoom& view);

// 8 screen points in sixteenths at the ratio a/b (each at least 1), rounded
// up, never under 3 inches.
std::int64_t edge_snap_tolerance(std::int64_t a, std::int64_t b);

// The frame's "near" distances, in sixteenths.
struct CanvasTolerances {
  std::int64_t pick = 1;        // corners, wall middles, door and window ends, start candidates
  std::int64_t seam_pick = 1;   // seams, and a door's or window's line
  std::int64_t start_grab = 1;  // grabbing a start mark
  std::int64_t start_step = 0;  // a start mark set inside the room, per unit of direction
  std::int64_t placing = 96;    // placing doors and windows
  std::int64_t edge_snap = 48;  // snapping to edges while drawing and dragging; 0 with Alt
  std::int64_t measure = 1;     // snapping the Measure tool's points
  friend bool operator==(const CanvasTolerances&, const CanvasTolerances&) = default;
};
CanvasTolerances canvas_tolerances(const screen::PanZoom& view, bool alt);

}  // namespace painters
}  // namespace plyfold::app::canvas
