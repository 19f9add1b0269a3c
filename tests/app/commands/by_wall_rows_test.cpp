/*
 * Draws the panel's rows one at a time in a headless ImGui child window and checks their boxes,
 * arrow buttons, labels and hover help. The rows take plain values and hand back what was clicked,
 * so no job screen is needed. The tests read the result from the access log of the last frame and,
 * for fills and outlines, from the colours of the vertices drawn.
 */
#include "app/commands/by_wall_rows.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::commands {
namespace {

using ui::AccessRole;

// The shaft runs 7 to each side of the centre, from 93 to 107. Both barbs start at the tip and go
// back 4.5 and out 4.5, one to each side.
TEST(ArrowStrokes, ShaftAndBarbsOfRight) {
  const auto s = arrow_strokes({100, 100}, WallWay::right);
  EXPECT_FLOAT_EQ(s[0].from.x, 93);
  EXPECT_FLOAT_EQ(s[0].to.x, 107);
  for (int i = 1; i < 3; ++i) {
    EXPECT_FLOAT_EQ(s[i].from.x, 107);
    EXPECT_FLOAT_EQ(s[i].to.x - s[i].from.x, -4.5f);
    EXPECT_FLOAT_EQ(std::abs(s[i].to.y - s[i].from.y), 4.5f);
  }
  EXPECT_NE(s[1].to.y, s[2].to.y);
  const auto up = arrow_strokes({100, 100}, WallWay::up);
  // Screen y grows downward, so an arrow pointing up has its tip at 100 - 7.
  EXPECT_FLOAT_EQ(up[0].to.y, 93);
}

class Rows : public ::testing::Test {
 protected:
  ByWallLook bl() const { return {ui.look, ui.theme(), ui.colors()}; }
  // Draws the body in a child at a fixed place and hands back the body's value, which is why
  // bodies with nothing to report return 0. The child is 320 wide, and without a scrollbar the
  // rows keep that width.
  template <typename Body>
  auto frame(Body&& body) {
    return ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ImGui::BeginChild("panel", {320, 400}, false, ImGuiWindowFlags_NoScrollbar);
      auto out = body(ctx);
      ImGui::EndChild();
      return out;
    });
  }
  // A missing node fails the test but still gives an empty rectangle, so the remaining checks run
  // without a null pointer.
  ui::Rect node(AccessRole role, std::string_view label) const {
    const ui::AccessNode* n = ui.ctx.find_node(role, label);
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect : ui::Rect{};
  }
  ui::test::UiHarness ui;
};

TEST_F(Rows, TheLengthRowsBoxIsTypedAndItsArrowsAnswerTheirWay) {
  WallWay got = WallWay::none;
  const auto body = [&](ui::FrameContext& ctx) {
    // Set anew in every frame, so after a click it holds the answer of the last frame drawn.
    got = by_wall_length_row(ctx, bl(), "12", WallWay::right);
    return 0;
  };
  frame(body);
  const ui::AccessNode* box = nullptr;
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.role == AccessRole::text_field) box = &n;
  }
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->state.focused);
  EXPECT_FLOAT_EQ(box->rect.width(), typed_box_width);
  // Outlined in accent, with the focus ring outside it.
  const ui::Rect ring{box->rect.left - 8, box->rect.top - 8, box->rect.left - 0.5f,
                      box->rect.bottom + 8};
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().accent), ring));
  // Left, Up, Right, Down; Right chosen, filled in accent.
  const ui::Rect left = node(AccessRole::button, "Left");
  const ui::Rect up = node(AccessRole::button, "Up");
  const ui::Rect right = node(AccessRole::button, "Right");
  const ui::Rect down = node(AccessRole::button, "Down");
  EXPECT_LT(left.left, up.left);
  EXPECT_LT(up.left, right.left);
  EXPECT_LT(right.left, down.left);
  EXPECT_FLOAT_EQ(up.width(), arrow_button_side);
  EXPECT_TRUE(ui.ctx.find_node(AccessRole::button, "Right")->state.selected);
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().accent), right));
  EXPECT_FALSE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().accent), up));
  // The click draws its own frames and so can't go through frame(). The child must be set up with
  // the same numbers, or the button would not be under the pointer.
  ui.click(up, [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    ImGui::BeginChild("panel", {320, 400}, false, ImGuiWindowFlags_NoScrollbar);
    body(ctx);
    ImGui::EndChild();
  });
  EXPECT_EQ(got, WallWay::up);
  ui.move_to((up.left + up.right) / 2, (up.top + up.bottom) / 2);
  // The help only comes after the pointer has rested, so the row is drawn many times with the
  // pointer still.
  for (int i = 0; i < 50; ++i) frame(body);
  EXPECT_NE(
      ui.ctx.find_node(AccessRole::tooltip, ui::hover_help_text("The wall goes up (Up arrow)")),
      nullptr);
}

