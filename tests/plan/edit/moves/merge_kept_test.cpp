/*
 * Merges picked rooms and checks what the job keeps: name, start corner, parts and furniture, and
 * how windows carry over to a changed outline. The merge tests open an editor on a small job, run
 * the edit by room ids, then read the job, the rebuilt plan and the undo steps. Several undo the
 * edit and compare with a saved job state, and refused merges must leave no undo step. The
 * window-to-outline tests need no editor, since that function works on points and texts.
 */
#include "plan/edit/shapes/merge_kept.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using geom::PlanPoint;

// A window 6 inches from the corner, 3'0 wide, on an old wall 5'0 long from
// (0, 0) east to (960, 0), moved onto outlines whose wall 0 holds it.
TEST(MoveWindowToOutline, ByWhatTheNewWallSharesWithTheOldOne) {
  // Sixteen units make an inch and 192 a foot, so the window covers x from 96 to 672. On a wall
  // running east its offset is 96 less the wall's start: from -960 that is 1056, 5'6. A wall
  // running west counts from its own start to the window's far edge: from 960 that is 960 - 672 =
  // 288, 1'6.
  const PlanPoint a{0, 0};
  const PlanPoint b{960, 0};
  const job::PlacedWindow window{"M1", 2, "0'6", "3'0"};
  struct Case {
    std::vector<PlanPoint> outline;
    // Nullopt where no wall can take the window, which is then dropped and not clamped. The wall
    // from 97 to 671 is 574 units long and the window needs 576.
    std::optional<std::string> from;
    std::uint64_t wall;
    const char* what;
  };
  const Case cases[] = {
      {{{0, 0}, {960, 0}, {960, 960}, {0, 960}}, "0'6", 0, "the same wall"},
      {{{0, 960}, {960, 960}, {960, 0}, {0, 0}}, "1'6", 2, "the same wall walked back"},
      {{{0, 0}, {1920, 0}, {1920, 960}, {0, 960}}, "0'6", 0, "grown past its far end"},
      {{{-960, 0}, {960, 0}, {960, 960}, {-960, 960}}, "5'6", 0, "grown before its start"},
      {{{960, 0}, {-960, 0}, {-960, -960}, {960, -960}}, "1'6", 0, "walked back from its far end"},
      {{{1920, 0}, {0, 0}, {0, -960}, {1920, -960}}, "6'6", 0, "walked back to its start"},
      {{{-960, 0}, {1920, 0}, {1920, 960}, {-960, 960}}, "5'6", 0, "grown both ways"},
      {{{97, 0}, {671, 0}, {671, 960}, {97, 960}}, std::nullopt, 0, "holds it but too short"},
      {{{0, 16}, {960, 16}, {960, 960}, {0, 960}}, std::nullopt, 0, "an inch off the line"},
  };
  for (const Case& c : cases) {
    const std::optional<job::PlacedWindow> moved =
        move_window_to_outline("M2", a, b, window, c.outline);
    if (!c.from) {
      EXPECT_FALSE(moved.has_value()) << c.what;
      continue;
    }
    ASSERT_TRUE(moved.has_value()) << c.what;
    EXPECT_EQ(moved->room, "M2") << c.what;
    EXPECT_EQ(moved->wall, c.wall) << c.what;
    EXPECT_EQ(moved->from_corner, *c.from) << c.what;
    EXPECT_EQ(moved->width, "3'0") << c.what;
  }
}

TEST(MoveWindowToOutline, TextsThatDoNotReadAreDroppedOffTheSameWall) {
  const std::vector<PlanPoint> box{{0, 0}, {960, 0}, {960, 960}, {0, 960}};
  const job::PlacedWindow bad{"M1", 0, "wide", "3'0"};
  // The very wall keeps even texts it cannot read; any other wall needs them.
  EXPECT_TRUE(move_window_to_outline("M2", {0, 0}, {960, 0}, bad, box).has_value());
  // The box walks wall 0 from (0, 0) to (960, 0), so the same points in reverse count as another
  // wall. The offset would have to be counted from the other end, and "wide" gives no number to do
  // it with.
  EXPECT_FALSE(move_window_to_outline("M2", {960, 0}, {0, 0}, bad, box).has_value());
}

}  // namespace
}  // namespace plyfold::plan::edit

