/*
 * Checks how moving, adding or removing a wall's corners carries through a drawn room and all that
 * refers to its wall and corner numbers. `drawn_room_after_wall_move` refuses the move or returns
 * the changed room, and `store_wall_move` then writes that room into the job and renumbers its
 * open walls and starts. Both must be given the same `WallMove`, or the numbers won't match the
 * outline. The previews build a changed plan without an edit, while `drag_wall` does the whole as
 * one undo step.
 */
#include "plan/edit/facts/wall_drag.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using geom::PlanPoint;

// Den with a start on corner 2, open walls on walls 1 and 3, and a door on
// wall 3.
job::Job den_job() {
  job::Job job = open_job();
  job::DrawnRoom& den = (*job.drawn)[0];
  den.open = std::vector<job::OpenWall>{{1, "D2"}, {3, "D2"}};
  job::DrawnDoor door;
  door.wall = 3;
  door.from_corner = "2'0";
  door.width = "3'0";
  den.doors = std::vector<job::DrawnDoor>{door};
  job.starts = std::vector<job::Start>{{"D1", 2, std::nullopt}};
  return job;
}

// Gives the number of groups when the Den is missing, which is past the end, so a caller may index
// with the result only while the fixture keeps D1 on the plan.
std::size_t den_group(const Plan& plan) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    if (plan.groups[g].source_id == "D1") return g;
  return plan.groups.size();
}

// A corner put in the middle of wall 1: the shape stays, the numbers move.
walls::WallMove inserted_corner(const Ring& c) {
  // The second list gives the old number of each new corner, with none for the added one. The
  // third gives the new number of each old corner: 2 becomes 3 and 3 becomes 4.
  const PlanPoint mid{c[1].x, (c[1].y + c[2].y) / 2};
  return walls::WallMove{
      {c[0], c[1], mid, c[2], c[3]}, {0, 1, std::nullopt, 2, 3}, {0, 1, 3, 4}, 1};
}

// Corner 3 taken away: wall 3 goes, and with it the door and an open wall.
walls::WallMove dropped_corner(const Ring& c) {
  // Old corner 3 is sent to 2 in the last list, but no entry of the middle list comes from 3. That
  // is how wall 3 counts as gone and its open wall isn't moved onto wall 2.
  return walls::WallMove{{c[0], c[1], c[2]}, {0, 1, 2}, {0, 1, 2, 2}, 2};
}

