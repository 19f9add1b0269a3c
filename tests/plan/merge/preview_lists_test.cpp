/*
 * Checks the helpers that gather and line up what a merge preview compares: doors leading out of
 * the merge, floors that touch, the rooms behind picked ids, and job records outside the merge.
 * The builders make rooms with just the fields under test, and the tests hand them to the helpers
 * directly, with no job behind them. Two helpers, the one that cancels doors and the one that
 * aligns a room, change their arguments in place, so those tests build fresh lists and then read
 * them back. The others are checked by what they return.
 */
#include "plan/merge/preview_lists.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "geom/shape.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::merge {
namespace {

using Doors = std::vector<OutwardDoor>;

// The name is the fixed "Someone" because an outward door carries a flag for having a name, not
// the name itself: door_to("Den", false, true, 48) is expected back as {"Den", false, true, 48}.
PlanDoor door_to(std::optional<std::string> id, bool joined, bool named, units::Length width) {
  PlanDoor door;
  door.across_room = std::move(id);
  door.across_wall = joined;
  if (named) door.touching_room = "Someone";
  door.width = width;
  return door;
}

PlanRoom room_with(std::string id, std::vector<PlanDoor> doors) {
  PlanRoom room;
  room.id = std::move(id);
  room.name = room.id;
  room.doors = std::move(doors);
  return room;
}

// Each room gets a group of its own, so the room at position i of the list is groups[i].rooms[0].
// The pointer checks in the picked rooms test rely on this.
std::vector<PlanGroup> groups_of(std::vector<PlanRoom> rooms) {
  std::vector<PlanGroup> groups;
  for (PlanRoom& room : rooms) {
    PlanGroup group;
    group.rooms.push_back(std::move(room));
    groups.push_back(std::move(group));
  }
  return groups;
}

geom::Shape box(units::Length x0, units::Length y0, units::Length x1, units::Length y1) {
  const std::vector<geom::PlanPoint> ring{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return geom::shape_from_outline(ring);
}

// A's door to B drops out because both are picked, and its door with no id, no join and no name
// leads to nothing. B's door without an id stays because it is joined across a wall, and it sorts
// ahead of the doors that have ids.
TEST(OutwardDoors, DoorsInsideTheSetAndDoorsToNothingAreLeftOutTheRestSorted) {
  const std::vector<PlanGroup> groups = groups_of({
      room_with("A", {door_to("B", true, true, 48), door_to(std::nullopt, false, false, 48),
                      door_to("Dining", true, false, 40), door_to("Den 2", false, true, 40)}),
      room_with("B", {door_to("Den", false, true, 48), door_to(std::nullopt, true, false, 30),
                      door_to("A", true, true, 48)}),
      room_with("M", {door_to("M", true, true, 48)}),
  });
  // "nowhere" is no room of these groups and adds nothing to the result.
  const std::vector<std::string> picked{"A", "B", "nowhere"};
  EXPECT_EQ(outward_doors(groups, picked), (Doors{{std::nullopt, true, false, 30},
                                                  {"Den", false, true, 48},
                                                  {"Den 2", false, true, 40},
                                                  {"Dining", true, false, 40}}));
  // A door whose far side is its own room is inside the set too, so M alone gives an empty list.
  const std::vector<std::string> merged{"M"};
  EXPECT_EQ(outward_doors(groups, merged), Doors{});
}

// One C door after cancels just one of the two equal C doors before; the second stays as a real
// difference. D and E have no partner and stay in their lists.
TEST(OutwardDoors, DropMatchingTakesPartnersOutOneForOne) {
  Doors before{{"C", true, true, 48}, {"C", true, true, 48}, {"D", false, true, 30}};
  Doors after{{"C", true, true, 48}, {"E", true, false, 30}};
  drop_matching_doors(before, after);
  EXPECT_EQ(before, (Doors{{"C", true, true, 48}, {"D", false, true, 30}}));
  EXPECT_EQ(after, (Doors{{"E", true, false, 30}}));
}

// The den ends at x = 1920. The room beside it shares that line from y = 400 to 1200, while the
// one across the wall starts at 1984, a gap of 64 units or 4 inches at 192 units to the foot.
TEST(FloorsTouch, ASharedStretchOfBoundaryTouchesAWallsThicknessApartDoesNot) {
  const std::vector<geom::Shape> den{box(0, 0, 1920, 1600)};
  const std::vector<geom::Shape> beside{box(1920, 400, 3000, 1200)};
  const std::vector<geom::Shape> across_wall{box(1984, 0, 3000, 1600)};
  const std::vector<geom::Shape> overlapping{box(1000, 0, 3000, 1600)};
  EXPECT_TRUE(floors_touch(den, beside));
  EXPECT_TRUE(floors_touch(den, overlapping));
  EXPECT_FALSE(floors_touch(den, across_wall));
}

TEST(PickedRooms, FirstRoomOfEachIdInPickOrderAndTheirParts) {
  PlanRoom merged = room_with("M1", {});
  merged.merge = MergeComposition{};
  merged.merge->parts = {"P1", "P2"};
  Plan plan;
  plan.groups = groups_of({room_with("A", {}), merged, room_with("A", {})});
  // "gone" is skipped without leaving a null in its place, and A, which two groups hold, resolves
  // to the earlier one in groups[0].
  const std::vector<std::string> picked{"M1", "gone", "A"};
  const std::vector<const PlanRoom*> rooms = picked_plan_rooms(picked, plan);
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(rooms[0], &plan.groups[1].rooms[0]);
  EXPECT_EQ(rooms[1], &plan.groups[0].rooms[0]);
  EXPECT_EQ(picked_merged_parts(rooms), (std::vector<std::string>{"P1", "P2"}));
}

// The side lists run parallel to the doors. Door 0 went from A to M, so it takes the id and name
// of its counterpart; door 1 has no counterpart in the one-door list and keeps B, though its sides
// read B and M as well. Of the open walls, {1, "A"} stays because A is a part, both {1, "B"}
// become one {1, "M"}, and P was not picked.
TEST(AlignRoom, OpenWallsTowardAPartKeepTheirIdAndDoorsPastTheShorterListStay) {
  PlanRoom copy = room_with("C", {door_to("A", true, true, 48), door_to("B", true, true, 48)});
  copy.open_walls = {{1, "A"}, {1, "B"}, {2, "P"}, {1, "B"}};
  PlanRoom after = room_with("C", {door_to("M", true, true, 48)});
  after.doors[0].touching_room = "Merged";
  const std::vector<std::string> picked{"A", "B"};
  const std::vector<std::string> parts{"A"};
  const std::vector<std::optional<std::string>> sides_before{"A", "B"};
  const std::vector<std::optional<std::string>> sides_after{"M", "M"};
  align_room_with_merge(copy, after, sides_before, sides_after, picked, "M", parts);
  EXPECT_EQ(copy.doors[0].across_room, std::optional<std::string>("M"));
  EXPECT_EQ(copy.doors[0].touching_room, std::optional<std::string>("Merged"));
  EXPECT_EQ(copy.doors[1].across_room, std::optional<std::string>("B"));
  EXPECT_EQ(copy.open_walls, (std::vector<job::OpenWall>{{1, "A"}, {1, "M"}, {2, "P"}}));
}

// The open walls are lifted out of the room and compared separately: {0, "A"} and {0, "B"} both
// turn into {0, "M"}, which equals the single entry of the later room. The changed name then shows
// that the other fields still count.
TEST(AlignRoom, DrawnRoomsCompareTheirSetApartWalls) {
  job::DrawnRoom room;
  room.id = "C";
  room.open = std::vector<job::OpenWall>{{0, "A"}, {0, "B"}};
  job::DrawnRoom later = room;
  later.open = std::vector<job::OpenWall>{{0, "M"}};
  const std::vector<std::string> picked{"A", "B"};
  const AlignedDrawnRoom a = align_drawn_room_with_merge(room, picked, "M", {});
  const AlignedDrawnRoom b = align_drawn_room_with_merge(later, picked, "M", {});
  EXPECT_FALSE(a.room.open.has_value());
  EXPECT_TRUE(aligned_drawn_rooms_equal(a, b));
  later.name = "Other";
  EXPECT_FALSE(aligned_drawn_rooms_equal(a, align_drawn_room_with_merge(later, picked, "M", {})));
}

TEST(RecordsOutsideMerge, EntriesOfRoomsInTheMergeAreLeftOut) {
  // The ids are the picked rooms, the merged room and its parts, in that order; a record of any of
  // the three is left out, so C's start alone remains. An unset list reads as an empty one.
  const MergeIds ids{{"A"}, "M", {"P"}};
  const std::optional<std::vector<job::Start>> starts =
      std::vector<job::Start>{{"A", 1, {}}, {"C", 2, {}}, {"M", 0, {}}, {"P", 3, {}}};
  EXPECT_EQ(records_outside_merge(starts, ids), (std::vector<job::Start>{{"C", 2, {}}}));
  EXPECT_EQ(records_outside_merge(std::optional<std::vector<std::string>>{}, ids),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace plyfold::plan::merge
