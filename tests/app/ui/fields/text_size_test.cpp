/*
 * Checks the interface text size from the stored byte to the zoom and the menu that picks it, and
 * the grip that resizes the window. The first tests call plain functions with no frame drawn. The
 * last two drive the real widgets through a harness, where one body is drawn again for each step
 * of a drag or click.
 */
#include "app/ui/fields/text_size.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// The size wanted is compared with the zoom in force: 1.1505 is 0.0005 from Large's 1.15 and stays
// as it is, while 1.16 is 0.01 away, so it is set to 1.15 and a repaint is asked for.
TEST(TextSize, ZoomIsSetOnlyBeyondAThousandth) {
  struct Case {
    float zoom;
    TextSize size;
    float after;
    bool repaint;
  };
  for (const Case& c :
       {Case{1.1505f, TextSize::large, 1.1505f, false}, Case{1.16f, TextSize::large, 1.15f, true},
        Case{1.0f, TextSize::normal, 1.0f, false}, Case{1.0f, TextSize::larger, 1.3f, true}}) {
    FrameContext ctx;
    ctx.interface_zoom = c.zoom;
    apply_text_size(ctx, c.size);
    EXPECT_FLOAT_EQ(ctx.interface_zoom, c.after) << c.zoom;
    EXPECT_EQ(ctx.repaint.now, c.repaint) << c.zoom;
  }
}

TEST(TextSize, NamesPercentsAndNotes) {
  EXPECT_EQ(text_size_name(TextSize::normal), "Normal");
  EXPECT_EQ(text_size_name(TextSize::larger), "Larger");
  EXPECT_EQ(text_size_percent(TextSize::large), 115);
  EXPECT_EQ(text_size_from_byte(2), TextSize::larger);
  // A byte that names no size reads as Normal.
  EXPECT_EQ(text_size_from_byte(9), TextSize::normal);
  EXPECT_EQ(text_size_note(TextSize::large, true), (TextSizeNote{false, "Text size: Large."}));
  EXPECT_EQ(text_size_note(TextSize::larger, false),
            (TextSizeNote{true,
                          "Text size Larger: it wasn't saved, so it holds until Plyfold Pro "
                          "closes."}));
}

TEST(ResizeGrip, ThreeDiagonalsEndThreeInsideTheCorner) {
  const auto lines = resize_grip_lines(Rect{100, 200, 116, 216});
  // s = 12: runs of 4, 8 and 12 from the corner point (113, 213).
  EXPECT_EQ(lines[0], (GripLine{109, 213, 113, 209}));
  EXPECT_EQ(lines[1], (GripLine{105, 213, 113, 205}));
  EXPECT_EQ(lines[2], (GripLine{101, 213, 113, 201}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A 16 point square gave a longest run of 12; here the width of 10 alone decides, and gives 6.
  const auto wide = resize_grip_lines(Rect{0, 0, 10, nan});
  EXPECT_FLOAT_EQ(wide[2].x1 - wide[2].x0, 6) << "the width when the height is not a number";
}

TEST(ResizeGrip, ADragAsksForTheResizeOnceInTheFrameItBegins) {
  test::UiHarness ui;
  const Rect rect{100, 100, 116, 116};
  int requests = 0;
  auto body = [&](FrameContext& ctx) {
    resize_grip(ctx, ui.look, ui.colors(), id("bar"), rect);
    // Counted on every frame, so a request repeated while the button is held would show as more
    // than 1.
    if (ctx.out.begin_resize) ++requests;
  };
  ui.move_to(108, 108);
  ui.frame(body);
  ui.mouse_down[0] = true;
  // The first pass presses without moving; the nine after it move 5 across and 3 down each.
  for (int i = 0; i < 10; ++i) {
    ui.move_to(108.0f + static_cast<float>(i) * 5, 108.0f + static_cast<float>(i) * 3);
    ui.frame(body);
  }
  ui.mouse_down[0] = false;
  ui.frame(body);
  EXPECT_EQ(requests, 1);
}

TEST(TextSizeMenu, GivesTheStepClickedButNotTheCurrentOne) {
  test::UiHarness ui;
  const TextSize current = TextSize::normal;
  auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 20});
    ImGui::PushItemWidth(300);
    return text_size_menu(ctx, ui.look, ui.theme(), ui.colors(), id("settings"), current);
  };
  ui.frame(body);
  const AccessNode* normal = ui.ctx.find_node(AccessRole::segment, "Normal");
  const AccessNode* large = ui.ctx.find_node(AccessRole::segment, "Large");
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(large, nullptr);
  ASSERT_NE(ui.ctx.find_node(AccessRole::label, "Text size"), nullptr);
  // Copied out because each click draws more frames, and the nodes belong to the frame already
  // drawn.
  const Rect normal_rect = normal->rect;
  const Rect large_rect = large->rect;
  EXPECT_EQ(ui.click(normal_rect, body), std::nullopt);
  EXPECT_EQ(ui.click(large_rect, body), TextSize::large);
}

}  // namespace
}  // namespace plyfold::app::ui
