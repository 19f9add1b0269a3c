/*
 * Checks the labelled rows of choices for doors and products, from layout to the edit a click
 * produces. The door rows write into an optional slot owned by the caller, which keeps its edit
 * until another replaces it. The product row instead returns its pick, which is there only in the
 * frame of the click. Nothing feeds an edit back into the options, so the chosen state stays as
 * set up throughout each test.
 */
#include "app/ui/widgets/choice_rows.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

const AccessNode* node(const FrameContext& ctx, AccessRole role, std::string_view label) {
  return ctx.find_node(role, label);
}

TEST(DoorKindRows, ANarrowPanelWrapsTheKindsUnderEachOtherRightOfTheLabel) {
  test::UiHarness ui;
  const auto kinds = door_kind_options(false);
  std::optional<DoorKindEdit> slot;
  const auto draw = [&](float width) {
    // The width is captured by value because the returned lambda outlives the parameter; the other
    // captures refer to locals of the test.
    return [&, width](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ImGui::BeginChild("door", {width, 300}, false, ImGuiWindowFlags_NoScrollbar);
      door_kind_rows(ctx, ui.look, ui.theme(), ui.colors(), id("door-panel"), kinds, false, slot);
      ImGui::EndChild();
    };
  };
  ui.frame(draw(400));
  const AccessNode* label = node(ui.ctx, AccessRole::label, "Kind");
  ASSERT_NE(label, nullptr);
  // The label column is at least 56 wide, which keeps the buttons' left edge in place beside a
  // short word such as "Kind".
  EXPECT_GE(label->rect.width(), 56);
  const Rect door_wide = node(ui.ctx, AccessRole::button, "Door")->rect;
  const Rect doorwall_wide = node(ui.ctx, AccessRole::button, "Doorwall")->rect;
  EXPECT_FLOAT_EQ(door_wide.top, doorwall_wide.top);  // side by side

  ui.frame(draw(150));
  const Rect kind = node(ui.ctx, AccessRole::label, "Kind")->rect;
  const Rect door = node(ui.ctx, AccessRole::button, "Door")->rect;
  const Rect doorwall = node(ui.ctx, AccessRole::button, "Doorwall")->rect;
  EXPECT_GT(doorwall.top, door.bottom - 1);   // under the first
  EXPECT_FLOAT_EQ(doorwall.left, door.left);  // lined up with it
  EXPECT_GT(doorwall.left, kind.right);       // still right of the label column
  EXPECT_FLOAT_EQ(door.height(), choice_row_height);
}

TEST(DoorKindRows, WhatTheKindAndExteriorLeaveInTheSlot) {
  test::UiHarness ui;
  const auto kinds = door_kind_options(true);  // a doorwall, exterior
  std::optional<DoorKindEdit> slot;
  const auto draw = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    door_kind_rows(ctx, ui.look, ui.theme(), ui.colors(), id("door-panel"), kinds, true, slot);
  };
  ui.frame(draw);
  // Doorwall on a doorwall leaves the slot as it was.
  ui.click(node(ui.ctx, AccessRole::button, "Doorwall")->rect, draw);
  EXPECT_FALSE(slot);
  // Unticking Exterior leaves the unticked state.
  ui.click(node(ui.ctx, AccessRole::check_box, "Exterior")->rect, draw);
  ASSERT_TRUE(slot);
  // The slot holds a variant, and std::get throws if it carries the other kind of edit, so this
  // checks the alternative as well as the value.
  EXPECT_EQ(std::get<SetExterior>(*slot), SetExterior{false});
  // A later click replaces what was there.
  ui.click(node(ui.ctx, AccessRole::button, "Door")->rect, draw);
  // The options still say doorwall, so Door counts as a change, and its edit takes the place of
  // the SetExterior left above.
  EXPECT_EQ(std::get<SetDoorKind>(*slot), SetDoorKind{0});
}

TEST(ProductChoiceRow, GivesTheClickOfThisFrameOnly) {
  test::UiHarness ui;
  const std::vector<ChoiceOption<int>> options{{"Glue down", 1, true, ""},
                                               {"Floating", 2, false, "Clicks together"}};
  std::optional<int> got;
  const auto draw = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    // Assigned on every frame, so a frame without a click overwrites the earlier pick with none.
    got = product_choice_row<int>(ctx, ui.look, ui.theme(), ui.colors(), id("install"), "Install",
                                  options);
  };
  ui.frame(draw);
  ui.click(node(ui.ctx, AccessRole::button, "Glue down")->rect, draw);
  EXPECT_FALSE(got);  // the chosen one
  ui.click(node(ui.ctx, AccessRole::button, "Floating")->rect, draw);
  EXPECT_EQ(got, 2);
  ui.frame(draw);
  EXPECT_FALSE(got);
}

}  // namespace
}  // namespace plyfold::app::ui
