/*
 * Checks the quarter turn of a plan group about the middle of its box, clockwise as seen on the
 * plan. A test finds the group by a room's id and turns it. The turn writes to the job: corners
 * for drawn rooms and for the drawn parts of a merged room, a placement entry for a measured
 * flight of stairs. The tests then compare the plan, the job and the undo history. Plan y grows
 * downwards from the centre while stored y grows upwards, so expected boxes flip its sign. Lengths
 * count sixteenths of an inch, 192 to the foot.
 */
#include "plan/edit/moves/turning.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "geom/box.hpp"
#include "job/checks/lookup.hpp"
#include "job/placement.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/place_group.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using geom::PlanPoint;
using recompute_fixtures::drawn_box;

// The index belongs to the plan as it stands, so it is looked up again after an edit. Tests that
// read it without a check rely on the fixture holding that room.
std::optional<std::size_t> group_of_room(const Plan& plan, std::string_view id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (const PlanRoom& room : plan.groups[g].rooms) {
      if (room.id == id) return g;
    }
  }
  return std::nullopt;
}

// Joins the outlines of every room with this id. An unknown id gives an empty default box, so a
// comparison with real numbers fails instead of stopping the run.
geom::PlanBox box_of_room(const Plan& plan, std::string_view id) {
  std::optional<geom::PlanBox> box;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room.id == id) geom::widen_box(box, room.outline);
    }
  }
  return box.value_or(geom::PlanBox{});
}

// Needs the id of a drawn room, as the lookup is read without a check. The corners are copied, so
// a list taken before a turn still holds the old text after it.
std::vector<job::TextPoint> corners_of(const job::Job& job, std::string_view id) {
  return (*job.drawn)[*job::find_drawn_room(job, id)].corners;
}

// The fixture job with its first drawn room replaced.
job::Job job_with_den(job::DrawnRoom den) {
  job::Job job = open_job();
  (*job.drawn)[0] = std::move(den);
  return job;
}

TEST(TurnPlanGroup, TenByFourBoxTurnsAboutItsMiddleAsOneLabelledStep) {
  PlanEditor editor =
      open_editor(job_with_den(drawn_box("D1", "Den", "0'0", "0'0", "10'0", "-4'0")));
  const PlanPoint c = editor.plan.centre;
  const job::Job before = job::clone_job(editor.job);
  const std::uint64_t count = editor.change_count;
  const std::size_t g = *group_of_room(editor.plan, "D1");

  ASSERT_EQ(turn_with_label(editor, "turn Den", g), RefusalCode::done);

  // The box is 1920 by 768 with its middle at centre + (960, 384). Turned, the halves swap to 384
  // and 960, so x runs from 576 to 1344 and y from -576 to 1344.
  EXPECT_EQ(box_of_room(editor.plan, "D1"),
            (geom::PlanBox{c.x + 576, c.y - 576, c.x + 1344, c.y + 1344}));
  EXPECT_EQ(after_of(editor), (editor_fixtures::After{1, "turn Den", 0, count + 1}));
  // The label waits only while the turn runs. Left behind, it would name the next edit as well.
  EXPECT_FALSE(editor.pending_label.has_value());
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), job_state_of(before)));
}

TEST(TurnPlanGroup, FourTurnsComeBackOnlyWhenTheBoxHalvesExactly) {
  struct Case {
    const char* east;
    bool back;
  };
  // An odd width rounds the centre toward zero on every turn, so the room
  // creeps: kept as it is, and pinned here.
  for (const Case c : {Case{"10'0", true}, Case{"10'0 1/16", false}}) {
    PlanEditor editor =
        open_editor(job_with_den(drawn_box("D1", "Den", "0'0", "0'0", c.east, "-4'0")));
    const std::vector<job::TextPoint> first = corners_of(editor.job, "D1");
    for (int turn = 0; turn < 4; ++turn) {
      // The group is looked up for each turn because the plan may have been built anew. Each turn
      // is a step of its own, even when the fourth brings the first corners back.
      ASSERT_EQ(turn_plan_group(editor, *group_of_room(editor.plan, "D1")), RefusalCode::done);
    }
    EXPECT_EQ(corners_of(editor.job, "D1") == first, c.back) << c.east;
    EXPECT_EQ(editor.undo_steps.size(), 4u);
  }
}

