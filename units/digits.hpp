#pragma once
// Reading runs of ASCII digits as numbers for the length readers.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string_view>

#include "units/length.hpp"

namespace plyfold::units::detail {

// One or more ASCII digits as a signed 64-bit number: NotALength for
// anything else, TooBig when it does not fit.
std::expected<std::int64_t, LengthError> read_digits(std::string_view text);

// Characters (code points; a stray byte counts as one) in a text.
std::size_t char_count(std::string_view text);

}  // namespace plyfold::units::detail
