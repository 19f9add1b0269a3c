/*
 * Checks how the view moves to bring an asked-for room into sight, and how plan shapes become
 * screen bounds and outlines. The reveal tests place the Den at a chosen screen spot, leave a
 * request in reveal_room, call reveal_asked_room and compare the view before and after. The view
 * is kept, shifted, or marked as no longer fitted, and the request is used up even where nothing
 * moves. The later tests find furniture by room id and item number and expect the corners of its
 * box.
 */
#include "app/canvas/scene/room_reveal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

const ui::Rect canvas{100, 50, 900, 650};

// The open job with its view fitted, scale s, and the room Den centred
// at (cx, cy) on the screen.
screen::JobScreen screen_with_den_at(float s, float cx, float cy) {
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  screen.canvas_rect = canvas;
  screen.view.scale = s;
  screen.view.fitted = true;
  screen.view.fitted_area = screen::FittedArea{100, 50, 900, 650};
  const std::vector<std::vector<geom::PlanPoint>> den{
      plan::plan_room_by_id(screen.editor->plan, "D1")->outline};
  // The canvas and scale must be set before this measurement, as both go into it. The offset is
  // added in screen points after scaling, so adding the gap between the wanted and the measured
  // centre puts the Den there in one step.
  const ui::Rect r = plan_bounds_on_screen(den, screen.view, canvas);
  screen.view.offset.x += cx - (r.left + r.right) / 2;
  screen.view.offset.y += cy - (r.top + r.bottom) / 2;
  screen.reveal_room = "D1";
  return screen;
}

ui::Rect den_on_screen(const screen::JobScreen& screen) {
  const std::vector<std::vector<geom::PlanPoint>> den{
      plan::plan_room_by_id(screen.editor->plan, "D1")->outline};
  return plan_bounds_on_screen(den, screen.view, screen.canvas_rect);
}

TEST(RevealRoom, ARoomWellInsideStaysPut) {
  screen::JobScreen screen = screen_with_den_at(0.05f, 500, 350);
  const screen::PanZoom before = screen.view;
  reveal_asked_room(screen);
  EXPECT_EQ(screen.view, before);
  EXPECT_FALSE(screen.reveal_room);
}

TEST(RevealRoom, ARoomPartlyOutIsCentredInTheShrunkCanvas) {
  // The centre is only 20 points from the canvas's right edge at 900 and 30 from its top at 50, so
  // part of the Den lies outside the shrunk area.
  screen::JobScreen screen = screen_with_den_at(0.05f, 880, 80);
  reveal_asked_room(screen);
  const ui::Rect r = den_on_screen(screen);
  EXPECT_NEAR((r.left + r.right) / 2, 500, 1e-3);
  EXPECT_NEAR((r.top + r.bottom) / 2, 350, 1e-3);
  EXPECT_FALSE(screen.view.fitted_area);  // no longer follows the canvas
  EXPECT_TRUE(screen.view.fitted);
  EXPECT_FALSE(screen.reveal_room);
}

TEST(RevealRoom, ARoomBiggerThanTheShrunkCanvasRefitsThePlan) {
  // At scale 1 the Den is wider than 752, which is 48 less than the canvas's 800, so no shift
  // could show it whole. The reveal only clears fitted and leaves the offset alone.
  screen::JobScreen screen = screen_with_den_at(1, 500, 350);
  ASSERT_GT(den_on_screen(screen).width(), 752);
  const screen::ViewOffset offset = screen.view.offset;
  reveal_asked_room(screen);
  EXPECT_FALSE(screen.view.fitted);
  EXPECT_EQ(screen.view.offset, offset);
}

TEST(RevealRoom, NothingBeforeTheFirstFitOrForARoomThatIsGone) {
  // A fitted view would move for a Den at this spot, so an unchanged view shows that the missing
  // fit, and below the unknown id, stops the reveal.
  screen::JobScreen screen = screen_with_den_at(0.05f, 880, 80);
  screen.view.fitted = false;
  const screen::PanZoom before = screen.view;
  reveal_asked_room(screen);
  EXPECT_EQ(screen.view, before);
  EXPECT_FALSE(screen.reveal_room);  // consumed all the same

  screen = screen_with_den_at(0.05f, 880, 80);
  screen.reveal_room = "gone";
  const screen::PanZoom kept = screen.view;
  reveal_asked_room(screen);
  EXPECT_EQ(screen.view, kept);
  EXPECT_FALSE(screen.reveal_room);
}

