#include "app/gfx/input_clock.hpp"

#include <gtest/gtest.h>

namespace plyfold::app::gfx {
namespace {

TEST(InputClock, AQuickDoubleClickStaysQuickThoughItsFramesComeLate) {
  InputClock clock;
  clock.step(false, 1000);
  // The first press wakes the window; up, down and up were waiting while
  // the frames before them, 200 ms each, were drawn.
  clock.step(false, 2000);
  float between = 0;
  for (const std::uint32_t now : {2200u, 2400u, 2600u}) between += clock.step(true, now);
  EXPECT_LT(between, 0.3f) << "within the toolkit's double-click time";
}

TEST(InputClock, FramesFollowTheirInputOrTheClockAndTimeNeverRunsBack) {
  struct Step {
    bool queued;
    std::uint32_t at;
    float expected;
  };
  const Step steps[] = {
      {false, 500, 1.0f / 60},  // the first frame
      {false, 750, 0.25f},      // input a quarter second on
      {true, 5000, 1e-4f},      // a transition waiting since the last frame
      {false, 600, 1e-4f},      // a stamp before the clock's time
      {false, 1750, 1.0f - 2e-4f},
  };
  InputClock clock;
  for (const Step& s : steps) EXPECT_NEAR(clock.step(s.queued, s.at), s.expected, 1e-5) << s.at;
}

}  // namespace
}  // namespace plyfold::app::gfx
