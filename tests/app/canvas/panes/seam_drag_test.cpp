#include "app/canvas/panes/seam_drag.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace plyfold::app::canvas {
namespace {

using Cuts = std::vector<units::Length>;

TEST(SeamDrag, ValidFillCutsTakesOnlyAWholeIncreasingListInsideTheFill) {
  const units::Length L = 320;
  EXPECT_EQ(valid_fill_cuts(L, 3, Cuts{96, 160}), (Cuts{96, 160}));
  EXPECT_EQ(valid_fill_cuts(L, 1, Cuts{}), Cuts{});
  EXPECT_FALSE(valid_fill_cuts(L, 3, Cuts{96, 96}));   // an equal pair
  EXPECT_FALSE(valid_fill_cuts(L, 2, Cuts{0}));        // at 0
  EXPECT_FALSE(valid_fill_cuts(L, 2, Cuts{L}));        // at L
  EXPECT_FALSE(valid_fill_cuts(L, 2, Cuts{8}));        // not a whole inch
  EXPECT_FALSE(valid_fill_cuts(L, 3, Cuts{160, 96}));  // not increasing
  EXPECT_FALSE(valid_fill_cuts(L, 3, Cuts{96}));       // too few
  EXPECT_FALSE(valid_fill_cuts(L, 0, Cuts{}));
}

TEST(SeamDrag, AMovedCutStaysSixInchesInsideItsNeighboursAndTheEnds) {
  const Cuts cuts{320, 640, 960};
  const units::Length L = 1280;
  // Only the dragged cut moves, to the nearest inch (halves away from zero).
  EXPECT_EQ(moved_fill_cuts(cuts, 1, 23, L), (Cuts{320, 656, 960}));
  EXPECT_EQ(moved_fill_cuts(cuts, 1, 24, L), (Cuts{320, 672, 960}));
  EXPECT_EQ(moved_fill_cuts(cuts, 1, -24, L), (Cuts{320, 624, 960}));  // 616: the half goes up
  // Held 96 inside the neighbours and the ends.
  EXPECT_EQ(moved_fill_cuts(cuts, 1, 1000, L), (Cuts{320, 864, 960}));
  EXPECT_EQ(moved_fill_cuts(cuts, 1, -1000, L), (Cuts{320, 416, 960}));
  EXPECT_EQ(moved_fill_cuts(cuts, 0, -1000, L), (Cuts{96, 640, 960}));
  EXPECT_EQ(moved_fill_cuts(cuts, 2, 1000, L), (Cuts{320, 640, 1184}));
  // The bounds taken inward to whole inches.
  EXPECT_EQ(moved_fill_cuts(Cuts{320}, 0, 1000, 1287), (Cuts{1184}));
  // Bounds that cross leave the list as it was.
  EXPECT_EQ(moved_fill_cuts(Cuts{96, 160}, 0, 32, 400), (Cuts{96, 160}));
  EXPECT_FALSE(moved_fill_cuts(cuts, 3, 16, L));
}

TEST(SeamDrag, TheSeamShiftKeepsTheSignOfTheSum) {
  // Usable width 12 ft less 2 in trim: 2272.
  EXPECT_EQ(seam_shift_after_drag(0, 23, 2304, 32), 16);
  EXPECT_EQ(seam_shift_after_drag(100, 2272, 2304, 32), 100);
  EXPECT_EQ(seam_shift_after_drag(-100, -2272, 2304, 32), -100);
  EXPECT_EQ(seam_shift_after_drag(16, -48, 2304, 32), -32);
  // The usable width is at least 16.
  EXPECT_EQ(seam_shift_after_drag(0, 40, 20, 30), 0);
  EXPECT_EQ(seam_shift_after_drag(0, 56, 20, 30), 0);
  EXPECT_EQ(seam_shift_after_drag(8, 16, 20, 30), 8);
}

// A shift or cut read from a job file may be near the ends of the 64-bit
// range: the sums saturate rather than wrap.
TEST(SeamDrag, SumsAtTheEndsOfTheRangeSaturate) {
  constexpr units::Length top = std::numeric_limits<units::Length>::max();
  constexpr units::Length bottom = std::numeric_limits<units::Length>::min();
  EXPECT_EQ(seam_shift_after_drag(top - 4, 64, 2304, 32), top % 2272);
  EXPECT_EQ(seam_shift_after_drag(bottom + 4, -64, 2304, 32), bottom % 2272);
  EXPECT_EQ(seam_shift_after_drag(0, top, 2304, 32), (top - 15) % 2272);
  EXPECT_EQ(seam_shift_after_drag(8, 64, bottom + 1, top), 8);  // usable width 16
  // The dragged cut is still held six inches short of the fill's end.
  EXPECT_EQ(moved_fill_cuts(Cuts{320}, 0, top, 1280), (Cuts{1184}));
  EXPECT_EQ(moved_fill_cuts(Cuts{top - 200}, 0, top, top), (Cuts{(top - 96) / 16 * 16}));
}

}  // namespace
}  // namespace plyfold::app::canvas
