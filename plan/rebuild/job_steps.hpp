#pragma once
// Edits of the open job that need only the job itself, each one undo step
// under the label its command gives (a pending label wins). Each answers
// whether a step was recorded: setting what the job already has records
// nothing. Interface thread only, like the editor.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "job/product.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// Carpet on clears the layout's carpet switch, carpet off sets it off; a
// job without a layout gets one for it. Room entries left with no choice
// are taken out, and a layout left with nothing set is taken away.
bool job_carpet_step(PlanEditor& editor, std::string_view label, bool on);

// The room's carpet-layout entry changed: its first entry, or one with
// nothing set added at the end (and a layout made for it) when it has
// none. Then, as above, entries left with no choice go and a layout left
// with nothing set is taken away.
bool room_layout_step(PlanEditor& editor, std::string_view label, std::string_view room,
                      const std::function<void(job::RoomLayout&)>& change);

// The plan shows wall lengths, or (with the choice left unset) the running
// numbers.
bool plan_numbers_step(PlanEditor& editor, std::string_view label, bool walls);

// Where north points, in whole degrees from -179 to 180 as the job file
// holds them; absent takes the compass off the plan.
bool set_north_edit(PlanEditor& editor, std::string_view label, std::optional<std::int16_t> north);

}  // namespace rebuild
}  // namespace plyfold::plan
