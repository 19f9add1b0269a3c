// The program's command host: the Start corner command reaches the canvas's
// start corner edit on the one picked room; Merge, Duplicate and Cut out run
// the plan's commands on the pick and pick what they made; Turn turns a
// picked furniture piece or the one picked room's group; Delete takes the
// first kind picked and words what it left, and on a picked wall takes out
// a leftover wall lying along it; the carpet's answers and commands go
// through the screen's applied layout.
#include "app/job_host/job_host.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/panes/job_keys.hpp"
#include "app/commands/command_notes.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/commands/run_command.hpp"
#include "app/library/product_commit.hpp"
#include "app/os/env.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/screen/actions/autosave_step.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/questions.hpp"
#include "app/screen/session/heading.hpp"
#include "app/store/work/autosave.hpp"
#include "app/store/work/panic_copy.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/fields/customer_form.hpp"
#include "geom/box.hpp"
#include "job/file/write.hpp"
#include "job/products/layout_json.hpp"
#include "plan/edit/facts/job_marks.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/moves/door_placing.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/edit/moves/window_edits.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/merged_porch_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/by_wall_drawing.hpp"
#include "plan/walls/door_commands.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::app {
namespace {

// The hint counts the rooms that follow the job's own product. With no layout both drawn rooms do.
// With Oak first in the product list and D2 set to Wool, 2 - 1 = 1 room is left, which also brings
// out the singular wording.
TEST(JobHost, TheLibraryHintCountsTheRoomsAPickChanges) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor(
      plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms()));
  JobHost host;
  EXPECT_EQ(commands::library_pick_hint(js, host),
            "Pick the job's carpet from the shop's products: all 2 rooms on it change. To change "
            "one room, pick the room and use its Product row.");
  // Oak is boxed and comes first, so the hint speaks of a hard surface although a roll product is
  // listed after it.
  js.editor->job.layout = job::Layout{};
  js.editor->job.layout->products = {
      plan::recompute_fixtures::product("Oak", job::ProductKind::boxed),
      plan::recompute_fixtures::product("Wool", job::ProductKind::roll)};
  js.editor->job.layout->rooms = {plan::recompute_fixtures::room_layout("D2")};
  js.editor->job.layout->rooms[0].product = "Wool";
  EXPECT_EQ(commands::library_pick_hint(js, host),
            "Pick the job's hard surface from the shop's products: the 1 room on it changes. To "
            "change one room, pick the room and use its Product row.");
  // This count takes in rooms whatever product they are on, so it stays at 2 where the hint above
  // said 1. The second figure is the flights, and this job has none.
  EXPECT_EQ(host.count_rooms_and_flights(js), (commands::RoomsAndFlights{2, 0}));
  // With no job open the host must answer with zero counts and an empty list, not reach into the
  // empty editor.
  js.editor.reset();
  EXPECT_EQ(host.count_rooms_and_flights(js), (commands::RoomsAndFlights{}));
  EXPECT_TRUE(host.counted_rooms_per_product(js).empty());
}

// A floor action either opens the library picker, which leaves the job as it was, or sets a
// product on the named rooms as one undo step with a message.
TEST(JobHost, AFloorActionIsCarriedOutOrOpensThePicker) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor(
      plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms()));
  js.editor->job.layout = job::Layout{};
  js.editor->job.layout->products = {
      plan::recompute_fixtures::product("Wool", job::ProductKind::roll),
      plan::recompute_fixtures::product("Oak", job::ProductKind::boxed)};
  // Index 0 is a real value in this optional, so the check further down that it is false shows the
  // window was closed, not merely that it stood on the first product.
  js.product_window = 0;
  JobHost host;
  // The true in the action asks for a hard surface, and the picker opens for that kind. Nothing is
  // chosen yet, hence no undo step.
  host.apply_floor_action(js, screen::floor_action::PickFromLibrary{true, {"D1"}});
  EXPECT_EQ(js.library_picker, screen::LibraryPicker::hard_surface);
  EXPECT_FALSE(js.product_window);
  EXPECT_TRUE(js.editor->undo_steps.empty());
  // The 1 is an index into the layout's products, where 0 is Wool and 1 is Oak. The step's label
  // and the message both name the room by its name, not by its id D1.
  host.apply_floor_action(js, screen::floor_action::SetProduct{1, {"D1"}});
  EXPECT_EQ(js.editor->undo_steps.back().label, "product in Den");
  EXPECT_EQ(js.message_text, "Den is now on Oak. No other room changed.");
}

// One toggle does both jobs, so which way it goes decides what happens to half-typed text: closing
// stores it as an undo step, opening discards it along with its note.
TEST(JobHost, ClosingTheSettingsTakesTheTypedSettingInAndOpeningDropsIt) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  JobHost host;
  js.settings_panel_open = true;
  // The bare 6 is read as inches, as the message 0'6 below shows. Row 0 in the scope of this job
  // is the wall thickness.
  js.pending_setting_text = screen::PendingSettingText{screen::SettingsScope::ThisJob, 0, "6"};
  host.toggle_job_settings(js);
  EXPECT_FALSE(js.settings_panel_open);
  EXPECT_FALSE(js.pending_setting_text);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "wall thickness");
  EXPECT_EQ(js.message_text, "Wall thickness 0'6 for this job");

  // The panel is closed at this point, so this text is a leftover from before. If opening stored
  // it, the wall would change to 8 without anybody having confirmed it.
  js.pending_setting_text = screen::PendingSettingText{screen::SettingsScope::ThisJob, 0, "8"};
  js.setting_text_note = screen::SettingTextNote{screen::SettingsScope::ThisJob, 0, "a note"};
  host.toggle_job_settings(js);
  EXPECT_TRUE(js.settings_panel_open);
  EXPECT_FALSE(js.pending_setting_text);
  EXPECT_FALSE(js.setting_text_note);
  // The count is still the one step from closing the panel, so the dropped 8 never reached the
  // job.
  EXPECT_EQ(js.editor->undo_steps.size(), 1u);
}

// The Split section's answers become the tool change through the picked
// room's commands: Split turns the tool on for the room, Cancel off.
TEST(JobHost, TheSplitSectionStartsAndCancelsTheTool) {
  ui::test::UiHarness ui;
  screen::JobScreen js;
  js.theme = ui.theme();
  js.editor = plan::editor_fixtures::open_editor();
  js.picked_rooms.ids = {"D1"};
  JobHost host;
  std::optional<std::uint8_t> answer;
  // The tool's state is read afresh on each frame, because it decides whether the panel offers
  // Split or Cancel. The answer is kept only when the panel gives one, so a later frame without a
  // click doesn't wipe it.
  const auto body = [&](ui::FrameContext& ctx) {
    const bool tool = js.plan_tool == static_cast<std::uint8_t>(commands::PlanTool::split);
    if (const auto code = host.split_room_panel(
            js, ctx, {ui.look, js.theme, ui::ThemeKind::light, {0, 0, 320, 800}, 12, 320}, tool)) {
      answer = code;
    }
  };
  const auto click = [&](std::string_view label) {
    // Clearing the last answer first means a click that does nothing fails the check below, where
    // the code from the click before would otherwise pass for a new one.
    answer.reset();
    // A frame has to be drawn before the button can be looked up, since its rectangle comes from
    // what that frame laid out. The click then runs the same body again to deliver the press.
    ui.frame(body);
    const ui::AccessNode* n = ui.ctx.find_node(ui::AccessRole::button, label);
    ASSERT_NE(n, nullptr) << label;
    ui.click(n->rect, body);
    ASSERT_TRUE(answer) << label;
    // The panel only returns a code. The tool and the split draft change when that code is handed
    // to the picked room's action, so both calls are needed for the round trip.
    host.picked_room_action(js, *answer, 0);
  };
  click("Split");
  EXPECT_EQ(js.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::split));
  // The draft starts with the room's id and an empty second part, as nothing has been marked on
  // the plan yet.
  EXPECT_EQ(js.split, (screen::SplitDraft{"D1", std::nullopt}));
  click("Cancel");
  EXPECT_EQ(js.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::select));
  EXPECT_FALSE(js.split);
}

