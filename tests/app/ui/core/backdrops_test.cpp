/*
 * Takes one frame context through two refusals and one acceptance, checking the returned flag and
 * the backdrop list after each.
 */
#include "app/ui/core/backdrops.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plyfold::app::ui {
namespace {

TEST(Backdrops, HandedOverOnlyWhenTheHostPaintsThemAndTheFillIsOpaque) {
  FrameContext ctx;
  const Rect r{10, 20, 110, 220};
  EXPECT_FALSE(hand_over_backdrop(ctx, r, {1, 2, 3, 255}));
  EXPECT_TRUE(ctx.out.backdrops.empty());
  ctx.host_paints_backdrops = true;
  // Alpha 254 is one short of opaque; with the host flag now set, only the fill can cause this
  // refusal.
  EXPECT_FALSE(hand_over_backdrop(ctx, r, {1, 2, 3, 254}));
  EXPECT_TRUE(ctx.out.backdrops.empty());
  EXPECT_TRUE(hand_over_backdrop(ctx, r, {1, 2, 3, 255}));
  // The entry holds the rectangle and three colour channels, without the alpha.
  EXPECT_EQ(ctx.out.backdrops, (std::vector<Backdrop>{{r, 1, 2, 3}}));
}

}  // namespace
}  // namespace plyfold::app::ui