TEST(TurnPlanGroup, StartCornersTurnWithTheRoom) {
  job::Job job = job_with_den(drawn_box("D1", "Den", "0'0", "0'0", "10'0", "-4'0"));
  job.starts = std::vector<job::Start>{job::Start{"D1", 0, job::BoxCorner::lower_right}};
  PlanEditor editor = open_editor(std::move(job));
  ASSERT_EQ(turn_plan_group(editor, *group_of_room(editor.plan, "D1")), RefusalCode::done);
  // A clockwise quarter turn carries the lower right corner of the box to the lower left. Without
  // this the start would jump to another corner of the room.
  EXPECT_EQ(editor.job.starts->front().box_corner, job::BoxCorner::lower_left);
}

TEST(TurnPlanGroup, InsideAnotherEditTheOuterLabelNamesTheStep) {
  PlanEditor editor = open_editor();
  const std::size_t g = *group_of_room(editor.plan, "D2");
  // The outer edit sets its label first. The turn inside finds one waiting, uses it and leaves it,
  // so the work is one step named by the outer edit, which clears the label at the end.
  const RefusalCode code = with_undo_label(editor, "tidy up", [&] {
    const RefusalCode inner = turn_with_label(editor, "turn Study", g);
    EXPECT_EQ(editor.pending_label, std::optional<std::string>("tidy up"));
    return inner;
  });
  EXPECT_EQ(code, RefusalCode::done);
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "tidy up");
  EXPECT_FALSE(editor.pending_label.has_value());
}

TEST(TurnPlanGroup, RefusalsChangeNothing) {
  job::Job locked = open_job();
  locked.locked = std::vector<std::string>{"D2"};
  PlanEditor plain = open_editor();
  PlanEditor with_lock = open_editor(std::move(locked));
  // The search ends only at an anchor group, so the fixture plan has to have one.
  std::size_t anchor = 0;
  while (plain.plan.groups[anchor].kind != PlanGroupKind::anchor) ++anchor;
  struct Case {
    PlanEditor* editor;
    std::size_t group;
    RefusalCode code;
  };
  // The third case is an index one past the last group. The first and third share an editor, which
  // works because a refused turn must leave nothing behind for the next case to trip over.
  const Case cases[] = {
      {&plain, anchor, RefusalCode::anchors_plan},
      {&with_lock, *group_of_room(with_lock.plan, "D2"), RefusalCode::locked},
      {&plain, plain.plan.groups.size(), RefusalCode::nothing_to_do},
  };
  for (const Case& c : cases) {
    const JobState before = job_state_of(c.editor->job);
    const std::uint64_t count = c.editor->change_count;
    EXPECT_EQ(turn_with_label(*c.editor, "turn it", c.group), c.code);
    EXPECT_TRUE(jobs_equal(job_state_of(c.editor->job), before));
    EXPECT_TRUE(c.editor->undo_steps.empty());
    EXPECT_EQ(c.editor->change_count, count);
    // A refusal has to clear the label as well, or it would end up on some later edit.
    EXPECT_FALSE(c.editor->pending_label.has_value());
  }
}

