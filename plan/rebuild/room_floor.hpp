#pragma once
// A plan room's exact floor area (its floor as shapes is
// plan/rooms/overlap_cache.hpp's room_floor_shapes), the one-outline test of a
// union, and the small exact tests the merge code shares: whether a
// corner lies on the straight line through its neighbours, and whether a
// (text, number) pair is listed.
//
// Thread rule: pure functions; any thread may call them at once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// Twice the floor's area in square sixteenths: the floor shapes united,
// holes taken off. 0 when the union cannot be made.
base::i128 room_floor_area(const PlanRoom& room);

// The one shape of a union when there is exactly one and none of its rings
// visits a point twice; nothing otherwise.
std::optional<geom::Shape> single_outline(std::vector<geom::Shape> shapes);

// Corner i of the first n corners of the ring lies on the straight line
// through its neighbours (exact; a corner that turns straight back counts).
// n is at most the ring's size and i below n.
bool corner_is_straight(std::span<const geom::PlanPoint> ring, std::size_t n, std::size_t i);

// The same on a room's outline.
bool room_corner_is_straight(const PlanRoom& room, std::size_t n, std::size_t i);

// Some pair of the list has the same text and number.
bool entry_listed(const std::pair<std::string, std::uint64_t>& entry,
                  std::span<const std::pair<std::string, std::uint64_t>> list);

}  // namespace rebuild
}  // namespace plyfold::plan
