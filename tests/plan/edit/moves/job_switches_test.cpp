/*
 * Checks the edits that act on a job as a whole or on one room's switch: carpet, plan numbers, the
 * sheet photo, job settings and turning a room, and also which plan is handed out for printing. A
 * test opens an editor on a job, makes the edit and compares both the job and the After summary,
 * which holds the undo count, last label, redo count and change count. An edit that is refused or
 * changes nothing must leave that summary as it was. Where a test undoes its steps, the job must
 * equal the one it started from, down to optional parts being absent again.
 */
#include "plan/edit/moves/job_switches.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "plan/edit/moves/door_placing.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

// A layout that says nothing is stored as no layout, so switching carpet back on removes the whole
// optional and not just the flag. The third call finds carpet already on and returns false.
TEST(SetJobCarpet, OffMakesALayoutOfTheSwitchAloneAndOnTakesItAway) {
  const job::Job job = open_job();
  ASSERT_FALSE(job.layout.has_value());
  PlanEditor editor = open_editor(job);
  EXPECT_TRUE(set_job_carpet(editor, false));
  job::Layout off;
  off.carpet = false;
  EXPECT_EQ(editor.job.layout, off);
  EXPECT_EQ(after_of(editor), (After{1, "carpet off", 0, 1}));
  EXPECT_TRUE(set_job_carpet(editor, true));
  EXPECT_FALSE(editor.job.layout.has_value());
  EXPECT_EQ(after_of(editor), (After{2, "carpet on", 0, 2}));
  EXPECT_FALSE(set_job_carpet(editor, true));
  // Two undos for three calls, since the last call recorded nothing.
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(SetRoomCarpet, AnEntryLeftWithNothingIsTakenOut) {
  job::Job job = open_job();
  job.layout = job::Layout{};
  job.layout->rooms = {recompute_fixtures::room_layout("D1")};
  // The entry's sole choice is carpet off. Switching it on empties the entry, which is dropped,
  // and then the layout, which has nothing left, goes too.
  job.layout->rooms[0].carpet = false;
  PlanEditor editor = open_editor(job);
  EXPECT_TRUE(set_room_carpet(editor, "D1", true));
  EXPECT_FALSE(editor.job.layout.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "carpet on in Den", 0, 1}));
  EXPECT_FALSE(editor.pending_label.has_value());
  // D2 has no entry, which already means carpet on, so nothing is recorded and no empty entry
  // appears.
  EXPECT_FALSE(set_room_carpet(editor, "D2", true));
  EXPECT_EQ(after_of(editor), (After{1, "carpet on in Den", 0, 1}));
  EXPECT_TRUE(set_room_carpet(editor, "D2", false));
  ASSERT_TRUE(editor.job.layout.has_value());
  EXPECT_EQ(editor.job.layout->rooms.back().room, "D2");
  EXPECT_EQ(editor.job.layout->rooms.back().carpet, false);
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// The flag is the state wanted, not a flip: true asks for wall lengths and false for running
// numbers. Asking for running numbers on a fresh job therefore makes no step.
TEST(TogglePlanNumbers, RunningNumbersNeverShownOtherwiseChangeNothing) {
  PlanEditor editor = open_editor();
  EXPECT_FALSE(toggle_plan_numbers(editor, false));
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  EXPECT_TRUE(toggle_plan_numbers(editor, true));
  EXPECT_EQ(after_of(editor), (After{1, "show wall lengths", 0, 1}));
  EXPECT_TRUE(toggle_plan_numbers(editor, false));
  EXPECT_EQ(after_of(editor), (After{2, "show running numbers", 0, 2}));
}

TEST(TurnSheetPhoto, FourTurnsComeRoundOnAnEmptySheet) {
  PlanEditor editor = open_editor(recompute_fixtures::job_of({}));
  ASSERT_TRUE(measure_sheet_is_empty(editor));
  const job::QuarterTurn expected[] = {job::QuarterTurn::deg90, job::QuarterTurn::deg180,
                                       job::QuarterTurn::deg270, job::QuarterTurn::deg0};
  for (const job::QuarterTurn turn : expected) {
    EXPECT_EQ(turn_sheet_photo(editor), RefusalCode::done);
    EXPECT_EQ(editor.job.turn, turn);
  }
  // The fourth turn brings the photo back to deg0, yet four steps stand: repeated turns are
  // neither merged nor cancelled against one another.
  EXPECT_EQ(after_of(editor), (After{4, "turn the photo", 0, 4}));

  PlanEditor measured = open_editor();
  EXPECT_FALSE(measure_sheet_is_empty(measured));
  EXPECT_EQ(turn_sheet_photo(measured), RefusalCode::measured_room);
  EXPECT_EQ(after_of(measured), (After{0, std::nullopt, 0, 0}));
}

