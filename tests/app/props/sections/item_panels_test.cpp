// The picked window's and leftover wall's panels, headless with the real
// fonts: what they show, what a typed row or a button gives, a locked
// room, and the leftover wall's sizes and reasons.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "app/props/inch_length.hpp"
#include "app/props/sections/leftover_wall_panel.hpp"
#include "app/props/sections/window_panel.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::props {
namespace {

using test_lengths::inch;
using ui::AccessRole;

// Draws whatever body holds into a fixed child region. The derived fixtures set body in their
// constructors, so the clicking and typing helpers are shared by both panels.
class Panel : public ::testing::Test {
 protected:
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 40});
      ImGui::BeginChild("side", {340, 700}, false, ImGuiWindowFlags_NoScrollbar);
      body(ctx);
      ImGui::EndChild();
    });
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Returns void because ASSERT_NE needs that. When the node is missing it ends this helper, not
  // the test that called it, so the caller's own checks still run.
  void click(AccessRole role, std::string_view label) {
    frame();
    const ui::AccessNode* n = node(role, label);
    ASSERT_NE(n, nullptr) << label;
    const ui::Rect r = n->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  // Sends a press both as a held key and as an event, draws a frame, then lets go and draws
  // another, so the next key starts from a released state.
  void key(ui::Key k, ui::Mods m = ui::no_mods) {
    ui.mods = m;
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), m, false, {}});
    frame();
    ui.held.erase(k);
    ui.mods = ui::no_mods;
    frame();
  }
  // The click focuses the field, Ctrl+A selects the old value so that the text replaces it instead
  // of being added to it, and Enter commits. Without the Enter, a test would be looking at a value
  // still being edited.
  void type_into(std::string_view label, const std::string& text) {
    click(AccessRole::text_field, label);
    key(ui::Key::a, ui::ctrl_mod);
    // The text is given both as the frame's typed characters and as an event with no key.
    ui.typed = text;
    ui.presses.push_back(ui::KeyEvent{ui::Key::none, 0, ui::no_mods, false, text});
    frame();
    key(ui::Key::enter);
  }

  ui::test::UiHarness ui;
  std::function<void(ui::FrameContext&)> body;
};

class Window : public Panel {
 protected:
  Window() {
    window.room = "R1";
    window.from_corner = 24 * inch;
    // From corner shows the start plus this offset: 24 + 12 = 36 inches, or 3'0.
    window.shift = 12 * inch;
    window.width = 30 * inch;
    // Five units over ten feet, less than an inch, so the Wall row can be checked for dropping the
    // remainder.
    window.wall_length = 120 * inch + 5;
    // Captures this and reads room and window at draw time, so a test can change either one before
    // its next frame.
    body = [this](ui::FrameContext& ctx) {
      if (auto got =
              window_panel(ctx, ui.look, ui.theme(), ui.colors(), ui::id("area"), room, window))
        actions.push_back(*got);
    };
  }
  WindowRoom room{"R1", "Den", false};
  plan::PlacedSpan window;
  std::vector<WindowPanelAction> actions;
};

TEST_F(Window, ItsRowsTypeAndItsButtonsAnswer) {
  frame();
  EXPECT_NE(node(AccessRole::label, "Window"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Drawn only: a window changes no SF, perimeter, seam or cut."),
            nullptr);
  EXPECT_NE(node(AccessRole::label, "Wall: 10'0"), nullptr) << "to the whole inch";
  type_into("From corner", "4'0");
  type_into("Width", "2'8");
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].kind, WindowPanelAction::Kind::move);
  // The action carries the position as typed, 4'0 = 48 inches from the corner; the 12 inch offset
  // has not been taken off.
  EXPECT_EQ(actions[0].length, 48 * inch);
  EXPECT_EQ(actions[1].kind, WindowPanelAction::Kind::set_width);
  EXPECT_EQ(actions[1].length, 32 * inch);
  // The typed moves are dropped so that the indexes below count from the first button.
  actions.clear();
  click(AccessRole::button, "Room: Den");
  click(AccessRole::button, "Delete window");
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].kind, WindowPanelAction::Kind::pick_room);
  EXPECT_EQ(actions[0].room_id, "R1");
  EXPECT_EQ(actions[1].kind, WindowPanelAction::Kind::remove);
}

TEST_F(Window, FromCornerCountsTheCornerOffset) {
  frame();
  const ui::AccessNode* from = node(AccessRole::text_field, "From corner");
  ASSERT_NE(from, nullptr);
  EXPECT_NE(node(AccessRole::label, "From corner"), nullptr);
  EXPECT_EQ(from->label, "From corner");
  // The start plus the corner offset (the locked room's row shows it);
  // typing the value shown gives nothing to move.
  type_into("From corner", "3'0");
  // 3'0 equals 24 + 12 inches, the value already shown, so committing it is no change. Leaving the
  // offset out of the comparison would give a move here.
  EXPECT_TRUE(actions.empty());
}

TEST_F(Window, ALockedRoomsSizesAreReadOnlyButItsButtonsStay) {
  // The lock turns the two sizes into label rows, 30 inches as 2'6 and 36 as 3'0, while the delete
  // button goes on answering.
  room.locked = true;
  frame();
  EXPECT_EQ(node(AccessRole::text_field, "Width"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Width: 2'6"), nullptr);
  EXPECT_NE(node(AccessRole::label, "From corner: 3'0"), nullptr);
  click(AccessRole::button, "Delete window");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].kind, WindowPanelAction::Kind::remove);
}

