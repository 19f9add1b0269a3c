/*
 * Checks the edits to a room's doors: deleting one, changing its width, finding the wall it stands
 * on and working out a placement with it moved. A door is known by its room id and its index in
 * that room's openings, and a separate list of placed doors refers to it by the same pair, so an
 * edit has to keep the two in step. The tests compare the job, the placed list and the undo steps
 * after each edit. A refused edit must leave the job equal to what it was and add no undo step.
 */
#include "plan/walls/opening_edits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan::walls {
namespace {

using namespace door_edit_fixtures;
using editor_fixtures::After;
using editor_fixtures::after_of;

// The front room with the sheet's door (0) and two of the user's doors on
// its north wall, 1'0 and 6'0 from the corner; the dining room with one of
// the user's, 2'0 along its north wall.
job::Job three_doors_job() {
  job::Job job = two_room_job();
  front_room(job).openings->push_back(your_door(0, 1));
  front_room(job).openings->push_back(your_door(0, 1, "2'0"));
  dining_room(job).openings = std::vector<job::Opening>{your_door(0, 1)};
  // The DS1 entry sits between the two LS1 entries, so the tests can tell whether an edit keeps
  // the list's order and leaves the other room's entry alone.
  place_door(job, "LS1", 1, "1'0");
  place_door(job, "DS1", 0, "2'0");
  place_door(job, "LS1", 2, "6'0");
  return job;
}

// Removing the last opening resets the optional list instead of leaving it empty. The door's
// placed entry goes in the same edit, so a single undo brings back both and the job equals the
// starting one.
TEST(DeleteOpeningDoor, TheOnlyOpeningLeavesNoList) {
  PlanEditor editor = editor_of(three_doors_job());
  const std::uint64_t count = editor.change_count;
  EXPECT_EQ(delete_opening_door(editor, "DS1", 0), RefusalCode::done);
  EXPECT_FALSE(dining_room(editor.job).openings.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "delete door on DS1", 0, count + 1}));
  const std::vector<job::PlacedDoor> want{{"LS1", 1, "1'0"}, {"LS1", 2, "6'0"}};
  EXPECT_EQ(placed(editor), want);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, three_doors_job());
}

// Indexes close up after a delete: opening 2 becomes opening 1, and its placed entry must change
// from LS1 2 to LS1 1, or it would point past the end of the list. The DS1 entry keeps its index
// because it belongs to another room.
TEST(DeleteOpeningDoor, LaterOpeningsAndTheirEntriesMoveDown) {
  PlanEditor editor = editor_of(three_doors_job());
  EXPECT_EQ(delete_opening_door(editor, "LS1", 1), RefusalCode::done);
  const auto& openings = *front_room(editor.job).openings;
  ASSERT_EQ(openings.size(), 2u);
  EXPECT_FALSE(openings[0].yours);      // the sheet's door stays first
  EXPECT_EQ(openings[1].width, "2'0");  // was opening 2
  const std::vector<job::PlacedDoor> want{{"DS1", 0, "2'0"}, {"LS1", 1, "6'0"}};
  EXPECT_EQ(placed(editor), want);
  EXPECT_EQ(editor.undo_steps.back().label, "delete door on Front room");
}

TEST(DeleteOpeningDoor, Refusals) {
  job::Job locked = three_doors_job();
  locked.locked = std::vector<std::string>{"LS1"};
  struct Case {
    job::Job job;
    std::string room;
    std::uint64_t opening;
    RefusalCode want;
  };
  // LS1 has openings 0 to 2, so index 3 is the first one past the end. Opening 0 exists but came
  // from the sheet, which gives a refusal of its own instead of nothing_to_do.
  const Case cases[] = {
      {locked, "LS1", 1, RefusalCode::locked},
      {three_doors_job(), "XX", 0, RefusalCode::nothing_to_do},
      {three_doors_job(), "LS1", 3, RefusalCode::nothing_to_do},
      {two_room_job(), "DS1", 0, RefusalCode::nothing_to_do},     // no openings at all
      {three_doors_job(), "LS1", 0, RefusalCode::measured_room},  // the sheet shows it
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(c.job);
    const job::Job before = editor.job;
    EXPECT_EQ(delete_opening_door(editor, c.room, c.opening), c.want) << c.room << c.opening;
    EXPECT_EQ(editor.job, before);
    EXPECT_TRUE(editor.undo_steps.empty());
  }
}

