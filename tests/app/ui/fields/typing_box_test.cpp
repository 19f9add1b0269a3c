/*
 * Draws one typing box with a refusal and again without it, and looks for the red of the refusal
 * among the vertices inside the box.
 */
#include "app/ui/fields/typing_box.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
namespace {

TEST(TypingBox, ARefusalPensTheEdgeInMarkFilledAndOnlyThen) {
  test::UiHarness ui;
  std::string text = "twelve";
  std::optional<std::string> refusal = "Can't read it.";
  Rect box;
  const auto draw = [&](FrameContext&) {
    ImGui::SetCursorScreenPos({100, 100});
    const ScopedId scope(id("field"));
    box = typing_box(ui.look, refusal, ui.colors(), text, id("field"), {160, 26, 6, false})
              .response.rect;
  };
  ui.frame(draw);
  EXPECT_FLOAT_EQ(box.width(), 160);
  EXPECT_FLOAT_EQ(box.height(), 26);
  const ImU32 red = im_color(ui.colors().mark_filled);
  const std::optional<Rect> edge = test::vertices_of_color_in(red, box);
  ASSERT_TRUE(edge);
  // As wide as the 160 point box, so the red runs along the whole edge and is not just a small
  // mark.
  EXPECT_NEAR(edge->width(), 160, 2);
  // The body captures the refusal by reference, so the next frame draws without it.
  refusal.reset();
  ui.frame(draw);
  EXPECT_FALSE(test::vertices_of_color_in(red, box));
}

}  // namespace
}  // namespace plyfold::app::ui
