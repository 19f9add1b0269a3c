/*
 * Each lookup scans the plan's lists in order and stops at the first match, so with a repeated id
 * the earliest entry answers.
 */
#include "plan/room_lookups.hpp"

#include <algorithm>

namespace plyfold::plan {

std::optional<std::uint64_t> room_carpet_index(const Plan& plan, std::string_view room_id) {
  for (const auto& [id, number] : plan.numbered) {
    if (id == room_id) return number;
  }
  return std::nullopt;
}

const PlanRoom* plan_room_by_id(const Plan& plan, std::string_view room_id) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      // The pointer goes into plan.groups and holds only while the plan and its room lists stay
      // unchanged.
      if (room.id == room_id) return &room;
    }
  }
  return nullptr;
}

std::optional<HardSurfaceEntry> room_hard_surface(const Plan& plan, std::string_view room_id) {
  for (const HardSurfaceEntry& entry : plan.hard_surface) {
    if (entry.room_id == room_id) return entry;
  }
  return std::nullopt;
}

bool room_carpet_not_off(const Plan& plan, std::string_view room_id) {
  // An id the plan does not know at all also gives true.
  return std::find(plan.carpet_off.begin(), plan.carpet_off.end(), room_id) ==
         plan.carpet_off.end();
}

}  // namespace plyfold::plan
