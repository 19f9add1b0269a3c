#pragma once
// Hard-floor codes written past a door ("VP", "CER", ...): where one lies
// beyond, the carpet stops at the wall instead of running into the doorway.
#include <optional>
#include <string>
#include <string_view>

#include "units/length.hpp"

namespace plyfold::solve {

// The trimmed text, letters as written, when it is one of vp, cer, h/w,
// clr or lino (ASCII case ignored); nothing otherwise.
std::optional<std::string> hard_floor_code(std::optional<std::string_view> text);

// How far carpet runs into a doorway when no edge is written: 0 past a
// hard floor, else 4 inches. Deliberately the fixed default, not the
// job's doorway setting: callers compare a run against it.
units::Length default_doorway_run(std::optional<std::string_view> text);

}  // namespace plyfold::solve
