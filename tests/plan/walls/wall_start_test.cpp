/*
 * Checks how the start of a wall drawing is placed, refused and described next to rooms already in
 * the plan. Lengths are sixteenths of an inch, 192 a foot. The typed-distance and wording tests
 * work on a hand-built wall record, the free-floor test takes its snap set from a real plan, and
 * the corner-stepping test edits one room in place between calls. Refusals come back as the
 * sentence shown to the user, so the exact text is part of what is tested.
 */
#include "plan/walls/wall_start.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;

// A 10'0 wall of the den running right from its nearer corner, its outer
// face 4 inches up.
snap::RoomOnWall level_wall(units::Length thickness = 64) {
  // The fields are filled by position. The outward offset follows the thickness, so a thickness of
  // 0 puts the outer face on the room's own edge.
  return snap::RoomOnWall{"D1",      "Den",          {0, 0},        {1920, 0},
                          thickness, {0, thickness}, {0, thickness}};
}

// A typed distance is measured from the near corner towards the far one, then moved out by the
// offset: 96 along the wall turned to the left gives (-96, 64).
TEST(WallStart, TypedDistancesAlongASquareWall) {
  const snap::RoomOnWall wall = level_wall();
  EXPECT_EQ(typed_start_on_wall(wall, 0), (PlanPoint{0, 64}));
  EXPECT_EQ(typed_start_on_wall(wall, 1920), (PlanPoint{1920, 64}));
  // Both ends of the wall are allowed, so 1920 is accepted and one sixteenth more is not. A
  // distance below zero gets the same sentence as one that is too long.
  EXPECT_EQ(typed_start_on_wall(wall, 1921),
            std::unexpected(std::string("That's past the wall's end: the wall is 10'0.")));
  EXPECT_EQ(typed_start_on_wall(wall, -1),
            std::unexpected(std::string("That's past the wall's end: the wall is 10'0.")));
  snap::RoomOnWall left = wall;
  left.far_corner = {-1920, 0};
  EXPECT_EQ(typed_start_on_wall(left, 96), (PlanPoint{-96, 64}));
  snap::RoomOnWall down = wall;
  down.far_corner = {0, -960};
  // The offset is stored, not derived from the corners, so a wall turned upright needs its own
  // sideways offset. The start is then 64 out in x and 96 along in y.
  down.offset = {-64, 0};
  EXPECT_EQ(typed_start_on_wall(down, 96), (PlanPoint{-64, -96}));
  const std::string square = "Type a distance on a square wall. On an angled wall, click the spot.";
  // The direction is judged before the distance: even 0, which would be the corner itself, is
  // refused on a slanted wall.
  snap::RoomOnWall slanted = wall;
  slanted.far_corner = {960, 960};
  EXPECT_EQ(typed_start_on_wall(slanted, 0), std::unexpected(square));
  // A wall whose corners coincide has no direction to measure along, so it gets the refusal of an
  // angled wall.
  snap::RoomOnWall point = wall;
  point.far_corner = point.near_corner;
  EXPECT_EQ(typed_start_on_wall(point, 0), std::unexpected(square));
}

