#pragma once
// Where a wall's length label starts out, and the tests a label box is put
// to against a room's rings before it is placed: a corner in a ring, the
// box touching a ring, the box lying wholly inside a ring. Also the open
// floor runs of a room (walls that border floor of another room without a
// wall between), which labels keep off.
//
// Exact integer geometry; every sum saturates and every move along a
// direction divides truncating toward zero. Pure; nothing here keeps state,
// and only the functions returning lists allocate.
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// The room's open-floor runs: for every open wall of the outline, in the
// order the room lists them, the wall's two ends as a ring of two corners.
// An open wall whose number is past the outline gives no run.
std::vector<Ring> open_floor_runs(const PlanRoom& room);

// Whether the wall from a to b, either way round, is one of the room's
// open-floor runs.
bool is_open_floor_wall(const PlanRoom& room, geom::PlanPoint a, geom::PlanPoint b);

struct WallLabelAnchor {
  geom::PlanPoint anchor;
  PlanVector direction;  // 1/1024 units

  friend bool operator==(const WallLabelAnchor&, const WallLabelAnchor&) = default;
};

// The first spot of a wall's length label: 4 drawing units (plus the extra
// offset) beyond the wall's middle toward its inward side, then pushed clear
// of the wall by the label's own half size. On an open-floor wall the label
// goes to the far side and moves out by the open-floor offset as well.
WallLabelAnchor wall_label_anchor(const PlanRoom& room, const PlanWall& wall,
                                  units::Length half_width, units::Length half_height,
                                  units::Length extra_offset, DrawScale scale,
                                  units::Length open_floor_offset);

// Whether a corner of the box lies in or on one of the rings: corners
// (x0, y0), (x1, y0), (x1, y1), (x0, y1), each against the rings in order.
bool box_corner_in_rings(std::span<const Ring> rings, const geom::PlanBox& box);

// box_corner_in_rings, or an edge of a ring (each closed; a ring of one
// corner is one edge from it to itself) meets the box. True means blocked.
bool box_touches_rings(std::span<const Ring> rings, const geom::PlanBox& box);
bool box_touches_rings(std::span<const std::span<const geom::PlanPoint>> rings,
                       const geom::PlanBox& box);

// Whether the box grown by the margin lies inside the ring: its four grown
// corners in or on the ring, and no ring edge meeting the grown box shrunk
// by one unit, so a box whose sides lie on the ring's edges still fits but
// one over an inside corner does not. A ring of fewer than three corners
// holds nothing.
bool box_fits_in_ring(std::span<const geom::PlanPoint> ring, const geom::PlanBox& box,
                      units::Length margin);

// For every room of the groups in order and every open-floor run of it, the
// run's bounding box when the label's box touches the run.
std::vector<geom::PlanBox> ring_boxes_touching_label(std::span<const PlanGroup> groups,
                                                     const LabelItem& label);

// The segment's length rounded down, held at 2^63 - 1; 0 for none.
units::Length segment_length(const std::optional<Segment>& segment);

}  // namespace basics
}  // namespace plyfold::plan::draw
