/*
 * Builds the reader's error texts by plain joining of strings. A full message is put together from
 * two parts: a found part, worded by the found_ functions, and an expected part, which is a fixed
 * phrase, a struct text or a list of names. The frame functions only join the parts, so a caller
 * makes those first and passes them in. Nothing is stored between calls.
 */
#include "job/names_message.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "base/json_float.hpp"
#include "base/sentence.hpp"
#include "base/text.hpp"

namespace plyfold::job {
namespace {

// Adds the name as given, with no escaping; text that comes from the input is passed through
// base::sentence_quote by the callers that need it.
void append_quoted(std::string& out, std::string_view name) {
  out += '`';
  out += name;
  out += '`';
}

template <typename Int>
std::string decimal(Int value) {
  std::array<char, 24> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  (void)ec;  // 24 bytes hold every 64-bit value
  // to_chars writes no terminating null, so the end pointer sets the length.
  return std::string(buf.data(), end);
}

// How a found text shows each character: quotes, backslashes and control
// characters escaped, the rest as it is.
std::string found_character_form(char32_t c) {
  switch (c) {
    case U'\\':
      return "\\\\";
    case U'"':
      return "\\\"";
    case U'\t':
      return "\\t";
    case U'\r':
      return "\\r";
    case U'\n':
      return "\\n";
    case U'\0':
      return "\\0";
    default:
      break;
  }
  if (base::is_spelled_out(c)) {
    std::array<char, 8> buf{};
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<unsigned>(c), 16);
    (void)ec;  // 8 bytes hold every code point in hex
    std::string out = "\\u{";
    out.append(buf.data(), end);
    out += '}';
    return out;
  }
  return {};
}

}  // namespace

// Three or more names are joined by commas alone, with no "or" before the last.
std::string name_list_text(std::span<const std::string_view> names) {
  std::string out;
  if (names.size() == 1) {
    append_quoted(out, names[0]);
  } else if (names.size() == 2) {
    append_quoted(out, names[0]);
    out += " or ";
    append_quoted(out, names[1]);
  } else if (names.size() > 2) {
    out += "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) out += ", ";
      append_quoted(out, names[i]);
    }
  }
  return out;
}

std::string unknown_field_message(std::string_view key, std::span<const std::string_view> keys) {
  std::string out = "unknown field ";
  append_quoted(out, base::sentence_quote(key));
  // Handled apart because name_list_text gives an empty text for an empty list, which would leave
  // the sentence ending in "expected".
  if (keys.empty()) {
    out += ", there are no fields";
  } else {
    out += ", expected ";
    out += name_list_text(keys);
  }
  return out;
}

std::string unknown_variant_message(std::string_view word,
                                    std::span<const std::string_view> words) {
  std::string out = "unknown variant ";
  append_quoted(out, base::sentence_quote(word));
  if (words.empty()) {
    out += ", there are no variants";
  } else {
    out += ", expected ";
    out += name_list_text(words);
  }
  return out;
}

// Both parts arrive finished: found_integer(5) with expect_string gives "invalid type: integer
// `5`, expected a string".
std::string invalid_type_message(std::string_view found, std::string_view expected) {
  std::string out = "invalid type: ";
  out += found;
  out += ", expected ";
  out += expected;
  return out;
}

std::string invalid_value_message(std::string_view found, std::string_view expected) {
  std::string out = "invalid value: ";
  out += found;
  out += ", expected ";
  out += expected;
  return out;
}

std::string invalid_length_message(std::uint64_t count, std::string_view expected) {
  std::string out = "invalid length ";
  out += decimal(count);
  out += ", expected ";
  out += expected;
  return out;
}

std::string missing_field_message(std::string_view key) {
  std::string out = "missing field ";
  append_quoted(out, key);
  return out;
}

// Unlike the key in unknown_field_message, this one is inserted exactly as passed.
std::string duplicate_field_message(std::string_view key) {
  std::string out = "duplicate field ";
  append_quoted(out, key);
  return out;
}

std::string struct_expected(std::string_view record) {
  std::string out = "struct ";
  out += record;
  return out;
}

// ReaderProposal with 2 fields gives "struct ReaderProposal with 2 elements"; only a count of 1
// takes the singular.
std::string struct_elements_expected(std::string_view record, std::size_t fields) {
  std::string out = struct_expected(record);
  out += " with ";
  out += decimal(fields);
  out += fields == 1 ? " element" : " elements";
  return out;
}

std::string found_boolean(bool value) { return value ? "boolean `true`" : "boolean `false`"; }

std::string found_integer(std::int64_t value) { return "integer `" + decimal(value) + "`"; }

// Covers values above the signed 64-bit range, worded the same as found_integer.
std::string found_unsigned(std::uint64_t value) { return "integer `" + decimal(value) + "`"; }

std::string found_float_digits(double value) {
  // NaN and the infinities are handled first because JSON has no number form for them.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return base::json_float_text(value);
}

std::string found_float(double value) {
  return "floating point `" + found_float_digits(value) + "`";
}

std::string found_string(std::string_view text) {
  std::string out = "string \"";
  // Text read from JSON is UTF-8 already; only other bytes need the copy.
  out += base::is_valid_utf8(text)
             ? base::sentence_quote(text, found_character_form)
             : base::sentence_quote(base::lossy_utf8(text), found_character_form);
  out += '"';
  return out;
}

}  // namespace plyfold::job
