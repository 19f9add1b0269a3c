/*
 * Drives the plan pane one frame at a time through CanvasHarness and checks zooming, panning,
 * hovering, presses and the Split tool. A test changes the input on the harness's ui, calls
 * frame() and reads the outcome from the harness's screen; the input has no effect until that
 * frame runs. Mouse buttons and held keys stay down until the test lets them go, while a wheel
 * notch counts for one frame. The canvas action belongs to the frame that made it, so it must be
 * read before the next one, and a kind of 255 is what the tests expect when a frame asks for
 * nothing. The first frame sets the canvas rectangle and the view, so it has to come before any
 * conversion between plan and screen points.
 */
#include "app/canvas/gestures/plan_canvas.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/canvas/panes/job_keys.hpp"
#include "app/commands/command.hpp"
#include "app/commands/recording_host.hpp"
#include "canvas_harness.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
namespace {

TEST(PlanCanvas, TheFirstFrameFitsThePlan) {
  CanvasHarness h;
  h.frame();
  // The rectangle holds edges, not sizes: a pane 1200 wide and 800 high with its corner at 40, 30
  // ends at 1240, 830.
  EXPECT_EQ(h.screen.canvas_rect, (ui::Rect{40, 30, 1240, 830}));
  screen::PanZoom want;
  // The expected view comes from the same fitting function, so this checks that the pane fits by
  // itself, with its own rectangle and the plan's box. Comparing the whole PanZoom covers its
  // flags as well as its scale and offset.
  fit_plan_view(want, h.screen.canvas_rect, 0, plan_fit_box(h.screen.editor->plan));
  EXPECT_EQ(h.screen.view, want);
  EXPECT_EQ(screen::canvas_action_kind(h.screen.canvas_action), 255);
}

TEST(PlanCanvas, AJobWithNoRoomsFitsTheDefaultArea) {
  CanvasHarness h(plan::editor_fixtures::open_editor(plan::recompute_fixtures::job_of({})));
  // Without this the test could pass on a plan that has rooms and never reach the default area.
  ASSERT_TRUE(h.screen.editor->plan.groups.empty());
  // The smaller ratio wins so that both sides fit: 740 / 3456 is about 0.214, against 1158 / 4992
  // at about 0.232.
  h.frame();
  // 1158 by 740 points for 4992 by 3456 sixteenths: the height is tighter.
  EXPECT_EQ(h.screen.view.exact_ratio, (screen::ExactRatio{740, 3456}));
  const ui::Rect& c = h.screen.canvas_rect;
  // Opposite corners of the default area: 4800 + 192 = 4992 across and 192 + 3264 = 3456 high.
  // Their midpoint on screen must be the canvas's middle, whichever way up the plan is drawn.
  const ScreenPoint a = plan_to_screen(h.screen.view, c, {-192, -3264});
  const ScreenPoint b = plan_to_screen(h.screen.view, c, {4800, 192});
  EXPECT_NEAR((a.x + b.x) / 2, (c.left + c.right) / 2, 1e-2);
  EXPECT_NEAR((a.y + b.y) / 2, (c.top + c.bottom) / 2, 1e-2);
}

TEST(PlanCanvas, AResizeRefitsUntilTheUserZooms) {
  CanvasHarness h;
  h.frame();
  // Nothing but the pane's size changes here, so a new view can come only from fitting again.
  h.pane = {1000, 700};
  h.frame();
  screen::PanZoom want;
  fit_plan_view(want, ui::Rect{40, 30, 1040, 730}, 0, plan_fit_box(h.screen.editor->plan));
  EXPECT_EQ(h.screen.view, want);

  const float fitted = h.screen.view.scale;
  h.ui.wheel = 1;  // one notch
  h.frame();
  // The zoom is exponential in the wheel: one notch multiplies the scale by e to the 0.25, about
  // 1.284.
  EXPECT_NEAR(h.screen.view.scale / fitted, std::exp(0.25f), 1e-5);
  EXPECT_TRUE(h.screen.view.changed);
  const screen::PanZoom zoomed = h.screen.view;
  h.pane = {1200, 800};
  h.frame();
  // The same kind of resize that refitted the view above must now leave scale, offset and flags
  // alone. It also shows that the notch was used up by the earlier frame.
  EXPECT_EQ(h.screen.view, zoomed);
}

TEST(PlanCanvas, AWheelNotchZoomsAboutThePointer) {
  CanvasHarness h;
  h.frame();
  // The harness's pointer starts at 600, 400, so no move is needed. The plan point under it has to
  // be taken before the notch, while the old view still holds.
  const PlanPosition under = screen_to_plan(h.screen.view, h.screen.canvas_rect, {600, 400});
  h.ui.wheel = 1;
  h.frame();
  // Plan points are whole numbers, so the remembered position is rounded before it is converted
  // back; the half-point tolerance below leaves room for that.
  const ScreenPoint still = plan_to_screen(h.screen.view, h.screen.canvas_rect,
                                           {static_cast<std::int64_t>(std::round(under.x)),
                                            static_cast<std::int64_t>(std::round(under.y))});
  EXPECT_NEAR(still.x, 600, 0.5);
  EXPECT_NEAR(still.y, 400, 0.5);
}

TEST(PlanCanvas, TheMiddleButtonPansFromItsFirstFrame) {
  CanvasHarness h;
  h.frame();
  const screen::ViewOffset start = h.screen.view.offset;
  // The button goes down without any movement, and the pan must already be on after this frame.
  h.ui.mouse_down[2] = true;
  h.frame();
  EXPECT_TRUE(h.screen.canvas_pan);
  h.ui.move_to(602, 401);  // under the 5-point threshold
  h.frame();
  // The offset follows the pointer point for point: from 600, 400 to 602, 401 adds 2 and 1. A
  // small move must not be swallowed by the threshold.
  EXPECT_EQ(h.screen.view.offset, (screen::ViewOffset{start.x + 2, start.y + 1}));
  EXPECT_FALSE(h.screen.view.fitted_area);
  EXPECT_TRUE(h.screen.view.changed);
  h.ui.mouse_down[2] = false;
  h.frame();
  EXPECT_FALSE(h.screen.canvas_pan);
  h.ui.move_to(650, 450);  // moving after the release pans nothing
  h.frame();
  EXPECT_EQ(h.screen.view.offset, (screen::ViewOffset{start.x + 2, start.y + 1}));
  EXPECT_EQ(screen::canvas_action_kind(h.screen.canvas_action), 255);
}

TEST(PlanCanvas, AViewTensOfMilesAwayIsBroughtBack) {
  CanvasHarness h;
  h.frame();
  // The offset is written directly, with no gesture under way, so the limit has to be applied by
  // an ordinary frame.
  h.screen.view.offset.x += 5e7f;  // tens of miles at this scale
  h.frame();
  const ui::Rect& c = h.screen.canvas_rect;
  const PlanPosition centre =
      screen_to_plan(h.screen.view, c, {(c.left + c.right) / 2, (c.top + c.bottom) / 2});
  const geom::PlanBox box = plan_fit_box(h.screen.editor->plan);
  // The largest distance of any box edge from the plan's origin. The minimums are negated so that
  // edges on the negative side count by their size.
  const double farthest =
      static_cast<double>(std::max({-box.min_x, box.max_x, -box.min_y, box.max_y}));
  // The view's centre may lie 7,680,000 units beyond that farthest edge, with 1 more for rounding.
  // The next check sets a floor, because a refit would also pass this one.
  EXPECT_LE(std::abs(centre.x), farthest + 7'680'000 + 1);
  EXPECT_GT(std::abs(centre.x), 7'000'000);  // pulled to the edge of reach, not refitted
}

TEST(PlanCanvas, APanOutsideTheCanvasNeverStarts) {
  CanvasHarness h;
  h.frame();
  // Beyond both the right edge at 1240 and the bottom edge at 830.
  h.ui.move_to(1300, 850);
  h.frame();
  // Taken after the pointer has moved out, so that the comparison covers just the press and the
  // drag.
  const screen::PanZoom before = h.screen.view;
  h.ui.mouse_down[2] = true;
  h.frame();
  h.ui.move_to(1310, 860);
  h.frame();
  EXPECT_FALSE(h.screen.canvas_pan);
  EXPECT_EQ(h.screen.view, before);
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The pointer over the middle of the plan's first room.
void point_at_first_room(CanvasHarness& h) {
  // Uses the view of the last frame, so a frame must have run already, and another must follow
  // before the hover fields reflect the move.
  const plan::PlanRoom& room = h.screen.editor->plan.groups[0].rooms[0];
  const ScreenPoint at = plan_to_screen(h.screen.view, h.screen.canvas_rect, room.label_point);
  h.ui.move_to(at.x, at.y);
}

TEST(PlanCanvasHover, TheRoomUnderThePointerAndThePickedOneAmongThem) {
  CanvasHarness h;
  h.frame();
  point_at_first_room(h);
  h.frame();
  EXPECT_EQ(h.screen.hovered_plan_room, (plan::RoomRef{0, 0}));
  EXPECT_FALSE(h.screen.hovered_picked_room);  // nothing is picked

  plan::walls::add_picked_room(h.screen.picked_rooms, h.screen.editor->plan.groups[0].rooms[0].id);
  h.frame();
  EXPECT_EQ(h.screen.hovered_picked_room, (plan::RoomRef{0, 0}));

  // Hiding Rooms takes away the hover on the picked room but not the plain one, so the two fields
  // can't stand in for each other.
  h.screen.hidden_layers = layer_heights | layer_rooms;
  h.frame();
  EXPECT_FALSE(h.screen.hovered_picked_room);
  EXPECT_EQ(h.screen.hovered_plan_room, (plan::RoomRef{0, 0}));
}

// With no press pending, the tools that pick learn what a press would grab
// under the pointer; the others, and a held press, learn nothing.
TEST(PlanCanvasHover, WhatAPressWouldGrabUnderThePointer) {
  CanvasHarness h;
  h.frame();
  point_at_first_room(h);
  h.frame();
  EXPECT_EQ(h.screen.hovered_hit, screen::CanvasHit{});  // an unpicked room is no hit
  plan::walls::add_picked_room(h.screen.picked_rooms, h.screen.editor->plan.groups[0].rooms[0].id);
  h.frame();
  ASSERT_TRUE(h.screen.hovered_hit);
  EXPECT_EQ(h.screen.hovered_hit->kind, 1);
  // The pointer stays where it was, so the pending press alone must clear the hit.
  h.ui.mouse_down[0] = true;
  h.frame();
  EXPECT_FALSE(h.screen.hovered_hit);
  // The press has to be over before the tool changes, or an empty hit would say nothing about the
  // Stairs tool.
  h.ui.mouse_down[0] = false;
  h.frame();
  h.screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::stairs);
  h.frame();
  EXPECT_FALSE(h.screen.hovered_hit);
  EXPECT_FALSE(h.screen.hovered_seam);
}

TEST(PlanCanvasHover, NothingIsHoveredDuringAPanOrOffThePlan) {
  CanvasHarness h;
  h.frame();
  point_at_first_room(h);
  // With the room picked and the pointer on it, both hover fields would be filled if the pan
  // didn't keep them empty.
  plan::walls::add_picked_room(h.screen.picked_rooms, h.screen.editor->plan.groups[0].rooms[0].id);
  h.ui.mouse_down[2] = true;
  h.frame();
  EXPECT_TRUE(h.screen.canvas_pan);
  EXPECT_FALSE(h.screen.hovered_picked_room);
  EXPECT_FALSE(h.screen.hovered_plan_room);
  // The pan ends first, so that the last check depends on the pointer's place alone.
  h.ui.mouse_down[2] = false;
  h.frame();
  h.ui.move_to(1500, 950);  // outside the pane
  h.frame();
  EXPECT_FALSE(h.screen.hovered_plan_room);
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// Space makes a press a pan, unless Draw by wall or a picked wall's typed
// length has the keyboard.
TEST(PlanCanvasSpace, SpaceCountsOnlyWhileNoToolTypesWithIt) {
  struct Case {
    const char* name;
    std::uint8_t tool;
    screen::WallEditState::Kind wall_edit;
    bool space;
  };
  const Case cases[] = {
      {"Select", 0, screen::WallEditState::Kind::Off, true},
      {"a room chosen for its walls", 0, screen::WallEditState::Kind::Room, true},
      {"a wall picked for its length", 0, screen::WallEditState::Kind::Wall, false},
      {"Draw by wall", static_cast<std::uint8_t>(commands::PlanTool::by_wall),
       screen::WallEditState::Kind::Off, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh harness for each case keeps the held Space and the pending press from reaching the
    // next one.
    CanvasHarness h;
    h.screen.plan_tool = c.tool;
    h.screen.room_wall_edit.state.kind = c.wall_edit;
    h.frame();
    // Space is down for a whole frame before the button, and the press records whether it counted.
    // A press starts in every case; just its space flag differs.
    h.ui.held.insert(ui::Key::space);
    h.frame();
    h.ui.mouse_down[0] = true;
    h.frame();
    ASSERT_TRUE(h.screen.canvas_press);
    EXPECT_EQ(h.screen.canvas_press->space, c.space);
  }
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

TEST(PlanCanvas, AMiddleButtonPanDropsThePendingPress) {
  CanvasHarness h;
  h.frame();
  h.ui.mouse_down[0] = true;
  h.frame();
  ASSERT_TRUE(h.screen.canvas_press);
  h.ui.mouse_down[2] = true;
  h.frame();
  EXPECT_TRUE(h.screen.canvas_pan);
  EXPECT_FALSE(h.screen.canvas_press);
  // The left button comes up while the middle one is still down, so its release is read during the
  // pan.
  h.ui.mouse_down[0] = false;  // no click comes of it
  h.frame();
  EXPECT_EQ(screen::canvas_action_kind(h.screen.canvas_action), 255);
  h.ui.mouse_down[2] = false;
  h.frame();
  EXPECT_FALSE(h.screen.canvas_pan);
}

TEST(PlanCanvas, APanEndsAfterTheFramesPressSoThatPressIsNoClick) {
  CanvasHarness h;
  h.frame();
  h.ui.mouse_down[2] = true;
  h.frame();
  ASSERT_TRUE(h.screen.canvas_pan);
  // The middle button comes up as the left goes down: the pan still runs
  // when the press is read, and ends later in the frame.
  h.ui.mouse_down[2] = false;
  // Both button changes are set before a single frame, so the pane sees them together.
  h.ui.mouse_down[0] = true;
  h.frame();
  EXPECT_FALSE(h.screen.canvas_press);
  EXPECT_FALSE(h.screen.canvas_pan);
  h.ui.mouse_down[0] = false;
  h.frame();
  EXPECT_EQ(screen::canvas_action_kind(h.screen.canvas_action), 255);
  // A click can pick a room without making an action, so the kind alone would not prove that no
  // click happened.
  EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The Split tool with its first end on the first room's first corner and
// the pointer on the room's next corner, along its wall.
struct SplitHarness : CanvasHarness {
  // Sets the tool and its draft by hand instead of by clicks. The first frame supplies the view
  // needed to place the pointer, and the second lets the pane take in the tool and the pointer
  // before a test presses Enter.
  SplitHarness() {
    frame();
    const plan::PlanRoom& room = screen.editor->plan.groups[0].rooms[0];
    screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::split);
    screen.split = screen::SplitDraft{room.id, room.outline[0]};
    screen.escape_free = true;
    const ScreenPoint at = plan_to_screen(screen.view, screen.canvas_rect, room.outline[1]);
    ui.move_to(at.x, at.y);
    frame();
  }
  // Enter held for a frame: the action of that frame.
  screen::CanvasAction enter() {
    // Enter is given both as a held key and as a press event. It is let go after the frame,
    // without running another, so the returned action is still the one Enter made.
    ui.held.insert(ui::Key::enter);
    ui.presses.push_back(
        ui::KeyEvent{ui::Key::enter, ui::scancode_of(ui::Key::enter), ui::no_mods, false, {}});
    frame();
    ui.held.erase(ui::Key::enter);
    return screen.canvas_action;
  }
};

TEST(PlanCanvasSplit, EnterCutsToThePointerOnTheRoomsEdge) {
  SplitHarness h;
  const plan::PlanRoom& room = h.screen.editor->plan.groups[0].rooms[0];
  // The ends are compared exactly, although the pointer's position went through floating-point
  // screen coordinates: the second end must land on the corner itself, not merely near it.
  EXPECT_EQ(h.enter(),
            (screen::CanvasAction{screen::SplitRoom{room.id, room.outline[0], room.outline[1]}}));
  h.frame();  // the next frame makes its own
  EXPECT_EQ(screen::canvas_action_kind(h.screen.canvas_action), 255);
}

TEST(PlanCanvasSplit, EnterDoesNothingWithoutTheFirstEndOrTheKeyboard) {
  SplitHarness no_first;
  // Each harness here starts ready to cut and loses one condition: the first end, then the free
  // keyboard, then a pointer on the room's edge.
  no_first.screen.split->first.reset();
  EXPECT_EQ(screen::canvas_action_kind(no_first.enter()), 255);
  SplitHarness typing;
  typing.screen.escape_free = false;
  EXPECT_EQ(screen::canvas_action_kind(typing.enter()), 255);
  SplitHarness off_edge;  // the pointer in the room's middle, lined up with nothing
  const plan::PlanRoom& room = off_edge.screen.editor->plan.groups[0].rooms[0];
  const ScreenPoint mid =
      plan_to_screen(off_edge.screen.view, off_edge.screen.canvas_rect, room.label_point);
  off_edge.ui.move_to(mid.x + 3, mid.y + 7);
  // The pane must see the new pointer position before Enter, or the old one on the corner could
  // still count.
  off_edge.frame();
  EXPECT_EQ(screen::canvas_action_kind(off_edge.enter()), 255);
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The canvas with the job's keys read first, as the job screen's frame
// reads them.
struct KeyedCanvas : CanvasHarness {
  commands::RecordingHost host;
  KeyedCanvas() {
    // The callback holds this object's address, so a KeyedCanvas must not be copied or moved once
    // built. The host is a member so that it lives as long as the callback that uses it.
    before_pane = [this](ui::FrameContext& ctx) { shortcut_keys(screen, ctx, false, host); };
  }
  // Runs two frames, the second with the key up, so any action made by the press frame has been
  // replaced on return. Tests read the lasting state instead: the tool, the draft and the message.
  void press_k() {
    ui.held.insert(ui::Key::k);
    ui.presses.push_back(
        ui::KeyEvent{ui::Key::k, ui::scancode_of(ui::Key::k), ui::no_mods, false, {}});
    frame();
    ui.held.erase(ui::Key::k);
    frame();
  }
  // A press and a release at the plan point: the release frame's action.
  screen::CanvasAction click_at(geom::PlanPoint p) {
    // Takes three frames: the pointer arrives, the button goes down, the button comes up. Moving
    // first means the press starts at the target and is no drag.
    const ScreenPoint at = plan_to_screen(screen.view, screen.canvas_rect, p);
    ui.move_to(at.x, at.y);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
    return screen.canvas_action;
  }
  // Counts from zero across all groups and skips rooms of other kinds, as the count rises only
  // after the kind test passes. For n = 1 the first drawn room compares 0 with 1 and the second
  // compares 1 with 1 and is returned.
  const plan::PlanRoom& drawn_room(std::size_t n) const {
    std::size_t seen = 0;
    for (const plan::PlanGroup& group : screen.editor->plan.groups)
      for (const plan::PlanRoom& room : group.rooms)
        if (plan::room_kind(room) == plan::RoomKind::drawn && seen++ == n) return room;
    // Marks the test as failed but lets it go on, so a room still has to be returned; this relies
    // on the plan having at least one.
    ADD_FAILURE() << "no drawn room " << n;
    return screen.editor->plan.groups[0].rooms[0];
  }
};

geom::PlanPoint middle(geom::PlanPoint a, geom::PlanPoint b) {
  // Whole-number division drops any half, so 3 and 4 give 3. On a level or upright wall the shared
  // coordinate comes out exact, which keeps the point on the wall.
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

TEST(PlanCanvasSplit, KTakesTheOnePickedRoomAndItsEdgesCutIt) {
  KeyedCanvas h;
  h.frame();
  // A copy, so its id and outline hold whatever later frames do to the plan.
  const plan::PlanRoom room = h.drawn_room(0);
  h.screen.picked_rooms.ids = {room.id};
  h.press_k();
  ASSERT_EQ(h.screen.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::split));
  ASSERT_TRUE(h.screen.split);
  EXPECT_EQ(h.screen.split->room_id, room.id);
  const geom::PlanPoint near = middle(room.outline[0], room.outline[1]);
  // The first click sets the draft's first end and asks for nothing; the second one makes the cut.
  EXPECT_EQ(screen::canvas_action_kind(h.click_at(near)), 255);
  ASSERT_TRUE(h.screen.split && h.screen.split->first);
  const geom::PlanPoint far = middle(room.outline[2], room.outline[3]);
  // Kept in a named variable because get_if returns a pointer into it.
  const screen::CanvasAction cut = h.click_at(far);
  const auto* split = std::get_if<screen::SplitRoom>(&cut);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->room_id, room.id);
  // Compared with the stored end rather than the clicked point, since the tool may settle the
  // click on a nearby spot.
  EXPECT_EQ(split->a, *h.screen.split->first);
}

TEST(PlanCanvasSplit, KWithTwoRoomsPickedTakesNoneAndTheClicksPick) {
  KeyedCanvas h;
  h.frame();
  const plan::PlanRoom first = h.drawn_room(0);
  const plan::PlanRoom second = h.drawn_room(1);
  h.screen.picked_rooms.ids = {first.id, second.id};
  h.press_k();
  EXPECT_EQ(h.screen.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::split));
  // The tool is chosen all the same; it just has no room to cut, and the message says why.
  EXPECT_FALSE(h.screen.split);
  EXPECT_EQ(h.screen.message_text, "Pick one room first: Split cuts it in two.");
  h.screen.picked_rooms.ids.clear();
  // With no draft the click picks the room, and as the one room picked it becomes the one to cut.
  // That click must not also set the first end, as the last check shows.
  EXPECT_EQ(screen::canvas_action_kind(h.click_at(first.label_point)), 255);
  EXPECT_EQ(h.screen.picked_rooms.ids, std::vector<std::string>{first.id});
  ASSERT_TRUE(h.screen.split) << "the one room picked is the one the tool cuts";
  EXPECT_EQ(h.screen.split->room_id, first.id);
  EXPECT_FALSE(h.screen.split->first);
}

}  // namespace
}  // namespace plyfold::app::canvas
