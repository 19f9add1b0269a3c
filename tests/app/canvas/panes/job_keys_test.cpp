/*
 * Presses keys in simulated frames and checks what they change in the JobScreen or ask of the
 * RecordingHost, which keeps commands as text. JobKeys::press runs the seams, shortcut and Escape
 * steps in that order within one frame, under the focus and taken-keys flags a test sets
 * beforehand. Screen state and recorded calls last from press to press, so several tests depend on
 * the order of their presses and reset state between them. ArrowKeys swaps in a plan with a picked
 * room, so that the arrows have something to move.
 */
#include "app/canvas/panes/job_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/recording_host.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
namespace {

using Calls = std::vector<std::string>;

class JobKeys : public ::testing::Test {
 protected:
  JobKeys() {
    job::Job job;
    job.case_text = "2026-10-02_lee";
    js.editor = screen::editor_from_job(job, job::Settings{}).editor;
  }
  // The key pressed with the modifiers, read by the frame's three key steps.
  void press(ui::Key key, ui::Mods mods = ui::no_mods) {
    ui.key(key, mods, [&](ui::FrameContext& ctx) {
      // Focus is set inside the frame, before the key steps read it. Clearing text_focus alone
      // does not take it away: a frame without the field has to pass first.
      if (text_focus) ctx.focused = ui::id("some field");
      if (js.seams_view) seams_keys(js, ctx, keys_taken, host);
      shortcut_keys(js, ctx, keys_taken, host);
      escape_key(js, ctx, keys_taken, host);
    });
  }
  // Empties the record as it reads it, so a check sees only the calls made since the last one.
  Calls take_calls() { return std::exchange(host.calls, {}); }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  commands::RecordingHost host;
  bool text_focus = false;
  bool keys_taken = false;
};

constexpr ui::Mods ctrl{.ctrl = true};
// Designated initializers must follow the order the members are declared in, hence shift before
// ctrl.
constexpr ui::Mods ctrl_shift{.shift = true, .ctrl = true};

// Shift is overlooked by shortcuts that don't name it, so Ctrl+Shift+Z could match undo as well.
// The list must hold the redo alone.
TEST_F(JobKeys, CtrlShiftZRedoesAndDoesNotAlsoUndo) {
  press(ui::Key::z, ctrl_shift);
  EXPECT_EQ(take_calls(), (Calls{"run_redo"}));
  press(ui::Key::z, ctrl);
  EXPECT_EQ(take_calls(), (Calls{"run_undo"}));
}

TEST_F(JobKeys, ShiftAndAltCountOnlyWhereAShortcutNamesThemAndCtrlAlwaysCounts) {
  struct Row {
    ui::Key key;
    ui::Mods mods;
    Calls calls;
    std::uint8_t tool;
  };
  // S names no Shift or Alt, so Ctrl+S saves with either held, but Super stops it. Z names Shift
  // for redo, and Alt on top changes nothing. W names no Ctrl, so Ctrl+W leaves the tool alone
  // while Shift+W still picks it.
  const std::vector<Row> rows = {
      {ui::Key::s, ctrl, {"save_job"}, 0},
      {ui::Key::s, ctrl_shift, {"save_job"}, 0},
      {ui::Key::s, ui::Mods{.ctrl = true, .alt = true}, {"save_job"}, 0},
      {ui::Key::s, ui::Mods{.ctrl = true, .super = true}, {}, 0},
      {ui::Key::z, ctrl_shift, {"run_redo"}, 0},
      {ui::Key::z, ui::Mods{.shift = true, .ctrl = true, .alt = true}, {"run_redo"}, 0},
      {ui::Key::z, ctrl, {"run_undo"}, 0},
      {ui::Key::z, ui::Mods{.shift = true}, {}, 0},
      {ui::Key::w, ui::Mods{.shift = true}, {}, 4},
      {ui::Key::w, ctrl, {}, 0},
      {ui::Key::p, ctrl_shift, {"print_work_order"}, 0},
  };
  for (const Row& row : rows) {
    // Put back for each row: the Shift+W row leaves tool 4 behind, which would fail the Ctrl+W row
    // after it.
    js.plan_tool = 0;
    press(row.key, row.mods);
    EXPECT_EQ(take_calls(), row.calls) << ui::key_name(row.key) << " " << row.mods.shift
                                       << row.mods.ctrl << row.mods.alt << row.mods.super;
    EXPECT_EQ(js.plan_tool, row.tool) << ui::key_name(row.key);
  }
}

TEST_F(JobKeys, WhileAFieldHasTheKeyboardSaveAndPrintStillWorkButNotUndoNorLetters) {
  text_focus = true;
  press(ui::Key::s, ctrl);
  press(ui::Key::p, ctrl);
  press(ui::Key::z, ctrl);
  press(ui::Key::r);
  press(ui::Key::w);
  // The list is compared whole, so it also shows that Ctrl+Z and R asked nothing of the host.
  EXPECT_EQ(take_calls(), (Calls{"save_job", "print_work_order"}));
  EXPECT_EQ(js.plan_tool, 0) << "the tool letters wait for the field to let go";
  text_focus = false;
  ui.frame([](ui::FrameContext&) {});  // the frame in which the field lets go
  press(ui::Key::w);
  EXPECT_EQ(js.plan_tool, 4) << "W is Draw by wall";
}

TEST_F(JobKeys, AQuestionUpStopsTheShortcutsButQuestionMarkClosesTheSheet) {
  js.leave_question = screen::LeaveIntent::back_to_jobs();
  press(ui::Key::s, ctrl);
  press(ui::Key::num1, ctrl);
  EXPECT_TRUE(take_calls().empty());
  // Taken down before the sheet goes up, so that the sheet is the only thing in the way of the
  // question mark.
  js.leave_question.reset();
  js.shortcut_sheet_shown = true;
  press(ui::Key::questionmark);
  EXPECT_FALSE(js.shortcut_sheet_shown);
  press(ui::Key::questionmark);
  EXPECT_TRUE(js.shortcut_sheet_shown);
}

TEST_F(JobKeys, TheFromTheLibraryWindowStopsTheShortcuts) {
  js.library_picker = screen::LibraryPicker::carpet;
  press(ui::Key::s, ctrl);
  press(ui::Key::w);
  EXPECT_TRUE(take_calls().empty());
  EXPECT_EQ(js.plan_tool, 0);
  js.library_picker = screen::LibraryPicker::closed;
  // The same key works once the window is closed, so it was the window that held it back.
  press(ui::Key::s, ctrl);
  EXPECT_EQ(take_calls(), (Calls{"save_job"}));
}

// One letter with two meanings, chosen by seams_view: press runs seams_keys only while that is
// set, and no lock may follow from the same key press.
TEST_F(JobKeys, LTurnsTheCarpetInSeamsAndLocksOutsideIt) {
  js.seams_view = true;
  press(ui::Key::l);
  EXPECT_EQ(take_calls(), (Calls{"room_carpet_command 0 0"}));
  js.seams_view = false;
  press(ui::Key::l);
  EXPECT_TRUE(take_calls().empty()) << "with nothing picked there is nothing to lock";
}

TEST_F(JobKeys, TheKeysOwnMessages) {
  // Bit 1 hides the rooms and bit 4 the seams. Each refusal replaces the message before it, so the
  // checks must follow their own key press.
  js.hidden_layers |= 1;
  press(ui::Key::a, ctrl);
  EXPECT_EQ(js.message_text, "The rooms are hidden: tick Rooms in Contents first.");
  js.editor->plan.carpet_on = false;
  press(ui::Key::num3);
  EXPECT_EQ(js.message_text,
            "This job has no carpet. Turn on Carpet on this job, in the panel at the right, "
            "first.");
  EXPECT_FALSE(js.seams_view);
  // Set by hand, since the key for it was just refused for want of carpet.
  js.seams_view = true;
  js.hidden_layers |= 4;
  press(ui::Key::right, ui::Mods{.alt = true});
  EXPECT_EQ(js.message_text, "The seams are hidden: tick Seams in Contents first.");
}

TEST_F(JobKeys, TheViewKeys) {
  js.quote_view = true;
  press(ui::Key::num1, ctrl);
  EXPECT_FALSE(js.quote_view);
  press(ui::Key::num2, ctrl);
  press(ui::Key::num3, ctrl);
  // The calls of all three presses are read together, so their order counts too: the rename is
  // committed before the first switch. The view number is one less than the digit, so Ctrl+2 gives
  // 1.
  EXPECT_EQ(take_calls(), (Calls{"commit_room_rename", "switch_job_view 1", "switch_job_view 2"}));
}

TEST_F(JobKeys, CtrlNStartsANewJobAndCtrlFGoesBackToTheJobsSearch) {
  press(ui::Key::n, ctrl);
  ASSERT_TRUE(js.leave_now.has_value());
  EXPECT_EQ(*js.leave_now, screen::LeaveIntent::new_job());
  // Cleared so that the intent checked next can only come from Ctrl+F.
  js.leave_now.reset();
  press(ui::Key::f, ctrl);
  EXPECT_TRUE(js.focus_jobs_search);
  EXPECT_EQ(js.leave_now, screen::LeaveIntent::back_to_jobs());
}

TEST_F(JobKeys, EscapeClosesADroppedTabFirstThenTheToolAndThePick) {
  js.ribbon_drop = 2;
  js.plan_tool = 3;
  js.picked_rooms.ids = {"R1"};
  press(ui::Key::escape);
  // 255 stands for no tab dropped.
  EXPECT_EQ(js.ribbon_drop, 255);
  EXPECT_EQ(js.plan_tool, 3) << "the first Escape only closes the drop";
  press(ui::Key::escape);
  EXPECT_EQ(js.plan_tool, 0);
  EXPECT_TRUE(js.picked_rooms.ids.empty());
}

// Escape gives up one thing at a time: the measure tool goes without the pick, where tool 3 above
// took the pick with it.
TEST_F(JobKeys, EscapeWithTheMeasureToolKeepsThePickAndDuringADragKeepsEverything) {
  js.plan_tool = 1;
  js.picked_rooms.ids = {"R1"};
  press(ui::Key::escape);
  EXPECT_EQ(js.plan_tool, 0);
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"R1"}));
  // The tool is already 0 here, so it is the drag under way that spares the pick this time.
  js.canvas_pan = true;
  press(ui::Key::escape);
  EXPECT_FALSE(js.canvas_pan) << "the drag is dropped";
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"R1"})) << "and the pick kept";
  // A move needs both its press and its drag, so both are set and both must be gone afterwards.
  js.canvas_press = screen::CanvasPress{};
  js.canvas_drag = screen::MoveDrag{};
  press(ui::Key::escape);
  EXPECT_FALSE(js.canvas_drag) << "a move under way goes with its press";
  EXPECT_FALSE(js.canvas_press);
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"R1"}));
}

