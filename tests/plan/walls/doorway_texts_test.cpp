/*
 * Checks the lines of text written for a doorway that two rooms share. The tests start from the
 * same Kitchen to Hall doorway and change just the fields that steer the wording, such as the door
 * kind, the doorway count and the merge words.
 */
#include "plan/walls/doorway_texts.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plyfold::plan::walls {
namespace {

// Width and depth both carry a fraction of an inch, which shows that the floor line keeps the
// fraction of the width but drops that of the depth.
SharedDoorway kitchen_to_hall() {
  SharedDoorway d;
  d.first_name = "Kitchen";
  d.second_name = "Hall";
  d.count = 1;
  d.width = 30 * 16 + 8;  // 2'6 1/2
  d.depth = 4 * 16 + 6;   // 4 3/8"
  d.floor_words = "carpet";
  return d;
}

TEST(DoorwayTexts, HeadingTitleAndRooms) {
  SharedDoorway d = kitchen_to_hall();
  EXPECT_EQ(door_heading_text(d), "Door, Kitchen to Hall");
  EXPECT_EQ(doorway_title(d), "Door: two rooms");
  EXPECT_EQ(doorway_rooms_line(d), "Between Kitchen and Hall");
  d.kind = job::DoorKind::doorwall;
  d.on_both_rooms = true;
  EXPECT_EQ(door_heading_text(d), "Doorwall, Kitchen to Hall (drawn on both rooms)");
  EXPECT_EQ(doorway_title(d), "Doorwall: two rooms");
  EXPECT_EQ(job_walls_text(d), "4\" (the job's walls)");
}

TEST(DoorwayTexts, MergeAndFloorLinesByDoorwayCount) {
  struct Case {
    std::size_t count;
    std::optional<std::string> merge_words;
    std::optional<std::string> merge_line;
    std::string floor;
  };
  const std::string one_floor = "2'6 1/2 x 4\" of floor in the doorway: carpet.";
  // A count of 0 reads like 1. The plural floor line needs both a count of two or more and merge
  // words: three doorways without merge words still give the size of the one doorway, and no merge
  // line at all.
  const Case cases[] = {
      {0, "90 SF", "Kitchen, Hall and the doorway become one room, 90 SF.", one_floor},
      {1, "90 SF", "Kitchen, Hall and the doorway become one room, 90 SF.", one_floor},
      {2, "90 SF", "Kitchen, Hall and both doorways become one room, 90 SF.",
       "Floor in the doorways: carpet."},
      {3, "90 SF", "Kitchen, Hall and all 3 doorways become one room, 90 SF.",
       "Floor in the doorways: carpet."},
      {1, std::nullopt, std::nullopt, one_floor},
      {3, std::nullopt, std::nullopt, one_floor},
  };
  for (const Case& c : cases) {
    SharedDoorway d = kitchen_to_hall();
    d.count = c.count;
    d.merge_words = c.merge_words;
    EXPECT_EQ(doorway_merge_line(d), c.merge_line) << c.count;
    EXPECT_EQ(doorways_floor_text(d), c.floor) << c.count;
  }

  // The depth goes to the whole inch, halves away from zero, feet from a foot up.
  SharedDoorway deep = kitchen_to_hall();
  // The width is 576 sixteenths, 3'0. The depth is 200 sixteenths or 12 1/2 inches, which goes up
  // to 13 and prints as 1'1.
  deep.width = 36 * 16;
  deep.depth = 12 * 16 + 8;
  EXPECT_EQ(doorways_floor_text(deep), "3'0 x 1'1 of floor in the doorway: carpet.");
}

}  // namespace
}  // namespace plyfold::plan::walls
