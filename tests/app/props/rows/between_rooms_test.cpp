// The door between two rooms: its texts from the record, and its two
// choices headless with the real fonts.
#include "app/props/rows/between_rooms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/commands/refusal_text.hpp"
#include "app/props/inch_length.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/edit/shapes/opening_join.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/walls/opening_between.hpp"

namespace plyfold::app::props {
namespace {

using test_lengths::inch;
using ui::AccessRole;

// Only the outlook differs between the tests. The floor area is ready-made text that the panel
// repeats; it is not worked out from the width and depth given here.
DoorBetweenRooms record_of(MergeOutlook outlook) {
  DoorBetweenRooms record;
  record.room_a_name = "Kitchen";
  record.room_b_name = "Hall";
  record.floor_area_text = "1.78 SF";
  record.outlook = std::move(outlook);
  record.doorway_width = 32 * inch;
  record.depth = 4 * inch;
  return record;
}

// The doorway count picks the words: two are "both doorways", three are "all 3 doorways". The
// floor line gives a size only for a single doorway, where 32 inches by 4 inches prints as 2'8 x
// 4"; with more doorways it gives just the area.
TEST(DoorBetweenRoomsTexts, TheMergeLineAndTheFloorByDoorwayCount) {
  const DoorBetweenRooms two = record_of(MergePossible{"260.00 SF", 2});
  EXPECT_EQ(opening_choice_line(two),
            "Kitchen, Hall and both doorways become one room, 260.00 SF.");
  EXPECT_EQ(plan::walls::doorways_floor_text(shared_doorway_of(two)),
            "Floor in the doorways: 1.78 SF.");
  const DoorBetweenRooms three = record_of(MergePossible{"260.00 SF", 3});
  EXPECT_EQ(opening_choice_line(three),
            "Kitchen, Hall and all 3 doorways become one room, 260.00 SF.");
  const DoorBetweenRooms one = record_of(MergePossible{"260.00 SF", 1});
  EXPECT_EQ(plan::walls::doorways_floor_text(shared_doorway_of(one)),
            "2'8 x 4\" of floor in the doorway: 1.78 SF.");
  EXPECT_EQ(plan::walls::job_walls_text(shared_doorway_of(one)), "4\" (the job's walls)");
}

// A refusal that comes with a sentence loses its "Not merged:" lead and gets a capital letter. One
// with just a code uses the commands' text for that code.
TEST(DoorBetweenRoomsTexts, ARefusalsLine) {
  EXPECT_EQ(opening_choice_line(record_of(MergeRefused{"Not merged: the rooms overlap.", {}})),
            "The rooms overlap.");
  EXPECT_EQ(opening_choice_line(record_of(MergeRefused{std::nullopt, plan::RefusalCode::locked})),
            commands::edit_refusal_text(plan::RefusalCode::locked));
  // Neither of these codes gives the user a reason for a refusal, so the line falls back to a
  // general sentence.
  for (const plan::RefusalCode code : {plan::RefusalCode::nothing_to_do, plan::RefusalCode::done})
    EXPECT_EQ(opening_choice_line(record_of(MergeRefused{std::nullopt, code})),
              "These two rooms can't be made one room as they stand.");
  const DoorBetweenRooms refused = record_of(MergeRefused{});
  EXPECT_EQ(plan::walls::doorways_floor_text(shared_doorway_of(refused)),
            "2'8 x 4\" of floor in the doorway: 1.78 SF.")
      << "a refused merge counts this doorway alone";
}

// The sheet's door between the front room and the dining room: both are
// measured rooms, so the merge refuses to open it and says why, and the
// second choice's line is that sentence standing by itself.
TEST(DoorBetweenRoomsRecord, TheMergesOwnRefusalIsTheLine) {
  plan::clear_centre_memo();
  const plan::PlanEditor editor =
      plan::door_edit_fixtures::editor_of(plan::door_edit_fixtures::two_room_job());
  const auto preview =
      plan::walls::opening_between_rooms(editor, "LS1", 0, plan::edit::merge_join_preview("Alt"));
  ASSERT_TRUE(preview.has_value());
  const plan::PlanRoom& front = editor.plan.groups[0].rooms[0];
  // The preview was asked for LS1 by id and for its door 0, while the record takes the room
  // itself. Both have to mean the same room, or the door index would point into another room's
  // doors.
  ASSERT_EQ(front.id, "LS1");
  const DoorBetweenRooms record = door_between_rooms(editor.plan, front, 0, *preview);
  // The record keeps the merge's sentence whole, lead and code included. The lead is dropped
  // later, when opening_choice_line makes the line.
  EXPECT_EQ(record.outlook,
            MergeOutlook(MergeRefused{
                "Not merged: there is a door on the wall between Front room and DS1, and a door "
                "only becomes an opening when every room in the merge is a room you drew. Draw a "
                "box across the doorway instead, then merge.",
                plan::RefusalCode::wall_between}));
  EXPECT_EQ(opening_choice_line(record),
            "There is a door on the wall between Front room and DS1, and a door only becomes an "
            "opening when every room in the merge is a room you drew. Draw a box across the "
            "doorway instead, then merge.");
  EXPECT_EQ(record.floor_area_text, preview->area_text);

  // A refusal the merge gives as a code alone keeps the code.
  plan::walls::OpeningBetweenRooms coded = *preview;
  // The rest of the preview stays as it was, so the different outcome can come only from the
  // refusal.
  coded.refusal = plan::Refusal{plan::RefusalCode::changes_outside, std::nullopt};
  EXPECT_EQ(door_between_rooms(editor.plan, front, 0, coded).outlook,
            MergeOutlook(MergeRefused{std::nullopt, plan::RefusalCode::changes_outside}));
}

class Choices : public ::testing::Test {
 protected:
  // One frame of the panel. The order matters: the panel goes first and takes the keys it wants,
  // and only then are the remaining key events looked at. Looking earlier would count keys the
  // panel was about to take.
  void body(ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 40});
    ImGui::BeginChild("side", {320, 600}, false, ImGuiWindowFlags_NoScrollbar);
    // One answer is stored for each frame, so a test can tell a single true from one that repeats.
    answers.push_back(door_between_rooms_panel(ctx, ui.look, ui.theme(), ui.colors(), record));
    if (ctx.input.look([](const ui::KeyEvent& e) { return e.key != ui::Key::none; }))
      keys_left = true;
    ImGui::EndChild();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { body(ctx); });
  }
  // Whether any frame of the click answered true.
  bool click(std::string_view title) {
    // A frame comes first because a test may have just changed the record, and the button has to
    // be found where it is drawn now.
    frame();
    const ui::AccessNode* n = ui.ctx.find_node(AccessRole::button, title);
    EXPECT_NE(n, nullptr) << title;
    if (!n) return false;
    const ui::Rect r = n->rect;
    // Answers from before the click are dropped, so the result speaks for the click's own frames.
    answers.clear();
    // The pointer arrives a frame before the button goes down, so the choice is hovered when it is
    // pressed.
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
    return std::count(answers.begin(), answers.end(), true) > 0;
  }
  ui::test::UiHarness ui;
  DoorBetweenRooms record = record_of(MergePossible{"260.00 SF", 1});
  std::vector<bool> answers;
  bool keys_left = false;  // a press the panel did not take
  // The extra frame after the key lets a moved focus show in the nodes that focused() reads.
  void press(ui::Key key) {
    keys_left = false;
    ui.key(key, ui::no_mods, [&](ui::FrameContext& ctx) { body(ctx); });
    frame();
  }
  bool focused(std::string_view title) {
    const ui::AccessNode* n = ui.ctx.find_node(AccessRole::button, title);
    return n && n->state.focused;
  }
};