TEST(StoreWallMove, NumbersFollowTheMove) {
  const PlanEditor editor = open_editor(den_job());
  const Ring corners = *drawn_room_corners(editor, "D1");

  // A move that changes nothing must leave the job equal in every field, so storing it can't
  // disturb numbers by itself.
  job::Job kept = editor.job;
  const auto same =
      drawn_room_after_wall_move(kept, editor.plan, "D1", walls::unmoved_wall(corners, 0));
  ASSERT_TRUE(same.has_value());
  store_wall_move(kept, "D1", same->room, walls::unmoved_wall(corners, 0));
  EXPECT_EQ(kept, editor.job);

  job::Job inserted = editor.job;
  const auto longer =
      drawn_room_after_wall_move(inserted, editor.plan, "D1", inserted_corner(corners));
  ASSERT_TRUE(longer.has_value());
  EXPECT_EQ(longer->dropped, 0u);
  store_wall_move(inserted, "D1", longer->room, inserted_corner(corners));
  // The start on corner 2 follows its corner to 3. Open wall 3 and the door on it go to 4, while
  // open wall 1 lies before the new corner and keeps its number.
  EXPECT_EQ(inserted.starts->front().corner, 3u);
  EXPECT_EQ(inserted.drawn->front().open, (std::vector<job::OpenWall>{{1, "D2"}, {4, "D2"}}));
  EXPECT_EQ(inserted.drawn->front().doors->front().wall, 4u);

  job::Job shorter = editor.job;
  const auto triangle =
      drawn_room_after_wall_move(shorter, editor.plan, "D1", dropped_corner(corners));
  ASSERT_TRUE(triangle.has_value());
  // Only the door is counted as dropped; the open wall lost with wall 3 isn't in the number.
  EXPECT_EQ(triangle->dropped, 1u);
  EXPECT_FALSE(triangle->room.doors.has_value());
  store_wall_move(shorter, "D1", triangle->room, dropped_corner(corners));
  EXPECT_EQ(shorter.drawn->front().open, (std::vector<job::OpenWall>{{1, "D2"}}));
  EXPECT_EQ(shorter.starts->front().corner, 2u);

  // Two open walls that land on one wall leave one; the last one going
  // leaves no list.
  job::Job twice = editor.job;
  // The open list is set by hand in the old numbering, with nothing but the wall that goes, so the
  // list must end absent and not empty.
  job::DrawnRoom only_gone = triangle->room;
  only_gone.open = std::vector<job::OpenWall>{{3, "D2"}};
  store_wall_move(twice, "D1", only_gone, dropped_corner(corners));
  EXPECT_FALSE(twice.drawn->front().open.has_value());
  job::Job merged_on_one = editor.job;
  walls::WallMove folded = dropped_corner(corners);
  folded.origins = {0, 1, 1};
  job::DrawnRoom room = triangle->room;
  room.open = std::vector<job::OpenWall>{{1, "D2"}, {2, "D2"}};
  store_wall_move(merged_on_one, "D1", room, folded);
  EXPECT_EQ(merged_on_one.drawn->front().open, (std::vector<job::OpenWall>{{1, "D2"}}));
}

TEST(DrawnRoomAfterWallMove, RefusalsInTheirOrder) {
  job::Job job = den_job();
  job.locked = std::vector<std::string>{"D1"};
  const PlanEditor editor = open_editor(job);
  const Ring corners = *drawn_room_corners(editor, "D1");
  // The move itself would be accepted, as the test above shows, so the lock alone refuses it.
  EXPECT_EQ(drawn_room_after_wall_move(job, editor.plan, "D1", inserted_corner(corners)),
            std::unexpected(RefusalCode::locked));
  EXPECT_EQ(drawn_room_after_wall_move(job, editor.plan, "Z9", inserted_corner(corners)),
            std::unexpected(RefusalCode::nothing_to_do));
  // Swapping two neighbouring corners of a four-cornered room makes two of its walls cross. It is
  // tried on D2, since on D1 the lock would answer first.
  walls::WallMove bow = walls::unmoved_wall(corners, 0);
  std::swap(bow.outline[1], bow.outline[2]);
  EXPECT_EQ(drawn_room_after_wall_move(job, editor.plan, "D2", bow),
            std::unexpected(RefusalCode::walls_would_cross));

  // The locked room has no wall preview, but its corners still preview.
  const std::size_t g = den_group(editor.plan);
  EXPECT_EQ(preview_wall_move(job, editor.plan, g, inserted_corner(corners)), std::nullopt);
  EXPECT_TRUE(preview_moved_corners(job, editor.plan, g, corners).has_value());
}

