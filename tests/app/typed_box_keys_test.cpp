// The Draw a box tool's typed size against the job screen's own keys, in
// the frame with the App's parts: a digit or an "x" pressed with the
// pointer on the plan goes into the size box and nowhere else, whichever
// view's shortcuts would take that key. Each key reaches the frame as the
// window host hands it over: the press and the text it typed together,
// the release in the next frame.
#include <gtest/gtest.h>

#include <string>

#include "app/commands/run_command.hpp"
#include "app/frame_parts.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "host_keys.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app {
namespace {

using ui::Key;

class TypedBoxKeys : public ::testing::Test {
 protected:
  TypedBoxKeys() {
    js.theme = ui::test::built_in_theme();
    js.editor = plan::editor_fixtures::open_editor();
    js.heading_texts = screen::job_heading_text(js.editor->job);
    ui.own_window = false;
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }
  void press(Key key, std::string text) {
    test::press_as_host(ui, key, text, [&] { frame(); });
  }
  // The view, Running numbers and the Box tool, the pointer resting on
  // the middle of the plan.
  void ready(std::uint8_t view) {
    frame();
    js.seams_view = view == 1 || view == 2;
    js.cuts_view = view == 2;
    js.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::box);
    frame();
    const ui::Rect& plan = js.canvas_rect;
    ASSERT_GT(plan.width(), 0);
    ui.move_to((plan.left + plan.right) / 2, (plan.top + plan.bottom) / 2);
    frame();
    ASSERT_EQ(js.current_step, view);
    ASSERT_EQ(js.numbers_mode, 0);
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(TypedBoxKeys, EveryDigitAndAnXGoIntoTheBoxAndRunNoShortcut) {
  struct Key1 {
    Key key;
    const char* text;
  };
  const Key1 digits[] = {
      {Key::num0, "0"}, {Key::num1, "1"}, {Key::num2, "2"}, {Key::num3, "3"}, {Key::num4, "4"},
      {Key::num5, "5"}, {Key::num6, "6"}, {Key::num7, "7"}, {Key::num8, "8"}, {Key::num9, "9"},
  };
  const char* const views[] = {"Plan", "Seams", "Cuts"};
  for (std::uint8_t view = 0; view < 3; ++view) {
    for (const Key1& digit : digits) {
      SCOPED_TRACE(std::string(views[view]) + ", " + digit.text + " x");
      js = screen::JobScreen{};
      js.theme = ui::test::built_in_theme();
      js.editor = plan::editor_fixtures::open_editor();
      js.heading_texts = screen::job_heading_text(js.editor->job);
      ready(view);
      const plan::PlanEditor before = *js.editor;

      press(digit.key, digit.text);
      ASSERT_TRUE(js.typed_box);
      EXPECT_EQ(js.typed_box->text, digit.text);
      press(Key::x, "x");
      ASSERT_TRUE(js.typed_box);
      EXPECT_EQ(js.typed_box->text, std::string(digit.text) + "x");

      EXPECT_EQ(js.current_step, view);
      EXPECT_EQ(js.numbers_mode, 0);
      EXPECT_EQ(js.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::box));
      EXPECT_TRUE(js.editor->undo_steps.empty());
      EXPECT_EQ(js.editor->job, before.job);
      EXPECT_FALSE(screen::job_screen_has_unsaved(js));
    }
  }
}

}  // namespace
}  // namespace plyfold::app
