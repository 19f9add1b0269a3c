/*
 * Adds, resizes and deletes doors on the walls of measured rooms and checks the job, the undo
 * history and the editor's message afterwards. add_door_on_wall turns the point asked for into a
 * stored spot and width and records one undo step. The command forms add a note on how another
 * room's Less doors figure changed, and the shared in_edit flag keeps a command inside another one
 * quiet. The last tests look up overlaps, stored spots and whether a room can be edited.
 */
#include "plan/walls/door_commands.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/walls/door_checks.hpp"
#include "plan/walls/note_frame.hpp"
#include "plan/walls/opening_edits.hpp"

namespace plyfold::plan::walls {
namespace {

using namespace door_edit_fixtures;
using editor_fixtures::After;
using editor_fixtures::after_of;

// The field at is the middle of the door asked for, while the stored spot is its start: 960 less
// half of 576 is 672, or 3'6. A typed width is stored as text, cut down if the wall is too short;
// without one no text is stored and the width comes from the solve.
TEST(AddDoorOnWall, PutsTheUsersDoorOnTheWall) {
  struct Case {
    const char* what;
    job::Job job;
    std::string room;
    std::uint64_t wall;
    units::Length at;
    bool typed;
    units::Length width;
    std::optional<std::string> width_text;
    std::string spot;
  };
  // The dining room's short wall is the job's argument less 10'4, so 12'4 leaves 2'0. In the first
  // case the door is cut to 1'4, or 256, around the middle at 192: it starts at 192 - 128 = 64,
  // which is 0'4.
  const Case cases[] = {
      // The wall less 8 inches, in whole inches: 2'0 − 0'8.
      {"2'0 wall, 3'0 typed", narrow_dining_job("12'4"), "DS1", 0, 192, true, 576, "1'4", "0'4"},
      // 1'6 3/8 less 1'6 rounds to 0'0, then the door keeps 4 inches off the end.
      {"asked at the corner", two_room_job(), "LS1", 0, 294, true, 576, "3'0", "0'4"},
      {"the width the solve gives", two_room_job(), "LS1", 0, 960, false, 0, std::nullopt, "3'6"},
      // The solve shares the 2'0 wall out: the door is 2'0, not 3'0, and fills it.
      {"a short wall's share", narrow_dining_job("12'4"), "DS1", 0, 192, false, 0, std::nullopt,
       "0'0"},
      // 904 less half of 1153 is 327 1/2, nearer 1'8 than 1'9.
      {"an odd width", two_room_job(), "LS1", 0, 904, true, 1153, "6'0 1/16", "1'8"},
      // The sheet's door stands in the middle of the east wall, 4'6 to 7'6:
      // the spots just before and after it are as far off, the first wins.
      {"beside the sheet's door", two_room_job(), "LS1", 1, 1152, true, 576, "3'0", "1'6"},
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(c.job);
    const std::uint64_t count = editor.change_count;
    // A room may have no list of openings, which counts as 0. The new door goes to the end, so
    // this count is also the index the add has to answer.
    const std::size_t openings_before = editor.job.sections[0]
                                            .rooms[c.room == "LS1" ? 0 : 1]
                                            .openings.value_or(std::vector<job::Opening>{})
                                            .size();
    const auto answer = add_door_on_wall(editor, c.room, c.wall, c.at, c.typed, c.width, false);
    ASSERT_TRUE(answer.has_value()) << c.what << " " << static_cast<int>(answer.error());
    EXPECT_EQ(*answer, openings_before) << c.what;
    const job::Room& room = editor.job.sections[0].rooms[c.room == "LS1" ? 0 : 1];
    const job::Opening& added = room.openings->back();
    EXPECT_TRUE(added.yours);
    EXPECT_EQ(added.width, c.width_text) << c.what;
    EXPECT_EQ(added.wall, (job::WallPair{c.wall, c.wall + 1})) << c.what;
    EXPECT_FALSE(added.kind.has_value());
    // The spot is kept apart from the opening and tied to it by room id and index. Anything that
    // shifts the index without the spot would move the wrong door.
    EXPECT_EQ(placed(editor).back(), (job::PlacedDoor{c.room, *answer, c.spot})) << c.what;
    const std::string name = c.room == "LS1" ? "Front room" : "DS1";
    EXPECT_EQ(after_of(editor), (After{1, "door on " + name, 0, count + 1})) << c.what;
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, c.job) << c.what;
  }
}

TEST(AddDoorOnWall, ADoorwallAndTheLastWallClosingToCornerZero) {
  PlanEditor editor = editor_of(two_room_job());
  const auto answer = add_door_on_wall(editor, "LS1", 3, 1152, false, 0, true);
  ASSERT_TRUE(answer.has_value());
  const job::Opening& added = front_room(editor.job).openings->back();
  EXPECT_EQ(added.kind, job::DoorKind::doorwall);
  // Wall 3 is the last of four and runs from corner 3 back to corner 0, so the pair wraps round
  // instead of naming a corner 4.
  EXPECT_EQ(added.wall, (job::WallPair{3, 0}));
}

TEST(AddDoorOnWall, Refusals) {
  job::Job locked = two_room_job();
  locked.locked = std::vector<std::string>{"LS1"};
  job::Job porch = two_room_job();
  porch.drawn = std::vector<job::DrawnRoom>{porch_on_the_north_wall()};
  struct Case {
    const char* what;
    job::Job job;
    std::string room;
    std::uint64_t wall;
    RefusalCode want;
  };
  // Walls count from 0, so wall 4 is one past the front room's last. At 11'0 the dining room's
  // wall is only 8 inches long, and taking off the usual 8 inches leaves a typed door no width.
  const Case cases[] = {
      {"locked", locked, "LS1", 0, RefusalCode::locked},
      {"no such room", two_room_job(), "XX", 0, RefusalCode::nothing_to_do},
      {"no such wall", two_room_job(), "LS1", 4, RefusalCode::nothing_to_do},
      {"an 8-inch wall", narrow_dining_job("11'0"), "DS1", 0, RefusalCode::door_does_not_fit},
      {"open floor beyond", porch, "LS1", 0, RefusalCode::open_floor},
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(c.job);
    const job::Job before = editor.job;
    const auto answer = add_door_on_wall(editor, c.room, c.wall, 960, true, 576, false);
    ASSERT_FALSE(answer.has_value()) << c.what;
    EXPECT_EQ(answer.error(), c.want) << c.what;
    EXPECT_EQ(editor.job, before) << c.what;
    EXPECT_TRUE(editor.undo_steps.empty()) << c.what;
  }
}

TEST(AddDoorOnWall, APendingLabelWins) {
  PlanEditor editor = editor_of(two_room_job());
  with_undo_label(editor, "doorwall on Front room",
                  [&] { return add_door_on_wall(editor, "LS1", 0, 960, false, 0, true); });
  EXPECT_EQ(editor.undo_steps.back().label, "doorwall on Front room");
}

// A door on the front room's east wall leads into the dining room, which
// does not show it: the dining room's Less doors figure drops by its width.
TEST(DoorCommands, AddWordsTheOtherRoomsLessDoorsChange) {
  PlanEditor editor = editor_of(two_room_job());
  // A 3'0 door around 9'0 starts at 7'6, just where the sheet's door ends, so it stays where it
  // was asked for. The figure drops by its width: 41'0 - 3'0 = 38'0.
  const auto answer = add_door_command(editor, "LS1", 1, 1728, true, 576, false);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(editor.message, "Door added. DS1's Less doors went from 41'0 to 38'0.");
  // The flag has to be down again afterwards, or the next command would take itself for an inner
  // one and give no note.
  EXPECT_FALSE(editor.in_edit);

  // Deleting it puts the figure back.
  editor.message.reset();
  EXPECT_EQ(delete_door_command(editor, "LS1", *answer), RefusalCode::done);
  EXPECT_EQ(editor.message, "Door deleted. DS1's Less doors went from 38'0 to 41'0.");
}

TEST(DoorCommands, ResizeWordsTheChangeAndAnEditsOwnMessageLeads) {
  job::Job job = two_room_job();
  // The sheet's door is opening 0, so this one is 1. It is 3'0 wide, which is why the figure
  // starts at 38'0; a width of 384, or 2'0, gives 1'0 back.
  front_room(job).openings->push_back(your_door(1, 2));
  place_door(job, "LS1", 1, "9'0");
  PlanEditor editor = editor_of(job);
  EXPECT_EQ(resize_door_command(editor, "LS1", 1, 384), RefusalCode::done);
  EXPECT_EQ(editor.message, "Door resized. DS1's Less doors went from 38'0 to 39'0.");

  // A message from before the edit is dropped, while one set during the edit takes the place of
  // the frame's own words in front of the figure.
  editor.message = "kept";
  note_frame(editor, "Door resized.", [&] {
    editor.message = "Its spot was moved.";
    return set_opening_door_width(editor, "LS1", 1, 576);
  });
  EXPECT_EQ(editor.message, "Its spot was moved. DS1's Less doors went from 39'0 to 38'0.");
}

TEST(DoorCommands, NoNoteInsideAnotherEditOrWithoutAChange) {
  PlanEditor editor = editor_of(two_room_job());
  // This is the same door that gets a note in the test of adding above; here the flag alone keeps
  // the command quiet.
  editor.in_edit = true;
  ASSERT_TRUE(add_door_command(editor, "LS1", 1, 1728, true, 576, false).has_value());
  EXPECT_FALSE(editor.message.has_value());
  EXPECT_TRUE(editor.in_edit);  // the outer command clears it

  editor.in_edit = false;
  ASSERT_TRUE(add_door_command(editor, "LS1", 0, 960, true, 576, false).has_value());
  EXPECT_FALSE(editor.message.has_value());  // the north wall leads nowhere
  // There is no wall 9. A refusal must leave the flag down as well, or later commands would stay
  // silent.
  const auto refused = add_door_command(editor, "LS1", 9, 960, true, 576, false);
  EXPECT_EQ(refused.error(), RefusalCode::nothing_to_do);
  EXPECT_FALSE(editor.in_edit);
}

TEST(PlacedDoorOverlaps, SpansOfOtherDoorsOnTheSameWall) {
  job::Job job = two_room_job();
  front_room(job).openings->push_back(your_door(0, 1));         // 1: the door asked about
  front_room(job).openings->push_back(your_door(0, 1, "2'0"));  // 2: 6'0 to 8'0
  front_room(job).openings->push_back(your_door(2, 3));         // 3: 1'0 to 4'0 on another wall
  place_door(job, "LS1", 1, "1'0");
  place_door(job, "LS1", 2, "6'0");
  place_door(job, "LS1", 3, "1'0");
  const PlanEditor editor = editor_of(job);
  ASSERT_EQ(editor.solved.rooms.size(), 2u);
  struct Case {
    std::uint64_t opening;
    units::Length start;
    units::Length width;
    bool want;
  };
  // A span includes its start but not its end, so doors may touch. Door 2 takes 1152 up to 1536: a
  // width of 1 from 1535 still shares its last sixteenth, while a door starting at 1536 shares
  // nothing.
  const Case cases[] = {
      {1, 0, 1152, false},    // ends where door 2 starts
      {1, 0, 1153, true},     // one sixteenth into it
      {1, 1536, 100, false},  // starts where it ends
      {1, 1535, 1, true},
      {1, 192, 576, false},  // door 1 itself and door 3 on the other wall do not count
      {3, 0, 1920, false},   // nothing else on the south wall
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placed_door_overlaps(editor, "LS1", c.opening, c.start, c.width), c.want)
        << c.opening << " " << c.start << " " << c.width;
  }
  // An unknown room or opening answers false too, so false alone does not show that the door
  // exists.
  EXPECT_FALSE(placed_door_overlaps(editor, "DS1", 0, 0, 2000));  // no such opening
  EXPECT_FALSE(placed_door_overlaps(editor, "XX", 0, 0, 2000));
  // Spots come back in sixteenths: 6 * 192 = 1152. The sheet's door 0 was given no spot, so there
  // is none to return.
  EXPECT_EQ(placed_door_spot(editor, "LS1", 2), 1152);
  EXPECT_FALSE(placed_door_spot(editor, "LS1", 0));
}

TEST(MeasuredRoomForEdit, LockedBeforeMissing) {
  job::Job job = two_room_job();
  // The id gone is listed as locked but names no room of the job. It must still answer locked, so
  // the lock is looked up before the room.
  job.locked = std::vector<std::string>{"LS1", "gone"};
  const PlanEditor editor = editor_of(job);
  EXPECT_EQ(measured_room_for_edit(editor, "gone").error(), RefusalCode::locked);
  EXPECT_EQ(measured_room_for_edit(editor, "LS1").error(), RefusalCode::locked);
  EXPECT_EQ(measured_room_for_edit(editor, "XX").error(), RefusalCode::nothing_to_do);
  // The position is the section's index and then the room's index within it.
  EXPECT_EQ(measured_room_for_edit(editor, "DS1"), (job::RoomPosition{0, 1}));
}

}  // namespace
}  // namespace plyfold::plan::walls