// The command acts on exactly one picked room. With two picked the editor's whole summary stays
// equal, so neither the undo list nor the change count moves.
TEST(JobHost, TheStartCornerCommandMovesThePickedRoomsStartAsOneStep) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  const job::Job before = js.editor->job;
  const plan::editor_fixtures::After start = plan::editor_fixtures::after_of(*js.editor);
  JobHost host;
  js.picked_rooms.ids = {"D1", "D2"};
  host.set_picked_start_corner(js);
  EXPECT_EQ(plan::editor_fixtures::after_of(*js.editor), start);

  js.picked_rooms.ids = {"D1"};
  host.set_picked_start_corner(js);
  // One more undo step and one more change are expected together: a start corner is stored as a
  // single edit, even though all the room's numbers are counted anew from it.
  EXPECT_EQ(plan::editor_fixtures::after_of(*js.editor),
            (plan::editor_fixtures::After{start.undo_steps + 1, "start corner on Den", 0,
                                          start.change_count + 1}));
  ASSERT_TRUE(js.message_text);
  // Only the opening words are compared, as the corner named after them depends on the fixture's
  // geometry.
  EXPECT_TRUE(js.message_text->starts_with("Den: its numbers now count from corner "))
      << *js.message_text;
  // Undo must give back the job exactly as it was, compared as a whole and not just by its start
  // corner.
  ASSERT_TRUE(plan::undo_edit(*js.editor));
  EXPECT_EQ(js.editor->job, before);
}

// The merge must replace both rooms, move the pick to the result and count as one step, so that a
// single undo brings the two rooms back.
TEST(JobHost, MergeJoinsThePickedRoomsAsOneStepAndPicksTheMergedRoom) {
  job::Job job = plan::editor_fixtures::open_job();
  // The study moved against the den's east wall.
  (*job.drawn)[1] =
      plan::recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor(job);
  JobHost host;
  // The old message is there to be cleared: a merge that succeeds leaves no words behind, and a
  // stale refusal would otherwise stay on the screen.
  js.message_text = "an old message";
  js.picked_rooms.ids = {"D1", "D2"};
  host.run_merge(js);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "merge Den and Study");
  EXPECT_EQ(js.message_text, std::nullopt);
  ASSERT_EQ(js.picked_rooms.ids.size(), 1u);
  // Two plain drawn rooms become one new drawn room.
  const std::string& merged = js.picked_rooms.ids.front();
  // A size of 1 shows that both originals left the drawn list. The pick must hold the new room's
  // id, because D1 and D2 can no longer be relied on to find a room.
  ASSERT_EQ(js.editor->job.drawn->size(), 1u);
  EXPECT_EQ(js.editor->job.drawn->front().id, merged);
  ASSERT_TRUE(plan::undo_edit(*js.editor));
  EXPECT_EQ(js.editor->job, job);
}

// A refusal must leave the job, the undo list and the pick alone, so the user can correct the pick
// and try again.
TEST(JobHost, AMergeRefusedSaysWhyAndChangesNothing) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  const job::Job before = js.editor->job;
  JobHost host;
  // An empty pick is passed over in silence, unlike the unsuitable pick below, which is answered
  // in words.
  host.run_merge(js);  // nothing picked
  EXPECT_EQ(js.message_text, std::nullopt);
  js.picked_rooms.ids = {"D1", "ST1"};  // a room and the measured flight
  host.run_merge(js);
  EXPECT_TRUE(js.message_text.has_value());
  EXPECT_TRUE(js.editor->undo_steps.empty());
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"D1", "ST1"}));
  EXPECT_EQ(js.editor->job, before);
}

TEST(JobHost, FlipTurnsAwayAllButOnePlainDrawnRoomInWords) {
  job::Job job = plan::editor_fixtures::open_job();
  // The stairs are added before the job is copied, so both jobs contain them. They go to the end
  // of the list, which leaves the study at index 1 for the replacement in the copy.
  job.drawn->push_back(plan::recompute_fixtures::drawn_stairs());
  job::Job merged = job;
  (*merged.drawn)[1] =
      plan::recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  // The merge record has an id of its own, M1, and lists D2 and D1 as parts. Picking M1 therefore
  // names no drawn room, and the flip has to recognise the merge to give its own words.
  merged.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
  struct Case {
    const job::Job* job;
    std::vector<std::string> picked;
    const char* message;
  };
  // The drawn stairs S9 and the measured flight ST1 get the same words, so a flight is recognised
  // before the question of measured or drawn comes up. Otherwise ST1 would get the sentence for
  // measured rooms. The table keeps pointers to the two jobs above, which must not change while it
  // is in use.
  const std::vector<Case> cases = {
      {&job, {"D1", "D2"}, "Flip works on one room at a time: select one."},
      {&job, {"S9"}, "Stairs turn (R) but don't flip: the arrow runs down the steps."},
      {&job, {"ST1"}, "Stairs turn (R) but don't flip: the arrow runs down the steps."},
      {&merged, {"M1"}, "A merged room flips by its parts: Edit parts first."},
      {&job,
       {"LS1"},
       "Measured rooms turn (R) but don't flip: their numbers run from their start point."},
  };
  JobHost host;
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = plan::editor_fixtures::open_editor(*c.job);
    js.picked_rooms.ids = c.picked;
    host.flip_picked(js, 0);
    EXPECT_EQ(js.message_text, c.message) << c.picked.front();
    EXPECT_EQ(js.editor->job, *c.job) << c.picked.front();
  }

  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor(job);
  host.flip_picked(js, 0);
  EXPECT_EQ(js.message_text, std::nullopt) << "nothing picked: nothing";
  js.picked_rooms.ids = {"D1"};
  // The same kind of call now meets one plain drawn room, the case the table leaves out, and goes
  // through as a single step without a message.
  host.flip_picked(js, 1);
  EXPECT_EQ(js.message_text, std::nullopt);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "flip Den");
}

// A picked furniture piece turns before any room; else the one picked
// room's group turns, a merged room from its own group with its parts.
TEST(JobHost, TurnTurnsThePickedPieceOrTheOneRoomsGroup) {
  job::Job job = plan::editor_fixtures::open_job();
  job::Job locked = job;
  locked.locked = std::vector<std::string>{"D1"};
  const job::Job merged = plan::editor_fixtures::job_with_merged_porch();
  constexpr const char* one_room = "Turn works on one room at a time: select one.";
  constexpr const char* anchor =
      "The frame's start point doesn't turn: the plan is laid out from it.";
  struct Case {
    const job::Job* job;
    std::vector<std::string> picked;
    bool sofa;  // a sofa placed in the den and picked
    std::optional<std::string> message;
    std::optional<std::string> label;  // the step recorded, if any
  };
  // The rows pair with each other: D1 and D2 are refused when only rooms are picked, but with the
  // sofa picked too the piece turns and the pick of two rooms isn't questioned. D1 is refused only
  // in the job where it is locked.
  const std::vector<Case> cases = {
      {&job, {}, false, std::nullopt, std::nullopt},
      {&job, {"D1", "D2"}, false, one_room, std::nullopt},
      {&job, {"LS1"}, false, anchor, std::nullopt},
      {&locked,
       {"D1"},
       false,
       commands::edit_refusal_text(plan::RefusalCode::locked),
       std::nullopt},
      {&job, {"D1"}, false, std::nullopt, "turn Den"},
      {&job, {"D1", "D2"}, true, std::nullopt, "turn sofa"},
      // The merge's measured part lies in the section the plan is laid out
      // from, so the merged room can't turn.
      {&merged, {"M1"}, false, anchor, std::nullopt},
  };
  JobHost host;
  for (const Case& c : cases) {
    const std::string what = c.picked.empty() ? "nothing" : c.picked.front();
    screen::JobScreen js;
    js.editor = plan::editor_fixtures::open_editor(*c.job);
    if (c.sofa) {
      // Lengths here run at 192 units to the foot, and plan y grows downwards. 1152 and 8640 thus
      // put the sofa 6'0 across and 45'0 below the centre, inside the den, and its size of 1344 by
      // 576 is 7'0 by 3'0.
      const geom::PlanPoint m = js.editor->plan.centre;
      const auto sofa = plan::edit::place_furniture(
          *js.editor, *plan::snap::room_ref_by_id(js.editor->plan, "D1"), {m.x + 1152, m.y + 8640},
          plan::edit::FurnitureKind{"Sofa", 1344, 576});
      ASSERT_TRUE(sofa.has_value());
      js.picked_furniture = *sofa;
    }
    // The job and the step count are noted after the sofa is placed, so that what the setup
    // changed isn't taken for the work of Turn.
    const job::Job before = js.editor->job;
    const std::size_t steps = js.editor->undo_steps.size();
    js.picked_rooms.ids = c.picked;
    js.message_text = "an old message";
    host.run_turn_room(js);
    // Each row starts with an old message, so an empty expected message means it was cleared. That
    // holds for the row with nothing picked as well.
    EXPECT_EQ(js.message_text, c.message) << what;
    if (c.label) {
      ASSERT_EQ(js.editor->undo_steps.size(), steps + 1) << what;
      EXPECT_EQ(js.editor->undo_steps.back().label, *c.label) << what;
      EXPECT_NE(js.editor->job, before) << what;
    } else {
      EXPECT_EQ(js.editor->undo_steps.size(), steps) << what;
      EXPECT_EQ(js.editor->job, before) << what;
    }
  }
  // With no job open the call returns before it touches the message, unlike the empty pick above,
  // which clears it.
  screen::JobScreen closed;
  closed.message_text = "an old message";
  host.run_turn_room(closed);
  EXPECT_EQ(closed.message_text, "an old message");
}

