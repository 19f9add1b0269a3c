// The roll strip's frame: the carpet it shows is out of date with no
// layout yet, one made for another revision of the plan, or one made under
// other settings than those in force; never for a job that didn't open.
#include "app/screen/actions/roll_strip_frame.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::screen {
namespace {

TEST(RollStripFrame, OutOfDateForNoLayoutAnotherRevisionOrOtherSettings) {
  JobScreen js;
  EXPECT_FALSE(roll_strip_out_of_date(js, std::nullopt)) << "the job didn't open";
  js.editor = plan::editor_fixtures::open_editor();
  const LayoutStamp now{js.editor->change_count, plan::editor_settings_in_force(*js.editor)};
  EXPECT_FALSE(roll_strip_out_of_date(js, now));
  EXPECT_TRUE(roll_strip_out_of_date(js, std::nullopt));
  LayoutStamp older = now;
  older.revision += 1;
  EXPECT_TRUE(roll_strip_out_of_date(js, older));
  LayoutStamp other = now;
  other.settings.wall += 16;
  EXPECT_TRUE(roll_strip_out_of_date(js, other));
}

TEST(RollStripFrame, TheContentsDrawInTheStripWithTheFlag) {
  ui::test::UiHarness ui;
  JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  std::optional<std::pair<ui::Rect, bool>> seen;
  ui.frame([&](ui::FrameContext& ctx) {
    roll_strip_frame(js, ctx, ui.colors(), {0, 800, 1200, 900}, std::nullopt,
                     [&](JobScreen&, ui::FrameContext&, const ui::Rect& strip, bool out_of_date) {
                       seen = std::pair{strip, out_of_date};
                     });
  });
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->first, (ui::Rect{0, 800, 1200, 900}));
  EXPECT_TRUE(seen->second);
}

}  // namespace
}  // namespace plyfold::app::screen
