/*
 * Checks how one frame of wheel, pinch, pointer and drag input changes a view's scale and offset.
 * Each test builds a view with fitted_view, hands it to pan_and_zoom_view, which changes it in
 * place, and reads the fields back. A zoom changes scale and offset together and drops both the
 * fitted area and the exact ratio, while a drag moves the offset and keeps the ratio. Input that
 * can't zoom must leave the view equal to a copy taken before the call.
 */
#include "app/commands/pan_zoom_view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace plyfold::app::commands {
namespace {

using screen::ExactRatio;
using screen::FittedArea;
using screen::PanZoom;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float e = 2.7182818f;

// A view at (100, 50) on the screen, fitted, with the pointer at (300, 250)
// inside it.
PanZoom fitted_view(float scale) {
  PanZoom view;
  // The ratio, the fitted area and the flag start out set, so a test can tell a call that cleared
  // them from one that left them alone.
  view.exact_ratio = ExactRatio{1, 16};
  view.offset = {20, 30};
  view.fitted_area = FittedArea{100, 50, 700, 450};
  view.scale = scale;
  view.fitted = true;
  view.zoom_flag = true;
  return view;
}
constexpr float left = 100, top = 50;
const ViewPointer inside{true, ViewPoint{300, 250}};

TEST(PanAndZoomView, Zooms) {
  struct Case {
    std::string_view name;
    float scale, scroll, pinch, want_scale;
  };
  // The factor is e^(scroll / 200) times the pinch, so 200 with a pinch of 2 takes 1 to about
  // 5.44. From 40 a scroll of 200 would give about 108.7, hence the stop at 64.
  const Case cases[] = {
      {"a scroll of 200 zooms by e", 1, 200, 1, e},
      {"-200 by 1/e", 1, -200, 1, 1 / e},
      {"a pinch and a scroll multiply", 1, 200, 2, 2 * e},
      {"a pinch alone", 0.5f, 0, 0.5f, 0.25f},
      {"in past 64 stops there", 40, 200, 1, 64},
      {"out past 1/2048 stops there", 1 / 1000.0f, -200, 1, 1 / 2048.0f},
      {"a view at 100 zooms out", 100, -200, 1, 100 / e},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanZoom view = fitted_view(c.scale);
    // Worked out before the call, since the zoom moves the offset: at scale 1 this is 180 across
    // and 170 down. After a zoom by e the x offset must be 200 - 180e, about -289.3.
    const float content_x = (300 - left - view.offset.x) / c.scale;
    const float content_y = (250 - top - view.offset.y) / c.scale;
    pan_and_zoom_view(view, ui::PanZoomInput{c.scroll, c.pinch, true}, left, top, inside,
                      std::nullopt);
    // Compared as a ratio, so the tolerance is as strict at 1/2048 as at 64.
    EXPECT_NEAR(view.scale / c.want_scale, 1.0f, 1e-5f);
    // The plan point under the pointer stays under it.
    EXPECT_NEAR(left + view.offset.x + view.scale * content_x, 300, 1e-3f);
    EXPECT_NEAR(top + view.offset.y + view.scale * content_y, 250, 1e-3f);
    EXPECT_FALSE(view.fitted_area);
    EXPECT_FALSE(view.exact_ratio);
    EXPECT_TRUE(view.fitted);  // a zoom never asks for a fit again
    EXPECT_TRUE(view.changed);
    EXPECT_FALSE(view.zoom_flag);
  }
}

TEST(PanAndZoomView, ZoomsNothing) {
  struct Case {
    std::string_view name;
    float scale, scroll, pinch;
    ViewPointer pointer;
  };
  // A scale already past a limit isn't pulled back to it: 100 stays 100 on zooming in. The endless
  // scroll with a pinch of 0 makes infinity times 0, which is NaN and must not reach the scale.
  const Case cases[] = {
      {"in at 64", 64, 200, 1, inside},
      {"out at 1/2048", 1 / 2048.0f, -200, 1, inside},
      {"in at 100", 100, 200, 1, inside},
      {"a ratio within the float's step of 1", 1, 1e-6f, 1, inside},
      {"no scroll and no pinch", 1, 0, 1, inside},
      {"the pointer outside the view", 1, 200, 1, ViewPointer{false, ViewPoint{300, 250}}},
      {"the pointer with no position", 1, 200, 1, ViewPointer{true, std::nullopt}},
      {"a NaN scroll", 100, nan, 1, inside},
      {"a NaN pinch", 100, 200, nan, inside},
      {"a NaN scale", nan, 200, 1, inside},
      {"an endless scroll with no pinch", 1, std::numeric_limits<float>::infinity(), 0, inside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanZoom view = fitted_view(c.scale);
    // Neither the view nor the input carries the flag here, so the whole view can be compared with
    // its copy.
    view.zoom_flag = false;
    PanZoom before = view;
    pan_and_zoom_view(view, ui::PanZoomInput{c.scroll, c.pinch, false}, left, top, c.pointer,
                      std::nullopt);
    if (std::isnan(c.scale)) {
      EXPECT_TRUE(std::isnan(view.scale));
      view.scale = before.scale = 0;  // NaN equals nothing
    }
    EXPECT_EQ(view, before);
  }
}

TEST(PanAndZoomView, ADragPansWhereverThePointerIs) {
  for (const ViewPointer& pointer : {inside, ViewPointer{false, std::nullopt}}) {
    PanZoom view = fitted_view(1);
    pan_and_zoom_view(view, ui::PanZoomInput{}, left, top, pointer, ViewPoint{5, -7});
    // The drag is added to the offset as it is: 20 + 5 and 30 - 7.
    EXPECT_EQ(view.offset, (screen::ViewOffset{25, 23}));
    EXPECT_FALSE(view.fitted_area);
    EXPECT_EQ(view.exact_ratio, (ExactRatio{1, 16}));  // a pan keeps the scale's ratio
    EXPECT_TRUE(view.changed);
    EXPECT_TRUE(view.fitted);
    EXPECT_EQ(view.scale, 1);
  }
}

TEST(PanAndZoomView, TheWheelNeverPans) {
  // At 64 the zoom in is refused, which shows that a scroll with no zoom left to do isn't turned
  // into a pan.
  PanZoom view = fitted_view(64);
  pan_and_zoom_view(view, ui::PanZoomInput{200, 1, true}, left, top, inside, std::nullopt);
  EXPECT_EQ(view.offset, (screen::ViewOffset{20, 30}));
  EXPECT_FALSE(view.zoom_flag);  // the input's flag clears it all the same
  EXPECT_FALSE(view.changed);
}

}  // namespace
}  // namespace plyfold::app::commands
