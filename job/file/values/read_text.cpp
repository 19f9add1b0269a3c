/*
 * Reads JSON values straight from the text and turns each failure into a message that can carry a
 * line and column. The steps share one JobTextReader, which holds the cursor into the text and the
 * nesting levels left. A value reader skips blanks, peeks at the next byte, then either lets the
 * cursor read the value or hands over to wrong_kind. For brackets, next_element and next_member
 * stop before the closing one, and close_array or close_object reads it, so a body must leave it
 * in place.
 */
#include "job/file/values/read_text.hpp"

#include <limits>

#include "base/json_parse.hpp"
#include "job/file/values/names_value.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace values {

std::string text_read_error_text(const TextReadError& e) {
  if (!e.placed()) return e.message;
  return e.message + " at line " + std::to_string(e.line) + " column " + std::to_string(e.column);
}

TextReadError from_json_error(base::JsonError e) {
  return TextReadError{std::move(e.message), e.line, e.column};
}

// Both fail functions only build the failure: the cursor does not move, so a closing step can
// still carry on from the same position.
std::unexpected<TextReadError> JobTextReader::fail_here(std::string message) const {
  return std::unexpected(from_json_error(cursor_.fail_here(std::move(message))));
}

std::unexpected<TextReadError> JobTextReader::fail_next(std::string message) const {
  return std::unexpected(from_json_error(cursor_.fail_next(std::move(message))));
}

// A place already set wins, so a failure found deep inside keeps its own position on the way out
// through the enclosing brackets.
TextReadError JobTextReader::placed(TextReadError e) const {
  if (!e.placed()) {
    const base::JsonPlace p = cursor_.place();
    e.line = p.line;
    e.column = p.column;
  }
  return e;
}

TextRead<void> JobTextReader::take_level() {
  // The last level is never handed out: with 2 left this succeeds and leaves 1, and the next
  // bracket fails. The check comes before the decrement, so a failed call leaves the count
  // unchanged and needs no give_level.
  if (depth_left_ <= 1) return fail_next("recursion limit exceeded");
  --depth_left_;
  return {};
}

// Lets the fixed_array_from_text template build this message without its header including
// names_message.hpp.
std::string fixed_array_too_short(std::size_t count, std::string_view expected) {
  return invalid_length_message(count, expected);
}

namespace {

// A plus sign or a leading dot starts no number, so wrong_kind reports either as "expected value".
bool starts_number(char c) { return c == '-' || (c >= '0' && c <= '9'); }

}  // namespace

TextReadError wrong_kind(JobTextReader& reader, std::string_view expected) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value").error();
  base::JsonCursor& cursor = reader.cursor();
  std::string found;
  switch (*c) {
    case '[':
      found = found_sequence;
      break;
    case '{':
      found = found_map;
      break;
    case '"': {
      // The value has to be read before it can be named, so a malformed one gives the cursor's own
      // error in place of the wrong-kind message.
      auto s = cursor.read_string();
      if (!s) return from_json_error(std::move(s.error()));
      found = found_string(*s);
      break;
    }
    case 't':
    case 'f':
    case 'n': {
      // The first byte alone picks the word, and read_word then checks the rest: `nul` ends as the
      // cursor's error, not as a found null.
      const std::string_view word = *c == 't' ? "true" : *c == 'f' ? "false" : "null";
      if (auto w = cursor.read_word(word); !w) return from_json_error(std::move(w.error()));
      found = *c == 'n' ? std::string(found_null) : found_boolean(*c == 't');
      break;
    }
    default: {
      if (!starts_number(*c)) return reader.fail_next("expected value").error();
      auto n = cursor.read_number();
      if (!n) return from_json_error(std::move(n.error()));
      found = found_of_value(*n);
    }
  }
  // The same call gives two kinds of place: a scalar has been read by now, so the failure stands
  // after it, while a bracket is still unread, so it stands before it.
  return reader.fail_here(invalid_type_message(found, expected)).error();
}

TextRead<bool> next_element(JobTextReader& reader, bool first) {
  std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a list");
  if (*c == ']') return false;
  // The first element has no comma before it, so the byte is not checked here: in `[,1]` the comma
  // is left for the element's reader to refuse.
  if (first) return true;
  if (*c != ',') return reader.fail_next("expected `,` or `]`");
  reader.bump();
  c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  // Checked here because the caller would otherwise be told that an element follows: `[1,]` fails
  // as a trailing comma, not as a missing value.
  if (*c == ']') return reader.fail_next("trailing comma");
  return true;
}

TextRead<bool> next_member(JobTextReader& reader, bool first) {
  std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing an object");
  if (*c == '}') return false;
  if (!first) {
    if (*c != ',') return reader.fail_next("expected `,` or `}`");
    reader.bump();
    c = reader.skip_blanks();
    if (!c) return reader.fail_next("EOF while parsing a value");
    if (*c == '}') return reader.fail_next("trailing comma");
  }
  // Reached by first and later members alike, so `{,` fails here as a bad key. On success the
  // quote is still unread and the key's reader starts on it.
  if (*c != '"') return reader.fail_next("key must be a string");
  return true;
}

TextRead<void> read_colon(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing an object");
  if (*c != ':') return reader.fail_next("expected `:`");
  reader.bump();
  return {};
}

// Where this leaves the reader decides the place of a body failure that has none yet: just after
// the brace when it is read, otherwise no further than the blanks skipped here.
TextRead<void> close_object(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing an object");
  if (*c == '}') {
    reader.bump();
    return {};
  }
  // The comma is not read, so a failure placed here stands at the value
  // before it, on that member's line.
  if (*c == ',') return reader.fail_next("trailing comma");
  return reader.fail_next("trailing characters");
}

