#pragma once
// Small exact questions about one room of the plan: the product it is
// listed with, its hard-surface entry and whether its carpet is off. Room
// ids compare byte for byte; nothing changes, nothing fails. Any thread.
#include <cstdint>
#include <optional>
#include <string_view>

#include "plan/plan.hpp"

namespace plyfold::plan {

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

}  // namespace plyfold::plan
