// The plan bar's step button: its place in the bar, its two looks, and
// the greyed button of a job whose file didn't open.
#include "app/ui/widgets/step_button.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// The rectangle comes back as an optional, empty when the button doesn't fit. The right edge
// stands 8 inside the bar, 800 - 8 = 792, and the left one 90 before that, at 702.
TEST(StepButtonRect, RightEndOfTheBarWhenItFits) {
  const Rect bar{0, 100, 800, 140};
  // The 2 px rule and space-1 of 4: 24 tall, centred on the bar.
  EXPECT_EQ(step_button_rect(bar, 500, 90, 2, 4), (Rect{702, 108, 792, 132}));
  // 682 + 20 + 90 + 8 = 800 just fits; one more point does not.
  EXPECT_TRUE(step_button_rect(bar, 682, 90, 2, 4));
  // 683 + 20 + 90 + 8 = 801, one past the bar's 800.
  EXPECT_FALSE(step_button_rect(bar, 683, 90, 2, 4));
  EXPECT_EQ(step_button_rect(bar, 0, 90, 1, 6)->height(), 21);
}

// One button drawn at a fixed rectangle, without asking step_button_rect. It starts enabled in the
// accent look; a test changes the button's fields before the first frame, and each later frame
// draws it as it then stands.
struct Bar {
  test::UiHarness ui;
  StepButton button{"Print the work order", "Print", false, true};
  const Rect rect{300, 200, 390, 224};
  Response draw(FrameContext& ctx) {
    return step_button(ctx, ui.look, ui.theme(), ui.colors(), button, rect);
  }
  Response frame() {
    return ui.frame([&](FrameContext& ctx) { return draw(ctx); });
  }
  bool clicked() {
    return ui.click(rect, [&](FrameContext& ctx) { return draw(ctx); }).clicked;
  }
  const AccessNode* node() { return ui.ctx.find_node(AccessRole::button, button.label); }
  // Puts the pointer inside the rectangle and holds it there for 50 frames, because the tooltip
  // shows only after a rest.
  void rest_on_it() {
    ui.move_to(340, 212);
    for (int i = 0; i < 50; ++i) frame();
  }
};

TEST(StepButton, TheAccentButtonFillsItsRectangleAndAnswersTheClick) {
  Bar bar;
  const Response r = bar.frame();
  EXPECT_EQ(r.rect, bar.rect);
  EXPECT_TRUE(test::vertices_of_color_in(im_color(bar.ui.colors().accent), bar.rect));
  EXPECT_TRUE(bar.clicked());
  bar.rest_on_it();
  EXPECT_NE(bar.ui.ctx.find_node(AccessRole::tooltip, "Print the work order"), nullptr);
}

TEST(StepButton, PlainInInk) {
  Bar bar;
  bar.button.plain = true;
  bar.frame();
  EXPECT_FALSE(test::vertices_of_color_in(im_color(bar.ui.colors().accent), bar.rect));
  EXPECT_TRUE(test::vertices_of_color_in(im_color(bar.ui.colors().ink), bar.rect));
}

TEST(StepButton, AJobWhoseFileDidNotOpenGreysItAndSaysWhy) {
  // Both looks are tried, because being disabled has to win over either: the accent fill must go
  // from the button that would have had it, and the click and the tooltip must change in both.
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain);
    Bar bar;
    bar.button.plain = plain;
    bar.button.enabled = false;
    const Response r = bar.frame();
    EXPECT_TRUE(r.disabled);
    ASSERT_NE(bar.node(), nullptr);
    EXPECT_TRUE(bar.node()->state.disabled);
    EXPECT_FALSE(test::vertices_of_color_in(im_color(bar.ui.colors().accent), bar.rect));
    EXPECT_FALSE(bar.clicked());
    bar.rest_on_it();
    EXPECT_NE(
        bar.ui.ctx.find_node(AccessRole::tooltip, "This job's file didn't open. Go back to Jobs."),
        nullptr);
    // The reason takes the place of the usual help and isn't shown beside it.
    EXPECT_EQ(bar.ui.ctx.find_node(AccessRole::tooltip, "Print the work order"), nullptr);
  }
}

}  // namespace
}  // namespace plyfold::app::ui
