// The typing card's and warning box's margins and the help mark's size and
// colours.
#include "app/ui/widgets/cards.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// The margin is 12 less the part of the edge beyond 1, with that part held to 0 to 8. An edge of 2
// gives 12 - 1 = 11, an edge of 10 gives 12 - 8 = 4, and an edge of 0 stays at 12 instead of
// growing to 13.
TEST(CardMargin, TheEdgeTakesAtMostEightPoints) {
  EXPECT_FLOAT_EQ(card_margin(1), 12);
  EXPECT_FLOAT_EQ(card_margin(2), 11);
  EXPECT_FLOAT_EQ(card_margin(10), 4);
  EXPECT_FLOAT_EQ(card_margin(0), 12);
}

TEST(Cards, TheWarningBoxTextStartsThreePointsRightOfACards) {
  test::UiHarness ui;
  ImVec2 card_text, warning_text;
  Rect card, warning;
  ui.frame([&](FrameContext&) {
    const ThemeColors& c = ui.colors();
    // The same edge width for both, so only the bar's room differs.
    card = card_frame(ui.theme(), c.accent_soft, {static_cast<float>(c.stroke_rule), c.accent},
                      [&] { card_text = ImGui::GetCursorScreenPos(); });
    warning = accent_card_frame(ui.theme(), c, [&] {
      warning_text = ImGui::GetCursorScreenPos();
      ImGui::TextUnformatted("No riser height");
    });
  });
  // Each text start is taken relative to its own frame's left, so it doesn't matter where the two
  // frames landed on the screen.
  EXPECT_FLOAT_EQ(warning_text.x - warning.left, card_text.x - card.left + 3);
  EXPECT_FLOAT_EQ(card_text.y - card.top, card_margin(ui.colors().stroke_rule));
  EXPECT_GT(warning.bottom, warning_text.y);
}

TEST(Cards, TheHelpMarkIsTwentySquareAndInksOnHover) {
  test::UiHarness ui;
  Response mark;
  const auto draw = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    mark = help_mark(ctx, ui.look, ui.colors(), id("help"), "What this means");
  };
  ui.frame(draw);
  EXPECT_FLOAT_EQ(mark.rect.width(), 20);
  EXPECT_FLOAT_EQ(mark.rect.height(), 20);
  // Leaves five points of room on each side of the 20-point mark drawn at 100, 100, so vertices
  // just over its edge count too.
  const Rect inside{95, 95, 125, 125};
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().muted), inside).has_value());
  EXPECT_FALSE(test::vertices_of_color_in(im_color(ui.colors().ink), inside).has_value());
  ui.move_to(110, 110);
  // Two frames follow the move and mark keeps the second one's response, by which time the hover
  // must show.
  ui.frame(draw);
  ui.frame(draw);
  EXPECT_TRUE(mark.hovered);
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().ink), inside).has_value());
  EXPECT_EQ(ui.ctx.cursor, CursorShape::help);
  EXPECT_FLOAT_EQ(mark.rect.width(), 20);
}

}  // namespace
}  // namespace plyfold::app::ui
