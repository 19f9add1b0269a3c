/*
 * Checks what choosing a row of the furniture list does to the job, the picks and the undo steps,
 * and where the list itself stands. The choosing tests set up a screen with a pending spot, call
 * choose_stock_furniture with a row or with nothing, and read the result off the same screen. A
 * pending spot carries a room and the change count it was taken at; when that count differs from
 * the editor's, the room is looked up again at the spot.
 */
#include "app/canvas/furniture_list.hpp"

#include <gtest/gtest.h>

#include "plan/editor_fixtures.hpp"
#include "plan/history.hpp"
#include "plan/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::canvas {
namespace {

// Leaves a room and a window of D2 picked, so a test can see that placing a piece clears them. The
// spot is 6' and 45' from the plan's centre at 192 units to the foot, which falls inside D1.
screen::JobScreen den_pending() {
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  const geom::PlanPoint c = screen.editor->plan.centre;
  const geom::PlanPoint spot{c.x + 1152, c.y + 8640};
  screen.pending_furniture =
      screen::PendingFurniture{spot, plan::snap::room_ref_by_id(screen.editor->plan, "D1").value(),
                               300, 200, screen.editor->change_count};
  screen.picked_rooms.ids = {"D2"};
  screen.picked_window = screen::WindowPick{"D2", 0, 1};
  return screen;
}

TEST(FurnitureList, AQueenBedGoesAtTheSpotAndIsTheOnlyPick) {
  screen::JobScreen screen = den_pending();
  const job::Job before = screen.editor->job;
  // Copied now, since the choice clears pending_furniture.
  const geom::PlanPoint spot = screen.pending_furniture->spot;
  choose_stock_furniture(screen, 2);
  EXPECT_FALSE(screen.pending_furniture);
  ASSERT_TRUE(screen.picked_furniture);
  EXPECT_TRUE(screen.picked_rooms.ids.empty());
  EXPECT_FALSE(screen.picked_window);
  const auto framed =
      plan::edit::plan_furniture_with_frame(*screen.editor, *screen.picked_furniture);
  ASSERT_TRUE(framed);
  const geom::PlanBox& box = framed->furniture.box;
  // 60 x 80 inches at 16 units to the inch.
  EXPECT_EQ(box.max_x - box.min_x, 960);
  EXPECT_EQ(box.max_y - box.min_y, 1280);
  EXPECT_EQ((box.min_x + box.max_x) / 2, spot.x);
  // One step for the whole choice, so a single undo gives back the job exactly.
  EXPECT_EQ(screen.editor->undo_steps.size(), 1u);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

// With the great room's parts open for editing, a piece is refused in the
// den, one of its parts, in the furniture's own words.
TEST(FurnitureList, APartOfAMergedRoomIsRefusedInTheFurnituresWords) {
  job::Job job = plan::editor_fixtures::open_job();
  (*job.drawn)[1] =
      plan::recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor(job);
  screen.editor->focus_merge_id = "M1";
  // The focus has to be set before this refresh, and the centre, room reference and change count
  // read after it, so that they describe the plan with the parts open.
  plan::refresh_plan(*screen.editor);
  const geom::PlanPoint c = screen.editor->plan.centre;
  screen.pending_furniture =
      screen::PendingFurniture{{c.x + 1152, c.y + 8640},
                               plan::snap::room_ref_by_id(screen.editor->plan, "D1").value(),
                               300,
                               200,
                               screen.editor->change_count};
  choose_stock_furniture(screen, 0);
  EXPECT_EQ(screen.message_text,
            "That's a part of a merged room: close Edit parts, then put furniture in the room.");
  EXPECT_FALSE(screen.picked_furniture);
  // A refusal leaves nothing behind: no pick, no undo step and a job equal to the one opened.
  EXPECT_TRUE(screen.editor->undo_steps.empty());
  EXPECT_EQ(screen.editor->job, job);
}

TEST(FurnitureList, ClosingOrLosingThePlanPutsNothingIn) {
  screen::JobScreen closed = den_pending();
  choose_stock_furniture(closed, std::nullopt);
  EXPECT_FALSE(closed.pending_furniture);
  EXPECT_TRUE(closed.editor->undo_steps.empty());

  screen::JobScreen gone = den_pending();
  // The pending spot outlives the editor here, so the choice must drop it without reaching for a
  // plan.
  gone.editor.reset();
  choose_stock_furniture(gone, 0);
  EXPECT_FALSE(gone.pending_furniture);
  EXPECT_FALSE(gone.picked_furniture);
}

// The plan changed under the list: the room is looked up again at the
// spot, so the piece never lands in a room the stale reference names.
TEST(FurnitureList, AChangedPlanLooksTheRoomUpAgain) {
  screen::JobScreen screen = den_pending();
  // Names the wrong room on purpose: the spot lies in D1, so a piece in D2 would show that the old
  // reference was used.
  screen.pending_furniture->room = plan::snap::room_ref_by_id(screen.editor->plan, "D2").value();
  screen.pending_furniture->change_count = screen.editor->change_count + 7;
  choose_stock_furniture(screen, 0);
  ASSERT_TRUE(screen.picked_furniture);
  EXPECT_EQ(screen.picked_furniture->room, "D1");

  screen::JobScreen outside = den_pending();
  // Far outside the rooms while the reference still names D1, so the new lookup finds nothing and
  // no piece is put in.
  outside.pending_furniture->spot = {-90'000'000, -90'000'000};
  outside.pending_furniture->change_count += 1;
  choose_stock_furniture(outside, 0);
  EXPECT_FALSE(outside.picked_furniture);
  EXPECT_TRUE(outside.editor->undo_steps.empty());
}

TEST(FurnitureList, TheListStaysEightPointsInsideTheCanvas) {
  // The list is 210 x 296, so its corner may go from 108 to 882 across and from 58 to 546 down. On
  // the small canvas the far limit, 100 - 210 - 8 = -118, falls below the near one of 8, and the
  // near one wins.
  const ui::Rect c{100, 50, 1100, 850};
  EXPECT_EQ(furniture_list_spot(c, 500, 300), (ScreenPoint{500, 300}));
  EXPECT_EQ(furniture_list_spot(c, 1095, 845), (ScreenPoint{1100 - 210 - 8, 850 - 296 - 8}));
  EXPECT_EQ(furniture_list_spot(c, 0, 0), (ScreenPoint{108, 58}));
  // A canvas too small for the list keeps its top-left bound.
  EXPECT_EQ(furniture_list_spot({0, 0, 100, 100}, 50, 50), (ScreenPoint{8, 8}));
}

}  // namespace
}  // namespace plyfold::app::canvas
