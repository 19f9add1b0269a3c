/*
 * Checks setting the plank direction and the joist direction of a room, which joists allow only
 * where the floor is nailed down. The oak job supplies such floors; the tests then look at where
 * the value is stored, whether clearing it leaves anything behind, and which refusal a room gets.
 * A measured room's entry goes in the job's details list, a drawn room's in its own record.
 */
#include "plan/edit/facts/joist_edits.hpp"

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

// Oak nailed down in the den and the dining room, carpet elsewhere.
job::Job oak_job() {
  job::Job job = open_job();
  job::Product oak = recompute_fixtures::product("Oak", job::ProductKind::boxed);
  oak.install = job::Install::nail_down;
  job.layout = job::Layout{};
  job.layout->products = {recompute_fixtures::product("Plush", job::ProductKind::roll), oak};
  // M1 gets an entry too, so that the merged room has a nailed floor in the test that adds the
  // merge.
  for (const char* room : {"D1", "DS1", "M1"}) {
    job::RoomLayout entry = recompute_fixtures::room_layout(room);
    entry.product = "Oak";
    job.layout->rooms.push_back(entry);
  }
  return job;
}

TEST(SetPlanks, AcrossWhereNeverSetRecordsNothing) {
  PlanEditor editor = open_editor(oak_job());
  // False means across, which is the same as having no entry, so nothing changes.
  EXPECT_EQ(set_planks(editor, "D1", false), false);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(SetPlanks, AlongThenAcrossOnAMeasuredRoomLeavesNoEntry) {
  const job::Job job = oak_job();
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(set_planks(editor, "DS1", true), true);
  ASSERT_TRUE(editor.job.details.has_value());
  EXPECT_EQ(editor.job.details->front().room, "DS1");
  EXPECT_EQ(after_of(editor), (After{1, "planks in DS1", 0, 1}));
  EXPECT_EQ(set_planks(editor, "DS1", false), true);
  // Back at the default the entry is dropped, and the emptied list with it.
  EXPECT_FALSE(editor.job.details.has_value());
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(SetJoists, ADrawnRoomKeepsThemInItsOwnRecord) {
  const job::Job job = oak_job();
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(set_joists(editor, "D1", job::Joists::y), true);
  ASSERT_TRUE(editor.job.drawn->front().details.has_value());
  EXPECT_EQ(editor.job.drawn->front().details->joists, job::Joists::y);
  EXPECT_EQ(after_of(editor), (After{1, "joists in Den", 0, 1}));
  EXPECT_EQ(set_joists(editor, "D1", std::nullopt), true);
  // Joists were the only detail set, so clearing them removes the whole record.
  EXPECT_FALSE(editor.job.drawn->front().details.has_value());
}

TEST(SetJoists, AMergedRoomItselfButNotItsParts) {
  job::Job job = oak_job();
  (*job.drawn)[1] = recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(set_joists(editor, "M1", job::Joists::x), true);
  editor.focus_merge_id = "M1";
  // The focus was written directly into the editor, so the plan has to be refreshed before it
  // follows.
  refresh_plan(editor);
  EXPECT_EQ(set_joists(editor, "D1", job::Joists::x), std::unexpected(RefusalCode::part_of_merge));
}

TEST(SetJoists, RefusedWithoutANailedFloor) {
  PlanEditor bare = open_editor();
  EXPECT_EQ(set_joists(bare, "D1", job::Joists::x), std::unexpected(RefusalCode::not_nailed));
  job::Job job = oak_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  PlanEditor editor = open_editor(job);
  // D2 has no oak entry and is refused for its floor; S9 and Q1 get nothing_to_do, so that answer
  // is not about nailing.
  EXPECT_EQ(set_joists(editor, "D2", job::Joists::x), std::unexpected(RefusalCode::not_nailed));
  EXPECT_EQ(set_joists(editor, "S9", job::Joists::x), std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(set_joists(editor, "Q1", job::Joists::x), std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(editor.job, job);
}

}  // namespace
}  // namespace plyfold::plan::edit
