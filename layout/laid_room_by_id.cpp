/*
 * Scans the rooms in order, so a lookup costs time linear in their count.
 */
#include "layout/laid_room_by_id.hpp"

namespace plyfold::layout {

const LaidRoom* laid_room_by_id(const CarpetLayout& layout, std::string_view id) {
  for (const LaidRoom& room : layout.rooms) {
    if (room.id == id) return &room;
  }
  return nullptr;
}

}  // namespace plyfold::layout
