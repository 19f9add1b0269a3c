// Numbers the measure-sheet reader could not place, over the value tree and
// the text.
#include "job/file/records/read_sheet_unplaced.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "read_both.hpp"

namespace plyfold::job {
namespace {

// Bundles the object, array and text readers of Unplaced, so a table of JSON can be handed to a
// shared helper together with all three. The first table pairs JSON in object and array form with
// the record it must give. The second pairs bad JSON with the exact words of its refusal.
constexpr Readers<Unplaced> unplaced{unplaced_from_object, unplaced_from_array, unplaced_from_text};

TEST(ReadSheetUnplacedTest, InBothForms) {
  // Value and axis end up unset whether the key is left out, set to null, or null by position in
  // an array. Unsure falls back to false when it is left out of either form.
  const Unplaced bare{"u1", std::nullopt, std::nullopt, PhotoBox{1, 2, 3, 4}, false};
  const Unplaced full{"u2", "3'4", Axis::y, PhotoBox{5, 6, 7, 8}, true};
  expect_reads(unplaced,
               {
                   {R"({"id": "u1", "photo": [1, 2, 3, 4]})", bare},
                   {R"({"photo": [1, 2, 3, 4], "id": "u1", "value": null, "axis": null})", bare},
                   {R"(["u1", null, null, [1, 2, 3, 4]])", bare},
                   {R"(["u1", null, null, [1, 2, 3, 4], false])", bare},
                   {R"({"id": "u2", "value": "3'4", "axis": "y", "photo": [5, 6, 7, 8],
                        "unsure": true})",
                    full},
                   {R"(["u2", "3'4", "y", [5, 6, 7, 8], true])", full},
               });
}

TEST(ReadSheetUnplacedTest, Refusals) {
  // Value and axis may be absent, but id and photo may not. So `["u1"]` passes over positions 1
  // and 2 and fails at photo, position 3, giving length 3, while `[]` already fails at id with
  // length 0. A stray key is reported ahead of a missing one: `note` is named although photo is
  // absent too.
  expect_refusals(
      unplaced,
      {
          {"{}", "missing field `id`", 1},
          {R"({"value": "1"})", "missing field `id`", 3},
          {R"({"id": "u1"})", "missing field `photo`", 3},
          {R"({"id": "u1", "photo": null})", "invalid type: null, expected an array of length 4",
           3},
          {R"({"id": "u1", "photo": [1, 2, 3]})", "invalid length 3, expected an array of length 4",
           7},
          {R"({"id": "u1", "photo": [1, 2, 3, 4294967296]})",
           "invalid value: integer `4294967296`, expected u32", 7},
          {R"({"id": "u1", "photo": [1, 2, 3, 4], "unsure": null})",
           "invalid type: null, expected a boolean", 9},
          {R"({"id": "u1", "axis": "z", "photo": [1, 2, 3, 4]})",
           "unknown variant `z`, expected `x` or `y`", 3},
          {R"({"id": "u1", "note": 1})",
           "unknown field `note`, expected one of `id`, `value`, `axis`, `photo`, `unsure`", 3},
          {"[]", "invalid length 0, expected struct Unplaced with 5 elements", 1},
          {R"(["u1"])", "invalid length 3, expected struct Unplaced with 5 elements", 3},
          {R"(["u1", "1"])", "invalid length 3, expected struct Unplaced with 5 elements", 4},
          {R"(["u1", "1", "x"])", "invalid length 3, expected struct Unplaced with 5 elements", 5},
          {R"(["u1", null, null, [1, 2, 3, 4], false, 1])",
           "invalid length 6, expected fewer elements in array", 12, "trailing characters"},
          {"1", "invalid type: integer `1`, expected struct Unplaced", 1},
      });
}

}  // namespace
}  // namespace plyfold::job