TEST(SetJobSetting, AnOverrideEqualToTheShopsValueIsNotKept) {
  job::Job job = open_job();
  job.settings = job::Settings{};
  // 384 + 128 is 512, or 2'8, a width that differs from the shop's 576 (3'0), so the job starts
  // with a real override.
  job.settings->door = 2 * 192 + 8 * 16;
  PlanEditor editor = open_editor(job);
  // The result is an expected holding a bool: true when a step was recorded, false when nothing
  // changed, and an error text on refusal. Typing the shop's own 3'0 drops the override, and with
  // it the settings, which held nothing else.
  EXPECT_EQ(set_job_setting(editor, 1, job::SettingValue{units::Length{576}}), true);
  EXPECT_FALSE(editor.job.settings.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "Door width, none typed", 0, 1}));
  EXPECT_EQ(set_job_setting(editor, 1, job::SettingValue{units::Length{576}}), false);
  EXPECT_EQ(set_job_setting(editor, 19, job::SettingValue{std::uint32_t{14}}), true);
  EXPECT_EQ(editor.job.settings->stair_steps, 14u);
  EXPECT_EQ(after_of(editor).last_label, "New stairs: steps");
  // No value means clear the override, which again leaves the settings absent.
  EXPECT_EQ(set_job_setting(editor, 19, std::nullopt), true);
  EXPECT_FALSE(editor.job.settings.has_value());
  EXPECT_EQ(shop_setting_value(job::Settings{}, 0), job::SettingValue{units::Length{64}});
}

TEST(SetJobSetting, RefusedWithTheSolversSentenceWhenTheNumbersDoNotSolve) {
  job::Job job = open_job();
  // This corner keeps the section from solving, whatever the setting is.
  job.sections[0].rooms[1].corners[1] = test_data::solve_corner("NOPE", "A");
  PlanEditor editor = open_editor(job);
  // Worked out from the job before the edit, so the test pins the refusal to the solver's own
  // words without spelling them out here.
  const auto sentence = solve_check_text(editor.shop_settings, job);
  ASSERT_TRUE(sentence.has_value());
  EXPECT_EQ(set_job_setting(editor, 0, job::SettingValue{units::Length{96}}),
            std::unexpected(*sentence));
  EXPECT_EQ(editor.job, job);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(TurnRoomEdit, TheAnchorAndNoGroup) {
  PlanEditor editor = open_editor();
  // The search has no upper bound and relies on the opened plan having an anchor group.
  std::size_t anchor = 0;
  while (editor.plan.groups[anchor].kind != PlanGroupKind::anchor) ++anchor;
  EXPECT_EQ(turn_room_edit(editor, anchor), RefusalCode::anchors_plan);
  // One past the last group, the smallest index that is out of range.
  EXPECT_EQ(turn_room_edit(editor, editor.plan.groups.size()), RefusalCode::nothing_to_do);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  EXPECT_FALSE(editor.in_edit);
}

// The porch's door on the front room's north wall turns with the porch to
// another wall, so the front room's Less doors figure changes: the status
// names it after "Turned.".
TEST(TurnRoomEdit, ALessDoorsChangeIsWordedAfterTurned) {
  job::Job job = door_edit_fixtures::two_room_job();
  job.drawn = std::vector<job::DrawnRoom>{door_edit_fixtures::porch_on_the_north_wall()};
  job.settings = job::Settings{};
  job.settings->wall = 0;
  PlanEditor editor = open_editor(job);
  ASSERT_EQ(put_door_on_wall(editor, "D1", 2, 5 * 192, 3 * 192, job::DoorKind::door), 0u);
  // Cleared so that the message checked below can come only from the turn and not from placing the
  // door.
  editor.message.reset();
  // Taken after the door was put in, so a single undo, that of the turn, must lead back to it.
  const job::Job before = editor.job;
  const std::optional<RoomRef> porch = snap::room_ref_by_id(editor.plan, "D1");
  ASSERT_TRUE(porch.has_value());
  EXPECT_EQ(turn_room_edit(editor, porch->group), RefusalCode::done);
  ASSERT_TRUE(editor.message.has_value());
  EXPECT_TRUE(editor.message->starts_with("Turned. Front room's Less doors went from "))
      << *editor.message;
  EXPECT_FALSE(editor.in_edit);
  EXPECT_EQ(after_of(editor), (After{2, "turn Porch", 0, 2}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, before);
}

TEST(PlanForOutput, AMergedRoomOpenByItsPartsIsPrintedWhole) {
  job::Job job = open_job();
  (*job.drawn)[1] = recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(plan_for_output(editor), editor.plan);
  // The second form returns a reference. With no merge opened by its parts it refers to the
  // editor's plan and leaves made empty; otherwise the plan is built in made, which must then
  // outlive the reference.
  std::optional<Plan> made;
  EXPECT_EQ(&plan_for_output(editor, made), &editor.plan) << "the editor's own, borrowed";
  EXPECT_FALSE(made.has_value());
  editor.focus_merge_id = "M1";
  refresh_plan(editor);
  const Plan whole = plan_for_output(editor);
  EXPECT_NE(whole, editor.plan);
  EXPECT_EQ(plan_for_output(editor, made), whole);
  // made was filled by the call above, so taking its address here is sound whichever argument is
  // evaluated first.
  EXPECT_EQ(&plan_for_output(editor, made), &*made) << "made when the merged room is shown whole";
  const auto names = [](const Plan& plan) {
    std::vector<std::string> out;
    for (const PlanGroup& g : plan.groups)
      for (const PlanRoom& r : g.rooms) out.push_back(r.id);
    return out;
  };
  const std::vector<std::string> printed = names(whole);
  EXPECT_NE(std::ranges::find(printed, "M1"), printed.end());
  EXPECT_EQ(std::ranges::find(printed, "D1"), printed.end());
  // An id with no room behind it is listed as it stands, so X appears as X.
  EXPECT_EQ(room_list_words(editor, std::vector<std::string>{"D1", "LS1", "X"}),
            "Den, Front room and X");
}

}  // namespace
}  // namespace plyfold::plan::edit
