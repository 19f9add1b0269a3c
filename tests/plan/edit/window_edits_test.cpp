/*
 * Deletes windows from the two places a job keeps them, the placed list and a drawn room's own
 * list, and checks the undo steps and the refusals. The key's last field tells which list is
 * meant, so a right room with the wrong flag finds nothing.
 */
#include "plan/edit/window_edits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/editor_fixtures.hpp"
#include "plan/history.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

job::Job windowed_job() {
  job::Job job = open_job();
  job.windows = std::vector<job::PlacedWindow>{{"DS1", 0, "1'0", "3'0"}};
  (*job.drawn)[0].windows = std::vector<job::Window>{{0, "1'0", "3'0"}, {2, "2'0", "3'0"}};
  return job;
}

TEST(DeleteWindow, FromItsOwnListAnEmptiedListIsAbsent) {
  const job::Job job = windowed_job();
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(delete_window(editor, WindowKey{"DS1", 0, false}), RefusalCode::done);
  // The only placed window is gone, so the list itself is removed. Undo must bring the list back
  // for the job to compare equal.
  EXPECT_FALSE(editor.job.windows.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "delete window on DS1", 0, 1}));
  EXPECT_EQ(delete_window(editor, WindowKey{"D1", 0, true}), RefusalCode::done);
  EXPECT_EQ(editor.job.drawn->front().windows, (std::vector<job::Window>{{2, "2'0", "3'0"}}));
  EXPECT_EQ(after_of(editor), (After{2, "delete window on Den", 0, 2}));
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(DeleteWindow, NoSuchWindowOrALockedRoom) {
  job::Job job = windowed_job();
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(delete_window(editor, WindowKey{"KS1", 0, false}), RefusalCode::nothing_to_do);
  EXPECT_EQ(delete_window(editor, WindowKey{"D1", 5, true}), RefusalCode::nothing_to_do);
  // DS1 has a window, but in the placed list; the key asks for a drawn room's.
  EXPECT_EQ(delete_window(editor, WindowKey{"DS1", 0, true}), RefusalCode::nothing_to_do);
  job.locked = std::vector<std::string>{"D1", "DS1"};
  PlanEditor locked = open_editor(job);
  // Both windows exist here, so the lock is the only reason to refuse.
  EXPECT_EQ(delete_window(locked, WindowKey{"D1", 0, true}), RefusalCode::locked);
  EXPECT_EQ(delete_window(locked, WindowKey{"DS1", 0, false}), RefusalCode::locked);
  // Three refused deletes leave the first editor with no step, no label and no change counted.
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  EXPECT_EQ(locked.job, job);
}

}  // namespace
}  // namespace plyfold::plan::edit
