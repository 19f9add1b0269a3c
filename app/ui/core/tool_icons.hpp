#pragma once
// The line drawings of the buttons that edit rooms and their carpet, and
// the model every button icon shares: strokes of points in a 20-unit box
// (origin at the top-left, y growing downward), drawn by the ribbon's icon
// painter at the scale it chooses. No image files. Each builder gives a
// fresh, equal list on every call and reads no state.
//
// Pure; any thread.
#include <vector>

namespace plyfold::app::ui {
inline namespace core {

struct IconPoint {
  float x = 0, y = 0;
  friend bool operator==(const IconPoint&, const IconPoint&) = default;
};

struct IconStroke {
  std::vector<IconPoint> points;
  bool closed = false;  // the last point joins back to the first
  friend bool operator==(const IconStroke&, const IconStroke&) = default;
};

// An ordered list of strokes, later ones drawn over earlier ones; it may
// be empty.
struct RibbonIcon {
  std::vector<IconStroke> strokes;
  friend bool operator==(const RibbonIcon&, const RibbonIcon&) = default;
};

// An open arc of 17 points about (cx, cy): point i at a0 + (a1 − a0)·i/16
// degrees, 0 to the right of the centre and growing clockwise on screen.
IconStroke icon_arc(float cx, float cy, float r, float a0, float a1);

RibbonIcon cut_hole_icon_paths();
RibbonIcon align_icon_paths();
RibbonIcon merge_icon_paths();
// A left arrow, or a right one: the mirror image about x = 10.
RibbonIcon seam_nudge_arrow_paths(bool right);
RibbonIcon reset_carpet_icon_paths();
// The Delete button's bin; also the icon of a measure-sheet command that
// has none of its own.
RibbonIcon bin_icon_paths();
RibbonIcon turn_icon_paths();
RibbonIcon cut_out_icon_paths();
RibbonIcon turn_carpet_icon_paths();
RibbonIcon duplicate_icon_paths();

}  // namespace core
}  // namespace plyfold::app::ui
