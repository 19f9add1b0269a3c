/*
 * Checks what happens when a room's start corner is moved by dropping its mark, by clicking a
 * corner or by the command on the picked room. Each route takes a screen and a set of editor
 * callbacks, makes at most one undo step and leaves a sentence in message_text. Most tests pass
 * the counting callbacks of StartEdits, to see whether an edit was asked for at all; two pass a
 * default CanvasEditors and so run the plan library's own moves. Corners are numbered from 0 in
 * the code and from 1 in the sentences.
 */
#include "app/canvas/panes/start_corner_edits.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/canvas/panes/canvas_actions.hpp"
#include "edited_screen.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::canvas {
namespace {

using edit_fixtures::fixture_screen;
using edit_fixtures::room_by_id;

using screen::JobScreen;

// Start edits that write the job's start list as one step, and count
// their calls.
struct StartEdits {
  int calls = 0;
  // What the box corner callback answers; a test sets it to bring about a refusal without building
  // a room that would cause one.
  RefusalCode box_answer = RefusalCode::done;
  // The callbacks capture this, so the StartEdits object must outlive the editors and stay where
  // it is while they are in use.
  CanvasEditors editors() {
    CanvasEditors e;
    e.set_start_corner_at = [this](plan::PlanEditor& editor, std::string_view id,
                                   std::size_t corner) {
      ++calls;
      plan::edit_job_with_undo(editor, "start corner", [&](job::Job& job) {
        std::vector<job::Start> starts = job.starts.value_or(std::vector<job::Start>{});
        // Removes the room's old entry first, so a room has at most one start in the list however
        // often its mark is moved.
        std::erase_if(starts, [&](const job::Start& s) { return s.room == id; });
        // The id must name a room of the plan: value() throws when the lookup finds none.
        const plan::RoomRef ref = plan::snap::room_ref_by_id(editor.plan, id).value();
        // The corner the plan gives by itself needs no entry, so choosing it only removes the old
        // one. A room with no such corner compares unequal to any number and gets its entry.
        if (plan::snap::start_corner_index(editor.plan, ref) != corner)
          starts.push_back(job::Start{std::string(id), corner, std::nullopt});
        // An emptied list is stored as no list, so that a job whose start is put back equals the
        // job it began as.
        job.starts = starts.empty() ? std::nullopt : std::optional(starts);
      });
      return RefusalCode::done;
    };
    e.set_start_box_corner = [this](plan::PlanEditor&, std::string_view, std::uint8_t) {
      ++calls;
      return box_answer;
    };
    // Counts the call and edits nothing, which is enough for the tests that expect it not to be
    // reached.
    e.set_start_corner = [this](plan::PlanEditor&, std::string_view) {
      ++calls;
      return RefusalCode::done;
    };
    return e;
  }
};

TEST(StartCornerEdits, LettingTheMarkGoWhereItCountsFromAlreadySaysSoWithNoStep) {
  JobScreen screen = fixture_screen();
  StartEdits edits;
  const std::size_t steps = screen.editor->undo_steps.size();
  // The corner in force now, or 0 for a room that has none set; letting go there must be taken as
  // no move.
  const std::size_t from = room_by_id(screen, "D1").start_corner.value_or(0);
  drop_start_mark(screen, "D1", from, edits.editors());
  EXPECT_EQ(screen.message_text, "Den: its numbers count from this corner already.");
  EXPECT_EQ(screen.editor->undo_steps.size(), steps);
  EXPECT_EQ(edits.calls, 0);
}

// Index 2 is worded as corner 3.
TEST(StartCornerEdits, AnotherCornerCountsFromOneInItsSentence) {
  JobScreen screen = fixture_screen();
  StartEdits edits;
  drop_start_mark(screen, "LS1", 2, edits.editors());
  const std::string name = room_by_id(screen, "LS1").name;
  EXPECT_EQ(screen.message_text, name + ": its numbers now count from corner 3.");
  EXPECT_EQ(screen.editor->undo_steps.size(), 1u);
}

TEST(StartCornerEdits, TheMeasuredStartsCornerBringsTheMeasuredStartBack) {
  job::Job job = plan::editor_fixtures::open_job();
  // The room begins with a start of its own at index 2, so going back to the measured corner is a
  // real change and must reach the callback once.
  job.starts = std::vector<job::Start>{job::Start{"LS1", 2, std::nullopt}};
  JobScreen screen = fixture_screen(job);
  StartEdits edits;
  const plan::RoomRef ref = plan::snap::room_ref_by_id(screen.editor->plan, "LS1").value();
  const std::size_t measured = plan::snap::start_corner_index(screen.editor->plan, ref).value();
  drop_start_mark(screen, "LS1", measured, edits.editors());
  EXPECT_EQ(edits.calls, 1);
  EXPECT_EQ(screen.message_text,
            room_by_id(screen, "LS1").name + ": its numbers count from the Measured start again.");
}

// The room is LS1 in both rows and only the answered code differs, so the sentence is shown to
// come from the code and not from looking at the room.
TEST(StartCornerEdits, ABoxCornerOfAMeasuredRoomOrOfStairsHasItsOwnSentence) {
  struct Row {
    RefusalCode code;
    const char* text;
  };
  for (const Row row :
       {Row{RefusalCode::measured_room,
            "A start outside the room is for rooms you drew: a measured room counts from a "
            "corner of its own."},
        Row{RefusalCode::stairs, "Stairs have no start corner."}}) {
    JobScreen screen = fixture_screen();
    StartEdits edits;
    edits.box_answer = row.code;
    count_from_clicked_corner(screen, "LS1", 1, edits.editors());
    EXPECT_EQ(screen.message_text, row.text);
  }
}

TEST(StartCornerEdits, TheCommandNeedsOneUnlockedRoom) {
  JobScreen screen = fixture_screen();
  const plan::RoomRef den = plan::snap::room_ref_by_id(screen.editor->plan, "D1").value();
  // Set on the plan directly, so that locking adds no undo step and no message.
  screen.editor->plan.groups[den.group].rooms[den.room].locked = true;
  StartEdits edits;
  // Den is locked here too, yet no message appears: the number of picked rooms is checked before
  // the lock. This half must run first, while message_text is still unset.
  screen.picked_rooms.ids = {"D1", "D2"};
  set_picked_start_corner(screen, edits.editors());
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(edits.calls, 0);
  screen.picked_rooms.ids = {"D1"};
  set_picked_start_corner(screen, edits.editors());
  EXPECT_EQ(screen.message_text, "A room in it is locked: pick it and press L to unlock it first.");
  EXPECT_EQ(edits.calls, 0);
}

// The plan library's own start moves, as the frame's command host and the
// canvas reach them.
TEST(StartCornerEdits, TheRealMovesAreOneStepEachAndWordedFromOne) {
  JobScreen screen = fixture_screen();
  const job::Job before = screen.editor->job;
  // Left as constructed, its callbacks are the real moves.
  const CanvasEditors real;
  drop_start_mark(screen, "LS1", 2, real);
  const std::string name = room_by_id(screen, "LS1").name;
  EXPECT_EQ(screen.message_text, name + ": its numbers now count from corner 3.");
  ASSERT_EQ(screen.editor->undo_steps.size(), 1u);
  EXPECT_EQ(screen.editor->undo_steps.back().label, "start corner on " + name);
  // Its measured start's corner gives the measured start back.
  const plan::RoomRef ref = plan::snap::room_ref_by_id(screen.editor->plan, "LS1").value();
  // Taken from a freshly opened plan, since the screen's own has been edited by now. The room
  // reference fits both because the edit moves no rooms.
  const std::size_t measured =
      plan::snap::start_corner_index(plan::editor_fixtures::open_editor().plan, ref).value();
  drop_start_mark(screen, "LS1", measured, real);
  EXPECT_EQ(screen.message_text, name + ": its numbers count from the Measured start again.");
  EXPECT_EQ(screen.editor->job.starts, before.starts);
  // Two undos for the two drops: going back to the measured start is a step of its own, not an
  // undo of the first.
  plan::undo_edit(*screen.editor);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);

