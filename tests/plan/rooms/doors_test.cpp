#include "plan/rooms/doors.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "door_fixtures.hpp"
#include "plan/rooms/door_fixtures.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using test::heights_with;
using test::threshold_to;
using units::length_text;

// 12 feet along x, 10 feet along y.
using test::kRoom;

job::DrawnRoom room_with_doors(std::vector<job::DrawnDoor> doors) {
  job::DrawnRoom room;
  room.id = "den";
  room.name = "Den";
  room.corners = {{"0'0", "0'0"}, {"12'0", "0'0"}, {"12'0", "10'0"}, {"0'0", "10'0"}};
  room.doors = std::move(doors);
  return room;
}

using test::drawn_door;

// A door held by its two ends, with nothing to fall back on.
DoorOnOutline door_between(PlanPoint near_end, PlanPoint far_end, units::Length width) {
  DoorOnOutline door;
  door.near_end = near_end;
  door.far_end = far_end;
  door.width = width;
  return door;
}

job::DrawnDoor fitted(std::uint64_t wall, units::Length at, units::Length width) {
  return drawn_door(wall, length_text(at), length_text(width));
}

TEST(PlanDoorsFittedFromDrawn, EndsLaidOnTheOutline) {
  job::DrawnDoor door = drawn_door(1, "2'0", "3'0");
  door.to = "VP";
  door.into = "0'6";
  door.kind = job::DoorKind::doorwall;
  door.exterior = threshold_to("deck");
  door.heights = heights_with("oak");
  const auto got = door_on_outline_from_drawn(room_with_doors({door}), kRoom, 0);
  ASSERT_TRUE(got.has_value());

  DoorOnOutline want;
  want.on_known_wall = true;
  want.wall = 1;
  want.at = 384;
  want.into = 96;
  want.to = "VP";
  want.exterior = door.exterior;
  want.heights = door.heights;
  want.near_end = {2304, 384};
  want.far_end = {2304, 960};
  want.width = 576;
  want.doorwall = true;
  EXPECT_EQ(*got, want);
}

TEST(PlanDoorsFittedFromDrawn, SlantedWallRoundsEachCoordinate) {
  // A 3-4-5 wall: 100 along it is (60, 80) exactly; 1 along is (0.6, 0.8).
  const std::vector<PlanPoint> outline{{0, 0}, {300, 400}, {0, 400}};
  const auto got = door_on_outline_from_drawn(
      room_with_doors({drawn_door(0, "0'0 1/16", "0'6 1/4")}), outline, 0);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->near_end, (PlanPoint{1, 1}));
  EXPECT_EQ(got->far_end, (PlanPoint{61, 81}));
}

TEST(PlanDoorsFittedFromDrawn, LeftOutWhenItDoesNotRead) {
  job::DrawnDoor negative_run = drawn_door(0, "1'0", "3'0");
  negative_run.into = "-0'2";
  const job::DrawnRoom room = room_with_doors({
      drawn_door(0, "1'0", "3'0"),   // 0: fine
      drawn_door(0, "abc", "3'0"),   // 1: offset does not read
      drawn_door(0, "1'0", "wide"),  // 2: width does not read
      drawn_door(4, "1'0", "3'0"),   // 3: no wall 4 on four corners
      negative_run,                  // 4: fine, without a run
  });
  EXPECT_FALSE(door_on_outline_from_drawn(room, kRoom, 1));
  EXPECT_FALSE(door_on_outline_from_drawn(room, kRoom, 2));
  EXPECT_FALSE(door_on_outline_from_drawn(room, kRoom, 3));
  EXPECT_FALSE(door_on_outline_from_drawn(room, kRoom, 5));  // no such door
  // Wall 3 is on the room's own corners but not on a three-corner outline.
  const std::vector<PlanPoint> triangle{{0, 0}, {2304, 0}, {0, 1920}};
  EXPECT_FALSE(
      door_on_outline_from_drawn(room_with_doors({drawn_door(3, "1'0", "3'0")}), triangle, 0));

  const auto listed = drawn_doors_on_outline(room, kRoom);
  ASSERT_EQ(listed.size(), 2U);
  EXPECT_EQ(listed[0].near_end, (PlanPoint{192, 0}));
  EXPECT_FALSE(listed[1].into.has_value());
  EXPECT_TRUE(drawn_doors_on_outline(job::DrawnRoom{}, kRoom).empty());
}

