#pragma once
// What the drag code shares while picked groups move: the square walls of
// rooms as spans to compare, the rooms that move and the floors of the
// rooms that stay put. Built afresh for every call; the plan is only read
// and must outlive the lists, which borrow its rooms. Interface thread,
// like every caller.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/snap/overlap.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// One wall square to an axis: its fixed coordinate, its extent along its
// line, and the way it faces (against its inward vector: -1 when that
// points toward greater coordinates, +1 toward lesser ones).
struct WallSpan {
  units::Length at = 0;
  units::Length from = 0;
  units::Length to = 0;
  std::int64_t side = 0;
  std::uint8_t vertical = 0;  // 1: constant x
  std::size_t wall = 0;       // in the room's walls

  bool operator==(const WallSpan&) const = default;
};

// The spans of the room's walls moved by (dx, dy), in wall order; slanted
// walls, walls of no length and walls whose vector has no part across
// them give none.
std::vector<WallSpan> room_wall_spans(const PlanRoom& room, units::Length dx, units::Length dy);
// Whether the two spans lie on one line with opposite sides and share more
// than a point along it.
bool face_to_face(const WallSpan& a, const WallSpan& b);
// -1, 0 or 1 as v is below, at or above zero.
std::int64_t sign_of(std::int64_t v);
// |v|, the most negative length giving the greatest.
units::Length saturating_magnitude(units::Length v);
// Every room of every picked group that exists, in pick order.
std::vector<WallSpan> moved_wall_spans(const Plan& plan, std::span<const std::size_t> picked,
                                       units::Length dx, units::Length dy);
std::vector<const PlanRoom*> moving_rooms(const Plan& plan, std::span<const std::size_t> picked);
// The floors of every room of the groups neither picked nor unplaced, in
// plan order; a room whose floor has no point is left out.
std::vector<ObstacleFloor> other_room_floors(const Plan& plan, std::span<const std::size_t> picked);

}  // namespace plyfold::plan::snap
