#pragma once
// Small tests the plan's queries use at one point each: which groups are
// placed, whether a room lacks a start corner, whether a door stands on a
// span, whether another room shares a wall elsewhere (for the needs-a-look
// list), and the short tick across a wall the canvas draws at a door.
// Pure; any thread.
#include <cstddef>
#include <optional>
#include <span>

#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

bool group_is_placed(const PlanGroup& group);
bool group_is_not_placed(const PlanGroup& group);
// True past the end of the list, or when the room there has no start corner.
bool room_lacks_start_corner(std::span<const PlanRoom> rooms, std::size_t position);
// Whether a door that has a source has a span equal to the segment, either
// way round.
bool has_door_on_span(std::span<const PlanDoor> doors, const PointPair& segment);

// A wall of a room, and the room on its other side with its wall there
// when there is one.
struct SharedWallRecord {
  RoomRef room;
  PointPair wall;
  std::optional<RoomRef> other_room;
  std::optional<PointPair> other_wall;

  bool operator==(const SharedWallRecord&) const = default;
};

// A wall of one room, for the shared-wall search.
struct RoomWall {
  RoomRef room;
  PointPair wall;

  bool operator==(const RoomWall&) const = default;
};

// From record `from` on, the first record of a room other than `me` that
// lies along the other wall of its room, or whose other side is `me`'s and
// lies along the second wall; its index, so that the caller can go on from
// the next one. Lying along means on the same line and sharing more than a
// point.
std::optional<std::size_t> shared_wall_elsewhere(std::span<const SharedWallRecord> records,
                                                 std::size_t from, RoomRef me,
                                                 const std::optional<RoomWall>& other_wall,
                                                 const PointPair& second_wall);
// A short line across a wall at `distance` along it from `start` (the
// direction and normal in 1/1024 units): from 3h inside the wall's normal
// to 4h the other way. Products come down by ten bits, toward minus
// infinity.
PointPair wall_cross_tick(geom::PlanPoint start, PlanVector direction, units::Length distance,
                          units::Length size, PlanVector normal);

}  // namespace plyfold::plan::walls
