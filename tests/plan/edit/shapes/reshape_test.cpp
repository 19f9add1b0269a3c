/*
 * Exercises the edits that change a drawn room's outline: deleting and adding corners, setting a
 * wall's length, replacing the whole ring, and drawing or resizing a box, with focusing a merged
 * room at the end. Each test opens an editor on a small job, runs the edits and compares the
 * refusal code, the message and the After summary, whose first two values follow the undo steps
 * and the label of the latest. Refused edits must leave no step behind, and undo must give back
 * the job as it was. Lengths are in sixteenths of an inch, so 192 is 1'0.
 */
#include "plan/edit/shapes/reshape.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/edit/facts/room_checks.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using geom::PlanPoint;

// The door covers 1'0 to 3'0 along its wall. The porch's shortest walls, the two slanted ones, are
// about 7'0 long, so it fits on any of them until a corner is taken away.
job::DrawnDoor narrow_door_on(std::uint64_t wall) {
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = "1'0";
  door.width = "2'0";
  return door;
}

// The open job with a five-cornered porch P1 (a box with a point below)
// and a start on corner `start`.
job::Job porch_job(std::optional<std::uint64_t> start, std::vector<job::DrawnDoor> doors = {}) {
  job::Job job = open_job();
  job::DrawnRoom porch;
  porch.id = "P1";
  porch.name = "Porch";
  // Corner 3, at 45'0 by -15'0, is the point. Walls 2 and 3 slant down to it and up again, and
  // wall n runs from corner n to the next one.
  porch.corners = {
      {"40'0", "0'0"}, {"50'0", "0'0"}, {"50'0", "-10'0"}, {"45'0", "-15'0"}, {"40'0", "-10'0"}};
  if (!doors.empty()) porch.doors = doors;
  // Needs a job that already has a drawn list. The porch goes last, which is how ApplyReshape
  // finds it again with back().
  job.drawn->push_back(porch);
  if (start) job.starts = std::vector<job::Start>{{"P1", *start, std::nullopt}};
  return job;
}

// Reads the first start only, which is enough because the jobs here carry one at most. A list that
// is present must not be empty.
std::optional<std::uint64_t> start_of(const job::Job& job) {
  if (!job.starts) return std::nullopt;
  return job.starts->front().corner;
}

TEST(DeleteCorner, StartsFollowTheCornerThatTookItsPlace) {
  struct Case {
    std::uint64_t corner;
    std::uint64_t start;
    std::uint64_t want;
  };
  // A start past the deleted corner moves down by one (4 becomes 3) and one before it stays (1). A
  // start on the deleted corner keeps its number, which now belongs to the following corner. When
  // that was the last corner, 4 of 0 to 4, the following one is corner 0.
  const Case cases[] = {{2, 2, 2}, {2, 4, 3}, {4, 4, 0}, {2, 1, 1}};
  for (const Case& c : cases) {
    PlanEditor editor = open_editor(porch_job(c.start));
    const job::Job before = editor.job;
    const Ring corners = *drawn_room_corners(editor, "P1");
    EXPECT_EQ(delete_corner(editor, "P1", c.corner), RefusalCode::done);
    Ring want = corners;
    want.erase(want.begin() + static_cast<std::ptrdiff_t>(c.corner));
    EXPECT_EQ(drawn_room_corners(editor, "P1"), want);
    EXPECT_EQ(start_of(editor.job), c.want) << c.corner << " " << c.start;
    EXPECT_EQ(after_of(editor), (After{1, "delete a corner of Porch", 0, 1}));
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, before);
  }
}

TEST(DeleteCorner, ATriangleKeepsItsCornersAndACornerPastTheEndIsNone) {
  PlanEditor editor = open_editor(porch_job(std::nullopt));
  // The porch's corners are 0 to 4, so 5 is one past the end. This gives the crossing code, while
  // a room that does not exist gives nothing to do.
  EXPECT_EQ(delete_corner(editor, "P1", 5), RefusalCode::walls_would_cross);
  EXPECT_EQ(delete_corner(editor, "P1", 0), RefusalCode::done);
  // From five corners to four to three. The next deletion would leave two, which encloses nothing,
  // so it is refused.
  EXPECT_EQ(delete_corner(editor, "P1", 0), RefusalCode::done);
  EXPECT_EQ(drawn_room_corners(editor, "P1")->size(), 3u);
  EXPECT_EQ(delete_corner(editor, "P1", 0), RefusalCode::walls_would_cross);
  EXPECT_EQ(delete_corner(editor, "Z9", 0), RefusalCode::nothing_to_do);
  // Two deletions with the same label stay two undo steps; they do not fold into one.
  EXPECT_EQ(after_of(editor), (After{2, "delete a corner of Porch", 0, 2}));
}

