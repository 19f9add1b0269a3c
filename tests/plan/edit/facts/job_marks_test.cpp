/*
 * Checks the edits that change a job's own records, namely its quoted and handed-off marks,
 * customer, notes, looked-at list and locked rooms. Table rows go through check_row, which starts
 * from a fresh editor, compares the whole job with a hand-made expectation, then the history, then
 * the job after undo. The remaining tests chain several edits on one editor, where order matters:
 * redo after an undo, shared labels and the order of the lock list.
 */
#include "plan/edit/facts/job_marks.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

// The open job with Den and a study moved against it, merged as one room.
job::Job merged_job() {
  job::Job job = open_job();
  (*job.drawn)[1] = recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  // D2 is listed before D1 on purpose: locking the merge must follow the merge's own order, which
  // id order would not show.
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
  return job;
}

// One edit from a fresh editor: the job after it, the editor's lists, and
// undo bringing the job back.
struct Row {
  const char* what;
  std::function<void(PlanEditor&)> edit;
  std::function<void(job::Job&)> expected;  // applied to the job before
  std::optional<std::string> label;         // nothing: no step at all
};

void check_row(const Row& row, const job::Job& start) {
  PlanEditor editor = open_editor(start);
  const job::Job before = editor.job;
  // Read after opening, so the expectations below are relative to whatever count the editor starts
  // with.
  const std::uint64_t count = editor.change_count;
  row.edit(editor);
  // The expectation starts as a full copy of the job, so a row also fails if its edit touches a
  // field that the row does not mention.
  job::Job want = before;
  row.expected(want);
  EXPECT_EQ(editor.job, want) << row.what;
  // A row without a label must leave history and change count alone. There is no step to undo, so
  // the check ends here.
  if (!row.label) {
    EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, count})) << row.what;
    return;
  }
  EXPECT_EQ(after_of(editor), (After{1, row.label, 0, count + 1})) << row.what;
  ASSERT_TRUE(undo_edit(editor)) << row.what;
  EXPECT_EQ(editor.job, before) << row.what;
}

TEST(JobMarks, EachEditIsOneStepWithItsLabel) {
  job::Customer blank;
  // Spaces alone count as blank, so this customer is removed from the job instead of being stored.
  blank.last_name = "  ";
  blank.city = "";
  job::Customer one;
  one.last_name = "Okafor";
  // One real text is enough to keep the customer, and the blank city is then stored as given, not
  // trimmed.
  one.city = " ";
  const Row rows[] = {
      {"quoted", [](PlanEditor& e) { quoted_mark_edit(e, "2026-10-02"); },
       [](job::Job& j) { j.quoted = "2026-10-02"; }, "mark quoted"},
      {"handed off", [](PlanEditor& e) { handed_off_mark_edit(e, "2026-10-03"); },
       [](job::Job& j) { j.handed_off = "2026-10-03"; }, "mark handed off"},
      {"no quoted mark to take off", [](PlanEditor& e) { quoted_mark_edit(e, std::nullopt); },
       [](job::Job&) {}, std::nullopt},
      {"a blank customer", [&](PlanEditor& e) { set_customer(e, blank); },
       [](job::Job& j) { j.customer.reset(); }, "customer"},
      {"a customer with one text", [&](PlanEditor& e) { set_customer(e, one); },
       [&](job::Job& j) { j.customer = one; }, "customer"},
      {"customer and day number", [&](PlanEditor& e) { set_customer_and_number(e, one, 3); },
       [&](job::Job& j) {
         // Customer and day number change together in one step, so one undo takes back both.
         j.customer = one;
         j.day_number = 3;
       },
       "customer"},
      {"no notes", [](PlanEditor& e) { set_job_notes(e, {}); },
       [](job::Job& j) { j.notes.reset(); }, "notes"},
      {"the same notes", [](PlanEditor& e) { set_job_notes(e, {"Gate code 4411"}); },
       [](job::Job&) {}, std::nullopt},
      {"lock one", [](PlanEditor& e) { lock_rooms(e, {"DS1"}, true); },
       [](job::Job& j) { j.locked = std::vector<std::string>{"DS1"}; }, "lock DS1"},
      {"lock four",
       [](PlanEditor& e) {
         // Four rooms are counted in the label instead of named. One room is named, and two are
         // joined with "and", as the unlock in the last test shows.
         lock_rooms(e, {"D1", "D2", "DS1", "KS1"}, true);
       },
       [](job::Job& j) {
         j.locked = std::vector<std::string>{"D1", "D2", "DS1", "KS1"};
       },
       "lock 4 rooms"},
      {"lock a name of no room", [](PlanEditor& e) { lock_rooms(e, {"Z9"}, true); },
       [](job::Job& j) { j.locked = std::vector<std::string>{"Z9"}; }, "lock Z9"},
  };
  const job::Job start = [] {
    job::Job job = open_job();
    job::Customer c;
    // The job needs a customer here, or the blank-customer row would change nothing and record no
    // step.
    c.last_name = "Nguyen";
    job.customer = c;
    return job;
  }();
  for (const Row& row : rows) check_row(row, start);
}

