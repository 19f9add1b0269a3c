// The legend of where the plan's numbers come from: its order, its boxes
// and its colours in either look.
#include "app/settings/number_legend.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/canvas/painters/styled_text.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "logged_node.hpp"
#include "plan/draw/basics/painter.hpp"

namespace plyfold::app::settings {
namespace {

// Draws the legend once per frame() inside a layout that begins at 40, 40, and checks its entries
// by their logged labels and the vertices within them. node() finds an entry by its text and fails
// the test when it isn't there. measured() lays the same text out separately in the dimension
// style, which gives the widths to compare the boxes with.
class Legend : public ::testing::Test {
 protected:
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      // In a layout of the caller's that starts its lines at 40.
      ImGui::SetCursorScreenPos({40, 40});
      ImGui::BeginGroup();
      ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 2});
      number_source_legend(ctx, ui.look, ui.theme(), ui.colors());
      ImGui::PopStyleVar();
      ImGui::EndGroup();
    });
  }
  const ui::AccessNode& node(std::string_view label) {
    return test::logged_node(ui.ctx, ui::AccessRole::label, label);
  }
  // The text's width in the dimension style, upright or italic.
  float measured(std::string_view text, bool italic) {
    plan::draw::TextStyle style;
    style.style = plan::draw::dimension_style;
    style.flag = 1;
    style.italic = italic ? 1 : 0;
    // The width doesn't depend on the colour, so an empty one will do.
    return canvas::measure_text_layout(
               ui.look.fonts, canvas::layout_styled_text(ui.theme(), text, style, ui::Color{}))
        .width;
  }

  ui::test::UiHarness ui;
};

TEST_F(Legend, SevenEntriesOneUnderTheOtherTwoApart) {
  frame();
  const std::string_view want[] = {"Measured number",
                                   "Doorway number, with its floor code",
                                   "On (over nose), says on",
                                   "An estimate (ISH)",
                                   "Filled in by you, not measured",
                                   "Measured number you changed",
                                   "Counted from your start corner"};
  // Stops the test here if the counts differ, since the loop below reads both lists by the same
  // index.
  ASSERT_EQ(number_source_entries().size(), std::size(want));
  float below = 40;
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(number_source_entries()[i].text, want[i]);
    EXPECT_EQ(number_source_entries()[i].italic, i == 4) << want[i];
    const ui::AccessNode& n = node(want[i]);
    EXPECT_EQ(n.rect.left, 40) << want[i];
    // The first box starts where the layout does, and each later one starts 2 under the bottom of
    // the one before.
    EXPECT_EQ(n.rect.top, i == 0 ? 40 : below + 2) << want[i];
    EXPECT_EQ(n.rect.width(), std::ceil(n.rect.width())) << "whole points";
    below = n.rect.bottom;
  }
}

TEST_F(Legend, TheItalicEntryIsAnEighthOfTheSizeWider) {
  frame();
  const float size = ui.theme().style(ui::StyleName::dimension).font.size;
  const std::string_view filled = "Filled in by you, not measured";
  // Italic text leans out past its measured width, so an eighth of the font size is added before
  // rounding up. With a size of 16, say, a text measuring 200.3 would get a box of 203. Upright
  // text is only rounded up.
  EXPECT_EQ(node(filled).rect.width(), std::ceil(measured(filled, true) + size / 8));
  const std::string_view measured_text = "Measured number";
  EXPECT_EQ(node(measured_text).rect.width(), std::ceil(measured(measured_text, false)));
}

TEST_F(Legend, EachEntryIsWrittenInItsOwnColourInEitherLook) {
  for (const bool dark : {false, true}) {
    ui.dark = dark;
    frame();
    for (const NumberSourceEntry& e : number_source_entries()) {
      // e.color points to a member of the colour set, so one entry gives the dark colour or the
      // light one depending on the set it is read from.
      const ui::Color c = ui.colors().*e.color;
      // Looks only within the entry's own box, so the same colour in another entry doesn't count.
      EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(c), node(e.text).rect).has_value())
          << e.text << (dark ? " (dark)" : " (light)");
    }
  }
  // If both looks shared this colour, the loop couldn't tell one from the other by it.
  EXPECT_NE(ui.theme().dark.mark_filled, ui.theme().light.mark_filled);
}

}  // namespace
}  // namespace plyfold::app::settings
