#pragma once
// A pull cursor over JSON text, shared by the value-tree parser and by
// readers that build records straight from the text. It keeps only a byte
// position; places (line and column) are worked out from a position when a
// failure is made, so reading stays linear in the text.
//
// Places: for a byte index i, let s be the index just past the last line
// feed among the first i bytes (0 when there is none); the line is 1 plus
// the line feeds before s, the column is i - s. Only the line feed ends a
// line. The "reader's place" uses i = position (the column of the last byte
// read); the "next byte's place" uses i = position + 1, capped at the text's
// length (the column, from 1, of the byte that stopped the reading).
//
// Blanks are exactly space, tab, line feed and carriage return.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_value.hpp"

namespace plyfold::base {

struct JsonPlace {
  std::uint64_t line = 0;
  std::uint64_t column = 0;
  friend bool operator==(const JsonPlace&, const JsonPlace&) = default;
};

JsonPlace json_place(std::string_view text, std::size_t index) noexcept;

// A failure of reading JSON text. `line` 0 means not yet placed (a reader
// may make a failure first and give it a place later); every failure made
// by this cursor or the parser is placed.
struct JsonError {
  std::string message;  // without any " at line … column …"
  std::uint64_t line = 0;
  std::uint64_t column = 0;
  bool repeated_key = false;  // raised by the repeated-key test
  std::string key;            // that key, escapes resolved
  friend bool operator==(const JsonError&, const JsonError&) = default;
};

// "{message} at line {line} column {column}", or the message alone when
// the failure has no place.
std::string json_error_text(const JsonError& e);

inline bool is_json_blank(char c) noexcept {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Nesting budget of one reading: a container takes one while it is open,
// and a container that would leave none is refused, so 127 levels are read.
inline constexpr unsigned json_depth_budget = 128;

class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text, std::size_t position = 0) noexcept
      : text_(text), pos_(position < text.size() ? position : text.size()) {}

  std::string_view text() const noexcept { return text_; }
  std::size_t position() const noexcept { return pos_; }
  bool at_end() const noexcept { return pos_ >= text_.size(); }
  std::optional<char> peek() const noexcept {
    if (at_end()) return std::nullopt;
    return text_[pos_];
  }
  void bump() noexcept {
    if (!at_end()) ++pos_;
  }
  // Skips blanks and gives the byte after them, not read.
  std::optional<char> skip_blanks() noexcept;

  JsonPlace place() const noexcept { return json_place(text_, pos_); }
  JsonPlace next_place() const noexcept;
  JsonError fail_here(std::string message) const;  // at the reader's place
  JsonError fail_next(std::string message) const;  // at the next byte's place

  // Token readers. Each starts at the token's first byte (not blanks) and,
  // on success, leaves the cursor just past the token. At the end of the
  // text each fails with "EOF while parsing a value".
  //
  // A string at its opening quote, escapes resolved. Lone or unpaired
  // surrogate escapes, control bytes and invalid UTF-8 are refused.
  std::expected<std::string, JsonError> read_string();
  // A number at its "-" or first digit. Integers without "." or exponent
  // within 0..2^64-1 are unsigned, within -2^63..-1 negative; "-0", every
  // number with "." or exponent and every integer out of those ranges are
  // floating; a number beyond the range of a double is refused.
  std::expected<JsonValue, JsonError> read_number();
  // One of "null", "true", "false" at its first byte (which the caller has
  // matched): "expected ident" just after the first byte that differs.
  std::expected<void, JsonError> read_word(std::string_view word);

 private:
  std::expected<void, JsonError> read_escape(std::string& out);
  std::expected<std::uint16_t, JsonError> read_hex4();

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace plyfold::base
