/*
 * Sets drags of windows, doors, furniture, walls, corners and the start mark going in the screen
 * state, moves a simulated pointer, and checks the stored drag and the action its release reports.
 * ItemHarness::start writes the press and the drag itself, so no pick at the pointer decides what
 * is dragged; the moves and the release then work on that stored drag. Lengths are in sixteenths
 * of an inch: 16 to the inch, 192 to the foot. A kind of 255 from canvas_action_kind is how a
 * release with nothing to report is checked.
 */
#include "app/canvas/gestures/item_drags.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "canvas_drag_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

using drag_fixtures::DragHarness;

// Den's top wall runs from (0, 7680) to (2304, 7680) on the plan; the
// harness views it at 4 points an inch with Den's middle in the canvas's
// middle. A drag is set going from a press at `from`, then the pointer
// moves by whole points with the button held.
struct ItemHarness : DragHarness {
  // A pair of indices, looked up again on each use, so it outlives a reallocated plan but not a
  // change in the order of groups or rooms.
  plan::RoomRef den = ref("D1");
  plan::PlanRoom& den_room() { return screen.editor->plan.groups[den.group].rooms[den.room]; }
  // 0.25 points to a sixteenth: a pointer move of 1 point is 4 sixteenths on the plan, the factor
  // behind the numbers below.
  ItemHarness() { zoom_at(0.25f, middle("D1")); }
  // The pointer is brought to the spot and a frame run before the button goes down, so that frame
  // sees no press of its own. The press takes the editor's present change count, which ties it to
  // the plan as it stands; edit the plan before calling this, not after.
  void start(screen::CanvasDrag drag, geom::PlanPoint from) {
    const ScreenPoint at = on_screen(from);
    ui.move_to(at.x, at.y);
    frame();
    screen::CanvasPress press;
    press.x = at.x;
    press.y = at.y;
    press.plan_x = from.x;
    press.plan_y = from.y;
    press.change_count = screen.editor->change_count;
    screen.canvas_press = press;
    screen.canvas_drag = std::move(drag);
    ui.mouse_down[0] = true;
  }
  geom::PlanPoint top_left() const { return den_room_const().outline[0]; }
  const plan::PlanRoom& den_room_const() const {
    return screen.editor->plan.groups[den.group].rooms[den.room];
  }
};

// The length is taken from x alone, which holds only because the top wall is level and runs left
// to right.
plan::PlacedSpan window_on_top(const ItemHarness& h, units::Length from, units::Length width) {
  const auto& outline = h.den_room_const().outline;
  plan::PlacedSpan w;
  w.wall = 0;
  w.from_corner = from;
  w.width = width;
  w.wall_start = outline[0];
  w.wall_end = outline[1];
  w.wall_length = outline[1].x - outline[0].x;
  return w;
}

TEST(ItemDrags, AWindowStopsAtItsWallsEndInWholeInchesUnlessAlt) {
  for (const bool alt : {false, true}) {
    ItemHarness h;
    h.den_room().windows = {window_on_top(h, 384, 480)};
    const geom::PlanPoint o = h.top_left();
    const units::Length wall = h.den_room().windows[0].wall_length;
    h.ui.mods.alt = alt;
    // The press is 96 into the window, at 384 + 96 = 480 along the wall, and that grab distance
    // goes into the drag.
    h.start(screen::WindowSlideDrag{h.den, 0, 96, 384, 480, 384}, {o.x + 480, o.y});
    h.move_by(1, 0);  // four sixteenths
    const auto& slid = std::get<screen::WindowSlideDrag>(*h.screen.canvas_drag);
    EXPECT_EQ(slid.offset, alt ? 388 : 384) << alt;
    // Far past the wall's end: the window stops with its far end on the corner, at 2304 - 480 =
    // 1824. That is 114 whole inches, so Alt makes no difference here.
    h.move_by(2000, 0, 4);
    EXPECT_EQ(std::get<screen::WindowSlideDrag>(*h.screen.canvas_drag).offset, wall - 480);
    EXPECT_EQ(h.release(), (screen::CanvasAction{screen::MoveWindow{h.den, 0, wall - 480}}));
  }
}

