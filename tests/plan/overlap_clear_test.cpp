#include "plan/overlap_clear.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snap_fixtures.hpp"

namespace plyfold::plan {
namespace {

using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

const std::vector<std::size_t> first_group{0};
constexpr ClearPlacement no_objection{};

// A five-foot room A at the origin and a five-foot room B to its right
// from x 2000; the target puts A right on top of B.
Plan a_and_b() {
  return plan_of_rooms({box_room("A", 0, 0, 960, 960), box_room("B", 2000, 0, 2960, 960)});
}

TEST(OverlapClear, AFreeTargetIsNeverObjectedTo) {
  const Plan plan = a_and_b();
  for (const std::uint16_t flags : {0, 1, 256, 257}) {
    EXPECT_EQ(place_group_clear(plan, first_group, 5, 5, {100, 16, 96, 0}, flags), no_objection);
  }
}

TEST(OverlapClear, OnlyDrawnRoomsNamedHoleSitOverOtherRooms) {
  struct Case {
    std::string name;
    bool drawn;
    bool merged;
    bool stairs;
    bool hole;
  };
  const std::vector<Case> cases{
      {"Hole", true, false, false, true},   {"Hole 2", true, false, false, true},
      {"Holes", true, false, false, false}, {"hole", true, false, false, false},
      {"Hole", false, false, false, false}, {"Hole", true, true, false, false},
      {"Hole", true, false, true, false},
  };
  for (const Case& c : cases) {
    Plan plan = a_and_b();
    PlanRoom& room = plan.groups[0].rooms[0];
    room.name = c.name;
    if (c.drawn) room.measured_by = "Pat";
    if (c.merged) room.merge.emplace();
    if (c.stairs) room.stairs.emplace();
    EXPECT_EQ(room_is_hole(room), c.hole) << c.name;
    const ClearPlacement placed = place_group_clear(plan, first_group, 5, 5, {2000, 0, 2000, 0}, 0);
    EXPECT_EQ(placed.x_dropped == clear_no_objection, c.hole) << c.name;
  }
}

TEST(OverlapClear, APickThatOverlapsBeforeThePointerMovesStaysUnobjected) {
  const Plan plan =
      plan_of_rooms({box_room("A", 0, 0, 960, 960), box_room("B", 500, 0, 1460, 960)});
  EXPECT_EQ(place_group_clear(plan, first_group, 0, 0, {0, 0, 0, 0}, 0), no_objection);
  EXPECT_NE(place_group_clear(plan, first_group, 1, 0, {0, 0, 0, 0}, 0).x_dropped,
            clear_no_objection);
}

TEST(OverlapClear, GivingUpOneAxisThenBoth) {
  // B below A's landing spot: the y line-up (to y 100) pulls A onto B.
  const Plan plan =
      plan_of_rooms({box_room("A", 0, 0, 960, 960), box_room("B", 3000, 1000, 3960, 1960)});
  // x lined up (3000), y lined up (100), plain rounding (3008, -1000).
  EXPECT_EQ(place_group_clear(plan, first_group, 9, 9, {3000, 100, 3008, -1000}, 0x0001),
            (ClearPlacement{3000, -1000, 0, 1}));
  // Only the plain offset is free of B: both go.
  EXPECT_EQ(place_group_clear(plan, first_group, 9, 9, {3000, 100, 5000, 100}, 0x0100),
            (ClearPlacement{5000, 100, 1, 0}));
  EXPECT_EQ(place_group_clear(plan, first_group, 9, 9, {3000, 100, 5000, -1000}, 0),
            (ClearPlacement{5000, -1000, 1, 1}));
}

TEST(OverlapClear, TheSearchFindsTheNearestFreeOffsetByTheTieOrder) {
  const Plan plan = a_and_b();
  // Left (1040, 0), right (2960, 0), up and down (2000, ±960) are all 960
  // away: the smallest c² + y² wins.
  EXPECT_EQ(place_group_clear(plan, first_group, 5, 5, {2000, 0, 2000, 0}, 0),
            (ClearPlacement{1040, 0, 1, 1}));
  // From sx 2005 the row steps stay on whole inches from sx: 2965 to the
  // right and 1029 to the left; rows 960 up and down then tie on the
  // distance, beat (2965, 0) on c² + y², and the smaller y wins.
  EXPECT_EQ(place_group_clear(plan, first_group, 5, 5, {2005, 0, 2005, 0}, 0),
            (ClearPlacement{2005, -960, 1, 1}));
}

TEST(OverlapClear, ASlantedWallIsMetByContactPointsOnWholeInches) {
  PlanRoom wedge;
  wedge.id = wedge.name = "Wedge";
  wedge.outline = {{2000, 0}, {2960, 0}, {2000, 960}};
  const Plan plan = plan_of_rooms({box_room("A", 0, 0, 960, 960), wedge});
  // A's corner lands on the slanted wall half way along it.
  EXPECT_EQ(place_group_clear(plan, first_group, 5, 5, {2000, 0, 2000, 0}, 0),
            (ClearPlacement{2480, 480, 1, 1}));
}

TEST(OverlapClear, NothingFreeWithinTwoHundredFeetLeavesThePickWhereItWas) {
  const Plan plan = plan_of_rooms(
      {box_room("A", 0, 0, 960, 960), box_room("Field", -100000, -100000, 100000, 100000)});
  EXPECT_EQ(place_group_clear(plan, first_group, 5, 5, {16, 16, 16, 16}, 0),
            (ClearPlacement{0, 0, 1, 1}));
}

TEST(OverlapClear, UnplacedGroupsAndBadIndicesTakeNoPart) {
  Plan plan = a_and_b();
  plan.groups[1].kind = PlanGroupKind::unplaced;
  EXPECT_EQ(place_group_clear(plan, first_group, 5, 5, {2000, 0, 2000, 0}, 0), no_objection);
  const std::vector<std::size_t> bad{7};
  EXPECT_EQ(place_group_clear(a_and_b(), bad, 5, 5, {2000, 0, 2000, 0}, 0), no_objection);
}

}  // namespace
}  // namespace plyfold::plan
