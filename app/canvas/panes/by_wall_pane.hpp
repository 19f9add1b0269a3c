#pragma once
// The plan pane's service of the Draw by wall tool while its session is
// on: each canvas click given to the tool, the tool's pointer kept in its
// own frame (x right, y up from the plan's centre), its snapping set kept
// fresh, the room being drawn kept in view without fighting the user's own
// panning, and the walls so far painted with their lengths outside the
// room, the start, and the next wall under the pointer with its words.
//
// Interface thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>
#include <span>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/commands/command_host.hpp"
#include "app/screen/session/canvas_action.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "geom/point.hpp"
#include "plan/walls/wall_line_up.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

// A canvas click with the tool: the start, the next wall, or the ask for
// a typed length while a wall is being fixed.
void by_wall_pane_click(screen::JobScreen& screen, commands::CommandHost& host,
                        const screen::ByWallPoint& click);

// The tool's pointer: the plan point under the screen pointer in the
// tool's frame, or none when the pointer is off the canvas, covered by
// another window or over the products legend.
void refresh_by_wall_pointer(screen::JobScreen& screen, const ui::Rect& canvas,
                             std::optional<ScreenPoint> pointer, bool covered, bool shift);

// The hash of the drawing's points the view was last brought to.
std::uint64_t drawing_view_hash(std::span<const geom::PlanPoint> points);

// Brings the drawing's corners (and a typed wall's end) into the canvas
// shrunk by 48 points, by the least pan, or by zooming out to fit; only
// when those points changed since the last time.
void keep_drawing_in_view(screen::JobScreen& screen, const ui::Rect& canvas);

// Where the preview's words stand on screen: at a start's spot; for the
// next wall at the pointer, or at the wall's middle with the pointer off
// the plan.
ScreenPoint preview_label_spot(const CanvasPainter& canvas, const screen::JobScreen& screen,
                               const plan::walls::ByWallPreview& preview);

// The drawing painted over the plan.
void paint_by_wall_drawing(const CanvasPainter& canvas, const screen::JobScreen& screen,
                           const ui::UiLook* look);

// The whole step, once a frame after the canvas's action.
void serve_draw_by_wall(screen::JobScreen& screen, commands::CommandHost& host,
                        const CanvasPainter* canvas, const ui::UiLook* look,
                        std::optional<ScreenPoint> pointer, bool covered, bool shift);

}  // namespace panes
}  // namespace plyfold::app::canvas
