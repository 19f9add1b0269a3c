#pragma once
// A laid room looked up by its plan room's id. Any thread.
#include <string_view>

#include "layout/records.hpp"

namespace plyfold::layout {

// The first room with that id, byte for byte, borrowed from the layout;
// null when none has it.
const LaidRoom* laid_room_by_id(const CarpetLayout& layout, std::string_view id);

}  // namespace plyfold::layout
