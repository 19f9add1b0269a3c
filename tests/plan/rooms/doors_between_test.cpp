#include "plan/rooms/doors_between.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/door_fixtures.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
using units::Length;

constexpr Length thickness = 72;  // 4 1/2"
constexpr Length ten_feet = 1920;
constexpr Length five_feet = 960;
constexpr Length door_width = 576;  // 3'0
constexpr Length base = 4 * ten_feet;

Ring square_at(Length x, Length y) {
  return {{x, y}, {x + ten_feet, y}, {x + ten_feet, y + ten_feet}, {x, y + ten_feet}};
}

PlanRoom room_at(std::string id, std::string name, Length x, Length y) {
  PlanRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.outline = square_at(x, y);
  room.walls = room_walls(room.outline, {});
  room.perimeter = base;
  room.wall_base = base;
  room.wall_base_text = units::length_text_whole_inches(base);
  return room;
}

PlanRoom stairs_at(std::string id, Length x, Length y) {
  PlanRoom room = room_at(id, id, x, y);
  room.stairs = PlanStairs{};
  return room;
}

// A door on a wall running along y at `x`, from y0 to y0 + width; `into`
// is the sign of the normal's x.
PlanDoor door_on_x(Length x, Length y0, std::int64_t into, Length width = door_width) {
  PlanDoor door;
  door.span = PointPair{{x, y0}, {x, y0 + width}};
  door.centre = PlanPoint{x, y0 + base::div_trunc(width, Length{2})};
  door.normal = {into * 1024, 0};
  door.wall_start = {x, 0};
  door.wall_end = {x, ten_feet};
  door.wall_length = ten_feet;
  door.width = width;
  return door;
}

using test::group_of;

// The hall's east wall at x = 10'0 with a door on it pointing back into
// the hall; the den stands a wall thickness further east.
std::vector<PlanGroup> hall_and_den() {
  PlanRoom hall = room_at("hall-1", "Hall", 0, 0);
  hall.doors.push_back(door_on_x(ten_feet, 600, -1));
  return {group_of(std::move(hall)), group_of(room_at("den-1", "Den", ten_feet + thickness, 0))};
}

const PlanDoor& door_of(const std::vector<PlanGroup>& groups, std::size_t g, std::size_t d = 0) {
  return groups[g].rooms[0].doors[d];
}

const PlanRoom& room_of(const std::vector<PlanGroup>& groups, std::size_t g) {
  return groups[g].rooms[0];
}

TEST(PlanDoorsBetween, DoorShownOnOneSideOnlyComesOffTheWallBaseBeyond) {
  std::vector<PlanGroup> groups = hall_and_den();
  link_doors_between_rooms(groups, thickness);

  const PlanDoor& door = door_of(groups, 0);
  EXPECT_TRUE(door.across_wall);
  EXPECT_EQ(door.across_room, "den-1");  // the id, not the name
  EXPECT_EQ(door.touching_room, std::nullopt);

  EXPECT_EQ(room_of(groups, 0).wall_base, base);
  EXPECT_EQ(room_of(groups, 0).doors_between, 0);
  EXPECT_EQ(room_of(groups, 1).wall_base, base - door_width);
  EXPECT_EQ(room_of(groups, 1).doors_between, door_width);
  EXPECT_EQ(room_of(groups, 1).wall_base_text, units::length_text_whole_inches(base - door_width));

  // A second pass over the same plan finds the same and changes nothing.
  const std::vector<PlanGroup> once = groups;
  link_doors_between_rooms(groups, thickness);
  EXPECT_EQ(groups, once);
}

TEST(PlanDoorsBetween, DoorWiderThanItsWallTakesOnlyTheWallsLength) {
  std::vector<PlanGroup> groups = hall_and_den();
  groups[0].rooms[0].doors[0].width = ten_feet + 100;
  link_doors_between_rooms(groups, thickness);
  EXPECT_EQ(room_of(groups, 1).wall_base, base - ten_feet);
  EXPECT_EQ(room_of(groups, 1).doors_between, ten_feet);
}

