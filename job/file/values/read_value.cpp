/*
 * Converts nodes of an already parsed JSON tree into plain values, or into a ReadError naming what
 * was found and what was expected. Each reader asks the node for the kinds it accepts and falls
 * through to an invalid type message for the others. The integer readers go through
 * unsigned_width_from_value, except the signed one, which does its own range check. Nodes are only
 * read, and results are copies that do not depend on the tree.
 */
#include "job/file/values/read_value.hpp"

#include <limits>

#include "job/file/values/names_value.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace values {

ValueRead<std::string> text_from_value(const base::JsonValue& value) {
  if (const std::string* s = value.if_string()) return *s;
  return read_failure(invalid_type_message(found_of_value(value), expect_string));
}

// Nothing is converted: a number 1 or the text "true" fails as an invalid type.
ValueRead<bool> flag_from_value(const base::JsonValue& value) {
  if (const bool* b = value.if_bool()) return *b;
  return read_failure(invalid_type_message(found_of_value(value), expect_boolean));
}

// An integer outside the range is an invalid value, and anything else, floating numbers included,
// an invalid type. For u16, 70000 and -1 are both invalid values, while a text is an invalid type.
ValueRead<std::uint64_t> unsigned_width_from_value(const base::JsonValue& value,
                                                   std::uint64_t largest, std::string_view width) {
  if (const std::uint64_t* n = value.if_unsigned()) {
    if (*n <= largest) return *n;
    return read_failure(invalid_value_message(found_unsigned(*n), width));
  }
  if (const std::int64_t* n = value.if_negative()) {
    return read_failure(invalid_value_message(found_integer(*n), width));
  }
  return read_failure(invalid_type_message(found_of_value(value), width));
}

ValueRead<std::uint16_t> short_number_from_value(const base::JsonValue& value) {
  auto n = unsigned_width_from_value(value, std::numeric_limits<std::uint16_t>::max(), expect_u16);
  if (!n) return std::unexpected(std::move(n.error()));
  // Lossless, as the limit above has already refused anything larger.
  return static_cast<std::uint16_t>(*n);
}

ValueRead<std::uint32_t> number_from_value(const base::JsonValue& value) {
  auto n = unsigned_width_from_value(value, std::numeric_limits<std::uint32_t>::max(), expect_u32);
  if (!n) return std::unexpected(std::move(n.error()));
  return static_cast<std::uint32_t>(*n);
}

ValueRead<std::uint64_t> unsigned_from_value(const base::JsonValue& value) {
  return unsigned_width_from_value(value, std::numeric_limits<std::uint64_t>::max(), expect_usize);
}

ValueRead<std::int64_t> whole_number_from_value(const base::JsonValue& value) {
  if (const std::int64_t* n = value.if_negative()) return *n;
  if (const std::uint64_t* n = value.if_unsigned()) {
    // The limit is cast to unsigned so both sides compare as the same type; past it, the cast
    // below could not keep the value.
    if (*n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return static_cast<std::int64_t>(*n);
    }
    return read_failure(invalid_value_message(found_unsigned(*n), expect_i64));
  }
  return read_failure(invalid_type_message(found_of_value(value), expect_i64));
}

ValueRead<std::optional<std::string>> read_optional_text_value(const base::JsonValue& value) {
  // Null is tested first because text_from_value would refuse it; an empty string still counts as
  // present.
  if (value.is_null()) return std::optional<std::string>{};
  auto text = text_from_value(value);
  if (!text) return std::unexpected(std::move(text.error()));
  return std::optional<std::string>(std::move(*text));
}

// Accepts any node and never fails; it has the same shape as the other readers, so it fits
// wherever one of them is passed.
ValueRead<base::JsonValue> json_from_value(const base::JsonValue& value) { return value; }

}  // namespace values
}  // namespace plyfold::job
