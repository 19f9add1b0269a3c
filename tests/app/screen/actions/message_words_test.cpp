/*
 * Draws messages through the UI harness and checks how their words and buttons come out. Results
 * are read back from three places: the accessibility nodes, Dear ImGui's own window list, and the
 * vertices of the strip's draw list. The words are tested alone through draw_message_words, and
 * then with their buttons through show_message_strip, which takes its message and undo offer from
 * a JobScreen. The strip's height on the screen is checked as plain arithmetic, with no drawing.
 */
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "app/screen/actions/message_strip.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::screen {
namespace {

std::string lines_of(int n) {
  std::string text = "line 1";
  for (int i = 2; i <= n; ++i) text += "\nline " + std::to_string(i);
  return text;
}

// Tests both sides of the limit. The role tells the two forms apart: up to the limit the words are
// a label node, past it a group node with the same text, and never both.
TEST(MessageWords, SixLinesAreALabelAndSevenABoxSixLinesHigh) {
  ui::test::UiHarness ui;
  const ui::FontId font = ui.theme().style(ui::StyleName::small).font;
  const float line = ui.look.font(font)->FontSize;
  for (const int n : {6, 7}) {
    SCOPED_TRACE(n);
    const CaptionText words = toast_caption_text(lines_of(n), font, ui.colors().ink);
    ui.frame([&](ui::FrameContext& ctx) {
      draw_message_words(ctx, ui.look, ui::id("toast"), words, 300);
    });
    const ui::AccessNode* label = ui.ctx.find_node(ui::AccessRole::label, words.text);
    const ui::AccessNode* box = ui.ctx.find_node(ui::AccessRole::group, words.text);
    if (n == 6) {
      EXPECT_NE(label, nullptr);
      EXPECT_EQ(box, nullptr);
    } else {
      EXPECT_EQ(label, nullptr);
      ASSERT_NE(box, nullptr);
      // Seven lines were given, but the box stays at six font heights, so the last line has to be
      // scrolled to.
      EXPECT_FLOAT_EQ(box->rect.height(), 6 * line);
    }
  }
}

TEST(MessageStrip, TheStripStandsAboveThePanesFloatingBoxes) {
  const ui::Rect place{0, 100, 800, 700};
  struct Case {
    const char* name;
    std::vector<ui::Rect> boxes;
    float item_spacing;
    float baseline;
  };
  // The place runs from 100 down to 700, and a margin of 12 puts the baseline at 700 - 12 = 688. A
  // box inside it lifts the baseline above the box's top by the item spacing or 8, whichever is
  // larger: 560 - 8 = 552, or 560 - 12 = 548. Of two boxes the smaller top counts, 560 over 650.
  // Empty boxes, and one starting at 810, right of the place's edge at 800, change nothing.
  const Case cases[] = {
      {"no boxes", {}, 4, 688},
      {"boxes not laid out", {empty_rect, empty_rect}, 4, 688},
      {"the legend over the bottom right", {{600, 560, 790, 690}}, 4, 552},
      {"an item spacing above 8", {{600, 560, 790, 690}}, 12, 548},
      {"the higher of the two", {{600, 560, 790, 690}, {10, 650, 120, 690}}, 4, 552},
      {"a box beside the rectangle", {{810, 560, 900, 690}}, 4, 688},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(message_strip_baseline(place, 12, c.item_spacing, c.boxes), c.baseline)
        << c.name;
  }
}

// The widest line of the one child window drawn, as the toolkit measured
// it.
float child_content_width() {
  for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
    if ((window->Flags & ImGuiWindowFlags_ChildWindow) != 0) return window->ContentSize.x;
  }
  // No child window was found. A width of -1 then fails the lower bound in the test below.
  return -1;
}

TEST(MessageWords, TheScrollingBoxWrapsNarrowerByItsScrollBar) {
  ui::test::UiHarness ui;
  const ui::FontId font = ui.theme().style(ui::StyleName::small).font;
  // 401 one-letter words give a break at nearly every point, so each full line ends within one
  // word and space of the wrap width.
  std::string text = "a";
  for (int i = 0; i < 400; ++i) text += " a";
  const CaptionText words = toast_caption_text(text, font, ui.colors().ink);
  constexpr float width = 300;
  constexpr float bar = 40;  // wider than a word and its space, so the two wraps differ
  // Dear ImGui works out a window's ContentSize when the window begins, from what the frame before
  // it drew, so one frame would not be enough to measure the text.
  for (int frame = 0; frame < 2; ++frame) {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::GetStyle().ScrollbarSize = bar;
      draw_message_words(ctx, ui.look, ui::id("toast"), words, width);
    });
  }
  ASSERT_NE(ui.ctx.find_node(ui::AccessRole::group, words.text), nullptr) << "the box";
  const float widest = child_content_width();
  // The widest line must lie above 300 - 40 - 20 = 240 and at most at 300 - 40 = 260. Wrapping at
  // the full 300 would give lines past 260, and wrapping far too early would fall under 240.
  EXPECT_GT(widest, width - bar - 20) << "the lines are full";
  EXPECT_LE(widest, width - bar) << "but wrapped short of the scroll bar";
}

}  // namespace
}  // namespace plyfold::app::screen

