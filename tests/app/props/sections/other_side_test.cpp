/*
 * Checks the chips that say what floor lies past a door, first as a list of choices and then as a
 * drawn row. A click writes a SetDoorCode into the slot the caller passes in, and a click on the
 * chip already chosen leaves that slot empty. The row doesn't change the code itself, so the test
 * alters it between frames.
 */
#include "app/props/sections/other_side.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessRole;

TEST(OtherSideChoices, LabelsHelpAndWhichIsChosen) {
  // A lower-case code still finds its chip, while the value handed on is the table's own spelling,
  // "CER".
  const auto choices = other_side_choices(std::string_view("cer"));
  ASSERT_EQ(choices.size(), 8u);
  EXPECT_EQ(choices[0].label, "Ceramic (CER)");
  EXPECT_TRUE(choices[0].chosen);
  EXPECT_EQ(choices[0].help, "Ceramic (CER) past this door: the carpet stops at the wall line");
  EXPECT_EQ(choices[0].value, "CER");
  EXPECT_EQ(choices[5].label, "Carpet down (CDN)");
  EXPECT_EQ(choices[5].help, "Carpet down (CDN) past this door: the carpet runs into the doorway");
  EXPECT_EQ(choices[6].label, "Carpet");
  EXPECT_EQ(choices[6].help,
            "Carpet past this door, a different one: the carpet runs into the doorway");
  EXPECT_EQ(choices[7].label, "Not set");
  EXPECT_FALSE(choices[7].chosen);
  EXPECT_EQ(choices[7].value, std::nullopt);

  // A code of none of them chooses nothing, not even Not set.
  for (const auto& c : other_side_choices(std::string_view("Tile"))) EXPECT_FALSE(c.chosen);
  EXPECT_TRUE(other_side_choices(std::nullopt).back().chosen);
}

TEST(OtherSideRow, ClicksLeaveTheCodeOrNothing) {
  ui::test::UiHarness h;
  // Stays "cer" through the first three clicks, since draw only reads it.
  std::optional<std::string> code = "cer";
  std::optional<DoorSectionAction> slot;
  const auto draw = [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    ImGui::BeginChild("door", {300, 400}, false, ImGuiWindowFlags_NoScrollbar);
    other_side_row(ctx, h.look, h.theme(), h.colors(), ui::id("door-section", 1),
                   code ? std::optional<std::string_view>(*code) : std::nullopt, slot);
    ImGui::EndChild();
  };
  h.frame(draw);
  ASSERT_NE(h.ctx.find_node(AccessRole::label, "Other side"), nullptr);
  const auto chip = [&](std::string_view label) {
    return h.ctx.find_node(AccessRole::button, label)->rect;
  };
  h.click(chip("Ceramic (CER)"), draw);
  EXPECT_FALSE(slot);  // already chosen
  h.click(chip("Vinyl plank (VP)"), draw);
  ASSERT_TRUE(slot);
  EXPECT_EQ(std::get<SetDoorCode>(*slot).code, "VP");
  // Emptied so that the next check can't pass on the previous click's action.
  slot.reset();
  h.click(chip("Not set"), draw);
  ASSERT_TRUE(slot);
  // A filled slot with no code means "clear it", which is different from an empty slot, where
  // nothing was asked.
  EXPECT_EQ(std::get<SetDoorCode>(*slot).code, std::nullopt);

  // With nothing set, Not set is the chosen chip.
  code.reset();
  slot.reset();
  // Redrawn so that the chip's place is read from a frame with no code set.
  h.frame(draw);
  h.click(chip("Not set"), draw);
  EXPECT_FALSE(slot);
  // The chips wrap inside the panel, right of the label.
  const ui::Rect label = h.ctx.find_node(AccessRole::label, "Other side")->rect;
  const ui::Rect first = chip("Ceramic (CER)");
  const ui::Rect last = chip("Not set");
  EXPECT_GT(first.left, label.right);
  EXPECT_GT(last.top, first.top);
  EXPECT_FLOAT_EQ(last.left, first.left);
  // The child runs from 100 to 400, so 401 allows one unit for rounding.
  EXPECT_LE(chip("Hardwood (H/W)").right, 401);
}

}  // namespace
}  // namespace plyfold::app::props
