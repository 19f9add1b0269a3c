#include "plan/merge/opening_ends.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plyfold::plan::merge {
namespace {

using geom::PlanPoint;

// A 10'0 by 5'0 box whose wall 0 runs east from (0, 0) to (1920, 0), and
// the same box walked the other way round.
const std::vector<PlanPoint> east_first{{0, 0}, {1920, 0}, {1920, 960}, {0, 960}};
const std::vector<PlanPoint> west_first{{1920, 0}, {0, 0}, {0, 960}, {1920, 960}};

TEST(DistanceOnNewWall, TheOldWallsStartCarriedOntoTheNewWall) {
  struct Case {
    const std::vector<PlanPoint>* outline;
    PlanPoint a, b;
    units::Length from, width, fitted, expected;
    const char* what;
  };
  const Case cases[] = {
      // The old wall was the east half of the new one, walked the same way.
      {&east_first, {960, 0}, {1920, 0}, 192, 576, 1152, 1152, "lengthened before its start"},
      {&east_first, {960, 0}, {1920, 0}, 192, 576, 1153, 1152, "a sixteenth off the fitting"},
      {&east_first, {960, 0}, {1920, 0}, 192, 576, 1100, 1100, "far from the fitting"},
      // Walked the other way: from the old far end, less the opening.
      {&west_first, {0, 0}, {960, 0}, 192, 576, 1152, 1152, "the other way round"},
      // The old wall started before the new one: the fitting's distance.
      {&east_first, {-960, 0}, {960, 0}, 192, 576, 40, 40, "would start before the wall"},
      {&east_first, {960, 0}, {1920, 0}, 1500, 576, 2461, 2461, "would run past the wall"},
      {&east_first, {960, 0}, {1920, 0}, 192, 576, 77, 77, "no such wall"},
  };
  for (const Case& c : cases) {
    const std::size_t wall = std::string_view(c.what) == "no such wall" ? 9 : 0;
    EXPECT_EQ(distance_on_new_wall(*c.outline, wall, c.a, c.b, c.from, c.width, c.fitted),
              c.expected)
        << c.what;
  }
}

}  // namespace
}  // namespace plyfold::plan::merge