namespace plyfold::app::screen {
namespace {

// The strip's buttons in the theme's strip-button colour, every caption at
// the theme's contrast rule (4.5 to 1) on its fill at rest, under the
// pointer and pressed, in both looks; and the strip draws them so.
TEST(MessageStrip, EveryButtonCaptionReadsOnItsFill) {
  ui::test::UiHarness ui;
  const ui::Theme theme = ui.theme();
  const ToastAction actions[] = {{1, 1}, {2, 0}, {3, 0}, {5, 0}, {5, 1}};
  for (const ui::ThemeKind kind : {ui::ThemeKind::light, ui::ThemeKind::dark}) {
    for (const ToastAction& action : actions) {
      SCOPED_TRACE(std::string(kind == ui::ThemeKind::dark ? "dark " : "light ") +
                   std::string(toast_action_caption_words(action)));
      const ui::ButtonStyle style = toast_action_style(ui.look, theme, kind, action);
      // Only the fill at rest is tied to the theme's colour. The hovered and pressed fills may
      // differ, as long as the caption keeps its contrast on them.
      EXPECT_EQ(style.rest.fill, theme.colors(kind).toast_action);
      for (const ui::StateLook& state : {style.rest, style.hovered, style.pressed}) {
        EXPECT_GE(ui::contrast_ratio(state.text, state.fill), 4.5f);
      }
    }
  }

  // After an undo from the strip: its Redo button, drawn in those colours.
  JobScreen js;
  js.message_text = "Undid: notes";
  js.pending_undo_offer = UndoOffer::redo;
  const ui::ButtonStyle redo = toast_action_style(ui.look, theme, ui::ThemeKind::light, {5, 1});
  // Only the last of these frames is examined. The colour search below matches exactly, alpha
  // included, so a button drawn partly transparent would not be found.
  for (int i = 0; i < 20; ++i) {
    ui.frame([&](ui::FrameContext& ctx) {
      show_message_strip(js, ctx, ui.look, theme, ui::ThemeKind::light, empty_rect, {});
    });
  }
  const ui::AccessNode* button = ui.ctx.find_node(ui::AccessRole::button, "Redo");
  ASSERT_NE(button, nullptr);
  const ImGuiWindow* strip = ImGui::FindWindowByName("toast");
  ASSERT_NE(strip, nullptr);
  // Looks for one vertex of exactly this packed colour inside the button's rectangle, edges
  // included. The position test matters because the same colour elsewhere in the strip proves
  // nothing about this button.
  const auto drawn = [&](ui::Color c) {
    const ImU32 want = IM_COL32(c.r, c.g, c.b, c.a);
    for (const ImDrawVert& v : strip->DrawList->VtxBuffer) {
      if (v.col == want && v.pos.x >= button->rect.left && v.pos.x <= button->rect.right &&
          v.pos.y >= button->rect.top && v.pos.y <= button->rect.bottom)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(drawn(redo.rest.fill)) << "the button's fill";
  EXPECT_TRUE(drawn(redo.rest.text)) << "its caption";
}

// A one-line message and its buttons read on one baseline: the words sit
// where the buttons' captions do, not at the buttons' tops.
TEST(MessageStrip, OneLineOfWordsSharesItsButtonsBaseline) {
  ui::test::UiHarness ui;
  const ui::Theme theme = ui.theme();
  JobScreen js;
  js.message_text = "Undid: notes";
  js.pending_undo_offer = UndoOffer::redo;
  for (int i = 0; i < 20; ++i) {
    ui.frame([&](ui::FrameContext& ctx) {
      show_message_strip(js, ctx, ui.look, theme, ui::ThemeKind::light, empty_rect, {});
    });
  }
  const ui::AccessNode* words = ui.ctx.find_node(ui::AccessRole::label, "Undid: notes");
  const ui::AccessNode* button = ui.ctx.find_node(ui::AccessRole::button, "Redo");
  ASSERT_TRUE(words && button);
  // The caption and the words are both in the small style.
  const ImFont* font = ui.look.font(theme.style(ui::StyleName::small).font);
  // The caption is centred in the button, so its top lies half the spare height down: a button 30
  // high with a font of 14 puts it 8 below the button's top. Words of the same font with the same
  // top also share the baseline.
  const float caption_top = button->rect.top + (button->rect.height() - font->FontSize) / 2;
  EXPECT_NEAR(words->rect.top, caption_top, 0.5f);
}

}  // namespace
}  // namespace plyfold::app::screen
