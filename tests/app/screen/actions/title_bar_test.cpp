/*
 * Checks the title bar's sizes, wording and colours, and the layout of the message strip, mostly
 * through functions that return plain values. Two tests go further: one draws an undo button in a
 * headless frame and reads the colours of its vertices, the other passes an undo and a redo click
 * to title_bar_actions together. That second test needs a step on both the undo and the redo side
 * before the clicks, or their order could not be seen.
 */
#include "app/screen/actions/title_bar.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/message_strip.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::screen {
namespace {

TEST(TitleBar, TheTitleTakesWhatIsLeftButNeverUnder60) {
  // Room: 1000 − (100 + 46) − 200 − 112 = 542.
  EXPECT_FLOAT_EQ(title_box_width(1000, 100, 200, 300), 302) << "a short title: its width + 2";
  EXPECT_FLOAT_EQ(title_box_width(1000, 100, 200, 900), 542) << "a long one is cut";
  // The room left is 300 − 146 − 200 − 112 = −158, so the floor of 60 applies. A NaN width ends at
  // the same floor.
  EXPECT_FLOAT_EQ(title_box_width(300, 100, 200, 900), 60) << "never under 60";
  EXPECT_FLOAT_EQ(title_box_width(std::numeric_limits<float>::quiet_NaN(), 100, 200, 900), 60);
}

TEST(TitleBar, TheStatusWordsDropTheirClosingFullStops) {
  EXPECT_EQ(title_status_text(false, std::nullopt), "Saved");
  EXPECT_EQ(title_status_text(true, std::nullopt), "Unsaved changes");
  EXPECT_EQ(title_status_text(true, "Autosave isn't working: the disk is full..."),
            "Autosave isn't working: the disk is full");
  // With nothing unsaved the autosave sentence is left out and the plain word stands.
  EXPECT_EQ(title_status_text(false, "Autosave isn't working."), "Saved");
}

TEST(TitleBar, UndoAndRedoSayWhetherTheyAreOffered) {
  EXPECT_EQ(undo_redo_hover(true, false, "Ctrl+Z"), "Nothing to undo yet.");
  EXPECT_EQ(undo_redo_hover(false, false, "Shift+Ctrl+Z"),
            "Nothing to redo: undo something first.");
  // The help text joins the shortcut with a no-break space, so a line can't wrap between the words
  // and the bracket.
  EXPECT_EQ(ui::hover_help_text(undo_redo_hover(true, true, "Ctrl+Z")),
            "Undo your last change\u00a0(Ctrl+Z)");
  EXPECT_EQ(ui::hover_help_text(undo_redo_hover(false, true, "Shift+Ctrl+Z")),
            "Redo the change you undid\u00a0(Shift+Ctrl+Z)");
}

TEST(TitleBar, DisabledIconsTakeTheColourTimesPoint45) {
  // Each channel is rounded to the nearest whole number, alpha included: 101 × 0.45 = 45.45 gives
  // 45, and 255 × 0.45 = 114.75 gives 115.
  EXPECT_EQ(disabled_icon_colour({200, 101, 1, 255}), (ui::Color{90, 45, 0, 115}));
  EXPECT_EQ(disabled_icon_colour({0, 0, 0, 0}), (ui::Color{0, 0, 0, 0}));
}

TEST(TitleBar, AnOfferedButtonUnderThePointerTakesTheChromesHoverFill) {
  ui::test::UiHarness ui;
  const ui::ThemeColors& colors = ui.colors();
  ASSERT_NE(colors.subtle, colors.hover) << "the fixture tells the two apart";
  // The colours filled under the button, with the pointer on it.
  const auto fills = [&](bool offered) {
    std::vector<ImU32> seen;
    ui.move_to(118, 118);
    // ImGui finds the hovered window from the frame before, so the button is drawn twice. Clearing
    // seen on each pass keeps the second frame's colours alone.
    for (int frame = 0; frame < 2; ++frame) {
      seen.clear();
      ui.frame([&](ui::FrameContext& ctx) {
        ImGui::SetCursorScreenPos({100, 100});
        ImDrawList* dl = ImGui::GetWindowDrawList();
        // Vertices from this index on belong to the button, which keeps anything drawn earlier in
        // the window out of the result.
        const int before = dl->VtxBuffer.Size;
        undo_redo_button(ctx, ui.look, colors, 4, true, offered, "Undo (Ctrl+Z)");
        for (int i = before; i < dl->VtxBuffer.Size; ++i) seen.push_back(dl->VtxBuffer[i].col);
      });
    }
    return seen;
  };
  const auto has = [](const std::vector<ImU32>& seen, ui::Color c) {
    return std::find(seen.begin(), seen.end(), ui::im_color(c)) != seen.end();
  };
  const std::vector<ImU32> lit = fills(true);
  EXPECT_TRUE(has(lit, colors.subtle));
  EXPECT_FALSE(has(lit, colors.hover));
  EXPECT_FALSE(has(fills(false), colors.subtle)) << "not offered: no fill";
}

TEST(TitleBar, UndoRunsBeforeRedoWhenBothAreClickedInOneFrame) {
  JobScreen js = test::screen_with_a_plan();
  for (const char* label : {"first", "second"}) {
    ASSERT_TRUE(plan::edit_job_with_undo(
        *js.editor, label, [label](job::Job& j) { j.notes = std::vector<std::string>{label}; }));
  }
  // Leaves one step on each side, so either click would have something to do whichever ran first.
  run_undo(js);  // undo: first; redo: second
  ui::FrameContext ctx;
  title_bar_actions(js, ctx, TitleClicks{.undo = true, .redo = true}, nullptr);
  // Undo first takes "first" back, and Redo then does it again; the other
  // way round would have left "Undid: second".
  EXPECT_EQ(js.message_text, "Redid: first");
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->redo_steps.size(), 1u);
}

TEST(MessageStripForm, WordsUnder160StackTheButtons) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(message_strip_form(100, nan, 300, false).stacked) << "no actions: one row";
  const StripForm exact = message_strip_form(400, nan, 240, true);
  EXPECT_FALSE(exact.stacked);
  EXPECT_FLOAT_EQ(exact.words_width, 160);
  // The buttons leave 399.9 − 240 = 159.9 for the words, just under 160. Once stacked, the words
  // have the whole 399.9 to themselves.
  const StripForm under = message_strip_form(399.9f, nan, 240, true);
  EXPECT_TRUE(under.stacked);
  EXPECT_FLOAT_EQ(under.words_width, 399.9f);
  EXPECT_FLOAT_EQ(message_strip_form(500, nan, 120, true).words_width, 380) << "a NaN cap: W − B";
  // The cap wins over the 380 left beside the buttons. A cap of 150 is itself under 160, so it
  // stacks the strip even though there is room, and the words stay at 150.
  EXPECT_FLOAT_EQ(message_strip_form(500, 200, 120, true).words_width, 200);
  EXPECT_FLOAT_EQ(message_strip_form(500, 150, 120, true).words_width, 150);
  EXPECT_TRUE(message_strip_form(500, 150, 120, true).stacked);
}

}  // namespace
}  // namespace plyfold::app::screen