TEST_F(JobKeys, EscapeWithMeasurePointsClearsThemAndKeepsTheToolThenLeavesIt) {
  js.plan_tool = 1;
  // A default point is enough: having a value at all is what makes Escape clear the points first.
  js.measure.first = plan::walls::SnappedPoint{};
  press(ui::Key::escape);
  EXPECT_FALSE(js.measure.first) << "the points go";
  EXPECT_EQ(js.plan_tool, 1) << "the tool stays";
  press(ui::Key::escape);
  EXPECT_EQ(js.plan_tool, 0);
}

// Unlike the measure points, the split line does not cost an Escape of its own: line and tool go
// together.
TEST_F(JobKeys, EscapeWithTheSplitToolDropsItsLine) {
  js.plan_tool = 5;
  js.split = screen::SplitDraft{"D1", geom::PlanPoint{0, 0}};
  press(ui::Key::escape);
  EXPECT_FALSE(js.split);
  EXPECT_EQ(js.plan_tool, 0);
}

TEST_F(JobKeys, EscapeIsNotTheFramesWhileTheTypedInputTookTheKeys) {
  keys_taken = true;
  js.plan_tool = 3;
  press(ui::Key::escape);
  // The screen also records that this Escape was not free.
  EXPECT_FALSE(js.escape_free);
  EXPECT_EQ(js.plan_tool, 3);
}

