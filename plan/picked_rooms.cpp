/*
 * Holds picked rooms as a list of ids and looks them up in a plan only when their places are
 * wanted.
 */
#include "plan/picked_rooms.hpp"

#include <algorithm>

namespace plyfold::plan {

namespace {

// Gives indexes into this plan's groups and rooms, which stop being right once either list
// changes.
std::optional<RoomRef> room_ref_of(const Plan& plan, std::string_view id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (rooms[r].id == id) return RoomRef{g, r};
    }
  }
  return std::nullopt;
}

}  // namespace

void clear_picked_rooms(PickedRooms& picked) {
  picked.ids.clear();
  picked.cycle.reset();
}

void add_picked_room(PickedRooms& picked, std::string_view id) {
  if (std::ranges::find(picked.ids, id) == picked.ids.end()) picked.ids.emplace_back(id);
}

void pick_all_rooms(PickedRooms& picked, const Plan& plan) {
  clear_picked_rooms(picked);
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) add_picked_room(picked, room.id);
  }
}

std::vector<RoomRef> picked_room_refs(const PickedRooms& picked, const Plan& plan) {
  std::vector<RoomRef> refs;
  for (const std::string& id : picked.ids) {
    // An id without a room is passed over but stays in the pick, so refs can be shorter than ids
    // and must not be paired with them by index.
    if (const auto ref = room_ref_of(plan, id)) refs.push_back(*ref);
  }
  return refs;
}

}  // namespace plyfold::plan
