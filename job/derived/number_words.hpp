#pragma once
// Product numbers as people read them: inches with a reduced fraction,
// percentages kept in tenths, square feet kept in hundredths.
#include <cstdint>
#include <string>

#include "units/length.hpp"

namespace plyfold::job {
inline namespace derived {

// Inches only, never feet: 2,304 is "144"", 24 is "1 1/2"", -6 is "-3/8"".
std::string inches_text(units::Length n);

// 125 is "12.5%", 120 is "12%", 0 is "0%"; wide enough for a herringbone
// waste past 6553.5%.
std::string tenths_as_percent(std::uint32_t tenths);

// 2,250 is "22.5", 2,205 is "22.05", 2,200 is "22"; no unit.
std::string hundredths_decimal_text(std::int64_t hundredths);

}  // namespace derived
}  // namespace plyfold::job
