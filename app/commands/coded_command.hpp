#pragma once
// A command given by its code and payload byte alone (no length), as the
// menus and the ribbon list theirs.
//
// Pure; any thread.
#include <cstdint>

#include "app/commands/command.hpp"

namespace plyfold::app::commands {

inline Command code(CommandCode c, std::uint8_t payload = 0) { return Command{c, payload, 0}; }

}  // namespace plyfold::app::commands
