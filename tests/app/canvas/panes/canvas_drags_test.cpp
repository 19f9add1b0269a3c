/*
 * Each test builds a fresh DragHarness, sets the tool, pick and keys, then presses, moves and
 * releases, with a canvas frame run after each step. The screen state carries the result:
 * canvas_press and canvas_drag while the button is held, canvas_action for what a frame reports.
 * Kinds are compared as numbers, and an action kind of 255 means that nothing was reported. Keys
 * and tool are set before the press, since the press and the first five points of travel decide
 * which drag starts.
 */
#include "app/canvas/gestures/canvas_drags.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "app/ui/core/keys.hpp"
#include "canvas_drag_fixtures.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::app::canvas {
namespace {

using drag_fixtures::DragHarness;

// Lengths are in sixteenths of an inch, so a whole inch is a multiple of 16 and a half is 8: 7
// falls to 0, 8 rises to 16, 24 (an inch and a half) rises to 32, and the negatives mirror this.
TEST(WholeInches, HalvesGoAwayFromZeroAndTheEndsHold) {
  constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  // At the ends, top & ~15 is the largest whole inch that fits. The top value has remainder 15 and
  // would round up past the range, so it stays on that inch; top - 8 has remainder 7 and rounds
  // down to it anyway. The bottom value is itself a multiple of 16, yet gives the negated top
  // inch, which keeps the two ends symmetric.
  const std::pair<units::Length, units::Length> cases[] = {{0, 0},
                                                           {7, 0},
                                                           {8, 16},
                                                           {-8, -16},
                                                           {-7, 0},
                                                           {24, 32},
                                                           {-25, -32},
                                                           {576, 576},
                                                           {top, top & ~15},
                                                           {bottom, -(top & ~15)},
                                                           {top - 8, top & ~15}};
  for (const auto& [v, rounded] : cases) EXPECT_EQ(whole_inches(v), rounded) << v;
}

// A press that moves 4 points is still a click (the unpicked Den gets
// picked); 5 points, on whole points, start a drag.
TEST(CanvasDrags, FivePointsMakeADrag) {
  struct Case {
    float dx, dy;
    bool drag;
  };
  // The distance is measured along the straight line: (3, 4) is exactly 5 points and drags, while
  // 4.4 along one axis does not.
  const Case cases[] = {
      {4, 0, false}, {0, -4, false}, {3, 4, true}, {5, 0, true}, {4.4f, 0, false}};
  for (const Case& c : cases) {
    DragHarness h;
    h.press(h.middle("D1"));
    h.move_by(c.dx, c.dy);
    EXPECT_EQ(h.screen.canvas_drag.has_value(), c.drag) << c.dx << "," << c.dy;
    const screen::CanvasAction action = h.release();
    EXPECT_EQ(screen::canvas_action_kind(action), 255);
    EXPECT_FALSE(h.screen.canvas_drag);
    EXPECT_FALSE(h.screen.canvas_press);
    if (!c.drag) {
      EXPECT_EQ(h.screen.picked_rooms.ids, std::vector<std::string>{"D1"});
    }
  }
}

// The kind a press starts, by its tool, what lies under it and the keys.
TEST(CanvasDrags, TheKindFollowsTheToolAndTheHit) {
  struct Case {
    const char* what;
    PlanTool tool;
    const char* on;  // a room, picked first; none: open floor
    bool shift = false;
    bool space = false;
    bool rooms_hidden = false;
    std::uint8_t kind = 0;
  };
  // Kinds expected here: 0 pans, 2 selects by box, 3 measures, 4 moves the pick, 5 is a drag of
  // something that stays put, 11 draws a box. With the select tool, open floor gives a box select
  // only while the rooms are shown; otherwise it pans.
  const Case cases[] = {
      {"open floor", PlanTool::select, nullptr, false, false, false, 2},
      {"open floor, rooms hidden", PlanTool::select, nullptr, false, false, true, 0},
      {"a picked room", PlanTool::select, "D1", false, false, false, 4},
      {"a picked room with Space", PlanTool::select, "D1", false, true, false, 0},
      {"the locked room", PlanTool::select, "D2", false, false, false, 5},
      {"the anchoring section", PlanTool::select, "LS1", false, false, false, 5},
      {"the Box select tool on a room", PlanTool::box_select, "D1", false, false, false, 2},
      {"the Measure tool", PlanTool::measure, "D1", false, false, false, 3},
      {"the Draw a box tool", PlanTool::box, nullptr, false, false, false, 11},
      {"the Door tool on open floor", PlanTool::door, nullptr, false, false, false, 0},
  };
  for (const Case& c : cases) {
    DragHarness h;
    h.screen.plan_tool = static_cast<std::uint8_t>(c.tool);
    if (c.rooms_hidden) h.screen.hidden_layers |= layer_rooms;
    if (c.on) h.pick({c.on});
    if (c.space) h.ui.held.insert(ui::Key::space);
    h.ui.mods.shift = c.shift;
    h.press(c.on ? h.middle(c.on) : h.open_floor());
    h.move_by(6, 0);
    // drag_kind() is empty when no drag began, and an empty optional equals no number, so this
    // also fails if six points did not start one.
    EXPECT_EQ(h.drag_kind(), c.kind) << c.what;
  }
}

TEST(CanvasDrags, ShiftOnOpenFloorAddsTheBoxToThePick) {
  DragHarness h;
  h.pick({"D1"});
  h.ui.mods.shift = true;
  h.press(h.open_floor());
  h.move_by(6, 0);
  // Must stop the test on a mismatch, as std::get on the next line throws for another kind of
  // drag.
  ASSERT_EQ(h.drag_kind(), 2);
  EXPECT_TRUE(std::get<screen::BoxSelectDrag>(*h.screen.canvas_drag).add);
}

// Den picked and dragged 3'0 to the right with Alt (no line-up): the pane
// applies the move as one undo step.
TEST(CanvasDrags, AMoveOfThePickedDrawnRoomIsOneStep) {
  DragHarness h;
  h.paint = true;
  h.frame();
  h.zoom_at(0.25f, h.middle("D1"));  // an inch is 4 points
  h.pick({"D1"});
  // MovePicked names groups by index, so the index is taken from the plan as it stands before the
  // move.
  const std::size_t den = h.ref("D1").group;
  h.ui.mods.alt = true;
  h.press(h.middle("D1"));
  h.move_by(10, 0, 3);
  EXPECT_EQ(h.drag_kind(), 4);
  // The two moves add up to 144 points; at 0.25 points per sixteenth that is 576 sixteenths, or 36
  // inches. The first 10 points count too, so the move is measured from the press and not from
  // where the drag began.
  h.move_by(134, 0, 2);
  const std::size_t steps = h.screen.editor->undo_steps.size();
  const screen::CanvasAction action = h.release();
  EXPECT_EQ(action, (screen::CanvasAction{screen::MovePicked{576, 0, {den}}}));
  ASSERT_EQ(h.screen.editor->undo_steps.size(), steps + 1);
  EXPECT_EQ(h.screen.editor->undo_steps.back().label, "move Den");
}

TEST(CanvasDrags, AMoveBroughtBackToItsStartReportsNothing) {
  DragHarness h;
  h.pick({"D1"});
  h.ui.mods.alt = true;
  h.press(h.middle("D1"));
  const ImVec2 start = h.ui.mouse;
  h.move_by(40, 0, 4);
  ASSERT_EQ(h.drag_kind(), 4);
  // Shows that the room really was displaced midway, so the empty report below comes from the
  // return to the start.
  EXPECT_NE(std::get<screen::MoveDrag>(*h.screen.canvas_drag).line_up.offset_x, 0);
  h.ui.move_to(start.x, start.y);
  h.frame();
  EXPECT_EQ(screen::canvas_action_kind(h.release()), 255);
}

// Space with the button pans, whatever lies under the press; the pick
// stays as it was.
TEST(CanvasDrags, SpacePansAndLeavesThePick) {
  DragHarness h;
  h.pick({"D1"});
  h.ui.held.insert(ui::Key::space);
  h.press(h.middle("LS2"));
  // A copy, taken after the press: the view must then shift by the full travel, point for point,
  // including the part that only started the drag.
  const screen::PanZoom before = h.screen.view;
  h.move_by(30, -20, 3);
  EXPECT_EQ(h.drag_kind(), 0);
  EXPECT_FLOAT_EQ(h.screen.view.offset.x, before.offset.x + 30);
  EXPECT_FLOAT_EQ(h.screen.view.offset.y, before.offset.y - 20);
  EXPECT_EQ(screen::canvas_action_kind(h.release()), 255);
  EXPECT_EQ(h.screen.picked_rooms.ids, std::vector<std::string>{"D1"});
}

// Let go with the pointer off the window: the Measure tool's second point
// is the canvas's middle (snapped as any point of the tool).
TEST(CanvasDrags, AMeasureLetGoOffTheWindowEndsAtTheMiddle) {
  DragHarness h;
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::measure);
  h.press(h.open_floor());
  h.move_by(20, 20, 2);
  ASSERT_EQ(h.drag_kind(), 3);
  // Dear ImGui uses -FLT_MAX for a mouse with no position. No frame runs here, so the release
  // frame sees the lost pointer and the raised button together.
  h.ui.move_to(-FLT_MAX, -FLT_MAX);
  const ui::Rect& c = h.screen.canvas_rect;
  const geom::PlanPoint middle =
      pointer_in_plan(h.screen.view, c, {(c.left + c.right) / 2, (c.top + c.bottom) / 2});
  EXPECT_EQ(screen::canvas_action_kind(h.release()), 255);
  ASSERT_TRUE(h.screen.measure.first && h.screen.measure.second);
  // Snapping may pull the point off the exact middle, so each axis is allowed the tool's own
  // reach.
  const std::int64_t reach = canvas_tolerances(h.screen.view, false).measure;
  EXPECT_LE(std::llabs(h.screen.measure.second->point.x - middle.x), reach);
  EXPECT_LE(std::llabs(h.screen.measure.second->point.y - middle.y), reach);
}

