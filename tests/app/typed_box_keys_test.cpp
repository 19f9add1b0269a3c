// The Draw a box tool's typed size against the job screen's own keys, in
// the frame with the App's parts: a digit or an "x" pressed with the
// pointer on the plan goes into the size box and nowhere else, whichever
// view's shortcuts would take that key. Each key reaches the frame as the
// window host hands it over: the press and the text it typed together,
// the release in the next frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "app/commands/run_command.hpp"
#include "app/frame_parts.hpp"
#include "app/gfx/host_input.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/ui/core/ui_harness.hpp"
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
  // The key pressed and let go as SDL reports it (the press, the text it
  // typed, the release), handed to the frames as the window host batches
  // the events.
  void press(Key key, std::string text) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = static_cast<SDL_Scancode>(ui::scancode_of(key));
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", text.c_str());
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    const std::vector<SDL_Event> queue{down, typed, up};
    for (std::size_t at = 0; at < queue.size();) {
      const std::size_t n = gfx::event_batch_length(std::span<const SDL_Event>(queue).subspan(at));
      for (const SDL_Event& e : std::span<const SDL_Event>(queue).subspan(at, n)) {
        if (e.type == SDL_KEYDOWN) {
          ui.held.insert(key);
          ui.presses.push_back(gfx::key_event_of(e.key));
        } else if (e.type == SDL_KEYUP) {
          ui.held.erase(key);
        } else {
          ui.typed += e.text.text;
          ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, e.text.text});
        }
      }
      frame();
      at += n;
    }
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
