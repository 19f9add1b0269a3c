#include "plan/edit/shapes/merge_gaps.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

TEST(DoorsOnFacingWall, OnTheLineFacingTheOtherRoomWithinItsWallAndReachingTheStretch) {
  // The first room's floor lies west of x = 0, so its doors face east
  // (their normals into the floor point west); the other wall ends at
  // 1500, where the facing stretch ends too.
  FacingGap gap = gap_along_y();
  gap.second_high = 1500;
  struct Case {
    const char* what;
    units::Length x, low, high;
    std::int64_t normal_x;
    bool has_span;
    std::optional<bool> whole;  // none: not a door on the gap
  };
  const Case cases[] = {
      {"within the stretch", 0, 100, 400, -1024, true, true},
      {"facing away", 0, 100, 400, 1024, true, std::nullopt},
      {"no way it faces", 0, 100, 400, 0, true, std::nullopt},
      {"off the wall's line", 8, 100, 400, -1024, true, std::nullopt},
      {"no spot on a wall", 0, 100, 400, -1024, false, std::nullopt},
      {"past its own wall's end", 0, 1800, 2000, -1024, true, std::nullopt},
      {"partly past the stretch", 0, 1400, 1700, -1024, true, false},
      {"touching the stretch's end", 0, 1500, 1700, -1024, true, std::nullopt},
  };
  for (const Case& c : cases) {
    PlanRoom room;
    PlanDoor door;
    if (c.has_span) door.span = PointPair{{c.x, c.high}, {c.x, c.low}};
    door.normal = {c.normal_x, 0};
    door.width = c.high - c.low;
    room.doors = {PlanDoor{}, door};  // the door is the room's second
    const std::vector<GapDoor> found = doors_on_facing_wall(room, gap, true);
    if (!c.whole) {
      EXPECT_TRUE(found.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << c.what;
    EXPECT_EQ(found[0].low, c.low) << c.what;
    EXPECT_EQ(found[0].high, c.high) << c.what;
    EXPECT_EQ(found[0].door_ref, 1u) << c.what;
    EXPECT_EQ(found[0].whole, *c.whole) << c.what;
  }
  // The second room's wall is the line 64 east; its doors face west.
  PlanRoom second;
  PlanDoor door;
  door.span = PointPair{{64, 100}, {64, 400}};
  door.normal = {1024, 0};
  second.doors = {door};
  EXPECT_EQ(doors_on_facing_wall(second, gap, false).size(), 1u);
  EXPECT_TRUE(doors_on_facing_wall(second, gap, true).empty());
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
