/*
 * Checks which corner a room is recorded as starting on, whether the edit steps to the next
 * corner, picks one by number or asks for a corner of the room's box. Each test opens an editor on
 * a job, runs the edits and reads the records back from editor.job: drawn and measured rooms share
 * the starts list, while a merged room keeps its start in its own merge entry. The order of calls
 * matters, because a step goes on from the corner the last one left.
 */
#include "plan/edit/moves/start_corners.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

std::optional<job::Start> start_of(const PlanEditor& editor, std::string_view room) {
  if (!editor.job.starts) return std::nullopt;
  for (const job::Start& s : *editor.job.starts)
    if (s.room == room) return s;
  return std::nullopt;
}

// An L drawn well east of everything: its box's lower right corner is
// off the outline.
job::Job l_job() {
  job::Job job = open_job();
  job::DrawnRoom l;
  l.id = "D3";
  l.name = "Ell";
  // Corners 0 to 5 run clockwise from the upper left. The box spans 60'0 to 68'0 and 0'0 to -8'0,
  // so its lower right corner is (68'0, -8'0), in the notch between corners 2 and 4.
  l.corners = {{"60'0", "0'0"},  {"68'0", "0'0"},  {"68'0", "-4'0"},
               {"64'0", "-4'0"}, {"64'0", "-8'0"}, {"60'0", "-8'0"}};
  job.drawn->push_back(l);
  return job;
}

