/*
 * Checks the small controls: segmented choice, check box, fold header and chevron button. Pure
 * helpers for separators, widths, points and colours are tested with numbers, and the drawn
 * controls through a harness that runs frames and sends clicks and keys. What was painted is found
 * by colour in the vertex buffer, and what was announced is found in the frame's access nodes. The
 * controls only report a click, except the check box, which also flips the bool it was given.
 */
#include "app/ui/widgets/controls.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// Separator i stands between segments i - 1 and i, and those touching the picked segment are left
// out. With three segments and 0 picked, separator 1 touches it and 2 remains; with 1 picked both
// touch it and none remain.
TEST(Controls, Separators) {
  using V = std::vector<std::size_t>;
  EXPECT_EQ(segment_separators(1, std::nullopt), V{});
  EXPECT_EQ(segment_separators(1, 0), V{});
  EXPECT_EQ(segment_separators(3, 1), V{});
  EXPECT_EQ(segment_separators(3, 0), V{2});
  EXPECT_EQ(segment_separators(3, 2), V{1});
  EXPECT_EQ(segment_separators(3, std::nullopt), (V{1, 2}));
}

TEST(Controls, StackedWidthsShareTheFitInProportion) {
  // Words of 32 and 112 have natural widths 40 and 120.
  const std::array<float, 2> words = {32, 112};
  // The natural widths add up to 160 and the fit is 320, so each is doubled: 40 becomes 80 and 120
  // becomes 240.
  const auto stacked = segment_widths(words, {true, 320, 28}, 2);
  EXPECT_EQ(stacked, (std::vector<float>{80, 240}));
  // Not stacked: the words and 14 plus 1 each side.
  EXPECT_EQ(segment_widths(words, {false, 320, 28}, 2), (std::vector<float>{62, 142}));
  // The margin's edge part is held to 0 to 8.
  EXPECT_EQ(segment_widths(words, {false, 0, 28}, 20), (std::vector<float>{76, 156}));
  // An edge of 0 adds nothing to the 14 each side: 32 + 28 = 60 and 112 + 28 = 140. The edge of 20
  // above is held to 8, so 32 + 2 * (14 + 8) = 76.
  EXPECT_EQ(segment_widths(words, {false, 0, 28}, 0), (std::vector<float>{60, 140}));
}

TEST(Controls, ChevronPointsAndClearStrokes) {
  const auto right = fold_chevron_points({0, 0}, 10, 0);
  // Point 1 is the tip, a quarter of the size from the centre, and point 0 is the end of an arm,
  // half the size above it.
  EXPECT_FLOAT_EQ(right[1].x, 2.5f);
  EXPECT_FLOAT_EQ(right[0].y, -5);
  // With y running down the screen, a positive quarter turn carries the tip from the right to
  // below the centre.
  const auto down = fold_chevron_points({0, 0}, 10, std::numbers::pi_v<float> / 2);
  EXPECT_NEAR(down[1].x, 0, 1e-6);
  EXPECT_NEAR(down[1].y, 2.5f, 1e-6);
  // A clear colour gets a width of 0 whatever width was asked for, so no stroke is left to draw.
  EXPECT_EQ(stroke_width_for(Color{}, 1.75f), 0);
  EXPECT_EQ(stroke_width_for(Color{0, 0, 0, 1}, 1.75f), 1.75f);
  EXPECT_EQ(chevron_hover_fill(Color{}), Color{});
  // All four channels shrink together, by about 0.12 with rounding: 200 becomes 24 and 255 becomes
  // 31. Scaling the alpha alone would leave the colour channels too strong for it.
  EXPECT_EQ(chevron_hover_fill(Color{100, 200, 50, 255}), (Color{12, 24, 6, 31}));
}

class ControlsDrawn : public ::testing::Test {
 protected:
  // Only the last segment is disabled, and it alone carries a help text, so finding that text
  // proves whose tooltip is open.
  std::vector<SegmentItem> three() {
    return {{"Running", "", "", "", true},
            {"Wall lengths", "", "", "", true},
            {"Both", "", "", "Pick a room first.", false}};
  }
  SegmentedLook seg_look() { return {ui.look.text.button, {2, ui.colors().field_border}}; }
  test::UiHarness ui;
};