TEST(PlanDoorsBetween, DoorwayShownFromBothSidesLeavesBothWallBases) {
  const struct {
    const char* what;
    Length den_door_start;
    Length den_door_width;
    Length taken_off_each;
  } cases[] = {
      {"the same spot", 600, door_width, 0},
      {"overlapping in part", 900, door_width, 0},
      {"only meeting end to end", 600 + door_width, door_width, door_width},
      {"further along the wall", 1300, 400, -1},
  };
  for (const auto& c : cases) {
    std::vector<PlanGroup> groups = hall_and_den();
    groups[1].rooms[0].doors.push_back(
        door_on_x(ten_feet + thickness, c.den_door_start, 1, c.den_door_width));
    link_doors_between_rooms(groups, thickness);

    EXPECT_EQ(door_of(groups, 0).across_room, "den-1") << c.what;
    EXPECT_EQ(door_of(groups, 1).across_room, "hall-1") << c.what;
    EXPECT_TRUE(door_of(groups, 1).across_wall) << c.what;
    // Each room loses the other's door when it does not show it itself.
    const Length off_hall = c.taken_off_each < 0 ? c.den_door_width : c.taken_off_each;
    const Length off_den = c.taken_off_each < 0 ? door_width : c.taken_off_each;
    EXPECT_EQ(room_of(groups, 0).doors_between, off_hall) << c.what;
    EXPECT_EQ(room_of(groups, 1).doors_between, off_den) << c.what;
    EXPECT_EQ(room_of(groups, 0).wall_base, base - off_hall) << c.what;
    EXPECT_EQ(room_of(groups, 1).wall_base, base - off_den) << c.what;
  }
}

TEST(PlanDoorsBetween, WithoutThicknessTheRoomOnTheSameLineIsTheRoomBeyond) {
  PlanRoom hall = room_at("hall-1", "Hall", 0, 0);
  hall.doors.push_back(door_on_x(ten_feet, 600, -1));
  std::vector<PlanGroup> groups{group_of(std::move(hall)),
                                group_of(room_at("den-1", "Den", ten_feet, 0))};
  link_doors_between_rooms(groups, 0);

  const PlanDoor& door = door_of(groups, 0);
  EXPECT_TRUE(door.across_wall);
  EXPECT_EQ(door.across_room, "den-1");
  // No touching search is made without a thickness.
  EXPECT_EQ(door.touching_room, std::nullopt);
  EXPECT_EQ(room_of(groups, 1).doors_between, door_width);
}

TEST(PlanDoorsBetween, RoomWhoseWallLiesOnTheDoorIsTheTouchingRoom) {
  std::vector<PlanGroup> groups = hall_and_den();
  // The closet's west wall runs down the hall's east wall.
  groups.push_back(group_of(room_at("closet-1", "Closet", ten_feet, -five_feet)));
  link_doors_between_rooms(groups, thickness);

  const PlanDoor& door = door_of(groups, 0);
  EXPECT_EQ(door.touching_room, "Closet");
  EXPECT_TRUE(door.across_wall);
  EXPECT_EQ(door.across_room, "den-1");
  EXPECT_EQ(room_of(groups, 1).doors_between, door_width);
  EXPECT_EQ(room_of(groups, 2).doors_between, 0);
}

