#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// The readers of read_checked.hpp over the text. A number is read at its
// width with the text reader's whole-number failures, a parser's input as
// a JSON string with the wrong-kind failure; the program's own test or
// parser then fails unplaced, to be placed by the record around it.
#include <cstdint>
#include <optional>

#include "geom/point.hpp"
#include "job/details.hpp"
#include "job/file/values/read_text.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "units/length.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
inline namespace values {

TextRead<std::uint32_t> day_number_from_text(JobTextReader& reader);  // "i64", 2 and up
TextRead<std::uint8_t> count_from_text(JobTextReader& reader);        // "i64", 1 to 99
TextRead<std::int16_t> north_from_text(JobTextReader& reader);        // "i64", -179 to 180
TextRead<QuarterTurn> turn_from_text(JobTextReader& reader);          // "u16", quarter turns
TextRead<bool> furniture_turn_from_text(JobTextReader& reader);       // "u16", 0 or 90

TextRead<std::optional<std::uint32_t>> read_optional_day_number(JobTextReader& reader);
TextRead<std::optional<std::uint8_t>> read_optional_count(JobTextReader& reader);
TextRead<std::optional<std::int16_t>> read_optional_north(JobTextReader& reader);

// Two strings, x then y, then parse_spot; a third element is "trailing
// characters" at it.
TextRead<geom::PlanPoint> spot_from_text(JobTextReader& reader);
TextRead<FurnitureSide> furniture_side_from_text(JobTextReader& reader);
TextRead<VentSize> vent_size_from_text(JobTextReader& reader);
TextRead<units::TypedThickness> thickness_from_reader(JobTextReader& reader);
TextRead<std::optional<units::TypedThickness>> read_optional_thickness(JobTextReader& reader);
// A length of the settings, refused with the error kind's text.
TextRead<units::Length> length_from_text(JobTextReader& reader);
TextRead<std::optional<units::Length>> read_optional_length(JobTextReader& reader);

}  // namespace values
}  // namespace plyfold::job