// The box is there in both passes and only its focus changes. A row for going across offers Left
// and Right but no Up.
TEST_F(Rows, AnOffsetRowShowsItsBoxTypedOnlyWhileItIsTyped) {
  for (const bool typed : {true, false}) {
    frame([&](ui::FrameContext& ctx) {
      start_offset_row(ctx, bl(), "Across", "3'0", WallWay::none, typed, true);
      return 0;
    });
    const ui::Rect label = node(AccessRole::label, "Across");
    EXPECT_FLOAT_EQ(label.width(), 48);
    EXPECT_FLOAT_EQ(label.height(), 20);
    const ui::AccessNode* box = nullptr;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == AccessRole::text_field) box = &n;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->state.focused, typed);
    EXPECT_NE(ui.ctx.find_node(AccessRole::button, "Left"), nullptr);
    EXPECT_NE(ui.ctx.find_node(AccessRole::button, "Right"), nullptr);
    EXPECT_EQ(ui.ctx.find_node(AccessRole::button, "Up"), nullptr);
  }
  // The loop ends on the row that isn't being typed, and its button is the one hovered here, so
  // the help doesn't depend on the box having the focus.
  const ui::Rect left = node(AccessRole::button, "Left");
  ui.move_to((left.left + left.right) / 2, (left.top + left.bottom) / 2);
  for (int i = 0; i < 50; ++i) {
    frame([&](ui::FrameContext& ctx) {
      start_offset_row(ctx, bl(), "Across", "3'0", WallWay::none, false, true);
      return 0;
    });
  }
  EXPECT_NE(
      ui.ctx.find_node(AccessRole::tooltip, ui::hover_help_text("Across goes left (Left arrow)")),
      nullptr);
}

// Covers the three kinds of row: plain, clickable and highlighted. Only the clickable one is
// logged as a button, the others as labels. Indexes count from 0 and the words from 1, so index 1
// with 240 sixteenths down reads "Wall 2: Down 1'3".
TEST_F(Rows, WallRowsAndTheNextHint) {
  ui::Response clicked;
  const auto body = [&](ui::FrameContext& ctx) {
    by_wall_wall_row(ctx, bl(), 0, {192, 0}, false, false);
    clicked = by_wall_wall_row(ctx, bl(), 1, {0, 240}, false, true);
    by_wall_wall_row(ctx, bl(), 2, {192, -192}, true, false);
    by_wall_next_hint(ctx, bl(), 3);
    return 0;
  };
  frame(body);
  const ui::Rect second = node(AccessRole::button, "Wall 2: Down 1'3");
  EXPECT_FLOAT_EQ(second.height(), wall_row_height);
  EXPECT_FLOAT_EQ(second.width(), 320);
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Wall 1: Right 1'0"), nullptr);
  const ui::Rect third = node(AccessRole::label, "Wall 3: Angled 1'5  (1'0 right, 1'0 up)");
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().accent_soft), third));
  EXPECT_NE(
      ui.ctx.find_node(AccessRole::label, "Wall 4: Next: type its length or click its corner"),
      nullptr);
  // A clickable row answers its click and says what it does.
  ui.click(second, [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    ImGui::BeginChild("panel", {320, 400}, false, ImGuiWindowFlags_NoScrollbar);
    body(ctx);
    ImGui::EndChild();
  });
  EXPECT_TRUE(clicked.clicked);
  // The pointer is still on the second row after the click, so these frames are enough to bring
  // its help up.
  for (int i = 0; i < 50; ++i) frame(body);
  EXPECT_NE(ui.ctx.find_node(AccessRole::tooltip, "Fix this wall: type its length again"), nullptr);
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().plan), second));
}

}  // namespace
}  // namespace plyfold::app::commands
