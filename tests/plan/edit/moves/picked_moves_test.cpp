/*
 * Moves and aligns picked rooms, given by plan group for moves and by room id for aligning.
 * Offsets are plan units, 192 to a foot, with y downwards, while the job stores y upwards, so a
 * positive dy lowers what is stored. One group that may not move stops the whole pick. A change
 * makes one undo step, a call that changes nothing makes none, and the preview works on a const
 * editor.
 */
#include "plan/edit/moves/picked_moves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/arith.hpp"
#include "job/furniture.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using recompute_fixtures::drawn_box;

// The id must be on the plan, as the reference is used without a test. The index fits the plan as
// it stands now, so take it from the editor the move will run on.
std::size_t group_of(const PlanEditor& editor, std::string_view id) {
  return snap::room_ref_by_id(editor.plan, id)->group;
}

using editor_fixtures::box_texts;

// Den and a study against it merged as one room, beside the open job's
// section.
job::Job merged_job() {
  // D2 is redrawn at 12'0 to 20'0 so that it shares Den's east wall; where the open job has it,
  // from 20'0, the two do not touch. Hall stands apart and is no part of the merge.
  job::Job job = open_job();
  (*job.drawn)[1] = drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.drawn->push_back(drawn_box("D3", "Hall", "30'0", "-60'0", "34'0", "-70'0"));
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  return job;
}

