/*
 * Builds small line icons as fixed strokes of points. The open and closed helpers wrap hand-placed
 * points, icon_arc computes curved strokes, and each builder lists its strokes in drawing order.
 * Arrowheads are separate open strokes whose middle point is the tip.
 */
#include "app/ui/core/tool_icons.hpp"

#include <cmath>
#include <initializer_list>

namespace plyfold::app::ui {
inline namespace core {

namespace {

IconStroke open(std::initializer_list<IconPoint> points) { return {points, false}; }
IconStroke closed(std::initializer_list<IconPoint> points) { return {points, true}; }

}  // namespace

IconStroke icon_arc(float cx, float cy, float r, float a0, float a1) {
  IconStroke arc{{}, false};
  // Both ends are included, so 16 steps give 17 points. With y growing downward, adding the sine
  // turns clockwise: at -90 degrees the point lies straight above the centre.
  for (int i = 0; i <= 16; ++i) {
    const double degrees = a0 + (a1 - a0) * static_cast<double>(i) / 16.0;
    const double a = degrees * 0.017453292;
    arc.points.push_back(
        {cx + r * static_cast<float>(std::cos(a)), cy + r * static_cast<float>(std::sin(a))});
  }
  return arc;
}

RibbonIcon cut_hole_icon_paths() {
  return {{closed({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
           closed({{7, 7.5f}, {13, 7.5f}, {13, 12.5f}, {7, 12.5f}})}};
}

RibbonIcon align_icon_paths() {
  return {{open({{3.5f, 2.5f}, {3.5f, 17.5f}}),
           closed({{6.5f, 4.5f}, {16.5f, 4.5f}, {16.5f, 8.5f}, {6.5f, 8.5f}}),
           closed({{6.5f, 11.5f}, {12.5f, 11.5f}, {12.5f, 15.5f}, {6.5f, 15.5f}})}};
}

RibbonIcon merge_icon_paths() {
  // The right half stays open because its ends meet the left box at x = 10, whose edge is already
  // drawn there.
  return {{closed({{2.5f, 5.5f}, {10, 5.5f}, {10, 14.5f}, {2.5f, 14.5f}}),
           open({{10, 5.5f}, {17.5f, 5.5f}, {17.5f, 14.5f}, {10, 14.5f}})}};
}

RibbonIcon seam_nudge_arrow_paths(bool right) {
  if (right) {
    // Each x here is 20 minus its partner in the left arrow, as 18.5 and 1.5, so change both
    // together.
    return {{open({{12.5f, 10}, {18.5f, 10}}), open({{15.5f, 7}, {18.5f, 10}, {15.5f, 13}})}};
  }
  return {{open({{7.5f, 10}, {1.5f, 10}}), open({{4.5f, 7}, {1.5f, 10}, {4.5f, 13}})}};
}

RibbonIcon reset_carpet_icon_paths() {
  return {{icon_arc(10, 10.5f, 6.5f, -90, 200), open({{7, 1}, {10, 4}, {7, 7}})}};
}

RibbonIcon bin_icon_paths() {
  return {{open({{3, 5}, {17, 5}}), open({{7.5f, 5}, {7.5f, 2.5f}, {12.5f, 2.5f}, {12.5f, 5}}),
           open({{4.8f, 5}, {6, 17.5f}, {14, 17.5f}, {15.2f, 5}}), open({{8.5f, 8}, {8.5f, 14.5f}}),
           open({{11.5f, 8}, {11.5f, 14.5f}})}};
}

RibbonIcon turn_icon_paths() {
  // The end is 450, not 90, to keep the sweep clockwise; 180 to 90 would run backwards.
  return {{icon_arc(10, 11, 6.5f, 180, 450), open({{13, 1.8f}, {10, 4.5f}, {13, 7.2f}})}};
}

RibbonIcon cut_out_icon_paths() {
  return {{closed({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
           open({{10, 3.5f}, {10, 10}, {17.5f, 10}}),
           open({{11.5f, 3.5f}, {11.5f, 8.5f}, {17.5f, 8.5f}})}};
}

RibbonIcon turn_carpet_icon_paths() {
  return {{open({{2, 16.5f}, {12, 16.5f}}), open({{4.5f, 14}, {2, 16.5f}, {4.5f, 19}}),
           open({{9.5f, 14}, {12, 16.5f}, {9.5f, 19}}), open({{16.5f, 2}, {16.5f, 12}}),
           open({{14, 4.5f}, {16.5f, 2}, {19, 4.5f}}), open({{14, 9.5f}, {16.5f, 12}, {19, 9.5f}}),
           icon_arc(12, 12, 7, 180, 270), open({{10, 3.2f}, {12, 5}, {10, 6.8f}})}};
}

RibbonIcon duplicate_icon_paths() {
  // The rear sheet's stroke stops on the front sheet's edges, at (7.5, 12.5) and (12.5, 7.5),
  // leaving its covered corner undrawn.
  return {{open({{7.5f, 12.5f}, {3.5f, 12.5f}, {3.5f, 3.5f}, {12.5f, 3.5f}, {12.5f, 7.5f}}),
           closed({{7.5f, 7.5f}, {16.5f, 7.5f}, {16.5f, 16.5f}, {7.5f, 16.5f}})}};
}

}  // namespace core
}  // namespace plyfold::app::ui
