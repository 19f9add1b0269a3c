#pragma once
// Three small drawing steps: the bar drawn across a door's gap, the plank
// rows (and their staggered end joints) hatched across a polygon, and the
// question whether a label is the name of a room whose carpet is off.
//
// Integer arithmetic throughout: moves along a direction and crossings of
// a line are 128-bit quotients truncated toward zero, sums saturate. Pure;
// the steps only append to the caller's list.
#include <cstdint>
#include <optional>
#include <span>

#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// The bar across a door's gap as the drawing reads it.
struct DoorwayBar {
  PointPair ends;
  PlanVector direction;  // any length; the bar moves against it
  bool suppressed = false;
  std::uint8_t bar_class = class_doorway_bar_solid;  // 0 dashed, 1 solid
  std::uint8_t shade = 0;                            // bit 0: highlighted

  friend bool operator==(const DoorwayBar&, const DoorwayBar&) = default;
};

// The one place a door's bar is read off the plan's door: a placed door
// (its span set) of kind door has one across its span, facing along its
// normal, dashed when the floor runs into the doorway and solid otherwise;
// a doorwall has none (its panels show the gap), nor has an unplaced door.
std::optional<DoorwayBar> doorway_bar(const PlanDoor& door);

// Appends the bar moved half the edge width W against its direction (each
// end by (W / 2) · d / 1024, d the bar's unit direction), unless there is
// no bar or it is suppressed.
void add_edge_line(const std::optional<DoorwayBar>& bar, units::Length edge_width, DrawList& list);
void add_edge_line(const PlanDoor& door, units::Length edge_width, DrawList& list);

// Appends plank lines (class 12) across the polygon along x (along y with
// `swap`): one row at every multiple of the spacing strictly between the
// polygon's least and greatest y, cut into the pieces that lie inside.
// With `cross_lines` each piece also gets its end joints: short lines one
// row long every 768 units (4 feet), rows staggered by 256 units and
// repeating every three rows, each kept only where its far end is inside
// the polygon. Fewer than three corners, or a spacing below 1, draw nothing.
void lines_across_polygon(std::span<const geom::PlanPoint> corners, bool swap,
                          units::Length spacing, bool cross_lines, DrawList& list);

// Whether the item is a room's name label (subject 3) naming an existing
// room of the plan that is on the plan's carpet-off list.
bool label_names_carpet_off_room(const Plan& plan, const PlanDrawItem& item);

}  // namespace figures
}  // namespace plyfold::plan::draw