TEST(MovePicked, ADrawnRoomGetsNewCornersInOneStep) {
  const job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  const std::vector<std::size_t> picked{group_of(editor, "D2")};
  EXPECT_EQ(move_picked(editor, picked, 192, 384), RefusalCode::done);
  // Study started at 20'0 and -40'0: 192 is 1'0 to the right and 384 is 2'0 down, which makes
  // -42'0.
  EXPECT_EQ((*editor.job.drawn)[1].corners, box_texts("21'0", "-42'0", "29'0", "-50'0"));
  EXPECT_EQ(after_of(editor), (After{1, "move Study", 0, 1}));
  EXPECT_EQ(editor.message, std::nullopt);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(MovePicked, NoOffsetOnTextsWrittenThatWayRecordsNothing) {
  PlanEditor editor = open_editor();
  editor.message = "Kept.";
  const std::vector<std::size_t> picked{group_of(editor, "D1")};
  // Done means not refused, and does not promise a change: the corner texts would come out as they
  // are, so there is no step and the message stays.
  EXPECT_EQ(move_picked(editor, picked, 0, 0), RefusalCode::done);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  EXPECT_EQ(editor.message, "Kept.");
}

TEST(MovePicked, AMergedRoomMovesItsDrawnParts) {
  PlanEditor editor = open_editor(merged_job());
  const std::vector<std::size_t> picked{group_of(editor, "M1")};
  EXPECT_EQ(can_move_picked(editor, picked), RefusalCode::done);
  EXPECT_EQ(move_picked(editor, picked, 192, 0), RefusalCode::done);
  EXPECT_EQ((*editor.job.drawn)[0].corners, box_texts("1'0", "-40'0", "13'0", "-50'0"));
  EXPECT_EQ((*editor.job.drawn)[1].corners, box_texts("13'0", "-40'0", "21'0", "-50'0"));
  EXPECT_EQ(after_of(editor).last_label, "move Great room");
  // Both parts moved by the same foot, so they still share a wall, now at 13'0, and the merge can
  // still be built.
  EXPECT_TRUE(snap::room_ref_by_id(editor.plan, "M1").has_value());
}

TEST(CanMovePicked, TheAnchoringSectionALockedPartAndABadIndex) {
  job::Job job = merged_job();
  job.locked = std::vector<std::string>{"D2"};
  PlanEditor editor = open_editor(job);
  const std::size_t anchor = group_of(editor, "LS1");
  const std::size_t hall = group_of(editor, "D3");
  // Hall is drawn and not locked, yet the anchoring section in the same pick holds it back too.
  // The check and the move give the same answer.
  EXPECT_EQ(can_move_picked(editor, std::vector<std::size_t>{hall, anchor}),
            RefusalCode::anchors_plan);
  EXPECT_EQ(move_picked(editor, std::vector<std::size_t>{hall, anchor}, 192, 0),
            RefusalCode::anchors_plan);
  // Only D2 is locked, and that is enough to hold the whole merged room, since moving Den alone
  // would pull the parts asunder.
  EXPECT_EQ(can_move_picked(editor, std::vector<std::size_t>{group_of(editor, "M1")}),
            RefusalCode::locked);
  // The number of groups is one past the last index, and it is answered with a refusal.
  EXPECT_EQ(can_move_picked(editor, std::vector<std::size_t>{editor.plan.groups.size()}),
            RefusalCode::nothing_to_do);
  EXPECT_EQ(editor.job, job);
}

TEST(MovePicked, AMeasuredSectionKeepsItsTurn) {
  job::Job job = open_job();
  job.sections.push_back(recompute_fixtures::row_section("S2", "B"));
  job.placement = job::Placement{};
  job.placement->origins = {recompute_fixtures::placed_origin("S2", "B", "0'0", "30'0", 90)};
  PlanEditor editor = open_editor(job);
  const std::size_t section = group_of(editor, "LS2");
  ASSERT_EQ(editor.plan.groups[section].kind, PlanGroupKind::placed);
  EXPECT_EQ(move_picked(editor, std::vector<std::size_t>{section}, 192, 0), RefusalCode::done);
  const auto& origins = editor.job.placement->origins;
  const auto entry = std::ranges::find(origins, std::string("S2"), &job::PlacedOrigin::section);
  ASSERT_NE(entry, origins.end());
  EXPECT_EQ(entry->turn, 90);
  // The offset runs along the plan's axes and not the turned section's: with a turn of 90 the 192
  // still goes into x, from 0'0 to 1'0.
  EXPECT_EQ(entry->x, "1'0");
}

TEST(MovePicked, ACornerPushedPastTheEndsSaturatesAndIsRefused) {
  const job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  const std::vector<std::size_t> picked{group_of(editor, "D1")};
  // Corners stopped at the end of the range share one x, which leaves the room no width, so the
  // move is refused and the job stays as it was.
  EXPECT_EQ(move_picked(editor, picked, std::numeric_limits<std::int64_t>::max(), 0),
            RefusalCode::walls_would_cross);
  EXPECT_EQ(editor.job, job);
}

// A drawn room's own pieces and a merged room's pieces in the job list go
// with the room; stored y counts upwards, so a move down the plan lowers it.
TEST(MovePicked, FurnitureGoesWithTheRoomsItIsIn) {
  job::Furniture sofa;
  sofa.name = "Sofa";
  sofa.width = *job::parse_furniture_side("6");
  sofa.depth = *job::parse_furniture_side("3");
  sofa.at = {2688, -8064};  // 14'0 across, 42'0 down: inside Study
  job::Job own = open_job();
  (*own.drawn)[1].furniture = std::vector<job::Furniture>{sofa};
  job::Job merged = merged_job();
  merged.furniture = std::vector<job::PlacedFurniture>{
      {"M1", sofa.name, sofa.width, sofa.depth, sofa.at, sofa.turned}};
  struct Case {
    // A pointer and not a copy: its address also tells below which list holds the sofa, the drawn
    // room's or the job's.
    const job::Job* job;
    const char* room;
    const char* label;
  };
  const Case cases[] = {{&own, "D2", "move Study"}, {&merged, "M1", "move Great room"}};
  for (const Case& c : cases) {
    PlanEditor editor = open_editor(*c.job);
    const std::vector<std::size_t> picked{group_of(editor, c.room)};
    EXPECT_EQ(move_picked(editor, picked, 192, 384), RefusalCode::done) << c.room;
    const geom::PlanPoint at = c.job == &own ? editor.job.drawn->at(1).furniture->at(0).at
                                             : editor.job.furniture->at(0).at;
    EXPECT_EQ(at, (geom::PlanPoint{sofa.at.x + 192, sofa.at.y - 384})) << c.room;
    EXPECT_EQ(after_of(editor), (After{1, c.label, 0, 1})) << c.room;
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, *c.job) << c.room;
  }
}

