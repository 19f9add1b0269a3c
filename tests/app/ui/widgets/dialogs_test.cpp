/*
 * Checks the measures of the dialogs and how a modal question is asked, answered and closed. Width
 * and margin are tested as tables of numbers. The modal tests draw a screen button first and a
 * question after it, in the same frame: an answer from the dialog's own button or from closing it
 * goes to a callback and empties the pending question. Answers are collected in a list, so one
 * given twice would show.
 */
#include "app/ui/widgets/dialogs.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
namespace {

TEST(DialogWidth, HeldInEachDialogsBounds) {
  struct Case {
    DialogName name;
    float window;
    float want;
  };
  // Most widths follow the window less 72, held between a least and a greatest for the dialog.
  // Recover in 340 gives 340 - 72 = 268, in 300 it would be 228 and is raised to 240, and in 1600
  // it stops at 440. Seed in 371 would be 299 and is raised to 300. Differs and unsaved keep one
  // width in both windows.
  const Case cases[] = {
      {DialogName::delete_job, 340, 300},  {DialogName::recover, 340, 268},
      {DialogName::jobs_folder, 340, 300}, {DialogName::delete_job, 1600, 420},
      {DialogName::recover, 1600, 440},    {DialogName::jobs_folder, 1600, 460},
      {DialogName::differs, 340, 440},     {DialogName::differs, 1600, 440},
      {DialogName::unsaved, 340, 400},     {DialogName::unsaved, 1600, 400},
      {DialogName::recover, 300, 240},     {DialogName::seed, 371, 300},
      {DialogName::new_job, 450, 378},     {DialogName::bin_note, 1600, 420},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialog_width(c.name, c.window), c.want)
        << modal_id(c.name) << " in a window " << c.window << " wide";
  }
}

TEST(DialogMargin, TwentyLessTheOutlineBeyondOne) {
  struct Case {
    float outline;
    float want;
  };
  // The outline beyond 1 is rounded and held to 0 to 8 before it is taken from 20: 2.4 gives 20 -
  // 1 = 19, 2.6 gives 20 - 2 = 18, and both 9 and 30 end at 12.
  const Case cases[] = {{1, 20}, {3, 18}, {9, 12}, {0, 20}, {2.4f, 19}, {2.6f, 18}, {30, 12}};
  for (const Case& c : cases) EXPECT_EQ(dialog_margin(c.outline), c.want) << c.outline;
}

TEST(DialogFrame, TheThemesWindowOutlineSetsTheMargin) {
  Theme theme = test::built_in_theme();
  theme.light.stroke_window = 3;
  const DialogFrame frame = dialog_frame(theme.light);
  EXPECT_EQ(frame.outline, 3);
  EXPECT_EQ(frame.margin, 18);
  EXPECT_EQ(frame.fill, theme.light.panel);
}

// A button of the screen at the top left, and a question over it that the
// raiser asks again every frame while `asking`.
class ModalOverTheScreen : public ::testing::Test {
 protected:
  void frame() {
    ui.frame([&](FrameContext& ctx) { draw(ctx); });
  }
  void draw(FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 20});
    screen_button = text_button(ctx, ui.look, id("screen button"), "Print");
    if (screen_button.clicked) ++screen_clicks;
    // Raised before the dialog is drawn, so a question answered in one frame is pending again in
    // the next with no frame between.
    if (asking && !pending) pending = 1;
    // The body sets cell to 1 for Yes, and the final 2 is the answer handed over when the dialog
    // is closed without one.
    ask_dialog(
        ctx, ui.look, ui.theme(), ui.colors(), DialogName::unsaved, pending, 0, 2,
        [&](const DialogLook& dl, int, int& cell) {
          dialog_width_seen = dl.width;
          if (text_button(ctx, ui.look, dl.id.with("yes"), "Yes").clicked) cell = 1;
        },
        [&](int question, int cell) {
          EXPECT_EQ(question, 1);
          answers.push_back(cell);
        });
  }
  test::UiHarness ui;
  std::optional<int> pending = 1;
  bool asking = false;
  Response screen_button;
  int screen_clicks = 0;
  float dialog_width_seen = 0;
  std::vector<int> answers;
};

TEST_F(ModalOverTheScreen, AClickOutsideGivesTheCloseAnswerOnceAndTheButtonUnderItNever) {
  asking = true;
  frame();
  frame();
  const Rect under = screen_button.rect;
  ui.click(under, [&](FrameContext& ctx) { draw(ctx); });
  EXPECT_EQ(screen_clicks, 0);
  // The raiser has asked again since the answer, yet the one click must not also close the new
  // question, which would add a second 2.
  EXPECT_EQ(answers, std::vector<int>{2});
}

TEST_F(ModalOverTheScreen, EscapeFromOurQueueClosesIt) {
  frame();
  ui.key(Key::escape, [&](FrameContext& ctx) { draw(ctx); });
  EXPECT_EQ(answers, std::vector<int>{2});
  // With asking off nothing raises the question again, so it stays empty once answered.
  EXPECT_FALSE(pending);
  frame();
  EXPECT_EQ(ui.ctx.find_node(AccessRole::group, "unsaved"), nullptr) << "gone once answered";
}

TEST_F(ModalOverTheScreen, AnAnswerClearsTheQuestionAndNothingElseDoes) {
  frame();
  frame();
  const AccessNode* dialog = ui.ctx.find_node(AccessRole::group, "unsaved");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->rect.width(), 400);
  // The body is given the width inside the margins, not the 400 of the whole dialog.
  EXPECT_EQ(dialog_width_seen, 400 - 2 * dialog_frame(ui.colors()).margin);
  EXPECT_TRUE(pending) << "no answer: still asked";
  const AccessNode* yes = ui.ctx.find_node(AccessRole::button, "Yes");
  ASSERT_NE(yes, nullptr);
  // Copied out before the click draws further frames.
  const Rect at = yes->rect;
  ui.click(at, [&](FrameContext& ctx) { draw(ctx); });
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_FALSE(pending);
}

}  // namespace
}  // namespace plyfold::app::ui