TextRead<void> close_array(JobTextReader& reader) {
  std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a list");
  if (*c == ']') {
    reader.bump();
    return {};
  }
  if (*c == ',') {
    // The comma and the blanks after it are read: a failure placed here
    // stands before the next element, on its line.
    reader.bump();
    c = reader.skip_blanks();
    // At the end of the text `c` is empty and compares unequal to `]`, so that case falls through
    // to "trailing characters". An array of two given `[1,2,3]` also ends there, with the reader
    // at the 3.
    if (c == ']') return reader.fail_next("trailing comma");
  }
  return reader.fail_next("trailing characters");
}

TextRead<std::string> string_from_text(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c != '"') return std::unexpected(wrong_kind(reader, expect_string));
  auto s = reader.cursor().read_string();
  if (!s) return std::unexpected(from_json_error(std::move(s.error())));
  return std::move(*s);
}

TextRead<bool> flag_from_text(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  // Only the first byte is tested, so a misspelt `tru` goes on to read_word and fails there, not
  // as a wrong kind.
  if (*c != 't' && *c != 'f') return std::unexpected(wrong_kind(reader, expect_boolean));
  const bool value = *c == 't';
  if (auto w = reader.cursor().read_word(value ? "true" : "false"); !w) {
    return std::unexpected(from_json_error(std::move(w.error())));
  }
  return value;
}

namespace {

// A JSON number at the reader, or the wrong-kind failure for `width`.
TextRead<base::JsonValue> number_at(JobTextReader& reader, std::string_view width) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (!starts_number(*c)) return std::unexpected(wrong_kind(reader, width));
  auto n = reader.cursor().read_number();
  if (!n) return std::unexpected(from_json_error(std::move(n.error())));
  // Refusing floating numbers here leaves callers two cases, negative or unsigned. They rely on
  // it: once if_negative gives nothing, they dereference if_unsigned without a check.
  if (const double* d = n->if_floating())
    return reader.fail_here(invalid_type_message(found_float(*d), width));
  return std::move(*n);
}

}  // namespace

// `largest` and `width` must describe the same type, since one sets the limit and the other only
// names it. With 65535 and the u16 name, 65535 is returned and 65536 fails as an invalid value,
// placed just after the number.
TextRead<std::uint64_t> unsigned_width_from_text(JobTextReader& reader, std::uint64_t largest,
                                                 std::string_view width) {
  auto n = number_at(reader, width);
  if (!n) return std::unexpected(std::move(n.error()));
  if (const std::int64_t* negative = n->if_negative()) {
    return reader.fail_here(invalid_value_message(found_integer(*negative), width));
  }
  const std::uint64_t value = *n->if_unsigned();
  if (value > largest) return reader.fail_here(invalid_value_message(found_unsigned(value), width));
  return value;
}

TextRead<std::uint16_t> short_number_from_text(JobTextReader& reader) {
  auto n = unsigned_width_from_text(reader, std::numeric_limits<std::uint16_t>::max(), expect_u16);
  if (!n) return std::unexpected(std::move(n.error()));
  // The limit passed above makes this cast lossless.
  return static_cast<std::uint16_t>(*n);
}

TextRead<std::uint32_t> number_from_text(JobTextReader& reader) {
  auto n = unsigned_width_from_text(reader, std::numeric_limits<std::uint32_t>::max(), expect_u32);
  if (!n) return std::unexpected(std::move(n.error()));
  return static_cast<std::uint32_t>(*n);
}

TextRead<std::uint64_t> unsigned_from_text(JobTextReader& reader) {
  // The limit is the largest value the type holds, so the range check cannot fail here; negative
  // and floating numbers are still refused.
  return unsigned_width_from_text(reader, std::numeric_limits<std::uint64_t>::max(), expect_usize);
}

TextRead<std::int64_t> whole_number_from_text(JobTextReader& reader) {
  auto n = number_at(reader, expect_i64);
  if (!n) return std::unexpected(std::move(n.error()));
  // A negative number is already held as an int64, so only the unsigned side needs a range check:
  // 9223372036854775807 passes and 9223372036854775808 fails.
  if (const std::int64_t* negative = n->if_negative()) return *negative;
  const std::uint64_t value = *n->if_unsigned();
  if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return reader.fail_here(invalid_value_message(found_unsigned(value), expect_i64));
  }
  return static_cast<std::int64_t>(value);
}

TextRead<base::JsonValue> json_from_text(JobTextReader& reader) {
  // The nesting budget is the one in_brackets draws on, so a value inside two open brackets starts
  // with two levels fewer.
  auto value = base::read_json_value(reader.cursor(), reader.depth_left());
  if (!value) return std::unexpected(from_json_error(std::move(value.error())));
  return std::move(*value);
}

TextRead<std::optional<std::string>> read_optional_text(JobTextReader& reader) {
  return read_optional(reader, string_from_text);
}

TextRead<std::optional<bool>> read_optional_flag(JobTextReader& reader) {
  return read_optional(reader, flag_from_text);
}

TextRead<std::optional<std::uint32_t>> read_optional_number(JobTextReader& reader) {
  // Only null gives an empty result; a written 0 comes back as a present 0.
  return read_optional(reader, number_from_text);
}

TextRead<std::optional<std::uint16_t>> read_optional_short_number(JobTextReader& reader) {
  return read_optional(reader, short_number_from_text);
}

}  // namespace values
}  // namespace plyfold::job
