#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Values with a test or a parser of their own, over the value tree: day
// numbers, counts, north, turns, furniture spots, sides and turns, vent
// sizes, thickness texts and the lengths of the settings. The number is
// read at its width first (with the width's messages), then tested; a
// parser's refusal is passed on as the whole message.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_value.hpp"
#include "geom/point.hpp"
#include "job/details.hpp"
#include "job/file/values/read_error.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "units/length.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
inline namespace values {

// The tests on a whole number already read, shared with the readers over
// the text; each gives the program's own sentence for a number outside.
std::expected<std::uint32_t, std::string> test_day_number(std::int64_t n);
std::expected<std::uint8_t, std::string> test_count(std::int64_t n);
std::expected<std::int16_t, std::string> test_north(std::int64_t n);
std::expected<QuarterTurn, std::string> test_turn(std::uint16_t degrees);
std::expected<bool, std::string> test_furniture_turn(std::uint16_t degrees);

// "i64", then 2 to 4294967295: "a day's number is a whole number from 2, not n".
ValueRead<std::uint32_t> day_number_from_value(const base::JsonValue& value);
// "i64", then 1 to 99: "a count is a whole number from 1 to 99, not n".
ValueRead<std::uint8_t> count_from_value(const base::JsonValue& value);
// "i64", then -179 to 180: "north must be whole degrees from -179 to 180, not n".
ValueRead<std::int16_t> read_north_value(const base::JsonValue& value);
// "u16", then 0, 90, 180 or 270: "turn must be 0, 90, 180 or 270, not n".
ValueRead<QuarterTurn> turn_from_value(const base::JsonValue& value);
// "u16", then 0 or 90: "A piece of furniture is turned 0 or 90 (degrees), not n."
ValueRead<bool> furniture_turn_from_value(const base::JsonValue& value);

// The two texts of a spot, x first; a text whose first character after
// leading white space is "-" is the negative of the length after it. The
// first text refused gives "Can't read \"{trimmed}\" as a spot. Write it as
// a drawn corner is: 3'4, -12'0." and the other is not read.
std::expected<geom::PlanPoint, std::string> parse_spot(std::string_view x, std::string_view y);
// A length of the settings read from its text: parse_length, whose refusal
// gives the error kind's text ("not a length").
std::expected<units::Length, std::string> settings_length(std::string_view text);
// An array of exactly two strings, then parse_spot.
ValueRead<geom::PlanPoint> spot_from_value(const base::JsonValue& value);

// A string read by parse_furniture_side; else "…, expected a string".
ValueRead<FurnitureSide> furniture_side_from_value(const base::JsonValue& value);
// A string read by parse_vent_size; else "…, expected a string".
ValueRead<VentSize> vent_size_from_value(const base::JsonValue& value);
// A string read by parse_thickness, kept trimmed with its thickness.
ValueRead<units::TypedThickness> read_thickness_value(const base::JsonValue& value);
ValueRead<std::optional<units::TypedThickness>> read_optional_thickness_value(
    const base::JsonValue& value);
// A length of the settings: a string read by parse_length, whose refusal
// gives the error kind's text ("not a length").
ValueRead<units::Length> settings_length_from_value(const base::JsonValue& value);
ValueRead<std::optional<units::Length>> read_optional_length_value(const base::JsonValue& value);

}  // namespace values
}  // namespace plyfold::job
