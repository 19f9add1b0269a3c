#pragma once
// Whether a room moved by an offset would share floor with a room that
// stays put. Two floors overlap when their intersection has a non-zero
// area; floors that only touch along a wall or at a corner do not. The
// quick tiers (boxes, rectangles, covers, inner rectangles, trapezoid
// bands) answer exactly as the polygon intersection would, or pass the
// question on; only what they cannot decide reaches the booleans.
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "geom/shape.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// The moving room's floor at one offset, built at most once; it belongs to
// one moving room and one offset, and the caller empties it when either
// changes.
using MovedShapesSlot = std::optional<std::vector<geom::Shape>>;

// A room that stays put, its floor ready for the plain shape test.
struct ObstacleFloor {
  std::vector<geom::Shape> shapes;
  const PlanRoom* room = nullptr;  // borrowed from the plan
  geom::PlanBox bounds;
};

// The room's floor where it stands; nothing when the floor has no point.
std::optional<ObstacleFloor> make_obstacle_floor(const PlanRoom& room);
std::optional<ObstacleFloor> make_obstacle_floor(const PlanRoom&& room) = delete;

// The entries of a moved-group search, in the order the caller built them.
struct OverlapGroup {
  std::vector<OverlapEntry> moving;
  std::vector<OverlapEntry> other;
};

// Whether the moving room's floor, moved by (dx, dy), overlaps the other
// room's floor. May fill caches of either entry and the slot. skip_inner
// leaves out the inner-rectangle tier without changing the answer.
bool moved_room_overlaps(OverlapEntry& moving, OverlapEntry& other, units::Length dx,
                         units::Length dy, MovedShapesSlot& slot, bool skip_inner);

// Whether some moving entry moved by (dx, dy) overlaps some other entry.
bool group_overlaps_at(OverlapGroup& group, units::Length dx, units::Length dy);

// (moving index, other index) of one pair to test.
using EntryPair = std::pair<std::size_t, std::size_t>;

// What the test of a candidate x offset reads besides the x: the row's
// fixed y offset, the entries, and the pairs to test exactly.
struct FreePositionContext {
  const units::Length& y;
  OverlapGroup& group;
  std::span<const EntryPair> pairs;
};

// The test of a candidate x offset for one row of the moved-group search:
// false inside a blocked interval (open at both ends), else false when a
// listed pair overlaps at (x, y). The blocked intervals are sorted by end
// and the pairs' indices lie within their lists.
struct PositionIsFree {
  std::vector<Interval> blocked;
  FreePositionContext context;

  bool operator()(units::Length x) const;
};

// Whether some room moved by (dx, dy) overlaps some obstacle.
bool rooms_overlap_obstacles(std::span<const PlanRoom* const> rooms, units::Length dx,
                             units::Length dy, std::span<const ObstacleFloor> obstacles);

}  // namespace plyfold::plan::snap
