/*
 * Turns what a person types into typed values, one parse step for each kind, and offers one entry
 * field over each step. A parse step returns either the value with the text to show for it, or a
 * message saying what to type instead. The entry fields differ in their value type and parse step
 * and go through field_over, which hands the step to typed_entry_field. Nothing is kept here
 * between calls. A new kind of value needs a parse step and a thin wrapper naming both.
 */
#include "app/ui/fields/entry_fields.hpp"

#include <charconv>

#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/product_numbers.hpp"

namespace plyfold::app::ui {
// Being inline, this namespace lets callers in app::ui use these names without writing fields::.
inline namespace fields {
namespace {

// These are views of literals; each refusal copies one into a std::string, since the error type
// owns its text.
constexpr std::string_view waste_message = "Type a percent from 0 to 100, like 10 or 7.5.";
constexpr std::string_view name_message = "Type what it is: Sofa, Piano.";
constexpr std::string_view degrees_message = "Type whole degrees, like 20 or -15.";

// The size test has to come first: both sizes are unsigned, so a longer `end` would wrap the
// subtraction round to a huge offset and substr would throw.
bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// T appears only in the result, so it can't be deduced and each caller names it. The parse
// function is deduced and converted to ParseStep<T>, so a step of the wrong value type fails to
// compile.
template <typename T, typename Parse>
TypedFieldOutcome<T> field_over(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                                UiId field, std::string_view value_text,
                                const EntryFieldOptions& options, Parse parse) {
  const ParseStep<T> step = parse;
  return typed_entry_field<T>(ctx, look, colors, field, value_text, options, step);
}

}  // namespace

// Value and shown text are the same trimmed string, so "  oak " comes back as "oak" in both.
// Blanks alone succeed with an unset value, which is how a text is cleared.
std::expected<Parsed<std::optional<std::string>>, std::string> parse_optional_text(
    std::string_view text) {
  const std::string trimmed(base::trim(text));
  if (trimmed.empty()) return Parsed<std::optional<std::string>>{std::nullopt, ""};
  return Parsed<std::optional<std::string>>{trimmed, trimmed};
}

// Trims like parse_optional_text, but blanks alone are refused, so a name can be replaced and not
// cleared.
std::expected<Parsed<std::string>, std::string> parse_furniture_name(std::string_view text) {
  const std::string trimmed(base::trim(text));
  if (trimmed.empty()) return std::unexpected(std::string(name_message));
  return Parsed<std::string>{trimmed, trimmed};
}

std::expected<Parsed<std::optional<std::uint16_t>>, std::string> parse_waste_text(
    std::string_view text) {
  const std::string_view trimmed = base::trim(text);
  // Unset and zero are different answers: empty text gives nullopt, while a typed 0 is a set value
  // of 0 tenths.
  if (trimmed.empty()) return Parsed<std::optional<std::uint16_t>>{std::nullopt, ""};
  const auto tenths = job::parse_waste_tenths(trimmed);
  if (!tenths) return std::unexpected(std::string(waste_message));
  // The shown text is rebuilt from the tenths and not taken from the typing. Typing 7.5 gives 75
  // tenths, shown as 7.5%.
  return Parsed<std::optional<std::uint16_t>>{*tenths, job::tenths_as_percent(*tenths)};
}

// The text goes to the length reader untrimmed, and the reader's own message is passed on when it
// refuses. The shown text is printed from the length, so it may differ from what was typed.
std::expected<Parsed<units::Length>, std::string> parse_length_text(std::string_view text) {
  auto length = units::parse_length_input(text, false);
  if (!length) return std::unexpected(std::move(length.error()));
  return Parsed<units::Length>{*length, units::length_text(*length)};
}

std::expected<Parsed<job::VentSize>, std::string> parse_vent_text(std::string_view text) {
  auto size = job::parse_vent_size(text);
  if (!size) return std::unexpected(std::move(size.error()));
  // Copy the text out before the next line moves `size` away; reading it afterwards would find a
  // moved-from string. The furniture side and thickness steps keep the same order.
  std::string shown = size->text;
  return Parsed<job::VentSize>{std::move(*size), std::move(shown)};
}

std::expected<Parsed<job::FurnitureSide>, std::string> parse_furniture_side_text(
    std::string_view text) {
  auto side = job::parse_furniture_side(text);
  if (!side) return std::unexpected(std::move(side.error()));
  std::string shown = side->text;
  return Parsed<job::FurnitureSide>{std::move(*side), std::move(shown)};
}

std::expected<Parsed<std::optional<units::TypedThickness>>, std::string> parse_typed_thickness(
    std::string_view text) {
  const std::string_view trimmed = base::trim(text);
  // Blanks are caught before the reader is asked, so clearing the field is a success and not a
  // message.
  if (trimmed.empty()) return Parsed<std::optional<units::TypedThickness>>{std::nullopt, ""};
  auto read = units::thickness_or_text(trimmed);
  if (!read) return std::unexpected(std::move(read.error()));
  std::string shown = read->text;
  return Parsed<std::optional<units::TypedThickness>>{std::move(*read), std::move(shown)};
}

// Works in stages: strip trailing marks, check that only a sign and digits remain, convert, then
// normalize. "20 deg" becomes "20 ", then "20", then the value 20.
std::expected<Parsed<std::int16_t>, std::string> parse_degrees_text(std::string_view text) {
  std::string_view t = base::trim(text);
  constexpr std::string_view degree_sign = "\u00B0";
  // Blanks and degree signs can alternate at the end, so this repeats until neither is found. "20
  // °" loses the sign, then the blank that was in front of it.
  for (bool more = true; more;) {
    more = false;
    if (ends_with(t, " ")) {
      t.remove_suffix(1);
      more = true;
    } else if (ends_with(t, degree_sign)) {
      // Removes the sign's whole length, because it takes more than one byte in UTF-8.
      t.remove_suffix(degree_sign.size());
      more = true;
    }
  }
  while (ends_with(t, "deg")) t.remove_suffix(3);
  // Removing "deg" from "20 deg" leaves a blank at the end, which the digit check below would
  // refuse.
  t = base::trim(t);
  // An optional sign and digits only: from_chars alone would take "-" but
  // not "+", and would stop at the first other character.
  std::string_view digits = t;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  // A lone "-" fails as empty, "7.5" fails on the point, and "+-5" fails because only one sign was
  // removed.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::unexpected(std::string(degrees_message));
  }
  // `t` has at least one digit here, so front() has a character to read. A minus stays in for
  // from_chars to apply.
  const std::string_view number = t.front() == '+' ? t.substr(1) : t;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // With only digits left, the case still to catch is a number too large for 64 bits, which
  // from_chars reports as out of range.
  if (error != std::errc{} || end != number.data() + number.size()) {
    return std::unexpected(std::string(degrees_message));
  }
  // Normalizing takes the 64-bit value, so large turns are brought into range before the result is
  // held in 16 bits. The shown text is the normalized number, not the typed one.
  const std::int16_t degrees = job::normalize_degrees(value);
  return Parsed<std::int16_t>{degrees, std::to_string(degrees)};
}

TypedFieldOutcome<units::Length> length_entry_field(FrameContext& ctx, const UiLook& look,
                                                    const ThemeColors& colors, UiId field,
                                                    std::string_view value_text,
                                                    const EntryFieldOptions& options) {
  return field_over<units::Length>(ctx, look, colors, field, value_text, options,
                                   parse_length_text);
}

// The value type is itself optional, so a commit has two levels: no committed value means nothing
// happened this frame, while a committed nullopt means the percent was cleared. The optional text
// and thickness fields work the same way.
TypedFieldOutcome<std::optional<std::uint16_t>> waste_percent_entry_field(
    FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId field,
    std::string_view value_text, const EntryFieldOptions& options) {
  return field_over<std::optional<std::uint16_t>>(ctx, look, colors, field, value_text, options,
                                                  parse_waste_text);
}

// Has the same value type as name_entry_field but another parse step, so the compiler won't notice
// if the two are swapped.
TypedFieldOutcome<std::string> plain_text_entry_field(FrameContext& ctx, const UiLook& look,
                                                      const ThemeColors& colors, UiId field,
                                                      std::string_view value_text,
                                                      const EntryFieldOptions& options) {
  return field_over<std::string>(ctx, look, colors, field, value_text, options, parse_typed_text);
}

TypedFieldOutcome<std::optional<std::string>> text_entry_field(
    FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId field,
    std::string_view value_text, const EntryFieldOptions& options) {
  return field_over<std::optional<std::string>>(ctx, look, colors, field, value_text, options,
                                                parse_optional_text);
}

TypedFieldOutcome<std::string> name_entry_field(FrameContext& ctx, const UiLook& look,
                                                const ThemeColors& colors, UiId field,
                                                std::string_view value_text,
                                                const EntryFieldOptions& options) {
  return field_over<std::string>(ctx, look, colors, field, value_text, options,
                                 parse_furniture_name);
}

TypedFieldOutcome<job::VentSize> vent_size_entry_field(FrameContext& ctx, const UiLook& look,
                                                       const ThemeColors& colors, UiId field,
                                                       std::string_view value_text,
                                                       const EntryFieldOptions& options) {
  return field_over<job::VentSize>(ctx, look, colors, field, value_text, options, parse_vent_text);
}

// The "size" entered here is one FurnitureSide, so a piece with several sides needs a field, with
// its own id, for each.
TypedFieldOutcome<job::FurnitureSide> furniture_size_entry_field(
    FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId field,
    std::string_view value_text, const EntryFieldOptions& options) {
  return field_over<job::FurnitureSide>(ctx, look, colors, field, value_text, options,
                                        parse_furniture_side_text);
}

TypedFieldOutcome<std::optional<units::TypedThickness>> thickness_entry_field(
    FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId field,
    std::string_view value_text, const EntryFieldOptions& options) {
  return field_over<std::optional<units::TypedThickness>>(ctx, look, colors, field, value_text,
                                                          options, parse_typed_thickness);
}

// `value_text` is the caller's printed value; printing it as a plain whole number matches what
// parse_degrees_text shows after a commit.
TypedFieldOutcome<std::int16_t> degrees_entry_field(FrameContext& ctx, const UiLook& look,
                                                    const ThemeColors& colors, UiId field,
                                                    std::string_view value_text,
                                                    const EntryFieldOptions& options) {
  return field_over<std::int16_t>(ctx, look, colors, field, value_text, options,
                                  parse_degrees_text);
}

}  // namespace fields
}  // namespace plyfold::app::ui
