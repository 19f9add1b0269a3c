#pragma once
// What a wall being placed shows on the canvas, and the Measure tool with
// it: dashed guides from the point to each corner it lines up with, a
// ringed dot on each known end, the wall itself with a cross tick at each
// end, and a plate beside it with its length, its run and rise when it is
// slanted, and what the moving point lines up with, placed where it covers
// the least of the labels and walls already on the screen.
//
// The points come as the line-up leaves them (plan::walls::SnappedPoint,
// in plan points, its note a "\tlined up …" line). Screen points for the
// rest. Interface thread only, inside the frame that owns the painter.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/ui/core/frame_context.hpp"
#include "plan/model/plan.hpp"
#include "plan/walls/wall_line_up.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// The plate's words: the length in whole inches, and "3'0 across, 4'0
// down" for a slanted wall.
struct WallLabelTexts {
  std::string length;
  std::optional<std::string> run_rise;
  friend bool operator==(const WallLabelTexts&, const WallLabelTexts&) = default;
};
// None when the distance is too large to work out.
std::optional<WallLabelTexts> wall_label_texts(units::Length x1, units::Length y1, units::Length x2,
                                               units::Length y2);

// A plate that was drawn: its words on one line ("5'0, 3'0 across, 4'0
// down") and its box.
struct WallLabel {
  std::string words;
  ui::Rect box;
  friend bool operator==(const WallLabel&, const WallLabel&) = default;
};

// The screen boxes, grown by 3, of the plan's walls that run nearly
// straight across or up the screen (a box under 12 points one way), in
// plan order.
std::vector<ui::Rect> near_axis_wall_boxes(const CanvasPainter& canvas, const plan::Plan& plan);

// n + 1 boxes of side 8 centred along the segment from a to b.
std::vector<ui::Rect> wall_sample_boxes(ScreenPoint a, ScreenPoint b, std::size_t n);

// The plate's top-left corner about the anchor: 24 rings 14, 22 … 198
// points out, eight spots each; only a plate wholly inside the canvas less
// 4 points counts; the first that overlaps no obstacle (its area grown by
// 6) wins, else the least overlap (the earlier of equals), else tag_spot.
ScreenPoint wall_plate_spot(const ui::Rect& canvas, ScreenPoint anchor, float w, float h,
                            std::span<const ui::Rect> obstacles);

// The guides and ringed dot of one point, and its note as a snap tag at
// the pointer, clear of the boxes.
void line_up_guides(const CanvasPainter& canvas, const plan::walls::SnappedPoint& note,
                    ScreenPoint pointer, std::span<const ui::Rect> taken);

// The wall from the first note's point to the second's with its plate;
// with no second, only the first's guides and dot. `pointer`: the second
// point is the pointer there, the plate goes about it and says the second
// note's line; else the plate goes about the wall's middle.
std::optional<WallLabel> wall_draft_overlay(const CanvasPainter& canvas, const plan::Plan& plan,
                                            const plan::walls::SnappedPoint& first,
                                            const std::optional<plan::walls::SnappedPoint>& second,
                                            std::optional<ScreenPoint> pointer,
                                            std::span<const ui::Rect> taken);

}  // namespace gestures
}  // namespace plyfold::app::canvas
