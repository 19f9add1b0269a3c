/*
 * Reads single values of a job and holds them to the program's own limits. Two private templates
 * do the common work: one reads a number and then tests it, the other takes a string and hands it
 * to a parser. The tests, parse_spot and settings_length return plain strings as errors, which
 * lets the readers over the text use them too; the templates wrap those strings with read_failure.
 * Failures that come from a value reader are already in that form and pass through unchanged.
 */
#include "job/file/values/read_checked.hpp"

#include <utility>

#include "base/sentence.hpp"
#include "base/text.hpp"
#include "job/file/values/names_value.hpp"
#include "job/file/values/read_pair.hpp"
#include "job/file/values/read_value.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace values {

// The number arrives as 64 bits so that the range is judged before narrowing: 4294967296 is
// refused by name, where a cast alone would turn it into 0.
std::expected<std::uint32_t, std::string> test_day_number(std::int64_t n) {
  if (n >= 2 && n <= 4'294'967'295) return static_cast<std::uint32_t>(n);
  return std::unexpected("a day's number is a whole number from 2, not " + std::to_string(n));
}

// The sentence spells out 99 while the test uses detail_count_max, so the two must change
// together.
std::expected<std::uint8_t, std::string> test_count(std::int64_t n) {
  if (n >= 1 && n <= detail_count_max) return static_cast<std::uint8_t>(n);
  return std::unexpected("a count is a whole number from 1 to 99, not " + std::to_string(n));
}

// The range leaves out -180 and keeps 180, which gives the half turn a single spelling among 360
// whole degrees.
std::expected<std::int16_t, std::string> test_north(std::int64_t n) {
  if (n >= -179 && n <= 180) return static_cast<std::int16_t>(n);
  return std::unexpected("north must be whole degrees from -179 to 180, not " + std::to_string(n));
}

std::expected<QuarterTurn, std::string> test_turn(std::uint16_t degrees) {
  if (const auto turn = quarter_turn_from_degrees(degrees)) return *turn;
  return std::unexpected("turn must be 0, 90, 180 or 270, not " + std::to_string(degrees));
}

// The result says whether the piece is turned: false for 0, true for 90. Other quarter turns such
// as 180 are refused, unlike in test_turn.
std::expected<bool, std::string> test_furniture_turn(std::uint16_t degrees) {
  if (degrees == 0) return false;
  if (degrees == 90) return true;
  return std::unexpected("A piece of furniture is turned 0 or 90 (degrees), not " +
                         std::to_string(degrees) + ".");
}

namespace {

// A value read at its width, then tested.
template <typename Read, typename Test>
auto tested(const base::JsonValue& value, Read read, Test test)
    -> ValueRead<typename decltype(test(*read(value)))::value_type> {
  // The return type above calls read and test only inside decltype, which evaluates nothing, so
  // the value is read once, here.
  auto n = read(value);
  if (!n) return std::unexpected(std::move(n.error()));
  auto t = test(*n);
  // The test's error is a bare string and needs wrapping, whereas the error of the read above was
  // already a read failure.
  if (!t) return read_failure(std::move(t.error()));
  return *t;
}

// A string handed to a parser whose refusal is the whole message.
template <typename Parse>
auto parsed(const base::JsonValue& value, Parse parse)
    -> ValueRead<typename decltype(parse(std::string_view{}))::value_type> {
  const std::string* s = value.if_string();
  if (s == nullptr) return read_failure(invalid_type_message(found_of_value(value), expect_string));
  auto out = parse(std::string_view(*s));
  if (!out) return read_failure(std::string(out.error()));
  return std::move(*out);
}

// The sign is taken off here and put back after parsing: -12'0 is parsed as 12'0 and then negated.
// Leading white space is skipped only to find the sign; a text without one goes to parse_length
// whole.
std::expected<units::Length, std::string> spot_coordinate(std::string_view text) {
  const std::string_view rest = base::trim_start(text);
  std::expected<units::Length, units::LengthError> length =
      !rest.empty() && rest.front() == '-' ? units::parse_length(rest.substr(1))
                                           : units::parse_length(text);
  // Negation waits for a successful parse, since a failed one holds no length to negate.
  if (length && !rest.empty() && rest.front() == '-') length = -*length;
  if (!length) {
    return std::unexpected("Can't read \"" + base::sentence_quote(base::trim(text)) +
                           "\" as a spot. Write it as a drawn corner is: 3'4, -12'0.");
  }
  return *length;
}

}  // namespace

// The readers down to furniture_turn_from_value pair a width with a test. The width has to suit
// the test's parameter, or a number could be narrowed before its range is judged.
ValueRead<std::uint32_t> day_number_from_value(const base::JsonValue& value) {
  return tested(value, whole_number_from_value, test_day_number);
}

ValueRead<std::uint8_t> count_from_value(const base::JsonValue& value) {
  return tested(value, whole_number_from_value, test_count);
}

ValueRead<std::int16_t> read_north_value(const base::JsonValue& value) {
  return tested(value, whole_number_from_value, test_north);
}

// Read as an unsigned 16-bit number, so -90 fails on its width and never reaches the sentence
// about quarter turns.
ValueRead<QuarterTurn> turn_from_value(const base::JsonValue& value) {
  return tested(value, short_number_from_value, test_turn);
}

ValueRead<bool> furniture_turn_from_value(const base::JsonValue& value) {
  return tested(value, short_number_from_value, test_furniture_turn);
}

std::expected<geom::PlanPoint, std::string> parse_spot(std::string_view x, std::string_view y) {
  const auto px = spot_coordinate(x);
  if (!px) return std::unexpected(px.error());
  const auto py = spot_coordinate(y);
  if (!py) return std::unexpected(py.error());
  return geom::PlanPoint{*px, *py};
}

// A value of the wrong shape fails in the pair reader with that reader's message; the spot
// sentence is used only once two strings are in hand.
ValueRead<geom::PlanPoint> spot_from_value(const base::JsonValue& value) {
  auto texts = text_pair_from_value(value);
  if (!texts) return std::unexpected(std::move(texts.error()));
  auto point = parse_spot(texts->x, texts->y);
  if (!point) return read_failure(std::move(point.error()));
  return *point;
}

ValueRead<FurnitureSide> furniture_side_from_value(const base::JsonValue& value) {
  return parsed(value, parse_furniture_side);
}

ValueRead<VentSize> vent_size_from_value(const base::JsonValue& value) {
  return parsed(value, parse_vent_size);
}

ValueRead<units::TypedThickness> read_thickness_value(const base::JsonValue& value) {
  return parsed(value, units::thickness_or_text);
}

// Null has to be caught first, because read_thickness_value would refuse it as not being a string.
// Any other value must be a valid thickness: a bad one is an error, not an empty result.
ValueRead<std::optional<units::TypedThickness>> read_optional_thickness_value(
    const base::JsonValue& value) {
  if (value.is_null()) return std::optional<units::TypedThickness>{};
  auto t = read_thickness_value(value);
  if (!t) return std::unexpected(std::move(t.error()));
  return std::optional<units::TypedThickness>(std::move(*t));
}

// The error kind is turned into words here because parsed builds its message by making a
// std::string from the parser's error. A leading minus gets no special handling, unlike in a spot.
std::expected<units::Length, std::string> settings_length(std::string_view text) {
  auto length = units::parse_length(text);
  if (!length) return std::unexpected(std::string(units::length_error_text(length.error())));
  return *length;
}

ValueRead<units::Length> settings_length_from_value(const base::JsonValue& value) {
  return parsed(value, settings_length);
}

// As with the optional thickness, null gives an empty result and a refused text stays a failure.
ValueRead<std::optional<units::Length>> read_optional_length_value(const base::JsonValue& value) {
  if (value.is_null()) return std::optional<units::Length>{};
  auto length = settings_length_from_value(value);
  if (!length) return std::unexpected(std::move(length.error()));
  return std::optional<units::Length>(*length);
}

}  // namespace values
}  // namespace plyfold::job
