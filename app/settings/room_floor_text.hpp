#pragma once
// The words of a room's Floor column in the Contents panel's rooms table:
// what the room is laid with, as the plan and the job's layout have it.
//
// Pure; any thread.
#include <string>
#include <string_view>

#include "job/product.hpp"
#include "plan/plan.hpp"

namespace plyfold::app::settings {

// First match wins: "No product yet" (a layout that leaves the room
// without a product), a hard surface's trimmed product name (else "Hard
// surface"), "Carpet" with the job's carpet on and the room's not off,
// else "No carpet". The layout may be null.
std::string room_floor_text(const plan::Plan& plan, const job::Layout* layout,
                            std::string_view room_id);

}  // namespace plyfold::app::settings
