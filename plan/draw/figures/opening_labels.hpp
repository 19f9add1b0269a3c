#pragma once
// The words of the labels beside windows, doorwalls and exterior doors,
// the text style those labels take at the drawing's scale, and the two
// box operations that keep such labels apart: the boxes already taken on
// a draw list, and the test that keeps a label box inside the page and
// clear of them, sliding it once along a direction when it sticks out.
//
// Pure functions over plain values; every coordinate sum saturates and a
// move along a direction (1/1024 units) divides truncating toward zero.
// Nothing fails: a box that cannot be placed gives nothing.
#include <optional>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/sheet.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/door.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// p moved by k along the direction: k·d / 1024 added to each coordinate,
// truncated toward zero, the sums held at the 64-bit ends.
geom::PlanPoint point_moved(geom::PlanPoint p, PlanVector direction, units::Length k);
// The midpoint of a and b, each coordinate halved toward zero.
geom::PlanPoint midpoint_of(geom::PlanPoint a, geom::PlanPoint b);

// Where labels may go: the page's box, and the boxes labels already take.
// Owned by the caller; read only.
struct LabelArea {
  std::vector<geom::PlanBox> boxes;
  units::Length min_x = 0;
  units::Length min_y = 0;
  units::Length max_x = 0;
  units::Length max_y = 0;

  friend bool operator==(const LabelArea&, const LabelArea&) = default;
};

// An exterior door's note, line by line: "EXT" with where it leads and,
// unless a doorwall, its width; "leads to NOT MEASURED" when it leads
// nowhere named; then the threshold's lines, the first two joined with
// ", " when there are more than two and the first is not "Threshold …".
std::vector<std::string> door_symbol_label(const PlanDoor& door, const job::Threshold& threshold);

// The threshold's own lines: "Threshold NOT MEASURED" when sill, rise and
// door bottom are all missing, else one line for each of them; then the
// transition, trimmed, when it is not blank.
std::vector<std::string> threshold_label_lines(const job::Threshold& threshold);

// "DW 6'0", with " - to " and the threshold's leads-to (else the door's
// other room) when there is one.
std::string doorway_width_label(const PlanDoor& door);

// "W 3'0".
std::string window_width_label(const PlacedSpan& window);

// The size rule at the scale (as size_at_scale) in the dimension style,
// flag 1, upright.
TextStyle scaled_label_size(const SizeRule& rule, std::int64_t num, std::int64_t den);

// The centre where a box of the half sizes may stand: (x, y) itself when
// it lies inside the area's bounds and strictly overlaps none of its boxes
// (touching is fine); else, once, slid along the direction just far enough
// to come back inside the bounds, when it fits there; else nothing. A box
// inside the bounds that overlaps a taken box is not moved.
std::optional<geom::PlanPoint> place_label_box(const LabelArea& area, geom::PlanPoint centre,
                                               units::Length half_width, units::Length half_height,
                                               PlanVector direction);

// In list order, the box of every label of a window, doorwall, door note or
// furniture piece, and the bounds of every door note's backing fill.
std::vector<geom::PlanBox> occupied_boxes(const DrawList& list);

}  // namespace figures
}  // namespace plyfold::plan::draw
