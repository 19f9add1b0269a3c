// The side panels' title bar: the hide button of Contents and Properties
// reports its click, a section title has none and never reports one.
#include "app/commands/panel_chrome.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::commands {
namespace {

TEST(PanelTitleBar, OnlyTheTwoPanelsHaveAHideButton) {
  struct Case {
    PanelSide side;
    const char* button;  // none for a section
  };
  const Case cases[] = {{PanelSide::contents, "Hide Contents"},
                        {PanelSide::properties, "Hide Properties"},
                        {PanelSide::section, nullptr}};
  for (const Case& c : cases) {
    ui::test::UiHarness ui;
    bool clicked = false;
    const auto body = [&](ui::FrameContext& ctx) {
      clicked = panel_title_bar(ctx, ui.look, ui.theme(), ui.colors(), {0, 0, 300, 400}, "Rooms",
                                c.side) ||
                clicked;
    };
    ui.frame(body);
    ASSERT_NE(ui.ctx.find_node(ui::AccessRole::heading, "Rooms"), nullptr);
    if (c.button == nullptr) {
      for (const ui::AccessNode& n : ui.ctx.log) EXPECT_NE(n.role, ui::AccessRole::button);
      // Clicks all over the bar, the button's place among them.
      for (const float x : {20.0f, 150.0f, 282.0f}) ui.click(x, 16, body);
      EXPECT_FALSE(clicked);
      continue;
    }
    const ui::AccessNode* button = ui.ctx.find_node(ui::AccessRole::button, c.button);
    ASSERT_NE(button, nullptr) << c.button;
    EXPECT_NEAR((button->rect.left + button->rect.right) / 2, 300 - 18, 0.5f);
    ui.click(150, 16, body);
    EXPECT_FALSE(clicked) << "the bar itself is no button";
    ui.click(button->rect, body);
    EXPECT_TRUE(clicked) << c.button;
  }
}

}  // namespace
}  // namespace plyfold::app::commands
