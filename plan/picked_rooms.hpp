#pragma once
// The rooms picked on the plan, by room id in the order they were picked,
// with what the last click stepped through when several rooms lie under
// one spot. Rooms are named by id, never by their place in the plan, so a
// pick outlives every rebuild of the plan; an id that no longer names a
// room is skipped by every reader.
//
// These services never fail and never touch the plan. Plain data: the
// owner's thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/plan.hpp"

namespace plyfold::plan {

struct PickedRooms {
  std::vector<std::string> ids;                   // pick order, each once
  std::optional<std::vector<std::string>> cycle;  // the rooms under the last click
  std::int64_t last_click_x = 0;                  // whole screen points
  std::int64_t last_click_y = 0;
  std::size_t cycle_index = 0;  // the candidate the last click stood on
  bool cycle_added = false;     // that click added it

  bool operator==(const PickedRooms&) const = default;
};

// Empties the pick and forgets the click cycle.
void clear_picked_rooms(PickedRooms& picked);

// Appends the id unless it is picked already; the cycle is left alone.
void add_picked_room(PickedRooms& picked, std::string_view id);

// Picks every room of the plan, group by group, room by room, in place of
// what was picked.
void pick_all_rooms(PickedRooms& picked, const Plan& plan);

// The room of each picked id that names one, in pick order.
std::vector<RoomRef> picked_room_refs(const PickedRooms& picked, const Plan& plan);

}  // namespace plyfold::plan