// The delete would set its own label, but a label given from outside takes its place. The pending
// label must be empty afterwards, or it would carry over to a later edit.
TEST(DeleteOpeningDoor, AnOuterLabelWins) {
  PlanEditor editor = editor_of(three_doors_job());
  with_undo_label(editor, "tidy up", [&] { return delete_opening_door(editor, "LS1", 2); });
  EXPECT_EQ(editor.undo_steps.back().label, "tidy up");
  EXPECT_FALSE(editor.pending_label.has_value());
}

// The 3'0 door 2'0 (384) along the front room's 10'0 north wall.
TEST(SetOpeningDoorWidth, KeepsTheMiddleInsideTheWall) {
  struct Case {
    units::Length width;
    RefusalCode want;
    std::string placed;  // the new spot
  };
  // The door starts at 384 and is 576 wide, so its middle is at 672. Width 480 starts at 672 - 240
  // = 432, which is 2'3. Width 1920 would start at -288, is moved to 0 and just fills the wall.
  // Width 16 starts at 664, or 3'5 1/2, and is the narrowest accepted here, as 15 is refused.
  const Case cases[] = {
      {480, RefusalCode::done, "2'3"},   // the middle stays at 3'6
      {1920, RefusalCode::done, "0'0"},  // the whole wall
      {1921, RefusalCode::door_does_not_fit, "2'0"},
      {15, RefusalCode::door_does_not_fit, "2'0"},
      {16, RefusalCode::done, "3'5 1/2"},
  };
  for (const Case& c : cases) {
    job::Job job = two_room_job();
    front_room(job).openings->push_back(your_door(0, 1));
    place_door(job, "LS1", 1, "2'0");
    PlanEditor editor = editor_of(job);
    EXPECT_EQ(set_opening_door_width(editor, "LS1", 1, c.width), c.want) << c.width;
    EXPECT_EQ(placed(editor).at(0).from_corner, c.placed) << c.width;
    // A refusal must leave the old width text as well as the old spot, so both are checked in
    // either case.
    const bool done = c.want == RefusalCode::done;
    EXPECT_EQ((*front_room(editor.job).openings)[1].width,
              done ? units::length_text(c.width) : "3'0");
    EXPECT_EQ(editor.undo_steps.size(), done ? 1u : 0u);
    if (done) {
      EXPECT_EQ(editor.undo_steps.back().label, "door width on Front room");
    }
  }
}

// A door with no placed entry is taken to start at the corner, so its middle is at 288. Width 384
// then starts at 288 - 192 = 96, or 0'6. The edit also adds the entry that was missing, which
// fixes the door's spot from then on.
TEST(SetOpeningDoorWidth, WithoutASpotItCountsFromTheCorner) {
  struct Case {
    units::Length width;
    std::string placed;
  };
  const Case cases[] = {{384, "0'6"}, {768, "0'0"}};  // (3'0 − 2'0) / 2; grown: 0
  for (const Case& c : cases) {
    job::Job job = two_room_job();
    dining_room(job).openings = std::vector<job::Opening>{your_door(0, 1)};
    PlanEditor editor = editor_of(job);
    EXPECT_EQ(set_opening_door_width(editor, "DS1", 0, c.width), RefusalCode::done);
    const std::vector<job::PlacedDoor> want{{"DS1", 0, c.placed}};
    EXPECT_EQ(placed(editor), want) << c.width;
  }
}

