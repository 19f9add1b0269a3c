/*
 * Checks how the difference in floor height across a doorway is worded and how its far side is
 * chosen. Some tests hand a plain difference or hand-made floor stacks straight to the wording
 * functions. The others build a job with products and a plan with rooms, let doorway_levels work
 * out both sides, and pass its result on to the short text, the full sentence and the level check.
 * The door builders set one way of knowing the far side at a time: a name, a linked room id or
 * typed heights.
 */
#include "plan/walls/doorway_levels.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plan/model/notes_fixtures.hpp"

namespace plyfold::plan::walls {
namespace {

using namespace notes_fixtures;
using units::ThicknessUnit;

constexpr units::Thickness inch = units::thickness_per_inch;
constexpr units::Thickness mm = units::thickness_per_mm;

// The unit decides the rounding step, a sixty-fourth of an inch or a hundredth of a millimetre. A
// difference that rounds to nothing reads "About level", and "Level" alone is kept for exactly
// zero.
TEST(DoorwayLevels, LevelWordsFollowTheJobsUnit) {
  struct Case {
    units::Thickness difference;
    ThicknessUnit unit;
    std::string_view words;
  };
  // In inches, 1/200 is under half of 1/64 and rounds away, while 1/50 is about 1.3 sixty-fourths
  // and becomes "about 1/64". In millimetres 0.004 rounds to nothing and 0.005 rounds up to 0.01,
  // the same in both directions. "about" marks a rounded figure, so 1/4 inch, exactly 6.35 mm,
  // goes without it.
  const Case cases[] = {
      {0, ThicknessUnit::inches, "Level"},
      {inch / 200, ThicknessUnit::inches, "About level"},
      {-inch / 200, ThicknessUnit::inches, "About level"},
      {inch / 50, ThicknessUnit::inches, "about 1/64\" higher"},
      {inch / 8, ThicknessUnit::inches, "1/8\" higher"},
      {-inch / 8, ThicknessUnit::inches, "1/8\" lower"},
      {inch + inch / 4, ThicknessUnit::inches, "1 1/4\" higher"},
      {0, ThicknessUnit::mm, "Level"},
      {mm * 4 / 1000, ThicknessUnit::mm, "About level"},
      {mm * 5 / 1000, ThicknessUnit::mm, "about 0.01 mm higher"},
      {-mm * 5 / 1000, ThicknessUnit::mm, "about 0.01 mm lower"},
      {-3 * mm, ThicknessUnit::mm, "3.00 mm lower"},
      {inch / 4, ThicknessUnit::mm, "6.35 mm higher"},
  };
  for (const Case& c : cases) EXPECT_EQ(level_words(c.difference, c.unit), c.words) << c.difference;

  // This form gives the size with no direction: minus a quarter inch still prints as 6.35 mm.
  EXPECT_EQ(thickness_text_about(inch / 50, ThicknessUnit::inches), "about 1/64\"");
  EXPECT_EQ(thickness_text_about(inch / 4, ThicknessUnit::inches), "1/4\"");
  EXPECT_EQ(thickness_text_about(-inch / 4, ThicknessUnit::mm), "6.35 mm");
}

// The largest total minus the smallest does not fit in the type, so the subtraction has to stop at
// the limit instead of wrapping round to the other sign. After the swap the difference is at the
// negative end, where even dropping the sign can overflow; the sentence must still say "lower" and
// show no minus.
TEST(DoorwayLevels, TheDifferenceSaturates) {
  DoorwayLevels levels;
  levels.other_name = "Hall";
  levels.this_side = job::FloorStack{"x", {}, std::numeric_limits<units::Thickness>::max()};
  levels.other_side = job::FloorStack{"y", {}, std::numeric_limits<units::Thickness>::min()};
  const std::string text = doorway_level_text(levels, ThicknessUnit::inches);
  EXPECT_TRUE(text.ends_with("\" higher")) << text;
  std::swap(levels.this_side, levels.other_side);
  const std::string lower = doorway_level_sentence(levels, ThicknessUnit::mm);
  EXPECT_TRUE(lower.ends_with(" mm lower than Hall")) << lower;
  EXPECT_EQ(lower.find('-'), std::string::npos);
}

// The far side is known by a typed name alone, so the room has to be looked up.
PlanDoor leading_to(std::string name) {
  PlanDoor door;
  door.leads_to = std::move(name);
  return door;
}

// The far side is known by its room id, which takes no search by name.
PlanDoor linked_to(std::string id) {
  PlanDoor door;
  door.across_room = std::move(id);
  return door;
}

// Takes the door by value, so a case can wrap leading_to or linked_to and have both a room and
// typed heights. Heights already on the door are replaced.
PlanDoor with_typed_side(PlanDoor door, std::optional<std::string> words,
                         std::optional<units::TypedThickness> thickness) {
  door.heights = job::Heights{};
  door.heights->other_side = job::Noted{std::move(words), std::move(thickness)};
  return door;
}

// One doorway with its expected result. other_room is set when the far thickness comes from that
// room's product; it stays empty when the thickness was typed or is lacking, even if a room gave
// its name.
struct LevelCase {
  const char* what;
  std::string room;  // the doorway's own room
  PlanDoor door;
  ThicknessUnit unit;
  std::string other_name;
  std::optional<std::string> other_room;
  std::string text;
  std::string sentence;
};

TEST(DoorwayLevels, TheOtherSideFoundOrTyped) {
  // Oak and Tile are equally thick, so Kitchen to Hall is level, and Plank is 1/8 inch thicker.
  // Room p has an entry but no product, which leaves its floor without a thickness.
  job::Job job;
  job.layout = job::Layout{};
  job.layout->products = {hard_floor("Oak", 3 * inch / 4), hard_floor("Tile", 3 * inch / 4),
                          hard_floor("Plank", 7 * inch / 8)};
  job.layout->rooms = {room_entry("k", "Oak"), room_entry("h", "Tile"), room_entry("s", "Tile"),
                       room_entry("p", std::nullopt), room_entry("d", "Plank")};
  // The stairs share the name Hall and come first, so a search that took the first match would
  // return "s" where the cases expect "h".
  const Plan plan = plan_of({stairs_of("s", "Hall"), room_of("k", "Kitchen"), room_of("h", "Hall"),
                             room_of("p", "Pantry"), room_of("d", "Den")});
  job::Threshold threshold;
  // The exterior threshold stops the lookup, so the name stays "hall" as typed and does not become
  // the room's "Hall".
  PlanDoor outside = leading_to("hall");
  outside.exterior = threshold;

  // The difference is this side minus the other. Oak against Plank is 3/4 - 7/8 = -1/8 inch, or
  // 3.175 mm, hence "about 3.18 mm lower"; Oak against the typed 3/8 is 3/8 higher.
  const LevelCase cases[] = {
      {"a name with blanks finds the room, never the stairs of that name", "k",
       leading_to("  hall "), ThicknessUnit::inches, "Hall", "h", "Level", "Level with Hall"},
      {"the id is tried as well", "k", leading_to(" H"), ThicknessUnit::inches, "Hall", "h",
       "Level", "Level with Hall"},
      {"never the doorway's own room", "h", leading_to("Hall"), ThicknessUnit::inches, "Hall",
       std::nullopt, "NOT MEASURED", "NOT MEASURED (the other side has no thickness)"},
      {"a threshold is not looked up by name", "k", outside, ThicknessUnit::inches, "hall",
       std::nullopt, "NOT MEASURED", "NOT MEASURED (the other side has no thickness)"},
      {"a linked room with a thicker floor", "k", linked_to("d"), ThicknessUnit::mm, "Den", "d",
       "about 3.18 mm lower", "about 3.18 mm lower than Den"},
      {"a linked room without a product takes the typed side", "k",
       with_typed_side(linked_to("p"), " tile ", units::TypedThickness{"3/8", 3 * inch / 8}),
       ThicknessUnit::inches, "tile", std::nullopt, "3/8\" higher", "3/8\" higher than tile"},
      {"a found room without a product lends its name", "k", leading_to("pantry"),
       ThicknessUnit::inches, "Pantry", std::nullopt, "NOT MEASURED",
       "NOT MEASURED (the other side has no thickness)"},
      {"blank typed words fall back to the room's name", "k",
       with_typed_side(linked_to("p"), "  ", units::TypedThickness{"3/4", 3 * inch / 4}),
       ThicknessUnit::inches, "Pantry", std::nullopt, "Level", "Level with Pantry"},
      {"nothing on the other side and no heights", "k", PlanDoor{}, ThicknessUnit::inches,
       "the other side", std::nullopt, "NOT MEASURED",
       "NOT MEASURED (the other side has no thickness)"},
      {"this side without a product", "p", linked_to("k"), ThicknessUnit::inches, "Kitchen", "k",
       "NOT MEASURED", "NOT MEASURED (Pantry has no product picked)"},
  };
  for (const LevelCase& c : cases) {
    // The search looks at the first room of each group, and an id it cannot find ends the test
    // before the null pointer is used.
    const PlanRoom* room = nullptr;
    for (const PlanGroup& group : plan.groups)
      if (group.rooms[0].id == c.room) room = &group.rooms[0];
    ASSERT_NE(room, nullptr) << c.what;
    const DoorwayLevels levels = doorway_levels(plan, job, *room, c.door);
    EXPECT_EQ(levels.other_name, c.other_name) << c.what;
    EXPECT_EQ(levels.other_room, c.other_room) << c.what;
    EXPECT_EQ(doorway_level_text(levels, c.unit), c.text) << c.what;
    EXPECT_EQ(doorway_level_sentence(levels, c.unit), c.sentence) << c.what;
    // A doorway that was not measured must not pass as level.
    EXPECT_EQ(doorway_reads_level(levels, c.unit), c.text == "Level") << c.what;
  }
}

// Typed words and thickness become a stack of one layer. The layer keeps the thickness text
// exactly as typed, trailing blank included, while the total comes from the number beside it and
// not from reading the text again.
TEST(DoorwayLevels, ATypedSideIsItsOwnMakeUp) {
  job::Job job;
  job.layout = job::Layout{};
  job.layout->products = {hard_floor("Oak", 3 * inch / 4)};
  const Plan plan = plan_of({room_of("k", "Kitchen")});
  const DoorwayLevels levels =
      doorway_levels(plan, job, plan.groups[0].rooms[0],
                     with_typed_side(PlanDoor{}, "tile", units::TypedThickness{"3/8 ", 76'200}));
  ASSERT_TRUE(levels.other_side.has_value());
  EXPECT_EQ(levels.other_side->caption, "tile");
  EXPECT_EQ(levels.other_side->layers, (std::vector<job::FloorLayer>{{"tile", "3/8 "}}));
  EXPECT_EQ(levels.other_side->total, 76'200);
}

}  // namespace
}  // namespace plyfold::plan::walls
