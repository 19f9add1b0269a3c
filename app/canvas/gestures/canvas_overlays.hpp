#pragma once
// What the canvas paints over the plan for the user's gesture rather than
// for the plan itself, in a fixed order each frame: a padlock in every
// locked room, the subfloor tags, the Heights labels by the doorways, the
// hovered and the picked door, leftover wall, window and furniture piece,
// the rubber bands of Draw a box and box select, the Split tool's cut, the
// dashed outline of the merge being edited, and the picked room's handles
// with its wall length entry.
//
// Nothing here changes the job. The boxes labels keep clear of live for
// one frame; the Heights labels are kept in their memo on the job
// screen's canvas caches. Interface thread only, inside the frame.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/doorway_labels.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/snapping.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// Paints the tag of every room with a subfloor problem clear of the boxes
// given and answers the tags' boxes. Empty: no tags are painted.
using SubfloorTagsPainter = std::function<std::vector<ui::Rect>(
    const CanvasPainter&, const plan::Plan&, const job::Job&, std::vector<ui::Rect>)>;

// The frame's boxes that labels keep clear of: the painted plan's label
// boxes, made on first need.
class OccupiedBoxes {
 public:
  explicit OccupiedBoxes(std::function<std::vector<ui::Rect>()> make) : make_(std::move(make)) {}
  std::vector<ui::Rect>& boxes();

 private:
  std::function<std::vector<ui::Rect>()> make_;
  std::optional<std::vector<ui::Rect>> boxes_;
};

// The painted plan's label boxes, in its list's order.
std::vector<ui::Rect> occupied_label_boxes(const CanvasPainter& canvas,
                                           std::span<const plan::draw::PlanDrawItem> items);

// The top-left corner of the padlock (12 × 15) in a locked room whose
// screen outline is given: columns i and rows j 6 points apart from 10 in
// from the outline's top left, by increasing i + j then i, at most 40
// each way, the first whose box grown by 6 lies inside the outline (its
// corners and centre) and meets no occupied box grown by 4; else the
// first spot.
ScreenPoint lock_badge_spot(std::span<const ScreenPoint> outline,
                            std::span<const ui::Rect> occupied);
void paint_lock_badge(const CanvasPainter& canvas, ScreenPoint top_left);

// A leftover wall as a straight line down its middle: an upright one at
// the mean of its two x (rounded toward zero), a level one at the mean of
// its two y.
std::pair<geom::PlanPoint, geom::PlanPoint> straightened_leftover_wall(
    const plan::walls::LeftoverWall& wall);

// The Split tool's cut as the pointer would make it: the pointer snapped
// to the chosen room's edges and corners (toward 45° and 90° from the
// cut's first end when it has one), and that first end. None while the
// tool has no room, or the pointer snaps to nothing.
struct SplitCutPreview {
  geom::PlanPoint snapped;
  std::optional<geom::PlanPoint> first;
  plan::snap::PointSnap snap;  // what the pointer snapped to, and why
  friend bool operator==(const SplitCutPreview&, const SplitCutPreview&) = default;
};
std::optional<SplitCutPreview> split_cut_preview(const plan::Plan& plan,
                                                 const screen::SplitDraft& split,
                                                 geom::PlanPoint pointer, std::int64_t tolerance,
                                                 bool alt);

// The cut's length in whole inches, "?" when it cannot be worked out.
std::string split_cut_length_text(const SplitCutPreview& cut);

// What the frame hands the overlays.
struct OverlayFrame {
  const plan::Plan& plan;                  // in force: the drag's preview, else the editor's
  std::optional<geom::PlanPoint> pointer;  // in the plan, while over the canvas
  std::int64_t edge_snap = 0;              // the canvas's edge tolerance
  bool alt = false;
  bool carpet_layout = false;  // a carpet layout is handed to the canvas
  bool moving = false;         // a move of the picked rooms is pending
  SubfloorTagsPainter subfloor_tags;
};

// Gives the frame's occupied boxes as the overlays left them, for what is
// painted after them.
std::vector<ui::Rect> paint_canvas_overlays(screen::JobScreen& screen, ui::FrameContext& ctx,
                                            const CanvasPainter& canvas, const OverlayFrame& frame);

}  // namespace gestures
}  // namespace plyfold::app::canvas
