#pragma once
// The sentence that ends a product change's words when the change reaches
// more than the one room: how to change just one.
//
// Constant; any thread.
#include <string_view>

namespace plyfold::app::library {

inline constexpr std::string_view one_room_hint =
    "To change one room, pick the room and use its Product row.";

}  // namespace plyfold::app::library
