#include "plan/walls/door_drag.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::walls {
namespace {

// A door on the wall from (0, 0) to (length, 0), the room above it.
PlanDoor door_on_wall(units::Length length, units::Length width, units::Length at) {
  PlanDoor door;
  door.wall_start = {0, 0};
  door.wall_end = {length, 0};
  door.wall_length = length;
  door.width = width;
  door.normal = {0, 1024};
  door.placed_offset = at;
  door.span = PointPair{{at, 0}, {at + width, 0}};
  door.centre = geom::PlanPoint{at + width / 2, 0};
  return door;
}

PlanRoom walled_box(std::string id, units::Length x0, units::Length y0, units::Length x1,
                    units::Length y1) {
  PlanRoom room;
  room.id = room.name = std::move(id);
  room.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  room.walls = room_walls(room.outline, {});
  return room;
}

Plan drag_plan_of(std::vector<PlanRoom> rooms, PlanGroupKind other_kind = PlanGroupKind::drawn) {
  Plan plan;
  plan.wall_thickness = 64;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    PlanGroup group;
    group.kind = i == 0 ? PlanGroupKind::drawn : other_kind;
    group.rooms = {std::move(rooms[i])};
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

// A, its 2000 wall along y = 0 carrying a 3'0 door at `at`.
PlanRoom room_with_door(units::Length at) {
  PlanRoom a = walled_box("A", 0, 0, 2000, 1000);
  a.doors = {door_on_wall(2000, 576, at)};
  return a;
}

// A with a 3'0 door on its 2000 wall; B across the wall with a door whose
// middle is 2'0 along it.
Plan two_doors(PlanGroupKind other_kind = PlanGroupKind::drawn) {
  PlanRoom a = room_with_door(800);
  PlanRoom b = walled_box("B", 0, -1064, 2000, -64);
  PlanDoor across;
  across.normal = {0, -1024};
  across.span = PointPair{{96, -64}, {672, -64}};
  b.doors = {across};
  return drag_plan_of({std::move(a), std::move(b)}, other_kind);
}

constexpr RoomRef room_a{0, 0};

TEST(DoorDrag, ADoorAsWideAsItsWallOnlySitsAtZero) {
  PlanRoom a = walled_box("A", 0, 0, 576, 1000);
  a.doors = {door_on_wall(576, 576, 0)};
  const Plan plan = drag_plan_of({std::move(a)});
  const DoorDragResult got = drag_door_along_wall(plan, room_a, 0, 30, 0, 192);
  EXPECT_FALSE(got.snapped);
  EXPECT_EQ(got.at, 0);
  EXPECT_EQ(got.kind, door_snap_none);
}

TEST(DoorDrag, FourInchesFromTheWallEndWinsWithinReach) {
  const Plan plan = drag_plan_of({room_with_door(800)});
  const DoorDragResult got = drag_door_along_wall(plan, room_a, 0, 70, 800, 192);
  EXPECT_TRUE(got.snapped);
  EXPECT_EQ(got.at, 64);
  EXPECT_EQ(got.kind, door_snap_wall_end);
  EXPECT_EQ(got.guide.start.x, 64);
  EXPECT_EQ(got.guide.end.x, 64);
}

TEST(DoorDrag, ADoorAcrossTheWallCentresTheDraggedOne) {
  const Plan plan = two_doors();
  const DoorDragResult got = drag_door_along_wall(plan, room_a, 0, 100, 800, 192);
  EXPECT_TRUE(got.snapped);
  EXPECT_EQ(got.at, 96);  // 0'6: the 3'0 door centred on 2'0
  EXPECT_EQ(got.kind, door_snap_centred);
  // At equal distance the smaller kind wins: 64 (wall end) and 96 are both 16 away.
  EXPECT_EQ(drag_door_along_wall(plan, room_a, 0, 80, 800, 192).kind, door_snap_centred);
}

TEST(DoorDrag, AClosetCornerOnTheWallSnapsEitherEndOfTheDoorButLosesATieToACentredDoor) {
  // A closet of A with two corners on the wall line, at 104 and 1000
  // along it; its far corners lie a foot in, past the wall's reach.
  const Ring closet{{104, 0}, {1000, 0}, {1000, 192}, {104, 192}};
  PlanRoom a = room_with_door(800);
  a.closet_outlines = {closet};
  const Plan alone = drag_plan_of({a});
  struct Case {
    units::Length u;
    units::Length at;
  };
  // The near end meets the corner at 104, or the far end meets 1000.
  for (const Case c : {Case{110, 104}, Case{430, 424}, Case{990, 1000}}) {
    const DoorDragResult got = drag_door_along_wall(alone, room_a, 0, c.u, 800, 32);
    EXPECT_TRUE(got.snapped) << c.u;
    EXPECT_EQ(got.at, c.at) << c.u;
    EXPECT_EQ(got.kind, door_snap_closet) << c.u;
  }
  // With the door across the wall centring this one at 96, 100 is 4 from
  // both: the centred door wins.
  Plan both = two_doors();
  both.groups[0].rooms[0].closet_outlines = {closet};
  const DoorDragResult tie = drag_door_along_wall(both, room_a, 0, 100, 800, 32);
  EXPECT_EQ(tie.at, 96);
  EXPECT_EQ(tie.kind, door_snap_centred);
}

TEST(DoorDrag, DoorsOfAnUnplacedGroupAreLeftOut) {
  const Plan plan = two_doors(PlanGroupKind::unplaced);
  const DoorDragResult got = drag_door_along_wall(plan, room_a, 0, 100, 800, 192);
  EXPECT_EQ(got.at, 64);
  EXPECT_EQ(got.kind, door_snap_wall_end);
}

TEST(DoorDrag, ATakenSpanOrAnotherDoorOnTheWallKeepsTheDoorWhereItWas) {
  PlanRoom a = room_with_door(800);
  a.doors[0].wall_spans = {{700, 900}};
  const Plan taken = drag_plan_of({a});
  const DoorDragResult got = drag_door_along_wall(taken, room_a, 0, 500, 1200, 0);
  EXPECT_FALSE(got.snapped);
  EXPECT_EQ(got.at, 1200);
  EXPECT_EQ(got.kind, door_snap_none);

  a.doors[0].wall_spans.clear();
  a.doors.push_back(door_on_wall(2000, 200, 1300));
  const Plan other_door = drag_plan_of({a});
  EXPECT_EQ(drag_door_along_wall(other_door, room_a, 0, 800, 100, 0).at, 100);
  EXPECT_TRUE(door_overlaps_opening(a.doors, 0, {0, 0}, {2000, 0}, {1024, 0}, 800, 576));
  EXPECT_FALSE(door_overlaps_opening(a.doors, 0, {0, 0}, {2000, 0}, {1024, 0}, 100, 576));
}

TEST(DoorDrag, WithoutASnapTheDoorRoundsToWholeInches) {
  const Plan plan = drag_plan_of({room_with_door(800)});
  const DoorDragResult got = drag_door_along_wall(plan, room_a, 0, 200, 800, 0);
  EXPECT_EQ(got.at, 208);  // 1'0 1/2 lands at 1'1
  EXPECT_FALSE(got.snapped);
  EXPECT_EQ(drag_door_along_wall(plan, {0, 3}, 0, 200, 800, 0).kind, door_no_door);
}

TEST(DoorDrag, NearestSnapTakesTheEarlierOnAFullTie) {
  const std::vector<DoorSnapCandidate> candidates{{10, 1, 10}, {30, 1, 30}, {50, 3, 50}};
  EXPECT_EQ(nearest_door_snap(candidates, 100, 20, 16), (DoorSnapCandidate{10, 1, 10}));
  EXPECT_FALSE(nearest_door_snap(candidates, 100, 80, -16));
  EXPECT_EQ(nearest_door_snap(candidates, 100, 80, -40), (DoorSnapCandidate{50, 3, 50}));
  EXPECT_FALSE(nearest_door_snap(candidates, 5, 10, 16));
}

TEST(DoorDrag, SlidingMovesTheDoorInThePlanCopy) {
  Plan plan = drag_plan_of({room_with_door(800)});
  slide_door_in_plan(plan, room_a, 0, 320);
  const PlanDoor& door = plan.groups[0].rooms[0].doors[0];
  EXPECT_EQ(door.placed_offset, 320);
  EXPECT_EQ(door.span, (PointPair{{320, 0}, {896, 0}}));
  EXPECT_EQ(door.centre, (geom::PlanPoint{608, 0}));
  const Plan before = plan;
  slide_door_in_plan(plan, room_a, 4, 0);
  EXPECT_EQ(plan, before);
}

TEST(DoorDrag, SlidingRelinksTheDoorsAndRefreshesThePlansWallBaseTotal) {
  // B lies across A's wall and shows no door of its own there: once the
  // doors are linked the door leads into B and comes off B's wall base.
  PlanRoom a = room_with_door(800);
  a.wall_base = 4000;
  PlanRoom b = walled_box("B", 0, -1064, 2000, -64);
  b.wall_base = 10000;
  Plan plan = drag_plan_of({std::move(a), std::move(b)});
  plan.total_base_text = "stale";
  slide_door_in_plan(plan, room_a, 0, 320);
  const PlanDoor& door = plan.groups[0].rooms[0].doors[0];
  EXPECT_TRUE(door.across_wall);
  EXPECT_EQ(door.across_room, "B");
  EXPECT_EQ(plan.groups[1].rooms[0].wall_base, 10000 - 576);
  EXPECT_EQ(plan.total_base_text, "69'11");  // 4000 + 9424 sixteenths
}

TEST(DoorDrag, TheDoorBoxRunsFromTheFarFaceToAFootIn) {
  const Plan plan = drag_plan_of({room_with_door(100)});
  const auto box = door_box_polygon(plan, "A", 0);
  ASSERT_TRUE(box);
  EXPECT_EQ((*box)[0], (geom::PlanPoint{100, 192}));
  EXPECT_EQ((*box)[1], (geom::PlanPoint{676, 192}));
  EXPECT_EQ((*box)[2], (geom::PlanPoint{676, -64}));
  EXPECT_EQ((*box)[3], (geom::PlanPoint{100, -64}));
  EXPECT_FALSE(door_box_polygon(plan, "A", 1));
  EXPECT_FALSE(door_box_polygon(plan, "Z", 0));
}

}  // namespace
}  // namespace plyfold::plan::walls
