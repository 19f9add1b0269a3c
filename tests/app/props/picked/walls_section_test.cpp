// A picked room's "Walls" section, its picked wall and a merged room's
// "Merged" section, and the changed measured numbers, headless in the
// Properties panel of the open test job.
#include "app/props/sections/walls_section.hpp"

#include <gtest/gtest.h>

#include "app/props/rows/room_command_rows.hpp"
#include "panel_harness.hpp"
#include "plan/rebuild/merged_porch_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using screen::WallEditState;
using ui::AccessRole;

// Expected for a room with measured numbers, such as LS1 below.
constexpr std::string_view measured_help =
    "Click a wall's square (or Tab) and type its length, or drag a wall or a corner. What you set "
    "shows in chalk, underlined, beside the number measured; the other measured numbers keep "
    "working.";

TEST(MergedPartsLine, CountsThePartsAndWhoMeasured) {
  plan::MergeComposition merge;
  merge.parts = {"a", "b", "c"};
  merge.measured_by = "Ann";
  EXPECT_EQ(merged_parts_line(merge), "3 parts, measured by Ann. One outline: SF is the union's.");
  // A name of blanks counts as no name: the "measured by" words go, and the sentence closes right
  // after the count.
  merge.measured_by = "  ";
  EXPECT_EQ(merged_parts_line(merge), "3 parts. One outline: SF is the union's.");
}

// Wall i runs from corner i to the next one, and the last wall closes back to corner 0. The den
// has four corners, so walls 0 to 3 have a length and index 4 gives no text.
TEST(PickedWallLength, CornerToCornerAndBackToTheFirst) {
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  const auto den = props::test::room_with_id(editor.plan, "D1");
  ASSERT_TRUE(den);
  const plan::PlanRoom& room = editor.plan.groups[den->group].rooms[den->room];
  EXPECT_EQ(picked_wall_length_text(room, 0), "12'0");
  EXPECT_EQ(picked_wall_length_text(room, 3), "10'0");
  EXPECT_EQ(picked_wall_length_text(room, 4), std::nullopt);
}

// The hint has one shared start and three endings: a drawn room may lose the wall, a locked one
// must be unlocked first, and a measured one can't lose it at all.
TEST(LeftoverWallHint, SaysWhatDeleteWouldDo) {
  plan::walls::LeftoverWall wall;
  wall.low = {0, 0};
  wall.high = {64, 1920};
  wall.vertical = true;
  plan::PlanRoom den;
  den.id = "D1";
  den.name = "Den";
  den.measured_by = "Pat";
  // The size comes from the plan's own text function, so this test checks where the size stands in
  // the sentence, not how it is written.
  const std::string start = "One side of a leftover wall (" +
                            plan::walls::leftover_wall_size_text(wall) +
                            "): Den's floor is on both sides of it. ";
  EXPECT_EQ(leftover_wall_hint(wall, den, false),
            start + "Delete takes the wall out, not the room.")
      << "a drawn room";
  EXPECT_EQ(leftover_wall_hint(wall, den, true),
            start + "Den is locked: this wall can't be taken out. Unlock Den first.");
  // Apart from the name, what sets this room apart from the den is that measured_by is empty, and
  // that makes the hint treat it as measured and not drawn.
  plan::PlanRoom kitchen = den;
  kitchen.name = "Kitchen";
  kitchen.measured_by.reset();
  kitchen.merge.reset();
  const std::string measured = leftover_wall_hint(wall, kitchen, false);
  EXPECT_TRUE(measured.ends_with("Kitchen is a measured room: this wall can't be taken out."))
      << measured;
}

class Walls : public props::test::PanelHarness {
 protected:
  void SetUp() override { open(); }
};

