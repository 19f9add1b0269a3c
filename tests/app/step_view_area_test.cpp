// The Quote and Work order views' centre: the toolbar's row across the
// top, the view inset under it.
#include "app/job_host/step_view_area.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/recording_host.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app {
namespace {

// Edges run left, top, right, bottom. The row takes 34 points, 50 to 84, and the margin of 12 then
// comes off all four sides of what is left: 100 + 12, 84 + 12, 900 - 12 and 700 - 12.
TEST(StepViewArea, TheViewIsInsetByTheMarginUnderTheRow) {
  EXPECT_EQ(step_toolbar_rect({100, 50, 900, 700}), (ui::Rect{100, 50, 900, 84}));
  EXPECT_EQ(step_view_inner_rect({100, 50, 900, 700}, 12), (ui::Rect{112, 96, 888, 688}));
  EXPECT_EQ(step_view_inner_rect({100, 50, 900, 700}, 0), (ui::Rect{100, 84, 900, 700}));
  // An area of 10 by 20 is smaller than the row and the margins together, so the edges have to be
  // held back from crossing into a negative size.
  const ui::Rect tiny = step_view_inner_rect({0, 0, 10, 20}, 12);
  EXPECT_LE(tiny.left, tiny.right);
  EXPECT_LE(tiny.top, tiny.bottom);
}

class StepArea : public ::testing::Test {
 protected:
  StepArea() { js.editor = plan::editor_fixtures::open_editor(); }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      const screen::PanelArgs args{ui.look, ui.theme(), ui::ThemeKind::light,
                                   ui::Rect{200, 100, 1200, 800}, 12};
      SideBodies views;
      views.quote_side = [&](screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs& a) {
        drawn.push_back("quote");
        at = a.rect;
      };
      views.work_order = [&](screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs& a) {
        drawn.push_back("work order");
        at = a.rect;
      };
      step_view_area(js, ctx, args, host, views);
    });
  }
  ui::test::UiHarness ui;
  screen::JobScreen js;
  commands::RecordingHost host;
  std::vector<std::string> drawn;
  ui::Rect at;
};

TEST_F(StepArea, TheQuoteViewRunsUnderTheTabsRow) {
  js.quote_view = true;
  frame();
  EXPECT_EQ(drawn, (std::vector<std::string>{"quote"}));
  // Top is 100 + 34 for the row + 12 for the margin, 146; the other sides are just the margin in
  // from 200, 1200 and 800.
  EXPECT_EQ(at, (ui::Rect{212, 146, 1188, 788}));
  const ui::AccessNode* quote = ui.ctx.find_node(ui::AccessRole::segment, "Quote");
  ASSERT_NE(quote, nullptr);
  EXPECT_TRUE(quote->state.selected);
  EXPECT_EQ(quote->rect.top, 100);
  EXPECT_EQ(quote->rect.bottom, 134) << "the row is 34 points tall";
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "Mark quoted"), nullptr);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::segment, "Running"), nullptr)
      << "no numbers switch off the plan";
}

TEST_F(StepArea, TheWorkOrderViewRunsItsOwnView) {
  js.work_order_view = true;
  frame();
  // The list must match in full, so this also shows that the quote view wasn't drawn along with
  // it.
  EXPECT_EQ(drawn, (std::vector<std::string>{"work order"}));
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "Print"), nullptr);
}

}  // namespace
}  // namespace plyfold::app
