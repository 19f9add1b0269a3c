#include "plan/edit/merge_gaps.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "geom/shape.hpp"
#include "plan/merge/merge_words.hpp"

namespace plyfold::plan::edit {
namespace {

// A vertical gap from x = 0 to x = 64 along y 0 to 1920.
FacingGap gap_along_y() {
  FacingGap gap;
  gap.offset = 64;
  gap.line = 0;
  gap.first_low = gap.second_low = 0;
  gap.first_high = gap.second_high = 1920;
  gap.vertical = true;
  return gap;
}

GapDoor door_from(units::Length low, units::Length high, std::size_t ref) {
  GapDoor door;
  door.low = low;
  door.high = high;
  door.width = high - low;
  door.door_ref = ref;
  door.whole = true;
  return door;
}

TEST(KeepDoorsOffFloor, ADoorwayThatIsAlreadyFloorIsNoDoorOnTheWall) {
  // A third room's floor fills the gap from y 200 to 500.
  const std::vector<geom::Shape> floor{geom::shape_from_outline(
      std::vector<geom::PlanPoint>{{0, 200}, {64, 200}, {64, 500}, {0, 500}})};
  std::vector<GapDoor> doors{door_from(200, 500, 0), door_from(600, 900, 1), door_from(450, 560, 2),
                             door_from(100, 200, 3)};
  keep_doors_off_floor(doors, gap_along_y(), floor);
  // Wholly floor and partly floor go; clear of it, or only touching it, stay in order.
  ASSERT_EQ(doors.size(), 2u);
  EXPECT_EQ(doors[0].door_ref, 1u);
  EXPECT_EQ(doors[1].door_ref, 3u);
}

TEST(MergePairRefusalText, NamesAndLocksOfTheTwoRooms) {
  PlanRoom den;
  den.name = "Den";
  PlanRoom study;
  study.name = "Study";
  study.locked = true;
  const std::vector<const PlanRoom*> rooms{&den, &study};
  const merge::MergeWallFacts facts{true, 64, true, "Alt"};
  EXPECT_EQ(merge::merge_pair_refusal_text(rooms, 1, 0, facts),
            merge::merge_refusal_text("Study", "Den", true, 64, true, "Alt", true, false));
  EXPECT_EQ(merge::merge_pair_refusal_text(rooms, 0, 2, facts), "");
  EXPECT_EQ(merge::merge_pair_refusal_text(rooms, 2, 0, facts), "");
}

}  // namespace
}  // namespace plyfold::plan::edit
