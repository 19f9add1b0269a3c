#pragma once
// Two rooms meeting at a wall with doorways on both faces that do not line
// up: the records the doorway review answers and the plan's sort orders
// sort. Plain values; good only for the plan they were taken from.
#include <cstddef>
#include <vector>

#include "plan/model/plan.hpp"

namespace plyfold::plan {
inline namespace model {

// A door of a room of the plan: group, room, then the door's index.
struct DoorwayRef {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t opening = 0;

  bool operator==(const DoorwayRef&) const = default;
};

struct DoorwayPair {
  std::vector<DoorwayRef> doorways;  // each once, sorted
  RoomRef room_a;                    // the earlier of the two in plan order
  RoomRef room_b;

  bool operator==(const DoorwayPair&) const = default;
};

}  // namespace model
}  // namespace plyfold::plan