TEST_F(ControlsDrawn, SegmentedChoice) {
  const auto items = three();
  std::vector<Rect> rects;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({50, 50});
    const auto clicked = segmented_choice(ctx, ui.look, ui.theme(), ui.colors(), id("numbers"),
                                          items, 1, {false, 0, 28}, seg_look());
    // Refilled on each frame, so three rects mean three segments in one frame.
    rects.clear();
    for (const AccessNode& n : ctx.log) {
      if (n.role == AccessRole::segment) rects.push_back(n.rect);
    }
    return clicked;
  };
  ui.frame(body);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].right, rects[1].left);  // no spacing between segments
  EXPECT_EQ(rects[0].height(), 32);
  // The picked one is filled with accent, and only it.
  const auto accent = test::vertices_of_color(im_color(ui.colors().accent));
  ASSERT_TRUE(accent);
  EXPECT_NEAR(accent->left, rects[1].left, 1);
  EXPECT_NEAR(accent->right, rects[1].right, 1);
  // Copied out because body clears and refills rects while the clicks below draw their frames.
  const Rect first = rects[0];
  const Rect last = rects[2];
  EXPECT_EQ(ui.click(first, body), 0u);
  // A disabled segment takes no click and shows its disabled help.
  EXPECT_EQ(ui.click(last, body), std::nullopt);
  bool help = false;
  // The pointer still rests on the disabled segment after the click, and 40 frames give the
  // tooltip time to open. Help is overwritten each time, so the last frame decides.
  for (int i = 0; i < 40; ++i) {
    ui.frame([&](FrameContext& ctx) {
      body(ctx);
      help = ctx.find_node(AccessRole::tooltip, "Pick a room first.") != nullptr;
    });
  }
  EXPECT_TRUE(help);
}

TEST_F(ControlsDrawn, NoItemsDrawNothing) {
  ui.frame([&](FrameContext& ctx) {
    // Painting adds vertices to the window's draw list, so an unchanged count means nothing was
    // painted.
    const int before = ImGui::GetWindowDrawList()->VtxBuffer.Size;
    EXPECT_EQ(segmented_choice(ctx, ui.look, ui.theme(), ui.colors(), id("none"), {}, std::nullopt,
                               {}, seg_look()),
              std::nullopt);
    EXPECT_EQ(ImGui::GetWindowDrawList()->VtxBuffer.Size, before);
  });
}

TEST_F(ControlsDrawn, CheckBox) {
  bool on = false;
  Rect rect;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({50, 50});
    const Response r =
        checkbox(ctx, ui.look, ui.theme(), ui.colors(), id("sheet last"), on, "", "Sheet last", 28);
    rect = r.rect;
    return r;
  };
  ui.frame(body);
  // The visible label is empty, which leaves the 20 box and 8 beside it. The name "Sheet last"
  // goes to the access node and takes no width.
  EXPECT_EQ(rect.width(), 20 + 8);
  EXPECT_EQ(rect.height(), 28);
  EXPECT_TRUE(ui.click(rect, body).changed);
  EXPECT_TRUE(on);
  ui.frame(body);
  // The tick, 2 wide in on-accent, through the box's centre.
  const auto tick = test::vertices_of_color(im_color(ui.colors().on_accent));
  ASSERT_TRUE(tick);
  // The box takes the first 20 points of the rect, so its centre is 10 in from the left.
  const float cx = rect.left + 10;
  const float cy = (rect.top + rect.bottom) / 2;
  EXPECT_NEAR(tick->left, cx - 6, 1.5f);
  EXPECT_NEAR(tick->right, cx + 6, 1.5f);
  EXPECT_NEAR(tick->top, cy - 4.5f, 1.5f);
  EXPECT_NEAR(tick->bottom, cy + 4.5f, 3.0f);  // the mitre at the tick's foot
  // Space on the focused box flips it as a click does.
  ui.key(Key::space, body);
  EXPECT_FALSE(on);
  ui.frame([&](FrameContext& ctx) {
    body(ctx);
    const AccessNode* n = ctx.find_node(AccessRole::check_box, "Sheet last");
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->state.checked);
  });
}

