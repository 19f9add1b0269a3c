#pragma once
// Small exact questions about one room of the plan: the product it is
// listed with, its hard-surface entry, whether its carpet is off, and the
// words of its Floor column. Room ids compare byte for byte; nothing
// changes, nothing fails. Any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "job/product.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan {
inline namespace model {

// The product number the plan keeps for a room laid with a product other
// than the first of its kind.
std::optional<std::uint64_t> room_carpet_index(const Plan& plan, std::string_view room_id);

// The first room of the plan (groups and their rooms in order) with that
// id, borrowed from the plan; null when none has it.
const PlanRoom* plan_room_by_id(const Plan& plan, std::string_view room_id);

// The room's first hard-surface entry, copied.
std::optional<HardSurfaceEntry> room_hard_surface(const Plan& plan, std::string_view room_id);

// False exactly when the room is on the plan's carpet-off list.
bool room_carpet_not_off(const Plan& plan, std::string_view room_id);

// The words of the room's Floor column in the rooms table, first match
// winning: "No product yet" (a layout that leaves the room without a
// product), a hard surface's product name trimmed (else "Hard surface",
// also for a blank name or an index past the list), "Carpet" with the
// job's carpet on and the room's not off, else "No carpet". The layout
// may be null.
std::string room_floor_text(const Plan& plan, const job::Layout* layout, std::string_view room_id);

}  // namespace model
}  // namespace plyfold::plan