TEST(AddCorner, TheMiddleOfTheWallBecomesTheNextCorner) {
  job::Job job = open_job();
  (*job.drawn)[0] = recompute_fixtures::drawn_box("D1", "Den", "0'0", "0'0", "1'0", "-1'0");
  // The start is on corner 2, the far end of the wall that gets the new corner, so it must move to
  // 3 to stay on the same spot.
  job.starts = std::vector<job::Start>{{"D1", 2, std::nullopt}};
  PlanEditor editor = open_editor(job);
  const Ring corners = *drawn_room_corners(editor, "D1");
  EXPECT_EQ(add_corner(editor, "D1", 1), RefusalCode::done);
  const Ring now = *drawn_room_corners(editor, "D1");
  ASSERT_EQ(now.size(), 5u);
  // Wall 1 goes from corner 1 to corner 2 and is 1'0 long, so its middle is 96 further on. The y
  // here grows southward, although the job's texts go negative that way.
  EXPECT_EQ(now[2], (PlanPoint{corners[1].x, corners[1].y + 96}));
  EXPECT_EQ(start_of(editor.job), 3u);
  EXPECT_EQ(after_of(editor), (After{1, "add a corner to Den", 0, 1}));
  // Five corners make walls 0 to 4, so there is no wall 5.
  EXPECT_EQ(add_corner(editor, "D1", 5), RefusalCode::nothing_to_do);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(MeasuredCornerGuard, MeasuredRoomsKeepTheirCorners) {
  PlanEditor editor = open_editor();
  const std::string sentence =
      "A measured room's corners come from its measured numbers: corners can't be added or "
      "taken away.";
  EXPECT_EQ(add_corner(editor, "DS1", 0), RefusalCode::numbers_refuse);
  EXPECT_EQ(editor.message, sentence);
  // Cleared so that the same sentence, checked again below, can only have come from delete_corner.
  editor.message.reset();
  EXPECT_EQ(delete_corner(editor, "DS1", 0), RefusalCode::numbers_refuse);
  EXPECT_EQ(editor.message, sentence);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(SetWallLength, UpToAThousandFeet) {
  struct Case {
    units::Length length;
    RefusalCode want;
    std::optional<std::string> message;
  };
  // 192'000 is exactly 1000'0 and still allowed; one sixteenth more is refused with a sentence.
  // Zero and negative lengths give the same code but no sentence.
  const Case cases[] = {
      {192'000, RefusalCode::done, std::nullopt},
      {192'001, RefusalCode::walls_would_cross, "Not done: a wall can't be over 1000'0."},
      {0, RefusalCode::walls_would_cross, std::nullopt},
      {-16, RefusalCode::walls_would_cross, std::nullopt},
  };
  for (const Case& c : cases) {
    PlanEditor editor = open_editor();
    EXPECT_EQ(set_wall_length(editor, "D1", 0, c.length, false), c.want) << c.length;
    EXPECT_EQ(editor.message, c.message) << c.length;
    const bool done = c.want == RefusalCode::done;
    const After want = done ? After{1, "wall length on Den", 0, 1} : After{0, std::nullopt, 0, 0};
    EXPECT_EQ(after_of(editor), want) << c.length;
    // Holds after a refusal as well as after success: the label must not linger and name some
    // later step.
    EXPECT_FALSE(editor.pending_label.has_value());
  }
  PlanEditor editor = open_editor();
  EXPECT_EQ(set_wall_length(editor, "D1", 4, 192, false), RefusalCode::nothing_to_do);
  EXPECT_EQ(set_wall_length(editor, "ST1", 0, 192, false), RefusalCode::nothing_to_do);
}

TEST(ApplyReshape, DoorsLeftOnNoWallAreDroppedAndSaidSo) {
  struct Case {
    std::vector<job::DrawnDoor> doors;
    std::optional<std::string> message;
    std::size_t kept;
  };
  // Deleting the point replaces walls 2 and 3 with one straight wall from 50'0 to 40'0, so doors
  // on either slanted wall lose their place. Wall 0 is untouched and keeps its door.
  const Case cases[] = {
      {{narrow_door_on(3)}, "1 door dropped: it no longer sits on a wall.", 0},
      {{narrow_door_on(2), narrow_door_on(3), narrow_door_on(0)},
       "2 doors dropped: they no longer sit on a wall.",
       1},
      {{narrow_door_on(0)}, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    PlanEditor editor = open_editor(porch_job(std::nullopt, c.doors));
    EXPECT_EQ(delete_corner(editor, "P1", 3), RefusalCode::done);
    EXPECT_EQ(editor.message, c.message);
    const job::DrawnRoom& porch = editor.job.drawn->back();
    // A porch without a door list counts as none, so the check does not depend on whether dropping
    // the last door leaves an empty list or no list.
    EXPECT_EQ(porch.doors ? porch.doors->size() : 0u, c.kept);
  }
}

TEST(ReshapeRoom, LockedRoomsAndOutlinesThatCrossAreRefused) {
  job::Job job = open_job();
  job.locked = std::vector<std::string>{"D1"};
  PlanEditor editor = open_editor(job);
  Ring corners = *drawn_room_corners(editor, "D1");
  // The outline handed in is the room's own, unchanged, so the lock alone is the reason for the
  // refusal.
  EXPECT_EQ(reshape_room(editor, "D1", corners), RefusalCode::locked);
  Ring study = *drawn_room_corners(editor, "D2");
  std::swap(study[1], study[2]);  // a bow tie
  EXPECT_EQ(reshape_room(editor, "D2", study), RefusalCode::walls_would_cross);
  // Read again because the ring above was twisted. Moving corners 1 and 2 together then shifts the
  // wall between them by 1'0 without turning it.
  study = *drawn_room_corners(editor, "D2");
  study[1].x += 192;
  study[2].x += 192;
  EXPECT_EQ(reshape_room(editor, "D2", study), RefusalCode::done);
  EXPECT_EQ(drawn_room_corners(editor, "D2"), study);
  EXPECT_EQ(after_of(editor), (After{1, "reshape Study", 0, 1}));
  // Run in the note frame: no room's Less doors changed by the way, so no
  // note, and the frame is closed again.
  EXPECT_FALSE(editor.message.has_value());
  EXPECT_FALSE(editor.in_edit);
}

TEST(ReshapeRoomStep, ADrawnRoomIsOneStepUnderThePendingLabelIfOneIsSet) {
  // A pending label names the step in place of the step's own wording, so a caller such as an
  // align command can have its name shown in undo.
  const std::optional<std::string> pendings[] = {std::nullopt, "align Study"};
  for (const std::optional<std::string>& pending : pendings) {
    PlanEditor editor = open_editor(open_job());
    const JobState before = job_state_of(editor.job);
    editor.pending_label = pending;
    Ring study = *drawn_room_corners(editor, "D2");
    study[1].x += 192;
    study[2].x += 192;
    EXPECT_EQ(reshape_room_step(editor, "D2", study), RefusalCode::done);
    EXPECT_EQ(drawn_room_corners(editor, "D2"), study);
    EXPECT_EQ(after_of(editor), (After{1, pending.value_or("reshape Study"), 0, 1}));
    // The step alone: no note frame is opened round it.
    EXPECT_FALSE(editor.in_edit);
    EXPECT_TRUE(undo_edit(editor));
    EXPECT_EQ(job_state_of(editor.job), before);
  }
}

TEST(DrawBoxRoom, TheFirstFreeNumberAndABoxThatEnclosesSomething) {
  job::Job empty = open_job();
  empty.drawn.reset();
  PlanEditor editor = open_editor(empty);
  // Both corners have x = 0, so the box has no width. The refusal must not use up a number: the
  // box drawn next is still D1.
  EXPECT_EQ(draw_box_room(editor, {0, 0}, {0, 384}),
            std::unexpected(RefusalCode::walls_would_cross));
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  editor.new_rooms_without_product = true;
  EXPECT_EQ(draw_box_room(editor, {0, 0}, {192, 384}), "D1");
  ASSERT_TRUE(editor.job.drawn.has_value());
  EXPECT_EQ(editor.job.drawn->back().name, "Room 1");
  EXPECT_EQ(editor.job.drawn->back().measured_by, "");
  ASSERT_TRUE(editor.job.layout.has_value());
  EXPECT_EQ(editor.job.layout->rooms.back().room, "D1");
  EXPECT_EQ(after_of(editor), (After{1, "draw Room 1", 0, 1}));

  // The size typed after drawing folds into the drawing's step.
  EXPECT_EQ(resize_box_room(editor, "D1", 384, 192), RefusalCode::done);
  const Ring box = *drawn_room_corners(editor, "D1");
  EXPECT_EQ(box[0], (PlanPoint{0, 0}));
  EXPECT_EQ(after_of(editor), (After{1, "draw Room 1", 0, 2}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, empty);
  // The undo removed D1, so there is no box left to resize.
  EXPECT_EQ(resize_box_room(editor, "D1", 384, 192), RefusalCode::nothing_to_do);
}

TEST(FocusMergedRoom, OnlyAMergesId) {
  job::Job job = open_job();
  (*job.drawn)[1] = recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(focus_merged_room(editor, "M1"), RefusalCode::done);
  EXPECT_EQ(editor.focus_merge_id, "M1");
  // D1 is a member of the merge but not a merge itself. The refusal leaves the earlier focus in
  // place, and focusing is no edit, so it adds no undo step.
  EXPECT_EQ(focus_merged_room(editor, "D1"), RefusalCode::nothing_to_do);
  EXPECT_EQ(editor.focus_merge_id, "M1");
  EXPECT_TRUE(editor.undo_steps.empty());
}

}  // namespace
}  // namespace plyfold::plan::edit
