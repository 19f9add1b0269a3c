/*
 * Checks adding, deleting, resizing and moving windows. A window lives in one of two lists: a
 * drawn room's own list, or the job's shared list for measured rooms. A window key says which list
 * and which position in it, so a delete or an add changes what later keys mean. The tests work out
 * the expected start and width from the wall's length, and check that a refused edit leaves both
 * the job and the history as they were.
 */
#include "plan/edit/moves/window_edits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

job::Job windowed_job() {
  job::Job job = open_job();
  // One window in the shared list and two on Den, so deleting one of them empties the first list
  // but leaves the second with an entry.
  job.windows = std::vector<job::PlacedWindow>{{"DS1", 0, "1'0", "3'0"}};
  (*job.drawn)[0].windows = std::vector<job::Window>{{0, "1'0", "3'0"}, {2, "2'0", "3'0"}};
  return job;
}

TEST(DeleteWindow, FromItsOwnListAnEmptiedListIsAbsent) {
  const job::Job job = windowed_job();
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(delete_window(editor, WindowKey{"DS1", 0, false}), RefusalCode::done);
  // The list had one entry, so it becomes absent. An empty list would make the job differ from one
  // that never had a window.
  EXPECT_FALSE(editor.job.windows.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "delete window on DS1", 0, 1}));
  // Window 0 goes and the one on wall 2 moves up to position 0, so a key for position 1 would no
  // longer find it.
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
  // Position 0 of the shared list exists but belongs to DS1, so the room in the key has to match
  // too. The third key fails because DS1 is not a drawn room.
  EXPECT_EQ(delete_window(editor, WindowKey{"KS1", 0, false}), RefusalCode::nothing_to_do);
  EXPECT_EQ(delete_window(editor, WindowKey{"D1", 5, true}), RefusalCode::nothing_to_do);
  EXPECT_EQ(delete_window(editor, WindowKey{"DS1", 0, true}), RefusalCode::nothing_to_do);
  // The editor above keeps the job it was opened with, so the locks affect just the second editor.
  // One room from each list is locked, since the two are looked up separately.
  job.locked = std::vector<std::string>{"D1", "DS1"};
  PlanEditor locked = open_editor(job);
  EXPECT_EQ(delete_window(locked, WindowKey{"D1", 0, true}), RefusalCode::locked);
  EXPECT_EQ(delete_window(locked, WindowKey{"DS1", 0, false}), RefusalCode::locked);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  EXPECT_EQ(locked.job, job);
}

using recompute_fixtures::foot;
using recompute_fixtures::inch;

// The open job with a third drawn room whose first wall runs east from
// 100'0 to `east`.
job::Job job_with_nook(const char* east, std::optional<std::vector<job::Window>> windows = {}) {
  // The nook's first wall is as long as east is past 100'0, so "101'2" gives a wall of 14 inches.
  // It lies far from the other rooms, and its windows stay absent unless a list is given.
  job::Job job = open_job();
  job.drawn->push_back(recompute_fixtures::drawn_box("D3", "Nook", "100'0", "0'0", east, "-10'0"));
  job.drawn->back().windows = std::move(windows);
  return job;
}

// This is the nook as long as no drawn room is added behind it.
const job::DrawnRoom& nook(const PlanEditor& editor) { return editor.job.drawn->back(); }

WindowReference nook_window(std::size_t n) { return WindowReference{WindowKey{"D3", n, true}, 0}; }

