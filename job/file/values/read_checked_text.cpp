/*
 * Reads the checked values straight from the job's text, with no value tree between. The limits
 * and parsers are those of read_checked.hpp, so a changed limit there applies to both ways of
 * reading. A failure of the text reader is passed on as it came, while a refusal by a test or
 * parser is marked unplaced.
 */
#include "job/file/values/read_checked_text.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "job/file/values/read_checked.hpp"
#include "job/file/values/read_pair.hpp"

namespace plyfold::job {
inline namespace values {

namespace {

// Reading moves the reader forward, so read must run once; the call in the return type is
// unevaluated and consumes nothing.
template <typename Read, typename Test>
auto tested(JobTextReader& reader, Read read, Test test)
    -> TextRead<typename decltype(test(*read(reader)))::value_type> {
  auto n = read(reader);
  if (!n) return std::unexpected(std::move(n.error()));
  auto t = test(*n);
  // By now the number has been consumed, and the test knows only its value, not where it stood.
  if (!t) return unplaced_failure(std::move(t.error()));
  return std::move(*t);
}

// The parser sees a view of the local string `s`, so its result must not keep that view after the
// return.
template <typename Parse>
auto parsed(JobTextReader& reader, Parse parse)
    -> TextRead<typename decltype(parse(std::string_view{}))::value_type> {
  auto s = string_from_text(reader);
  if (!s) return std::unexpected(std::move(s.error()));
  auto out = parse(std::string_view(*s));
  if (!out) return unplaced_failure(std::string(out.error()));
  return std::move(*out);
}

}  // namespace

// Width and test are paired as in day_number_from_value; keep the pairs of both files alike, or a
// job would be judged differently by each way of reading.
TextRead<std::uint32_t> day_number_from_text(JobTextReader& reader) {
  return tested(reader, whole_number_from_text, test_day_number);
}
TextRead<std::uint8_t> count_from_text(JobTextReader& reader) {
  return tested(reader, whole_number_from_text, test_count);
}
TextRead<std::int16_t> north_from_text(JobTextReader& reader) {
  return tested(reader, whole_number_from_text, test_north);
}
TextRead<QuarterTurn> turn_from_text(JobTextReader& reader) {
  return tested(reader, short_number_from_text, test_turn);
}
TextRead<bool> furniture_turn_from_text(JobTextReader& reader) {
  return tested(reader, short_number_from_text, test_furniture_turn);
}

// The optional readers hand the plain reader to read_optional, so a value that is present meets
// the same limits.
TextRead<std::optional<std::uint32_t>> read_optional_day_number(JobTextReader& reader) {
  return read_optional(reader, day_number_from_text);
}
TextRead<std::optional<std::uint8_t>> read_optional_count(JobTextReader& reader) {
  return read_optional(reader, count_from_text);
}
TextRead<std::optional<std::int16_t>> read_optional_north(JobTextReader& reader) {
  return read_optional(reader, north_from_text);
}

// The pair is read whole before either text is tested, so a malformed second element is reported
// ahead of a bad first coordinate.
TextRead<geom::PlanPoint> spot_from_text(JobTextReader& reader) {
  auto texts = text_pair_from_text(reader);
  if (!texts) return std::unexpected(std::move(texts.error()));
  auto point = parse_spot(texts->x, texts->y);
  if (!point) return unplaced_failure(std::move(point.error()));
  return *point;
}

TextRead<FurnitureSide> furniture_side_from_text(JobTextReader& reader) {
  return parsed(reader, parse_furniture_side);
}
TextRead<VentSize> vent_size_from_text(JobTextReader& reader) {
  return parsed(reader, parse_vent_size);
}
TextRead<units::TypedThickness> thickness_from_reader(JobTextReader& reader) {
  return parsed(reader, units::thickness_or_text);
}
TextRead<std::optional<units::TypedThickness>> read_optional_thickness(JobTextReader& reader) {
  return read_optional(reader, thickness_from_reader);
}
// settings_length supplies the words of the refusal, which keeps them the same as for a length
// read from the value tree.
TextRead<units::Length> length_from_text(JobTextReader& reader) {
  return parsed(reader, settings_length);
}
TextRead<std::optional<units::Length>> read_optional_length(JobTextReader& reader) {
  return read_optional(reader, length_from_text);
}

}  // namespace values
}  // namespace plyfold::job
