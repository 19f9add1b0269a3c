/*
 * Checks how the canvas action held on a JobScreen is carried out. Tests that need an action set
 * one by hand, call apply_canvas_action, then read back the message, the waiting furniture and the
 * repaint flag, with no pointer involved. The last test instead drives a whole pane through
 * CanvasHarness, so the click has to produce the action and have it applied too.
 */
#include "app/canvas/panes/canvas_actions.hpp"

#include <gtest/gtest.h>

#include "app/canvas/gestures/canvas_clicks.hpp"
#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/screen/actions/pick_upkeep.hpp"
#include "canvas_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
namespace {

screen::JobScreen screen_with_plan() {
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  return screen;
}

// Nothing here is range-checked: the screen needs an open editor, and the group must exist and
// hold at least one room.
geom::PlanPoint room_middle(const screen::JobScreen& screen, std::size_t group) {
  return screen.editor->plan.groups[group].rooms[0].label_point;
}

TEST(CanvasActions, NoActionDoesNothingAndAsksNoFrame) {
  screen::JobScreen screen = screen_with_plan();
  // Old text is planted so that a stray clear fails the test as surely as a stray overwrite.
  screen.message_text = "stale";
  ui::FrameContext ctx;
  apply_canvas_action(screen, ctx, {});
  EXPECT_EQ(screen.message_text, "stale");
  EXPECT_FALSE(ctx.repaint.now);
}

TEST(CanvasActions, AMessageReplacesTheTextAndAsksAFrame) {
  screen::JobScreen screen = screen_with_plan();
  screen.message_text = "stale";
  screen.canvas_action = screen::CanvasMessage{"The doors are hidden."};
  ui::FrameContext ctx;
  apply_canvas_action(screen, ctx, {});
  EXPECT_EQ(screen.message_text, "The doors are hidden.");
  EXPECT_TRUE(ctx.repaint.now);
}

TEST(CanvasActions, WithoutAPlanNothingIsApplied) {
  screen::JobScreen screen;
  screen.canvas_action = screen::CanvasMessage{"words"};
  ui::FrameContext ctx;
  apply_canvas_action(screen, ctx, {});
  EXPECT_FALSE(screen.message_text);
  // A second kind of action, because a furniture click could go wrong in two ways: by leaving a
  // refusal message or by leaving a waiting piece.
  screen.canvas_action = screen::FurnitureSpot{{0, 0}, 1, 2};
  apply_canvas_action(screen, ctx, {});
  EXPECT_FALSE(screen.message_text);
  EXPECT_FALSE(screen.pending_furniture);
}

TEST(CanvasActions, AFurnitureClickOutsideEveryRoomSaysSoAndOpensNoList) {
  screen::JobScreen screen = screen_with_plan();
  const geom::PlanBox box = plan_fit_box(screen.editor->plan);
  // Only x takes the spot outside: it lies 96 sixteenths, or 6 inches, left of the plan's box,
  // while y stays level with it.
  screen.canvas_action = screen::FurnitureSpot{{box.min_x - 96, box.min_y + 96}, 5, 6};
  ui::FrameContext ctx;
  apply_canvas_action(screen, ctx, {});
  EXPECT_EQ(screen.message_text, "Click inside a room: furniture goes in a room.");
  EXPECT_FALSE(screen.pending_furniture);
  EXPECT_TRUE(ctx.repaint.now);
}

TEST(CanvasActions, AFurnitureClickOnStairsSaysFurnitureGoesInARoom) {
  screen::JobScreen screen = screen_with_plan();
  screen.editor->plan.groups[0].rooms[0].stairs = plan::PlanStairs{};
  screen.canvas_action = screen::FurnitureSpot{room_middle(screen, 0), 5, 6};
  ui::FrameContext ctx;
  apply_canvas_action(screen, ctx, {});
  EXPECT_EQ(screen.message_text, "Furniture goes in a room, not on stairs.");
  EXPECT_FALSE(screen.pending_furniture);
}

TEST(CanvasActions, AFurnitureClickInARoomClearsThePicksAndWaitsForTheList) {
  screen::JobScreen screen = screen_with_plan();
  const plan::Plan& plan = screen.editor->plan;
  // The picked room is in group 1 and the click lands in group 0, so an empty pick list can't come
  // from toggling the clicked room.
  screen.picked_rooms.ids = {plan.groups[1].rooms[0].id};
  screen.picked_furniture = plan::FurnitureRef{};
  // 7 differs from the screen position 5, 6, so swapped fields would show in the comparison below.
  screen.editor->change_count = 7;
  const geom::PlanPoint spot = room_middle(screen, 0);
  screen.canvas_action = screen::FurnitureSpot{spot, 5, 6};
  ui::FrameContext ctx;
  apply_canvas_action(screen, ctx, {});
  EXPECT_TRUE(screen.picked_rooms.ids.empty());
  EXPECT_FALSE(screen.picked_furniture);
  EXPECT_FALSE(screen.message_text);
  ASSERT_TRUE(screen.pending_furniture);
  EXPECT_EQ(*screen.pending_furniture,
            (screen::PendingFurniture{spot, plan::snap::rooms_at_point(plan, spot).front(), 5, 6, 7,
                                      screen::furniture_piece_count(plan)}));
}

// Headless: the Furniture tool's click on the pane reaches the apply step
// in the same frame.
TEST(CanvasActions, ThePaneAppliesTheFramesClick) {
  CanvasHarness h;
  h.paint = true;
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::furniture);
  h.screen.hidden_layers = layer_heights;
  // The view is still settling during the first frame, so the plan point is turned into a screen
  // point only after these two.
  h.frame();
  h.frame();
  const geom::PlanPoint p = h.screen.editor->plan.groups[0].rooms[0].label_point;
  const ScreenPoint at = plan_to_screen(h.screen.view, h.screen.canvas_rect, p);
  h.ui.move_to(at.x, at.y);
  h.frame();
  h.ui.mouse_down[0] = true;
  h.frame();
  h.ui.mouse_down[0] = false;
  h.frame();
  ASSERT_TRUE(h.screen.pending_furniture);
  // The room is looked up from the stored spot, not from p, because the pointer is rounded to
  // whole points and the two can differ slightly.
  EXPECT_EQ(
      h.screen.pending_furniture->room,
      plan::snap::rooms_at_point(h.screen.editor->plan, h.screen.pending_furniture->spot).front());
  EXPECT_FALSE(h.screen.message_text);
}

}  // namespace
}  // namespace plyfold::app::canvas
