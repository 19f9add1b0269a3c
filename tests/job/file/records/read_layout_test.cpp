// A job's carpet layout, its room entries and their fill edits, over the
// value tree and the text: each case is read by both engines, which must
// agree on the record or on the message; the text engine also gives the
// line of the failure in the pretty-printed text.
#include "job/file/records/read_layout.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "read_both.hpp"

namespace plyfold::job {
namespace {

// The four entry points of one record, bundled so that expect_reads and expect_refusals can run
// the same case through both engines.
constexpr Readers<Layout> layout{layout_from_object, layout_from_array, layout_from_text,
                                 layout_from_value};
constexpr Readers<RoomLayout> layout_readers{room_layout_from_object, room_layout_from_array,
                                             room_layout_from_text, room_layout_from_value};
constexpr Readers<FillEdit> fill{fill_edit_from_object, fill_edit_from_array, fill_edit_from_text,
                                 fill_edit_from_value};

// An entry with nothing but its room set, for comparing against input that leaves the other
// members at their defaults.
RoomLayout entry(std::string_view id) {
  RoomLayout r;
  r.room = std::string(id);
  return r;
}

// No member is required, so `{}` and `[]` both give a default Layout. The full record is written
// once as an array in field order and once as an object in reverse order, and the nested room and
// product switch between array and object form too.
TEST(ReadLayoutTest, LayoutReads) {
  Layout full;
  full.roll = "12'";
  full.gap = true;
  full.rooms = {entry("r1")};
  full.carpet = false;
  Product oak;
  oak.name = "Oak";
  full.products = {oak};
  full.no_default = true;
  Layout typed_roll;
  // The roll is kept as typed: reading a layout does not check that the text is a length.
  typed_roll.roll = "not a length";
  expect_reads(layout, {
                           {R"({})", {}},
                           {R"([])", {}},
                           {R"({"roll": null})", {}},
                           {R"({"roll": "not a length"})", typed_roll},
                           {R"(["12'", true, [["r1"]], false, [{"name": "Oak"}], true])", full},
                           {R"({"no_default": true, "products": [["Oak"]], "carpet": false,
                                "rooms": [{"room": "r1"}], "gap": true, "roll": "12'"})",
                            full},
                       });
}

TEST(ReadLayoutTest, LayoutRefusals) {
  expect_refusals(
      layout,
      {
          {R"({"rooms": null})", "invalid type: null, expected a sequence", 2},
          {R"({"products": null})", "invalid type: null, expected a sequence", 2},
          {R"({"Rooms": []})",
           "unknown field `Rooms`, expected one of `roll`, `gap`, `rooms`, `carpet`, `products`, "
           "`no_default`",
           2},
          {R"([null, null, [], null, [], null, null])",
           "invalid length 7, expected fewer elements in array", 8, "trailing characters"},
          {R"({"rooms": [{}]})", "missing field `room`", 3},
          {R"({"products": [{"kind": "carpet"}]})",
           "unknown variant `carpet`, expected `roll` or `boxed`", 4},
          {R"("12'")", "invalid type: string \"12'\", expected struct Layout", 1},
      });
}

// Only `room` is required, so `["r1"]` is a whole entry. As in LayoutReads, the full record comes
// as an array in field order and as an object with its keys reversed.
TEST(ReadLayoutTest, RoomLayoutReads) {
  RoomLayout full;
  full.room = "r1";
  full.lay = Axis::y;
  full.shift = "-3";
  full.fills = {FillEdit{1, 2, {"4"}}};
  // Holds both ends of the u32 range.
  full.split = std::vector<std::uint32_t>{0, 4294967295u};
  full.carpet = false;
  full.product = "Oak";
  full.pattern = GridFrom::own;
  full.no_product = true;
  RoomLayout empty_split = entry("r1");
  // An empty list is a split that is present and has no elements. It must stay distinct from null
  // or a missing key, which leave the optional unset.
  empty_split.split = std::vector<std::uint32_t>{};
  expect_reads(layout_readers,
               {
                   {R"(["r1"])", entry("r1")},
                   {R"({"room": "r1"})", entry("r1")},
                   {R"({"room": "r1", "split": null, "pattern": null})", entry("r1")},
                   {R"({"room": "r1", "split": []})", empty_split},
                   {R"(["r1", "y", "-3", [[1, 2, ["4"]]], [0, 4294967295], false, "Oak",
                              "own", true])",
                    full},
                   {R"({"no_product": true, "pattern": "own", "product": "Oak",
                              "carpet": false, "split": [0, 4294967295],
                              "fills": [{"piece": 1, "count": 2, "at": ["4"]}], "shift": "-3",
                              "lay": "y", "room": "r1"})",
                    full},
               });
}

