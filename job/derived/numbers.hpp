#pragma once
// Readers of the number texts a product keeps (roll width, repeats, plank
// sides, square feet in a carton, pieces) and of a stair's split list. A text
// that does not read, or reads out of range, gives nothing; the caller
// decides whether that is a problem, an unset field or a left-out number.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "units/length.hpp"

namespace plyfold::job {
inline namespace derived {

inline constexpr units::Length roll_width_min = 432;    // 2'3
inline constexpr units::Length roll_width_max = 5'760;  // 30'0
inline constexpr units::Length repeat_max = 2'304;      // 12'0
inline constexpr units::Length plank_side_max = 2'304;  // 144"
inline constexpr std::uint16_t waste_tenths_max = 1'000;
inline constexpr std::int64_t box_sf_hundredths_max = 100'000;
inline constexpr std::uint32_t pieces_max = 999;

// The job file's length form, from 27" to 30'0; "12" does not read, "12'" does.
std::optional<units::Length> parse_roll_width(std::string_view text);

// A product length where a bare number is inches: "18" is 18", "18 1/2" is
// 18 1/2".
std::expected<units::Length, units::LengthError> parse_product_length(std::string_view text);

// Square feet in a carton as hundredths: "22.5", "22.50 SF", "18.75sf", ".5";
// from 0.01 to 1000.
std::optional<std::int64_t> parse_sf_hundredths(std::string_view text);

// A typed plank width or length, bare numbers as inches; over 0 and up to
// 144", else the message to show under the field.
std::expected<units::Length, std::string> parse_plank_side(std::string_view text);

// The typed pieces-in-a-carton field: ASCII digits only, 1 to 999.
std::optional<std::uint32_t> parse_whole_number(std::string_view text);

// A stair split against the flight's steps: at most two splits, each after
// step 1 or more and before the last step, rising.
bool splits_valid(const std::vector<std::uint32_t>& splits, std::uint32_t steps);

}  // namespace derived
}  // namespace plyfold::job
