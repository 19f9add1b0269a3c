/*
 * Puts doors and doorwalls on room walls and checks where they land, which refusal comes back and
 * what the editor then says. put_door_on_wall fits a door to a drawn room's wall; add_door_to_wall
 * takes the width from the settings, and add_doorwall also serves measured rooms. A door on the
 * edge two rooms share can change the other room's Less doors figure, and note_frame words that
 * change after the action's own text. The same porch job runs through nearly all the tests, with
 * undo_edit used to show that an edit can be taken back whole.
 */
#include "plan/edit/moves/door_placing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/edit/shapes/reshape.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/walls/note_frame.hpp"

namespace plyfold::plan::edit {
namespace {

using door_edit_fixtures::porch_on_the_north_wall;
using door_edit_fixtures::two_room_job;
using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using recompute_fixtures::drawn_box;

using recompute_fixtures::foot;
using recompute_fixtures::inch;

// The section of two measured rooms, the porch drawn flush against the
// front room's north wall, and one more drawn room well away from both.
job::Job porch_job(job::DrawnRoom other = drawn_box("D2", "Nook", "100'0", "0'0", "110'0",
                                                    "-10'0")) {
  job::Job job = two_room_job();
  // The order matters: doors_of and the tests reach the porch as index 0 and the other room as
  // index 1.
  job.drawn = std::vector<job::DrawnRoom>{porch_on_the_north_wall(), std::move(other)};
  return job;
}

std::vector<job::DrawnDoor> doors_of(const PlanEditor& editor, std::size_t drawn) {
  // A room with no list reads as one with an empty list, so callers can compare without asking
  // first.
  return (*editor.job.drawn)[drawn].doors.value_or(std::vector<job::DrawnDoor>{});
}

// The kind keeps its default; a test that expects a doorwall sets it on the result.
job::DrawnDoor door(std::uint64_t wall, std::string from, std::string width) {
  job::DrawnDoor d;
  d.wall = wall;
  d.from_corner = std::move(from);
  d.width = std::move(width);
  return d;
}

struct SizeCase {
  const char* what;
  const char* east;  // the nook's first wall runs from 100'0 to here
  // Where the middle of the door is asked for, measured along the wall from its start.
  units::Length spot;
  std::optional<std::string> from;  // nothing: refused as too short
  std::string width;
};

TEST(PutDoorOnWall, WidthAndStartFollowTheWall) {
  // Four inches stay clear at both ends of the wall, and the door shrinks to what is left: 3'6
  // less 0'8 gives 2'10, starting at 0'4 wherever it was asked for. An 8 inch wall leaves nothing.
  // On the 10'0 wall a 3'0 door asked at 0 would begin before the corner, so it is pushed along to
  // 0'4.
  const SizeCase cases[] = {
      {"under 9 inches", "100'8", 4 * inch, std::nullopt, ""},
      {"2'0 wall", "102'0", 1 * foot, "0'4", "1'4"},
      {"3'6 wall, asked at its start", "103'6", 0, "0'4", "2'10"},
      {"3'6 wall, asked in its middle", "103'6", 21 * inch, "0'4", "2'10"},
      {"3'6 wall, asked at its end", "103'6", 42 * inch, "0'4", "2'10"},
      {"10'0 wall, asked at 0", "110'0", 0, "0'4", "3'0"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const job::Job job = porch_job(drawn_box("D2", "Nook", "100'0", "0'0", c.east, "-10'0"));
    PlanEditor editor = open_editor(job);
    const auto put = put_door_on_wall(editor, "D2", 0, c.spot, 3 * foot, job::DoorKind::door);
    if (!c.from) {
      EXPECT_EQ(put, std::unexpected(RefusalCode::door_does_not_fit));
      EXPECT_EQ(editor.job, job);
      EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
      continue;
    }
    // A success returns the new door's index in the room's list, 0 here because the nook had none.
    EXPECT_EQ(put, 0u);
    EXPECT_EQ(doors_of(editor, 1), (std::vector{door(0, *c.from, c.width)}));
    EXPECT_EQ(after_of(editor), (After{1, "door on Nook", 0, 1}));
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, job);
  }
}

TEST(PutDoorOnWall, AskedOverADoorGoesToTheNearestFreeSpotBesideIt) {
  job::Job job = porch_job();
  (*job.drawn)[0].doors = std::vector{door(0, "3'0", "3'0")};
  // The spot, 4'6, is the middle of the door already there, which takes 3'0 to 6'0. Before it only
  // 0'4 to 3'0 is free, 2'8 and too short for a 3'0 door, so the new one starts at 6'0, touching
  // the old one.
  PlanEditor editor = open_editor(job);
  const auto put =
      put_door_on_wall(editor, "D1", 0, 4 * foot + 6 * inch, 3 * foot, job::DoorKind::doorwall);
  EXPECT_EQ(put, 1u);
  job::DrawnDoor added = door(0, "6'0", "3'0");
  added.kind = job::DoorKind::doorwall;
  EXPECT_EQ(doors_of(editor, 0), (std::vector{door(0, "3'0", "3'0"), added}));
  EXPECT_EQ(after_of(editor), (After{1, "door on Porch", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(PutDoorOnWall, AWallFullOfDoorsAndWindowsTakesNoMore) {
  job::Job job = porch_job();
  (*job.drawn)[0].doors = std::vector{door(0, "0'4", "3'0"), door(0, "3'4", "3'0")};
  (*job.drawn)[0].windows = std::vector<job::Window>{{0, "6'4", "3'0"}};
  // The two doors and the window follow one another from 0'4 to 9'4 without a gap. The window has
  // to count as taken, or there would be room for a third door.
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(put_door_on_wall(editor, "D1", 0, 5 * foot, 3 * foot, job::DoorKind::door),
            std::unexpected(RefusalCode::door_does_not_fit));
  EXPECT_EQ(editor.job, job);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(PutDoorOnWall, OnTheEdgeSharedWithAMeasuredRoomOnlyWithNoWallThickness) {
  // The porch's third wall lies along the front room's north wall.
  job::Job job = porch_job();
  PlanEditor walled = open_editor(job);
  EXPECT_EQ(put_door_on_wall(walled, "D1", 2, 5 * foot, 3 * foot, job::DoorKind::door),
            std::unexpected(RefusalCode::open_floor));
  EXPECT_EQ(walled.job, job);
  EXPECT_EQ(after_of(walled), (After{0, std::nullopt, 0, 0}));

  // A wall setting of 0 is what turns the open_floor refusal into a door. With its middle at 5'0
  // and 3'0 wide, it starts at 3'6.
  job.settings = job::Settings{};
  job.settings->wall = 0;
  PlanEditor open = open_editor(job);
  const std::uint64_t before = open.change_count;
  EXPECT_EQ(put_door_on_wall(open, "D1", 2, 5 * foot, 3 * foot, job::DoorKind::door), 0u);
  EXPECT_EQ(doors_of(open, 0), (std::vector{door(2, "3'6", "3'0")}));
  EXPECT_EQ(open.undo_steps.size(), 1u);
  EXPECT_EQ(open.change_count, before + 1);
  ASSERT_TRUE(undo_edit(open));
  EXPECT_EQ(open.job, job);
}

TEST(PutDoorOnWall, RefusalsComeInTheirOrder) {
  job::Job job = porch_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  // Locking the stairs as well shows the order: put_door_on_wall answers stairs even though they
  // are locked, while punch_out answers locked for them.
  job.locked = std::vector<std::string>{"D1", "S9"};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(put_door_on_wall(editor, "S9", 0, 0, 3 * foot, job::DoorKind::door),
            std::unexpected(RefusalCode::stairs));
  EXPECT_EQ(put_door_on_wall(editor, "D1", 0, 0, 3 * foot, job::DoorKind::door),
            std::unexpected(RefusalCode::locked));
  // LS1 is a measured room, which put_door_on_wall does not serve; add_doorwall does.
  EXPECT_EQ(put_door_on_wall(editor, "LS1", 0, 0, 3 * foot, job::DoorKind::door),
            std::unexpected(RefusalCode::nothing_to_do));
  // The nook is a box with walls 0 to 3, so 4 is the first number past the end.
  EXPECT_EQ(put_door_on_wall(editor, "D2", 4, 0, 3 * foot, job::DoorKind::door),
            std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(editor.job, job);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(AddDoorToWall, TakesTheDoorSettingAndLeavesNoMessageWithoutANote) {
  job::Job job = porch_job();
  job.settings = job::Settings{};
  // The setting is 2'8. Half of that, 1'4, taken from the spot at 5'0 gives the start at 3'8.
  job.settings->door = 2 * foot + 8 * inch;
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(add_door_to_wall(editor, "D2", 0, 5 * foot), 0u);
  EXPECT_EQ(doors_of(editor, 1), (std::vector{door(0, "3'8", "2'8")}));
  EXPECT_EQ(editor.message, std::nullopt);
  EXPECT_FALSE(editor.in_edit);
  EXPECT_EQ(after_of(editor), (After{1, "door on Nook", 0, 1}));
}

TEST(AddDoorToWall, ADoorThatMovesAnotherRoomsLessDoorsSaysSoUnlessInsideAnotherAction) {
  job::Job job = porch_job();
  job.settings = job::Settings{};
  job.settings->wall = 0;
  PlanEditor editor = open_editor(job);
  ASSERT_EQ(add_door_to_wall(editor, "D1", 2, 5 * foot), 0u);
  ASSERT_TRUE(editor.message.has_value());
  EXPECT_TRUE(editor.message->starts_with("Door added. ")) << *editor.message;

  PlanEditor inner = open_editor(job);
  // A raised flag means that an outer action is running, so add_door_to_wall adds its door without
  // a message and leaves the flag up. Clearing it would tell the outer action's later steps that
  // nothing is running.
  inner.in_edit = true;
  ASSERT_EQ(add_door_to_wall(inner, "D1", 2, 5 * foot), 0u);
  EXPECT_EQ(inner.message, std::nullopt);
  EXPECT_TRUE(inner.in_edit);
}

TEST(AddDoorwall, OnADrawnRoomAndOnAMeasuredRoom) {
  const job::Job job = porch_job();
  PlanEditor editor = open_editor(job);
  // A doorwall is 6'0 wide here, so with its middle at 5'0 it starts at 2'0.
  const auto drawn = add_doorwall(editor, "D2", 0, 5 * foot);
  EXPECT_EQ(drawn, (walls::DoorReference{"D2", 0, 0, true, false}));
  job::DrawnDoor added = door(0, "2'0", "6'0");
  added.kind = job::DoorKind::doorwall;
  EXPECT_EQ(doors_of(editor, 1), (std::vector{added}));
  EXPECT_EQ(after_of(editor), (After{1, "doorwall on Nook", 0, 1}));

  // The front room's west wall: the sheet's own door is its first opening.
  const auto measured = add_doorwall(editor, "LS1", 3, 6 * foot);
  // The index is 1 because the new opening goes behind the one from the sheet, and that is also
  // why back() finds it below.
  EXPECT_EQ(measured, (walls::DoorReference{"LS1", 1, 0, false, true}));
  const job::Opening& opening = editor.job.sections[0].rooms[0].openings->back();
  EXPECT_EQ(opening.kind, job::DoorKind::doorwall);
  EXPECT_TRUE(opening.yours);
  EXPECT_EQ(after_of(editor), (After{2, "doorwall on Front room", 0, 2}));
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(DroppedDoorsStatus, NoneLeavesTheMessage) {
  PlanEditor editor = open_editor();
  editor.message = "Flipped.";
  dropped_doors_status(editor, 0);
  EXPECT_EQ(editor.message, "Flipped.");
  // From one door up the message is replaced, not added to, so "Flipped." is gone. The wording
  // also changes between one and several.
  dropped_doors_status(editor, 1);
  EXPECT_EQ(editor.message, "1 door dropped: it no longer sits on a wall.");
  dropped_doors_status(editor, 3);
  EXPECT_EQ(editor.message, "3 doors dropped: they no longer sit on a wall.");
}

// The porch with a door on the wall it shares with the front room, which
// the front room's Less doors figure counts while no wall stands between.
PlanEditor porch_door_editor() {
  job::Job job = porch_job();
  job.settings = job::Settings{};
  job.settings->wall = 0;
  (*job.drawn)[0].doors = std::vector{door(2, "3'6", "3'0")};
  return open_editor(job);
}

TEST(ReshapeNotes, ALessDoorsChangeElsewhereIsWordedAfterTheReshape) {
  PlanEditor editor = porch_door_editor();
  // The porch is 1920 units, 10 feet, square with its lower edge at c.y, and plan y grows
  // downwards. Taking 192 from its rows lifts it one foot and leaves its shape as it was.
  const geom::PlanPoint c = editor.plan.centre;
  // Lifted a foot off the front room, the door with it.
  const std::vector<geom::PlanPoint> lifted{
      {c.x, c.y - 2112}, {c.x + 1920, c.y - 2112}, {c.x + 1920, c.y - 192}, {c.x, c.y - 192}};
  ASSERT_EQ(reshape_room(editor, "D1", lifted), RefusalCode::done);
  ASSERT_TRUE(editor.message.has_value());
  EXPECT_TRUE(editor.message->starts_with("Reshaped. Front room's Less doors went from "))
      << *editor.message;
  // Wall number and offset count from the room's own corners, so moving the whole outline does not
  // change them.
  EXPECT_EQ(doors_of(editor, 0), (std::vector{door(2, "3'6", "3'0")}));
}

TEST(ReshapeNotes, ADroppedDoorIsSaidBeforeTheNote) {
  PlanEditor editor = porch_door_editor();
  const geom::PlanPoint c = editor.plan.centre;
  // The room shrinks to 384 units, 2 feet, across. The door stood between 3'6 and 6'6 on the old
  // 10'0 wall, so none of the wall that is left lies under it.
  const std::vector<geom::PlanPoint> narrow{
      {c.x, c.y - 1920}, {c.x + 384, c.y - 1920}, {c.x + 384, c.y}, {c.x, c.y}};
  ASSERT_EQ(reshape_room(editor, "D1", narrow), RefusalCode::done);
  EXPECT_TRUE(doors_of(editor, 0).empty());
  ASSERT_TRUE(editor.message.has_value());
  // The text on the dropped door takes the place of "Reshaped." and the note on the other room
  // follows it.
  EXPECT_TRUE(editor.message->starts_with(
      "1 door dropped: it no longer sits on a wall. Front room's Less doors went from "))
      << *editor.message;
}

TEST(NoteFrame, AFrameInsideAFrameLeavesOneNote) {
  job::Job job = porch_job();
  job.settings = job::Settings{};
  job.settings->wall = 0;
  PlanEditor editor = open_editor(job);
  // Both frames see the same change in the front room's figure. Only the outer one writes, with
  // its own opening words, while the inner one still passes the door's index through.
  const auto added = walls::note_frame(editor, "Outer.", [&] {
    return walls::note_frame(editor, "Door added.", [&] {
      return put_door_on_wall(editor, "D1", 2, 5 * foot, 3 * foot, job::DoorKind::door);
    });
  });
  ASSERT_EQ(added, 0u);
  ASSERT_TRUE(editor.message.has_value());
  EXPECT_TRUE(editor.message->starts_with("Outer. Front room's Less doors went from "))
      << *editor.message;
  EXPECT_EQ(editor.message->find("Door added."), std::string::npos);
  // The second search starts one character past the first hit, so finding nothing means that the
  // note is there once.
  EXPECT_EQ(editor.message->find("Less doors", editor.message->find("Less doors") + 1),
            std::string::npos);
  EXPECT_FALSE(editor.in_edit);
}

}  // namespace
}  // namespace plyfold::plan::edit
