#include "app/file_picks.hpp"

#include <gtest/gtest.h>

#include "app/app_frame.hpp"
#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using ui::AccessRole;

class FilePicks : public AppTest {
 protected:
  void SetUp() override {
    app.start_job_pick = [this](App& a) {
      ++starts;
      ui::PickerPlaces places{temp.path(), a.jobs_folder, temp.path(), temp.path()};
      return ui::pick_job_file(a.file_picker, places);
    };
  }
  auto body() {
    return [this](ui::FrameContext& ctx) { app_update(app, ctx); };
  }
  void frames(int n = 4) {
    for (int i = 0; i < n; ++i) ui.frame(body());
  }
  ui::Rect node(AccessRole role, std::string_view label) const {
    const ui::AccessNode* n = ui.ctx.find_node(role, label);
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect : ui::Rect{};
  }
  int starts = 0;
};

TEST_F(FilePicks, OpenPicksAJobFileAnywhereAndOpensIt) {
  const fs::path elsewhere = temp.path() / "elsewhere" / "2026-02-03_Okafor.json";
  os::testing::put_file_making_folders(elsewhere, job_text("Okafor"));
  frames();
  ui.click(node(AccessRole::button, "Open..."), body());
  frames();
  ASSERT_TRUE(app.file_picker);
  EXPECT_NE(ui.ctx.find_node(AccessRole::heading, "Open a job"), nullptr);
  // Clicking Open... again while it shows starts nothing.
  ask_for_job_file(app);
  EXPECT_EQ(starts, 1);

  ui.click(node(AccessRole::text_field, "Type a path"), body());
  ui.key(ui::Key::a, ui::ctrl_mod, body());
  ui.type(elsewhere.string(), body());
  ui.key(ui::Key::enter, body());
  frames();
  EXPECT_FALSE(app.file_picker);
  EXPECT_FALSE(app.pending_job_pick);
  ASSERT_EQ(app.screen, Screen::Job);
  ASSERT_TRUE(app.job_screen);
  EXPECT_EQ(app.job_screen->file_path, elsewhere);
}

TEST_F(FilePicks, ACancelOpensNothingAndANewPickCanStartAtOnce) {
  frames();
  ask_for_job_file(app);
  frames();
  ASSERT_TRUE(app.file_picker);
  ui.click(node(AccessRole::button, "Cancel"), body());
  frames();
  EXPECT_FALSE(app.file_picker);
  EXPECT_FALSE(app.pending_job_pick);
  EXPECT_EQ(app.screen, Screen::Jobs);
  ask_for_job_file(app);
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(app.file_picker);
}

TEST_F(FilePicks, AWaitingPickAsksForAFrameInAQuarterSecond) {
  ask_for_job_file(app);
  ui.frame(body());
  ASSERT_TRUE(ui.ctx.repaint.after);
  EXPECT_LE(*ui.ctx.repaint.after, ui.ctx.now + 0.25 + 1e-9);
}

}  // namespace
}  // namespace plyfold::app::test