TEST(CanvasDrags, ABoxSelectPicksTheRoomsItMeetsAndTheToolGoesBack) {
  DragHarness h;
  h.pick({"D1"});
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::box_select);
  h.press(h.open_floor());
  h.move_by(5, 0);
  // The box ends at the middle of LS1 and so covers only part of it; touching a room is enough to
  // pick it.
  h.move_to_plan(h.middle("LS1"));
  EXPECT_EQ(screen::canvas_action_kind(h.release()), 255);
  EXPECT_EQ(h.screen.picked_rooms.ids, (std::vector<std::string>{"D1", "LS1", "LS2"}));
  EXPECT_EQ(h.screen.plan_tool, static_cast<std::uint8_t>(PlanTool::select));
}

// Unlike the select tool, which pans when the rooms are hidden, this tool still runs its drag and
// explains itself at the release.
TEST(CanvasDrags, ABoxSelectWithTheRoomsHiddenSaysSoAndPicksNothing) {
  DragHarness h;
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::box_select);
  h.screen.hidden_layers |= layer_rooms;
  h.press(h.open_floor());
  h.move_by(5, 0);
  h.move_to_plan(h.middle("LS1"));
  EXPECT_EQ(h.release(), (screen::CanvasAction{screen::CanvasMessage{
                             "The rooms are hidden: tick Rooms in Contents first."}}));
  EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
}

