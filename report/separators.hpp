#pragma once
// The separator between the parts of one line of a report or its pages,
// which the plan notes turn back into commas. Pure; any thread.
#include <string_view>

namespace plyfold::report {

inline constexpr std::string_view middle_dot = " \u00b7 ";

}  // namespace plyfold::report
