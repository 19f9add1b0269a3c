/*
 * Checks the path of a door between the solved drawing and the plan: plan_door_for_drawn_room lays
 * a solved door on a room's outline, and door_on_outline_from_plan turns a plan door back into one
 * held by its two ends. The segment helpers and nearest_wall_spot, which finds the wall under a
 * point, are tested after them. Lengths are in sixteenths of an inch, 192 to the foot, and wall n
 * runs from corner n to the next, the last one closing back to corner 0. Expected points are
 * worked out by hand from kRoom or from small 3-4-5 outlines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "door_fixtures.hpp"
#include "plan/rooms/door_fixtures.hpp"
#include "plan/rooms/doors.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using test::heights_with;
using test::threshold_to;

// 12 feet along x, 10 feet along y, turning the positive way.
using test::kRoom;

// The index differs from the wall numbers in use, except in one case where wall 3 is asked for, so
// a mix-up of the two shows in the source record. The run of 64 is 4 inches and applies when no
// measured run is set.
solve::SolvedDrawnDoor solved_door(std::uint64_t wall, units::Length at, units::Length width) {
  solve::SolvedDrawnDoor door;
  door.index = 3;
  door.wall = wall;
  door.from_corner = at;
  door.width = width;
  door.doorway_run = 64;
  return door;
}

TEST(PlanDoorsFittedPlanDoor, FillsTheRecordFromTheWorkedOutDoor) {
  // Wall 1 goes from (2304, 0) to (2304, 1920), so the door covers y 384 to 961. The odd width
  // makes the rounding of the centre visible: 577 / 2 gives 288.
  solve::SolvedDrawnDoor door = solved_door(1, 384, 577);
  door.to = "CER";
  door.exterior = threshold_to("deck");
  door.heights = heights_with("oak");
  door.kind = job::DoorKind::doorwall;
  const auto got = plan_door_for_drawn_room(kRoom, true, "den", door);
  // An ASSERT ends the test here; going on would read an empty optional.
  ASSERT_TRUE(got.has_value());

  PlanDoor want;
  want.centre = PlanPoint{2304, 384 + 288};  // the odd sixteenth halves down
  want.placed_offset = 384;
  want.span = PointPair{{2304, 384}, {2304, 961}};
  want.width_words = "3'0 1/16";
  want.edge_words = "4\" (from Settings)";
  want.leads_to = "CER";
  // The opening is the solved door's index, 3, and not its wall number, 1.
  want.source = DoorSource{.room_id = "den", .opening = 3, .offset_base = 0, .drawn = true};
  want.exterior = door.exterior;
  want.heights = door.heights;
  want.wall_start = {2304, 0};
  want.wall_end = {2304, 1920};
  want.wall_length = 1920;
  want.width = 577;
  // Normals are scaled to a length of 1024 so that integers can hold a direction.
  want.normal = {-1024, 0};  // into the room, toward smaller x
  want.edge_run = 64;
  want.kind = job::DoorKind::doorwall;
  EXPECT_EQ(*got, want);
  EXPECT_TRUE(got->wall_spans.empty());
  EXPECT_FALSE(got->edge_written);
}

// The flag tells which way the outline turns. The same wall with the flag reversed gives the same
// normal pointing to the other side, so a wrong flag would put the room on the wrong side of its
// door.
TEST(PlanDoorsFittedPlanDoor, NormalFollowsTheOutlineSense) {
  const auto positive = plan_door_for_drawn_room(kRoom, true, "den", solved_door(0, 0, 576));
  const auto negative = plan_door_for_drawn_room(kRoom, false, "den", solved_door(0, 0, 576));
  ASSERT_TRUE(positive && negative);
  EXPECT_EQ(positive->normal, (PlanVector{0, 1024}));
  EXPECT_EQ(negative->normal, (PlanVector{0, -1024}));
  // The last wall closes back to corner 0.
  const auto last = plan_door_for_drawn_room(kRoom, true, "den", solved_door(3, 192, 576));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->wall_start, (PlanPoint{0, 1920}));
  EXPECT_EQ(last->wall_end, (PlanPoint{0, 0}));
  // Wall 3 runs toward smaller y, so offsets are taken off 1920: 1920 - 192 is 1728, and a further
  // 576 gives 1152.
  EXPECT_EQ(last->span, (PointPair{{0, 1728}, {0, 1152}}));
  EXPECT_EQ(last->normal, (PlanVector{1024, 0}));
}

TEST(PlanDoorsFittedPlanDoor, RunAndItsWords) {
  struct Case {
    std::optional<units::Length> measured;
    units::Length settings_run;
    units::Length run;
    const char* words;
  };
  // A measured run wins over the one from the settings, and a measured 0 is a real value, not a
  // missing one. The words name the source as well as the length. 200 is 12 1/2 inches, which is
  // written as 1'1.
  const Case cases[] = {
      {96, 64, 96, "6\" (measured edge, carried)"},
      {0, 64, 0, "Flush at the wall (measured edge, carried)"},
      {std::nullopt, 64, 64, "4\" (from Settings)"},
      {std::nullopt, 0, 0, "Flush at the wall (from Settings)"},
      {200, 0, 200, "1'1 (measured edge, carried)"},  // whole inches, no marks past a foot
      {-32, 64, 64, "4\" (from Settings)"},           // below 0 is no measured run
  };
  for (const Case& c : cases) {
    solve::SolvedDrawnDoor door = solved_door(0, 192, 576);
    door.into = c.measured;
    door.doorway_run = c.settings_run;
    const auto got = plan_door_for_drawn_room(kRoom, true, "den", door);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->edge_run, c.run);
    EXPECT_EQ(got->edge_words, c.words);
    // Written means a measured run of 0 or more. An absent run is read as -1 here, so it falls on
    // the same side as a negative one.
    EXPECT_EQ(got->edge_written, c.measured.value_or(-1) >= 0);
  }
}

TEST(PlanDoorsFittedPlanDoor, WallOffTheOutlineOrOfNoLength) {
  // Four corners give walls 0 to 3, so wall 4 has no place and the result is empty, as it is for
  // an outline without corners.
  EXPECT_FALSE(plan_door_for_drawn_room(kRoom, true, "den", solved_door(4, 0, 576)));
  EXPECT_FALSE(plan_door_for_drawn_room({}, true, "den", solved_door(0, 0, 576)));
  // Wall 0 has two equal corners. The door is still returned, with its points collapsed onto that
  // corner, the offset of 16 having no effect and a zero normal because there is no direction to
  // follow.
  const std::vector<PlanPoint> repeated{{5, 7}, {5, 7}, {100, 7}};
  const auto got = plan_door_for_drawn_room(repeated, true, "den", solved_door(0, 16, 576));
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->centre, (PlanPoint{5, 7}));
  EXPECT_EQ(got->span, (PointPair{{5, 7}, {5, 7}}));
  EXPECT_EQ(got->wall_length, 0);
  EXPECT_EQ(got->normal, (PlanVector{0, 0}));
}

TEST(PlanDoorsFittedFromPlan, HeldByItsSpan) {
  PlanDoor door;
  door.span = PointPair{{10, 0}, {586, 0}};
  door.width = 576;
  door.leads_to = "VP";
  door.exterior = threshold_to("yard");
  door.heights = heights_with("shoe");
  door.kind = job::DoorKind::doorwall;
  // The offset is set but is not expected in the result: a door from the plan is placed by its two
  // ends and claims no known wall.
  door.placed_offset = 10;
  const auto got = door_on_outline_from_plan(door);
  ASSERT_TRUE(got.has_value());
  DoorOnOutline want;
  want.near_end = {10, 0};
  want.far_end = {586, 0};
  want.width = 576;
  want.to = "VP";
  want.exterior = door.exterior;
  want.heights = door.heights;
  want.doorwall = true;
  EXPECT_EQ(*got, want);

  // Without a span there are no ends to hold the door by, so nothing can be returned, whatever
  // else the record carries.
  door.span.reset();
  EXPECT_FALSE(door_on_outline_from_plan(door));
}

TEST(PlanDoorsFittedFromPlan, RunKeptOnlyWhenCarriedAndNotTheDefault) {
  struct Case {
    bool carried;
    std::optional<std::string> to;
    units::Length run;
    std::optional<units::Length> into;
  };
  // A run is kept only if it was carried and differs from what the far floor gives by default: 64
  // when no floor is named, 0 when one is. So 0 is kept in the third row and dropped in the
  // fourth, while 64 does the reverse in the first and fifth.
  const Case cases[] = {
      {true, std::nullopt, 64, std::nullopt},  // the default past carpet
      {true, std::nullopt, 96, 96},
      {true, std::nullopt, 0, 0},
      {true, "vp", 0, std::nullopt},  // the default past a hard floor
      {true, "vp", 64, 64},
      {false, std::nullopt, 96, std::nullopt},  // from the settings: follows them
  };
  for (const Case& c : cases) {
    PlanDoor door;
    door.span = PointPair{{0, 0}, {576, 0}};
    door.width = 576;
    door.leads_to = c.to;
    door.edge_run = c.run;
    door.edge_written = c.carried;
    const auto got = door_on_outline_from_plan(door);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->into, c.into) << c.run << " " << c.to.value_or("-");
  }
}

TEST(PlanDoorsFittedSegment, PointAlongAndDistanceAlong) {
  // The segment is 500 long, so 100 along it is a fifth of each coordinate.
  EXPECT_EQ(point_along_segment({0, 0}, {300, 400}, 100), (PlanPoint{60, 80}));
  // Equal ends have no length to divide by; the point itself and a distance of 0 are the answers.
  EXPECT_EQ(point_along_segment({7, 9}, {7, 9}, 100), (PlanPoint{7, 9}));
  EXPECT_EQ(point_along_segment({0, 0}, {0, -10}, 4), (PlanPoint{0, -4}));
  EXPECT_EQ(distance_along_segment({7, 9}, {7, 9}, {100, 100}), 0);
  // The distance is that of the foot on the line: (300 * 300 + 0 * 400) / 500 = 180.
  EXPECT_EQ(distance_along_segment({0, 0}, {300, 400}, {300, 0}), 180);
  // |(2, 1)| rounds down to 2: 3 / 2 goes up to 2, -3 / 2 up to -1.
  EXPECT_EQ(distance_along_segment({0, 0}, {2, 1}, {1, 1}), 2);
  EXPECT_EQ(distance_along_segment({0, 0}, {2, 1}, {-1, -1}), -1);
  // Behind the first end the foot has a negative distance.
  EXPECT_EQ(distance_along_segment({100, 0}, {200, 0}, {40, 30}), -60);
}

using test::group_of;

// A set measured_by is what makes nearest_wall_spot treat the room as drawn; the tie test turns a
// drawn room into a measured one by clearing it.
PlanRoom room_of(std::string id, std::vector<PlanPoint> outline, bool drawn) {
  PlanRoom room;
  room.id = std::move(id);
  room.outline = std::move(outline);
  if (drawn) room.measured_by = "JS";
  return room;
}

TEST(PlanDoorsFittedNearestWall, NearestLineWithinReach) {
  Plan plan;
  plan.groups.push_back(group_of(room_of("hall", kRoom, false)));
  // A point 10 inside wall 1, 500 down it.
  const auto spot = nearest_wall_spot(plan, {2294, 500}, 48);
  ASSERT_TRUE(spot.has_value());
  EXPECT_EQ(*spot, (WallSpot{RoomRef{0, 0}, 1, 500}));
  // The point is 920 or more from each wall, far out of a reach of 48.
  EXPECT_FALSE(nearest_wall_spot(plan, {1000, 1000}, 48));
  EXPECT_FALSE(nearest_wall_spot(Plan{}, {0, 0}, 48));
  // Just past the first corner: within reach of it, nearer wall 0's line
  // than wall 3's, and the foot held at wall 0's start.
  const auto corner = nearest_wall_spot(plan, {-40, -30}, 50);
  ASSERT_TRUE(corner.has_value());
  EXPECT_EQ(corner->along, 0);
  EXPECT_FALSE(nearest_wall_spot(plan, {-40, -30}, 49));
  // Past the far end of wall 1 the foot is held at the wall's length.
  Plan slanted;
  slanted.groups.push_back(group_of(room_of("nook", {{0, 0}, {300, 400}, {0, 400}}, false)));
  // The point lies on wall 0's line at 550, which is 50 past its end, so it is just in reach and
  // the foot is brought back to 500.
  const auto end = nearest_wall_spot(slanted, {330, 440}, 50);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->wall, 0U);
  EXPECT_EQ(end->along, 500);
}

TEST(PlanDoorsFittedNearestWall, LineDistanceDecidesNotTheSegment) {
  // The first room's wall 0 passes 5 from the point; the second room's
  // wall 0 stops 10 short of it, on a line through it.
  Plan plan;
  plan.groups.push_back(
      group_of(room_of("a", {{-100, 5}, {100, 5}, {100, 200}, {-100, 200}}, false)));
  plan.groups.push_back(
      group_of(room_of("b", {{10, 0}, {500, 0}, {500, -300}, {10, -300}}, false)));
  // Both walls are within 20. The second wins because its line is at distance 0 against 5,
  // although its nearest point is 10 away; the foot is held at its start.
  const auto spot = nearest_wall_spot(plan, {0, 0}, 20);
  ASSERT_TRUE(spot.has_value());
  EXPECT_EQ(*spot, (WallSpot{RoomRef{1, 0}, 0, 0}));
}

TEST(PlanDoorsFittedNearestWall, DrawnRoomWinsATie) {
  // Two rooms share the line x = 2304; the point is 4 from it.
  const PlanRoom measured = room_of("hall", kRoom, false);
  // Wall 0 of this room runs up the shared line, against wall 1 of the other, so y 500 is 1920 -
  // 500 = 1420 along it. The distance along thus shows which room was chosen.
  const PlanRoom drawn = room_of("den", {{2304, 1920}, {2304, 0}, {4608, 0}, {4608, 1920}}, true);
  Plan measured_first;
  measured_first.groups = {group_of(measured), group_of(drawn)};
  const auto later = nearest_wall_spot(measured_first, {2300, 500}, 48);
  ASSERT_TRUE(later.has_value());
  EXPECT_EQ(*later, (WallSpot{RoomRef{1, 0}, 0, 1420}));

  // With the order reversed the drawn room is found first and the measured one, equally near, must
  // not replace it.
  Plan drawn_first;
  drawn_first.groups = {group_of(drawn), group_of(measured)};
  const auto kept = nearest_wall_spot(drawn_first, {2300, 500}, 48);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->room, (RoomRef{0, 0}));

  // Between two measured rooms the first found stays.
  Plan both_measured;
  // Same outline without the drawn mark, so the tie has nothing left to decide it but the order.
  PlanRoom other = drawn;
  other.measured_by.reset();
  both_measured.groups = {group_of(measured), group_of(other)};
  const auto first = nearest_wall_spot(both_measured, {2300, 500}, 48);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->room, (RoomRef{0, 0}));
}

}  // namespace
}  // namespace plyfold::plan