TEST(PlanBoundsOnScreen, EmptyAndNaN) {
  screen::PanZoom view;
  view.scale = 0.5f;
  view.offset = {10, 20};
  const std::vector<std::vector<geom::PlanPoint>> none;
  EXPECT_EQ(plan_bounds_on_screen(none, view, canvas), screen::empty_rect);
  const std::vector<std::vector<geom::PlanPoint>> empty_ring{{}};
  EXPECT_EQ(plan_bounds_on_screen(empty_ring, view, canvas), screen::empty_rect);
  // The bounds span both rings: x from 0 to 32 gives 100 + 10 + 0 = 110 and 110 + 16 = 126; y from
  // -32 to 64 gives 70 - 16 = 54 and 70 + 32 = 102.
  const std::vector<std::vector<geom::PlanPoint>> rings{{{16, -32}, {32, 0}}, {{0, 64}}};
  EXPECT_EQ(plan_bounds_on_screen(rings, view, canvas), (ui::Rect{110, 54, 126, 102}));
  view.scale = std::numeric_limits<float>::infinity();  // 0 × ∞ is NaN
  const std::vector<std::vector<geom::PlanPoint>> origin{{{0, 0}}};
  EXPECT_EQ(plan_bounds_on_screen(origin, view, canvas), screen::empty_rect);
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The number is matched with the one in ref, not with the place in the list: the sofa comes first
// but answers to 3, and 0 finds nothing.
TEST(RoomItemOutline, ThePiecesBoxCornersOrNothing) {
  plan::Plan plan;
  plan.groups.emplace_back();
  plan.groups[0].rooms.emplace_back();
  plan::PlanRoom& room = plan.groups[0].rooms[0];
  room.id = "R1";
  plan::PlanFurniture sofa;
  sofa.ref = {"R1", 3, false};
  sofa.box = {10, 20, 110, 70};
  plan::PlanFurniture flat;
  flat.ref = {"R1", 4, false};
  flat.box = {10, 20, 10, 70};
  room.furniture = {sofa, flat};
  EXPECT_EQ(room_item_outline(plan, "R1", 3),
            (std::vector<geom::PlanPoint>{{10, 20}, {110, 20}, {110, 70}, {10, 70}}));
  EXPECT_FALSE(room_item_outline(plan, "R1", 4));  // no area
  EXPECT_FALSE(room_item_outline(plan, "R1", 0));
  EXPECT_FALSE(room_item_outline(plan, "R2", 3));
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

TEST(PanelItemOutlines, EachItemFoundInItsOrderTheRestSkipped) {
  screen::JobScreen screen;
  EXPECT_TRUE(panel_item_outline_list(screen).empty());  // no plan
  screen.editor = plan::editor_fixtures::open_editor();
  plan::PlanRoom* den = nullptr;
  for (plan::PlanGroup& group : screen.editor->plan.groups) {
    for (plan::PlanRoom& room : group.rooms) {
      if (room.id == "D1") den = &room;
    }
  }
  ASSERT_TRUE(den);
  plan::PlanFurniture chair;
  chair.ref = {"D1", 2, false};
  chair.box = {0, 0, 40, 30};
  plan::PlanFurniture desk;
  desk.ref = {"D1", 7, false};
  desk.box = {100, 100, 160, 130};
  den->furniture = {chair, desk};
  // The result follows this list, not the furniture's order, so desk 7 comes before chair 2. The
  // unknown room and item 5 are dropped without leaving an empty ring.
  screen.panel_item_outlines = {{"D1", 7}, {"gone", 2}, {"D1", 5}, {"D1", 2}};
  using Ring = std::vector<geom::PlanPoint>;
  EXPECT_EQ(panel_item_outline_list(screen),
            (std::vector<Ring>{Ring{{100, 100}, {160, 100}, {160, 130}, {100, 130}},
                               Ring{{0, 0}, {40, 0}, {40, 30}, {0, 30}}}));
}

}  // namespace
}  // namespace plyfold::app::canvas
