#pragma once
// Refusal codes the editor's stairs, room and furniture actions give that
// the plan's list does not name yet. The interface words them by number
// like every other code.
#include "plan/refusal.hpp"

namespace plyfold::plan::edit {

// stand-in until the plan's refusal codes name them.
// "Not done: a flight needs 1 to 99 steps, some width and a tread."
inline constexpr RefusalCode flight_out_of_range = static_cast<RefusalCode>(19);
// "A room needs a name: the old one is back." (a piece of furniture's
// name likewise).
inline constexpr RefusalCode name_needed = static_cast<RefusalCode>(22);

}  // namespace plyfold::plan::edit
