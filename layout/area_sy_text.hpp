#pragma once
// The square yards of roll a carpet layout orders, as the order pages and
// panels print them. Exact 128-bit arithmetic; nothing fails. Any thread.
#include <cstdint>
#include <string>

#include "layout/records.hpp"

namespace plyfold::layout {

// Roll width times length in hundredths of a square yard, halves up, held
// at the 64-bit ends.
std::int64_t area_sy_hundredths(const CarpetLayout& layout);
// "13.33 SY".
std::string sy_hundredths_text(std::int64_t hundredths);
std::string area_sy_text(const CarpetLayout& layout);

}  // namespace plyfold::layout
