#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp)
// and to the small readers of other JSON texts built on its frame
// (app/store: the update document, the graphics attempt list).
// Plain values over the value tree: texts, flags, whole numbers of each
// width and free JSON values. The text twins in read_text.hpp accept and
// refuse the same values with the same messages.
//
// Whole numbers: an unsigned or negative whole number is range-checked
// against the width ("invalid value: integer `…`, expected <width>"); a
// fraction — every number written with a point or an exponent, -0 and
// whole numbers beyond 64 bits — is never taken as whole ("invalid type:
// floating point `…`, expected <width>"); any other node is an invalid type.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_value.hpp"
#include "job/file/values/read_error.hpp"

namespace plyfold::job {
inline namespace values {

// A string, stored unchanged (no trimming); else "…, expected a string".
ValueRead<std::string> text_from_value(const base::JsonValue& value);
// true or false; else "…, expected a boolean" (null too).
ValueRead<bool> flag_from_value(const base::JsonValue& value);

// An unsigned whole number up to `largest`, the width named `width` in the
// messages.
ValueRead<std::uint64_t> unsigned_width_from_value(const base::JsonValue& value,
                                                   std::uint64_t largest, std::string_view width);
// The bare unsigned 16-bit read ("u16"); range tests of the program's own
// (turns) are built on it.
ValueRead<std::uint16_t> short_number_from_value(const base::JsonValue& value);
// Unsigned 32-bit ("u32").
ValueRead<std::uint32_t> number_from_value(const base::JsonValue& value);
// A list position or count: unsigned 64-bit, the machine word ("usize").
ValueRead<std::uint64_t> unsigned_from_value(const base::JsonValue& value);
// Signed 64-bit ("i64"), read before a field's own range test.
ValueRead<std::int64_t> whole_number_from_value(const base::JsonValue& value);

// Null is nothing; anything else is read as a text.
ValueRead<std::optional<std::string>> read_optional_text_value(const base::JsonValue& value);

// Any node, copied whole with everything under it.
ValueRead<base::JsonValue> json_from_value(const base::JsonValue& value);

}  // namespace values
}  // namespace plyfold::job