TEST(PlanDoorsFitted, UnchangedOutlineGivesTheSameDoorsBack) {
  job::DrawnDoor plain = drawn_door(0, "1'0", "3'0");
  job::DrawnDoor full = drawn_door(2, "4'6 1/2", "2'8");
  full.to = "CER";
  full.into = "0'4";
  full.kind = job::DoorKind::doorwall;
  full.exterior = threshold_to("porch");
  full.exterior->transition = "T";
  full.heights = heights_with("shoe");
  const job::DrawnRoom room = room_with_doors({plain, full});
  const auto doors = drawn_doors_on_outline(room, kRoom);
  for (const bool keep : {false, true}) {
    const FittedDoors got = doors_to_openings(kRoom, doors, keep);
    EXPECT_EQ(got.dropped, 0U);
    EXPECT_EQ(got.doors, (std::vector<job::DrawnDoor>{plain, full}));
  }
}

TEST(PlanDoorsFitted, PlainDoorKindIsLeftAbsent) {
  job::DrawnDoor marked = drawn_door(0, "1'0", "3'0");
  marked.kind = job::DoorKind::door;
  const auto doors = drawn_doors_on_outline(room_with_doors({marked}), kRoom);
  const FittedDoors got = doors_to_openings(kRoom, doors, false);
  ASSERT_EQ(got.doors.size(), 1U);
  EXPECT_FALSE(got.doors[0].kind.has_value());
}

TEST(PlanDoorsFitted, FlippedRoomMatchesEndsNotWallNumbers) {
  const auto doors = drawn_doors_on_outline(room_with_doors({drawn_door(0, "1'0", "3'0")}), kRoom);
  ASSERT_EQ(doors.size(), 1U);
  // The flip mirrors x about the room's middle and reverses the corner
  // order; the door's ends go with the mirror.
  DoorOnOutline mirrored = doors[0];
  mirrored.near_end = {2304 - 192, 0};
  mirrored.far_end = {2304 - 768, 0};
  const std::vector<PlanPoint> flipped{{2304, 1920}, {0, 1920}, {0, 0}, {2304, 0}};
  const FittedDoors got = doors_to_openings(flipped, std::vector{mirrored}, true);
  EXPECT_EQ(got.dropped, 0U);
  EXPECT_EQ(got.doors, (std::vector{fitted(2, 1536, 576)}));
}

TEST(PlanDoorsFitted, BothEndsOnOneWallBeatAnEarlierWallHoldingTheMiddle) {
  // Wall 0 runs from x 500 to 700 on y 0, holding the door's middle (600)
  // but neither end; wall 4 runs back from x 1000 to 0 on the same line.
  const std::vector<PlanPoint> outline{{500, 0},  {700, 0}, {700, 100}, {1000, 100},
                                       {1000, 0}, {0, 0},   {0, 200},   {500, 200}};
  const FittedDoors got =
      doors_to_openings(outline, std::vector{door_between({400, 0}, {800, 0}, 400)}, false);
  EXPECT_EQ(got.doors, (std::vector{fitted(4, 200, 400)}));
}

TEST(PlanDoorsFitted, MiddleDecidesWhenOnlyOneEndIsOnTheWall) {
  struct Case {
    const char* what;
    DoorOnOutline door;
    job::DrawnDoor want;
  };
  const Case cases[] = {
      // The far end is 2 off the line, the middle 1: the middle places it.
      {"far end off the line", door_between({100, 0}, {700, 2}, 600), fitted(0, 100, 600)},
      // Runs past the corner: placed by its middle, then held inside.
      {"past the far corner", door_between({1800, 0}, {2400, 0}, 600), fitted(0, 1704, 600)},
      {"before the first corner", door_between({-100, 0}, {500, 0}, 600), fitted(0, 0, 600)},
  };
  for (const Case& c : cases) {
    const FittedDoors got = doors_to_openings(kRoom, std::vector{c.door}, false);
    EXPECT_EQ(got.dropped, 0U) << c.what;
    EXPECT_EQ(got.doors, (std::vector{c.want})) << c.what;
  }
}

TEST(PlanDoorsFitted, OneSixteenthOffTheLineFitsTwoDoNot) {
  struct Case {
    units::Length off;
    bool fits;
  };
  for (const Case c :
       {Case{0, true}, Case{1, true}, Case{-1, true}, Case{2, false}, Case{-2, false}}) {
    // Along wall 0 (y 0) and along wall 1 (x 2304), both ends off alike.
    const DoorOnOutline along_x = door_between({192, c.off}, {768, c.off}, 576);
    const DoorOnOutline along_y = door_between({2304 + c.off, 384}, {2304 + c.off, 960}, 576);
    const FittedDoors got = doors_to_openings(kRoom, std::vector{along_x, along_y}, false);
    EXPECT_EQ(got.dropped, c.fits ? 0U : 2U) << c.off;
    if (c.fits) {
      EXPECT_EQ(got.doors, (std::vector{fitted(0, 192, 576), fitted(1, 384, 576)}));
    }
  }
}

