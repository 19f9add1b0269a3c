#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp)
// and to the small readers of other JSON texts built on its frame
// (app/store: the update document, the graphics attempt list).
// The reading frame over the JSON text: one reading's state, its failure
// with line and column, and the steps every record, list and value reader
// over the text shares. These readers exist to find the line at which a
// job that did not convert goes wrong, so where each failure is placed is
// as binding as its words, which are those of the readers over the value
// tree (read_value.hpp).
//
// Places (see base/json_scan.hpp): failures of form (end of text,
// punctuation, nesting, trailing bytes) stand at the next byte's place;
// "expected ident" and the wrong-kind and out-of-range failures of one
// text, flag or number stand at the reader's place just after the value
// (just before the bracket of an array or object). Failures made by a
// record's own rules — unknown, doubled and missing keys, too few
// elements, value checks — are made unplaced (line 0) and given the
// reader's place by the first record, list or fixed array they leave,
// after its closing step.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/json_scan.hpp"
#include "base/json_value.hpp"

namespace plyfold::job {
inline namespace values {

struct TextReadError {
  std::string message;
  std::uint64_t line = 0;    // from 1; 0 while not yet placed
  std::uint64_t column = 0;  // bytes between the line's start and the place
  bool placed() const noexcept { return line != 0; }
  friend bool operator==(const TextReadError&, const TextReadError&) = default;
};

template <typename T>
using TextRead = std::expected<T, TextReadError>;

// "{message} at line {line} column {column}", or the message alone while
// unplaced.
std::string text_read_error_text(const TextReadError& e);

// An unplaced failure: a record's own rule, placed later by its record.
inline std::unexpected<TextReadError> unplaced_failure(std::string message) {
  return std::unexpected(TextReadError{std::move(message), 0, 0});
}

// The state of one reading, passed from reader to reader and never copied.
class JobTextReader {
 public:
  static constexpr unsigned depth_at_start = base::json_depth_budget;

  explicit JobTextReader(std::string_view text) noexcept : cursor_(text) {}
  // The text is borrowed for the reading: a temporary would die under it.
  template <typename S>
  requires std::same_as<S, std::string>
  explicit JobTextReader(S&& text) = delete;
  JobTextReader(const JobTextReader&) = delete;
  JobTextReader& operator=(const JobTextReader&) = delete;

  std::string_view text() const noexcept { return cursor_.text(); }
  std::size_t position() const noexcept { return cursor_.position(); }
  base::JsonCursor& cursor() noexcept { return cursor_; }
  unsigned& depth_left() noexcept { return depth_left_; }

  // Skips blanks and gives the byte after them, not read.
  std::optional<char> skip_blanks() noexcept { return cursor_.skip_blanks(); }
  void bump() noexcept { cursor_.bump(); }

  std::unexpected<TextReadError> fail_here(std::string message) const;  // reader's place
  std::unexpected<TextReadError> fail_next(std::string message) const;  // next byte's place
  // The failure, given the reader's place when it has none yet.
  TextReadError placed(TextReadError e) const;

  // Takes one nesting level for the bracket at the reader's position, which
  // is not read: "recursion limit exceeded" when none would be left.
  TextRead<void> take_level();
  void give_level() noexcept { ++depth_left_; }

 private:
  base::JsonCursor cursor_;
  unsigned depth_left_ = depth_at_start;
};

TextReadError from_json_error(base::JsonError e);

// "invalid length {count}, expected {expected}".
std::string fixed_array_too_short(std::size_t count, std::string_view expected);

// The wrong-kind failure "invalid type: …, expected {expected}" for the value
// at the reader: a text, number, true, false or null is read first and the
// failure placed just after it; an array or object is not read and the
// failure is placed just before its bracket. A byte that starts no value is
// "expected value", the end of the text "EOF while parsing a value".
TextReadError wrong_kind(JobTextReader& reader, std::string_view expected);

// Array bodies: whether another element follows (false at the `]`, which is
// left for the closing step). Before every element but the first a comma is
// read, with the blanks after it.
TextRead<bool> next_element(JobTextReader& reader, bool first);
// Object bodies: whether another member follows (at its key's quote), false
// at the `}`, which is left for the closing step.
TextRead<bool> next_member(JobTextReader& reader, bool first);
// The `:` after a key.
TextRead<void> read_colon(JobTextReader& reader);

// Closing steps, run even when the body failed.
TextRead<void> close_object(JobTextReader& reader);
TextRead<void> close_array(JobTextReader& reader);

enum class Closing : std::uint8_t { object, array };

// One bracketed value at the reader, whose bracket has been peeked: takes a
// level, reads the bracket, runs `body`, gives the level back and runs the
// closing step. The body's failure wins over the closing step's; a failure
// still unplaced is given the place where the closing step left the reader.
template <typename Body>
TextRead<void> in_brackets(JobTextReader& reader, Closing closing, Body&& body) {
  if (auto level = reader.take_level(); !level) return level;
  reader.bump();
  TextRead<void> inner = std::forward<Body>(body)();
  reader.give_level();
  TextRead<void> closed = closing == Closing::object ? close_object(reader) : close_array(reader);
  if (!inner) return std::unexpected(reader.placed(std::move(inner.error())));
  if (!closed) return std::unexpected(reader.placed(std::move(closed.error())));
  return {};
}

// Null gives nothing and anything else is read by `read`; bytes that begin
// with `n` and do not spell null are "expected ident". Places nothing that
// `read` left unplaced.
template <typename Read>
auto read_optional(JobTextReader& reader, Read&& read)
    -> TextRead<std::optional<typename decltype(read(reader))::value_type>> {
  using T = typename decltype(read(reader))::value_type;
  if (reader.skip_blanks() == 'n') {
    if (auto word = reader.cursor().read_word("null"); !word) {
      return std::unexpected(from_json_error(std::move(word.error())));
    }
    return std::optional<T>{};
  }
  auto value = std::forward<Read>(read)(reader);
  if (!value) return std::unexpected(std::move(value.error()));
  return std::optional<T>(std::move(*value));
}

// A fixed-length array of N elements, each read by `read`: not an array is
// the wrong-kind failure and an array that ends early "invalid length …"
// with the count read, both expecting `expected` ("an array of length 2");
// an element beyond the last is "trailing characters" in the closing step.
template <std::size_t N, typename Read>
auto fixed_array_from_text(JobTextReader& reader, std::string_view expected, Read&& read)
    -> TextRead<std::array<typename decltype(read(reader))::value_type, N>> {
  std::array<typename decltype(read(reader))::value_type, N> out{};
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c != '[') return std::unexpected(wrong_kind(reader, expected));
  auto done = in_brackets(reader, Closing::array, [&]() -> TextRead<void> {
    for (std::size_t i = 0; i < N; ++i) {
      auto more = next_element(reader, i == 0);
      if (!more) return std::unexpected(std::move(more.error()));
      if (!*more) return unplaced_failure(fixed_array_too_short(i, expected));
      auto item = read(reader);
      if (!item) return std::unexpected(std::move(item.error()));
      out[i] = std::move(*item);
    }
    return {};
  });
  if (!done) return std::unexpected(std::move(done.error()));
  return out;
}

// Plain values, each the twin of its value-tree reader.
TextRead<std::string> string_from_text(JobTextReader& reader);
TextRead<bool> flag_from_text(JobTextReader& reader);
TextRead<std::uint64_t> unsigned_width_from_text(JobTextReader& reader, std::uint64_t largest,
                                                 std::string_view width);
TextRead<std::uint16_t> short_number_from_text(JobTextReader& reader);  // "u16"
TextRead<std::uint32_t> number_from_text(JobTextReader& reader);        // "u32"
TextRead<std::uint64_t> unsigned_from_text(JobTextReader& reader);      // "usize"
TextRead<std::int64_t> whole_number_from_text(JobTextReader& reader);   // "i64"
// Any JSON value, kept as read; its arrays and objects take nesting levels.
TextRead<base::JsonValue> json_from_text(JobTextReader& reader);

TextRead<std::optional<std::string>> read_optional_text(JobTextReader& reader);
TextRead<std::optional<bool>> read_optional_flag(JobTextReader& reader);
TextRead<std::optional<std::uint32_t>> read_optional_number(JobTextReader& reader);
// An optional u16 (tenths of a percent and the like); the text readers'
// records call it read_optional_tenths.
TextRead<std::optional<std::uint16_t>> read_optional_short_number(JobTextReader& reader);

// One whole text read by `read`: blanks may stand around the value, any
// other byte after it is "trailing characters". Every failure that leaves
// is placed.
template <typename Read>
auto read_whole_text(std::string_view text, Read&& read)
    -> decltype(read(std::declval<JobTextReader&>())) {
  JobTextReader reader(text);
  auto value = std::forward<Read>(read)(reader);
  if (!value) return std::unexpected(reader.placed(std::move(value.error())));
  if (reader.skip_blanks()) return reader.fail_next("trailing characters");
  return value;
}

}  // namespace values
}  // namespace plyfold::job
