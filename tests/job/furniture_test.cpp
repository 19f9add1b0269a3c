/*
 * Checks the side lengths typed for furniture and the two furniture records built on them.
 * parse_furniture_side turns typed text into a side that keeps both the text and its value in
 * sixteenths of an inch, or returns a message to show. The record tests then tie Furniture to
 * PlacedFurniture, whose field list is the same with the room put first, and make sure equality
 * looks at the text as well as the length.
 */
#include "job/furniture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::job {
namespace {

TEST(FurnitureSideTest, ReadsAndRefuses) {
  struct Case {
    std::string_view typed;
    bool ok;
    // Which one it is depends on `ok`, so one column serves both kinds of row.
    std::string_view text;  // the stored text, or the message
    // Counted in sixteenths of an inch, 192 to the foot: 12'6 is 150 inches, and 150 * 16 = 2,400.
    // Refused rows put 0 here and it isn't compared.
    units::Length value;
  };
  const Case cases[] = {
      {"100'", true, "100'", 19'200},  // the limit itself is accepted
      {" 3' ", true, "3'", 576},
      {"7", true, "7", 1'344},  // bare numbers are feet
      {"12'6", true, "12'6", 2'400},
      {"150\"", true, "150\"", 2'400},
      {"1/16\"", true, "1/16\"", 1},
      {"100'0 1/16", false, "A piece of furniture is at most 100'0 wide or deep.", 0},
      {"120'", false, "A piece of furniture is at most 100'0 wide or deep.", 0},
      {"0", false, "A piece of furniture can't be 0 wide or deep.", 0},
      {"0'0", false, "A piece of furniture can't be 0 wide or deep.", 0},
      {"-2'", false, "A length can't be less than 0.", 0},
      {"sofa", false,
       "Can't read \"sofa\". Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".", 0},
      {"   ", false, "Type a length. Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".", 0},
  };
  for (const Case& c : cases) {
    const auto got = parse_furniture_side(c.typed);
    // Has to be an ASSERT: reading the side of a refused result, or the error of an accepted one,
    // isn't allowed, so a wrong outcome must stop here.
    ASSERT_EQ(got.has_value(), c.ok) << c.typed;
    if (c.ok) {
      // The text stays as typed apart from the blanks around it. 12'6 and 150" both come to 2,400
      // yet keep their own spelling.
      EXPECT_EQ(got->text, c.text) << c.typed;
      EXPECT_EQ(got->value, c.value) << c.typed;
    } else {
      EXPECT_EQ(got.error(), c.text) << c.typed;
    }
  }
}

TEST(FurnitureTest, FieldListsAndWrittenRules) {
  std::vector<std::string> keys;
  std::vector<Written> rules;
  for (const auto& f : RecordSpec<PlacedFurniture>::fields) {
    keys.emplace_back(f.key);
    rules.push_back(f.when);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"room", "name", "width", "depth", "at", "turned"}));
  // `at` is written also at 0, 0; `turned` only when true (as 90).
  EXPECT_EQ(rules, (std::vector<Written>{Written::always, Written::always, Written::always,
                                         Written::always, Written::always, Written::when_true}));
  // Furniture is the same list without the room.
  ASSERT_EQ(RecordSpec<Furniture>::fields.size(), 5u);
  // The size check above keeps the index in range. Index i + 1 steps over `room`, so `name` at 0
  // here is compared with `name` at 1 there.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(RecordSpec<Furniture>::fields[i].key, RecordSpec<PlacedFurniture>::fields[i + 1].key);
    EXPECT_EQ(RecordSpec<Furniture>::fields[i].when,
              RecordSpec<PlacedFurniture>::fields[i + 1].when);
  }
  EXPECT_EQ(RecordSpec<Furniture>::name, "Furniture");
  EXPECT_EQ(RecordSpec<PlacedFurniture>::name, "PlacedFurniture");
}

TEST(FurnitureTest, EqualityAndCopies) {
  const Furniture sofa{"Sofa", FurnitureSide{"7'", 1'344}, FurnitureSide{"3'", 576},
                       geom::PlanPoint{640, -2'304}, true};
  Furniture copy = sofa;
  EXPECT_EQ(copy, sofa);
  // One copy per field or part to be changed, so no change can hide behind another.
  std::vector<Furniture> changed(7, sofa);
  changed[0].name = "sofa";
  changed[1].width.text = "7'0";  // same length, other text
  // The reverse of the row above: the text still says 3' while the value is one sixteenth more.
  changed[2].depth.value = 577;
  changed[3].at.x = 0;
  changed[4].at.y = 2'304;
  changed[5].turned = false;
  changed[6].name.clear();
  // The index is printed on failure and tells which change went unnoticed.
  for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NE(changed[i], sofa) << i;
  // Growing the copy's name must leave the original's string alone.
  copy.name += " bed";
  EXPECT_EQ(sofa.name, "Sofa");

  const PlacedFurniture placed{"Den", "Sofa", sofa.width, sofa.depth, sofa.at, true};
  PlacedFurniture other = placed;
  EXPECT_EQ(other, placed);
  other.room = "den";
  EXPECT_NE(other, placed);
}

}  // namespace
}  // namespace plyfold::job