// What stays put says why once, as the drag starts, then does nothing.
TEST(CanvasDrags, WhatCannotMoveSaysWhyAtTheStart) {
  struct Case {
    const char* room;
    bool seams;
    const char* said;
  };
  // The advice for a locked room depends on the view: the L key normally, the Edit menu when
  // seams_view is on.
  const Case cases[] = {
      {"D2", false, "Study is locked: click it, then press L to unlock it."},
      {"D2", true, "Study is locked: click it, then Edit > Lock or unlock."},
      {"DS1", false,
       "The plan is laid out from the measured start A, so its rooms stay put. Drag the other "
       "rooms to them."},
  };
  for (const Case& c : cases) {
    DragHarness h;
    h.screen.seams_view = c.seams;
    h.pick({c.room});
    h.press(h.middle(c.room));
    // One step only, so the action read below belongs to the very frame that started the drag; the
    // next frame clears it while the button is still down.
    h.move_by(6, 0);
    EXPECT_EQ(h.drag_kind(), 5) << c.room;
    EXPECT_EQ(h.screen.canvas_action, (screen::CanvasAction{screen::CanvasMessage{c.said}}));
    h.move_by(20, 0);
    EXPECT_EQ(screen::canvas_action_kind(h.screen.canvas_action), 255);
    EXPECT_EQ(screen::canvas_action_kind(h.release()), 255);
  }
}

TEST(CanvasDrags, ADrawnBoxWithAltHasWholeInchCornersAndTheToolGoesBack) {
  DragHarness h;
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::box);
  h.ui.mods.alt = true;
  h.press(h.open_floor());
  // Dragged up and to the left by distances that suit no particular inch, so the whole-inch
  // corners must come from rounding.
  h.move_by(-37, -53, 3);
  ASSERT_EQ(h.drag_kind(), 11);
  const screen::CanvasAction action = h.release();
  const auto* box = std::get_if<screen::DrawBox>(&action);
  ASSERT_NE(box, nullptr);
  for (const std::int64_t v : {box->a.x, box->a.y, box->b.x, box->b.y}) EXPECT_EQ(v % 16, 0) << v;
  // Corners that coincide would pass the multiple-of-16 check as well, so the box must also have
  // width and height.
  EXPECT_NE(box->a.x, box->b.x);
  EXPECT_NE(box->a.y, box->b.y);
  EXPECT_EQ(h.screen.plan_tool, static_cast<std::uint8_t>(PlanTool::select));
}

// An undo between the press and the release: the drag and the press go,
// and nothing is reported, so no index of the old plan moves anything.
TEST(CanvasDrags, AnUndoDuringTheDragDropsIt) {
  DragHarness h;
  // Gives the undo something to take back: Den moves 192 sixteenths, one foot. The frame after it
  // lets the canvas take in the changed plan before the press.
  ASSERT_EQ(plan::edit::move_picked(*h.screen.editor, std::vector<std::size_t>{h.ref("D1").group},
                                    192, 0),
            plan::RefusalCode::done);
  h.frame();
  h.pick({"D1"});
  h.press(h.middle("D1"));
  h.move_by(20, 0, 2);
  ASSERT_EQ(h.drag_kind(), 4);
  ASSERT_TRUE(plan::undo_edit(*h.screen.editor));
  // Twenty more points with the button still down would be enough for a new drag, but none starts
  // because the press was dropped along with the old one.
  h.move_by(20, 0);
  EXPECT_FALSE(h.screen.canvas_drag);
  EXPECT_FALSE(h.screen.canvas_press);
  EXPECT_EQ(screen::canvas_action_kind(h.release()), 255);
}

}  // namespace
}  // namespace plyfold::app::canvas