// The picked rooms still on the plan stay picked, then the room cut from; a
// merged room cut from is replaced by a new drawn room, picked in its stead.
TEST(JobHost, CutOutPunchesTheSmallerRoomOutAndKeepsThePick) {
  job::Job job = plan::editor_fixtures::open_job();
  // The closet is 2'0 by 2'0 and lies within the den, so it can be punched out. The room named
  // Beside ends at 0'0 across, where it only borders on the den, and so serves as the pair that
  // doesn't overlap.
  job.drawn->push_back(
      plan::recompute_fixtures::drawn_box("D3", "Closet", "2'0", "-42'0", "4'0", "-44'0"));
  job.drawn->push_back(
      plan::recompute_fixtures::drawn_box("D8", "Beside", "-4'0", "-40'0", "0'0", "-44'0"));
  const job::Job merged = plan::editor_fixtures::job_with_merged_porch();
  struct Case {
    const job::Job* job;
    std::vector<std::string> picked;
    std::optional<std::string> message;
    std::vector<std::string> picked_after;
    std::optional<std::string> label;  // the step recorded, if any
  };
  // The first two rows pick the same pair in both orders and expect the same label: size decides
  // which room is punched out of which, while the pick keeps the order it was made in. In the
  // merged row M1 gives way to the new room D5.
  const std::vector<Case> cases = {
      {&job, {"D3", "D1"}, std::nullopt, {"D3", "D1"}, "punch Closet out of Den"},
      {&job, {"D1", "D3"}, std::nullopt, {"D1", "D3"}, "punch Closet out of Den"},
      {&merged, {"D4", "M1"}, std::nullopt, {"D4", "D5"}, "punch Closet out of Great room"},
      {&job,
       {"D1", "D8"},
       "Not done: they don't overlap. Hold Alt as you drag to place a room over another.",
       {"D1", "D8"},
       std::nullopt},
      {&job,
       {"D1"},
       commands::edit_refusal_text(plan::RefusalCode::select_two_rooms),
       {"D1"},
       std::nullopt},
  };
  JobHost host;
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = plan::editor_fixtures::open_editor(*c.job);
    js.picked_rooms.ids = c.picked;
    js.message_text = "an old message";
    host.run_cut_out(js);
    EXPECT_EQ(js.message_text, c.message) << c.picked.back();
    EXPECT_EQ(js.picked_rooms.ids, c.picked_after) << c.picked.back();
    if (c.label) {
      ASSERT_EQ(js.editor->undo_steps.size(), 1u) << c.picked.back();
      EXPECT_EQ(js.editor->undo_steps.back().label, *c.label);
      // The cut is undone here so that the comparison after the branch holds for both kinds of
      // row: a cut taken back and a refusal must each leave the job as it was opened.
      ASSERT_TRUE(plan::undo_edit(*js.editor));
    } else {
      EXPECT_TRUE(js.editor->undo_steps.empty()) << c.picked.back();
    }
    EXPECT_EQ(js.editor->job, *c.job) << c.picked.back();
  }
  // Two rooms are picked but no job is open. The command must stop at the missing editor and leave
  // the message standing.
  screen::JobScreen closed;
  closed.message_text = "an old message";
  closed.picked_rooms.ids = {"D3", "D1"};
  host.run_cut_out(closed);
  EXPECT_EQ(closed.message_text, "an old message");
}

// The den drawn as two blocks joined along a strip at the top, 40'0 below
// the plan's centre: the 4-inch slot between them is a leftover wall.
job::Job job_with_slotted_den(bool locked) {
  job::Job job = plan::editor_fixtures::open_job();
  job::DrawnRoom& den = (*job.drawn)[0];
  den.corners.clear();
  // At 16 units to the inch, each block is 960 units or 5'0 wide, and the slot from 960 to 1024 is
  // 4 inches. It runs from 64 to 960 down, 896 units or 4'8. Its area is 64 x 896 / (192 x 192) =
  // 1.56 square feet, the figure the removal message gives.
  const std::vector<geom::PlanPoint> corners{{0, 0},     {1984, 0}, {1984, 960}, {1024, 960},
                                             {1024, 64}, {960, 64}, {960, 960},  {0, 960}};
  // The job stores y growing upwards, so each y is negated and then moved down by 40 feet. A
  // corner at y = 960 becomes -960 - 7680 = -8640, which is stored as -45'0.
  for (const geom::PlanPoint p : corners)
    den.corners.push_back({units::length_text(p.x), units::length_text(-p.y - 40 * 192)});
  if (locked) job.locked = std::vector<std::string>{"D1"};
  return job;
}