TEST(PlanDoorsBetween, StairsBeyondTheWallLeaveTheNameToTheFallback) {
  // Stairs a thickness beyond, and a closet on the door's own wall line.
  PlanRoom hall = room_at("hall-1", "Hall", 0, 0);
  hall.doors.push_back(door_on_x(ten_feet, 600, -1));
  std::vector<PlanGroup> groups{group_of(std::move(hall)),
                                group_of(stairs_at("stairs-1", ten_feet + thickness, 0)),
                                group_of(room_at("closet-1", "Closet", ten_feet, -five_feet))};
  link_doors_between_rooms(groups, thickness);

  const PlanDoor& door = door_of(groups, 0);
  EXPECT_TRUE(door.across_wall);
  EXPECT_EQ(door.across_room, "closet-1");
  EXPECT_EQ(door.touching_room, "Closet");
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(room_of(groups, g).doors_between, 0) << g;
    EXPECT_EQ(room_of(groups, g).wall_base, base) << g;
  }

  // Without the closet nothing names the room beyond.
  groups.pop_back();
  link_doors_between_rooms(groups, thickness);
  EXPECT_TRUE(door_of(groups, 0).across_wall);
  EXPECT_EQ(door_of(groups, 0).across_room, std::nullopt);
  EXPECT_EQ(door_of(groups, 0).touching_room, std::nullopt);
}

TEST(PlanDoorsBetween, DoorWithoutASquareNormalOnlyGetsTheFallback) {
  for (const PlanVector normal : {PlanVector{0, 0}, PlanVector{-700, 700}}) {
    std::vector<PlanGroup> groups = hall_and_den();
    groups.push_back(group_of(room_at("closet-1", "Closet", ten_feet, -five_feet)));
    groups[0].rooms[0].doors[0].normal = normal;
    link_doors_between_rooms(groups, thickness);

    const PlanDoor& door = door_of(groups, 0);
    EXPECT_FALSE(door.across_wall) << normal.x;
    EXPECT_EQ(door.across_room, "closet-1") << normal.x;
    EXPECT_EQ(room_of(groups, 1).doors_between, 0) << normal.x;
    EXPECT_EQ(room_of(groups, 2).doors_between, 0) << normal.x;
  }
}

TEST(PlanDoorsBetween, DoorWithoutASpanHasItsNamesClearedAndKeptEdgeRestored) {
  std::vector<PlanGroup> groups = hall_and_den();
  PlanDoor& door = groups[0].rooms[0].doors[0];
  door.span.reset();
  door.centre.reset();
  door.across_wall = true;
  door.across_room = "den-1";
  door.touching_room = "Den";
  door.kept_edge = KeptEdge{48, "3\" (kept)"};
  door.edge_words = "something else";
  link_doors_between_rooms(groups, thickness);

  const PlanDoor& linked = door_of(groups, 0);
  EXPECT_FALSE(linked.across_wall);
  EXPECT_EQ(linked.across_room, std::nullopt);
  EXPECT_EQ(linked.touching_room, std::nullopt);
  EXPECT_EQ(linked.edge_run, 48);
  EXPECT_EQ(linked.edge_words, "3\" (kept)");
  EXPECT_EQ(room_of(groups, 1).doors_between, 0);
}

TEST(PlanDoorsBetween, KeptEdgeThroughAWallBecomesTheThickness) {
  const struct {
    const char* what;
    bool through_wall;
    Length kept_run;
    std::optional<DoorSource> source;
    Length run;
    const char* words;
  } cases[] = {
      {"through the wall, measured door", true, 48, DoorSource{}, thickness,
       "5\" (through the wall, none measured)"},
      {"through the wall, no source", true, 48, std::nullopt, thickness,
       "5\" (through the wall, none measured)"},
      {"through the wall, a door the user put in", true, 48,
       DoorSource{"hall-1", 0, 0, false, true}, thickness, "5\" (through the wall)"},
      {"kept run already the thickness", true, thickness, DoorSource{}, thickness, "kept words"},
      {"not through a wall", false, 48, DoorSource{"hall-1", 0, 0, false, true}, 48, "kept words"},
  };
  for (const auto& c : cases) {
    std::vector<PlanGroup> groups = hall_and_den();
    if (!c.through_wall) groups.pop_back();
    PlanDoor& door = groups[0].rooms[0].doors[0];
    door.kept_edge = KeptEdge{c.kept_run, "kept words"};
    door.source = c.source;
    door.edge_run = 1;
    door.edge_words = "as built";
    link_doors_between_rooms(groups, thickness);

    EXPECT_EQ(door_of(groups, 0).across_wall, c.through_wall) << c.what;
    EXPECT_EQ(door_of(groups, 0).edge_run, c.run) << c.what;
    EXPECT_EQ(door_of(groups, 0).edge_words, c.words) << c.what;
  }
}

