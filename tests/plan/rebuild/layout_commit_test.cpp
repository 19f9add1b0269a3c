/*
 * Edits the job's carpet layout through a single commit call that also records the undo step. The
 * call hands the change a layout to work on even when the job has none, then prunes entries that
 * say nothing, and a layout left empty is stored as no layout at all. Undo restores the earlier
 * job whole.
 */
#include "plan/rebuild/layout_commit.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;

TEST(LayoutCommit, TwoChangesUndoInReverseOrder) {
  PlanEditor editor = editor_fixtures::open_editor();
  // The job starts without a layout, so the last undo below has to bring back its absence and not
  // an empty layout.
  ASSERT_FALSE(editor.job.layout);
  EXPECT_TRUE(commit_layout_edit(editor, "roll width", [](job::Layout& l) { l.roll = "12'0"; }));
  EXPECT_TRUE(
      commit_layout_edit(editor, "cut gap on the roll", [](job::Layout& l) { l.gap = true; }));
  EXPECT_EQ(after_of(editor), (After{2, "cut gap on the roll", 0, 2}));
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(editor.job.layout);
  EXPECT_EQ(editor.job.layout->roll, "12'0");
  EXPECT_FALSE(editor.job.layout->gap);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_FALSE(editor.job.layout);
  // A change after an undo empties the redo list; one that changes
  // nothing keeps it.
  EXPECT_FALSE(commit_layout_edit(editor, "nothing", [](job::Layout&) {}));
  // The unchanged layout is dropped again, so the job still has none and both undone steps
  // survive.
  EXPECT_EQ(after_of(editor).redo_steps, 2u);
  EXPECT_TRUE(commit_layout_edit(editor, "carpet off", [](job::Layout& l) { l.carpet = false; }));
  EXPECT_EQ(after_of(editor).redo_steps, 0u);
}

TEST(LayoutCommit, TheChangeSeesTheLayoutAndEmptyEntriesArePruned) {
  job::Job job = editor_fixtures::open_job();
  job.layout = job::Layout{};
  job.layout->rooms = {recompute_fixtures::room_layout("D1")};
  job.layout->rooms[0].lay = job::Axis::x;
  PlanEditor editor = editor_fixtures::open_editor(job);
  EXPECT_TRUE(commit_layout_edit(editor, std::nullopt, [](job::Layout& l) {
    ASSERT_EQ(l.rooms.size(), 1u);
    // Clearing the direction leaves D1 with nothing set, and D2 is added in that condition. Both
    // entries are pruned, which empties the layout and removes it from the job.
    l.rooms[0].lay.reset();
    l.rooms.push_back(recompute_fixtures::room_layout("D2"));
  }));
  EXPECT_FALSE(editor.job.layout);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

}  // namespace
}  // namespace plyfold::plan