// Delete on a picked wall of the one picked room takes out a leftover wall
// along it, and says whether it found one; once the wall is out, no wall
// stays picked.
TEST(JobHost, DeleteOnAPickedWallTakesOutTheLeftoverWallAlongIt) {
  // The two jobs share the same shape, so wall numbers found in the plain one are valid in the
  // locked one too.
  const job::Job plain = job_with_slotted_den(false);
  const job::Job locked = job_with_slotted_den(true);
  // The walls as the wall typing numbers them: one side of the slot, and
  // the den's long top wall.
  const std::optional<plan::Ring> corners =
      plan::edit::drawn_room_corners(plan::editor_fixtures::open_editor(plain), "D1");
  ASSERT_TRUE(corners.has_value());
  std::optional<std::size_t> slot_side;
  std::optional<std::size_t> top;
  // Wall i runs from corner i to the next corner, and the remainder makes the last wall end at
  // corner 0.
  for (std::size_t i = 0; i < corners->size(); ++i) {
    const geom::PlanPoint a = (*corners)[i];
    const geom::PlanPoint b = (*corners)[(i + 1) % corners->size()];
    // Both sides of the slot are 896 long and upright, so the first one met is kept. The length is
    // tested in both directions, as the ring may run either way round.
    if (!slot_side && a.x == b.x && (a.y - b.y == 896 || b.y - a.y == 896)) slot_side = i;
    // Only the top edge is 1984 long. The lower edges belong to the separate blocks and are 960
    // each, so no other wall can match.
    if (a.y == b.y && (a.x - b.x == 1984 || b.x - a.x == 1984)) top = i;
  }
  ASSERT_TRUE(slot_side && top);
  using Kind = screen::WallEditState::Kind;
  struct Case {
    const char* what;
    const job::Job* job;
    std::vector<std::string> picked;
    screen::WallEditState wall;
    bool acts;
    std::optional<std::string> editor_message;
    screen::WallEditState wall_after;
  };
  // Acting means the key press was answered, not that a wall went: the locked row acts, says why
  // it refused and keeps its wall picked. The row without a wall carries the slot's number but the
  // kind Room, so it is the kind, not the number, that makes a wall pick.
  const Case cases[] = {
      {"slot",
       &plain,
       {"D1"},
       {Kind::Wall, *slot_side},
       true,
       "Wall removed. 1.56 SF added to Den.",
       {Kind::Room, 0}},
      {"locked",
       &locked,
       {"D1"},
       {Kind::Wall, *slot_side},
       true,
       "Wall not removed: Den is locked. Unlock it first.",
       {Kind::Wall, *slot_side}},
      {"top wall", &plain, {"D1"}, {Kind::Wall, *top}, false, std::nullopt, {Kind::Wall, *top}},
      {"no wall",
       &plain,
       {"D1"},
       {Kind::Room, *slot_side},
       false,
       std::nullopt,
       {Kind::Room, *slot_side}},
      {"two rooms",
       &plain,
       {"D1", "D2"},
       {Kind::Wall, *slot_side},
       false,
       std::nullopt,
       {Kind::Wall, *slot_side}},
  };
  JobHost host;
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = plan::editor_fixtures::open_editor(*c.job);
    js.picked_rooms.ids = c.picked;
    // The half-typed length is put in so that the checks can tell whether the typing ended with
    // the wall or was left alone.
    js.room_wall_edit = {c.wall, "D1", "9'", true};
    js.message_text = "an old message";
    EXPECT_EQ(host.remove_picked_leftover_wall(js), c.acts) << c.what;
    EXPECT_EQ(js.editor->message, c.editor_message) << c.what;
    EXPECT_EQ(js.room_wall_edit.state, c.wall_after) << c.what;
    // When the call acts, its words are on the editor and the screen's old message is cleared to
    // make way for them. When it doesn't, the screen's message must survive, since the caller
    // still has other things to try.
    if (c.acts) {
      EXPECT_EQ(js.message_text, std::nullopt) << c.what;
    } else {
      EXPECT_EQ(js.message_text, "an old message") << c.what;
    }
    // Both conditions are needed: the row with no wall picked also ends with the kind Room, but
    // there the call did not act and nothing was removed.
    const bool removed = c.wall_after.kind == Kind::Room && c.acts;
    EXPECT_EQ(js.room_wall_edit.typed, removed ? "" : "9'") << c.what;
    EXPECT_EQ(js.editor->undo_steps.size(), removed ? 1u : 0u) << c.what;
    if (removed) {
      EXPECT_EQ(js.editor->undo_steps.back().label, "remove a wall in Den");
    }
  }
  // A wall pick left on a screen without a job must give false and not be looked up in a plan.
  screen::JobScreen closed;
  closed.picked_rooms.ids = {"D1"};
  closed.room_wall_edit = {{Kind::Wall, *slot_side}, "D1", "", true};
  EXPECT_FALSE(host.remove_picked_leftover_wall(closed));
}

// A measured room is turned away in words and the pick stays. A drawn room is copied as one step,
// and the pick moves on to the copy.
TEST(JobHost, DuplicateCopiesDrawnRoomsAndPicksTheCopies) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  JobHost host;
  js.picked_rooms.ids = {"LS1"};
  host.run_duplicate_rooms(js);
  EXPECT_EQ(js.message_text,
            std::optional<std::string>("Only rooms you drew are duplicated, not measured ones."));
  EXPECT_TRUE(js.editor->undo_steps.empty());
  js.picked_rooms.ids = {"D1"};
  host.run_duplicate_rooms(js);
  EXPECT_EQ(js.message_text, std::nullopt);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  ASSERT_EQ(js.picked_rooms.ids.size(), 1u);
  EXPECT_NE(js.picked_rooms.ids.front(), "D1");
  // The fixture's two drawn rooms and the copy make 3, so the original was kept.
  EXPECT_EQ(js.editor->job.drawn->size(), 3u);
}

// Drawn by wall on open floor (a snapping set with no wall thickness)
// against the front room's north wall while the plan's walls are 4" thick:
// the wall the two share is stored open, in the step that drew the room.
TEST(JobHost, ARoomDrawnByWallOnOpenFloorLeavesItsSharedWallOpen) {
  const job::Job job = plan::door_edit_fixtures::two_room_job();
  plan::PlanEditor editor = plan::editor_fixtures::open_editor(job);
  // This guards the setup: if the plan's walls had no thickness, the drawing and the plan would
  // agree and the case under test would not arise.
  ASSERT_GT(editor.plan.wall_thickness, 0);
  const plan::walls::ByWallDrawing drawing{{{384, 960}, {1536, 960}, {1536, 0}, {384, 0}},
                                           {plan::snap::SnapRoom{}}};
  JobHost host;
  // The host returns the id of the room it made. The job had no drawn rooms before, so the list
  // itself is checked before it is read.
  ASSERT_EQ(host.finish_drawn_room(editor, drawing), "D1");
  ASSERT_TRUE(editor.job.drawn.has_value());
  // An open wall is stored on the new room as the wall's index and the id of the neighbour across
  // it. It is the neighbour's id that ties the opening to that one room.
  EXPECT_EQ(editor.job.drawn->front().open, (std::vector<job::OpenWall>{{2, "LS1"}}));
  // Drawing the room and opening the wall must share one step. As two steps, the first undo would
  // leave the room standing with the wall closed.
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "draw Room 1");
  ASSERT_TRUE(plan::undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// The porch's door sits on the front room's north wall; deleting the porch
// changes the front room's Less doors figure, and the editor says so: its
// words come first, then the refused room's, with the Undo offer.
TEST(JobHost, DeleteSaysHowTheRoomsLeftChanged) {
  job::Job job = plan::door_edit_fixtures::two_room_job();
  job.drawn = std::vector<job::DrawnRoom>{plan::door_edit_fixtures::porch_on_the_north_wall()};
  job.settings = job::Settings{};
  // The wall thickness is set to 0 for this job so that no gap is kept between the porch and the
  // front room.
  job.settings->wall = 0;
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor(job);
  // The numbers are lengths at 192 units to the foot, so the door is 3'0 wide. The 0 expected back
  // is the index of the first door put on the porch.
  ASSERT_EQ(
      plan::edit::put_door_on_wall(*js.editor, "D1", 2, 5 * 192, 3 * 192, job::DoorKind::door), 0u);
  // Any words from placing the door are dropped here, or Delete would carry them into its own
  // message.
  js.editor->message.reset();
  JobHost host;
  js.picked_rooms.ids = {"D1", "LS1"};
  host.delete_picked(js);
  // The editor's words are moved, not copied: they end up at the front of the screen's message and
  // the editor's own is emptied, so they can't be shown twice.
  EXPECT_EQ(js.editor->message, std::nullopt);
  ASSERT_TRUE(js.message_text.has_value());
  EXPECT_TRUE(js.message_text->starts_with("Deleted. Front room's Less doors went from "))
      << *js.message_text;
  EXPECT_TRUE(js.message_text->ends_with(" Front room is a measured room: it can't be deleted."))
      << *js.message_text;
  // The offer belongs to the edit that did happen, the deleted porch, and it stands even though
  // the same key press was also refused for the front room.
  EXPECT_EQ(js.pending_undo_offer, screen::UndoOffer::undo);
  EXPECT_EQ(js.editor->undo_steps.back().label, "delete Porch");
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"LS1"}));
}