TEST(ReadLayoutTest, RoomLayoutRefusals) {
  expect_refusals(
      layout_readers,
      {
          {R"({"lay": "x"})", "missing field `room`", 3},
          {R"([])", "invalid length 0, expected struct RoomLayout with 9 elements", 1},
          {R"({"room": null})", "invalid type: null, expected a string", 2},
          {R"({"room": "r1", "pattern": "straight"})",
           "unknown variant `straight`, expected `group` or `own`", 3},
          {R"({"room": "r1", "lay": "z"})", "unknown variant `z`, expected `x` or `y`", 3},
          {R"({"room": "r1", "split": [4294967296]})",
           "invalid value: integer `4294967296`, expected u32", 4},
          {R"({"room": "r1", "split": [-1]})", "invalid value: integer `-1`, expected u32", 4},
          {R"({"room": "r1", "split": [1.5]})", "invalid type: floating point `1.5`, expected u32",
           4},
          {R"({"room": "r1", "split": "1"})", "invalid type: string \"1\", expected a sequence", 3},
          {R"({"room": "r1", "fills": null})", "invalid type: null, expected a sequence", 3},
          {R"({"room": "r1", "colour": 1})",
           "unknown field `colour`, expected one of `room`, `lay`, `shift`, `fills`, `split`, "
           "`carpet`, `product`, `pattern`, `no_product`",
           3},
          {R"(["r1", null, null, [], null, null, null, null, null, null])",
           "invalid length 10, expected fewer elements in array", 11, "trailing characters"},
      });
}

// This reader takes the array itself and not a JSON value, hence the if_array step. The parsed
// tree is a temporary that lives until the end of the statement, which is long enough because the
// result holds its own numbers.
TEST(ReadLayoutTest, SplitList) {
  const auto split = split_list_from_value(*parsed("[3, 0, 7]").if_array());
  ASSERT_TRUE(split);
  EXPECT_EQ(*split, (std::vector<std::uint32_t>{3, 0, 7}));
  // One bad element refuses the whole list, even though the 1 before it reads well.
  const auto bad = split_list_from_value(*parsed(R"([1, "2"])").if_array());
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "invalid type: string \"2\", expected u32");
}

// `at` may be left out in both forms and is then empty. Zero passes for both numbers, so no lower
// limit beyond the type is applied here, and the spaces in `" 5 "` are kept.
TEST(ReadLayoutTest, FillEditReads) {
  expect_reads(
      fill, {
                {R"([1, 2])", FillEdit{1, 2, {}}},
                {R"([0, 0, []])", FillEdit{0, 0, {}}},
                {R"({"count": 3, "piece": 2})", FillEdit{2, 3, {}}},
                {R"({"piece": 2, "count": 3, "at": ["4", " 5 "]})", FillEdit{2, 3, {"4", " 5 "}}},
            });
}

TEST(ReadLayoutTest, FillEditRefusals) {
  expect_refusals(
      fill,
      {
          {R"({})", "missing field `piece`", 1},
          {R"({"at": []})", "missing field `piece`", 3},
          {R"({"piece": 1})", "missing field `count`", 3},
          {R"([])", "invalid length 0, expected struct FillEdit with 3 elements", 1},
          {R"([1])", "invalid length 1, expected struct FillEdit with 3 elements", 3},
          {R"([1, 2, [], 4])", "invalid length 4, expected fewer elements in array", 5,
           "trailing characters"},
          {R"({"piece": -1, "count": 1})", "invalid value: integer `-1`, expected usize", 2},
          {R"({"piece": 2.5, "count": 1})", "invalid type: floating point `2.5`, expected usize",
           2},
          {R"({"piece": 1, "count": 1, "at": [4]})", "invalid type: integer `4`, expected a string",
           5},
          {R"({"piece": 1, "count": 1, "at": null})", "invalid type: null, expected a sequence", 4},
          {R"({"piece": 1, "size": 1})",
           "unknown field `size`, expected one of `piece`, `count`, `at`", 3},
          {R"(7)", "invalid type: integer `7`, expected struct FillEdit", 1},
      });
}

// The value tree keeps one entry a key, so a doubled key is met only in
// the text.
TEST(ReadLayoutTest, DoubledRoomInTheText) {
  // The text goes to the reader unparsed, since a trip through the tree would lose one of the two
  // rooms before the check could see it.
  const auto read =
      read_whole_text("{\n  \"room\": \"r1\",\n  \"room\": \"r2\"\n}", room_layout_from_text);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().message, "duplicate field `room`");
  EXPECT_EQ(read.error().line, 3u);
}

}  // namespace
}  // namespace plyfold::job
