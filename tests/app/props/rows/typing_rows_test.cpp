// The click-to-type rows of Properties: the typed line of each field, and
// a flight's row opening, showing its card and closing, headless with the
// real fonts.
#include "app/props/rows/typing_rows.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessRole;

TEST(StairsTypedLine, TheEchoFollowsTheField) {
  struct Case {
    std::uint8_t code;
    std::string_view label, typed, line;
  };
  // A reading is added only for lengths whose typed form differs from it. A bare 10 for Tread is
  // read as inches and echoed as 0'10, and 3-6 becomes 3'6, but 3'6 already reads that way. Steps
  // and Name are not lengths, so 12 and 10 stay bare. The thin block after the text is the caret.
  const Case cases[] = {
      {1, "Steps", "12", "Steps: 12\u258f"},
      {0, "Name", "10", "Name: 10\u258f"},
      {3, "Tread", "10", "Tread: 10\u258f   = 0'10"},
      {4, "Riser", "7 1/2", "Riser: 7 1/2\u258f   = 0'7 1/2"},
      {2, "Width", "3-6", "Width: 3-6\u258f   = 3'6"},
      {2, "Width", "3'6", "Width: 3'6\u258f"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stairs_typed_line(c.label, c.typed, c.code), c.line) << c.typed;
  }
  EXPECT_EQ(stairs_field_hint(1), "Type how many steps, Enter. Esc cancels.");
  EXPECT_EQ(stairs_field_hint(5), "Type inches (10, 7 1/2) or a length, Enter. Esc cancels.");
}

// Draws one Steps row with code 1. What the row asks for is only handed back: a test sets open
// itself to play the part of the caller.
class StairsRow : public ::testing::Test {
 protected:
  std::optional<StairsAction> frame() {
    // Starts empty on each frame, so an action returned here was asked for in this frame and not
    // an earlier one.
    std::optional<StairsAction> slot;
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 40});
      ImGui::BeginChild("side", {320, 600}, false, ImGuiWindowFlags_NoScrollbar);
      stairs_field_row(ctx, ui.look, ui.theme(), ui.colors(), ui::id("side"), open,
                       {1, "Steps", "13", read_only}, slot);
      ImGui::EndChild();
    });
    return slot;
  }
  // The slot of the click's last frame.
  std::optional<StairsAction> click(AccessRole role, std::string_view label) {
    frame();
    const ui::AccessNode* n = ui.ctx.find_node(role, label);
    EXPECT_NE(n, nullptr) << label;
    // The function returns a value, so it cannot use ASSERT; it reports the missing node and gives
    // back an empty action.
    if (!n) return {};
    // Copied, because the frames below fill the log anew and the node pointer would no longer be
    // good.
    const ui::Rect r = n->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    return frame();
  }
  ui::test::UiHarness ui;
  std::optional<screen::TypedStairsValue> open;
  bool read_only = false;
};

TEST_F(StairsRow, AClickOpensTheFieldAndCancelClosesIt) {
  const auto opened = click(AccessRole::button, "Steps: 13");
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->kind, StairsAction::Kind::open_field);
  EXPECT_EQ(opened->what, 1);

  // Another field open leaves this one a value.
  open = screen::TypedStairsValue{"st1", "3'", 2};
  frame();
  EXPECT_EQ(ui.ctx.find_node(AccessRole::label, "Steps: \u258f"), nullptr);

  // The last member is the field's code. It now equals the row's 1, so the typed line and the hint
  // take the value's place.
  open = screen::TypedStairsValue{"st1", "12", 1};
  frame();
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Steps: 12\u258f"), nullptr);
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Type how many steps, Enter. Esc cancels."),
            nullptr);
  const ui::AccessNode* cancel = ui.ctx.find_node(AccessRole::button, "Cancel");
  ASSERT_NE(cancel, nullptr);
  const ui::Rect r = cancel->rect;
  ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // Rests the pointer on Cancel long enough for its tip to show.
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_NE(
      ui.ctx.find_node(AccessRole::tooltip, "Close the field and keep the old value\u00a0(Esc)"),
      nullptr);
  const auto closed = click(AccessRole::button, "Cancel");
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->kind, StairsAction::Kind::close_field);
}

TEST_F(StairsRow, AReadOnlyRowAsksForNothing) {
  read_only = true;
  // A read-only value is logged as a label rather than a button, and clicking it leaves the slot
  // empty.
  EXPECT_FALSE(click(AccessRole::label, "Steps: 13"));
}

}  // namespace
}  // namespace plyfold::app::props
