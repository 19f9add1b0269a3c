#include "plan/walls/door_clear.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "plan/model/room.hpp"

namespace plyfold::plan::walls {
namespace {

PlanRoom room_with(Ring outline) {
  PlanRoom room;
  room.outline = std::move(outline);
  return room;
}

// 3000 wide, 10 feet deep.
const Ring box{{0, 0}, {3000, 0}, {3000, 1920}, {0, 1920}};

TEST(DoorClear, StraightInToTheFarWall) {
  const PlanRoom room = room_with(box);
  struct Case {
    const char* what;
    units::Length x1, y1, x2, y2, dx, dy;
    std::optional<units::Length> clear;
  };
  const Case cases[] = {
      {"part of the wall, straight in", 1000, 0, 1576, 0, 0, 1, 1920},
      {"a long direction counts only as a direction", 1000, 0, 1576, 0, 0, 5000, 1920},
      {"the span is the whole edge, which is skipped", 0, 0, 3000, 0, 0, 1, 1920},
      {"the span the other way round", 3000, 0, 0, 0, 0, 1, 1920},
      {"out of a convex room", 1000, 0, 1576, 0, 0, -1, std::nullopt},
      {"no direction", 1000, 0, 1576, 0, 0, 0, std::nullopt},
      {"from the side wall", 0, 500, 0, 900, 1, 0, 3000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(door_clear_distance(room, c.x1, c.y1, c.x2, c.y2, c.dx, c.dy), c.clear) << c.what;
  }
}

TEST(DoorClear, TheNearestWallMetIsTakenNotTheFirstInOutlineOrder) {
  // A room shaped like a C: the line down from the top wall meets the
  // inner walls at 640 and 1280 and the bottom at 1920; the bottom comes
  // first in outline order.
  const PlanRoom room = room_with({{1920, 1280},
                                   {1920, 1920},
                                   {0, 1920},
                                   {0, 0},
                                   {1920, 0},
                                   {1920, 640},
                                   {640, 640},
                                   {640, 1280}});
  EXPECT_EQ(door_clear_distance(room, 1200, 0, 1600, 0, 0, 1), 640);
}

TEST(DoorClear, TheFarPointRoundsTowardZero) {
  // (-1, 1024) has the unit (-1, 1024): the far point lies 187 to the
  // left, not 188, 192000 down. An edge ending exactly there is met; one
  // ending a sixteenth further left is not.
  const units::Length mx = 1000;
  const PlanRoom reached = room_with({{mx - 187, 192000}, {mx - 100, 192000}, {mx - 100, 200000}});
  const PlanRoom missed = room_with({{mx - 188, 192000}, {mx - 300, 192000}, {mx - 300, 200000}});
  EXPECT_TRUE(door_clear_distance(reached, 800, 0, 1200, 0, -1, 1024).has_value());
  EXPECT_EQ(door_clear_distance(missed, 800, 0, 1200, 0, -1, 1024), std::nullopt);
}

TEST(DoorClear, TheMiddleOfAFarSpanDoesNotOverflow) {
  const units::Length top = std::numeric_limits<units::Length>::max();
  const PlanRoom room = room_with({{top - 10, 0}, {top, 0}, {top, 1920}, {top - 10, 1920}});
  EXPECT_EQ(door_clear_distance(room, top - 8, 0, top - 2, 0, 0, 1), 1920);
}

}  // namespace
}  // namespace plyfold::plan::walls
