#include "plan/draw/basics/box_meets.hpp"

#include <algorithm>
#include <array>

#include "base/arith.hpp"
#include "geom/predicates.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using geom::PlanPoint;

bool ring_meets_box(std::span<const PlanPoint> ring, const geom::PlanBox& box) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (segment_meets_box(box, ring[i], ring[geom::next_corner(i, n)])) return true;
  }
  return false;
}

bool points_in_ring(std::span<const PlanPoint> points, std::span<const PlanPoint> ring) {
  return std::any_of(points.begin(), points.end(),
                     [&](PlanPoint p) { return point_in_ring(ring, p); });
}

// The box's centre and its four corners: the points a label box is tried by.
std::array<PlanPoint, 5> box_points(PlanPoint centre, const geom::PlanBox& box) {
  return {centre,
          {box.min_x, box.min_y},
          {box.max_x, box.min_y},
          {box.max_x, box.max_y},
          {box.min_x, box.max_y}};
}

// `points` all lie in `box`, so a ring whose bounds the box does not meet
// can hold none of them and cross none of its edges: it is skipped without
// walking it once per point.
bool room_meets_box(const PlanRoom& room, std::span<const PlanPoint> points,
                    const geom::PlanBox& box) {
  const auto meets = [&](std::span<const PlanPoint> ring) {
    if (ring.empty() || !boxes_meet(points_bounds(ring), box)) return false;
    return points_in_ring(points, ring) || ring_meets_box(ring, box);
  };
  const RingChain chain = room_floor_chain(room);
  if (meets(chain.first)) return true;
  for (const Ring& ring : chain.more) {
    if (meets(ring)) return true;
  }
  for (const Ring& ring : chain.further) {
    if (meets(ring)) return true;
  }
  return false;
}

}  // namespace

geom::PlanBox points_bounds(std::span<const PlanPoint> points) {
  std::optional<geom::PlanBox> box;
  geom::widen_box(box, points);
  return box.value_or(geom::PlanBox{});
}

bool segment_meets_box(const geom::PlanBox& box, PlanPoint a, PlanPoint b) {
  const units::Length x0 = std::min(box.min_x, box.max_x);
  const units::Length x1 = std::max(box.min_x, box.max_x);
  const units::Length y0 = std::min(box.min_y, box.max_y);
  const units::Length y1 = std::max(box.min_y, box.max_y);
  if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1 || std::max(a.y, b.y) < y0 ||
      std::min(a.y, b.y) > y1) {
    return false;
  }
  // A segment along an axis whose spans overlap the box's lies across it.
  if (a.x == b.x || a.y == b.y) return true;
  // The spans overlap on both axes, so only the line through the segment
  // can keep the two apart: it does when every corner lies strictly on one
  // side of it. Four turns, where the box's four sides would take sixteen.
  const int s00 = geom::turn_sign(a, b, {x0, y0});
  const int s10 = geom::turn_sign(a, b, {x1, y0});
  const int s11 = geom::turn_sign(a, b, {x1, y1});
  const int s01 = geom::turn_sign(a, b, {x0, y1});
  const bool all_left = s00 > 0 && s10 > 0 && s11 > 0 && s01 > 0;
  const bool all_right = s00 < 0 && s10 < 0 && s11 < 0 && s01 < 0;
  return !all_left && !all_right;
}

bool cell_segments_meet_box(const SegmentGrid& grid, GridCell cell, const geom::PlanBox& box) {
  if (grid.cells.empty()) return false;
  const std::vector<std::size_t>* found = grid.cells.find(cell);
  if (found == nullptr) return false;
  for (const std::size_t i : *found) {
    if (i >= grid.segments.size()) continue;
    const Segment& s = grid.segments[i];
    if (segment_meets_box(box, s.a, s.b)) return true;
  }
  return false;
}

RingChain room_floor_chain(const PlanRoom& room) {
  return {room.outline, room.closet_outlines, room.closet_openings};
}

bool any_point_in_rings(std::span<const PlanPoint> points, const RingChain& rings) {
  if (points_in_ring(points, rings.first)) return true;
  for (const Ring& ring : rings.more) {
    if (points_in_ring(points, ring)) return true;
  }
  for (const Ring& ring : rings.further) {
    if (points_in_ring(points, ring)) return true;
  }
  return false;
}

bool rings_meet_box(const RingChain& rings, const geom::PlanBox& box) {
  if (ring_meets_box(rings.first, box)) return true;
  for (const Ring& ring : rings.more) {
    if (ring_meets_box(ring, box)) return true;
  }
  for (const Ring& ring : rings.further) {
    if (ring_meets_box(ring, box)) return true;
  }
  return false;
}

bool ring_edges_meet_box(std::span<const PlanPoint> outline, const geom::PlanBox& box) {
  return rings_meet_box({outline, {}, {}}, box);
}

bool rings_edges_meet_box(std::span<const Ring> rings, const geom::PlanBox& box) {
  return rings_meet_box({{}, rings, {}}, box);
}

RoomHit box_meets_rooms(const Plan& plan, bool skip, std::size_t group, std::size_t room,
                        PlanPoint centre, units::Length half_width, units::Length half_height) {
  const geom::PlanBox box = box_around(centre, half_width, half_height);
  const std::array<PlanPoint, 5> points = box_points(centre, box);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (skip && g == group && r == room) continue;
      if (room_meets_box(rooms[r], points, box)) return {RoomHitKind::other_room, {g, r}};
    }
  }
  if (skip && group < plan.groups.size() && room < plan.groups[group].rooms.size() &&
      room_meets_box(plan.groups[group].rooms[room], points, box)) {
    return {RoomHitKind::own_room, {group, room}};
  }
  return {};
}

}  // namespace basics
}  // namespace plyfold::plan::draw
