#include "app/gfx/backdrop_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace plyfold::app::gfx {
namespace {

constexpr PixelBackdrop grey(int x0, int y0, int x1, int y1) {
  return {x0, y0, x1, y1, 247, 248, 249};
}
constexpr PixelBackdrop paper(int x0, int y0, int x1, int y1) {
  return {x0, y0, x1, y1, 251, 251, 248};
}

// Every pixel's final colour, painted the plain way (the window's colour,
// then each backdrop in order) and the planned way, must agree.
std::vector<std::array<std::uint8_t, 3>> painted(
    const std::optional<std::array<std::uint8_t, 3>>& clear,
    const std::vector<PixelBackdrop>& clears, int w, int h) {
  std::vector<std::array<std::uint8_t, 3>> px(static_cast<std::size_t>(w * h),
                                              clear.value_or(std::array<std::uint8_t, 3>{8, 8, 8}));
  for (const PixelBackdrop& b : clears) {
    for (int y = b.y0; y < b.y1; ++y) {
      for (int x = b.x0; x < b.x1; ++x) px[static_cast<std::size_t>(y * w + x)] = {b.r, b.g, b.b};
    }
  }
  return px;
}

struct PlanCase {
  const char* name;
  std::vector<PixelBackdrop> backdrops;
  bool cleared_with_a_panel_colour;
  std::size_t clears_left;
};

TEST(BackdropPlan, TheLargestColourBecomesTheClearOnlyWhenThePanelsTileTheWindow) {
  // A 20 × 10 window: a band on top, two side panels and the plan between.
  const std::vector<PlanCase> cases = {
      {"the job screen's panels",
       {grey(0, 0, 20, 2), grey(0, 2, 4, 10), grey(16, 2, 20, 10), paper(4, 2, 16, 10)},
       true,
       1},
      {"the plan larger than the rest together", {grey(0, 0, 20, 1), paper(0, 1, 20, 10)}, true, 1},
      {"a gap shows the window's colour", {grey(0, 0, 20, 2), paper(4, 2, 16, 10)}, false, 2},
      {"panels lying on a panel are cleared over it in order",
       {grey(0, 0, 20, 10), paper(4, 2, 16, 10), grey(5, 3, 6, 4)},
       true,
       2},
      {"a panel on a panel of another colour keeps its own colour",
       {grey(0, 0, 10, 10), paper(10, 0, 20, 10), grey(12, 2, 14, 4)},
       true,
       2},
      {"a panel over one of its own colour is no clear of its own",
       {grey(0, 0, 20, 10), paper(4, 2, 16, 10), paper(5, 3, 6, 4), grey(7, 3, 9, 5)},
       true,
       2},
      {"nor is one over the window's clear of its colour",
       {grey(0, 0, 20, 2), grey(0, 2, 20, 10), grey(3, 0, 20, 2)},
       true,
       0},
      {"an overlap that is no nesting keeps the order",
       {grey(0, 0, 12, 10), paper(8, 0, 20, 10), grey(5, 3, 6, 4)},
       false,
       3},
      {"one colour over everything", {grey(0, 0, 10, 10), grey(10, 0, 20, 10)}, true, 0},
  };
  for (const PlanCase& c : cases) {
    const BackdropPlan plan = plan_backdrops(c.backdrops, 20, 10);
    EXPECT_EQ(plan.clear.has_value(), c.cleared_with_a_panel_colour) << c.name;
    EXPECT_EQ(plan.clears.size(), c.clears_left) << c.name;
    EXPECT_EQ(painted(plan.clear, plan.clears, 20, 10), painted(std::nullopt, c.backdrops, 20, 10))
        << c.name;
  }
}

TEST(BackdropPlan, AsManyPanelsGoToTheLargerAreaThenToTheFirstColour) {
  const BackdropPlan larger = plan_backdrops({grey(0, 0, 5, 10), paper(5, 0, 20, 10)}, 20, 10);
  ASSERT_TRUE(larger.clear);
  EXPECT_EQ(*larger.clear, (std::array<std::uint8_t, 3>{251, 251, 248}));
  EXPECT_EQ(larger.clears, (std::vector<PixelBackdrop>{grey(0, 0, 5, 10)}));
  const BackdropPlan tie = plan_backdrops({paper(0, 0, 10, 10), grey(10, 0, 20, 10)}, 20, 10);
  ASSERT_TRUE(tie.clear);
  EXPECT_EQ(*tie.clear, (std::array<std::uint8_t, 3>{251, 251, 248}));
  EXPECT_EQ(tie.clears, (std::vector<PixelBackdrop>{grey(10, 0, 20, 10)}));
}

TEST(BackdropPlan, APanelAPictureIsCopiedOverWholeIsNeitherClearedNorChoosesTheClear) {
  // The band and side panels grey, the plan's paper covered by its copy.
  const std::vector<PixelBackdrop> panels = {grey(0, 0, 20, 2), grey(0, 2, 4, 10),
                                             paper(4, 2, 16, 10), grey(16, 2, 20, 10)};
  const BackdropPlan plan = plan_backdrops(panels, 20, 10, {{4, 2, 16, 10}});
  ASSERT_TRUE(plan.clear);
  EXPECT_EQ(*plan.clear, (std::array<std::uint8_t, 3>{247, 248, 249}));
  EXPECT_TRUE(plan.clears.empty());
  // Covered paper outnumbering the grey panels does not make the clear.
  const std::vector<PixelBackdrop> papers = {grey(0, 0, 20, 2), paper(0, 2, 10, 10),
                                             paper(10, 2, 20, 10)};
  const BackdropPlan most = plan_backdrops(papers, 20, 10, {{0, 2, 20, 10}});
  ASSERT_TRUE(most.clear);
  EXPECT_EQ(*most.clear, (std::array<std::uint8_t, 3>{247, 248, 249}));
  EXPECT_TRUE(most.clears.empty());
  // A copy short of the panel by a pixel leaves it to be cleared.
  const BackdropPlan short_of = plan_backdrops(panels, 20, 10, {{4, 2, 16, 9}});
  EXPECT_EQ(short_of.clears, (std::vector<PixelBackdrop>{paper(4, 2, 16, 10)}));
  // Everything covered: the window's own colour, nothing cleared after.
  const BackdropPlan all = plan_backdrops(panels, 20, 10, {{0, 0, 20, 10}});
  EXPECT_FALSE(all.clear);
  EXPECT_TRUE(all.clears.empty());
  // Panels that do not tile the window are each cleared, covered or not:
  // the window's colour shows between them.
  const BackdropPlan gap =
      plan_backdrops({grey(0, 0, 20, 2), paper(4, 2, 16, 10)}, 20, 10, {{4, 2, 16, 10}});
  EXPECT_FALSE(gap.clear);
  EXPECT_EQ(gap.clears.size(), 2u);
  // The plan's paper lying on the centre panel, copied over whole: only
  // the panels on the window are left, and they are one colour.
  const BackdropPlan on_panel = plan_backdrops(
      {grey(0, 0, 20, 2), grey(0, 2, 20, 10), paper(4, 3, 16, 10)}, 20, 10, {{4, 3, 16, 10}});
  ASSERT_TRUE(on_panel.clear);
  EXPECT_EQ(*on_panel.clear, (std::array<std::uint8_t, 3>{247, 248, 249}));
  EXPECT_TRUE(on_panel.clears.empty());
}

TEST(BackdropPlan, PixelsAreThoseWithTheirCentreInsideClampedToTheDrawable) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float huge = std::numeric_limits<float>::max();
  const std::vector<ui::Backdrop> backdrops = {
      {ui::Rect{0.4f, 0.6f, 10.5f, 4.49f}, 1, 2, 3},  // centres 0.5 … 9.5 across, 1.5 … 3.5 down
      {ui::Rect{-huge, -5, huge, 1e30f}, 4, 5, 6},    // past every edge
      {ui::Rect{nan, 0, 5, 5}, 7, 8, 9},              // a NaN edge counts as 0
      {ui::Rect{3, 3, 3.2f, 8}, 1, 1, 1},             // no pixel centre inside: left out
  };
  EXPECT_EQ(backdrop_pixels(backdrops, 1, 1, 20, 10),
            (std::vector<PixelBackdrop>{
                {0, 1, 10, 4, 1, 2, 3}, {0, 0, 20, 10, 4, 5, 6}, {0, 0, 5, 5, 7, 8, 9}}));
  // Two pixels a point.
  EXPECT_EQ(backdrop_pixels({{ui::Rect{1, 1, 3, 2}, 1, 2, 3}}, 2, 2, 20, 10),
            (std::vector<PixelBackdrop>{{2, 2, 6, 4, 1, 2, 3}}));
}

