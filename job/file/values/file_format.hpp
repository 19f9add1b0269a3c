#pragma once
// The first steps of reading a job file: its value tree, in which no object
// may hold a key twice, and its format number.
#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "base/json_scan.hpp"
#include "base/json_value.hpp"
#include "job/file/values/file_error.hpp"

namespace plyfold::job {
inline namespace values {

// The text as one JSON value. A key that its object already holds is
// refused with "written twice: " and the key, at the line of the first
// non-blank byte after it; a 128th level of nesting and anything but blanks
// after the value are refused too.
std::expected<base::JsonValue, base::JsonError> job_value_without_repeats(std::string_view text);

// The value of "format", or nothing when the key is absent (format 1). Only
// a whole number from 1 to 4294967295 written without fraction or exponent
// is a format; anything else is Unreadable under "format". A number above
// the current format is given back: refusing it is the caller's step.
std::expected<std::uint32_t, JobLoadError> check_job_format(const base::JsonValue* format);

// The format number of a job text without reading the job: the last value
// of a repeated key counts, nothing is upgraded or converted. Nothing when
// the text is not JSON, is not an object, or its format does not read.
std::optional<std::uint32_t> peek_job_format(std::string_view text);

}  // namespace values
}  // namespace plyfold::job
