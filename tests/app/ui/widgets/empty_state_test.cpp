/*
 * Checks the placeholder shown for an empty list: an icon, a text and up to two action buttons,
 * together with the accent button and the icon painters. Each layout test draws one state in a
 * 600-wide child and picks the text and button rects out of the frame's log by label. Positions
 * are then compared with each other, so the tests hold for whatever font the harness loads.
 */
#include "app/ui/widgets/empty_state.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

class EmptyStates : public ::testing::Test {
 protected:
  // The optional rects stay empty when the button wasn't drawn, which is how a missing action is
  // told from one at the origin.
  struct Drawn {
    EmptyStateClicks clicks;
    Rect text;
    std::optional<Rect> main;
    std::optional<Rect> second;
    float end = 0;
  };
  Drawn draw(const EmptyState& state, float icon) {
    return ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ImGui::BeginChild("list", {600, 600});
      Drawn d;
      d.clicks = show_list_scope(ctx, ui.look, ui.theme(), ui.colors(), id("jobs empty"), state,
                                 icon, 360);
      // Read before EndChild, which makes the child itself the last item and would give its bottom
      // instead.
      d.end = ImGui::GetItemRectMax().y;
      ImGui::EndChild();
      for (const AccessNode& n : ctx.log) {
        // Nodes are matched by role and label, so the two actions of a state need different labels
        // to be told apart.
        if (n.role == AccessRole::label && n.label == state.text) d.text = n.rect;
        if (n.role == AccessRole::button && state.main && n.label == state.main->label)
          d.main = n.rect;
        if (n.role == AccessRole::button && state.second && n.label == state.second->label) {
          d.second = n.rect;
        }
      }
      return d;
    });
  }
  EmptyState jobs() {
    return {paint_measure_sheet_icon, "No jobs yet", "Jobs you measure show here.",
            EmptyStateAction{"New job", "Start a job"}, EmptyStateAction{"Open a job", "Open one"}};
  }
  test::UiHarness ui;
};

// The text is measured as it is drawn: with the one wrapping that keeps a
// figure whole (the toolkit's own would break it after a "," and measure
// a box the drawn words don't fill).
TEST_F(EmptyStates, TheTextIsMeasuredAsItIsWrapped) {
  EmptyState s = jobs();
  // The figure has no spaces and many commas, so a wrap that breaks after a comma would give
  // another size than one that keeps it whole.
  s.text = "Lay 123,456,789,012,345,678,901,234,567,890,123,456,789,012.00 SF here.";
  const Drawn d = draw(s, 64);
  ImFont* body = style_font(ui.look, ui.theme(), StyleName::body);
  ui.frame([&](FrameContext&) {
    // Measured with the same font and the same limit of 360 that draw passes on.
    const ImVec2 want = wrapped_text_size(body, body->FontSize, s.text, 360);
    EXPECT_FLOAT_EQ(d.text.width(), want.x);
    EXPECT_FLOAT_EQ(d.text.height(), want.y);
  });
}

TEST_F(EmptyStates, NoActionsEndWithTheText) {
  EmptyState s = jobs();
  s.main.reset();
  s.second.reset();
  const Drawn d = draw(s, 64);
  EXPECT_FALSE(d.main || d.second);
  // No gap for buttons is left behind when there are none, so whatever follows can start right
  // under the text.
  EXPECT_NEAR(d.end, d.text.bottom, 0.5f);
  EXPECT_EQ(d.clicks, (EmptyStateClicks{false, false}));
}

TEST_F(EmptyStates, ButtonsUnderTheTextCentredTogether) {
  const Drawn d = draw(jobs(), 64);
  ASSERT_TRUE(d.main && d.second);
  EXPECT_FLOAT_EQ(d.main->top, d.text.bottom + 16);
  EXPECT_FLOAT_EQ(d.second->left - d.main->right, 8);
  // The padding cancels out: 100 + p + (600 - 2p) / 2 is 400 for any p, the middle of the child.
  const float middle =
      100 + ImGui::GetStyle().WindowPadding.x + (600 - 2 * ImGui::GetStyle().WindowPadding.x) / 2;
  EXPECT_NEAR((d.main->left + d.second->right) / 2, middle, 0.5f);
  EXPECT_EQ(d.main->height(), 40);  // icon 64
  EXPECT_NEAR(d.end, d.main->bottom, 0.5f);
}

