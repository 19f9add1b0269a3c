#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Kinds of field value, each with its reader over the value tree
// (`from_value`) and its twin over the text (`from_text`). A record's read
// description (read_record.hpp) names one kind per field, so both engines
// read every field the same way.
//
// A kind is a type with `type` (what is stored), `from_value` and
// `from_text`. Kinds with a test of the program's own read the value as its
// kind first and then test it, failing unplaced over the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json_value.hpp"
#include "job/drawn.hpp"
#include "job/file/values/names_value.hpp"
#include "job/file/values/read_error.hpp"
#include "job/file/values/read_pair.hpp"
#include "job/file/values/read_text.hpp"
#include "job/file/values/read_value.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace records {

// A long array costs at most this many bytes of elements before its first
// element is read; the list grows with the elements actually read.
inline constexpr std::size_t list_reservation_bytes = 1'048'576;

template <typename T>
constexpr std::size_t first_reservation(std::size_t elements) {
  return std::min(elements, list_reservation_bytes / sizeof(T));
}

// The elements of one array, each read by Kind over the value tree; the
// first failing element ends the list with its error, unchanged.
template <typename Kind>
ValueRead<std::vector<typename Kind::type>> list_items_from_value(const base::JsonArray& items) {
  std::vector<typename Kind::type> out;
  if (!items.empty()) out.reserve(first_reservation<typename Kind::type>(items.size()));
  for (const base::JsonValue& item : items) {
    auto element = Kind::from_value(item);
    if (!element) return std::unexpected(std::move(element.error()));
    out.push_back(std::move(*element));
  }
  return out;
}

// A list field's node: not an array is "…, expected a sequence".
template <typename Kind>
ValueRead<std::vector<typename Kind::type>> list_from_value(const base::JsonValue& value) {
  if (const base::JsonArray* items = value.if_array()) return list_items_from_value<Kind>(*items);
  return read_failure(invalid_type_message(found_of_value(value), expect_sequence));
}

// The elements of one array over the text, the reader standing just past
// its `[`; the `]` is left for the caller. Nothing is reserved: the text
// does not tell how many elements follow.
template <typename Kind>
TextRead<std::vector<typename Kind::type>> list_items_from_text(JobTextReader& reader) {
  std::vector<typename Kind::type> out;
  for (bool first = true;; first = false) {
    auto more = next_element(reader, first);
    if (!more) return std::unexpected(std::move(more.error()));
    if (!*more) return out;
    auto element = Kind::from_text(reader);
    if (!element) return std::unexpected(std::move(element.error()));
    out.push_back(std::move(*element));
  }
}

// A whole list over the text: its bracket with a nesting level, the
// elements, the closing step. Null is not a list ("…, expected a sequence").
template <typename Kind>
TextRead<std::vector<typename Kind::type>> list_from_text(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c != '[') return std::unexpected(wrong_kind(reader, expect_sequence));
  std::vector<typename Kind::type> out;
  auto done = in_brackets(reader, Closing::array, [&]() -> TextRead<void> {
    auto items = list_items_from_text<Kind>(reader);
    if (!items) return std::unexpected(std::move(items.error()));
    out = std::move(*items);
    return {};
  });
  if (!done) return std::unexpected(std::move(done.error()));
  return out;
}

namespace kind {

struct Text {
  using type = std::string;
  static ValueRead<type> from_value(const base::JsonValue& v) { return text_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return string_from_text(r); }
};

struct Flag {
  using type = bool;
  static ValueRead<type> from_value(const base::JsonValue& v) { return flag_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return flag_from_text(r); }
};

struct U16 {
  using type = std::uint16_t;
  static ValueRead<type> from_value(const base::JsonValue& v) { return short_number_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return short_number_from_text(r); }
};

struct U32 {
  using type = std::uint32_t;
  static ValueRead<type> from_value(const base::JsonValue& v) { return number_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return number_from_text(r); }
};

// A list position or count, unsigned 64-bit ("usize").
struct Usize {
  using type = std::uint64_t;
  static ValueRead<type> from_value(const base::JsonValue& v) { return unsigned_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return unsigned_from_text(r); }
};

struct I64 {
  using type = std::int64_t;
  static ValueRead<type> from_value(const base::JsonValue& v) { return whole_number_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return whole_number_from_text(r); }
};

// Any JSON value, kept whole.
struct Json {
  using type = base::JsonValue;
  static ValueRead<type> from_value(const base::JsonValue& v) { return json_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return json_from_text(r); }
};

struct TextPair {
  using type = TextPoint;
  static ValueRead<type> from_value(const base::JsonValue& v) { return text_pair_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return text_pair_from_text(r); }
};

// Null is nothing; anything else is read by K, whose refusal stands: a
// value of the wrong kind never turns into nothing.
template <typename K>
struct Optional {
  using type = std::optional<typename K::type>;
  static ValueRead<type> from_value(const base::JsonValue& v) {
    if (v.is_null()) return type{};
    auto value = K::from_value(v);
    if (!value) return std::unexpected(std::move(value.error()));
    return type(std::move(*value));
  }
  static TextRead<type> from_text(JobTextReader& r) { return read_optional(r, K::from_text); }
};

// An array of any length, each element read by K.
template <typename K>
struct List {
  using type = std::vector<typename K::type>;
  static ValueRead<type> from_value(const base::JsonValue& v) { return list_from_value<K>(v); }
  static TextRead<type> from_text(JobTextReader& r) { return list_from_text<K>(r); }
};

}  // namespace kind
}  // namespace records
}  // namespace plyfold::job
