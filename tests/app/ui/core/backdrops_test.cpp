#include "app/ui/core/backdrops.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace plyfold::app::ui {
namespace {

TEST(Backdrops, HandedOverOnlyWhenTheHostPaintsThemAndTheFillIsOpaque) {
  FrameContext ctx;
  const Rect r{10, 20, 110, 220};
  EXPECT_FALSE(hand_over_backdrop(ctx, r, {1, 2, 3, 255}));
  EXPECT_TRUE(ctx.out.backdrops.empty());
  ctx.host_paints_backdrops = true;
  EXPECT_FALSE(hand_over_backdrop(ctx, r, {1, 2, 3, 254}));
  EXPECT_TRUE(ctx.out.backdrops.empty());
  EXPECT_TRUE(hand_over_backdrop(ctx, r, {1, 2, 3, 255}));
  EXPECT_EQ(ctx.out.backdrops, (std::vector<Backdrop>{{r, 1, 2, 3}}));
}

TEST(Backdrops, WhetherTheyPaintARectangleInAColour) {
  const Rect rect{100, 100, 200, 200};
  const Color paper{250, 250, 240, 255};
  struct Case {
    std::string_view name;
    std::vector<Backdrop> backdrops;
    Color colour;
    bool paints;
  };
  const Case cases[] = {
      {"none", {}, paper, false},
      {"one holding it", {{{0, 0, 300, 300}, 250, 250, 240}}, paper, true},
      {"exactly it", {{rect, 250, 250, 240}}, paper, true},
      {"another colour", {{{0, 0, 300, 300}, 1, 2, 3}}, paper, false},
      {"half of it", {{{0, 0, 150, 300}, 250, 250, 240}}, paper, false},
      {"another colour over part of it",
       {{{0, 0, 300, 300}, 250, 250, 240}, {{150, 150, 160, 160}, 1, 2, 3}},
       paper,
       false},
      {"another colour touching its edge only",
       {{{0, 0, 300, 300}, 250, 250, 240}, {{200, 0, 300, 300}, 1, 2, 3}},
       paper,
       true},
      {"a colour not opaque", {{{0, 0, 300, 300}, 250, 250, 240}}, {250, 250, 240, 128}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowOut out;
    out.backdrops = c.backdrops;
    EXPECT_EQ(backdrops_paint(out, rect, c.colour), c.paints);
  }
}

}  // namespace
}  // namespace plyfold::app::ui