// Each room Delete leaves is named in a sentence of its own, in the order
// the deletion answered, after any words the editor had; the rooms still
// on the plan stay picked.
TEST(JobHost, DeleteNamesEveryRoomItLeaves) {
  job::Job locked = plan::editor_fixtures::open_job();
  locked.locked = std::vector<std::string>{"D1"};
  const job::Job merged = plan::editor_fixtures::job_with_merged_porch();
  struct Case {
    const char* what;
    const job::Job* job;
    std::vector<std::string> picked;
    std::optional<std::string> editor_words;  // left by an edit not shown yet
    std::optional<std::string> message;
    std::optional<std::string> label;
    std::vector<std::string> picked_after;
    screen::UndoOffer offer;
  };
  // A refused room doesn't stop the others: D2 goes while the locked D1 stays. An id that is on no
  // plan, X9, is named by the id itself and drops out of the pick, while LS1 stays in it. Where
  // all are refused, no step is recorded.
  const Case cases[] = {
      {"locked and free",
       &locked,
       {"D1", "D2"},
       std::nullopt,
       "Den is locked: unlock it to delete it.",
       "delete Study",
       {"D1"},
       screen::UndoOffer::none},
      {"measured and unknown",
       &locked,
       {"LS1", "X9"},
       std::nullopt,
       "Front room is a measured room: it can't be deleted. X9 is a measured room: it can't be "
       "deleted.",
       std::nullopt,
       {"LS1"},
       screen::UndoOffer::none},
      {"merge",
       &merged,
       {"M1", "D3", "D4"},
       std::nullopt,
       "Great room is a merged room: Unmerge it in its panel first. D3 is part of a merge: "
       "not deleted.",
       "delete Closet",
       {"M1"},
       screen::UndoOffer::none},
      {"all refused after the editor's words",
       &locked,
       {"D1"},
       "Door added.",
       "Door added. Den is locked: unlock it to delete it.",
       std::nullopt,
       {"D1"},
       screen::UndoOffer::none},
      {"nothing refused",
       &locked,
       {"D2"},
       std::nullopt,
       std::nullopt,
       "delete Study",
       {},
       screen::UndoOffer::redo},
  };
  JobHost host;
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = plan::editor_fixtures::open_editor(*c.job);
    // These words stand for an earlier edit whose message hasn't reached the screen. Delete must
    // put them in front of its own and not lose them.
    js.editor->message = c.editor_words;
    js.message_text = "an old message";
    // An offer already waiting stays unless the editor had words.
    js.pending_undo_offer = c.editor_words ? screen::UndoOffer::redo : c.offer;
    js.picked_rooms.ids = c.picked;
    host.delete_picked(js);
    EXPECT_EQ(js.message_text, c.message) << c.what;
    EXPECT_EQ(js.editor->message, std::nullopt) << c.what;
    EXPECT_EQ(js.pending_undo_offer, c.offer) << c.what;
    EXPECT_EQ(js.picked_rooms.ids, c.picked_after) << c.what;
    // An empty undo list is turned into an empty label, so one comparison covers both the rows
    // that record nothing and those that record a named step.
    EXPECT_EQ(js.editor->undo_steps.empty() ? std::nullopt
                                            : std::optional(js.editor->undo_steps.back().label),
              c.label)
        << c.what;
  }
}

// Delete takes the first kind picked of leftover wall, furniture, window,
// door and rooms, and leaves the other picks; the wall, furniture and
// window picks end whatever the answer, a door's only when it was tried.
TEST(JobHost, DeleteTakesTheFirstKindPicked) {
  // Each kind has its own bit, so a row can combine picks with | and the same numbers describe
  // what is still picked afterwards.
  enum Pick : unsigned {
    wall = 1,
    furniture = 2,
    window = 4,
    drawn_door = 8,
    added_door = 16,
    measured_door = 32,
    rooms = 64
  };
  struct Case {
    const char* what;
    bool locked;
    unsigned picks;
    std::optional<std::string> message;
    std::optional<std::string> editor_message;
    std::optional<std::string> label;
    unsigned picks_after;
  };
  const std::string locked_words = *commands::edit_refusal_text(plan::RefusalCode::locked);
  const std::optional<std::string> gone_words =
      commands::furniture_refusal_text(plan::RefusalCode::nothing_to_do);
  // Most rows add a pick of a later kind to the one they test, and that pick must outlive the key
  // press. The rows for a refused wall, a refused window and a missing piece show that these picks
  // end even when nothing is removed, while the measured door stays picked.
  const Case cases[] = {
      {"wall", false, wall | furniture | rooms, std::nullopt, "Wall removed. 1.56 SF added to Den.",
       "remove a wall in Den", furniture | rooms},
      {"wall refused", true, wall | rooms, std::nullopt,
       "Wall not removed: Den is locked. Unlock it first.", std::nullopt, rooms},
      {"furniture", false, furniture | window | rooms, std::nullopt, std::nullopt, "remove chair",
       window | rooms},
      {"furniture gone", false, furniture, gone_words, std::nullopt, std::nullopt, 0},
      {"window", false, window | drawn_door | rooms, std::nullopt, std::nullopt,
       "delete window on Den", drawn_door | rooms},
      {"window refused", true, window, locked_words, std::nullopt, std::nullopt, 0},
      {"drawn room's door", false, drawn_door | rooms, std::nullopt, std::nullopt,
       "delete door on Den", rooms},
      {"added door", false, added_door | rooms, std::nullopt, std::nullopt,
       "delete door on Front room", rooms},
      {"measured door", false, measured_door | rooms,
       "A measured door is the job's measure: it isn't deleted.", std::nullopt, std::nullopt,
       measured_door | rooms},
      {"rooms", false, rooms, std::nullopt, std::nullopt, "delete Study", 0},
  };
  JobHost host;
  for (const Case& c : cases) {
    screen::JobScreen js;
    // The den starts unlocked in each case, including the locked ones, because the setup still has
    // to place a chair, a window and a door in it.
    js.editor = plan::editor_fixtures::open_editor(job_with_slotted_den(false));
    plan::PlanEditor& editor = *js.editor;
    const std::optional<plan::RoomRef> den = plan::snap::room_ref_by_id(editor.plan, "D1");
    ASSERT_TRUE(den) << c.what;
    const std::vector<plan::walls::LeftoverWall> walls =
        plan::walls::leftover_walls(editor.plan, *den);
    ASSERT_FALSE(walls.empty()) << c.what;
    // The box around the outline gives the den's lowest corner wherever the plan lies. A point 400
    // units or 2'1 in from there falls in the left block, which is 5'0 wide, and so keeps clear of
    // the slot.
    std::optional<geom::PlanBox> box;
    geom::widen_box(box, plan::plan_room_by_id(editor.plan, "D1")->outline);
    const auto chair =
        plan::edit::place_furniture(editor, *den, {box->min_x + 400, box->min_y + 400},
                                    plan::edit::FurnitureKind{"Chair", 192, 192});
    ASSERT_TRUE(chair) << c.what;
    const auto pane = plan::edit::add_window(editor, "D1", 0, 192);
    ASSERT_TRUE(pane) << c.what;
    const auto door =
        plan::edit::put_door_on_wall(editor, "D1", 0, 5 * 192, 3 * 192, job::DoorKind::door);
    ASSERT_TRUE(door) << c.what;
    // This door goes on the measured room, whose own door is the measure. The two are told apart
    // later by the kind in their references, not by the room.
    const auto added = plan::walls::add_door_command(editor, "LS1", 0, 5 * 192, false, 0, false);
    ASSERT_TRUE(added) << c.what;
    // The lock comes last in the setup, as it would otherwise refuse the edits above.
    if (c.locked) plan::edit::lock_rooms(editor, {"D1"}, true);
    editor.message.reset();
    // The steps are counted only now, after the setup has recorded its own edits, so the later
    // difference of one belongs to Delete alone.
    const std::size_t steps = editor.undo_steps.size();
    const job::Job before = editor.job;

    const screen::OpeningRef drawn_ref{"D1", {}, *door, canvas::door_of_drawn_room, 1};
    const screen::OpeningRef added_ref{"LS1", {}, *added, canvas::door_added, 0x100};
    const screen::OpeningRef measured_ref{"LS1", {}, 0, canvas::door_measured, 0};
    // The leftover wall is remembered by its room and its two ends, taken straight from the walls
    // found above, so the pick names a wall that is really there.
    if (c.picks & wall)
      js.picked_leftover_wall =
          screen::LeftoverWallPick{"D1", walls.front().low, walls.front().high};
    // The row with furniture as its only pick then has its index moved far past the end, to stand
    // for a piece that is gone. The other furniture row also has a window and rooms picked, so it
    // keeps the true index.
    if (c.picks & furniture) js.picked_furniture = *chair;
    // A piece no longer there, as after an edit elsewhere.
    if (c.picks == furniture) js.picked_furniture->index += 50;
    if (c.picks & window)
      js.picked_window =
          screen::WindowPick{pane->key.room, static_cast<std::int64_t>(pane->key.number),
                             static_cast<std::uint8_t>(pane->key.of_drawn_room)};
    // The screen has room for one picked door, so a row sets at most one of the three door bits.
    // With two set, the later line would overwrite the earlier.
    if (c.picks & drawn_door) js.picked_door = drawn_ref;
    if (c.picks & added_door) js.picked_door = added_ref;
    if (c.picks & measured_door) js.picked_door = measured_ref;
    // The study is picked and not the den, so in the last row the deletion isn't mixed up with the
    // wall, chair and openings placed in the den.
    if (c.picks & rooms) js.picked_rooms.ids = {"D2"};
    // A picked door with its Width being typed in its card.
    const bool door_picked = (c.picks & (drawn_door | added_door | measured_door)) != 0;
    if (door_picked) js.door_typing = screen::TypedDoorValue{"3", 0};
    js.message_text = "an old message";

    host.delete_picked(js);
    EXPECT_EQ(js.message_text, c.message) << c.what;
    // The expected text is compared with only the beginning of the editor's message, which may go
    // on with further words. If either side is empty, the message itself is compared, so
    // unexpected words still fail.
    EXPECT_EQ(editor.message.has_value() && c.editor_message
                  ? std::optional(editor.message->substr(0, c.editor_message->size()))
                  : editor.message,
              c.editor_message)
        << c.what;
    if (c.label) {
      ASSERT_EQ(editor.undo_steps.size(), steps + 1) << c.what;
      EXPECT_EQ(editor.undo_steps.back().label, *c.label) << c.what;
    } else {
      // A refusal is checked twice: no step was recorded, and the job is still equal to the copy
      // taken before the key press.
      EXPECT_EQ(editor.undo_steps.size(), steps) << c.what;
      EXPECT_EQ(editor.job, before) << c.what;
    }
    // The three door bits are folded into one, because the screen can only show that some door is
    // picked. Which one it is gets checked for the measured door below.
    const unsigned door_after = c.picks_after & (drawn_door | added_door | measured_door);
    EXPECT_EQ(js.picked_leftover_wall.has_value(), (c.picks_after & wall) != 0) << c.what;
    EXPECT_EQ(js.picked_furniture.has_value(), (c.picks_after & furniture) != 0) << c.what;
    EXPECT_EQ(js.picked_window.has_value(), (c.picks_after & window) != 0) << c.what;
    EXPECT_EQ(js.picked_door.has_value(), door_after != 0) << c.what;
    if (door_picked) {
      EXPECT_EQ(js.door_typing.has_value(), door_after != 0)
          << c.what << ": the door's typing ends with its pick";
    }
    // The rooms are deleted only when no earlier kind was picked. In all the other rows that pick
    // them they must still be picked here.
    EXPECT_EQ(js.picked_rooms.ids.empty(), (c.picks_after & rooms) == 0) << c.what;
    // Pressed again, a measured door says the same.
    if (c.picks & measured_door) {
      // Because the refused door is still picked, a second key press must meet it again and not
      // fall through to the picked rooms, which would delete the study.
      host.delete_picked(js);
      EXPECT_EQ(js.message_text, c.message) << c.what;
      EXPECT_EQ(js.picked_door, measured_ref) << c.what;
    }
  }
}