TEST(AddWindow, WidthAndStartFollowTheWall) {
  struct Case {
    const char* east;
    units::Length spot;
    std::optional<job::Window> stored;  // nothing: refused
  };
  // A new window is 3'0 wide, or less on a short wall, where 4 inches stay free at each end. A
  // wall of 14 inches leaves 6, which is enough, and one of 13 leaves 5, which is refused. On the
  // 2'0 wall the width is 16 inches. Centred on 20 it would start at 12, so it is pushed back to
  // 4.
  const Case cases[] = {
      {"101'1", 6 * inch, std::nullopt},
      {"101'2", 7 * inch, job::Window{0, "0'4", "0'6"}},
      {"105'0", 30 * inch, job::Window{0, "1'0", "3'0"}},
      {"102'0", 20 * inch, job::Window{0, "0'4", "1'4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.east);
    const job::Job job = job_with_nook(c.east);
    PlanEditor editor = open_editor(job);
    const auto added = add_window(editor, "D3", 0, c.spot);
    if (!c.stored) {
      EXPECT_EQ(added, std::unexpected(RefusalCode::window_does_not_fit));
      EXPECT_EQ(editor.job, job);
      EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
      continue;
    }
    EXPECT_EQ(added, nook_window(0));
    EXPECT_EQ(nook(editor).windows, (std::vector{*c.stored}));
    EXPECT_EQ(after_of(editor), (After{1, "window on Nook", 0, 1}));
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, job);
  }
}

TEST(AddWindow, AMeasuredRoomsWindowJoinsTheJobsList) {
  const job::Job job = windowed_job();
  PlanEditor editor = open_editor(job);
  // The spot is the window's middle: 6'0 less half of 3'0 gives a start of 4'6. The key says 1
  // although this is the room's first window, because positions count through the whole shared
  // list.
  const auto added = add_window(editor, "KS1", 3, 6 * foot);
  EXPECT_EQ(added, (WindowReference{WindowKey{"KS1", 1, false}, 0}));
  EXPECT_EQ(editor.job.windows->back(), (job::PlacedWindow{"KS1", 3, "4'6", "3'0"}));
  EXPECT_EQ(after_of(editor), (After{1, "window on KS1", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(AddWindow, Refusals) {
  job::Job job = job_with_nook("110'0");
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  job.locked = std::vector<std::string>{"D2"};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(add_window(editor, "S9", 0, 0), std::unexpected(RefusalCode::stairs));
  EXPECT_EQ(add_window(editor, "D2", 0, 0), std::unexpected(RefusalCode::locked));
  EXPECT_EQ(add_window(editor, "D9", 0, 0), std::unexpected(RefusalCode::nothing_to_do));
  // A rectangle has walls 0 to 3, so wall 4 is the first that does not exist. It gets the same
  // answer as an unknown room.
  EXPECT_EQ(add_window(editor, "D3", 4, 0), std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(editor.job, job);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(AddWindow, AWallLeftOpenToAnotherRoomTakesNoneEvenWhenItIsBare) {
  job::Job job = job_with_nook("110'0");
  job.drawn->back().open = std::vector<job::OpenWall>{{0, "D1"}};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(add_window(editor, "D3", 0, 5 * foot),
            std::unexpected(RefusalCode::window_does_not_fit));
  // Wall 1 of the same room is not left open and takes a window at the same spot, so the refusal
  // belongs to the wall and not to the room.
  EXPECT_EQ(add_window(editor, "D3", 1, 5 * foot), nook_window(0));
}

TEST(SetWindowWidth, KeepsTheMiddleInsideTheWall) {
  const job::Job job = job_with_nook("110'0", std::vector<job::Window>{{0, "0'4", "3'0"}});
  PlanEditor editor = open_editor(job);
  // One sixteenth more than the 10'0 wall. No start could make it fit, so it is refused and not
  // cut down.
  EXPECT_EQ(set_window_width(editor, nook_window(0), 10 * foot + 1),
            RefusalCode::window_does_not_fit);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  // The middle is at 1'10, so a width of 4'0 would start at -0'2. It is moved to 0'0, which shows
  // that the 4 inches kept free for a new window do not apply here.
  EXPECT_EQ(set_window_width(editor, nook_window(0), 4 * foot), RefusalCode::done);
  EXPECT_EQ(nook(editor).windows, (std::vector<job::Window>{{0, "0'0", "4'0"}}));
  EXPECT_EQ(after_of(editor), (After{1, "window on Nook", 0, 1}));
  // The middle is now at 2'0, or 384, and the new width is 385. The exact start of 191.5 is stored
  // as 191, which is 0'11 15/16.
  EXPECT_EQ(set_window_width(editor, nook_window(0), 2 * foot + 1), RefusalCode::done);
  EXPECT_EQ(nook(editor).windows, (std::vector<job::Window>{{0, "0'11 15/16", "2'0 1/16"}}));
  // The 6 inch minimum holds for resizing as well as for adding. Neither this refusal nor the next
  // adds a step, so two undos bring back the first job.
  EXPECT_EQ(set_window_width(editor, nook_window(0), 5 * inch), RefusalCode::window_does_not_fit);
  EXPECT_EQ(set_window_width(editor, nook_window(3), 4 * foot), RefusalCode::nothing_to_do);
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(MoveWindowTo, NeverOverADoorOrPastTheWall) {
  job::Job job = job_with_nook("110'0", std::vector<job::Window>{{0, "1'0", "3'0"}});
  job::DrawnDoor door;
  door.wall = 0;
  door.from_corner = "5'0";
  door.width = "3'0";
  job.drawn->back().doors = std::vector{door};
  PlanEditor editor = open_editor(job);
  // The position given is the window's start, not its middle. The door takes 5'0 to 8'0, so a
  // window from 4'0 to 7'0 overlaps it. One from 8'0 clears the door but ends at 11'0, past the
  // 10'0 wall.
  EXPECT_EQ(move_window_to(editor, nook_window(0), 4 * foot), RefusalCode::window_does_not_fit);
  EXPECT_EQ(move_window_to(editor, nook_window(0), 8 * foot), RefusalCode::window_does_not_fit);
  EXPECT_EQ(move_window_to(editor, nook_window(0), -1), RefusalCode::window_does_not_fit);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  // From 2'0 the window ends at 5'0, just where the door begins. Touching is allowed, only overlap
  // is not.
  EXPECT_EQ(move_window_to(editor, nook_window(0), 2 * foot), RefusalCode::done);
  EXPECT_EQ(nook(editor).windows, (std::vector<job::Window>{{0, "2'0", "3'0"}}));
  EXPECT_EQ(after_of(editor), (After{1, "window on Nook", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(EditWindow, ALockedRoomsWindowStays) {
  job::Job job = job_with_nook("110'0", std::vector<job::Window>{{0, "1'0", "3'0"}});
  job.locked = std::vector<std::string>{"D3"};
  PlanEditor editor = open_editor(job);
  // The new place and size would fit the bare 10'0 wall, so the lock is the one reason to refuse.
  EXPECT_EQ(edit_window(editor, nook_window(0), 2 * foot, 3 * foot), RefusalCode::locked);
  EXPECT_EQ(editor.job, job);
}

}  // namespace
}  // namespace plyfold::plan::edit