TEST(LeftoverWall, SizesOnEitherAxisWhicheverWayRound) {
  struct Case {
    const char* what;
    geom::PlanPoint a, b;
    bool vertical;
    std::string length, thickness, floor;
  };
  // 120 by 4 inches is 480 square inches, and 480 / 144 = 3.33 SF. The vertical flag picks which
  // axis is the length, and swapped corners must not give negative sizes.
  const Case cases[] = {
      {"across", {0, 0}, {120 * inch, 4 * inch}, false, "10'0", "4\"", "3.33 SF"},
      {"down", {0, 0}, {4 * inch, 120 * inch}, true, "10'0", "4\"", "3.33 SF"},
      {"ends the other way round", {120 * inch, 4 * inch}, {0, 0}, false, "10'0", "4\"", "3.33 SF"},
  };
  for (const Case& c : cases) {
    plan::walls::LeftoverWall wall;
    wall.low = c.a;
    wall.high = c.b;
    wall.vertical = c.vertical;
    const LeftoverWallSizes sizes = leftover_wall_sizes(wall);
    EXPECT_EQ(units::length_text(sizes.length), c.length) << c.what;
    EXPECT_EQ(units::fmt_length(sizes.thickness), c.thickness) << c.what;
    EXPECT_EQ(units::fmt_area(sizes.floor), c.floor) << c.what;
  }
  plan::walls::LeftoverWall plain;
  plain.high = {120 * inch, 4 * inch};
  // An inch is 16 length units, so a square inch is 16 * 16 = 256 area units.
  EXPECT_EQ(leftover_wall_sizes(plain).floor, 480 * 256) << "480 square inches";
  plan::walls::LeftoverWall huge;
  // A wall across the whole range of Length: the sizes have to stop at the largest value of their
  // type instead of wrapping round.
  huge.low = {std::numeric_limits<units::Length>::min(), 0};
  huge.high = {std::numeric_limits<units::Length>::max(), 4};
  const LeftoverWallSizes wide = leftover_wall_sizes(huge);
  EXPECT_EQ(wide.length, std::numeric_limits<units::Length>::max());
  EXPECT_EQ(wide.floor, std::numeric_limits<units::Area>::max());
}

// The three flags are locked, merged and drawn, in that order. The second case is both locked and
// merged and reports the lock, so the order of the tests inside matters; an unlocked, unmerged,
// drawn room gives no refusal.
TEST(LeftoverWall, TheLockFirstThenAMergedThenAMeasuredRoom) {
  using plan::RefusalCode;
  EXPECT_EQ(leftover_wall_refusal({"D1", "Den", true, false, true}), RefusalCode::locked);
  EXPECT_EQ(leftover_wall_refusal({"M1", "Hall", true, true, false}), RefusalCode::locked);
  EXPECT_EQ(leftover_wall_refusal({"M1", "Hall", false, true, false}), RefusalCode::merged_room);
  EXPECT_EQ(leftover_wall_refusal({"LS1", "Hall", false, false, false}),
            RefusalCode::measured_room);
  EXPECT_EQ(leftover_wall_refusal({"D1", "Den", false, false, true}), std::nullopt);
}

class Wall : public Panel {
 protected:
  Wall() {
    wall.low = {0, 0};
    wall.high = {120 * inch, 4 * inch};
    // As with the window's fixture, room and wall are read at each draw, so setting room.locked
    // before a frame is enough.
    body = [this](ui::FrameContext& ctx) {
      if (auto got = leftover_wall_panel(ctx, ui.look, ui.theme(), ui.colors(), ui::id("area"),
                                         room, wall))
        actions.push_back(*got);
    };
  }
  LeftoverWallRoom room{"D1", "Den", false, false, true};
  plan::walls::LeftoverWall wall;
  std::vector<LeftoverWallAction> actions;
};

TEST_F(Wall, ADrawnRoomsWallIsDeleted) {
  frame();
  EXPECT_NE(node(AccessRole::label, "Leftover wall"), nullptr);
  EXPECT_NE(node(AccessRole::label, plan::walls::leftover_wall_note("Den", std::nullopt)), nullptr);
  EXPECT_NE(node(AccessRole::label, "Length: 10'0"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Floor it adds: 3.33 SF"), nullptr);
  click(AccessRole::button, "Room: Den");
  click(AccessRole::button, "Delete wall");
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].pick_room, "D1");
  // Deleting has no kind of its own: an action with no pick_room is the delete, and one with an id
  // picks that room.
  EXPECT_EQ(actions[1].pick_room, std::nullopt);
}

TEST_F(Wall, ALockedRoomsWallSaysWhyAndStays) {
  room.locked = true;
  frame();
  EXPECT_NE(
      node(AccessRole::label, plan::walls::leftover_wall_note("Den", plan::RefusalCode::locked)),
      nullptr);
  // The button is still in the log, since click() asserts that it is there, but it gives no action
  // while the note carries the reason.
  click(AccessRole::button, "Delete wall");
  EXPECT_TRUE(actions.empty());
}

}  // namespace
}  // namespace plyfold::app::props
