#pragma once
// A thickness as the user typed it, for cases whose text is known to read.
#include <string_view>

#include "units/thick.hpp"

namespace plyfold::job {

inline units::TypedThickness thick(std::string_view typed) {
  return *units::thickness_or_text(typed);
}

}  // namespace plyfold::job
