#pragma once
// The last steps of every canvas frame: the scale bar in the lower left
// corner (its box kept on the job screen for what keeps clear of it) and,
// when the job has a north, the compass at the top right, over everything
// else on the canvas.
//
// Interface thread only, inside the frame that owns the painter.
#include <imgui.h>

#include <cstdint>
#include <optional>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// The scale bar's length in feet at that many screen points a sixteenth:
// the first of 100, 50, 20, 10, 5, 2 and 1 feet that is 40 to 180 points
// long, else the first of 1, 2, 5 … 500 feet of at least 40 points; none
// when nothing fits or the scale is not a positive number.
std::optional<std::int64_t> scale_bar_length(float scale);

// The scale bar's box, as plan_scale_bar would paint it.
std::optional<ui::Rect> scale_bar_box(const ui::Rect& canvas, float scale);

// Paints the bar 16 points in from the canvas's left edge and 26 up from
// its foot on a faint plan-coloured box, labelled "0", the half length
// when it is even and the whole ("20'"); the box, 10 wider than the bar
// each side, or none when no bar fits.
std::optional<ui::Rect> plan_scale_bar(const CanvasPainter& canvas);

// Where the compass stands: 34 points in from the canvas's right and top
// edges, 18 across its radius; the 68 × 68 square round it.
ScreenPoint compass_centre(const ui::Rect& canvas);

// The scale bar, written to the job screen's record (not shown: the empty
// rectangle; the snap tag and the Measure plate read the record, so the
// frame sets it from scale_bar_box before they are placed), then the compass when the job has a
// north and a draw list and fonts are given (the canvas only shows it: its answer is unused).
void paint_frame_end(screen::JobScreen& screen, const CanvasPainter& canvas, ImDrawList* list,
                     const ui::UiLook* look);

}  // namespace painters
}  // namespace plyfold::app::canvas
