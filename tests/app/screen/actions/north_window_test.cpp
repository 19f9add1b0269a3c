// The Set north dialog as the job screen's modal: its id, its answers put
// on the job as one undo step each, and the ways it closes unchanged.
#include "app/screen/actions/north_window.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::screen {
namespace {

using ui::AccessRole;

// Each row gives one answer to a fresh screen whose job and dialog both stand at 45, then checks
// the undo steps, the job's north and whether the dialog is still open. Cancel comes inside the
// answer, as its last member, while Escape or an outside click comes as close_asked beside an
// empty answer.
TEST(NorthDialogAnswer, EachAnswerIsOneStepOrNone) {
  struct Row {
    const char* what;
    NorthAnswer answer;
    bool close_asked;
    std::size_t steps;
    std::optional<std::string> label;
    std::optional<std::int16_t> north;
    bool still_open;
  };
  const Row rows[] = {
      {"set north 20", {NorthAnswer::Kind::set_north, 20, false}, false, 1, "set north", 20, false},
      {"no compass",
       {NorthAnswer::Kind::remove_compass, 0, false},
       false,
       1,
       "no compass",
       std::nullopt,
       false},
      {"Cancel", {NorthAnswer::Kind::none, 0, true}, false, 0, std::nullopt, 45, false},
      {"Escape or a click outside", {}, true, 0, std::nullopt, 45, false},
      {"nothing yet", {}, false, 0, std::nullopt, 45, true},
  };
  for (const Row& row : rows) {
    JobScreen js;
    job::Job job = plan::editor_fixtures::open_job();
    // Starting at 45 keeps the outcomes apart: 20 when set, no value when the compass is removed,
    // 45 when nothing was applied.
    job.north = 45;
    js.editor = plan::editor_fixtures::open_editor(job);
    js.north_dialog = 45;
    north_dialog_answer(js, row.answer, row.close_asked);
    EXPECT_EQ(js.editor->undo_steps.size(), row.steps) << row.what;
    if (row.label) {
      // Stops the test before back() is called on an empty list.
      ASSERT_FALSE(js.editor->undo_steps.empty()) << row.what;
      EXPECT_EQ(js.editor->undo_steps.back().label, *row.label) << row.what;
    }
    EXPECT_EQ(js.editor->job.north, row.north) << row.what;
    EXPECT_EQ(js.north_dialog.has_value(), row.still_open) << row.what;
  }
}

// With no editor there is no job to put the 20 on, yet the dialog must still close, and no editor
// may be created for it.
TEST(NorthDialogAnswer, WithoutAnEditorTheAnswerOnlyCloses) {
  JobScreen js;
  js.north_dialog = 10;
  north_dialog_answer(js, {NorthAnswer::Kind::set_north, 20, false}, false);
  EXPECT_FALSE(js.north_dialog);
  EXPECT_FALSE(js.editor);
}

class NorthWindow : public ::testing::Test {
 protected:
  NorthWindow() {
    ui.own_window = false;
    js.editor = plan::editor_fixtures::open_editor();
    js.file_path = "/jobs/a.json";
    // Opens the dialog at 0 degrees. The optional holding a value is what means open, so 0 is open
    // and only an empty optional is closed.
    js.north_dialog = 0;
  }
  void body(ui::FrameContext& ctx) {
    set_north_window(js, ctx, ui.look, ui.theme(), ui::ThemeKind::light);
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { body(ctx); });
  }
  // Finds a node's rectangle for clicking or measuring. A missing node is recorded as a failure
  // and gives an empty rectangle, so the test runs on without following a null pointer.
  ui::Rect node(AccessRole role, std::string_view label) {
    const ui::AccessNode* n = ui.ctx.find_node(role, label);
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect : ui::Rect{};
  }
  ui::test::UiHarness ui;
  JobScreen js;
};

// Follows a typed number all the way to the job. Two frames are drawn before any node is read, as
// Dear ImGui fits an auto-sized window to the contents measured in the frame before.
TEST_F(NorthWindow, TypedDegreesAndSetNorthGiveOneStep) {
  frame();
  frame();
  EXPECT_NE(ui.ctx.find_node(AccessRole::group, "set-north"), nullptr);
  const auto draw = [&](ui::FrameContext& ctx) { body(ctx); };
  ui.click(node(AccessRole::text_field, "Degrees, clockwise from up"), draw);
  ui.type("20", draw);
  ui.key(ui::Key::enter, draw);
  // Enter only moves the typed number into the dialog's own value and leaves it open. The job gets
  // its north from the Set north click that follows.
  EXPECT_EQ(js.north_dialog, 20);
  ui.click(node(AccessRole::button, "Set north"), draw);
  EXPECT_FALSE(js.north_dialog);
  EXPECT_EQ(js.editor->job.north, 20);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "set north");
  // The nodes of the click's frame can still include the dialog, so one more frame is drawn before
  // checking that it is gone.
  frame();
  EXPECT_EQ(ui.ctx.find_node(AccessRole::group, "set-north"), nullptr);
}

TEST_F(NorthWindow, TheButtonRowEndsAtTheDialogsInnerEdge) {
  frame();
  frame();
  const ui::Rect dialog = node(AccessRole::group, "set-north");
  const ui::Rect none = node(AccessRole::button, "No compass");
  const ui::Rect set = node(AccessRole::button, "Set north");
  // The left margin is the measure for the right one: with 20 at the left and the dialog ending at
  // 400, Set north must end at 380. The margin must be above zero, or a row touching both edges
  // would pass.
  const float margin = none.left - dialog.left;
  EXPECT_GT(margin, 0);
  EXPECT_NEAR(set.right, dialog.right - margin, 0.5) << "Set north is not cut off at the edge";
}

TEST_F(NorthWindow, EscapeAndAClickOutsideCloseItUnchanged) {
  frame();
  frame();
  ui.key(ui::Key::escape, [&](ui::FrameContext& ctx) { body(ctx); });
  EXPECT_FALSE(js.north_dialog);
  // Reopens the dialog at 30 for the second way out. The job has no north, so a 30 wrongly applied
  // on closing would show in the last two checks.
  js.north_dialog = 30;
  frame();
  frame();
  // The point lies near the screen's top left corner, which the dialog must not cover for this to
  // count as a click outside.
  ui.click(5, 5, [&](ui::FrameContext& ctx) { body(ctx); });
  EXPECT_FALSE(js.north_dialog);
  EXPECT_TRUE(js.editor->undo_steps.empty());
  EXPECT_FALSE(js.editor->job.north);
}

}  // namespace
}  // namespace plyfold::app::screen
