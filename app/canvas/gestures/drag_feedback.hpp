#pragma once
// What the canvas shows late in each frame of what is being typed or
// dragged: the label of a box size being typed, the line-up marks of a
// move, the dashed guides of the drags that snap with a tag beside the
// pointer saying what they snapped to, and the Measure tool's points with
// their guides, the measured line and its length plate.
//
// The tag's boxes and the Measure plate are kept on the job screen for
// the rest of the frame (emptied on a frame that draws none). Nothing here
// changes the job. Interface thread only, inside the frame.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// The typed box size's label: with nothing typed, the hint for a new box,
// or the size of the room being resized ("W x L  12'0 x 10'0. Type W x L,
// Enter. …"); with text, the text, a "|" for the cursor and, when it reads
// as two lengths, "   = 12'6 x 14'0".
std::string typed_box_label_text(const plan::Plan& plan, const screen::TypedBox& box);

// The boxes the snap tag keeps clear of: the frame's occupied boxes, the
// scale bar's box when it was shown, and with a north the compass's 68 ×
// 68 square at the canvas's top right.
std::vector<ui::Rect> snap_keep_clear_boxes(std::span<const ui::Rect> occupied,
                                            const ui::Rect& scale_bar, bool north,
                                            const ui::Rect& canvas);

// What the frame hands the feedback.
struct DragFeedbackFrame {
  const plan::Plan& plan;              // in force
  std::span<const ui::Rect> occupied;  // the overlays' boxes
  std::optional<ScreenPoint> pointer;  // where the toolkit has the pointer
  bool over = false;                   // the pointer is over the canvas
  bool alt = false;
  std::int64_t edge_snap = 0;        // the canvas's edge tolerance
  std::optional<ui::Rect> reserved;  // the pane's box over the canvas
};

void paint_drag_feedback(screen::JobScreen& screen, const CanvasPainter& canvas,
                         const DragFeedbackFrame& frame);

}  // namespace gestures
}  // namespace plyfold::app::canvas
