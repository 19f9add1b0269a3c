#pragma once
// The small box tests of the drawing steps: where a label box may go is
// decided by whether it meets segments, rings and rooms.
//
// A segment meets a box when it touches it (edges and corners count); a
// point on a ring's edge is in the ring. Every test is exact integer
// geometry, saturating where a box is grown. Pure; nothing here allocates.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/arith.hpp"
#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/cell_lists.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// min x, min y, max x, max y of the points; all four 0 for no points.
geom::PlanBox points_bounds(std::span<const geom::PlanPoint> points);

// These five are read for every spot a label search tries: defined here so
// that they are compiled into the searches.

// The box centre ± half sizes, each sum saturating.
inline geom::PlanBox box_around(geom::PlanPoint centre, units::Length half_width,
                                units::Length half_height) {
  return {base::saturating_sub(centre.x, half_width), base::saturating_sub(centre.y, half_height),
          base::saturating_add(centre.x, half_width), base::saturating_add(centre.y, half_height)};
}

// The box grown by m on every side (shrunk for a negative m), saturating.
inline geom::PlanBox grow_box(const geom::PlanBox& box, units::Length m) {
  return {base::saturating_sub(box.min_x, m), base::saturating_sub(box.min_y, m),
          base::saturating_add(box.max_x, m), base::saturating_add(box.max_y, m)};
}

// The least box holding both.
inline geom::PlanBox merge_boxes(const geom::PlanBox& a, const geom::PlanBox& b) {
  return {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), std::max(a.max_x, b.max_x),
          std::max(a.max_y, b.max_y)};
}

// Strict overlap: boxes that only touch do not overlap.
// Every side is compared, without a branch for each: the label searches
// ask these of box after box, and which side fails comes in no order a
// branch could foretell.
inline bool boxes_overlap(const geom::PlanBox& a, const geom::PlanBox& b) {
  return (a.min_x < b.max_x) & (b.min_x < a.max_x) & (a.min_y < b.max_y) & (b.min_y < a.max_y);
}

// Closed: boxes that touch meet.
inline bool boxes_meet(const geom::PlanBox& a, const geom::PlanBox& b) {
  return (a.min_x <= b.max_x) & (b.min_x <= a.max_x) & (a.min_y <= b.max_y) & (b.min_y <= a.max_y);
}

// Whether segment a-b touches the box, given by two x and two y values in
// either order: the bounding boxes first, then an end inside, then the
// box's four sides (bottom, right, top, left) by the exact segment test.
bool segment_meets_box(const geom::PlanBox& box, geom::PlanPoint a, geom::PlanPoint b);

// Segments filed by grid cell: each cell lists indices into `segments`.
struct SegmentGrid {
  std::vector<Segment> segments;
  CellLists cells;
};

// Whether a segment filed under `cell` touches the box, the cell's
// segments tried in list order. A cell with no entry gives false, and so
// does an index past the segment list.
bool cell_segments_meet_box(const SegmentGrid& grid, GridCell cell, const geom::PlanBox& box);

// A chain of rings: an optional first ring (empty for none), then the rings
// of two lists, in that order.
struct RingChain {
  std::span<const geom::PlanPoint> first;
  std::span<const Ring> more;
  std::span<const Ring> further;
};

// A room's floor rings as a chain: its outline, closets, closet doorways.
RingChain room_floor_chain(const PlanRoom& room);

// Whether any of the points is in or on any ring of the chain.
bool any_point_in_rings(std::span<const geom::PlanPoint> points, const RingChain& rings);

// Whether any edge of any ring of the chain meets the box (each ring closed;
// a ring of one point is one edge from it to itself, an empty ring none).
bool rings_meet_box(const RingChain& rings, const geom::PlanBox& box);

// The joist arrow's two checks: whether an edge of the room's outline, or
// of any ring of a list, meets the arrow's box.
bool ring_edges_meet_box(std::span<const geom::PlanPoint> outline, const geom::PlanBox& box);
bool rings_edges_meet_box(std::span<const Ring> rings, const geom::PlanBox& box);

// Which room a label box (centre ± half sizes) runs into. Rooms are tried
// group by group, room by room; one is met when the box's centre or a
// corner lies in one of its floor rings, or an edge of those rings meets
// the box. With `skip`, the room (group, room) is passed over and tried
// last: met gives own_room, else none.
enum class RoomHitKind : std::uint8_t { none = 0, own_room = 1, other_room = 2 };
struct RoomHit {
  RoomHitKind kind = RoomHitKind::none;
  RoomRef room;  // for other_room

  friend bool operator==(const RoomHit&, const RoomHit&) = default;
};
RoomHit box_meets_rooms(const Plan& plan, bool skip, std::size_t group, std::size_t room,
                        geom::PlanPoint centre, units::Length half_width,
                        units::Length half_height);

}  // namespace basics
}  // namespace plyfold::plan::draw
