/*
 * Checks the words and places the canvas shows for a click, press or drag, and what a click
 * changes in the pick and in the wall typing. The text helpers and the tag placer take plain
 * values and are compared with exact results. The press and click tests open an editor from the
 * shared fixtures, look rooms up by id and pass on their group and room indices. The pick and the
 * typing state are changed in place, so later checks in a test can rest on what earlier calls
 * left.
 */
#include "app/canvas/click_results.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/box_start.hpp"
#include "plan/editor_fixtures.hpp"
#include "plan/snap_set.hpp"
#include "plan/wall_words.hpp"

namespace plyfold::app::canvas {
namespace {

// Each kind is asked with a room name and without. Kinds 1, 3 and 6 mention no room, so both
// columns hold the same text.
TEST(ClickResults, SnapTextsWithAndWithoutAName) {
  struct Row {
    std::uint8_t kind;
    const char* named;
    const char* bare;
  };
  // Built from length_label so the row follows that label's format. The row keeps only the pointer
  // from c_str(), so the string has to outlive the table.
  const std::string wall = "Snapped: " + plan::length_label(64) + " wall";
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
  // A name ending in s takes a bare apostrophe, where Den takes 's.
  EXPECT_EQ(snap_text(4, "Bess", 64), "On Bess' corner");
}

TEST(ClickResults, DragStatusLines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(drag_status_lines(2, DragSnap{"Den", std::nullopt, 0, true}),
            Lines{"Drag toward it: no wall"});
  EXPECT_EQ(drag_status_lines(8, DragSnap{"Den", std::nullopt, 0, true}),
            Lines{"Wall shared with Den"});
  EXPECT_EQ(drag_status_lines(8, DragSnap{}), Lines{});
  EXPECT_EQ(drag_status_lines(8, DragSnap{std::nullopt, std::nullopt, 0, true}),
            Lines{"Let go of Ctrl: wall shared"});
  EXPECT_EQ(drag_status_lines(2, DragSnap{}), Lines{"Hold Ctrl: no wall"});
  // The gap line takes the place of the Ctrl hint that 2 gives without a gap.
  EXPECT_EQ(drag_status_lines(2, DragSnap{std::nullopt, "Study", 64, false}),
            Lines{plan::length_label(64) + " gap to Study"});
}

TEST(ClickResults, TagSpotsStayInsideAndAvoidWhatTheyCan) {
  // The tag stands 14 points off the pointer: 100 + 14 = 114 to the right and below, 780 - 14 - 80
  // = 686 to the left, 590 - 14 - 20 = 556 above. It changes sides because 780 + 14 + 80 = 874
  // passes 800 and 590 + 14 + 20 = 624 passes 600.
  const ui::Rect bounds{0, 0, 800, 600};
  // Room to the right and below: right-below.
  EXPECT_EQ(tag_spot(bounds, {100, 100}, 80, 20, {}), (ScreenPoint{114, 114}));
  // Near the right edge: left of the pointer.
  EXPECT_EQ(tag_spot(bounds, {780, 100}, 80, 20, {}), (ScreenPoint{686, 114}));
  // Near the bottom: above it.
  EXPECT_EQ(tag_spot(bounds, {100, 590}, 80, 20, {}), (ScreenPoint{114, 556}));
  // Every candidate overlaps: the least overlap, not the first.
  const std::vector<ui::Rect> avoid{{0, 0, 800, 130}, {0, 0, 120, 600}};
  // At (114, 114) the tag covers 80 x 16 of the top strip and 6 x 20 of the left one. One step of
  // 24 down clears the top strip and leaves 120 square points, which going further down would not
  // lessen.
  const ScreenPoint least = tag_spot(bounds, {100, 100}, 80, 20, avoid);
  EXPECT_EQ(least, (ScreenPoint{114, 114 + 24 * 1}));
  // No candidate inside at all: held inside the bounds.
  EXPECT_EQ(tag_spot({0, 0, 50, 30}, {10, 10}, 80, 20, {}), (ScreenPoint{24, 6}));
}

TEST(ClickResults, StartHints) {
  EXPECT_EQ(start_corner_text(false, 0, 0), "Lower left of its box (outside the room)");
  // Corner indices count from 0 and the words from 1, so index 2 below reads Corner 3. A box
  // corner is named by its side instead, 0 being lower left and 3 upper left.
  EXPECT_EQ(start_corner_text(true, 0, std::nullopt), "Corner 1");
  EXPECT_EQ(start_corner_text(false, 3, std::nullopt), "Measured start");
  EXPECT_EQ(count_from_here_text(false, 0, 3), "Upper left of its box: let go to count from here");
  EXPECT_EQ(count_from_here_text(true, 2, std::nullopt), "Corner 3: let go to count from here");
  EXPECT_EQ(counting_from_here_text(), "The numbers count from here now");
  EXPECT_EQ(locked_hint("Den", true), "Den is locked: click it, then Edit > Lock or unlock.");
  EXPECT_EQ(locked_hint("Den", false), "Den is locked: click it, then press L to unlock it.");
}

TEST(ClickResults, APressAddsReplacesOrLeavesThePick) {
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  const plan::Plan& plan = editor.plan;
  const plan::RoomRef d2 = plan::room_ref_by_id(plan, "D2").value();
  plan::PickedRooms picked;
  picked.ids = {"D1"};
  press_pick(picked, plan, d2.group, d2.room, true);
  EXPECT_EQ(picked.ids, (std::vector<std::string>{"D1", "D2"}));
  picked.ids = {"D1"};
  press_pick(picked, plan, d2.group, d2.room, false);
  EXPECT_EQ(picked.ids, std::vector<std::string>{"D2"});
  // Group 999 names no room, and such a press must not empty the pick.
  press_pick(picked, plan, 999, 0, false);
  EXPECT_EQ(picked.ids, std::vector<std::string>{"D2"});
}

TEST(ClickResults, AClickOnACornerOrABoxCornerReportsItsStart) {
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  const plan::Plan& plan = editor.plan;
  const plan::RoomRef d1 = plan::room_ref_by_id(plan, "D1").value();
  plan::PickedRooms picked;
  screen::RoomWallEdit typing;
  // The three indices in a hit change places with its kind: 4 and 5 put the corner or wall first,
  // then group and room, while 14, and 13 in the last test, put group and room first. For 14 the
  // box corner is the second member, 3.
  EXPECT_EQ(click_on_hit(plan, picked, typing, {4, 0, {2, d1.group, d1.room}}, {}, 0, 0),
            (screen::CanvasAction{screen::StartAtCorner{"D1", 2}}));
  EXPECT_EQ(click_on_hit(plan, picked, typing, {14, 3, {d1.group, d1.room, 0}}, {}, 0, 0),
            (screen::CanvasAction{screen::StartAtBoxCorner{"D1", 3}}));
  // A wall of the picked room is picked for its length, unless that is off.
  EXPECT_EQ(click_on_hit(plan, picked, typing, {5, 0, {1, d1.group, d1.room}}, {}, 0, 0).index(),
            screen::CanvasAction{screen::NoCanvasAction{}}.index());
  EXPECT_EQ(typing.state.kind, screen::WallEditState::Kind::Off);
  typing.state.kind = screen::WallEditState::Kind::Room;
  // Left-over digits, which picking the wall has to clear so they do not count for its length.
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
  // The box runs from 0' to 12' and from -40' to -50'. The ring leaves out the 4' x 4' piece at
  // (0', -40'), so that corner belongs to the box alone.
  den.corners = {{"4'0", "-40'0"}, {"12'0", "-40'0"}, {"12'0", "-50'0"},
                 {"0'0", "-50'0"}, {"0'0", "-44'0"},  {"4'0", "-44'0"}};
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor(job);
  const plan::Plan& plan = editor.plan;
  const plan::RoomRef d1 = plan::room_ref_by_id(plan, "D1").value();
  // Stops the test if the start did not resolve to a box corner, as the message below would then
  // prove nothing.
  ASSERT_NE(plan::start_box_corner(plan, d1), plan::no_box_corner);
  plan::PickedRooms picked;
  screen::RoomWallEdit typing;
  EXPECT_EQ(click_on_hit(plan, picked, typing, {13, 0, {d1.group, d1.room, 0}}, {}, 0, 0),
            (screen::CanvasAction{
                screen::CanvasMessage{"Den: its numbers count from this corner already."}}));
}

}  // namespace
}  // namespace plyfold::app::canvas
