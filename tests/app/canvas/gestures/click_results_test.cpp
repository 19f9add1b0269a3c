/*
 * Checks what the canvas says and does when the user points at, presses or drags rooms: the
 * wording of snap, drag and start hints, where a tag stands beside the pointer, and how a press or
 * click changes the pick. The text tests are plain calls with literal answers. The pick tests open
 * the editor fixture, look a room up by id and pass its group and room numbers on; press_pick and
 * click_on_hit then change the pick or the wall edit they are handed, and click_on_hit also
 * returns an action. The tag tests work in screen points, first for the spot alone and then for
 * the pills painted there.
 */
#include "app/canvas/gestures/click_results.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/canvas/painters/recording_painter.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/wall_words.hpp"

namespace plyfold::app::canvas {
namespace {

TEST(ClickResults, SnapTextsWithAndWithoutAName) {
  // A row is tried twice, with the name "Den" and with no name. Kinds 1, 3 and 6 expect the same
  // words both times, which shows that their text ignores the name.
  struct Row {
    std::uint8_t kind;
    const char* named;
    const char* bare;
  };
  // Lengths count sixteenths of an inch, so 64 is 4 inches. The string must outlive the rows,
  // because row 2 keeps a pointer into it.
  const std::string wall = "Snapped: " + plan::walls::length_label(64) + " wall";
  const Row rows[] = {
      {0, "Door to door with Den", "Snapped: door to door"},
      {1, "Snapped: closet corner", "Snapped: closet corner"},
      {2, "Wall shared with Den", wall.c_str()},
      {3, "Snapped: 4\" off the wall end", "Snapped: 4\" off the wall end"},
      {4, "On Den's corner", "Snapped: on a corner"},
      {5, "On Den's wall", "Snapped: on the wall"},
      {6, "Snapped: square or 45°", "Snapped: square or 45°"},
      {7, "Lined up with Den", "Lined up"},
      {8, "No wall: floor to floor with Den", "No wall: floor to floor"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(snap_text(row.kind, "Den", 64), row.named);
    EXPECT_EQ(snap_text(row.kind, std::nullopt, 64), row.bare);
  }
  // A name ending in s takes a bare apostrophe, where "Den" above becomes "Den's".
  EXPECT_EQ(snap_text(4, "Bess", 64), "On Bess' corner");
}

TEST(ClickResults, DragStatusLines) {
  using Lines = std::vector<std::string>;
  // The line speaks of the other choice than snap_text does for the same number: 2 reads as a
  // shared wall there and gives a "no wall" hint here, while 8 reads as no wall there and gives
  // the shared wall here.
  EXPECT_EQ(drag_status_lines(2, DragSnap{"Den", std::nullopt, 0, true}),
            Lines{"Drag toward it: no wall"});
  EXPECT_EQ(drag_status_lines(8, DragSnap{"Den", std::nullopt, 0, true}),
            Lines{"Wall shared with Den"});
  EXPECT_EQ(drag_status_lines(8, DragSnap{}), Lines{});
  // With no room named, the last flag is enough to bring a line for 8, where the default DragSnap
  // above gives an empty list.
  EXPECT_EQ(drag_status_lines(8, DragSnap{std::nullopt, std::nullopt, 0, true}),
            Lines{"Let go of Ctrl: wall shared"});
  EXPECT_EQ(drag_status_lines(2, DragSnap{}), Lines{"Hold Ctrl: no wall"});
  EXPECT_EQ(drag_status_lines(2, DragSnap{std::nullopt, "Study", 64, false}),
            Lines{plan::walls::length_label(64) + " gap to Study"});
}

TEST(ClickResults, TagSpotsStayInsideAndAvoidWhatTheyCan) {
  // The tag is 80 by 20 and stands 14 points off the pointer on both axes. At x 780 the right side
  // would end at 780 + 14 + 80 = 874, past 800, so it goes left to 780 - 14 - 80 = 686. At y 590
  // the lower spot would end at 624, past 600, so it goes up to 590 - 14 - 20 = 556.
  const ui::Rect bounds{0, 0, 800, 600};
  // Room to the right and below: right-below.
  EXPECT_EQ(tag_spot(bounds, {100, 100}, 80, 20, {}), (ScreenPoint{114, 114}));
  // Near the right edge: left of the pointer.
  EXPECT_EQ(tag_spot(bounds, {780, 100}, 80, 20, {}), (ScreenPoint{686, 114}));
  // Near the bottom: above it.
  EXPECT_EQ(tag_spot(bounds, {100, 590}, 80, 20, {}), (ScreenPoint{114, 556}));
  // Every candidate overlaps: the least overlap, not the first.
  const std::vector<ui::Rect> avoid{{0, 0, 800, 130}, {0, 0, 120, 600}};
  // At (114, 114) the tag covers 80 × 16 of the top band and 6 × 20 of the left one, 1400 in all.
  // One row of 24 points lower it has left the top band and covers just the 6 × 20 = 120 of the
  // left one, so that row wins.
  const ScreenPoint least = tag_spot(bounds, {100, 100}, 80, 20, avoid);
  EXPECT_EQ(least, (ScreenPoint{114, 114 + 24 * 1}));
  // Every candidate overlaps one box alike: the earlier, right-below, row 0.
  const std::vector<ui::Rect> all{{0, 0, 800, 600}};
  EXPECT_EQ(tag_spot(bounds, {400, 300}, 80, 20, all), (ScreenPoint{414, 314}));
  // No candidate inside at all: held inside the bounds.
  EXPECT_EQ(tag_spot({0, 0, 50, 30}, {10, 10}, 80, 20, {}), (ScreenPoint{24, 6}));
}

TEST(ClickResults, StartHints) {
  // Corner numbers count from 0 in the code and from 1 in the words, so 2 reads "Corner 3". A
  // number in the last argument names a corner of the room's box instead, 0 for lower left and 3
  // for upper left. With the flag false and no box corner, the text is "Measured start" whatever
  // the number.
  EXPECT_EQ(start_corner_text(false, 0, 0), "Lower left of its box (outside the room)");
  EXPECT_EQ(start_corner_text(true, 0, std::nullopt), "Corner 1");
  EXPECT_EQ(start_corner_text(false, 3, std::nullopt), "Measured start");
  EXPECT_EQ(count_from_here_text(false, 0, 3), "Upper left of its box: let go to count from here");
  EXPECT_EQ(count_from_here_text(true, 2, std::nullopt), "Corner 3: let go to count from here");
  EXPECT_EQ(counting_from_here_text(), "The numbers count from here now");
  // The flag chooses which way to unlock the hint names: the menu when true, the L key when false.
  EXPECT_EQ(locked_hint("Den", true), "Den is locked: click it, then Edit > Lock or unlock.");
  EXPECT_EQ(locked_hint("Den", false), "Den is locked: click it, then press L to unlock it.");
}

TEST(ClickResults, APressAddsReplacesOrLeavesThePick) {
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  const plan::Plan& plan = editor.plan;
  const plan::RoomRef d2 = plan::snap::room_ref_by_id(plan, "D2").value();
  plan::walls::PickedRooms picked;
  picked.ids = {"D1"};
  // The last argument decides between adding and replacing: true keeps D1 and puts D2 after it,
  // false further down leaves D2 alone in the pick.
  press_pick(picked, plan, d2.group, d2.room, true);
  EXPECT_EQ(picked.ids, (std::vector<std::string>{"D1", "D2"}));
  picked.ids = {"D1"};
  press_pick(picked, plan, d2.group, d2.room, false);
  EXPECT_EQ(picked.ids, std::vector<std::string>{"D2"});
  // There is no group 999, so the press names no room. The pick must stay as it was, even though
  // false would otherwise replace it.
  press_pick(picked, plan, 999, 0, false);
  EXPECT_EQ(picked.ids, std::vector<std::string>{"D2"});
}

TEST(ClickResults, AClickOnACornerOrABoxCornerReportsItsStart) {
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  const plan::Plan& plan = editor.plan;
  const plan::RoomRef d1 = plan::snap::room_ref_by_id(plan, "D1").value();
  plan::walls::PickedRooms picked;
  screen::RoomWallEdit typing;
  // The order inside a hit's inner braces depends on its first number. For the corner hit 4 and
  // the wall hit 5 the corner or wall comes first, then group and room; for the box corner hit 14
  // group and room come first, and the box corner is the field before the braces.
  EXPECT_EQ(click_on_hit(plan, picked, typing, {4, 0, {2, d1.group, d1.room}}, {}, 0, 0),
            (screen::CanvasAction{screen::StartAtCorner{"D1", 2}}));
  EXPECT_EQ(click_on_hit(plan, picked, typing, {14, 3, {d1.group, d1.room, 0}}, {}, 0, 0),
            (screen::CanvasAction{screen::StartAtBoxCorner{"D1", 3}}));
  // A wall of the picked room is picked for its length, unless that is off.
  EXPECT_EQ(click_on_hit(plan, picked, typing, {5, 0, {1, d1.group, d1.room}}, {}, 0, 0).index(),
            screen::CanvasAction{screen::NoCanvasAction{}}.index());
  // The index comparison above checks which kind of action came back and not its contents. The
  // edit has to stay off as well, so a plain click on a wall does not start one.
  EXPECT_EQ(typing.state.kind, screen::WallEditState::Kind::Off);
  // With the edit on for the room, the same click moves it to wall 1, stores the room's id and
  // drops the typed "12", which would otherwise carry over to the wall.
  typing.state.kind = screen::WallEditState::Kind::Room;
  typing.typed = "12";
  click_on_hit(plan, picked, typing, {5, 0, {1, d1.group, d1.room}}, {}, 0, 0);
  EXPECT_EQ(typing.state, (screen::WallEditState{screen::WallEditState::Kind::Wall, 1}));
  EXPECT_EQ(typing.room_id, "D1");
  EXPECT_TRUE(typing.typed.empty());
}

TEST(ClickResults, TheStartMarkOnABoxCornerSaysItCountsFromThere) {
  job::Job job = plan::editor_fixtures::open_job();
  job.starts = std::vector<job::Start>{job::Start{"D1", 0, job::BoxCorner::upper_left}};
  // An L: the box's upper-left corner is outside the room.
  job::DrawnRoom& den = (*job.drawn)[0];
  // The box runs from 0' to 12' across and from -50' to -40', and the outline turns in at 4'0,
  // -44'0, which cuts off the box corner at 0'0, -40'0. The larger y is the upper side here, so
  // that is the upper-left corner the start names.
  den.corners = {{"4'0", "-40'0"}, {"12'0", "-40'0"}, {"12'0", "-50'0"},
                 {"0'0", "-50'0"}, {"0'0", "-44'0"},  {"4'0", "-44'0"}};
  // Opened after the start and the corners are set, since the plan under test is made from this
  // job.
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor(job);
  const plan::Plan& plan = editor.plan;
  const plan::RoomRef d1 = plan::snap::room_ref_by_id(plan, "D1").value();
  // Without a start on a box corner in the plan, the click below would not reach the case that
  // answers with a message.
  ASSERT_NE(plan::start_box_corner(plan, d1), plan::no_box_corner);
  plan::walls::PickedRooms picked;
  screen::RoomWallEdit typing;
  EXPECT_EQ(click_on_hit(plan, picked, typing, {13, 0, {d1.group, d1.room, 0}}, {}, 0, 0),
            (screen::CanvasAction{
                screen::CanvasMessage{"Den: its numbers count from this corner already."}}));
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The tag's pills: the first in the accent colours with its text 8 points
// in and 4 down, the second 4 points below it on the panel; near the
// canvas's right edge the pair goes to the left of the pointer.
TEST(ClickResults, ASnapTagPaintsItsPillsBesideThePointer) {
  RecordingPainter painter;
  const ui::Theme theme = ui::test::built_in_theme();
  const ui::ThemeColors& colors = theme.light;
  const ui::Rect rect{0, 0, 800, 600};
  const CanvasPainter canvas{screen::PanZoom{}, painter, theme, colors, rect};
  const std::vector<PlacedTag> tags =
      snap_tag(canvas, {100, 100}, "Lined up", std::string_view("with Den"), {});
  ASSERT_EQ(tags.size(), 2u);
  // Read from the theme so that the expected height follows the font: the text's size plus 4
  // points above and 4 below. The width is 48 for the text plus 8 on either side.
  const float size = theme.style(ui::StyleName::small).font.size;
  EXPECT_EQ(tags[0].box, (ui::Rect{114, 114, 114 + 48 + 16, 114 + size + 8}));
  EXPECT_EQ(tags[1].box.top, tags[0].box.bottom + 4);
  EXPECT_EQ(tags[1].text, "with Den");
  const std::vector<PaintedShape> texts = painter.of_kind(PaintedShape::Kind::text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].points[0], (ScreenPoint{122, 118}));
  EXPECT_EQ(texts[0].color, colors.accent);
  EXPECT_EQ(texts[1].color, colors.muted);
  // Fills are recorded as meshes and edges as polylines, and the painter keeps paint order, so
  // index 0 is the first pill in both lists.
  const std::vector<PaintedShape> fills = painter.of_kind(PaintedShape::Kind::mesh);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].color, colors.accent_soft);
  EXPECT_EQ(fills[1].color, colors.panel);
  const std::vector<PaintedShape> edges = painter.of_kind(PaintedShape::Kind::polyline);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[0].color, colors.accent);
  EXPECT_EQ(edges[1].color, colors.plan_edge);
  // Every point of the pill's edge stays in its box.
  for (const ScreenPoint p : edges[0].points) {
    // The hundredth of a point allows for float rounding in the points of the edge.
    EXPECT_GE(p.x, tags[0].box.left - 0.01f);
    EXPECT_LE(p.x, tags[0].box.right + 0.01f);
    EXPECT_GE(p.y, tags[0].box.top - 0.01f);
    EXPECT_LE(p.y, tags[0].box.bottom + 0.01f);
  }

  RecordingPainter edge_painter;
  const CanvasPainter near_edge{screen::PanZoom{}, edge_painter, theme, colors, rect};
  // With no second text there is a single pill. It is 64 wide, so right of the pointer it would
  // end at 780 + 14 + 64 = 858, past the canvas's 800.
  const std::vector<PlacedTag> left = snap_tag(near_edge, {780, 100}, "Lined up", std::nullopt, {});
  ASSERT_EQ(left.size(), 1u);
  EXPECT_LT(left[0].box.right, 780);
}

}  // namespace
}  // namespace plyfold::app::canvas
