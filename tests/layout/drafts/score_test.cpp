#include "layout/drafts/score.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

TEST(ScoreLay, TheLayAlongTheLongSideTakesLessRoll) {
  const std::vector<Shape> floor{rect(0, 0, 3840, 2112)};
  const LayoutRules rules = twelve_foot();
  EXPECT_EQ(score_lay(floor, rules, {}, lay_along_x), (LayScore{3840, 1}));
  // Strips 12'0 and 8'0 wide cannot share a lane: 2 × 11'0.
  EXPECT_EQ(score_lay(floor, rules, {}, lay_along_y), (LayScore{4224, 2}));
}

TEST(ScoreLay, NoFloorScoresNothing) {
  EXPECT_EQ(score_lay({}, twelve_foot(), {}, lay_along_x), (LayScore{0, 0}));
}

TEST(ScoreLay, CutLengthsAreRoundedAndGapsAdded) {
  const std::vector<Shape> floor{rect(0, 0, 3850, 2112)};
  LayoutRules rules = twelve_foot();
  EXPECT_EQ(score_lay(floor, rules, {}, lay_along_x).total, 3888);
  rules.gap_in_force = true;
  rules.settings.gap_size = 48;
  EXPECT_EQ(score_lay(floor, rules, {}, lay_along_x).total, 3936);
}

// Strips A (start 0, 500 long), B (start 200, 1100 long), both 12'0 wide,
// and D, a sliver 2 inches wide starting at 50.
const std::vector<Shape>& stepped_floor() {
  static const std::vector<Shape> floor{rect(0, 0, 500, 2304), rect(200, 2304, 1300, 4608),
                                        rect(50, 4608, 1000, 4640)};
  return floor;
}

TEST(BestStripOrigin, AStartOnWholeRepeatsWinsAndEachRemainderIsTriedOnce) {
  const std::vector<Shape> strips{rect(0, 0, 500, 2304), rect(200, 2304, 1300, 4608),
                                  rect(50, 4608, 1000, 4640), rect(584, 4640, 900, 7000)};
  const LayoutRules rules = twelve_foot(384);
  const OriginChoice choice = best_strip_origin(strips, {}, rules, lay_along_x, 0);
  // 200 and 584 have the same remainder; the sliver at 50 is no candidate.
  EXPECT_EQ(choice.tried, (std::vector<Length>{200}));
  EXPECT_EQ(choice.origin, 200);
  // Plain carpet: no search.
  const OriginChoice plain = best_strip_origin(strips, {}, twelve_foot(), lay_along_x, 0);
  EXPECT_TRUE(plain.tried.empty());
  EXPECT_EQ(plain.origin, 0);
}

TEST(BestStripOrigin, TiesKeepTheOriginInUse) {
  // A at 0 and B at 200, both 768 long: either origin wastes one repeat.
  const std::vector<Shape> strips{rect(0, 0, 768, 2304), rect(200, 2304, 968, 4608)};
  const OriginChoice choice = best_strip_origin(strips, {}, twelve_foot(384), lay_along_x, 0);
  EXPECT_EQ(choice.tried, (std::vector<Length>{200}));
  EXPECT_EQ(choice.origin, 0);
}

TEST(ScoreLay, TheSliverIsPackedButNotCounted) {
  const PatternAnchor seek{{0, 0}, 1, 1};
  // With the search: origin 200; A 768, B 1152 and the sliver 1536, each in
  // a lane of its own.
  EXPECT_EQ(score_lay(stepped_floor(), twelve_foot(384), seek, lay_along_x), (LayScore{3456, 3}));
  // Plain carpet: 528, 1104 and 960 rounded to the step.
  EXPECT_EQ(score_lay(stepped_floor(), twelve_foot(), seek, lay_along_x), (LayScore{2592, 3}));
}

}  // namespace
}  // namespace plyfold::layout