TEST_F(Choices, TheArrowsMoveTheFocusBetweenTheChoices) {
  // The click is there to give the first choice the focus; its answer doesn't matter here.
  click("Door: two rooms");
  frame();
  ASSERT_TRUE(focused("Door: two rooms"));
  // With two choices, each arrow moves to the other one whatever its direction. Down, up, right
  // and left are four moves, so the loop ends on the first choice, where the next press expects to
  // start.
  for (const ui::Key key : {ui::Key::down, ui::Key::up, ui::Key::right, ui::Key::left}) {
    const bool on_first = focused("Door: two rooms");
    press(key);
    EXPECT_FALSE(keys_left) << "the focused choice takes the arrows";
    EXPECT_EQ(focused("Door: two rooms"), !on_first);
    EXPECT_EQ(focused("Opening: one room"), on_first);
  }

  // Enter on the focused second choice chooses it; Tab is left alone.
  press(ui::Key::down);
  ASSERT_TRUE(focused("Opening: one room"));
  answers.clear();
  press(ui::Key::enter);
  // Exactly one true: the frame after the key must not choose a second time.
  EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 1);
  press(ui::Key::tab);
  EXPECT_TRUE(keys_left);

  // With the second choice shut, the arrows keep the focus on the first.
  record = record_of(MergeRefused{});
  // The new record reaches the panel with this click, which also puts the focus back on the first
  // choice.
  click("Door: two rooms");
  press(ui::Key::down);
  press(ui::Key::right);
  EXPECT_TRUE(focused("Door: two rooms"));
  EXPECT_FALSE(focused("Opening: one room"));
  // The arrows are taken even though the focus has nowhere to go, so they don't pass on to
  // whatever else listens for them.
  EXPECT_FALSE(keys_left);
  answers.clear();
  press(ui::Key::space);
  // Space on the first choice asks for nothing, because the two rooms are already joined by a
  // door.
  EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 0);
}

TEST_F(Choices, OnlyTheOpenSecondChoiceAnswers) {
  frame();
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Between Kitchen and Hall"), nullptr);
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Opening depth: 4\" (the job's walls)"), nullptr);
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "One way. Undo brings the door back."), nullptr);
  const ui::AccessNode* first = ui.ctx.find_node(AccessRole::button, "Door: two rooms");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->state.checked);
  // The first choice is the one that holds now, so clicking it changes nothing and answers false.
  EXPECT_FALSE(click("Door: two rooms"));
  EXPECT_TRUE(click("Opening: one room"));

  record = record_of(MergeRefused{});
  record.doorwall = true;
  // The click also draws the changed record, so the lookups after it see the shut second choice
  // and the doorwall's title.
  EXPECT_FALSE(click("Opening: one room"));
  EXPECT_TRUE(ui.ctx.find_node(AccessRole::button, "Opening: one room")->state.disabled);
  EXPECT_NE(ui.ctx.find_node(AccessRole::button, "Doorwall: two rooms"), nullptr);
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "One way. Undo brings the door back."), nullptr);
}

}  // namespace
}  // namespace plyfold::app::props
