// The typed size box painted over the plan: its text, where it stands (14
// points right of and below its spot) and that it stays inside the pane.
#include "app/canvas/gestures/typed_box_pane.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::canvas {
namespace {

TEST(TypedBoxPane, ShowsTheTextAtItsSpotInsideThePane) {
  ui::test::UiHarness h;
  screen::JobScreen js;
  js.canvas_rect = {100, 50, 900, 650};
  struct Case {
    float x, y;
    float left, top;  // where the box stands
  };
  const Case cases[] = {{380, 320, 394, 334}, {20, 10, 100, 50}};
  for (const Case& c : cases) {
    js.typed_box = screen::TypedBox{"12 x 1", "", {c.x, c.y}};
    h.frame([&](ui::FrameContext& ctx) {
      paint_typed_box(js, ctx, h.look, h.theme(), h.colors());
      const ui::AccessNode* box = ctx.find_node(ui::AccessRole::text_field, "Size");
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->state.value, "12 x 1");
      EXPECT_EQ(box->rect.left, c.left);
      EXPECT_EQ(box->rect.top, c.top);
      EXPECT_LE(box->rect.right, 900);
    });
  }
  js.typed_box.reset();
  h.frame([&](ui::FrameContext& ctx) {
    paint_typed_box(js, ctx, h.look, h.theme(), h.colors());
    EXPECT_EQ(ctx.find_node(ui::AccessRole::text_field, "Size"), nullptr);
  });
}

}  // namespace
}  // namespace plyfold::app::canvas