  // The Start corner command on the one picked room.
  screen.picked_rooms.ids = {"D1"};
  set_picked_start_corner(screen, real);
  EXPECT_EQ(screen.editor->undo_steps.size(), 1u);
  ASSERT_TRUE(screen.message_text);
  // Only the start of the sentence is checked, as which corner the command picks is not this
  // test's concern.
  EXPECT_TRUE(screen.message_text->starts_with("Den: its numbers now count from "))
      << *screen.message_text;
}

TEST(StartCornerEdits, TheRealBoxCornerRefusalsHaveTheirOwnSentences) {
  job::Job job = plan::editor_fixtures::open_job();
  // Adds stairs, found below as S9, to the drawn rooms; the fixture job must already have a drawn
  // list for this.
  job.drawn->push_back(plan::recompute_fixtures::drawn_stairs());
  JobScreen screen = fixture_screen(job);
  const CanvasEditors real;
  count_from_clicked_corner(screen, "LS1", 1, real);
  EXPECT_EQ(screen.message_text,
            "A start outside the room is for rooms you drew: a measured room counts from a "
            "corner of its own.");
  count_from_clicked_corner(screen, "S9", 1, real);
  EXPECT_EQ(screen.message_text, "Stairs have no start corner.");
  // A refusal must leave no step behind, or Undo would seem to do nothing.
  EXPECT_TRUE(screen.editor->undo_steps.empty());
}

// The canvas's corner click reaches the same edit through the pane.
TEST(StartCornerEdits, TheCanvasCornerClickIsTheSameEdit) {
  JobScreen screen = fixture_screen();
  StartEdits edits;
  // Stands in for the click: the canvas leaves its action on the screen and the pane applies it
  // afterwards. Index 1 is worded as corner 2.
  screen.canvas_action = screen::StartAtCorner{"LS1", 1};
  ui::FrameContext ctx;
  apply_canvas_action(screen, ctx, edits.editors());
  EXPECT_EQ(screen.message_text,
            room_by_id(screen, "LS1").name + ": its numbers now count from corner 2.");
}

}  // namespace
}  // namespace plyfold::app::canvas