TEST(SetOpeningDoorWidth, Refusals) {
  job::Job locked = three_doors_job();
  locked.locked = std::vector<std::string>{"LS1"};
  struct Case {
    job::Job job;
    std::string room;
    std::uint64_t opening;
    units::Length width;
    RefusalCode want;
  };
  // For the 8'0 case, the door at 192 has its middle at 480. Half of 1536 is 768, so the start
  // would be -288 and is moved to 0. The door then ends at 1536, past the start of the next door
  // at 1152.
  const Case cases[] = {
      {locked, "LS1", 1, 480, RefusalCode::locked},
      {three_doors_job(), "XX", 1, 480, RefusalCode::nothing_to_do},
      {three_doors_job(), "LS1", 5, 480, RefusalCode::nothing_to_do},
      {three_doors_job(), "LS1", 0, 480, RefusalCode::spot_measured},
      // Grown to 8'0 it starts at 0 and runs over the 2'0 door at 6'0.
      {three_doors_job(), "LS1", 1, 1536, RefusalCode::door_does_not_fit},
      {three_doors_job(), "LS1", 1, 0, RefusalCode::door_does_not_fit},
      {east_door_job(), "LS1", 1, 1920, RefusalCode::door_does_not_fit},  // does not solve
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(c.job);
    const job::Job before = editor.job;
    EXPECT_EQ(set_opening_door_width(editor, c.room, c.opening, c.width), c.want)
        << c.room << c.opening << " " << c.width;
    EXPECT_EQ(editor.job, before);
    EXPECT_TRUE(editor.undo_steps.empty());
  }
}

// Each width change is its own undo step, with or without an outer label, so two undos are needed
// to return to the starting job. Both steps then wait in the redo list.
TEST(SetOpeningDoorWidth, UndoBringsTheDoorBack) {
  PlanEditor editor = editor_of(three_doors_job());
  ASSERT_EQ(set_opening_door_width(editor, "LS1", 2, 480), RefusalCode::done);
  with_undo_label(editor, "outer", [&] { return set_opening_door_width(editor, "LS1", 2, 576); });
  EXPECT_EQ(editor.undo_steps.back().label, "outer");
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, three_doors_job());
  EXPECT_EQ(editor.redo_steps.size(), 2u);
}

// The wall can be looked up from the editor or from its groups alone, with the same result. An
// index out of range for the door, the room or the group gives no value.
TEST(DoorWallEnds, TheWallOfAMeasuredRoomsOpening) {
  const PlanEditor editor = editor_of(three_doors_job());
  const RoomRef front{0, 0};
  const auto ends = door_wall_ends(editor, front, 1);
  ASSERT_TRUE(ends.has_value());
  EXPECT_EQ(ends->wall_start, (geom::PlanPoint{0, 0}));
  EXPECT_EQ(ends->wall_end, (geom::PlanPoint{1920, 0}));
  EXPECT_EQ(door_wall_ends(editor.plan.groups, front, 1), ends);
  EXPECT_FALSE(door_wall_ends(editor, front, 7));
  EXPECT_FALSE(door_wall_ends(editor, RoomRef{0, 9}, 1));
  EXPECT_FALSE(door_wall_ends(editor, RoomRef{9, 0}, 1));
}

// The new placement is returned and the editor, which is const here, keeps its own. The moved
// door's entry changes in place: 240 sixteenths are 15 inches, so 1'0 becomes 1'3 while the list
// order stays.
TEST(PlacementWithDoorMoved, WritesTheDoorsEntry) {
  const PlanEditor editor = editor_of(three_doors_job());
  const auto moved = placement_with_door_moved(editor.job, editor.plan.groups, {0, 0}, 1, 240);
  ASSERT_TRUE(moved.has_value());
  const std::vector<job::PlacedDoor> want{{"LS1", 1, "1'3"}, {"DS1", 0, "2'0"}, {"LS1", 2, "6'0"}};
  EXPECT_EQ(moved->doors, want);
  EXPECT_EQ(placement_with_door_moved(editor.job, editor.plan.groups, {0, 0}, 9, 0).error(),
            RefusalCode::nothing_to_do);
  EXPECT_EQ(placement_with_door_moved(editor.job, editor.plan.groups, {4, 0}, 0, 0).error(),
            RefusalCode::nothing_to_do);

  // A copy of the groups lets the test change one door's flags while the job stays the same.
  std::vector<PlanGroup> groups = editor.plan.groups;
  groups[0].rooms[0].doors[1].at_measured = true;
  EXPECT_EQ(placement_with_door_moved(editor.job, groups, {0, 0}, 1, 0).error(),
            RefusalCode::spot_measured);
  // Cleared again so that the next refusal can come only from the drawn flag.
  groups[0].rooms[0].doors[1].at_measured = false;
  groups[0].rooms[0].doors[1].source->drawn = true;
  EXPECT_EQ(placement_with_door_moved(editor.job, groups, {0, 0}, 1, 0).error(),
            RefusalCode::nothing_to_do);
}

}  // namespace
}  // namespace plyfold::plan::walls
