/*
 * Pins where a straight path first enters a room's footprint, walls included. Paths go to
 * first_room_run_into with a set built by snap_set_of; the answer is a room index into that set
 * and the fraction t of the path covered at entry. The first test varies the path against one
 * room, the second lets two rooms compete.
 */
#include "plan/snap/run_into.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/snap/snap_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::snap {
namespace {

using geom::PlanPoint;
using snap_fixtures::box_room;

// In the snapping frame the den's floor spans x 0..1920, y -1920..0; its
// footprint with 4-inch walls x -64..1984, y -1984..64.
TEST(RunInto, WallsAgainstOneRoom) {
  const std::vector<SnapRoom> set = snap_fixtures::snap_set_of({box_room("Den", 0, 0, 1920, 1920)});
  struct Case {
    const char* what;
    PlanPoint s, e;
    std::optional<Fraction> t;
  };
  // Entry means reaching the interior, so touching the boundary or running along it gives none.
  // Across it, the face x = -64 lies 236 of 600 along, 59/150; the wedge path drops 136 of 190 to
  // y = 64, 68/95.
  const Case cases[] = {
      {"clear of it", {-200, 100}, {-200, -100}, std::nullopt},
      {"along its face", {-64, 200}, {-64, -2200}, std::nullopt},
      {"touching its corner at one point", {-164, -36}, {36, 164}, std::nullopt},
      {"ending on its corner", {-164, 164}, {-64, 64}, std::nullopt},
      {"across it", {-300, -500}, {300, -500}, Fraction{59, 150}},
      {"into the corner wedge", {-32, 200}, {-32, 10}, Fraction{68, 95}},
      {"from inside", {100, -100}, {200, -100}, Fraction{0, 1}},
      {"no length", {100, -100}, {100, -100}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<RoomRunInto> got = first_room_run_into(set, c.s, c.e);
    ASSERT_EQ(got.has_value(), c.t.has_value()) << c.what;
    if (got) {
      EXPECT_EQ(got->room, 0u) << c.what;
      EXPECT_EQ(got->t, *c.t) << c.what;
    }
  }
}

TEST(RunInto, TheNearerEntryWinsAndTheEarlierOnATie) {
  // West spans x 0..960, East x 2000..2960, both y -960..0.
  const std::vector<SnapRoom> set = snap_fixtures::snap_set_of(
      {box_room("East", 2000, 0, 2960, 960), box_room("West", 0, 0, 960, 960)});
  // West, second in the set, is entered at x = -64, 936 of 5000 along, so set order must not
  // outrank distance; East follows at x = 1936.
  const auto got = first_room_run_into(set, {-1000, -480}, {4000, -480});
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->room, 1u);
  EXPECT_EQ(got->t, (Fraction{117, 625}));
  // Both rooms entered at once: the first in the set is kept.
  const std::vector<SnapRoom> twins =
      snap_fixtures::snap_set_of({box_room("A", 0, 0, 960, 960), box_room("B", 0, 0, 960, 960)});
  EXPECT_EQ(first_room_run_into(twins, {-1000, -480}, {1000, -480})->room, 0u);
}

}  // namespace
}  // namespace plyfold::plan::snap
