/*
 * Checks the ribbon icon builders as plain geometry, with no drawing: each builder returns a list
 * of strokes, and the tests look at their counts, bounds, symmetry and joins. Stroke and point
 * indices are fixed here, so reordering the strokes of a builder breaks these tests even when the
 * picture looks the same.
 */
#include "app/ui/core/tool_icons.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

namespace plyfold::app::ui {
namespace {

// For points that come out of arc arithmetic, where rounding rules out the exact == used on plain
// corners.
void expect_point(IconPoint p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-4);
  EXPECT_NEAR(p.y, y, 1e-4);
}

TEST(ToolIcons, EveryIconKeepsItsStrokesInsideTheBox) {
  struct Case {
    std::string name;
    std::function<RibbonIcon()> build;
    std::size_t strokes;
  };
  const Case cases[] = {
      {"cut hole", cut_hole_icon_paths, 2},
      {"align", align_icon_paths, 3},
      {"merge", merge_icon_paths, 2},
      {"left arrow", [] { return seam_nudge_arrow_paths(false); }, 2},
      {"right arrow", [] { return seam_nudge_arrow_paths(true); }, 2},
      {"reset the carpet", reset_carpet_icon_paths, 2},
      {"bin", bin_icon_paths, 5},
      {"turn", turn_icon_paths, 2},
      {"cut out", cut_out_icon_paths, 3},
      {"turn the carpet", turn_carpet_icon_paths, 8},
      {"duplicate", duplicate_icon_paths, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RibbonIcon icon = c.build();
    EXPECT_EQ(icon.strokes.size(), c.strokes);
    // A second build must give an equal icon, so a builder may not carry state from one call to
    // the next.
    EXPECT_EQ(icon, c.build());
    for (const IconStroke& stroke : icon.strokes) {
      EXPECT_GE(stroke.points.size(), 2u);
      for (const IconPoint& p : stroke.points) {
        // The slack lets a point that rounding puts just past the edge still count as inside.
        EXPECT_TRUE(p.x >= 1.5f - 1e-4f && p.x <= 19 + 1e-4f) << p.x;
        EXPECT_TRUE(p.y >= 1 - 1e-4f && p.y <= 19 + 1e-4f) << p.y;
      }
    }
  }
}

TEST(ToolIcons, TheSeamArrowsAreMirrorImages) {
  const RibbonIcon left = seam_nudge_arrow_paths(false);
  const RibbonIcon right = seam_nudge_arrow_paths(true);
  ASSERT_EQ(left.strokes.size(), right.strokes.size());
  for (std::size_t s = 0; s < left.strokes.size(); ++s) {
    ASSERT_EQ(left.strokes[s].points.size(), right.strokes[s].points.size());
    EXPECT_EQ(left.strokes[s].closed, right.strokes[s].closed);
    for (std::size_t i = 0; i < left.strokes[s].points.size(); ++i) {
      const IconPoint l = left.strokes[s].points[i];
      const IconPoint r = right.strokes[s].points[i];
      // Mirroring in a box 20 wide maps x to 20 - x, so the right tip at 18.5 pairs with a left
      // tip at 1.5. Points are compared index by index, so both arrows must also list them in the
      // same order.
      EXPECT_FLOAT_EQ(l.x, 20 - r.x);
      EXPECT_FLOAT_EQ(l.y, r.y);
    }
  }
  expect_point(right.strokes[1].points[1], 18.5f, 10);  // the head's tip points right
}

TEST(ToolIcons, ArcsHaveSeventeenPointsEndingWhereTheChevronsSit) {
  // The ends fit a circle about (10, 11) of radius 6.5, swept 270 degrees from its left over the
  // top to its bottom. Sixteen steps of 16.875 degrees put the top, 90 degrees in, at step 5.33.
  const IconStroke turn = turn_icon_paths().strokes[0];
  ASSERT_EQ(turn.points.size(), 17u);
  EXPECT_FALSE(turn.closed);
  expect_point(turn.points.front(), 3.5f, 11);
  expect_point(turn.points.back(), 10, 17.5f);  // straight below the centre
  // The chevron's tip is the circle's top, which the arc passes between
  // its points 5 and 6.
  EXPECT_LT(turn.points[5].x, 10);
  EXPECT_GT(turn.points[6].x, 10);

  const RibbonIcon reset = reset_carpet_icon_paths();
  ASSERT_EQ(reset.strokes[0].points.size(), 17u);
  expect_point(reset.strokes[0].points.front(), 10, 4);
  // Here the chevron sits at the arc's start; on the carpet icon below it sits at the arc's end.
  EXPECT_EQ(reset.strokes[1].points[1], (IconPoint{10, 4}));
  const IconPoint end = reset.strokes[0].points.back();  // 200 degrees: up and to the left
  EXPECT_LT(end.x, 10);
  EXPECT_LT(end.y, 10.5f);

  const RibbonIcon carpet = turn_carpet_icon_paths();
  ASSERT_EQ(carpet.strokes[6].points.size(), 17u);
  expect_point(carpet.strokes[6].points.front(), 5, 12);
  expect_point(carpet.strokes[6].points.back(), 12, 5);
  EXPECT_EQ(carpet.strokes[7].points[1], (IconPoint{12, 5}));
}

TEST(ToolIcons, MergeStrokesTheSharedWallTwice) {
  const RibbonIcon merge = merge_icon_paths();
  EXPECT_TRUE(merge.strokes[0].closed);
  EXPECT_FALSE(merge.strokes[1].closed);
  // The open stroke starts and ends exactly on two neighbouring corners of the closed outline, so
  // no gap can show at the joins.
  EXPECT_EQ(merge.strokes[0].points[1], merge.strokes[1].points.front());
  EXPECT_EQ(merge.strokes[0].points[2], merge.strokes[1].points.back());
}

}  // namespace
}  // namespace plyfold::app::ui
