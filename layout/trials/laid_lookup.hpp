#pragma once
// Finds a laid room by its id among a layout's rooms: the first with that
// id, or null. Never copies or reorders the rooms. Pure; any thread.
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace trials {

inline const LaidRoom* first_room_with_id(std::span<const LaidRoom> rooms, std::string_view id) {
  const auto it =
      std::find_if(rooms.begin(), rooms.end(), [&](const LaidRoom& r) { return r.id == id; });
  return it == rooms.end() ? nullptr : &*it;
}

// The same room, to change in place.
inline LaidRoom* first_room_with_id(std::vector<LaidRoom>& rooms, std::string_view id) {
  return const_cast<LaidRoom*>(first_room_with_id(std::span<const LaidRoom>(rooms), id));
}

}  // namespace trials
}  // namespace plyfold::layout
