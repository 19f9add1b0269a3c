/*
 * Runs the field matchers of 29 records through one table and then pins exact results for selected
 * keys. A matcher takes a key and gives either its position in the record's key list or a message
 * that quotes the key and names what was expected. The table tests derive their expectations from
 * the key lists themselves, so the tests after them spell out fixed positions and full messages.
 * Matching is exact throughout: case, blanks and length all count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "job/names.hpp"

namespace plyfold::job {
namespace {

struct MatcherCase {
  const char* record;
  // std::function lets matchers with differing names, and the one taking raw bytes, sit in the
  // same column.
  std::function<FieldMatch(std::string_view)> match;
  KeyList keys;
  // Written by hand rather than taken from `keys`, so a key lost from or added to a list is
  // noticed.
  std::size_t count;
};

// A new record needs a row here with its matcher, key list and number of keys; both table tests
// then cover it.
std::vector<MatcherCase> matcher_cases() {
  return {
      {"Job", match_job_field, job_keys, 27},
      {"Customer", match_customer_field, customer_keys, 6},
      {"Section", match_section_field, section_keys, 5},
      {"Origin", match_origin_field, origin_keys, 4},
      {"Mark", match_mark_field, mark_keys, 10},
      {"Room", match_room_field, room_keys, 7},
      {"Opening", match_opening_field, opening_keys, 10},
      {"Closet", match_closet_field, closet_keys, 4},
      {"Flight", match_flight_field, flight_keys, 9},
      {"Threshold", match_threshold_field, threshold_keys, 5},
      {"Unplaced", match_unplaced_field, unplaced_keys, 5},
      {"Placement", match_placement_field, placement_keys, 4},
      {"PlacedOrigin", match_placed_origin_field, placed_origin_keys, 5},
      {"PlacedWindow", match_placed_window_field, placed_window_keys, 4},
      {"Merge", match_merge_field, merge_keys, 4},
      {"Layout", match_layout_field, layout_keys, 6},
      {"Product", match_product_field, product_keys, 19},
      {"RoomLayout", match_room_layout_field, room_layout_keys, 9},
      {"DrawnRoom", match_drawn_room_field, drawn_room_keys, 11},
      {"DrawnFlight", match_drawn_flight_field, drawn_flight_keys, 7},
      {"DrawnDoor", match_drawn_door_field, drawn_door_keys, 8},
      {"Through", match_through_field_bytes, through_keys, 3},
      {"Settings", settings_field_id, settings_keys, 25},
      {"Appliances", appliances_field_id, appliances_keys, 6},
      {"Fixtures", fixtures_field_id, fixtures_keys, 5},
      {"RoomDetails", room_details_field_id, room_details_keys, 9},
      {"PlacedDetails", placed_details_field_id, placed_details_keys, 11},
      {"Furniture", furniture_field_id, furniture_keys, 5},
      {"PlacedFurniture", placed_furniture_field_id, placed_furniture_keys, 6},
  };
}

TEST(NamesFields, EveryKeyMatchesItsDeclarationIndex) {
  for (const MatcherCase& c : matcher_cases()) {
    SCOPED_TRACE(c.record);
    // The loop below runs over the same list it checks, so a shortened list would pass it. This
    // count is what catches that. A failed ASSERT ends the whole test, so later rows aren't tried.
    ASSERT_EQ(c.keys.size(), c.count);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      const FieldMatch m = c.match(c.keys[i]);
      // Checked first because the position can't be read from a refused match.
      ASSERT_TRUE(m.has_value()) << c.keys[i];
      EXPECT_EQ(*m, i) << c.keys[i];
    }
  }
}

// The expected text is built with unknown_field_message from the row's own keys, so this shows
// that a matcher reports its own list and not another record's. The exact wording is pinned in the
// tests below.
TEST(NamesFields, UnknownKeysAreRefusedWithTheWholeKeyList) {
  for (const MatcherCase& c : matcher_cases()) {
    SCOPED_TRACE(c.record);
    // " id" has a leading blank, so it is refused even by records that have an `id` key: keys
    // aren't trimmed.
    for (const std::string_view key : {"zzz", "", " id"}) {
      const FieldMatch m = c.match(key);
      ASSERT_FALSE(m.has_value());
      EXPECT_EQ(m.error(), unknown_field_message(key, c.keys));
    }
  }
}

// The longest wording check: the bad key is quoted as typed and all the keys follow in declaration
// order. `Colour` gets no hint towards `color`.
TEST(NamesFields, ProductColourListsAllNineteenKeysInOrder) {
  const FieldMatch m = match_product_field("Colour");
  ASSERT_FALSE(m.has_value());
  EXPECT_EQ(m.error(),
            "unknown field `Colour`, expected one of `name`, `roll`, `width_repeat`, "
            "`length_repeat`, `match`, "
            "`color`, `kind`, `box_sf`, `waste`, `manufacturer`, `style_number`, `color_name`, "
            "`thickness`, "
            "`underlayment`, `install`, `plank_width`, `plank_length`, `pieces`, `laid`");
}

TEST(NamesFields, CaseAndBlanksMatter) {
  // Last of the nine flight keys, hence 8. Comparing with a FieldMatch also fails cleanly on a
  // refusal, with no need to unwrap the result first.
  EXPECT_EQ(match_flight_field("notes"), FieldMatch(8));
  const FieldMatch capital = match_flight_field("Notes");
  ASSERT_FALSE(capital.has_value());
  EXPECT_EQ(capital.error(),
            "unknown field `Notes`, expected one of `id`, `at`, `width`, `step`, `steps`, `riser`, "
            "`top_riser`, "
            "`add_riser`, `notes`");
  // The trailing blank is neither dropped nor hidden; it shows up between the backticks in the
  // message.
  const FieldMatch blank = match_job_field("case ");
  ASSERT_FALSE(blank.has_value());
  EXPECT_TRUE(blank.error().starts_with(
      "unknown field `case `, expected one of `case`, `turn`, `customer`"));
  EXPECT_FALSE(match_job_field("Case").has_value());
  // One letter short and one letter long: neither a prefix of a key nor a key with something after
  // it will do.
  EXPECT_FALSE(match_job_field("cas").has_value());
  EXPECT_FALSE(match_job_field("cases").has_value());
}

TEST(NamesFields, SettingsKeys) {
  // First and last two of the 25 keys. With the count in the table, these fix both ends of the
  // list.
  EXPECT_EQ(settings_field_id("wall"), FieldMatch(0));
  EXPECT_EQ(settings_field_id("hard_waste_tenths"), FieldMatch(23));
  EXPECT_EQ(settings_field_id("thickness_unit"), FieldMatch(24));
  const FieldMatch m = settings_field_id("walls");
  ASSERT_FALSE(m.has_value());
  // Only the start and end of the message are compared, since the list between them is long.
  EXPECT_TRUE(m.error().starts_with(
      "unknown field `walls`, expected one of `wall`, `door`, `double_door`"));
  EXPECT_TRUE(m.error().ends_with("`stair_riser`, `hard_waste_tenths`, `thickness_unit`"));
}

// The keys are `room`, `tread_thickness` and then the nine of RoomDetails, which makes the 11 in
// the table. A detail at position i is therefore found at i + 2 here, and reordering RoomDetails
// moves both lists together.
TEST(NamesFields, PlacedDetailsPutsRoomAndTreadBeforeTheDetails) {
  EXPECT_EQ(placed_details_field_id("room"), FieldMatch(0));
  EXPECT_EQ(placed_details_field_id("tread_thickness"), FieldMatch(1));
  for (std::size_t i = 0; i < room_details_keys.size(); ++i)
    EXPECT_EQ(placed_details_field_id(room_details_keys[i]), FieldMatch(i + 2));
}

TEST(NamesFields, ThroughKeyAsBytesNamesBadBytesAsReplacement) {
  EXPECT_EQ(match_through_field_bytes("toward"), FieldMatch(1));
  // The byte ff can't occur in UTF-8. It still has to be shown in a message that is text, so it
  // becomes one U+FFFD while the letters around it stay.
  const FieldMatch m = match_through_field_bytes("wa\xffll");
  ASSERT_FALSE(m.has_value());
  EXPECT_EQ(m.error(), "unknown field `wa\uFFFDll`, expected one of `through`, `toward`, `wall`");
}

TEST(NamesFields, OtherRecordsKeepTheirDeclarationOrder) {
  // Corner, start and door keys have no row in the table above; here they go through the general
  // match_field, which takes the list as an argument.
  EXPECT_EQ(match_field("y", corner_keys), FieldMatch(1));
  EXPECT_EQ(match_field("box_corner", start_keys), FieldMatch(2));
  // With two keys the message says "or" instead of "one of", and with none, as below, it says so
  // in words.
  const FieldMatch door = match_field("stub", door_keys);
  ASSERT_FALSE(door.has_value());
  EXPECT_EQ(door.error(), "unknown field `stub`, expected `from` or `to`");
  const FieldMatch none = match_field("a", KeyList{});
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error(), "unknown field `a`, there are no fields");
}

}  // namespace
}  // namespace plyfold::job
