/*
 * Checks how labelled choices are laid out in two columns or wrapped rows, and which value a click
 * gives back. The fit is tested as plain arithmetic; the rest draws real frames, reads the button
 * nodes back from the frame's log and clicks at the middle of their rects. A click takes three
 * frames, so a draw must come first to fill the button list.
 */
#include "app/ui/widgets/choice_chips.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

TEST(TwoColumnFit, ColumnIsHalfTheWidthLessTheGapFloored) {
  const float fits[] = {40, 50};
  // C = floor((207 - 6) / 2) = 100; 50 + 2 * 8 + 8 = 74 fits.
  EXPECT_EQ(two_column_fit(207, fits, 8), (TwoColumnFit{true, 100}));
  // One label too wide for C puts every choice on its own row at W.
  const float one_wide[] = {40, 85, 20};
  // The 85 label needs 85 + 2 * 8 + 8 = 109, over the column of 100. The 40 and 20 would fit, but
  // one miss is enough to give up the columns for all.
  EXPECT_EQ(two_column_fit(207, one_wide, 8), (TwoColumnFit{false, 207}));
  // Exactly C fits.
  const float exact[] = {76};
  // 76 + 2 * 8 + 8 = 100 equals the column, so the comparison has to include equality.
  EXPECT_EQ(two_column_fit(206, exact, 8), (TwoColumnFit{true, 100}));
}

class ChoiceList : public ::testing::Test {
 protected:
  std::optional<std::uint8_t> draw() {
    return ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("list", {width, 400});
      const auto clicked = two_column_choices(ctx, ui.look, ui.theme(), ui.colors(), id("list"),
                                              std::string_view("Underlayment"), choices);
      ImGui::EndChild();
      // Emptied every frame, so the rects and states belong to the latest draw and the count isn't
      // a sum over frames.
      buttons.clear();
      for (const AccessNode& n : ctx.log) {
        if (n.role == AccessRole::button) buttons.push_back(n);
      }
      return clicked;
    });
  }
  // Needs an earlier draw, as at() throws on an empty list. The pointer arrives in one frame,
  // presses in the next and releases in the third, whose result is returned.
  std::optional<std::uint8_t> click(std::size_t i) {
    const Rect r = buttons.at(i).rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    return draw();
  }

  test::UiHarness ui;
  float width = 300;
  std::vector<Choice> choices = {
      {"None", true, 0, "No pad"}, {"Attached", false, 1, ""}, {"Separate", false, 2, ""}};
  std::vector<AccessNode> buttons;
};

TEST_F(ChoiceList, ThreeThatFitMakeTwoRowsTwoThenOne) {
  draw();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0].rect.top, buttons[1].rect.top);
  EXPECT_EQ(buttons[1].rect.left - buttons[0].rect.right, choice_gap);
  EXPECT_EQ(buttons[2].rect.left, buttons[0].rect.left);
  EXPECT_EQ(buttons[2].rect.top - buttons[0].rect.bottom, choice_row_gap);
  EXPECT_EQ(buttons[0].rect.height(), choice_height);
  EXPECT_EQ(buttons[0].label, "Underlayment: None");
  EXPECT_TRUE(buttons[0].state.selected);
}

TEST_F(ChoiceList, OneLabelThatDoesNotFitPutsEveryChoiceOnItsOwnRow) {
  choices[2].label = "Separate, under its own name and thickness";
  draw();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_LT(buttons[0].rect.bottom, buttons[1].rect.top);
  EXPECT_LT(buttons[1].rect.bottom, buttons[2].rect.top);
  EXPECT_EQ(buttons[0].rect.width(), buttons[2].rect.width());
}

TEST_F(ChoiceList, AClickOnTheSelectedChoiceGivesNone) {
  draw();
  EXPECT_EQ(click(0), std::nullopt);
  // Drawing doesn't write to choices, so "None" is still the selected one here and "Separate"
  // counts as a change.
  EXPECT_EQ(click(2), 2);
}

TEST(ChoiceChips, WrapAndGiveTheClickedValue) {
  test::UiHarness ui;
  const std::vector<Choice> chips = {{"Not set", true, 0, ""},
                                     {"Floating", false, 1, ""},
                                     {"Nail-down", false, 2, ""},
                                     {"Staple-down", false, 3, ""},
                                     {"Glue-down", false, 4, ""}};
  std::vector<AccessNode> buttons;
  const auto draw = [&] {
    return ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("chips", {200, 300});
      const auto v =
          choice_chips(ctx, ui.look, ui.theme(), ui.colors(), "Install", std::nullopt, chips);
      ImGui::EndChild();
      buttons.clear();
      for (const AccessNode& n : ctx.log) {
        if (n.role == AccessRole::button) buttons.push_back(n);
      }
      return v;
    });
  };
  draw();
  ASSERT_EQ(buttons.size(), 5u);
  // 200 wide cannot hold five chips on a row.
  EXPECT_GT(buttons[4].rect.top, buttons[0].rect.top);
  // The child starts at 20 and is 200 wide, so its right edge is 220; the half point allows for
  // rounding.
  for (const AccessNode& b : buttons) EXPECT_LE(b.rect.right, 220.5f) << b.label;
  EXPECT_TRUE(buttons[0].state.selected);
  const auto click = [&](std::size_t i) {
    const Rect r = buttons.at(i).rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    return draw();
  };
  EXPECT_EQ(click(2), 2);
  // "Not set" is marked selected in the list, so clicking it yields no value even though its value
  // is 0.
  EXPECT_EQ(click(0), std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::ui
