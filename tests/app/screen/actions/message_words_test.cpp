#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "app/screen/actions/message_strip.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::screen {
namespace {

std::string lines_of(int n) {
  std::string text = "line 1";
  for (int i = 2; i <= n; ++i) text += "\nline " + std::to_string(i);
  return text;
}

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
  return -1;
}

TEST(MessageWords, TheScrollingBoxWrapsNarrowerByItsScrollBar) {
  ui::test::UiHarness ui;
  const ui::FontId font = ui.theme().style(ui::StyleName::small).font;
  std::string text = "a";
  for (int i = 0; i < 400; ++i) text += " a";
  const CaptionText words = toast_caption_text(text, font, ui.colors().ink);
  constexpr float width = 300;
  constexpr float bar = 40;  // wider than a word and its space, so the two wraps differ
  for (int frame = 0; frame < 2; ++frame) {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::GetStyle().ScrollbarSize = bar;
      draw_message_words(ctx, ui.look, ui::id("toast"), words, width);
    });
  }
  ASSERT_NE(ui.ctx.find_node(ui::AccessRole::group, words.text), nullptr) << "the box";
  const float widest = child_content_width();
  EXPECT_GT(widest, width - bar - 20) << "the lines are full";
  EXPECT_LE(widest, width - bar) << "but wrapped short of the scroll bar";
}

}  // namespace
}  // namespace plyfold::app::screen