TEST(TurnPlanGroup, ARoomThatWouldNoLongerSolveIsRefusedWithNothingChanged) {
  // A wide, shallow room at the bottom of the plan's range with a hole at
  // its east end: turned, every hole corner runs past the 64-bit end and is
  // held there, so the hole encloses nothing and the room does not solve.
  constexpr units::Length top = std::numeric_limits<units::Length>::max();
  PlanEditor probe = open_editor();
  // Stored corners are measured from the plan's centre, so the centre is read from a plain plan
  // first, and the far room's text is worked out from it.
  const PlanPoint c = probe.plan.centre;
  const auto text = [](units::Length v) { return units::length_text(v); };
  const units::Length low_y = top - 2048;  // plan y of the room's north wall
  // Stored y counts upwards from the centre: plan y = c.y - stored y.
  const auto stored_y = [&](units::Length plan_y) {
    return text(base::saturating_sub(c.y, plan_y));
  };
  const auto stored_x = [&](units::Length plan_x) {
    return text(base::saturating_sub(plan_x, c.x));
  };
  // The room is 2^21 wide and 2048 deep, and its south wall lies on the largest length there is.
  // Its middle is 1024 above that limit, while half its width is 2^20.
  job::DrawnRoom den = drawn_box("D1", "Den", stored_x(c.x), stored_y(low_y),
                                 stored_x(c.x + (1 << 21)), stored_y(top));
  // The hole starts 2^20 - 64 east of the middle. After the turn that distance points down, to top
  // - 1024 + 2^20 - 64, which is 1047488 past the limit. The other side of the hole passes it too,
  // so both end up at the same y.
  den.holes = std::vector<std::vector<job::TextPoint>>{{
      {stored_x(c.x + (1 << 21) - 64), stored_y(low_y + 16)},
      {stored_x(c.x + (1 << 21) - 32), stored_y(low_y + 16)},
      {stored_x(c.x + (1 << 21) - 32), stored_y(low_y + 48)},
      {stored_x(c.x + (1 << 21) - 64), stored_y(low_y + 48)},
  }};
  PlanEditor editor = open_editor(job_with_den(std::move(den)));
  const std::optional<std::size_t> g = group_of_room(editor.plan, "D1");
  // The room has to solve before the turn, otherwise the refusal below would say nothing about
  // turning.
  ASSERT_TRUE(g.has_value()) << "the far room must be on the plan to begin with";
  const JobState before = job_state_of(editor.job);
  // A label set by someone else must outlive the refused turn. Clearing it here would take the
  // name from the outer edit still under way.
  editor.pending_label = "outer";

  EXPECT_EQ(turn_with_label(editor, "turn Den", *g), RefusalCode::walls_would_cross);
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(editor.pending_label, std::optional<std::string>("outer"));
}

TEST(TurnPlanGroup, AMergedRoomTurnsItsDrawnPartsAboutItsOwnMiddle) {
  // Den 12'0 x 10'0 and a 8'0 x 10'0 room against its east wall.
  job::Job job = open_job();
  *job.drawn = {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
                drawn_box("D2", "Nook", "12'0", "-40'0", "20'0", "-50'0")};
  job.merges = std::vector<job::Merge>{job::Merge{"M1", "Den and nook", {"D1", "D2"}, {}}};
  PlanEditor editor = open_editor(std::move(job));
  const std::optional<std::size_t> g = group_of_room(editor.plan, "M1");
  ASSERT_TRUE(g.has_value());
  // Taken before the turn, since this is the point that must stay put. Each part turned about its
  // own middle would come apart from the other.
  const PlanPoint middle = box_middle(*group_box(editor.plan.groups[*g]));

  ASSERT_EQ(turn_with_label(editor, "turn Den and nook", *g), RefusalCode::done);
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  // Each part on the plan, from its stored corners: plan = centre + (x, -y).
  const PlanPoint c = editor.plan.centre;
  // Works from the job because the plan shows the merged room under the merge's id, so the parts
  // can't be looked up there. The corner text has to be readable, as the result is used without a
  // check.
  const auto plan_box = [&](std::string_view id) {
    std::optional<geom::PlanBox> box;
    std::vector<PlanPoint> points;
    const job::DrawnRoom& room = (*editor.job.drawn)[*job::find_drawn_room(editor.job, id)];
    const std::optional<std::vector<PlanPoint>> stored = job::drawn_corner_points(room);
    for (const PlanPoint p : *stored) points.push_back({c.x + p.x, c.y - p.y});
    geom::widen_box(box, points);
    return *box;
  };
  // The merged floor is 20'0 x 10'0 (3840 x 1920) about `middle`; turned
  // it stands 1920 wide and 3840 deep about the same middle, with Den on
  // the upper part.
  EXPECT_EQ(plan_box("D1"), (geom::PlanBox{middle.x - 960, middle.y - 1920, middle.x + 960,
                                           middle.y - 1920 + 2304}));
  EXPECT_EQ(plan_box("D2"), (geom::PlanBox{middle.x - 960, middle.y - 1920 + 2304, middle.x + 960,
                                           middle.y + 1920}));
}