TEST(PlanDoorsBetween, DoorWithoutAKeptEdgeKeepsItsOwnEdge) {
  std::vector<PlanGroup> groups = hall_and_den();
  groups[0].rooms[0].doors[0].edge_run = 40;
  groups[0].rooms[0].doors[0].edge_words = "2 1/2\" (measured)";
  link_doors_between_rooms(groups, thickness);
  EXPECT_EQ(door_of(groups, 0).edge_run, 40);
  EXPECT_EQ(door_of(groups, 0).edge_words, "2 1/2\" (measured)");
}

TEST(PlanDoorsBetween, WhatAnEarlierPassTookOffIsPutBackFirst) {
  std::vector<PlanGroup> groups = hall_and_den();
  // The den was moved away since the last pass took the door off.
  PlanRoom& hall = groups[0].rooms[0];
  hall.doors.clear();
  PlanRoom& den = groups[1].rooms[0];
  den.doors_between = door_width;
  den.wall_base = base - door_width;
  link_doors_between_rooms(groups, thickness);
  EXPECT_EQ(room_of(groups, 1).wall_base, base);
  EXPECT_EQ(room_of(groups, 1).doors_between, 0);
  EXPECT_EQ(room_of(groups, 1).wall_base_text, units::length_text_whole_inches(base));
}

TEST(PlanDoorsBetween, WallListRunsGroupByGroupRoomByRoom) {
  std::vector<PlanGroup> groups = hall_and_den();
  groups[1].rooms.push_back(stairs_at("stairs-1", 5000, 0));
  const std::vector<ListedWall> walls = plan_wall_list(groups);
  ASSERT_EQ(walls.size(), 12u);
  EXPECT_EQ(walls[0], (ListedWall{0, 0, {0, 0}, {ten_feet, 0}, false}));
  EXPECT_EQ(walls[4].group, 1u);
  EXPECT_EQ(walls[4].start, (PlanPoint{ten_feet + thickness, 0}));
  EXPECT_EQ(walls[8], (ListedWall{1, 1, {5000, 0}, {5000 + ten_feet, 0}, true}));
}

TEST(PlanDoorsBetween, RoomWallUnderSpanFindsAnotherRoomsWallAlongTheSpan) {
  std::vector<PlanGroup> groups = hall_and_den();
  groups.push_back(group_of(room_at("closet-1", "Closet", ten_feet, -five_feet)));
  groups.push_back(group_of(stairs_at("stairs-1", -ten_feet, 3 * ten_feet)));
  const PointPair closet_west{{ten_feet, five_feet}, {ten_feet, -five_feet}};
  const PointPair hall_east{{ten_feet, 0}, {ten_feet, ten_feet}};

  const struct {
    const char* what;
    std::size_t left_out;
    PlanPoint e0;
    PlanPoint e1;
    std::optional<PointPair> wall;
  } cases[] = {
      {"the hall's own wall is left out", 0, {ten_feet, 100}, {ten_feet, 300}, closet_west},
      {"the first wall in list order", 1, {ten_feet, 100}, {ten_feet, 300}, hall_east},
      {"the span meets the wall only end to end",
       0,
       {ten_feet, five_feet},
       {ten_feet, ten_feet},
       std::nullopt},
      {"only one end on the wall's line", 0, {ten_feet, 100}, {ten_feet + 1, 300}, std::nullopt},
      {"a span of one point", 0, {ten_feet, 100}, {ten_feet, 100}, std::nullopt},
      {"along a stairs room's wall only",
       0,
       {-ten_feet, 3 * ten_feet + 100},
       {-ten_feet, 3 * ten_feet + 300},
       std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(room_wall_under_span(groups, c.left_out, 0, c.e0, c.e1), c.wall) << c.what;
  }
}

}  // namespace
}  // namespace plyfold::plan
