#pragma once
// The product's full name, the one constant behind every text that names
// the program to its user: titles, start-log headers, folder names and
// sentences. The executable is `lathwork`; that name is never shown as the
// product's.
#include <string_view>

namespace plyfold::app::os {

inline constexpr std::string_view kProductName = "Plyfold Pro";

}  // namespace plyfold::app::os