TEST(PreviewWallMove, ThePlanWithTheRoomMoved) {
  const PlanEditor editor = open_editor(den_job());
  const std::size_t g = den_group(editor.plan);
  Ring corners = *drawn_room_corners(editor, "D1");
  const auto longer = preview_wall_move(editor.job, editor.plan, g, inserted_corner(corners));
  ASSERT_TRUE(longer.has_value());
  EXPECT_EQ(longer->groups[g].rooms[0].outline, inserted_corner(corners).outline);
  EXPECT_EQ(longer->groups.size(), editor.plan.groups.size());
  // Every other group must come through the preview unchanged; only the moved room's may differ.
  for (std::size_t i = 0; i < editor.plan.groups.size(); ++i)
    if (i != g) {
      EXPECT_EQ(longer->groups[i], editor.plan.groups[i]) << i;
    }

  // Corners 1 and 2 are the two ends of wall 1, so shifting both by 192 moves that wall 1'0 and
  // keeps the corner count. The wall preview and the corner preview must then agree.
  corners[1].x += 192;
  corners[2].x += 192;
  walls::WallMove kept = walls::unmoved_wall(corners, 1);
  EXPECT_EQ(preview_wall_move(editor.job, editor.plan, g, kept),
            preview_moved_corners(editor.job, editor.plan, g, corners));
  EXPECT_EQ(preview_moved_corners(editor.job, editor.plan, g, corners)->groups[g].rooms[0].outline,
            corners);
  // From here on there is no preview: first for crossing walls, then for a group index past the
  // end, then for group 0, which holds a measured room.
  std::swap(corners[1], corners[2]);
  EXPECT_EQ(preview_moved_corners(editor.job, editor.plan, g, corners), std::nullopt);
  EXPECT_EQ(preview_moved_corners(editor.job, editor.plan, editor.plan.groups.size(), corners),
            std::nullopt);
  EXPECT_EQ(preview_moved_corners(editor.job, editor.plan, 0, corners), std::nullopt);
}

// By the room's id: a drawn room's previews as above, none for a measured
// room or an id the plan lacks.
TEST(DrawnDragPreviews, ByIdForDrawnRoomsOnly) {
  const PlanEditor editor = open_editor(den_job());
  const std::size_t g = den_group(editor.plan);
  Ring corners = *drawn_room_corners(editor, "D1");
  EXPECT_EQ(drawn_wall_drag_preview(editor.job, editor.plan, "D1", inserted_corner(corners)),
            preview_wall_move(editor.job, editor.plan, g, inserted_corner(corners)));
  corners[1].x += 192;
  corners[2].x += 192;
  const auto wider = drawn_corner_drag_preview(editor.job, editor.plan, "D1", corners);
  ASSERT_TRUE(wider.has_value());
  EXPECT_EQ(wider->groups[g].rooms[0].outline, corners);
  // The measured room is given its own unchanged outline, so the empty result comes from the kind
  // of room and not from a bad shape.
  const Ring& living = editor.plan.groups[0].rooms[0].outline;
  EXPECT_EQ(
      drawn_corner_drag_preview(editor.job, editor.plan, editor.plan.groups[0].rooms[0].id, living),
      std::nullopt);
  EXPECT_EQ(drawn_corner_drag_preview(editor.job, editor.plan, "D9", corners), std::nullopt);
}

TEST(DragWall, OneStepWhetherOrNotTheCornersStay) {
  PlanEditor editor = open_editor(den_job());
  const job::Job before = editor.job;
  const Ring corners = *drawn_room_corners(editor, "D1");
  EXPECT_EQ(drag_wall(editor, "D1", 1, 192, 0), RefusalCode::done);
  EXPECT_EQ(after_of(editor), (After{1, "reshape Den", 0, 1}));
  const Ring moved = *drawn_room_corners(editor, "D1");
  ASSERT_EQ(moved.size(), corners.size());
  EXPECT_EQ(moved[1].x, corners[1].x + 192);
  // Wall 9 is past the end of a four-cornered room.
  EXPECT_EQ(drag_wall(editor, "D1", 9, 192, 0), RefusalCode::nothing_to_do);
  EXPECT_EQ(drag_wall(editor, "ST1", 0, 192, 0), RefusalCode::nothing_to_do);
  // The two refused drags added no step, so one undo takes back the first drag and restores the
  // job.
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, before);
  // The outline alone can be had for DS1, which isn't a drawn room, and asking for it makes no
  // edit.
  const auto outline = dragged_wall_outline(editor, "DS1", 1, 192, 50);
  ASSERT_TRUE(outline.has_value());
  EXPECT_EQ(outline->outline[1].x, plan_room_by_id(editor.plan, "DS1")->outline[1].x + 192);
}

}  // namespace
}  // namespace plyfold::plan::edit
