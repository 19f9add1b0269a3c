/*
 * Parses the job text with repeated keys refused, and finds its format number either from a parsed
 * value or by a quick look at the text. The quick look lets the last of repeated keys win and
 * turns every failure into nothing, so it can't stand in for the full reading.
 */
#include "job/file/values/file_format.hpp"

#include <limits>
#include <string>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "base/sentence.hpp"

namespace plyfold::job {
inline namespace values {

std::expected<base::JsonValue, base::JsonError> job_value_without_repeats(std::string_view text) {
  return base::parse_json(text, base::JsonRepeats::refuse);
}

std::expected<std::uint32_t, JobLoadError> check_job_format(const base::JsonValue* format) {
  // A missing key counts as format 1, so peeking at {} gives 1 and not nothing.
  if (format == nullptr) return 1;
  if (const std::uint64_t* n = format->if_unsigned()) {
    // The range is checked before the cast, as 4294967296 would otherwise wrap to 0.
    if (*n >= 1 && *n <= std::numeric_limits<std::uint32_t>::max()) {
      return static_cast<std::uint32_t>(*n);
    }
  }
  // Shown as compact JSON (1e16, not its digits), cut short as every quoted
  // file text is.
  const std::string shown = base::sentence_quote(base::json_to_compact(*format));
  return std::unexpected(JobLoadError{
      JobLoadError::Unreadable{"format", "it should be a whole number from 1, not " + shown}});
}

std::optional<std::uint32_t> peek_job_format(std::string_view text) {
  const auto value = base::parse_json(text, base::JsonRepeats::last_wins);
  if (!value) return std::nullopt;
  const base::JsonObject* object = value->if_object();
  if (object == nullptr) return std::nullopt;
  const auto format = check_job_format(base::json_find(*object, "format"));
  if (!format) return std::nullopt;
  return *format;
}

}  // namespace values
}  // namespace plyfold::job