TEST_F(ControlsDrawn, FoldHeader) {
  for (const bool open : {false, true}) {
    // A new harness for each state, so the pointer and tooltip of the shut pass don't carry over
    // into the open one.
    test::UiHarness fresh;
    Rect rect;
    const auto body = [&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({50, 50});
      ImGui::BeginChild("section", {300, 100});
      const bool clicked = fold_section_header(
          ctx, fresh.look, fresh.theme(), fresh.colors(), id("more"), "More", std::nullopt,
          "More about this room", open, {"Show more", "Show less"});
      rect = ctx.find_node(AccessRole::heading, "More about this room")->rect;
      ImGui::EndChild();
      return clicked;
    };
    fresh.frame(body);
    // The chevron, in muted while the pointer is away, at the row's right.
    const auto chevron = test::vertices_of_color(im_color(fresh.colors().muted));
    ASSERT_TRUE(chevron);
    EXPECT_NEAR((chevron->left + chevron->right) / 2, rect.right - 8, 1.5f);
    // The chevron's arms span more than its depth, so the longer side of its bounds tells which
    // way it points.
    const float wide = chevron->right - chevron->left;
    const float tall = chevron->bottom - chevron->top;
    if (open) {
      EXPECT_GT(wide, tall);  // points down
    } else {
      EXPECT_LT(wide, tall);  // points right
    }
    fresh.move_to(rect.left + 5, rect.top + 5);
    bool shut_help = false;
    bool open_help = false;
    for (int i = 0; i < 40; ++i) {
      fresh.frame([&](FrameContext& ctx) {
        body(ctx);
        shut_help = ctx.find_node(AccessRole::tooltip, "Show more") != nullptr;
        open_help = ctx.find_node(AccessRole::tooltip, "Show less") != nullptr;
      });
    }
    EXPECT_EQ(shut_help, !open);
    EXPECT_EQ(open_help, open);
    EXPECT_EQ(rect.height(), 20);
    // The header reports the click but can't change open, which is const here; folding is left to
    // the caller.
    EXPECT_TRUE(fresh.click(rect, body));
  }
}

TEST_F(ControlsDrawn, ClearColoursDrawNothing) {
  ui.frame([&](FrameContext& ctx) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const int before = dl->VtxBuffer.Size;
    paint_fold_triangle(dl, {100, 100}, 8, 0, Color{});
    paint_drop_down_chevron(dl, {0, 0, 20, 20}, Color{});
    EXPECT_EQ(dl->VtxBuffer.Size, before);
    paint_fold_triangle(dl, {100, 100}, 8, 0, ui.colors().ink);
    EXPECT_GT(dl->VtxBuffer.Size, before);
    (void)ctx;
  });
  Rect rect;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({50, 300});
    rect =
        chevron_row_button(ctx, ui.look, ui.theme(), ui.colors(), id("back"), "Back", Color{}, 28)
            .rect;
  };
  ui.frame(body);
  ui.move_to(rect.left + 5, rect.top + 5);
  // Counted within the one frame, since ImGui starts a window's draw list afresh each frame. The
  // earlier frame was needed to learn the rect to hover.
  ui.frame([&](FrameContext& ctx) {
    const int before = ImGui::GetWindowDrawList()->VtxBuffer.Size;
    body(ctx);
    // Hovered, yet nothing: a clear fill, a clear chevron and clear words.
    EXPECT_EQ(ImGui::GetWindowDrawList()->VtxBuffer.Size, before);
  });
  EXPECT_EQ(rect.width(),
            ui.look.font(ui.theme().style(StyleName::body).font)
                    ->CalcTextSizeA(ui.look.font(ui.theme().style(StyleName::body).font)->FontSize,
                                    FLT_MAX, 0, "Back")
                    .x +
                34);
}

}  // namespace
}  // namespace plyfold::app::ui
