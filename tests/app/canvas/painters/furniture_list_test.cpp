/*
 * Follows a piece of furniture from the list to the plan. A test leaves a pending piece on the
 * screen, with the spot, the room and the plan's change count, then makes a choice and looks at
 * the picks, the message and the undo steps. The later tests cover where the list stands and the
 * menu that gives the answer, driven through real frames with a pointer. The number of a kind in
 * the menu is the number that choose_stock_furniture takes.
 */
#include "app/canvas/painters/furniture_list.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::canvas {
namespace {

// The picks left on the screen belong to D2 while the pending piece belongs to D1, so a test can
// see whether putting the piece in clears them.
screen::JobScreen den_pending() {
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  const geom::PlanPoint c = screen.editor->plan.centre;
  // Plan units are 192 to a foot, so the spot is 6 feet across and 45 feet down from the plan's
  // centre.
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
  // Copied first, because the choice clears the pending piece that holds the spot.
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
  // A queen bed is 5'0 x 6'8: 5 × 192 = 960 and 80 inches × 16 = 1280.
  EXPECT_EQ(box.max_x - box.min_x, 960);
  EXPECT_EQ(box.max_y - box.min_y, 1280);
  EXPECT_EQ((box.min_x + box.max_x) / 2, spot.x);
  // The whole change has to be a single step, so that one undo brings back the job as it was.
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
  // The focus has to be set before the refresh, which rebuilds the plan, and D1 is looked up only
  // after it, so that the reference belongs to the new plan.
  screen.editor->focus_merge_id = "M1";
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
  // A refusal leaves no trace but its message: no pick, no undo step and an unchanged job.
  EXPECT_FALSE(screen.picked_furniture);
  EXPECT_TRUE(screen.editor->undo_steps.empty());
  EXPECT_EQ(screen.editor->job, job);
}

TEST(FurnitureList, ClosingOrLosingThePlanPutsNothingIn) {
  screen::JobScreen closed = den_pending();
  // An empty choice means the list was closed: the pending piece goes, but the job is not touched.
  choose_stock_furniture(closed, std::nullopt);
  EXPECT_FALSE(closed.pending_furniture);
  EXPECT_TRUE(closed.editor->undo_steps.empty());

  screen::JobScreen gone = den_pending();
  // With the editor gone there is no plan to look into, yet the pending piece still has to be
  // cleared.
  gone.editor.reset();
  choose_stock_furniture(gone, 0);
  EXPECT_FALSE(gone.pending_furniture);
  EXPECT_FALSE(gone.picked_furniture);
}

// The plan changed under the list: the room is looked up again at the
// spot, so the piece never lands in a room the stale reference names.
TEST(FurnitureList, AChangedPlanLooksTheRoomUpAgain) {
  screen::JobScreen screen = den_pending();
  // The reference names D2 while the spot still lies in D1. The raised change count marks it as
  // stale, so the spot decides and the piece lands in D1.
  screen.pending_furniture->room = plan::snap::room_ref_by_id(screen.editor->plan, "D2").value();
  screen.pending_furniture->change_count = screen.editor->change_count + 7;
  choose_stock_furniture(screen, 0);
  ASSERT_TRUE(screen.picked_furniture);
  EXPECT_EQ(screen.picked_furniture->room, "D1");

  screen::JobScreen outside = den_pending();
  // This spot is far outside every room, so the new look-up finds none and nothing is put in.
  outside.pending_furniture->spot = {-90'000'000, -90'000'000};
  outside.pending_furniture->change_count += 1;
  choose_stock_furniture(outside, 0);
  EXPECT_FALSE(outside.picked_furniture);
  EXPECT_TRUE(outside.editor->undo_steps.empty());
}

TEST(FurnitureList, TheListStaysEightPointsInsideTheCanvas) {
  const ui::Rect c{100, 50, 1100, 850};
  EXPECT_EQ(furniture_list_spot(c, 500, 300), (ScreenPoint{500, 300}));
  // The list is 210 by 296, so its corner can go no further than (882, 546).
  EXPECT_EQ(furniture_list_spot(c, 1095, 845), (ScreenPoint{1100 - 210 - 8, 850 - 296 - 8}));
  EXPECT_EQ(furniture_list_spot(c, 0, 0), (ScreenPoint{108, 58}));
  // A canvas too small for the list keeps its top-left bound.
  EXPECT_EQ(furniture_list_spot({0, 0, 100, 100}, 50, 50), (ScreenPoint{8, 8}));
}

TEST(AddFurnitureMenu, TheKindsFullWidthWithTheirHoversAndCancel) {
  ui::test::UiHarness ui;
  FurnitureMenuAnswer answer;
  const auto body = [&](ui::FrameContext& ctx) {
    ImGui::SetNextWindowPos({300, 100});
    ImGui::SetNextWindowSize({furniture_list_width, 0});
    // The padding is read when the window begins, so it is pushed before Begin and popped after
    // End.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {8, 8});
    ImGui::Begin("menu", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
    add_furniture_menu(ctx, ui.look, ui.theme(), ui.colors(), furniture_list_width, answer);
    ImGui::End();
    ImGui::PopStyleVar();
  };
  ui.frame(body);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "Add furniture"), nullptr);
  const char* labels[] = {"Sofa 7'0 x 3'0",     "Loveseat 5'0 x 3'0", "Queen bed 5'0 x 6'8",
                          "King bed 6'4 x 6'8", "Table 6'0 x 3'6",    "Dresser 5'0 x 1'8",
                          "Other 3'0 x 3'0"};
  for (const char* label : labels) {
    const ui::AccessNode* n = ui.ctx.find_node(ui::AccessRole::button, label);
    ASSERT_NE(n, nullptr) << label;
    // The list's 210 less 8 of padding on each side.
    EXPECT_FLOAT_EQ(n->rect.width(), 194) << label;
    EXPECT_GE(n->rect.height(), 28) << label;
  }
  const auto hover = [&](const char* label) -> std::string {
    const ui::Rect r = ui.ctx.find_node(ui::AccessRole::button, label)->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // A tooltip shows only after the pointer has rested for a while, so frames are run until that
    // delay is past.
    for (int i = 0; i < 40; ++i) ui.frame(body);
    for (const ui::AccessNode& n : ui.ctx.log)
      if (n.role == ui::AccessRole::tooltip) return n.label;
    return {};
  };
  EXPECT_EQ(hover("Sofa 7'0 x 3'0"), "Put this size in; drag a corner or type to change it");
  EXPECT_EQ(hover("Other 3'0 x 3'0"), "A piece to name and size yourself: 3'0 x 3'0 to start");
  EXPECT_EQ(hover("Cancel"), "Put nothing in\u00a0(Esc)");
  // The pointer still rests on Cancel from the last hover. The press and the release each need a
  // frame of their own to count as a click.
  ui.mouse_down[0] = true;
  ui.frame(body);
  ui.mouse_down[0] = false;
  ui.frame(body);
  EXPECT_TRUE(answer.close);
  EXPECT_FALSE(answer.kind);
  // Cleared so that the close from Cancel cannot carry over into the next click.
  answer = {};
  const ui::Rect other = ui.ctx.find_node(ui::AccessRole::button, "Other 3'0 x 3'0")->rect;
  ui.click(other, body);
  EXPECT_EQ(answer.kind, 6u);
}

TEST(AddFurnitureMenu, OtherPutsInTheGenericPieceThreeFeetSquare) {
  // The menu calls this kind Other, but the piece put in the plan is named Furniture.
  EXPECT_EQ(stock_furniture[6].name, "Furniture");
  screen::JobScreen screen = den_pending();
  choose_stock_furniture(screen, 6);
  ASSERT_TRUE(screen.picked_furniture);
  const auto framed =
      plan::edit::plan_furniture_with_frame(*screen.editor, *screen.picked_furniture);
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->furniture.piece.name, "Furniture");
  // Three feet at 192 units each.
  EXPECT_EQ(framed->furniture.box.max_x - framed->furniture.box.min_x, 576);
  EXPECT_EQ(framed->furniture.box.max_y - framed->furniture.box.min_y, 576);
}

}  // namespace
}  // namespace plyfold::app::canvas