TEST(WallStart, RefusalsAndPlaceTextsOfARoomThePointIsIn) {
  struct Case {
    snap::ContainingRoom room;
    const char* refusal;
    const char* place;
  };
  // The flag tells the room itself (true) from the band of its wall (false). Inside the room, the
  // thickness changes only the advice: with none the user may start on the wall, with 64 only past
  // it. The place text stays the same for both.
  const Case cases[] = {
      {{"Den", 0, true}, "That's inside Den. Start on its wall, or outside it.", "Inside Den"},
      {{"Den", 64, true}, "That's inside Den. Start past its wall, or outside it.", "Inside Den"},
      {{"Den", 64, false},
       "That's in Den's wall (4\"). Start past it, or outside it.",
       "In Den's wall (4\")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(start_refusal_text(c.room), c.refusal);
    EXPECT_EQ(point_place_text(c.room), c.place);
  }
}

TEST(WallStart, AStartInFreeFloorMakesTheDrawing) {
  Plan plan;
  plan.groups.resize(1);
  PlanRoom den;
  den.id = den.name = "Den";
  den.outline = {{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  plan.groups[0].rooms = {den};
  const std::vector<snap::SnapRoom> set = snap::wall_snap_set(plan, 64);
  // The point is 100 left of the den's edge, which clears the wall's 64.
  const auto drawing = start_at_point(set, {-100, 0});
  ASSERT_TRUE(drawing.has_value());
  EXPECT_EQ(drawing->corners, (std::vector<PlanPoint>{{-100, 0}}));
  // The drawing carries the whole snap set it was started against, not just its first corner.
  EXPECT_EQ(drawing->snap_rooms, set);
  // The outline's y runs from 0 to 1920, yet -100 counts as inside: y in the snap set has the
  // opposite sign to y in the plan's outline. The next point is 32 left of the edge, within the 64
  // of the wall.
  EXPECT_EQ(start_at_point(set, {100, -100}),
            std::unexpected(std::string("That's inside Den. Start past its wall, or outside it.")));
  EXPECT_EQ(
      start_at_point(set, {-32, -100}),
      std::unexpected(std::string("That's in Den's wall (4\"). Start past it, or outside it.")));
}

TEST(WallStart, WhereAStartSitsInWords) {
  snap::RoomOnWall bare = level_wall(0);
  struct Case {
    const char* what;
    PlanPoint far;
    PlanPoint point;
    units::Length thickness;
    const char* text;
    const char* sentence;
  };
  // The near corner stays at (0, 0). The points (5, 0) and (3, 4) are both 5 from it, but only the
  // level wall reports that distance; on the slanted one the start still counts as the corner.
  // With a thickness, (0, 64) is straight out from the corner, so the sentence says "in line with"
  // while the short text names just the wall.
  const Case cases[] = {
      {"on the corner", {1920, 0}, {0, 0}, 0, "on Den's corner", "On Den's corner"},
      {"5 along a level wall",
       {1920, 0},
       {5, 0},
       0,
       "on Den's wall",
       "On Den's wall, 5/16\" from the corner"},
      {"5 along a slanted wall", {1920, 1920}, {3, 4}, 0, "on Den's corner", "On Den's corner"},
      {"2'0 along", {1920, 0}, {384, 0}, 0, "on Den's wall", "On Den's wall, 2'0 from the corner"},
      {"past the wall at its corner",
       {1920, 0},
       {0, 64},
       64,
       "past Den's wall (4\")",
       "Past Den's wall (4\"), in line with its corner"},
      {"past the wall along it",
       {1920, 0},
       {384, 64},
       64,
       "past Den's wall (4\")",
       "Past Den's wall (4\"), 2'0 from the corner"},
  };
  for (const Case& c : cases) {
    snap::RoomOnWall wall = bare;
    wall.far_corner = c.far;
    wall.point = c.point;
    wall.thickness = c.thickness;
    // The offset has to change with the thickness, or the point would no longer lie on the outer
    // face.
    wall.offset = {0, c.thickness};
    EXPECT_EQ(start_point_place_text(wall), c.text) << c.what;
    EXPECT_EQ(start_place_sentence(wall), c.sentence) << c.what;
  }
  // A name ending in s takes a bare apostrophe. The point is still the corner, as set by the
  // helper.
  snap::RoomOnWall closets = bare;
  closets.name = "Closets";
  EXPECT_EQ(start_point_place_text(closets), "on Closets' corner");
}

TEST(WallStart, SteppingTheStartCorner) {
  Plan plan;
  plan.groups.resize(1);
  PlanRoom square;
  square.outline = {{0, 0}, {960, 0}, {960, 960}, {0, 960}};
  plan.groups[0].rooms = {square};
  plan.groups[0].start_point.at = {0, 0};
  // A reference into the plan, so each change below is seen by the next call. Resizing the groups
  // or rooms here would leave it dangling.
  PlanRoom& room = plan.groups[0].rooms[0];
  // The origin sits on corner 0, which leaves 1, 2 and 3 as candidates. Corner 3 is the last, and
  // stepping on from it gives no index instead of wrapping round.
  room.start_corner = 3;
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::nullopt);
  room.start_corner.reset();
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::optional<std::size_t>{1});
  room.start_corner = 1;
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::optional<std::size_t>{2});
  room.start_corner = 0;  // the origin is no candidate: the first one
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::optional<std::size_t>{1});
  plan.groups[0].start_point.at = {5, 5};  // off the outline: every corner
  room.start_corner = 3;
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::nullopt);
  room.start_corner.reset();
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::optional<std::size_t>{0});
  // Once the room has a measurer, stepping wraps: from corner 3 it goes back to 0, where the same
  // room without one gave no index. An unset corner still begins at the first candidate.
  room.measured_by = "Pat";
  room.start_corner = 3;
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::optional<std::size_t>{0});
  room.start_corner = 1;
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::optional<std::size_t>{2});
  room.start_corner.reset();
  EXPECT_EQ(step_start_corner_index(plan, {0, 0}), std::optional<std::size_t>{0});
  // The plan has a single group, so a ref to group 1 finds no room and gives no index.
  EXPECT_EQ(step_start_corner_index(plan, {1, 0}), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan::walls