// The first flag adds the key when true and removes it when false. The second marks the key as the
// reader's count of numbers, of which the list keeps only one.
TEST(MarkLookedEdit, MarksPutsBackAndKeepsOneReaderCount) {
  using List = std::vector<std::string>;
  const std::string reader_new = "The reader found 7 numbers on the photo";
  const Row rows[] = {
      {"mark one", [](PlanEditor& e) { mark_looked_edit(e, "Den: seam", true, false); },
       [](job::Job& j) {
         // Without the reader flag the older count note stays, and the new key goes to the end.
         j.looked = List{"Old note", "3 numbers on the photo", "Den: seam"};
       },
       "done with a look"},
      {"mark one already there",
       [](PlanEditor& e) { mark_looked_edit(e, "Old note", true, false); }, [](job::Job&) {},
       std::nullopt},
      {"put back one of two", [](PlanEditor& e) { mark_looked_edit(e, "Old note", false, false); },
       [](job::Job& j) { j.looked = List{"3 numbers on the photo"}; }, "look again"},
      {"a reader item drops the other count notes",
       [&](PlanEditor& e) { mark_looked_edit(e, reader_new, true, true); },
       [&](job::Job& j) {
         // The new count replaces "3 numbers on the photo" although the wording differs, while
         // "Old note" is left alone.
         j.looked = List{"Old note", reader_new};
       },
       "done with a look"},
      {"putting back a key not there",
       [](PlanEditor& e) { mark_looked_edit(e, "Z", false, false); }, [](job::Job&) {},
       std::nullopt},
  };
  job::Job start = open_job();
  start.looked = List{"Old note", "3 numbers on the photo"};
  for (const Row& row : rows) check_row(row, start);
}

TEST(MarkLookedEdit, PuttingBackTheLastEntryRemovesTheList) {
  job::Job start = open_job();
  start.looked = std::vector<std::string>{"Den: seam"};
  PlanEditor editor = open_editor(start);
  EXPECT_TRUE(mark_looked_edit(editor, "Den: seam", false, false));
  // The list itself goes away, not just its entry, so the job does not differ from one in which
  // nothing was looked at.
  EXPECT_FALSE(editor.job.looked.has_value());
  EXPECT_TRUE(mark_looked_edit(editor, "Den: seam", true, false));
  EXPECT_EQ(editor.job.looked, std::vector<std::string>{"Den: seam"});
}

TEST(JobMarks, TheSameMarkTwiceIsOneStep) {
  PlanEditor editor = open_editor();
  EXPECT_TRUE(quoted_mark_edit(editor, "2026-10-02"));
  EXPECT_FALSE(quoted_mark_edit(editor, "2026-10-02"));
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_TRUE(quoted_mark_edit(editor, std::nullopt));
  // Clearing a mark has a label of its own, distinct from "mark quoted".
  EXPECT_EQ(editor.undo_steps.back().label, "take off the quoted mark");
  EXPECT_FALSE(editor.job.quoted.has_value());
}

TEST(JobMarks, AnUnchangedEditKeepsTheRedoList) {
  PlanEditor editor = open_editor();
  ASSERT_TRUE(handed_off_mark_edit(editor, "2026-10-02"));
  ASSERT_TRUE(undo_edit(editor));
  // Taken after the undo, since the check concerns only the edit that follows.
  const std::uint64_t count = editor.change_count;
  EXPECT_FALSE(set_customer(editor, job::Customer{}));  // the job has none
  // The third value is the redo list: the undone step must still be there, because an edit that
  // changes nothing may not clear it.
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 1, count}));
}

TEST(JobMarks, APendingLabelNamesTheStep) {
  PlanEditor editor = open_editor();
  // The label replaces those of both edits but does not join them: there are still two steps, and
  // the label is gone once the callback has returned.
  with_undo_label(editor, "sign off", [&] {
    quoted_mark_edit(editor, "2026-10-02");
    lock_rooms(editor, {"D1"}, true);
  });
  EXPECT_FALSE(editor.pending_label.has_value());
  ASSERT_EQ(editor.undo_steps.size(), 2u);
  EXPECT_EQ(editor.undo_steps[0].label, "sign off");
  EXPECT_EQ(editor.undo_steps[1].label, "sign off");
}

TEST(LockRooms, AMergeStandsForItsPartsAndLockingAgainMovesToTheEnd) {
  PlanEditor editor = open_editor(merged_job());
  lock_rooms(editor, {"KS1"}, true);
  lock_rooms(editor, {"M1"}, true);
  EXPECT_EQ(editor.job.locked, (std::vector<std::string>{"KS1", "D2", "D1"}));
  EXPECT_EQ(editor.undo_steps.back().label, "lock Great room");
  // KS1 is already locked, yet moving it to the end changes the list and so counts as a step.
  lock_rooms(editor, {"KS1"}, true);
  EXPECT_EQ(editor.job.locked, (std::vector<std::string>{"D2", "D1", "KS1"}));
  EXPECT_EQ(editor.undo_steps.size(), 3u);
  // The merge's name does not cover a single part, so D1 can be unlocked while D2 stays locked.
  lock_rooms(editor, {"D1", "KS1"}, false);  // a part is not on the plan: its id names it
  EXPECT_EQ(editor.job.locked, (std::vector<std::string>{"D2"}));
  EXPECT_EQ(editor.undo_steps.back().label, "unlock D1 and KS1");
  lock_rooms(editor, {"D2"}, false);
  EXPECT_FALSE(editor.job.locked.has_value());
  // Five steps: three locks and two unlocks.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, merged_job());
}

}  // namespace
}  // namespace plyfold::plan::edit
