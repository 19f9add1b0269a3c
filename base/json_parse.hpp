#pragma once
// Reading JSON text into a value tree, on the cursor of json_scan.hpp.
//
// Objects keep the order of the text. With JsonRepeats::refuse a key that
// its object already holds is refused as soon as it has been read, before
// its colon: the failure says "written twice: " and the key, has
// `repeated_key` set and `key` holding the key, and stands at the first
// non-blank byte after the key. With JsonRepeats::last_wins the key keeps
// the place of its first appearance and takes the last value given.
//
// The 128th level of nesting is refused ("recursion limit exceeded"; 127
// levels are read), only blanks may follow the value ("trailing
// characters"), and a byte-order mark is not a blank ("expected value").
// The failures of form carry the texts and places that record readers over
// the text use too ("EOF while parsing a value", "EOF while parsing a list",
// "EOF while parsing an object", "expected `,` or `]`", "expected `,` or
// `}`", "expected `:`", "key must be a string", "trailing comma", …).
//
// Time is linear in the text; recursion is bounded by the nesting limit.

#include <cstdint>
#include <expected>
#include <string_view>

#include "base/json_scan.hpp"
#include "base/json_value.hpp"

namespace plyfold::base {

enum class JsonRepeats : std::uint8_t { refuse, last_wins };

// The whole text as one value, blanks allowed around it.
std::expected<JsonValue, JsonError> parse_json(std::string_view text,
                                               JsonRepeats repeats = JsonRepeats::refuse);

// One value at the cursor, blanks before it skipped; the cursor is left just
// past the value. Each array and object takes one from `depth_left` while it
// is open; one that would leave 0 is refused at its bracket. A reader that
// reads records from the text passes its own budget (json_depth_budget at
// the start of the text), so a value inside a record counts the record's
// levels too.
std::expected<JsonValue, JsonError> read_json_value(JsonCursor& cursor, unsigned& depth_left,
                                                    JsonRepeats repeats = JsonRepeats::refuse);

}  // namespace plyfold::base
