/*
 * Checks the words and the pointer shape the canvas gives for what lies under the pointer. The
 * earlier tests call the hint functions directly on small hand-built plans, marks and labels, with
 * no harness. The last three drive DragHarness frame by frame and read the cursor and the
 * accessibility log it leaves. Hits and labels name their target by index, so the order in which
 * groups and pieces are added is part of what the tests expect. Shapes travel as small numbers,
 * and canvas_pointer_shape turns them into cursors.
 */
#include "app/canvas/gestures/canvas_hints.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/canvas/scene/plan_painting.hpp"
#include "canvas_drag_fixtures.hpp"
#include "job/furniture.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"

namespace plyfold::app::canvas {
namespace {

using commands::PlanTool;
using screen::CanvasHit;

// Two rooms: Den (drawn, with two pieces) and a locked Hall.
plan::Plan hint_plan() {
  plan::Plan plan;
  plan::PlanGroup den;
  plan::PlanRoom room;
  room.id = "D1";
  room.name = "Den";
  for (const char* name : {"Sofa", "Desk"}) {
    plan::PlanFurniture piece;
    piece.piece.name = name;
    piece.piece.width = *job::parse_furniture_side("6");
    piece.piece.depth = *job::parse_furniture_side("3");
    // In sixteenths of an inch, 1152 by 576 is 6 by 3 feet, the same sides as parsed above. Both
    // pieces get the same box, so only their index and name tell them apart.
    piece.box = {0, 0, 1152, 576};
    room.furniture.push_back(piece);
  }
  den.rooms = {room};
  plan::PlanGroup hall;
  plan::PlanRoom locked;
  locked.id = "R2";
  locked.name = "Hall";
  locked.locked = true;
  hall.rooms = {locked};
  // Den is group 0 and Hall group 1; the hits below rely on this order.
  plan.groups = {den, hall};
  return plan;
}

TEST(CanvasHints, ToolsOnEmptyCanvasAndTheirHiddenLayers) {
  const plan::Plan plan = hint_plan();
  struct Case {
    PlanTool tool;
    Layers hidden;
    std::uint8_t shape;
    std::optional<std::string> hint;
  };
  // A tool whose layer is hidden keeps its shape 7, but its hint says which layer to tick instead
  // of where to click. Select has no hint on empty canvas, and its shape drops from 8 to 0 once
  // the rooms are hidden.
  const Case cases[] = {
      {PlanTool::window, layer_windows, 7,
       "The windows are hidden: tick Windows and doorwalls in Contents to put one in."},
      {PlanTool::doorwall, layer_doors, 7,
       "The doors are hidden: tick Doors in Contents to put one in."},
      {PlanTool::door, 0, 7, "Click a wall to put a doorway there. Esc: back to Select."},
      {PlanTool::select, 0, 8, std::nullopt},
      {PlanTool::select, layer_rooms, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(canvas_hover_hint(plan, CanvasHit{}, nullptr, false, c.tool, c.hidden, false),
              (CanvasHover{c.shape, c.hint}))
        << static_cast<int>(c.tool);
  }
}

TEST(CanvasHints, EachPieceSaysItsOwnLabel) {
  const plan::Plan plan = hint_plan();
  // For code 11 the first index is the piece: 0 is the Sofa, 1 the Desk.
  const auto sofa = hit_kind_hint(plan, {11, 0, {0, 0, 0}}, PlanTool::select, 0, false);
  const auto desk = hit_kind_hint(plan, {11, 0, {1, 0, 0}}, PlanTool::select, 0, false);
  ASSERT_TRUE(sofa && desk);
  const std::string tail = ": drag it to move it, or click it to pick it. Alt drags free.";
  EXPECT_EQ(*sofa, plan::draw::furniture_label(plan.groups[0].rooms[0].furniture[0]) + tail);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // label begins with the piece's name.
  EXPECT_EQ(sofa->rfind("Sofa", 0), 0u);
  EXPECT_EQ(desk->rfind("Desk", 0), 0u);
  // Den has two pieces, so index 7 must give no hint rather than read past the end of the list.
  EXPECT_EQ(hit_kind_hint(plan, {11, 0, {7, 0, 0}}, PlanTool::select, 0, false), std::nullopt);
}

TEST(CanvasHints, ALockedRoomAndItsLeftoverWall) {
  plan::Plan plan = hint_plan();
  // Code 2 carries the group in its first index, so 1 means Hall. Code 15 below carries it in the
  // second.
  const CanvasHit locked{2, 0, {1, 0, 0}};
  EXPECT_EQ(hit_kind_hint(plan, locked, PlanTool::select, 0, false),
            "Locked: press L to unlock it.");
  EXPECT_EQ(hit_kind_hint(plan, locked, PlanTool::select, 0, true),
            "Locked: unlock it with Edit > Lock or unlock.");
  // Locked and merged at once: the lock is told first.
  plan.groups[1].rooms[0].merge = plan::MergeComposition{};
  EXPECT_EQ(hit_kind_hint(plan, {15, 0, {0, 1, 0}}, PlanTool::select, 0, false),
            "Leftover wall of a locked room: it can't be taken out. Unlock Hall first.");
  // The merge set above stays in place, so with the lock gone the same hit falls through to the
  // merged room's wording.
  plan.groups[1].rooms[0].locked = false;
  EXPECT_EQ(hit_kind_hint(plan, {15, 0, {0, 1, 0}}, PlanTool::select, 0, false),
            "Leftover wall of a merged room that keeps its parts: it can't be taken out. Draw a "
            "box over the wall and merge it in.");
}

TEST(CanvasHints, APointerShapeForEveryDrag) {
  const plan::Plan plan = hint_plan();
  // Wall 0 runs from (0, 0) to (100, 0), along x, and expects shape 4; wall 1 runs from (100, 0)
  // to (100, 100), along y, and expects 3.
  const std::vector<geom::PlanPoint> box{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  struct Case {
    screen::CanvasDrag drag;
    std::uint8_t shape;
  };
  const Case cases[] = {
      {screen::PanDrag{}, 1},
      {screen::StartMarkDrag{}, 1},
      {screen::SeamLineDrag{}, 3},
      {screen::SeamLineDrag{{}, 0, 0, true, 0}, 4},
      {screen::MoveDrag{}, 2},
      {screen::FurnitureMoveDrag{}, 2},
      {screen::InertDrag{}, 9},
      {screen::BoxSelectDrag{}, 7},
      {screen::RoomWallDrag{"D1", box, 0, true, 0, 0, std::nullopt, {0, 0}, {}, {}}, 4},
      {screen::RoomWallDrag{"D1", box, 1, true, 0, 0, std::nullopt, {0, 0}, {}, {}}, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drag_pointer_shape(plan, c.drag), c.shape) << c.drag.index();
    // The same drag goes in through the full hover path with no hit, which must pass on the shape
    // of the drag.
    EXPECT_EQ(
        canvas_hover_hint(plan, std::nullopt, &c.drag, false, PlanTool::select, 0, false).shape,
        c.shape);
  }
  EXPECT_EQ(canvas_pointer_shape(1), ui::CursorShape::grabbing);
  EXPECT_EQ(canvas_pointer_shape(5), ui::CursorShape::resize_antidiagonal);
  EXPECT_EQ(canvas_pointer_shape(6), ui::CursorShape::resize_diagonal);
}

TEST(CanvasHints, AMeasuredNumberSaysItsKind) {
  plan::Plan plan = hint_plan();
  plan.groups[0].marks.resize(2);
  plan.groups[0].marks[0].mark_class = 1;
  plan.groups[0].marks[1].mark_class = 5;
  plan::draw::PlacedMarks marks;
  const auto placed = [](std::size_t item, geom::PlanPoint c, bool aside) {
    plan::draw::PlacedPlanMark m;
    m.item = item;
    m.centre = c;
    m.half_width = 40;
    m.half_height = 10;
    m.set_at_fallback = aside;
    return m;
  };
  // Two marks share (100, 100): item 1, flagged as set at its fallback, and item 0, which is not
  // and comes later. Item 0 must answer. Item 7 has no record among the group's two marks.
  marks.plan_marks = {placed(1, {100, 100}, true), placed(0, {100, 100}, false),
                      placed(1, {500, 100}, false), placed(7, {900, 100}, false)};
  // The edge counts as inside: 100 + 40 and 100 + 10 give exactly (140, 110), while x = 141 below
  // misses by one.
  EXPECT_EQ(measured_number_hint(plan, marks, {140, 110}), "Doorway number, with its floor code");
  EXPECT_EQ(measured_number_hint(plan, marks, {500, 100}), "Measured number you changed");
  EXPECT_EQ(measured_number_hint(plan, marks, {141, 100}), std::nullopt);
  EXPECT_EQ(measured_number_hint(plan, marks, {900, 100}), std::nullopt) << "no such mark";
}

// Through the canvas: the shape goes out through the frame's cursor.
TEST(CanvasHints, AStartPointsNameAndItsCountFromLabels) {
  plan::Plan plan;
  plan::PlanGroup a;
  a.name = "Start A";
  plan::PlanGroup b = a;
  b.name = "Start B";
  // Added after the copy, so only Start B holds a start mark record. That is what separates the
  // two wordings for a 0 below: Start A's names the start point, Start B's doesn't.
  b.start_marks.push_back(plan::StartMarkRecord{});
  plan.groups = {a, b};
  const auto text = [](std::uint8_t code, std::uint64_t group, geom::PlanPoint at) {
    plan::draw::LabelItem l;
    l.subject.code = code;
    l.subject.payload[0] = group;
    l.centre = at;
    l.half_width = 10;
    l.half_height = 5;
    return plan::draw::PlanDrawItem{l};
  };
  const std::vector<plan::draw::PlanDrawItem> items{
      text(plan::draw::subject_group_name, 0, {100, 100}),
      text(plan::draw::subject_zero_mark, 0, {200, 100}),
      text(plan::draw::subject_zero_mark, 1, {300, 100}),
      text(plan::draw::subject_room_name, 0, {100, 100}),
      text(plan::draw::subject_zero_mark, 9, {400, 100})};
  // This is exactly a corner of the name's box, 100 + 10 and 100 - 5. The room name listed later
  // at the same centre must not hide it, as it is no start label.
  EXPECT_EQ(start_label_hint(plan, items, {110, 95}),
            "Start point Start A: the measured numbers count from this corner, the way its "
            "arrows point.");
  EXPECT_EQ(start_label_hint(plan, items, {200, 100}),
            "0: the measured numbers along this wall count from here (start point Start A).");
  EXPECT_EQ(start_label_hint(plan, items, {300, 100}),
            "0: the numbers along this wall count from here.");
  EXPECT_EQ(start_label_hint(plan, items, {111, 100}), std::nullopt);
  EXPECT_EQ(start_label_hint(plan, items, {400, 100}), std::nullopt);  // its group is gone
  // The topmost (last) of two labels under the pointer speaks.
  std::vector<plan::draw::PlanDrawItem> stacked = items;
  // The new 0 spans x from 95 to 115 and the group name 90 to 110, so both cover x = 105.
  stacked.push_back(text(plan::draw::subject_zero_mark, 1, {105, 100}));
  EXPECT_EQ(start_label_hint(plan, stacked, {105, 100}),
            "0: the numbers along this wall count from here.");
}

TEST(CanvasHints, TheFrameCarriesTheShape) {
  drag_fixtures::DragHarness h;
  const ScreenPoint at = h.on_screen(h.open_floor());
  h.ui.move_to(at.x, at.y);
  h.frame();
  EXPECT_EQ(h.ui.ctx.cursor, ui::CursorShape::arrow);
  h.pick({"D1"});
  h.press(h.middle("D1"));
  h.move_by(10, 0, 2);
  EXPECT_EQ(h.ui.ctx.cursor, ui::CursorShape::move);
  // The drag has to end first, or its shape would still stand in for the tool's.
  h.release();
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::measure);
  h.frame();
  EXPECT_EQ(h.ui.ctx.cursor, ui::CursorShape::crosshair);
}

TEST(CanvasHints, RestingOnAStartPointsNameShowsItsHint) {
  drag_fixtures::DragHarness h;
  h.paint = true;
  // The label is looked up in what was painted, so a painted frame has to come before the search.
  h.frame();
  const plan::draw::LabelItem* name = nullptr;
  for (const plan::draw::PlanDrawItem& item : canvas_caches(h.screen).painted.items) {
    const auto* label = std::get_if<plan::draw::LabelItem>(&item);
    if (label && label->subject.code == plan::draw::subject_group_name) name = label;
  }
  ASSERT_NE(name, nullptr);
  // The name and the place are copied out before more frames run, because the label pointer leads
  // into the canvas's cached items, which a later frame may rebuild.
  const std::string group = h.screen.editor->plan.groups[name->subject.payload[0]].name;
  const ScreenPoint at = h.on_screen(name->centre);
  h.ui.move_to(at.x, at.y);
  // Forty frames of 1/60 s are about 0.67 s of rest, time for the tooltip to open.
  for (int i = 0; i < 40; ++i) h.frame();
  const std::string want = "Start point " + group +
                           ": the measured numbers count from this corner, the way its arrows "
                           "point.";
  EXPECT_NE(h.ui.ctx.find_node(ui::AccessRole::tooltip, want), nullptr) << want;
  // A press pending says nothing of it.
  h.ui.mouse_down[0] = true;
  h.frame();
  h.frame();
  EXPECT_EQ(h.ui.ctx.find_node(ui::AccessRole::tooltip, want), nullptr);
}

// A box just drawn leaves its size box open at the corner the pointer
// rests on, where the corner's own help shows too: the help keeps inside
// the plan and off the size box.
TEST(CanvasHints, AHelpKeepsOffTheSizeBoxInsideThePlan) {
  drag_fixtures::DragHarness h;
  h.paint = true;
  h.frame();
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::box);
  const ui::Rect& canvas = h.screen.canvas_rect;
  // The drag of (60, 120) ends 140 from the right edge and 180 from the bottom, close enough for
  // the help to be pushed against the plan's edges.
  h.ui.move_to(canvas.right - 200, canvas.bottom - 300);
  h.frame();
  h.ui.mouse_down[0] = true;
  h.frame();
  h.move_by(60, 120, 4);
  h.release();
  ASSERT_TRUE(h.screen.typed_box.has_value()) << "no size box after the box was drawn";
  std::optional<ui::Rect> tip, size;
  // Each frame overwrites both boxes, so the checks use the last place each was seen, after the
  // layout has settled.
  for (int i = 0; i < 40; ++i) {
    h.frame();
    for (const ui::AccessNode& n : h.ui.ctx.log) {
      if (n.role == ui::AccessRole::tooltip) tip = n.rect;
      if (n.role == ui::AccessRole::text_field && n.label == "Size") size = n.rect;
    }
  }
  ASSERT_TRUE(tip.has_value()) << "no help at the new box's corner";
  ASSERT_TRUE(size.has_value());
  // Two boxes overlap only when they do so in x and in y at once; boxes that merely touch at an
  // edge pass.
  EXPECT_FALSE(tip->left < size->right && size->left < tip->right && tip->top < size->bottom &&
               size->top < tip->bottom)
      << "the help lies over the size box";
  EXPECT_GE(tip->left, canvas.left);
  EXPECT_GE(tip->top, canvas.top);
  EXPECT_LE(tip->right, canvas.right) << "the help runs out of the plan";
  EXPECT_LE(tip->bottom, canvas.bottom);
}

}  // namespace
}  // namespace plyfold::app::canvas