TEST_F(EmptyStates, OnlyTheSecondActionIsCentredAlone) {
  EmptyState s = jobs();
  s.main.reset();
  const Drawn d = draw(s, 40);
  ASSERT_TRUE(d.second);
  const float middle =
      100 + ImGui::GetStyle().WindowPadding.x + (600 - 2 * ImGui::GetStyle().WindowPadding.x) / 2;
  // With the main action gone, the second is centred by itself and leaves no empty place to its
  // left.
  EXPECT_NEAR((d.second->left + d.second->right) / 2, middle, 0.5f);
  EXPECT_EQ(d.second->height(), 32);  // icon 40
}

TEST_F(EmptyStates, ButtonHeightFollowsTheIcon) {
  EXPECT_EQ(draw(jobs(), 56).main->height(), 40);
  // The taller button starts at an icon of exactly 56; 55.9 still gets 32, so the size isn't
  // rounded before the comparison.
  EXPECT_EQ(draw(jobs(), 55.9f).main->height(), 32);
}

TEST_F(EmptyStates, ClicksAreReported) {
  const Drawn first = draw(jobs(), 64);
  // Move, press and release each get a frame of their own. The click is reported in the release
  // frame, and the frame after it must report none.
  ui.move_to(first.main->left + 5, first.main->top + 5);
  draw(jobs(), 64);
  ui.mouse_down[0] = true;
  draw(jobs(), 64);
  ui.mouse_down[0] = false;
  EXPECT_EQ(draw(jobs(), 64).clicks, (EmptyStateClicks{true, false}));
  EXPECT_EQ(draw(jobs(), 64).clicks, (EmptyStateClicks{false, false}));
}

TEST_F(EmptyStates, DisabledAccentButtonTakesNoClick) {
  Rect rect;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({50, 50});
    const Response r = accent_button(ctx, ui.look, ui.colors(), id("print"), "Print", false);
    rect = r.rect;
    return r.clicked;
  };
  ui.frame(body);
  EXPECT_FALSE(ui.click(rect, body));
  const auto enabled = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({50, 50});
    return accent_button(ctx, ui.look, ui.colors(), id("print"), "Print", true).clicked;
  };
  // The same id and place with the button enabled does take the click, which shows that the miss
  // above came from the disabled state and not from a wrong rect.
  EXPECT_TRUE(ui.click(rect, enabled));
}

TEST_F(EmptyStates, IconsPaintLinesOnlyInTheirColour) {
  for (const IconPainter icon : {paint_notes_icon, paint_carpet_roll_icon, paint_room_outline_icon,
                                 paint_measure_sheet_icon, paint_planks_icon}) {
    ui.frame([&](FrameContext&) {
      ImDrawList* dl = ImGui::GetWindowDrawList();
      const int before = dl->VtxBuffer.Size;
      icon(dl, {10, 10, 74, 74}, Color{});
      // The clear pass added nothing, so before still marks the start of the vertices that the
      // coloured pass adds.
      EXPECT_EQ(dl->VtxBuffer.Size, before);
      icon(dl, {10, 10, 74, 74}, ui.colors().lead);
      EXPECT_GT(dl->VtxBuffer.Size, before);
      // Starting at before leaves out anything drawn earlier. Each vertex may lie up to 2 points
      // outside the box of 10 to 74, which gives the 8 and 76.
      for (int i = before; i < dl->VtxBuffer.Size; ++i) {
        const ImVec2 p = dl->VtxBuffer[i].pos;
        EXPECT_TRUE(p.x >= 8 && p.x <= 76 && p.y >= 8 && p.y <= 76);
      }
    });
  }
}

}  // namespace
}  // namespace plyfold::app::ui