TEST(PlanDoorsFitted, DoorAcrossTheWallFallsBackOnlyWhenAllowed) {
  // Both ends on wall 0's box, but the door runs across it.
  DoorOnOutline across = door_between({300, -200}, {300, 376}, 576);
  across.on_known_wall = true;
  across.wall = 0;
  across.at = 2000;  // the old place, now past where a 3'0 door fits

  EXPECT_EQ(doors_to_openings(kRoom, std::vector{across}, false).dropped, 1U);
  const FittedDoors kept = doors_to_openings(kRoom, std::vector{across}, true);
  EXPECT_EQ(kept.doors, (std::vector{fitted(0, 2304 - 576, 576)}));

  DoorOnOutline unknown = across;
  unknown.on_known_wall = false;
  EXPECT_EQ(doors_to_openings(kRoom, std::vector{unknown}, true).dropped, 1U);
  DoorOnOutline past_corners = across;
  past_corners.wall = 4;
  EXPECT_EQ(doors_to_openings(kRoom, std::vector{past_corners}, true).dropped, 1U);
}

TEST(PlanDoorsFitted, TooWideOrNoWidthIsDroppedEvenWithTheFallback) {
  DoorOnOutline too_wide = door_between({0, 0}, {2400, 0}, 2400);
  too_wide.on_known_wall = true;
  DoorOnOutline no_width = door_between({192, 0}, {192, 0}, 0);
  no_width.on_known_wall = true;
  DoorOnOutline negative = door_between({192, 0}, {100, 0}, -92);
  negative.on_known_wall = true;
  const DoorOnOutline fits = door_between({192, 0}, {768, 0}, 576);
  const FittedDoors got =
      doors_to_openings(kRoom, std::vector{too_wide, fits, no_width, negative}, true);
  EXPECT_EQ(got.dropped, 3U);
  EXPECT_EQ(got.doors, (std::vector{fitted(0, 192, 576)}));
  // As wide as the wall is still a fit.
  EXPECT_EQ(
      doors_to_openings(kRoom, std::vector{door_between({0, 0}, {2304, 0}, 2304)}, false).doors,
      (std::vector{fitted(0, 0, 2304)}));
}

TEST(PlanDoorsFitted, WallsOfNoLengthAreNeverChosen) {
  // Corner 1 is repeated: wall 1 has no length, and the door lies on wall 2.
  const std::vector<PlanPoint> outline{{0, 0}, {2304, 0}, {2304, 0}, {2304, 1920}, {0, 1920}};
  DoorOnOutline door = door_between({2304, 384}, {2304, 960}, 576);
  const FittedDoors got = doors_to_openings(outline, std::vector{door}, false);
  EXPECT_EQ(got.doors, (std::vector{fitted(2, 384, 576)}));
  // Starting on the repeated corner: a one-sixteenth door there would be
  // "held" by the wall of no length, and dropped as wider than it.
  const std::vector<PlanPoint> from_repeat{{2304, 0}, {2304, 0}, {2304, 1920}, {0, 1920}, {0, 0}};
  EXPECT_EQ(
      doors_to_openings(from_repeat, std::vector{door_between({2304, 0}, {2304, 0}, 1)}, false)
          .doors,
      (std::vector{fitted(1, 0, 1)}));
}

TEST(PlanDoorsFitted, EmptyOutlineDropsEveryDoor) {
  DoorOnOutline known = door_between({192, 0}, {768, 0}, 576);
  known.on_known_wall = true;
  const FittedDoors got = doors_to_openings({}, std::vector{known, known}, true);
  EXPECT_TRUE(got.doors.empty());
  EXPECT_EQ(got.dropped, 2U);
}

TEST(PlanDoorsFitted, HugeCoordinatesDoNotOverflow) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const std::vector<PlanPoint> outline{{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}};
  const FittedDoors got =
      doors_to_openings(outline,
                        std::vector{door_between({kMin, kMin}, {kMax, kMax}, 576),
                                    door_between({0, kMin}, {576, kMin}, 576)},
                        false);
  EXPECT_EQ(got.dropped + got.doors.size(), 2U);
}

}  // namespace
}  // namespace plyfold::plan