TEST_F(Walls, WhereTheWallsComeFrom) {
  pick({"LS1"});
  frame();
  EXPECT_NE(node(AccessRole::heading, "Walls"), nullptr);
  EXPECT_TRUE(shows(measured_help));
  EXPECT_TRUE(shows("From: Typed in (measured)"));
  EXPECT_FALSE(shows("Your changes to measured numbers"));

  pick({"D1"});
  frame();
  EXPECT_TRUE(shows("From: Drawn by you"));
  EXPECT_TRUE(shows("Measured by: Pat"));

  job::Job job = plan::editor_fixtures::open_job();
  (*job.drawn)[0].measured_by = " ";
  open(job);
  pick({"D1"});
  frame();
  EXPECT_TRUE(shows("From: Drawn by you"));
  EXPECT_FALSE(shows("Measured by:  "));
  // The line must be gone altogether, whatever would follow the words, so the start of each label
  // is checked and not just one full text.
  for (const ui::AccessNode& n : ui.ctx.log) EXPECT_FALSE(n.label.starts_with("Measured by"));
}

TEST_F(Walls, APickedWallHasItsLengthStepsAndDone) {
  pick({"D1"});
  // The edit is on for D1 but at the level of the whole room, with no wall picked yet. The panel
  // then asks for a wall and gives no length.
  js.room_wall_edit = {WallEditState{WallEditState::Kind::Room, 0}, "D1", "", true};
  frame();
  EXPECT_TRUE(shows("Click a wall's square to type its length."));

  js.room_wall_edit.state = WallEditState{WallEditState::Kind::Wall, 3};
  frame();
  // Walls are numbered from 1 on screen, so index 3 reads "Wall 4". Its 10'0 is the side that
  // closes the den's outline.
  EXPECT_TRUE(shows("Wall 4: 10'0"));
  EXPECT_TRUE(shows("Add point and Delete point are on the Draw tab, under Shape."));
  ASSERT_TRUE(click(AccessRole::button, "Previous (Shift+Tab)"));
  ASSERT_TRUE(click(AccessRole::button, "Next (Tab)"));
  ASSERT_TRUE(click(AccessRole::button, "Flip arrow (F)"));
  ASSERT_TRUE(click(AccessRole::button, "Done (Esc)"));
  // The host notes the actions in click order, so 12, 13, 9 and 6 belong to Previous, Next, Flip
  // arrow and Done. A change to the action numbering has to be followed here.
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"picked_room_action 12 0", "picked_room_action 13 0",
                                      "picked_room_action 9 0", "picked_room_action 6 0"}));

  // An undo that took corners away leaves the index past the last wall.
  js.room_wall_edit.state = WallEditState{WallEditState::Kind::Wall, 9};
  frame();
  // The den's walls end at index 3, so index 9 is treated as no wall picked: the prompt is back
  // and the step buttons are gone. Done stays, because the wall edit itself is still on and needs
  // a way out.
  EXPECT_TRUE(shows("Click a wall's square to type its length."));
  EXPECT_EQ(node(AccessRole::button, "Next (Tab)"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Done (Esc)"), nullptr);

  // Another room's wall edit doesn't count here.
  js.room_wall_edit.room_id = "D2";
  // D1 is still the picked room, so an edit that names D2 must not bring any wall edit buttons
  // into its panel.
  frame();
  EXPECT_EQ(node(AccessRole::button, "Done (Esc)"), nullptr);
}

TEST_F(Walls, AMergedRoomListsItsPartsAndTakesThemApart) {
  open(plan::editor_fixtures::job_with_merged_porch());
  pick({"M1"});
  frame();
  EXPECT_NE(node(AccessRole::heading, "Merged"), nullptr);
  // A merged room gets the "Merged" section in place of "Walls", since its outline is changed
  // through its parts.
  EXPECT_EQ(node(AccessRole::heading, "Walls"), nullptr);
  EXPECT_TRUE(shows("2 parts, measured by Pat. One outline: SF is the union's."));
  EXPECT_EQ(
      hover_help(AccessRole::label, "2 parts, measured by Pat. One outline: SF is the union's."),
      "To change it, use Edit parts, or Unmerge it.");
  ASSERT_TRUE(click(AccessRole::button, "Edit parts"));
  ASSERT_TRUE(click(AccessRole::button, "Unmerge"));
  // Edit parts is action 2 and Unmerge is action 3.
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"picked_room_action 2 0", "picked_room_action 3 0"}));
}

