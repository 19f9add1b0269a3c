/*
 * Scans the plan's lists from the front for the room id and combines the answers in
 * room_floor_text. Its tests go from the layout's missing product through the hard-surface entry
 * to the carpet flags, so a room with a hard surface is not called carpet even when the carpet is
 * on.
 */
#include "plan/model/room_lookups.hpp"

#include <algorithm>

#include "job/derived/lookup_words.hpp"
#include "job/derived/room_product.hpp"

namespace plyfold::plan {
inline namespace model {

std::optional<std::uint64_t> room_carpet_index(const Plan& plan, std::string_view room_id) {
  for (const auto& [id, number] : plan.numbered) {
    if (id == room_id) return number;
  }
  return std::nullopt;
}

// The pointer holds only as long as the plan lives and its groups and rooms are not changed.
const PlanRoom* plan_room_by_id(const Plan& plan, std::string_view room_id) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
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
  return std::find(plan.carpet_off.begin(), plan.carpet_off.end(), room_id) ==
         plan.carpet_off.end();
}

std::string room_floor_text(const Plan& plan, const job::Layout* layout, std::string_view room_id) {
  if (layout != nullptr && job::room_left_without_product(*layout, room_id)) {
    return "No product yet";
  }
  if (const std::optional<HardSurfaceEntry> hard = room_hard_surface(plan, room_id)) {
    // The product is an index into the layout's list: with 2 products, index 2 is already past the
    // end and gets the plain words.
    if (layout != nullptr && hard->product < layout->products.size()) {
      if (const auto name = job::nonblank_text(layout->products[hard->product].name)) {
        return std::string(*name);
      }
    }
    return "Hard surface";
  }
  if (plan.carpet_on && room_carpet_not_off(plan, room_id)) return "Carpet";
  return "No carpet";
}

}  // namespace model
}  // namespace plyfold::plan