TEST(UncoveredPieces, ThePiecesHoldEveryPixelOutsideTheCoversOnceAndNoOther) {
  const PixelRect r{10, 10, 60, 40};
  const std::vector<std::vector<PixelRect>> cases = {
      {},
      {{0, 0, 100, 100}},                    // covered whole
      {{20, 15, 30, 25}},                    // a hole
      {{0, 0, 30, 100}, {50, 0, 100, 20}},   // a side and a corner
      {{20, 15, 30, 25}, {25, 20, 70, 35}},  // overlapping covers
      {{60, 10, 90, 40}, {10, 40, 60, 50}},  // touching only
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const std::vector<PixelRect> pieces = uncovered_pieces(r, cases[k]);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 80; ++x) {
        const auto in = [&](const PixelRect& q) {
          return x >= q.x0 && x < q.x1 && y >= q.y0 && y < q.y1;
        };
        const bool wanted = in(r) && std::none_of(cases[k].begin(), cases[k].end(), in);
        const auto n = std::count_if(pieces.begin(), pieces.end(), in);
        ASSERT_EQ(n, wanted ? 1 : 0) << "case " << k << " at " << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(uncovered_pieces({5, 5, 5, 9}, {}).empty()) << "an empty rectangle";
}

TEST(PixelRects, TheMeetingOfTwoAndThePixelsARectangleInPointsMayTouch) {
  EXPECT_EQ(meet({0, 0, 10, 10}, {5, 2, 20, 8}), (PixelRect{5, 2, 10, 8}));
  EXPECT_EQ(meet({0, 0, 10, 10}, {10, 0, 20, 10}), PixelRect{}) << "touching shares no pixel";
  EXPECT_FALSE(has_pixels(PixelRect{3, 3, 3, 9}));
  // Points 10.5 to 20.25 at 2 pixels a point, the drawable's top left at
  // point 10: pixels 1 (the half pixel) to 21 (a part of the last).
  EXPECT_EQ(pixels_touched(10.5f, 10, 20.25f, 12, {10, 10}, {2, 2}), (PixelRect{1, 0, 21, 4}));
  EXPECT_EQ(pixels_touched(-INFINITY, 0, INFINITY, 1, {0, 0}, {1, 1}),
            (PixelRect{-100000000, 0, 100000000, 1}))
      << "clamped, not cast out of range";
}

}  // namespace
}  // namespace plyfold::app::gfx
