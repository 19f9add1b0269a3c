#include "app/ui/core/kept_layers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plyfold::app::ui {
namespace {

TEST(LayerArea, HalfTheShownSizeMoreOnEverySideInWholePixels) {
  struct Row {
    Rect shown;
    float ppp;
    int max;
    std::optional<Rect> area;
    bool margins = true;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Row rows[] = {
      {{100, 50, 500, 350}, 1, 8192, Rect{-100, -100, 700, 500}},
      // Odd sizes: the margins' sides go outward to whole pixels.
      {{10.5f, 20, 111.5f, 41}, 1, 8192, Rect{-40, 9, 162, 52}},
      // Two pixels a point: whole pixels are half points.
      {{10.25f, 0, 20.25f, 10}, 2, 8192, Rect{5, -5, 25.5f, 15}},
      // The texture's limit cuts the margins: 1000 shown of at most 1402.
      {{0, 0, 1000, 100}, 1, 1402, Rect{-200, -50, 1200, 150}},
      // Shown wider than the texture can be (its rounding counted): none.
      {{0, 0, 1401, 100}, 1, 1402, std::nullopt},
      {{0, 0, 0, 100}, 1, 8192, std::nullopt},
      {{0, 0, nan, 100}, 1, 8192, std::nullopt},
      {{0, 0, 100, 100}, 0, 8192, std::nullopt},
      // Without margins: the shown part itself, out to whole pixels.
      {{10.5f, 20, 111.5f, 41}, 1, 8192, Rect{10, 20, 112, 41}, false},
      {{10.25f, 0, 20.25f, 10}, 2, 8192, Rect{10, 0, 20.5f, 10}, false},
      {{0, 0, 1400, 100}, 1, 1402, Rect{0, 0, 1400, 100}, false},
      {{0, 0, 1401, 100}, 1, 1402, std::nullopt, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.shown.left << " " << r.shown.right << " @" << r.ppp);
    EXPECT_EQ(layer_area(r.shown, r.ppp, r.max, r.margins), r.area);
  }
}

TEST(RedrawnLayerArea, MarginsOnlyWhenThePictureIsPannedOutOfItsArea) {
  const Rect shown{100, 50, 500, 350};
  const Rect with{-100, -100, 700, 500};
  const LayerPlace held{7, 0, 0, Rect{100, 50, 500, 350}, 1};
  EXPECT_EQ(redrawn_layer_area(held, 7, shown, 1, 8192), with);
  // A first drawing, new content (a zoom, an edit) or another density.
  EXPECT_EQ(redrawn_layer_area(std::nullopt, 7, shown, 1, 8192), shown);
  EXPECT_EQ(redrawn_layer_area(held, 8, shown, 1, 8192), shown);
  EXPECT_EQ(redrawn_layer_area(held, 7, shown, 2, 8192), shown);
}

TEST(KeptLayerShift, APanOfWholePixelsInsideTheAreaKeepsThePicture) {
  const LayerPlace held{7, 300.25f, 200.5f, Rect{-100, -100, 700, 500}, 1};
  const Rect shown{100, 50, 500, 350};
  struct Row {
    std::uint64_t content;
    float x, y;
    float ppp;
    std::optional<LayerShift> shift;
  };
  const Row rows[] = {
      {7, 300.25f, 200.5f, 1, LayerShift{0, 0}},
      {7, 360.25f, 180.5f, 1, LayerShift{60, -20}},
      {7, 500.25f, 350.5f, 1, LayerShift{200, 150}},           // to the area's edge
      {7, 500.25f + 1, 200.5f, 1, std::nullopt},               // a pixel past it
      {7, 300.25f, 50.5f - 1, 1, std::nullopt},                // the other way
      {7, 300.75f, 200.5f, 1, std::nullopt},                   // half a pixel
      {7, 301.25f + 1.0f / 512, 200.5f, 1, LayerShift{1, 0}},  // within 1/256
      {8, 300.25f, 200.5f, 1, std::nullopt},                   // other content
      {7, 300.25f, 200.5f, 2, std::nullopt},                   // other pixel density
      {7, std::nanf(""), 200.5f, 1, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.content << " " << r.x << "," << r.y << " @" << r.ppp);
    EXPECT_EQ(kept_layer_shift(held, r.content, r.x, r.y, shown, r.ppp), r.shift);
  }
  // At two pixels a point, half a point is a whole pixel.
  const LayerPlace sharp{7, 10, 10, Rect{-100, -100, 700, 500}, 2};
  EXPECT_EQ(kept_layer_shift(sharp, 7, 10.5f, 9.5f, shown, 2), (LayerShift{0.5f, -0.5f}));
  EXPECT_EQ(kept_layer_shift(sharp, 7, 10.25f, 10, shown, 2), std::nullopt);
}

TEST(LayerUv, TheShownPartOfTheAreaWithRowsBottomUp) {
  const Rect area{-100, -100, 700, 500};  // 800 × 600
  const LayerUv still = layer_uv(area, {}, Rect{100, 50, 500, 350});
  EXPECT_FLOAT_EQ(still.u0, 0.25f);
  EXPECT_FLOAT_EQ(still.u1, 0.75f);
  EXPECT_FLOAT_EQ(still.v0, 0.75f);  // the shown top, 150 below the area's top
  EXPECT_FLOAT_EQ(still.v1, 0.25f);
  // The drawing moved 200 right: the picture's part 200 to the left shows.
  const LayerUv moved = layer_uv(area, {200, 0}, Rect{100, 50, 500, 350});
  EXPECT_FLOAT_EQ(moved.u0, 0.0f);
  EXPECT_FLOAT_EQ(moved.u1, 0.5f);
}

}  // namespace
}  // namespace plyfold::app::ui
