/*
 * Checks product_mark_geometry as plain arithmetic, with no frame drawn: design points are scaled
 * by the area's size over 800, and design point (520, 570) lands on the area's centre.
 */
#include "app/ui/widgets/product_mark.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace plyfold::app::ui {
namespace {

TEST(ProductMark, FrameScaledIntoTheAreaAndTheNameBesideIt) {
  const ProductMarkGeometry m = product_mark_geometry({100, 50}, {22, 22}, 15);
  const float g = 22.0f / 800;
  EXPECT_FLOAT_EQ(m.g, g);
  const ImVec2 centre{111, 61};
  const float xs[] = {360, 860, 860, 360}, ys[] = {270, 270, 730, 730};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(m.frame[i].x, centre.x + (xs[i] - 520) * g);
    EXPECT_FLOAT_EQ(m.frame[i].y, centre.y + (ys[i] - 570) * g);
  }
  // 30 design units are under a point at this size: the stroke is 1.
  EXPECT_FLOAT_EQ(m.stroke, 1);
  // Here the scale is 1, so the stroke keeps its 30.
  EXPECT_FLOAT_EQ(product_mark_geometry({0, 0}, {800, 800}, 15).stroke, 30);
  EXPECT_FLOAT_EQ(m.name_at.x, 100 + 22 + 2);
  EXPECT_FLOAT_EQ(m.name_at.y, 50 + 3.5f);
}

}  // namespace
}  // namespace plyfold::app::ui
