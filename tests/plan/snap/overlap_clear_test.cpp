#include "plan/snap/overlap_clear.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/int128.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/snap/overlap.hpp"
#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

using snap_fixtures::first_group;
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

// One of three outlines with its first corner at (x, y), sized in whole
// sixteenths: a box, an L, or a right triangle (a slanted wall).
PlanRoom seeded_room(std::string id, int shape, units::Length x, units::Length y, units::Length w,
                     units::Length h) {
  PlanRoom room = box_room(std::move(id), x, y, x + w, y + h);
  if (shape == 1) {
    room.outline = {
        {x, y},    {x + w, y}, {x + w, y + h / 2}, {x + w / 2, y + h / 2}, {x + w / 2, y + h},
        {x, y + h}};
  } else if (shape == 2) {
    room.outline = {{x, y}, {x + w, y}, {x, y + h}};
  }
  return room;
}

// The nearest free whole-inch offset around (sx, sy) by a plain scan of a
// square of the grid, in the search's tie order; nothing when none in the
// square is nearer than the square's half side (a nearer one outside it
// cannot exist then).
std::optional<std::pair<units::Length, units::Length>> plain_scan(const Plan& plan,
                                                                  units::Length sx,
                                                                  units::Length sy, int inches) {
  using base::i128;
  OverlapGroup group;
  group.moving.push_back(make_overlap_entry(plan.groups[0].rooms[0]));
  for (std::size_t g = 1; g < plan.groups.size(); ++g) {
    group.other.push_back(make_overlap_entry(plan.groups[g].rooms[0]));
  }
  using Key = std::tuple<i128, i128, units::Length, units::Length, units::Length>;
  std::vector<Key> grid;
  for (int i = -inches; i <= inches; ++i) {
    for (int j = -inches; j <= inches; ++j) {
      const units::Length c = sx + 16 * i;
      const units::Length y = sy + 16 * j;
      const i128 d2 = i128{16 * i} * (16 * i) + i128{16 * j} * (16 * j);
      grid.emplace_back(d2, i128{c} * c + i128{y} * y, 16 * std::abs(j), c, y);
    }
  }
  std::ranges::sort(grid);
  const i128 limit = i128{16 * inches} * (16 * inches);
  for (const auto& [d2, from_start, w, c, y] : grid) {
    if (d2 > limit) break;
    if (!group_overlaps_at(group, c, y)) return std::pair{c, y};
  }
  return std::nullopt;
}

TEST(OverlapClear, TheSearchAnswersAsAPlainScanOfTheWholeInchGrid) {
  std::mt19937 random(20261218);
  const auto between = [&](units::Length lo, units::Length hi) {
    return std::uniform_int_distribution<units::Length>(lo, hi)(random);
  };
  int searched = 0;
  for (int seed = 0; seed < 12; ++seed) {
    std::vector<PlanRoom> rooms{
        seeded_room("A", seed % 3, 0, 0, between(300, 700), between(300, 700))};
    const units::Length sx = between(-50, 50);
    const units::Length sy = between(-50, 50);
    for (int k = 0; k < 3; ++k) {
      rooms.push_back(seeded_room("O" + std::to_string(k), (seed + k + 1) % 3, between(-600, 500),
                                  between(-600, 500), between(300, 900), between(300, 900)));
    }
    const Plan plan = plan_of_rooms(std::move(rooms));
    const auto scanned = plain_scan(plan, sx, sy, 48);
    ASSERT_TRUE(scanned) << seed;
    const ClearPlacement placed = place_group_clear(plan, first_group, 5, 5, {sx, sy, sx, sy}, 0);
    if (*scanned == std::pair{sx, sy}) {
      EXPECT_EQ(placed, no_objection) << seed;
      continue;
    }
    ++searched;
    EXPECT_EQ(placed, (ClearPlacement{scanned->first, scanned->second, 1, 1})) << seed;
  }
  EXPECT_GE(searched, 6) << searched;  // most seeds overlap at the target and reach the search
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
}  // namespace plyfold::plan::snap