TEST(ItemDrags, ADoorsNearEndPastItsFarEndLeavesAnInch) {
  ItemHarness h;
  const auto& outline = h.den_room().outline;
  plan::PlanDoor door;
  door.wall_start = outline[0];
  door.wall_end = outline[1];
  door.wall_length = outline[1].x - outline[0].x;
  door.placed_offset = 480;
  door.width = 576;
  h.den_room().doors = {door};
  const geom::PlanPoint o = h.top_left();
  h.start(screen::OpeningEndDrag{h.den, 0, false, 0, 480, 576, 480, 576}, {o.x + 480, o.y});
  h.move_by(400, 0, 4);
  // The near end is asked to go to 480 + 1600 = 2080, past the far end at 480 + 576 = 1056. The
  // far end stays put and 16 is left, so the offset is 1040.
  EXPECT_EQ(h.release(), (screen::CanvasAction{screen::ResizeOpening{0, h.den, 0, 1040, 16}}));
}

TEST(ItemDrags, AFurnitureCornerKeepsItsSidesBetweenSixInchesAndAHundredFeet) {
  struct Case {
    float dx;
    units::Length width;
  };
  // The piece starts 576 wide. 400 points left would take off 1,600 and turn it inside out, so it
  // stops at 96; 6,000 points right would make it 24,576, so it stops at 19,200.
  const Case cases[] = {{-400, 96}, {6000, 19'200}};
  for (const Case& c : cases) {
    ItemHarness h;
    const geom::PlanPoint o = h.top_left();
    const geom::PlanBox box{o.x + 192, o.y + 192, o.x + 768, o.y + 576};
    plan::PlanFurniture piece;
    piece.box = box;
    h.den_room().furniture = {piece};
    // Corner 2 is the one at max x and max y, so min x must not move whichever limit is met.
    h.start(screen::FurnitureCornerDrag{h.den, 0, 2, box, box}, {box.max_x, box.max_y});
    h.move_by(c.dx, 0, 5);
    const auto& sized = std::get<screen::FurnitureCornerDrag>(*h.screen.canvas_drag);
    EXPECT_EQ(sized.box.max_x - sized.box.min_x, c.width) << c.dx;
    EXPECT_EQ(sized.box.min_x, box.min_x);
    EXPECT_EQ(screen::canvas_action_kind(h.release()), 13);
  }
}

TEST(ItemDrags, ASlantedMeasuredWallStaysAndAWallBroughtBackReportsNothing) {
  ItemHarness h;
  const geom::PlanPoint o = h.top_left();
  const std::vector<geom::PlanPoint> slanted{o, {o.x + 960, o.y + 480}, {o.x, o.y + 960}};
  // Pressed at the middle of wall 0, which runs 960 across and 480 down.
  h.start(screen::RoomWallDrag{"LS2", slanted, 0, false, 0, 0, std::nullopt, {0, 0}, {}, {}},
          {o.x + 480, o.y + 240});
  h.move_by(40, 0, 2);
  EXPECT_FALSE(std::get<screen::RoomWallDrag>(*h.screen.canvas_drag).moved);
  EXPECT_EQ(screen::canvas_action_kind(h.release()), 255);

  ItemHarness back;
  const std::vector<geom::PlanPoint> corners = back.den_room().outline;
  // Alt keeps the move as the pointer gives it: 40 points is exactly 160.
  back.ui.mods.alt = true;
  back.start(screen::RoomWallDrag{"D1", corners, 1, true, 0, 0, std::nullopt, {0, 0}, {}, {}},
             {corners[1].x, corners[1].y + 480});
  back.move_by(40, 0, 2);
  EXPECT_EQ(std::get<screen::RoomWallDrag>(*back.screen.canvas_drag).move.x, 160);
  back.move_by(-40, 0, 2);
  EXPECT_EQ(screen::canvas_action_kind(back.release()), 255);
  // The same drag without the way back does report, so the 255 above comes from the wall's return
  // and not from a drag that never took hold.
  back.start(screen::RoomWallDrag{"D1", corners, 1, true, 0, 0, std::nullopt, {0, 0}, {}, {}},
             {corners[1].x, corners[1].y + 480});
  back.move_by(40, 0, 2);
  EXPECT_EQ(back.release(), (screen::CanvasAction{screen::MoveWall{"D1", 1, 160, 0}}));
}

TEST(ItemDrags, ADrawnRoomsWallLandsOnItsNeighbourCornersLine) {
  // An L: wall 1 (x = right) between the top and the notch; the corner
  // after it, the notch's, stands on the line x = o.x + 1152.
  ItemHarness h;
  const geom::PlanPoint o = h.top_left();
  const std::vector<geom::PlanPoint> ell{o,
                                         {o.x + 2304, o.y},
                                         {o.x + 2304, o.y + 960},
                                         {o.x + 1152, o.y + 960},
                                         {o.x + 1152, o.y + 1920},
                                         {o.x, o.y + 1920}};
  // 283 points left is 1,132 sixteenths: 20 short of the notch's line,
  // within the 3-inch tolerance.
  h.start(screen::RoomWallDrag{"D1", ell, 1, true, 0, 0, std::nullopt, {0, 0}, {}, {}},
          {o.x + 2304, o.y + 480});
  h.move_by(-283, 0, 1);
  const auto& drag = std::get<screen::RoomWallDrag>(*h.screen.canvas_drag);
  EXPECT_EQ(drag.move, (geom::PlanPoint{-1152, 0}));
  ASSERT_TRUE(drag.moved);
  EXPECT_EQ(drag.moved->outline[1].x, o.x + 1152);
  // Past the tolerance the wall stays where the pointer put it.
  ItemHarness far;
  far.start(screen::RoomWallDrag{"D1", ell, 1, true, 0, 0, std::nullopt, {0, 0}, {}, {}},
            {o.x + 2304, o.y + 480});
  // 260 points is 1,040 sixteenths, 112 short of the notch's line, while the tolerance is only 48.
  far.move_by(-260, 0, 1);
  EXPECT_NE(std::get<screen::RoomWallDrag>(*far.screen.canvas_drag).move.x, -1152);
}

TEST(ItemDrags, ACornerDragReshapesAndBackReportsNothing) {
  ItemHarness h;
  const std::vector<geom::PlanPoint> corners = h.den_room().outline;
  h.ui.mods.alt = true;
  h.start(screen::RoomCornerDrag{"D1", corners, 2, {}, {}}, corners[2]);
  h.move_by(20, 20, 2);
  // The action carries the whole ring, with corner 2 moved by 20 points, or 80 sixteenths, each
  // way and the others untouched.
  std::vector<geom::PlanPoint> moved = corners;
  moved[2] = {corners[2].x + 80, corners[2].y + 80};
  EXPECT_EQ(h.release(), (screen::CanvasAction{screen::ReshapeRoom{"D1", moved}}));
  h.start(screen::RoomCornerDrag{"D1", corners, 2, {}, {}}, corners[2]);
  h.move_by(20, 20, 2);
  h.move_by(-20, -20, 2);
  EXPECT_EQ(screen::canvas_action_kind(h.release()), 255);
}

TEST(ItemDrags, TheStartMarkLandsOnACornerOrSaysItStays) {
  ItemHarness h;
  const std::vector<geom::PlanPoint> corners = h.den_room().outline;
  screen::StartMarkDrag mark;
  mark.room = h.den;
  mark.candidates = {{corners[0], 255}};
  // The mark is copied into the drag, so the later starts begin from the same state whatever this
  // one did to its copy.
  h.start(mark, corners[0]);
  h.move_by(150, 150, 3);  // the middle of nothing
  EXPECT_EQ(h.release(), (screen::CanvasAction{screen::CanvasMessage{
                             "The start corner stays where it was: let go of the start mark on a "
                             "corner to move it."}}));
  h.start(mark, corners[0]);
  h.move_to_plan(corners[2]);
  h.frame();
  EXPECT_EQ(h.release(), (screen::CanvasAction{screen::StartAtCorner{"D1", 2}}));
  h.start(mark, corners[0]);
  // Moved off first, so that the release ends a real drag that came home rather than a click.
  h.move_by(6, 0, 2);
  h.move_to_plan(corners[0]);
  EXPECT_EQ(screen::canvas_action_kind(h.release()), 255) << "its own corner again";
}

}  // namespace
}  // namespace plyfold::app::canvas