namespace plyfold::plan::edit {
namespace {

using namespace recompute_fixtures;

// Den and Study are both 10'0 by 10'0 and share the wall at x 10'0. Hall, 4'0 wide, touches Study
// at 20'0 but not Den. The tests on ties and on rooms that do not meet lean on these numbers.
job::Job two_equal_rooms() {
  return job_of({}, {drawn_box("D1", "Den", "0'0", "-40'0", "10'0", "-50'0"),
                     drawn_box("D2", "Study", "10'0", "-40'0", "20'0", "-50'0"),
                     drawn_box("D3", "Hall", "20'0", "-40'0", "24'0", "-50'0")});
}

TEST(MergeKeepingParts, OnEqualAreasTheFirstPickedNamesTheMergeAndGivesItsStart) {
  // The memo belongs to no editor, so it is emptied before one is opened and no centre from an
  // earlier test can carry over.
  clear_centre_memo();
  PlanEditor editor = editor_fixtures::open_editor(two_equal_rooms());
  const JobState before = job_state_of(editor.job);
  // A note is planted here so that an empty message after the merge shows it was cleared, not
  // merely never set.
  editor.message = "An earlier edit's note.";
  const std::vector<std::string> picked{"D2", "D1"};
  const auto id = merge_keeping_parts(editor, picked);
  ASSERT_TRUE(id.has_value());
  const job::Merge& merge = editor.job.merges->front();
  EXPECT_EQ(merge.name, "Study");
  EXPECT_EQ(merge.parts, (std::vector<std::string>{"D2", "D1"}));
  // No start corner and none on the group's start point: corner 0.
  EXPECT_EQ(merge.start, (std::optional<job::MergeStart>{{"D2", 0}}));
  // Nothing dropped and no product or details notes: the old note goes.
  EXPECT_EQ(editor.message, std::nullopt);
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor_fixtures::after_of(editor).last_label, "merge Study and Den");
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

// A merged room of two drawn rooms against the south wall of the measured
// living room: merged with it, the new merge lists the old parts, then the
// living room, and the old merge's record goes.
TEST(MergeKeepingParts, AMergedRoomAndAMeasuredRoomMakeOneMergeOfAllTheParts) {
  clear_centre_memo();
  job::Job job =
      job_of({row_section()}, {drawn_box("D1", "Den", "0'0", "-12'0", "5'0", "-20'0"),
                               drawn_box("D2", "Study", "5'0", "-12'0", "10'0", "-20'0")});
  job.merges = std::vector<job::Merge>{{"M1", "Den", {"D1", "D2"}, std::nullopt}};
  PlanEditor editor = editor_fixtures::open_editor(job);
  ASSERT_TRUE(snap::room_ref_by_id(editor.plan, "M1").has_value());
  const JobState before = job_state_of(editor.job);
  const std::vector<std::string> picked{"M1", "LS1"};
  const auto id = merge_keeping_parts(editor, picked);
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  // M1 is still in the job when the edit starts, so its id is not used again even though its
  // record goes.
  EXPECT_EQ(*id, "M2");
  ASSERT_TRUE(editor.job.merges.has_value());
  ASSERT_EQ(editor.job.merges->size(), 1u);
  const job::Merge& merge = editor.job.merges->front();
  EXPECT_EQ(merge.id, "M2");
  EXPECT_EQ(merge.parts, (std::vector<std::string>{"D1", "D2", "LS1"}));
  // The living room, 10'0 by 12'0, is the larger floor: it names the merge.
  EXPECT_EQ(merge.name, "Front room");
  EXPECT_TRUE(snap::room_ref_by_id(editor.plan, "M2").has_value());
  EXPECT_FALSE(snap::room_ref_by_id(editor.plan, "M1").has_value());
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST(MergeKeepingParts, APartsFurnitureStaysWhereItStoodOnTheMergedRoom) {
  clear_centre_memo();
  PlanEditor editor = editor_fixtures::open_editor(two_equal_rooms());
  // Drawn corners are texts measured from the plan's centre with y upwards, while plan points
  // count y downwards. 960 and 8640 are 5'0 and 45'0, which is the middle of Den.
  const geom::PlanPoint c = editor.plan.centre;
  const auto placed = place_furniture(editor, *snap::room_ref_by_id(editor.plan, "D1"),
                                      {c.x + 960, c.y + 8640}, FurnitureKind{"Sofa", 1344, 576});
  ASSERT_TRUE(placed.has_value());
  const auto before = plan_furniture_with_frame(editor, *placed);
  ASSERT_TRUE(before.has_value());
  const JobState state = job_state_of(editor.job);
  const std::vector<std::string> picked{"D1", "D2"};
  const auto id = merge_keeping_parts(editor, picked);
  ASSERT_TRUE(id.has_value());
  // The piece leaves the drawn room's own list for the job's list, where it is filed under the
  // merge's id.
  EXPECT_FALSE(editor.job.drawn->front().furniture.has_value());
  ASSERT_TRUE(editor.job.furniture.has_value());
  ASSERT_EQ(editor.job.furniture->size(), 1u);
  EXPECT_EQ(editor.job.furniture->front().room, *id);
  EXPECT_EQ(editor.job.furniture->front().name, "Sofa");
  const auto after = plan_furniture_with_frame(editor, FurnitureRef{*id, 0, false});
  ASSERT_TRUE(after.has_value());
  // Compared on the plan, since the piece has changed both its list and its room: equal boxes mean
  // that it did not shift.
  EXPECT_EQ(after->furniture.box, before->furniture.box);
  ASSERT_EQ(editor.undo_steps.size(), 2u);
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), state);
}

TEST(AddWindowsAfterEdit, JoinTheLastStepOrMakeTheFirst) {
  clear_centre_memo();
  PlanEditor editor = editor_fixtures::open_editor(two_equal_rooms());
  const JobState before = job_state_of(editor.job);
  const std::vector<job::PlacedWindow> first{{"D1", 0, "1'0", "3'0"}};
  const std::vector<job::PlacedWindow> second{{"D2", 0, "2'0", "2'0"}};
  // No step exists yet, so this call makes one. The next call finds that step and joins it, and
  // the count stays at 1.
  add_windows_after_edit(editor, first);
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  add_windows_after_edit(editor, second);
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_TRUE(editor.redo_steps.empty());
  EXPECT_EQ(editor.job.windows,
            (std::optional<std::vector<job::PlacedWindow>>{{first.front(), second.front()}}));
  // One undo takes away both windows, as they share the step.
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

// A nook that meets the hall only at the hall's south-east corner.
TEST(MergeKeepingParts, ARoomPickedTwiceCountsOnceAndFloorsMeetingAtACornerAreRefused) {
  job::Job job = two_equal_rooms();
  job.drawn->push_back(drawn_box("D4", "Nook", "24'0", "-50'0", "28'0", "-54'0"));
  struct Case {
    std::vector<std::string> picked;
    std::expected<std::vector<std::string>, RefusalCode> parts;
  };
  // Den and Hall are refused as well as the corner case: the 10'0 of Study lies between them.
  const Case cases[] = {
      {{"D1", "D1", "D2"}, std::vector<std::string>{"D1", "D2"}},
      {{"D3", "D4"}, std::unexpected(RefusalCode::not_one_room)},
      {{"D1", "D3"}, std::unexpected(RefusalCode::not_one_room)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked.back());
    clear_centre_memo();
    PlanEditor editor = editor_fixtures::open_editor(job);
    const JobState before = job_state_of(editor.job);
    const auto id = merge_keeping_parts(editor, c.picked);
    if (!c.parts) {
      EXPECT_EQ(id, std::unexpected(c.parts.error()));
      EXPECT_TRUE(editor.undo_steps.empty());
      EXPECT_EQ(job_state_of(editor.job), before);
      continue;
    }
    ASSERT_TRUE(id.has_value());
    ASSERT_TRUE(editor.job.merges.has_value());
    EXPECT_EQ(editor.job.merges->back().parts, *c.parts);
    EXPECT_EQ(editor_fixtures::after_of(editor).last_label, "merge Den and Study");
  }
}

TEST(MergeKeepingParts, APartOfABuiltMergeIsOffThePlanAndOfAFocusedOneIsRefused) {
  clear_centre_memo();
  job::Job job = two_equal_rooms();
  job.merges = std::vector<job::Merge>{{"M1", "Den", {"D1", "D2"}, std::nullopt}};
  PlanEditor editor = editor_fixtures::open_editor(job);
  // The built merge took its parts off the plan: the pick finds no room.
  const std::vector<std::string> own_part{"M1", "D1"};
  // That leaves M1 alone, and a single room is nothing to merge.
  EXPECT_EQ(merge_keeping_parts(editor, own_part), std::unexpected(RefusalCode::nothing_to_do));
  // Focused, the merge's parts stay on the plan and stay its parts.
  editor.focus_merge_id = "M1";
  // The focus is set on the editor directly, so the plan has to be rebuilt before it shows the
  // parts.
  refresh_plan(editor);
  // Study and Hall share a wall, so their shape is not what refuses them: Study still belongs to
  // M1.
  const std::vector<std::string> part_and_hall{"D2", "D3"};
  EXPECT_EQ(merge_keeping_parts(editor, part_and_hall),
            std::unexpected(RefusalCode::part_of_merge));
  EXPECT_TRUE(editor.undo_steps.empty());
}

}  // namespace
}  // namespace plyfold::plan::edit
