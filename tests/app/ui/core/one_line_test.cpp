// One line of text in a given width: kept whole when it fits, else cut
// between characters and ended in "…".
#include "app/ui/core/one_line.hpp"

#include <gtest/gtest.h>

#include "ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

TEST(OneLine, KeepsWhatFitsAndCutsBetweenCharacters) {
  test::UiHarness ui;
  ui.frame([](FrameContext&) {
    ImFont* font = ImGui::GetFont();
    EXPECT_EQ(one_line_text("Short", 500, font).text, "Short");
    const TextLine cut = one_line_text("Ölçü ölçü ölçü ölçü ölçü", 60, font);
    EXPECT_TRUE(cut.text.ends_with("\xE2\x80\xA6"));
    EXPECT_LE(cut.size.x, 60);
    EXPECT_EQ(one_line_text("Wide", 1, font).text, "\xE2\x80\xA6");
  });
}

}  // namespace
}  // namespace plyfold::app::ui
