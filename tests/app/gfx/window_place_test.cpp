/*
 * Drives the placement saver with made-up frames and a made-up clock, then looks at what it wrote
 * and what it asked of the window. Each step fills a FrameContext and hands it, with the saver, to
 * placement_on_frame, while record stands in for the disk. The saver carries its state from one
 * frame to the next, so the order and times of the frames in a test matter.
 */
#include "app/gfx/window_place.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plyfold::app::gfx {
namespace {

std::vector<store::WindowPlacement> written;
bool write_ok = true;
// A refused write is logged too, so written counts tries, not successes.
bool record(const store::PlacementFile&, const store::WindowPlacement& p) {
  written.push_back(p);
  return write_ok;
}

class Placement : public ::testing::Test {
 protected:
  Placement() {
    // These are globals shared by the tests, so each test has to start by clearing them.
    written.clear();
    write_ok = true;
    saver =
        placement_saver(store::PlacementFile{"/data/window-1.json", "/jobs"}, std::nullopt, false);
  }
  // One frame at time t with the window's outer corner at (x, y) and an
  // inner size of w × h (a 30-high title bar above it) on a 1920 × 1080
  // monitor.
  ui::FrameContext& frame(double t, float x, float y, float w = 1200, float h = 800) {
    // A fresh context drops the last frame's requests, so ctx.out and ctx.repaint speak for this
    // frame alone.
    ctx = ui::FrameContext{};
    ctx.now = t;
    ctx.viewport.outer = {x, y, x + w, y + h + 30};
    ctx.viewport.inner = {x, y + 30, x + w, y + h + 30};
    ctx.viewport.monitor_width = 1920;
    ctx.viewport.monitor_height = 1080;
    ctx.viewport.maximized = maximized;
    placement_on_frame(saver, ctx, record);
    return ctx;
  }
  PlacementSaver saver;
  ui::FrameContext ctx;
  bool maximized = false;
};

TEST_F(Placement, MovingWritesAboutOnceASecondAndTheLastPlaceLands) {
  frame(0, 100, 100);
  ASSERT_EQ(written.size(), 1u) << "nothing was saved yet: the first frame writes";
  // Twenty frames 0.25 s apart run to t = 5: the write at 0 plus one for each second gives 6.
  for (int i = 1; i <= 20; ++i) frame(i * 0.25, 100 + i, 100);
  EXPECT_EQ(written.size(), 6u) << "five seconds of moving";
  frame(5.05, 150, 100);
  EXPECT_TRUE(ctx.repaint.after.has_value()) << "a frame is asked for without input";
  frame(6.0, 150, 100);
  EXPECT_EQ(written.back().x, 150);
  const std::size_t n = written.size();
  frame(9, 150, 100);
  EXPECT_EQ(written.size(), n) << "standing still writes nothing";
}

TEST_F(Placement, ClosingWritesAtOnce) {
  frame(0, 100, 100);
  ctx = ui::FrameContext{};
  frame(0.2, 300, 200);
  EXPECT_EQ(written.size(), 1u);
  ctx = ui::FrameContext{};
  ctx.now = 0.3;
  ctx.close_requested = true;
  // The top edge moves to 250 only in the closing frame, so the check on y shows that this frame's
  // place is written, 0.3 s after the last write.
  ctx.viewport.outer = {300, 250, 1500, 1080};
  ctx.viewport.inner = {300, 280, 1500, 1080};
  ctx.viewport.monitor_width = 1920;
  ctx.viewport.monitor_height = 1080;
  placement_on_frame(saver, ctx, record);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written.back().y, 250);
}

TEST_F(Placement, MaximisedKeepsTheSizeToRestore) {
  frame(0, 100, 100);
  maximized = true;
  frame(2, 0, 0, 1920, 1050);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_TRUE(written.back().maximized);
  EXPECT_EQ(written.back().width, 1200u);
  EXPECT_EQ(written.back().x, 100);
}

TEST_F(Placement, AFailingSaveIsTriedAgainAfter30Seconds) {
  write_ok = false;
  frame(0, 100, 100);
  // A write would be due by now at the usual pace; the failure at 0 holds it back.
  frame(2, 100, 100);
  EXPECT_EQ(written.size(), 1u);
  frame(31, 100, 100);
  EXPECT_EQ(written.size(), 2u);
}

TEST_F(Placement, AWindowOffItsScreenIsFittedAndCentredOnce) {
  saver.current = store::WindowPlacement{3000, 100, 1200, 800, 1920, 1080, false};
  frame(0, 3000, 100);
  ASSERT_TRUE(ctx.out.inner_size.has_value());
  // Centred on the inner size: (1920 - 1500) / 2 = 210 and (1080 - 920) / 2 = 80.
  EXPECT_EQ(*ctx.out.inner_size, (std::pair{1500, 920}));
  EXPECT_EQ(*ctx.out.outer_position, (std::pair{210, 80}));
  EXPECT_TRUE(written.empty()) << "that frame does nothing else";
  frame(1, 3000, 100);
  EXPECT_FALSE(ctx.out.inner_size.has_value()) << "moving it off later is left alone";
}

TEST_F(Placement, ARefusedPlacementIsCentredAtItsPresentSize) {
  // The window lies wholly on the screen here, so the flag alone brings on the centring.
  saver.refused_at_start = true;
  frame(0, 0, 0, 1500, 920);
  ASSERT_TRUE(ctx.out.inner_size.has_value());
  EXPECT_EQ(*ctx.out.inner_size, (std::pair{1500, 920}));
  EXPECT_EQ(*ctx.out.outer_position, (std::pair{210, 80}));
}

}  // namespace
}  // namespace plyfold::app::gfx