TEST_F(Walls, ALockedRoomSaysSo) {
  job::Job job = plan::editor_fixtures::open_job();
  // The lock is kept in the job as a list of room ids, so it is set before the job is opened.
  job.locked = std::vector<std::string>{"D1"};
  open(job);
  pick({"D1"});
  frame();
  EXPECT_TRUE(shows("Locked: press L to unlock it."));
}

TEST_F(Walls, AChangedNumberIsShownAsStoredAndPutBack) {
  job::Job job = plan::editor_fixtures::open_job();
  job.overrides = std::vector<job::Override>{{"S1", "X5", "390\""}};
  open(job);
  pick({"KS1"});
  frame();
  EXPECT_NE(node(AccessRole::heading, "Your changes to measured numbers"), nullptr);
  // The panel repeats the stored text. As a printed length 390" would read 32'6, which is not what
  // was typed; the measured number beside it does go through the length format.
  EXPECT_TRUE(shows("X 390\"")) << "as stored, not as lengths print";
  EXPECT_TRUE(shows("Measured 30'8"));
  ASSERT_TRUE(click(AccessRole::button, "Revert to measured"));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"picked_room_action 14 0"}));
}

// "Measured start" is there to go back, so it needs both a measured room and a start corner of the
// room's own. KS1 without its own start has nothing to undo, and D1 (drawn) and M1 (merged) have
// no measured start to return to.
TEST_F(Walls, StartCornerButtons) {
  struct Case {
    const char* room;
    bool own_start;
    bool measured_start;
  };
  const Case cases[] = {
      {"KS1", false, false}, {"KS1", true, true}, {"D1", true, false}, {"M1", true, false}};
  open(plan::editor_fixtures::job_with_merged_porch());
  for (const Case& c : cases) {
    const auto at = props::test::room_with_id(js.editor->plan, c.room);
    ASSERT_TRUE(at) << c.room;
    const plan::PlanRoom room = js.editor->plan.groups[at->group].rooms[at->room];
    std::optional<PickedRoomAction> slot;
    // The buttons are drawn without the rest of the panel, so own_start can be given freely and
    // needn't match what the job stores.
    ui.frame([&](ui::FrameContext& ctx) {
      start_corner_buttons(ctx, ui.look, js.theme, ui::id("side"), true, slot, room, c.own_start);
    });
    EXPECT_NE(node(AccessRole::button, "Start corner"), nullptr) << c.room;
    EXPECT_EQ(node(AccessRole::button, "Measured start") != nullptr, c.measured_start) << c.room;
  }

  // A locked room's buttons are shut and say how to unlock it.
  const auto at = props::test::room_with_id(js.editor->plan, "KS1");
  const plan::PlanRoom room = js.editor->plan.groups[at->group].rooms[at->room];
  std::optional<PickedRoomAction> slot;
  // The false in the call is what shuts the buttons. The same slot is passed in each frame, so a
  // request made in any of them would still be there at the end.
  const auto body = [&](ui::FrameContext& ctx) {
    start_corner_buttons(ctx, ui.look, js.theme, ui::id("side"), false, slot, room, true);
  };
  ui.frame(body);
  const ui::AccessNode* measured = node(AccessRole::button, "Measured start");
  ASSERT_NE(measured, nullptr);
  EXPECT_TRUE(measured->state.disabled);
  const ui::Rect r = node(AccessRole::button, "Start corner")->rect;
  ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // The pointer rests on the button for 40 frames to give the hover time to bring up its tooltip.
  for (int i = 0; i < 40; ++i) ui.frame(body);
  EXPECT_NE(node(AccessRole::tooltip, locked_room_button_help), nullptr);
  // Press and release go into separate frames so that the buttons see a whole click.
  ui.mouse_down[0] = true;
  ui.frame(body);
  ui.mouse_down[0] = false;
  ui.frame(body);
  // The click on the shut button has asked for nothing.
  EXPECT_FALSE(slot);
}

}  // namespace
}  // namespace plyfold::app::props