// Corners pushed past the right end of the range stop there instead of
// wrapping round to the far left.
TEST(MoveGroupsInJob, ACornerPastTheEndSaturates) {
  const PlanEditor editor = open_editor();
  const std::size_t study = group_of(editor, "D2");
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const units::Length left = editor.plan.groups[study].rooms[0].outline[0].x;
  // Study is 8'0 wide, 1536 units, so its right wall would land 1344 units past the end and has to
  // stop there.
  const units::Length dx = top - left - 192;  // the left wall 1'0 short of the end
  const auto moved = move_groups_in_job(editor, editor.job, std::vector<std::size_t>{study}, dx, 0);
  ASSERT_TRUE(moved.has_value()) << static_cast<int>(moved.error());
  const units::Length cx = editor.plan.centre.x;
  // Corner texts are measured from the centre, which is taken off after the corner has stopped at
  // the end. This subtraction saturates too, as a centre left of zero would overflow it.
  const std::string right = units::length_text(base::saturating_sub(top, cx));
  const std::string near_end = units::length_text(base::saturating_sub(top - 192, cx));
  std::vector<std::string> xs;
  for (const job::TextPoint& corner : (*moved->drawn)[1].corners) xs.push_back(corner.x);
  EXPECT_EQ(xs, (std::vector<std::string>{near_end, right, right, near_end}));
}

TEST(DragPreviewPlan, ThePlanAsItWouldBeTheEditorUntouched) {
  const PlanEditor editor = open_editor();
  const std::vector<std::size_t> picked{group_of(editor, "D2")};
  const auto preview = drag_preview_plan(editor, picked, 192, 0);
  ASSERT_TRUE(preview.has_value());
  // Looked up in both plans, since group and room indexes belong to the plan they came from.
  const auto ref = snap::room_ref_by_id(*preview, "D2");
  const auto before = snap::room_ref_by_id(editor.plan, "D2");
  EXPECT_EQ(preview->groups[ref->group].rooms[ref->room].outline[0].x,
            editor.plan.groups[before->group].rooms[before->room].outline[0].x + 192);
  EXPECT_EQ(editor.undo_steps.size(), 0u);
  EXPECT_EQ(drag_preview_plan(editor, std::vector<std::size_t>{group_of(editor, "LS1")}, 1, 1),
            std::unexpected(RefusalCode::anchors_plan));
}

TEST(AlignPicked, LeftTopAndBottomAgainstTheFirstPicked) {
  const job::Job job = merged_job();
  PlanEditor editor = open_editor(job);
  const std::vector<std::string> picked{"D3", "M1", "GONE"};
  // Hall is picked first, so it stays and the merged room comes down to it, from -40'0 to -60'0.
  // The 1 counts rooms moved, and the id that is not on the plan is passed over.
  EXPECT_EQ(align_picked(editor, picked, AlignEdge::top),
            (AlignOutcome{AlignOutcome::Kind::Moved, 1, "", RefusalCode::done}));
  EXPECT_EQ((*editor.job.drawn)[0].corners, box_texts("0'0", "-60'0", "12'0", "-70'0"));
  EXPECT_EQ(after_of(editor), (After{1, "align Great room", 0, 1}));
  // Both rooms are 10'0 deep, so with the tops level the bottoms are level too. Nothing moves and
  // no step is made, which is why three calls leave two steps.
  EXPECT_EQ(align_picked(editor, picked, AlignEdge::bottom),
            (AlignOutcome{AlignOutcome::Kind::Moved, 0, "", RefusalCode::done}));
  EXPECT_EQ(align_picked(editor, picked, AlignEdge::left),
            (AlignOutcome{AlignOutcome::Kind::Moved, 1, "", RefusalCode::done}));
  EXPECT_EQ((*editor.job.drawn)[0].corners, box_texts("30'0", "-60'0", "42'0", "-70'0"));
  EXPECT_EQ(editor.undo_steps.size(), 2u);
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(AlignPrecheck, AMeasuredRoomFirstOrSecondIsNotDrawn) {
  PlanEditor editor = open_editor();
  // The pick is turned down whichever place the measured room takes, and the outcome carries its
  // name. Nullopt means that the aligning may go ahead.
  EXPECT_EQ(align_precheck(editor, std::vector<std::string>{"D1", "LS1"}),
            (AlignOutcome{AlignOutcome::Kind::NotDrawn, 0, "Front room", RefusalCode::done}));
  EXPECT_EQ(align_picked(editor, std::vector<std::string>{"LS1", "D1"}, AlignEdge::left),
            (AlignOutcome{AlignOutcome::Kind::NotDrawn, 0, "Front room", RefusalCode::done}));
  EXPECT_EQ(align_precheck(editor, std::vector<std::string>{"D1", "D2"}), std::nullopt);
  EXPECT_EQ(editor.undo_steps.size(), 0u);
}

}  // namespace
}  // namespace plyfold::plan::edit
