#pragma once
// A small, unlabelled picture of a job's rooms: every outline filled with
// its room's colour (or one colour for all) and outlined like a wall, scaled to fit a box as wide
// as the space given, centred in it. The Jobs screen's preview and the Work order step show it. It
// reads nothing but the outlines it is handed and keeps nothing between frames.
//
// The arithmetic is in double, so outlines near the ends of the 64-bit
// range map without overflow; a box too small to hold a drawing shows
// only its frame. A hole is filled in the plan's own colour and stroked
// like a wall, so it never reads as floor.
//
// The mapping and the painting are pure over a ShapePainter; plan_preview
// itself runs on the interface thread inside a window.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/canvas/painters/shape_painter.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "geom/point.hpp"
#include "plan/draw/composed/plan_drawing.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

struct PreviewOutline {
  std::span<const geom::PlanPoint> points;
  bool hole = false;
  std::optional<ui::Color> fill;  // none: the picture's one fill
};

// The outlines of a jobs-list entry: its outlines with their hole flags
// (an outline without a flag is floor).
std::vector<PreviewOutline> preview_outlines(const std::vector<std::vector<geom::PlanPoint>>& rooms,
                                             const std::vector<bool>& holes);
// The same, each floor in its room's colour as the plan fills it: the fill
// class and shade read in `colors` (which carry the job's product colours);
// an outline without a fill class takes the picture's one fill.
std::vector<PreviewOutline> preview_outlines(const std::vector<std::vector<geom::PlanPoint>>& rooms,
                                             const std::vector<bool>& holes,
                                             const std::vector<plan::draw::FillClass>& fills,
                                             const ui::ThemeColors& colors);

// The least and greatest x and y over every point of every outline;
// nothing when no outline has a point.
std::optional<std::int64_t> outlines_min_x(std::span<const PreviewOutline> outlines);
std::optional<std::int64_t> outlines_max_x(std::span<const PreviewOutline> outlines);
std::optional<std::int64_t> outlines_min_y(std::span<const PreviewOutline> outlines);
std::optional<std::int64_t> outlines_max_y(std::span<const PreviewOutline> outlines);

// One drawn outline, mapped onto the screen.
struct PreviewShape {
  std::vector<ScreenPoint> points;
  bool hole = false;
  std::optional<ui::Color> fill;
  friend bool operator==(const PreviewShape&, const PreviewShape&) = default;
};
struct PreviewPicture {
  bool no_rooms = false;             // nothing to draw: "No rooms yet" goes in the box
  std::vector<PreviewShape> shapes;  // outlines of three points or more, in order
  friend bool operator==(const PreviewPicture&, const PreviewPicture&) = default;
};

// The outlines mapped into `box` less 16 points a side, scaled alike in x
// and y and centred. Outlines of one or two points widen the bounds but
// are not drawn; an inner box of no width or height draws nothing.
PreviewPicture plan_preview_picture(const ui::Rect& box, std::span<const PreviewOutline> outlines);

// The shapes: each filled (a hole in `plan`, else its own fill or `fill`) and outlined
// 1.2 points wide in `wall`.
void paint_plan_preview(ShapePainter& painter, const PreviewPicture& picture, ui::Color fill,
                        const ui::ThemeColors& colors);

// The Jobs screen's picture height for the width: 0.62 of it, held to 160
// to 260.
float plan_preview_height(float width);

// The fill for a product colour: "#RRGGBB" laid as a room fill, anything
// else (or none) the theme's default room fill.
ui::Color preview_fill(const ui::ThemeColors& colors, std::optional<std::string_view> color);

// The picture at the cursor, the available width wide and `height` high:
// the box (filled `plan`, edged `border`), then the rooms, or "No rooms
// yet" in `body` and `muted` at its centre. Answers no clicks.
void plan_preview(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, std::span<const PreviewOutline> outlines,
                  ui::Color fill, float height);

}  // namespace painters
}  // namespace plyfold::app::canvas