TEST(SetStartCorner, ADrawnRectangleGoesRoundAndKeepsItsStartOnCornerZero) {
  const job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  // No record means corner 0, so the first step lands on 1. The last step writes an explicit
  // record for corner 0 instead of removing it, which is why it still counts as the fourth undo
  // step.
  for (const std::uint64_t corner : {1u, 2u, 3u, 0u}) {
    set_start_corner(editor, "D2");
    EXPECT_EQ(start_of(editor, "D2"), (job::Start{"D2", corner, std::nullopt}));
  }
  EXPECT_EQ(after_of(editor), (After{4, "start corner on Study", 0, 4}));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(SetStartCorner, AnLVisitsItsFreeBoxCornerAfterItsLastCorner) {
  PlanEditor editor = open_editor(l_job());
  for (const std::uint64_t corner : {1u, 2u, 3u, 4u, 5u}) {
    set_start_corner(editor, "D3");
    EXPECT_EQ(start_of(editor, "D3"), (job::Start{"D3", corner, std::nullopt}));
  }
  // After corner 5 comes the box corner that no outline corner covers. Its record still needs an
  // outline corner: 2 and 4 are both 4'0 away from (68'0, -8'0), and 2 is the one stored.
  set_start_corner(editor, "D3");
  EXPECT_EQ(start_of(editor, "D3"), (job::Start{"D3", 2, job::BoxCorner::lower_right}));
  // The next step must leave the box corner for corner 0. Going on from the stored corner 2 would
  // give 3 and the round would never close.
  set_start_corner(editor, "D3");
  EXPECT_EQ(start_of(editor, "D3"), (job::Start{"D3", 0, std::nullopt}));
}

TEST(SetStartCorner, AMeasuredRoomGoesRoundAndBackToItsMeasuredStart) {
  const job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  for (const std::uint64_t corner : {1u, 2u, 3u}) {
    set_start_corner(editor, "LS1");
    EXPECT_EQ(start_of(editor, "LS1"), (job::Start{"LS1", corner, std::nullopt}));
  }
  // The fourth step reaches the measured corner, so the record goes, and with it the list, which
  // becomes absent and not empty. The step has its own label because it gives the measured start
  // back.
  set_start_corner(editor, "LS1");
  EXPECT_FALSE(editor.job.starts.has_value());
  EXPECT_EQ(after_of(editor), (After{4, "measured start on Front room", 0, 4}));
  // With no record left to remove, asking for the measured start again adds no undo step.
  set_measured_start(editor, "LS1");
  EXPECT_EQ(editor.undo_steps.size(), 4u);
}

// The front room made a five-cornered room (a gable on its north side)
// listed so that its corner 2 stands on the section's start point: the
// steps visit every other corner from there round, then the measured
// start comes back.
TEST(SetStartCorner, AFiveCorneredRoomStartingAtCornerTwo) {
  using test_data::solve_corner;
  job::Job job = open_job();
  job::Section& section = job.sections[0];
  const std::string o = section.origins[0].id;
  // The two new marks place the gable's peak at 5'0 along x and 15'0 along y. It is listed first,
  // as corner 0, which pushes the corner on the section's origin down to index 2.
  section.marks.push_back(test_data::solve_mark("XH", "5'0", o, job::Axis::x));
  section.marks.push_back(test_data::solve_mark("YT", "15'0", o, job::Axis::y));
  section.rooms[0].corners = {solve_corner("XH", "YT"), solve_corner(o.c_str(), "Y1"),
                              solve_corner(o.c_str(), o.c_str()), solve_corner("X1", o.c_str()),
                              solve_corner("X1", "Y1")};
  PlanEditor editor = open_editor(job);
  const auto ref = snap::room_ref_by_id(editor.plan, "LS1");
  ASSERT_TRUE(ref.has_value());
  // The round below depends on all five corners reaching the plan. If the peak had been lost in
  // solving, the expected indices would belong to another outline.
  ASSERT_EQ(editor.plan.groups[ref->group].rooms[ref->room].outline.size(), 5u);
  // The count starts after corner 2 and wraps past 4 to 0. A step that treated 0 as the measured
  // corner would drop the record one place too early.
  for (const std::uint64_t corner : {3u, 4u, 0u, 1u}) {
    set_start_corner(editor, "LS1");
    EXPECT_EQ(start_of(editor, "LS1"), (job::Start{"LS1", corner, std::nullopt}));
  }
  set_start_corner(editor, "LS1");
  EXPECT_FALSE(editor.job.starts.has_value());
  EXPECT_EQ(after_of(editor), (After{5, "measured start on Front room", 0, 5}));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(SetStartCorner, AMergedRoomStepsAlongItsPartCornersAndWraps) {
  job::Job job = open_job();
  (*job.drawn)[1] = recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  PlanEditor editor = open_editor(job);
  const auto ref = snap::room_ref_by_id(editor.plan, "M1");
  ASSERT_TRUE(ref.has_value());
  // A copy, so the list stays the same while the edits below change the plan. Each source ties a
  // corner of the merged outline to a part and to a corner of that part.
  const std::vector<CornerSource> sources =
      editor.plan.groups[ref->group].rooms[ref->room].merge->corner_sources;
  ASSERT_GE(sources.size(), 2u);
  // One step more than there are sources, so the walk must wrap whichever corner it begins on.
  for (std::size_t step = 0; step <= sources.size(); ++step) {
    const std::size_t now =
        editor.plan.groups[ref->group].rooms[ref->room].start_corner.value_or(0);
    // The expected source is the first one past the current corner, or the first of all when none
    // is left. This finds the nearest one because the sources are taken to be in rising corner
    // order.
    auto next =
        std::ranges::find_if(sources, [&](const CornerSource& s) { return s.corner > now; });
    if (next == sources.end()) next = sources.begin();
    set_start_corner(editor, "M1");
    EXPECT_EQ(editor.job.merges->front().start, (job::MergeStart{next->part, next->part_corner}));
  }
  EXPECT_EQ(after_of(editor).last_label, "start corner on Great room");
  EXPECT_EQ(set_start_box_corner(editor, "M1", job::BoxCorner::lower_left),
            RefusalCode::merged_room);
}

TEST(SetStartBoxCorner, OnlyForRoomsYouDrew) {
  job::Job job = l_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  PlanEditor editor = open_editor(job);
  // The kind of room is checked before anything is written, so both refusals leave the history
  // empty.
  EXPECT_EQ(set_start_box_corner(editor, "LS1", job::BoxCorner::lower_left),
            RefusalCode::measured_room);
  EXPECT_EQ(set_start_box_corner(editor, "S9", job::BoxCorner::lower_left), RefusalCode::stairs);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  // The rectangle's box corner is its own corner: no box corner is kept.
  EXPECT_EQ(set_start_box_corner(editor, "D2", job::BoxCorner::upper_right), RefusalCode::done);
  EXPECT_EQ(start_of(editor, "D2"), (job::Start{"D2", 1, std::nullopt}));
  // The L has no outline corner here, so the box corner is kept beside corner 2, the same record
  // that stepping round the L produces.
  EXPECT_EQ(set_start_box_corner(editor, "D3", job::BoxCorner::lower_right), RefusalCode::done);
  EXPECT_EQ(start_of(editor, "D3"), (job::Start{"D3", 2, job::BoxCorner::lower_right}));
}

TEST(PutRoomStart, OfTwoStartsTheFirstIsKeptAndUpdated) {
  job::Job job = open_job();
  job.starts = std::vector<job::Start>{
      {"D1", 1, std::nullopt}, {"D2", 3, std::nullopt}, {"D1", 2, job::BoxCorner::upper_left}};
  PlanEditor editor = open_editor(job);
  // D1 is listed twice. The first record takes corner 3, the later one is dropped along with its
  // box corner, and D2 keeps its place, all in one undo step.
  put_room_start(editor, "D1", 3, std::nullopt);
  EXPECT_EQ(editor.job.starts,
            (std::vector<job::Start>{{"D1", 3, std::nullopt}, {"D2", 3, std::nullopt}}));
  EXPECT_EQ(after_of(editor), (After{1, "start corner on Den", 0, 1}));
}

TEST(SetStartCornerAt, AMeasuredRoomsOwnCornerGivesItsMeasuredStartBack) {
  job::Job job = open_job();
  job.starts = std::vector<job::Start>{{"LS1", 2, std::nullopt}};
  PlanEditor editor = open_editor(job);
  set_start_corner_at(editor, "LS1", 3);
  EXPECT_EQ(editor.job.starts, (std::vector<job::Start>{{"LS1", 3, std::nullopt}}));
  // Corner 0 is where this room's measured start stands, so picking it by number clears the record
  // just as stepping onto it does.
  set_start_corner_at(editor, "LS1", 0);
  EXPECT_FALSE(editor.job.starts.has_value());
  // The local job still holds the start on corner 2, so the locked editor opens with a record that
  // either call could have changed.
  job.locked = std::vector<std::string>{"LS1"};
  PlanEditor locked = open_editor(job);
  set_start_corner_at(locked, "LS1", 3);
  set_start_corner(locked, "LS1");
  EXPECT_EQ(locked.job, job);
}

}  // namespace
}  // namespace plyfold::plan::edit
