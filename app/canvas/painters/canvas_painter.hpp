#pragma once
// The one mapping between the plan and the canvas, and the small screen
// geometry that the canvas's painters and label placers share.
//
// The plan is in sixteenths of an inch (signed 64-bit, x right, y down),
// the screen in 32-bit float points (x right, y down): the mapping scales
// and shifts, it never mirrors. A plan point lands at
// (float(x) × scale, float(y) × scale) + (offset + rect.min), the sum in
// brackets formed first, the same way for every point of every painter.
//
// The records borrow; the functions are pure. Interface thread only, as
// the frame the canvas painter is made for.
#include <cstdint>
#include <span>

#include "app/canvas/painters/shape_painter.hpp"
#include "app/screen/session/pan_zoom.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// What every canvas painter borrows for one frame: the view as pan and
// zoom left it, the canvas layer's painter, the look, and the canvas
// rectangle on the screen, and the factor every colour is faded by.
struct CanvasPainter {
  screen::PanZoom view;
  ShapePainter& painter;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
  ui::Rect rect;
  float opacity = 1;
};

// The least wall length and scale that anything divides by: 2^−23.
inline constexpr float least_divisor = 1.1920929e-7f;

// A plan position in sixteenths before it is rounded.
struct PlanPosition {
  float x = 0, y = 0;
  friend bool operator==(const PlanPosition&, const PlanPosition&) = default;
};

ScreenPoint plan_to_screen(const screen::PanZoom& view, const ui::Rect& rect, geom::PlanPoint p);
ScreenPoint plan_to_screen(const CanvasPainter& canvas, geom::PlanPoint p);
// A point of the plan with two steps beside it: kind 255 stands 24 points
// out along the sum of the steps from its plan point, at any zoom (a start
// mark off its corner); any other kind at the point itself.
struct PlanAnchor {
  geom::PlanPoint at;
  plan::PlanVector first;
  plan::PlanVector second;
  std::uint8_t kind = 255;
  friend bool operator==(const PlanAnchor&, const PlanAnchor&) = default;
};
ScreenPoint anchor_screen_point(const PlanAnchor& anchor, const screen::PanZoom& view,
                                const ui::Rect& rect);

// A size measured in the plan, in screen points.
float plan_size_on_screen(const CanvasPainter& canvas, std::int64_t sixteenths);
// The inverse: (screen − rect.min − offset) / scale, the scale counted as
// at least 2^−23.
PlanPosition screen_to_plan(const screen::PanZoom& view, const ui::Rect& rect, ScreenPoint p);

// How far along the wall from A to B the foot of the point lies, in whole
// sixteenths, rounded half away from zero: negative before A, past the
// wall's length beyond B. A wall of no length divides by 2^−23. NaN gives
// 0; beyond the 64-bit range the result holds at the limit.
std::int64_t along_wall_offset(PlanPosition pointer, geom::PlanPoint a, geom::PlanPoint b);

// Whether the item is a count-from label ("0") of that group whose spot
// lies strictly nearer the start point than every other start point of the
// group: its listed start corners (those on the point itself skipped) and
// its own start point (unless it is that point). Exact squared distances;
// a tie is not nearer. Any other item, or a group the plan lacks, is not.
bool label_nearest_to_point(const plan::Plan& plan, const plan::draw::PlanDrawItem& item,
                            std::size_t group, geom::PlanPoint start);

// All four corners of the box grown by `margin` on every side lie inside
// the polygon by the even–odd rule. A polygon of fewer than three points
// holds nothing.
inline constexpr float outline_clearance = 6;   // the box clears the outline by 6 points
inline constexpr float outline_tolerance = -2;  // the box may reach 2 points past it
bool box_inside_outline(const ui::Rect& box, float margin, std::span<const ScreenPoint> polygon);

// Every point farther than 4 points from the anchor keeps its distance
// from the box: 8 points (`fixed`), or the anchor's own distance from the
// box plus 6 (`past_anchor`). An empty list is clear.
enum class PointClearance : std::uint8_t { fixed, past_anchor };
bool box_clear_of_points(const ui::Rect& box, ScreenPoint anchor,
                         std::span<const ScreenPoint> points, PointClearance clearance);

// The segment from `from` to 2 points short of `to` crosses none of the
// boxes (each closed). A segment of 4 points or less is clear.
bool segment_clear_of_boxes(ScreenPoint from, ScreenPoint to, std::span<const ui::Rect> boxes);

}  // namespace painters
}  // namespace plyfold::app::canvas
