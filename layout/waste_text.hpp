#pragma once
// The share of the roll to order that no laid piece covers. Any thread.
#include <optional>
#include <string>

#include "layout/records.hpp"

namespace plyfold::layout {

// "Waste 12.5%": tenths of a percent of the roll area, halves away from
// zero; negative when the pieces cover more than the roll. None when the
// roll area is 0 or less.
std::optional<std::string> waste_text(const CarpetLayout& layout);

}  // namespace plyfold::layout
