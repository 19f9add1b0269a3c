#pragma once
// The screen's painter of plan draw items: each fill, line, ring and text
// of a draw list becomes shapes of the canvas painter, its colour taken
// from the Theme by its colour class, a line's width and dashes by its
// style, a text's look by its type style. The canvas's main pass, its
// fills-first pass and the items other steps add all paint through here.
//
// Colours are the Theme's premultiplied ones, multiplied by the canvas
// painter's opacity. Interface thread only, inside the frame.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "plan/draw/basics/draw_item.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// The Theme colour of a colour class (0 … 22; any other as 0); class 19
// is the product's room fill, the plain room fill past the palette.
ui::Color class_colour(const ui::ThemeColors& colors, std::uint8_t colour_class,
                       std::uint8_t product);

// How a line of a style (0 … 20) is stroked: its colour class, its width
// in tenths of a point and, for the dashed ones, dash and gap in points.
// Style 6 (never written) strokes as 0.
struct LineStroke {
  std::uint8_t colour_class = 0;
  std::uint8_t tenths = 10;
  float dash = 0;  // 0: solid
  float gap = 0;
  friend bool operator==(const LineStroke&, const LineStroke&) = default;
};
LineStroke line_stroke(std::uint8_t style, std::uint8_t second);

using ItemRefs = std::vector<const plan::draw::PlanDrawItem*>;

void paint_plan_items(const CanvasPainter& canvas, std::span<const plan::draw::PlanDrawItem> items);
void paint_plan_item_list(const CanvasPainter& canvas, ItemRefs&& items);

// The room and window fills (every fill but furniture) and everything
// else, each in list order: the first is painted under the second.
std::pair<ItemRefs, ItemRefs> split_fill_items(ItemRefs items);

void fill_plan_polygon(const CanvasPainter& canvas, std::span<const geom::PlanPoint> points,
                       ui::Color color);
void stroke_plan_line(const CanvasPainter& canvas, geom::PlanPoint a, geom::PlanPoint b,
                      std::uint8_t style, std::uint8_t second);
// A dashed stroke from one screen point to another: a full dash first,
// the last one cut at the end. No dash length draws nothing. A line of
// more than 4096 dashes is stroked only where it crosses the canvas, its
// dashes where the whole line has them.
void dashed_screen_line(const CanvasPainter& canvas, ScreenPoint from, ScreenPoint to,
                        ui::Color color, float width, float dash, float gap);
void paint_plan_text(const CanvasPainter& canvas, const plan::draw::LabelItem& label);

// The fill colour a room shows at its label point: the last fill of the
// list (not furniture, with corners) holding the outline's interior point,
// else the plain room fill.
ui::Color fill_colour_under(std::span<const plan::draw::PlanDrawItem> items,
                            const ui::ThemeColors& colors,
                            std::span<const geom::PlanPoint> outline);

}  // namespace painters
}  // namespace plyfold::app::canvas