class ArrowKeys : public JobKeys {
 protected:
  ArrowKeys() {
    // Replaces the base fixture's editor, whose job has no rooms, with one that holds D1.
    js.editor = plan::editor_fixtures::open_editor();
    js.picked_rooms.ids = {"D1"};
  }
  // Looks the room up anew on each call, since a move may rebuild the plan, and value() throws if
  // D1 is gone.
  geom::PlanPoint den_corner() const {
    const plan::RoomRef ref = plan::snap::room_ref_by_id(js.editor->plan, "D1").value();
    return js.editor->plan.groups[ref.group].rooms[ref.room].outline.front();
  }
};

TEST_F(ArrowKeys, AnArrowMovesThePickAnInchAndWithShiftAFoot) {
  const geom::PlanPoint start = den_corner();
  const std::size_t steps = js.editor->undo_steps.size();
  js.message_text = "stale";
  press(ui::Key::right);
  EXPECT_EQ(den_corner().x, start.x + 16);
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1) << "one undo step";
  EXPECT_FALSE(js.message_text) << "a move done clears the message";
  press(ui::Key::up, ui::Mods{.shift = true});
  // Up makes y smaller; 192 is a foot.
  EXPECT_EQ(den_corner().y, start.y - 192);
}

TEST_F(ArrowKeys, TheArrowsOfOneFrameAddUp) {
  const geom::PlanPoint start = den_corner();
  const auto arrow = [](ui::Key k, ui::Mods m) {
    return ui::KeyEvent{k, ui::scancode_of(k), m, false, {}};
  };
  // Put in the queue directly, because press gives a frame only one key.
  ui.presses = {arrow(ui::Key::left, {.shift = true}), arrow(ui::Key::right, {}),
                arrow(ui::Key::right, {})};
  ui.frame([&](ui::FrameContext& ctx) { shortcut_keys(js, ctx, false, host); });
  // A foot left and two inches right: -192 + 32 = -160 in all.
  EXPECT_EQ(den_corner().x, start.x - 192 + 32);
  EXPECT_EQ(den_corner().y, start.y);
}

// The same arrow is used for the three refusals, so moves that slipped through would add up and
// show in the one check at the end.
TEST_F(ArrowKeys, NothingMovesDuringADragWithNothingPickedOrWhileTyping) {
  const geom::PlanPoint start = den_corner();
  js.canvas_pan = true;
  press(ui::Key::right);
  js.canvas_pan = false;
  text_focus = true;
  press(ui::Key::right);
  text_focus = false;
  // Lets the field's focus go, so that the last press is refused for the empty pick and not for
  // typing.
  ui.frame([](ui::FrameContext&) {});
  js.picked_rooms.ids.clear();
  press(ui::Key::right);
  EXPECT_EQ(den_corner(), start);
  EXPECT_FALSE(js.message_text);
}

}  // namespace
}  // namespace plyfold::app::canvas