// With one of the picked room's walls picked, Delete takes out a leftover
// wall along it and keeps the room; along a wall with none, it deletes the
// room.
TEST(JobHost, DeleteOnAPickedWallKeepsTheRoomWhenALeftoverWallIsAlongIt) {
  const job::Job job = job_with_slotted_den(false);
  // This editor is used only to find the wall numbers. Each case opens its own from the same job,
  // so the numbers hold there too.
  const plan::PlanEditor first = plan::editor_fixtures::open_editor(job);
  const std::optional<plan::RoomRef> den = plan::snap::room_ref_by_id(first.plan, "D1");
  ASSERT_TRUE(den);
  std::optional<std::size_t> along;
  std::optional<std::size_t> bare;
  const std::optional<plan::Ring> corners = plan::edit::drawn_room_corners(first, "D1");
  ASSERT_TRUE(corners.has_value());
  for (std::size_t i = 0; i < corners->size(); ++i) {
    // The reference chooses which of the two numbers this wall may fill, and the check below keeps
    // the first wall of each sort. The den has both sorts, as the long top wall shows.
    std::optional<std::size_t>& kind =
        plan::walls::leftover_wall_on_wall(first.plan, *den, i) ? along : bare;
    if (!kind) kind = i;
  }
  ASSERT_TRUE(along && bare);
  using Kind = screen::WallEditState::Kind;
  JobHost host;
  // The two runs differ only in the wall number, so the different labels show that the choice
  // between wall and room rests on whether a leftover wall lies along the picked wall.
  for (const auto& [wall, label] :
       {std::pair{*along, "remove a wall in Den"}, std::pair{*bare, "delete Den"}}) {
    screen::JobScreen js;
    js.editor = plan::editor_fixtures::open_editor(job);
    js.picked_rooms.ids = {"D1"};
    js.room_wall_edit = {{Kind::Wall, wall}, "D1", "", true};
    host.delete_picked(js);
    ASSERT_EQ(js.editor->undo_steps.size(), 1u) << label;
    EXPECT_EQ(js.editor->undo_steps.back().label, label);
    // The room is still on the plan only in the run along the slot. For the bare wall it must be
    // gone, since Delete fell through to the room.
    EXPECT_EQ(plan::snap::room_ref_by_id(js.editor->plan, "D1").has_value(), wall == *along)
        << label;
  }
}

// A typed wall length keeps the wall's first corner while the edit keeps
// its start, and its second corner once F has flipped the end that moves.
TEST(JobHost, ATypedWallLengthMovesTheEndThatIsNotKept) {
  for (const bool keep_start : {true, false}) {
    plan::PlanEditor editor = plan::editor_fixtures::open_editor();
    const auto before = plan::edit::drawn_room_corners(editor, "D1");
    ASSERT_TRUE(before.has_value());
    JobHost host;
    // Wall 0 runs from corner 0 to corner 1, and 192 units make it 1'0 long. The code done is the
    // one that means the edit was accepted.
    ASSERT_EQ(host.set_wall_length(editor, "D1", 0, 192, keep_start), plan::RefusalCode::done)
        << keep_start;
    const auto after = plan::edit::drawn_room_corners(editor, "D1");
    ASSERT_TRUE(after.has_value());
    // With the start kept, corner 0 stays and corner 1 moves; with it flipped, the other way
    // round. Checking that the one corner did move rules out an edit that changes nothing.
    const std::size_t kept = keep_start ? 0 : 1;
    const std::size_t moved = keep_start ? 1 : 0;
    EXPECT_EQ((*after)[kept], (*before)[kept]) << keep_start;
    EXPECT_NE((*after)[moved], (*before)[moved]) << keep_start;
    EXPECT_EQ(editor.undo_steps.back().label, "wall length on Den");
  }
}

