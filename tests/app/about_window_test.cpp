/*
 * Drives the About window through whole app frames and checks its margin, its icon textures, and
 * how it opens, closes and folds its notices. The fixture hands a counting texture maker to the
 * frame context, so the tests can compare exact numbers made and released while the App's own
 * fields show whether the window is open.
 */
#include "app/home_host/about_window.hpp"

#include <gtest/gtest.h>

#include "app/app_frame.hpp"
#include "app/home_host/open_job.hpp"
#include "app/views/sheet_fakes.hpp"
#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

using ui::AccessRole;

class About : public AppTest {
 protected:
  void SetUp() override { ui.ctx.textures = &textures; }
  auto body() {
    return [this](ui::FrameContext& ctx) {
      // Set again in each frame, so that a frame run with no texture maker does not leave the next
      // one without.
      ctx.textures = &textures;
      app_frame(app, ctx);
    };
  }
  void frame() { ui.frame(body()); }
  const ui::AccessNode* window() const { return ui.ctx.find_node(AccessRole::group, "about"); }
  views::test::CountingTextures textures;
};

TEST(AboutWindowMargin, Is20LessTheOutlinePastOne) {
  EXPECT_EQ(about_window_margin(1), 20);
  EXPECT_EQ(about_window_margin(0), 20);
  EXPECT_EQ(about_window_margin(3), 18);
  // 20 less 1.6 would be 18.4; the margin comes out whole.
  EXPECT_EQ(about_window_margin(2.6f), 18);
  // 20 less 39 would fall below zero, so the margin stops at 12.
  EXPECT_EQ(about_window_margin(40), 12);
}

TEST_F(About, TheIconTexturesAreMadeOnceHoweverOftenItOpens) {
  for (int round = 0; round < 3; ++round) {
    open_about_window(app);
    frame();
    frame();
    ASSERT_TRUE(app.about_open);
    ui.key(ui::Key::escape, body());
    EXPECT_FALSE(app.about_open) << "Escape closes it";
  }
  // Three openings of two frames each still make two textures, one for each size checked below.
  EXPECT_EQ(textures.made, 2);
  EXPECT_EQ(textures.released, 0);
  // Given back as the App goes, once.
  release_about_icons(app);
  EXPECT_EQ(textures.released, 2);
  EXPECT_FALSE(app.about_icon_textures);
  // A second release finds nothing left to give back, so the count stays at 2.
  release_about_icons(app);
  EXPECT_EQ(textures.released, 2);
  ASSERT_EQ(textures.sizes.size(), 2u);
  EXPECT_EQ(textures.sizes[0], (std::array<std::uint32_t, 2>{64, 64}));
  EXPECT_EQ(textures.sizes[1], (std::array<std::uint32_t, 2>{256, 256}));
}

TEST_F(About, WithoutATextureMakerItShowsWithNoIconAndTriesAgain) {
  open_about_window(app);
  ui.frame([&](ui::FrameContext& ctx) {
    ctx.textures = nullptr;
    app_frame(app, ctx);
  });
  EXPECT_TRUE(app.about_open);
  EXPECT_FALSE(app.about_icon_textures);
  // The frame without a maker must not count as a finished attempt, or the icons would stay
  // missing for as long as the App runs.
  frame();
  EXPECT_TRUE(app.about_icon_textures);
}

TEST_F(About, ReopenedItShowsTheNoticesFolded) {
  open_about_window(app);
  frame();
  app.about_notices_shown = true;
  frame();
  frame();
  const ui::AccessNode* close = ui.ctx.find_node(AccessRole::button, "Close");
  ASSERT_NE(close, nullptr);
  ui.click(close->rect, body());
  EXPECT_FALSE(app.about_open);
  EXPECT_FALSE(app.about_notices_shown);
  open_about_window(app);
  EXPECT_FALSE(app.about_notices_shown);
}

TEST_F(About, AClickOutsideClosesIt) {
  open_about_window(app);
  frame();
  frame();
  ASSERT_TRUE(app.about_open);
  ui.click(5, 5, body());
  EXPECT_FALSE(app.about_open);
}

TEST_F(About, TheJobScreensAboutRequestOpensItOverTheJob) {
  const auto path = put_job("2026-01-05_Adams");
  ui.frame([&](ui::FrameContext& ctx) { ASSERT_TRUE(open_job_screen(app, ctx, path)); });
  // Set beforehand, so that the request itself is seen to fold the notices.
  app.about_notices_shown = true;
  app.job_screen->requests.about_request = true;
  frame();
  EXPECT_TRUE(app.about_open);
  EXPECT_FALSE(app.about_notices_shown);
  // The request's own frame has to set the flag; the window's button is looked for in the frame
  // after.
  frame();
  EXPECT_NE(ui.ctx.find_node(AccessRole::button, "Close"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::test
