#pragma once
// Where a measured mark is drawn on a group: on the door it names, on a
// wall or corner standing on its line, where a wall crosses that line, or
// at the group's edge when none of those is there.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan {
inline namespace rooms {

enum class MarkSpotKind : std::uint8_t {
  opening = 0,   // on the door whose id the mark carries
  wall = 1,      // on a wall lying on the mark's line
  corner = 2,    // on a corner on that line
  crossing = 3,  // where a wall crosses that line
  nowhere = 4,
};

struct MarkSpot {
  std::optional<std::size_t> room;  // in the group; absent for nowhere
  // For an opening: its own span gave the ends, not its wall's.
  bool span_known = false;
  std::size_t door_index = 0;  // in the room's doors, for an opening
  geom::PlanPoint first_end;
  geom::PlanPoint second_end;
  geom::PlanPoint middle;  // where the mark is drawn
  // Which way the spot faces: about 1024 long, except for nowhere, whose
  // direction is a plain unit step.
  PlanVector direction;
  MarkSpotKind kind = MarkSpotKind::nowhere;
  // The mark could not be put on a room that counts from the section's
  // start, so it stands where its numbers do not start from.
  bool fell_back = false;

  bool operator==(const MarkSpot&) const = default;
};

// Which rooms of the group, by index, may hold the mark.
using RoomFilter = std::function<bool(std::size_t)>;

// The group's doors by the mark id on their edge, and its level and
// upright walls and its floor corners by the line they stand on, each list
// in room order: a mark's door, wall or corner is then found without going
// through every wall of the group (a drawn room of thousands of corners
// has a start mark on nearly every line of them). It points into the
// group, so it is good while the group stands unchanged.
struct PlanItemIndex {
  struct DoorRef {
    std::size_t room, door;
  };
  struct WallRef {
    std::size_t room, wall;
  };
  // The first corner on the line of each room: in its first floor ring
  // that has one, the first such corner of that ring.
  struct CornerRef {
    std::size_t room;
    std::span<const geom::PlanPoint> ring;
    std::size_t corner;
    bool positive;  // the ring turns the shapes' way
  };
  std::unordered_map<std::string_view, std::vector<DoorRef>> doors;
  std::unordered_map<std::int64_t, std::vector<WallRef>> walls_x, walls_y;
  std::unordered_map<std::int64_t, std::vector<CornerRef>> corners_x, corners_y;
};

PlanItemIndex plan_item_index(const PlanGroup& group);

// The most specific spot of the mark among the group's rooms that pass the
// filter, in room order. `fell_back` is left clear. The index is the
// group's own; without one it is made for this mark alone.
MarkSpot locate_plan_item(const PlanGroup& group, const PlanItemIndex& index, const PlanMark& mark,
                          const RoomFilter& filter);
MarkSpot locate_plan_item(const PlanGroup& group, const PlanMark& mark, const RoomFilter& filter);

// The mark's spot with the rooms it may stand on chosen by the mark: its
// own room when it names one; rooms counting from the section's start when
// it asks to skip rooms with their own start; else any room, preferring
// one that counts from the section's start when that finds the mark on a
// door, wall or corner.
MarkSpot place_mark_in_group(const PlanGroup& group, const PlanItemIndex& index,
                             const PlanMark& mark);
MarkSpot place_mark_in_group(const PlanGroup& group, const PlanMark& mark);

}  // namespace rooms
}  // namespace plyfold::plan