// The Quote, asked for from the View menu or the Work order, shows:
// the plan's picks and half-typed values go, a picked leftover wall stays.
TEST(JobHost, ShowingTheQuoteLeavesThePlanEditing) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  // The work order is showing at the start, so the switch has to turn one view off as well as the
  // other on. Both flags set would leave it open which view is meant.
  js.work_order_view = true;
  js.picked_rooms.ids = {"D1"};
  js.picked_door = screen::OpeningRef{"D1", "1", 1, 0, 0};
  js.picked_leftover_wall = screen::LeftoverWallPick{"D1", {0, 0}, {16, 0}};
  js.room_wall_edit = {{screen::WallEditState::Kind::Wall, 0}, "D1", "9'", true};
  // A copy is taken beforehand, so the check at the end compares the pick's contents and not just
  // whether there still is one.
  const std::optional<screen::LeftoverWallPick> wall = js.picked_leftover_wall;
  ui::FrameContext ctx;
  JobHost host;
  // The view is changed through the command runner and not by calling the host, so the path from a
  // command to the host is tested along with the result.
  commands::run_command(
      js, ctx, host,
      commands::command_with(commands::CommandCode::ShowView, commands::JobView::quote));
  EXPECT_TRUE(js.quote_view);
  EXPECT_FALSE(js.work_order_view);
  EXPECT_TRUE(js.picked_rooms.ids.empty());
  EXPECT_FALSE(js.picked_door);
  // The whole wall edit must equal a fresh one, which covers the picked wall, the room it belongs
  // to and the typed 9' together.
  EXPECT_EQ(js.room_wall_edit, screen::RoomWallEdit{});
  EXPECT_EQ(js.picked_leftover_wall, wall);
}

}  // namespace
}  // namespace plyfold::app

namespace plyfold::app {
namespace {

// The carpet's answers come from the layout the screen last applied, stale
// or not; its commands reach the screen's room carpet commands.
TEST(JobHost, TheCarpetAnswersAndCommandsGoThroughTheAppliedLayout) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  // The seams are shown beforehand so that the last check can see them go when the carpet is
  // switched off.
  js.seams_view = true;
  JobHost host;
  EXPECT_EQ(host.latest_carpet_layout(js), nullptr);
  EXPECT_FALSE(host.has_patterned_carpet(js));
  // The layout is marked with a change count one higher than the editor's, so the two don't match
  // and it counts as stale. The host must hand it out all the same.
  js.applied_layout = screen::AppliedLayout{js.editor->change_count + 1, layout::CarpetLayout{}};
  // The addresses are compared, so the host gives a pointer to the screen's own layout and not to
  // a copy. Such a pointer is good only until the applied layout is replaced.
  EXPECT_EQ(host.latest_carpet_layout(js), &*js.applied_layout.layout);
  // One default entry is enough: the answer depends on whether the pattern plan has entries, not
  // on what they contain.
  js.applied_pattern_plan.emplace_back();
  EXPECT_TRUE(host.has_patterned_carpet(js));

  // No room is picked, so the command is answered with words. They show that the call got as far
  // as the screen's own carpet command.
  host.room_carpet_command(js, commands::CarpetCommand::turn, 0);
  EXPECT_EQ(js.message_text, "Pick a room first, to turn its carpet.");
  host.apply_carpet_switch(js, false);
  EXPECT_EQ(js.editor->undo_steps.back().label, "carpet off");
  EXPECT_FALSE(js.seams_view);
}

}  // namespace
}  // namespace plyfold::app

