/*
 * Copies the whole plan, then empties the groups that no valid reference names.
 */
#include "plan/model/rooms_only.hpp"

#include <algorithm>

namespace plyfold::plan {
inline namespace model {

Plan plan_of_rooms(const Plan& plan, std::span<const RoomRef> rooms) {
  Plan only = plan;
  for (std::size_t g = 0; g < only.groups.size(); ++g) {
    PlanGroup& group = only.groups[g];
    // The room index must exist in the group too; one such reference keeps all the group's rooms
    // and marks.
    const bool listed = std::ranges::any_of(
        rooms, [&](const RoomRef& ref) { return ref.group == g && ref.room < group.rooms.size(); });
    if (listed) continue;
    group.rooms.clear();
    group.marks.clear();
    group.start_marks.clear();
  }
  return only;
}

}  // namespace model
}  // namespace plyfold::plan