// A merged room whose parts the plan no longer finds in the job (its
// drawn parts gone, no measured part): the turn has nothing to write, so
// it is done without a step and the job is left alone.
TEST(TurnPlanGroup, ATurnThatChangesNothingRecordsNoStep) {
  job::Job job = open_job();
  *job.drawn = {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
                drawn_box("D2", "Nook", "12'0", "-40'0", "20'0", "-50'0")};
  job.merges = std::vector<job::Merge>{job::Merge{"M1", "Den and nook", {"D1", "D2"}, {}}};
  PlanEditor editor = open_editor(std::move(job));
  const std::optional<std::size_t> g = group_of_room(editor.plan, "M1");
  ASSERT_TRUE(g.has_value());
  // The plan is changed by hand and the job is not, so the part ids match no drawn room. This must
  // come right before the turn, since building the plan again from the job would bring the true
  // parts back.
  MergeComposition& composition = *editor.plan.groups[*g].rooms.front().merge;
  composition.parts = {"D7", "D8"};
  composition.part_groups.clear();
  const JobState before = job_state_of(editor.job);

  // The answer is done and not a refusal, yet the history stays empty. A caller who needs to know
  // whether something changed must look at the steps.
  EXPECT_EQ(turn_with_label(editor, "turn Den and nook", *g), RefusalCode::done);
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
  EXPECT_EQ(after_of(editor), (editor_fixtures::After{0, std::nullopt, 0, 0}));
  EXPECT_FALSE(editor.pending_label.has_value());
}

TEST(TurnPlanGroup, AMeasuredFlightPlacedByItselfKeepsTheMiddleOfItsBox) {
  PlanEditor editor = open_editor();
  std::optional<std::size_t> g;
  for (std::size_t i = 0; i < editor.plan.groups.size(); ++i) {
    const PlanGroup& group = editor.plan.groups[i];
    // Looks for stairs that are alone in their group and carry no measured_by. With several such
    // flights the last one is used.
    if (group.rooms.size() == 1 && group.rooms[0].stairs && !group.rooms[0].measured_by) g = i;
  }
  ASSERT_TRUE(g.has_value());
  // The id is copied, because the turn may replace the rooms in the plan and the flight has to be
  // found again afterwards.
  const std::string id = editor.plan.groups[*g].rooms[0].id;
  const PlanPoint before = box_middle(box_of_room(editor.plan, id));

  ASSERT_EQ(turn_plan_group(editor, *g), RefusalCode::done);
  // A measured flight has no drawn corners to rewrite, so its turn is kept as 90 in the placement.
  // The position kept there must make up for the turn, or the middle would move.
  EXPECT_EQ(box_middle(box_of_room(editor.plan, id)), before);
  ASSERT_TRUE(editor.job.placement.has_value());
  const auto& rooms = editor.job.placement->rooms;
  const auto entry =
      std::ranges::find_if(rooms, [&](const job::PlacedRoom& r) { return r.room == id; });
  ASSERT_NE(entry, rooms.end());
  EXPECT_EQ(entry->turn, 90);
}

}  // namespace
}  // namespace plyfold::plan::edit