namespace plyfold::app {
namespace {

// A screen over the editing fixture whose panels hold typing of every
// kind but the product editor's: the customer form, a room rename and the
// notes field.
screen::JobScreen typing_screen() {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  js.customer_folder_jobs = std::vector<store::FolderJob>{};
  // The form is first filled from the stored customer and then one name is typed over, so the
  // first name is the only field that differs when the form is stored.
  ui::fill_customer_form(js.customer_form, js.editor->job.customer);
  js.customer_form.first_name = "Ada";
  js.customer_form.touched = true;
  js.customer_form.edited = true;
  js.pending_rename = screen::PendingRename{"D1", "Office"};
  // The snapshot holds the notes as separate lines, the field as one text with line breaks.
  // Storing it splits the text again, so this one gives two notes.
  js.notes_snapshot = {"Gate code 4411"};
  js.notes_text = "Gate code 4411\nDog in yard";
  js.notes_typing = true;
  return js;
}

// Three kinds of typing are stored in one call, each as its own undo step: the customer first,
// then the rename, then the notes.
TEST(JobHost, ThePanelsTypingIsCommittedCustomerRenameNotesInThatOrder) {
  screen::JobScreen js = typing_screen();
  const std::size_t steps = js.editor->undo_steps.size();
  JobHost host;
  host.commit_panel_edits(js);
  ASSERT_EQ(js.editor->undo_steps.size(), steps + 3);
  EXPECT_EQ(js.editor->job.customer->first_name, "Ada");
  EXPECT_EQ(js.editor->job.notes, (std::vector<std::string>{"Gate code 4411", "Dog in yard"}));
  EXPECT_FALSE(js.pending_rename);
  // Each commit may set the message and the last one wins, so this text also shows that the notes
  // came last.
  EXPECT_EQ(js.message_text, "Notes changed.") << "the last commit's message";
  // The second of the three new steps is the rename, which fixes its place between the other two.
  // The label uses the room's old name.
  EXPECT_EQ(js.editor->undo_steps[steps + 1].label, "rename Den");

  // A second call must find nothing to do. If the typing weren't marked as taken in, each call
  // would add the same steps again.
  host.commit_panel_edits(js);
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 3) << "nothing left to commit";
}

TEST(JobHost, TheWorkOrderViewTakesTheProductAndCustomerTypingInBeforeThePickGoes) {
  screen::JobScreen js = typing_screen();
  job::Job job = js.editor->job;
  job.layout = job::layout_json::layout_of(R"j({"products": [{"name": "Wool", "roll": "12'0"}]})j");
  // The editor is replaced by one whose job has a product, while the typing already on the screen
  // stays where it is, as it is kept outside the editor.
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  const job::Product stored = js.editor->job.layout->products[0];
  // The editor's texts and its copy of the loaded product both come from the stored product, so
  // the roll width typed next is the only difference between them.
  library::load_product_texts(js.product_editor, stored);
  js.product_editor.loaded_product = stored;
  // The typed 13 6 is stored as 13'6, replacing the 12'0 the job was opened with.
  js.product_editor.roll_text = "13 6";
  js.product_editor.edits_pending = js.product_editor.texts_changed = true;
  js.picked_rooms.ids = {"D1"};
  js.quote_view = true;
  JobHost host;
  // The 2 selects the work order, as the flags below show. The typing has to be stored as part of
  // the switch, because the panels that hold it belong to the plan's editing.
  host.switch_job_view(js, 2);
  EXPECT_TRUE(js.work_order_view);
  EXPECT_FALSE(js.quote_view);
  EXPECT_TRUE(js.picked_rooms.ids.empty());
  EXPECT_EQ(js.editor->job.customer->first_name, "Ada");
  EXPECT_EQ(js.editor->job.layout->products[0].roll, "13'6");
  EXPECT_FALSE(js.product_editor.edits_pending);
  EXPECT_FALSE(screen::pending_typing_unsaved(js)) << "no typing is left behind";
}

// The typing screen with only its notes typed, its job saved as baker.json
// in the folder: the screen as read from that file.
screen::JobScreen notes_typed_over_file(const os::testing::TempFolder& tmp) {
  const std::filesystem::path path = tmp / "baker.json";
  screen::JobScreen js = typing_screen();
  // The form still contains the typed first name, but with this flag off it isn't taken for typing
  // to store. Together with the rename dropped below, that leaves only the notes.
  js.customer_form.touched = false;
  js.pending_rename.reset();
  // The same text goes into the file and into the screen's record of what it last read. The two
  // must agree, or the file would look as if something else had changed it.
  const std::string text = job::write_job_text(js.editor->job).value();
  os::testing::put_file_making_folders(path, text);
  js.file_path = path.string();
  js.last_file_text = text;
  js.heading_texts = screen::job_heading_text(js.editor->job);
  js.jobs_folder = tmp.path();
  return js;
}

TEST(JobHost, SaveStoresTheTypedNotesFirstAndSavesThem) {
  os::testing::TempFolder tmp;
  const std::filesystem::path path = tmp / "baker.json";
  screen::JobScreen js = notes_typed_over_file(tmp);
  const std::size_t steps = js.editor->undo_steps.size();
  ui::FrameContext ctx;
  JobHost host;
  // Only the save command is given; nothing here stores the notes by hand. The step counted below
  // can therefore come only from the save itself.
  commands::run_command(js, ctx, host, {commands::CommandCode::SaveJob, 0, 0});
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1) << "the notes, one step";
  EXPECT_EQ(js.editor->job.notes, (std::vector<std::string>{"Gate code 4411", "Dog in yard"}));
  // The file is read back from the disk, as the job in memory would contain the note even if it
  // had been stored after the writing.
  const std::string saved = os::testing::file_text(path);
  EXPECT_NE(saved.find("\"Dog in yard\""), std::string::npos) << saved;
}

// Typing in the notes and saving, by every road to a save: the notes are
// taken in first ("Notes changed.", one undo step), then the work is
// written with them. The autosave's hand-off takes them in as a save does.
TEST(JobHost, EveryRoadToASaveTakesTheTypingInFirst) {
  struct Road {
    const char* name;
    // Saves the screen's job as the road does; gives the text written.
    std::function<std::optional<std::string>(screen::JobScreen&, const std::filesystem::path&)>
        save;
  };
  // This serves the roads that have written the file by the time they return. The autosave can't
  // use it, because what it writes is only waiting in its queue.
  const auto file_now = [](screen::JobScreen&, const std::filesystem::path& path) {
    return std::optional<std::string>(os::testing::file_text(path));
  };
  const Road roads[] = {
      {"Ctrl+S",
       [&](screen::JobScreen& js, const std::filesystem::path& path) {
         ui::test::UiHarness ui;
         ui.own_window = false;
         JobHost host;
         ui.key(ui::Key::s, ui::Mods{.ctrl = true},
                [&](ui::FrameContext& ctx) { canvas::shortcut_keys(js, ctx, false, host); });
         return file_now(js, path);
       }},
      {"File > Save and the ribbon's Save",
       [&](screen::JobScreen& js, const std::filesystem::path& path) {
         ui::FrameContext ctx;
         JobHost host;
         commands::run_command(js, ctx, host, {commands::CommandCode::SaveJob, 0, 0});
         return file_now(js, path);
       }},
      {"the close question's Save",
       [&](screen::JobScreen& js, const std::filesystem::path& path) {
         ui::FrameContext ctx;
         // This road is given no host, so the typing must be reached through the function stored
         // on the screen, which the loop below sets.
         screen::answer_unsaved(js, ctx, screen::LeaveIntent::close_window(),
                                ui::UnsavedChoice::save, os::real_file_ops(), os::process_env());
         return file_now(js, path);
       }},
      {"the autosave",
       [&](screen::JobScreen& js, const std::filesystem::path&) -> std::optional<std::string> {
         // Its writer's worker never runs: what it is handed stays there.
         store::AutosaveThreadStart start = [](std::function<void()>) {
           // A real thread is started with an empty body, so the writer gets the thread it asked
           // for, while the work passed to the starter is dropped.
           return std::optional<std::thread>(std::thread([] {}));
         };
         js.autosave.desk = "desk1";
         // The file operations belong to the program, not to this pointer, so the deleter does
         // nothing. An ordinary one would try to free an object that wasn't allocated for it.
         js.autosave.writer = std::make_shared<store::AutosaveWriter>(store::new_autosave_writer(
             std::shared_ptr<os::FileOps>(&os::real_file_ops(), [](auto*) {}), std::move(start)));
         // Unsaved work of its own, for the autosave to look at.
         EXPECT_TRUE(
             plan::edit_job_with_undo(*js.editor, "north", [](job::Job& job) { job.north = 15; }));
         ui::test::UiHarness ui;
         ui.own_window = false;
         // Two frames are run 200 apart on the clock, so that the autosave sees the unsaved work
         // once and is asked again after a long wait. The clock is set one frame's length short of
         // the wanted time.
         for (const double at : {100.0, 300.0}) {
           ui.clock = at - ui.delta;
           ui.frame([&](ui::FrameContext& ctx) { screen::autosave_step(js, ctx); });
         }
         // The call takes no screen or writer, so the copy it clears is shared by the whole
         // process. Left in place, it would be carried into the tests that run after this one.
         store::clear_panic_copy();
         // The queue is shared with the writer, so its lock is held while the entry is read and
         // until its text has been copied into the result.
         const auto guard = js.autosave.writer->state->lock.lock();
         const auto& handed = js.autosave.writer->state->pending_write;
         // An empty result stands for nothing handed over, and the loop below then stops with the
         // road's name instead of reading a missing text.
         if (!handed) return std::nullopt;
         return *handed->text;
       }},
  };
  for (const Road& road : roads) {
    os::testing::TempFolder tmp;
    const std::filesystem::path path = tmp / "baker.json";
    screen::JobScreen js = notes_typed_over_file(tmp);
    js.commit_panel_typing = commit_job_panel_typing;  // as an opened job has it
    const std::size_t steps = js.editor->undo_steps.size();

    const std::optional<std::string> written = road.save(js, path);
    EXPECT_EQ(js.editor->job.notes, (std::vector<std::string>{"Gate code 4411", "Dog in yard"}))
        << road.name;
    // At least one step is asked for and not exactly one, because the autosave's road also records
    // a change of north to have unsaved work.
    EXPECT_GE(js.editor->undo_steps.size(), steps + 1) << road.name;
    EXPECT_FALSE(js.notes_typing) << road.name << ": the typing was taken in";
    // This has to stop the test when there is no text, since the next line reads it.
    ASSERT_TRUE(written) << road.name;
    EXPECT_NE(written->find("\"Dog in yard\""), std::string::npos) << road.name << "\n" << *written;
  }
}

// Hiding the panel closes its forms, so the notes being typed there must be stored as part of it
// or they would be lost from view unsaved.
TEST(JobHost, HidingPropertiesCommitsTheNotesAndClosesTheForms) {
  screen::JobScreen js = typing_screen();
  js.notes_form_open = true;
  js.customer_form_open = true;
  ui::FrameContext ctx;
  JobHost host;
  host.set_properties_shut(js, ctx, true);
  EXPECT_EQ(js.editor->job.notes, (std::vector<std::string>{"Gate code 4411", "Dog in yard"}));
  EXPECT_FALSE(js.notes_form_open);
  EXPECT_FALSE(js.customer_form_open);
  EXPECT_FALSE(js.product_form_open);
  EXPECT_TRUE(js.properties_shut);
}

TEST(JobHost, TheJobTitleInTheQuoteCommitsTheRenameAndOpensTheCustomerForm) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  js.customer_folder_jobs = std::vector<store::FolderJob>{};
  js.quote_view = true;
  js.picked_rooms.ids = {"D1"};
  // The rename names its room by id, so it can be stored even though the same call also clears the
  // pick of that room.
  js.pending_rename = screen::PendingRename{"D1", "Office"};
  JobHost host;
  // One call has to store the rename, leave the quote, drop the pick and open the form.
  host.open_customer_form(js);
  EXPECT_FALSE(js.pending_rename);
  EXPECT_EQ(js.editor->undo_steps.back().label, "rename Den");
  EXPECT_FALSE(js.quote_view);
  EXPECT_FALSE(js.work_order_view);
  EXPECT_TRUE(js.picked_rooms.ids.empty());
  EXPECT_TRUE(js.customer_form_open);
  EXPECT_TRUE(js.customer_form.focus_first_field) << "the keyboard goes to Last name";
}

// A refused rename leaves the job as it was and gives the reason in the message. The typed name is
// dropped, so the next commit doesn't bring the same refusal up again.
TEST(JobHost, ARefusedRenameShowsItsWordsAndKeepsTheName) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  // The name is made of spaces only. It isn't an empty text, but it counts as one and gets the
  // words that ask for a name.
  js.pending_rename = screen::PendingRename{"D1", "   "};
  const job::Job before = js.editor->job;
  JobHost host;
  host.commit_panel_edits(js);
  EXPECT_FALSE(js.pending_rename) << "not kept for another try";
  EXPECT_EQ(js.editor->job, before);
  EXPECT_EQ(js.message_text, commands::edit_refusal_text(plan::RefusalCode::name_needed));
}

}  // namespace
}  // namespace plyfold::app
