/*
 * Draws small floor plans from boxes, opens an editor on them, merges rooms by id and compares the
 * result with exact refusal codes, message wording, undo labels and saved job state. Two ways of
 * merging are exercised: merge_picked, whose result is looked up among the drawn rooms, and
 * merge_keeping_parts, whose result is an entry in the job's merges listing its parts. Most tests
 * share a fixture that snapshots the job right after opening, so a refusal can be shown to change
 * nothing and one undo to restore everything. The last tests cover the choice of a new merge id
 * and build their jobs by hand. The messages are compared word for word, so rewording one in the
 * merge code means changing it here too.
 */
#include "plan/edit/shapes/merge_command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "job/checks/lookup.hpp"
#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "plan/edit/shapes/merge_drawn.hpp"
#include "plan/edit/shapes/merge_kept.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using namespace recompute_fixtures;

using door_edit_fixtures::door_on;

// A den 12'0 wide and a study 8'0 wide, 10'0 deep, `gap` apart.
std::vector<job::DrawnRoom> den_and_study(const char* study_west = "12'4",
                                          const char* study_east = "20'4") {
  // With the defaults the den ends at 12'0 and the study starts at 12'4, a 4" gap. Walls are
  // numbered from the top left corner: wall 1 is a box's east wall, measured from the top down,
  // and wall 3 its west wall, measured from the bottom up. The same spot on the gap therefore has
  // different distances on the two rooms.
  return {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
          drawn_box("D2", "Study", study_west, "-40'0", study_east, "-50'0")};
}

// Holds the editor under test and the job state from before the merge. Both are replaced on each
// call of merge(), so a test can run several merges in a row without one affecting the next.
class MergeCommand : public ::testing::Test {
 protected:
  // The memo is not part of the editor, so a fresh editor alone would not reset it between tests.
  void SetUp() override { clear_centre_memo(); }

  // Takes the rooms by value, so a test can go on changing its own list and merge again. The id
  // returned on success is the merged room's.
  std::expected<std::string, RefusalCode> merge(std::vector<job::DrawnRoom> rooms,
                                                std::vector<std::string> picked = {"D1", "D2"},
                                                std::vector<job::Section> sections = {}) {
    editor = editor_fixtures::open_editor(job_of(std::move(sections), std::move(rooms)));
    // Taken after opening and before merging: this is the state that a refusal must leave alone
    // and that an undo must bring back.
    before = job_state_of(editor.job);
    // "Alt" is the key name that the refusal wording quotes, as in "with Alt held".
    return merge_picked(editor, picked, "Alt");
  }

  // Checks the undo list as well as the state, since an edit that recorded a step yet left the job
  // equal would pass the second check alone. Needs `before` to belong to the current editor, which
  // merge() sees to; a test that opens its own editor has to set it.
  void expect_unchanged() {
    EXPECT_TRUE(editor.undo_steps.empty());
    EXPECT_EQ(job_state_of(editor.job), before);
  }

  // Refused as rooms a wall apart, with these words, and nothing changed.
  void expect_wall_between(const std::expected<std::string, RefusalCode>& got,
                           std::string_view words) {
    EXPECT_EQ(got, std::unexpected(RefusalCode::wall_between));
    // The message is optional, and an empty one equals no text, so a refusal that gives no words
    // fails here as well.
    EXPECT_EQ(editor.message, words);
    expect_unchanged();
  }

  // The id must be that of a drawn room in the job, because the lookup is dereferenced without a
  // check. A result of nullopt means the room has no door list at all, which is not the same as an
  // empty list.
  std::optional<std::vector<job::DrawnDoor>> drawn_room_doors(const std::string& id) const {
    return (*editor.job.drawn)[*job::find_drawn_room(editor.job, id)].doors;
  }

  PlanEditor editor;
  JobState before;
};

TEST_F(MergeCommand, TwoDrawnRoomsAWallApartWithADoorMergeThroughItsOpening) {
  std::vector<job::DrawnRoom> rooms = den_and_study();
  // The door runs from 2'0 to 5'0 down the den's east wall. Its opening is 3'0 by the 4" gap,
  // which gives the 1.00 SF in the message.
  rooms[0].doors = std::vector{door_on(1, "2'0")};
  const auto id = merge(rooms);
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  EXPECT_EQ(editor.message,
            "Merged. The 3'0 door between Den and Study is now an opening in the wall, which "
            "stays: 1.00 SF added.");
  // Merge and opening share one step, so the single undo below takes back both. The ASSERT also
  // stops the test before back() is called on an empty list.
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "merge Den and Study");
  const auto at = job::find_drawn_room(editor.job, *id);
  ASSERT_TRUE(at.has_value());
  EXPECT_FALSE((*editor.job.drawn)[*at].doors.has_value());  // the doorway became the opening
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(MergeCommand, AGapWithoutADoorIsRefusedAndFiveInchesApartIsNoGap) {
  EXPECT_EQ(merge(den_and_study()), std::unexpected(RefusalCode::wall_between));
  EXPECT_EQ(editor.message,
            "Not merged: Den and Study are 4\" apart across a wall with no door in it. Merge "
            "doesn't move rooms: drag one against the other with Alt held, or put a door on that "
            "wall, then merge.");
  expect_unchanged();

  // One inch more, 5" instead of 4", and the rooms no longer count as a wall apart: the code
  // changes from wall_between to not_one_room.
  EXPECT_EQ(merge(den_and_study("12'5", "20'5")), std::unexpected(RefusalCode::not_one_room));
  expect_unchanged();
}

TEST_F(MergeCommand, DoorsThatReachPastTheStretchOrDoNotLineUp) {
  std::vector<job::DrawnRoom> rooms = den_and_study("12'4", "20'4");
  // The study is only 6'0 deep here: the den's door at 7'0 reaches past it.
  rooms[1] = drawn_box("D2", "Study", "12'4", "-40'0", "20'4", "-46'0");
  // The door covers 5'0 to 8'0 down the den's wall and the study's wall ends at 6'0, so only 1'0
  // of the door faces the study.
  rooms[0].doors = std::vector{door_on(1, "5'0")};
  EXPECT_EQ(merge(rooms), std::unexpected(RefusalCode::wall_between));
  EXPECT_EQ(editor.message,
            "Not merged: The 3'0 door on Den is only partly on the stretch of wall that faces "
            "Study, so it can't become an opening between them, and it can't stay a door. Move the "
            "door or one of the rooms first, then merge.");

  rooms = den_and_study();
  rooms[0].doors = std::vector{door_on(1, "2'0")};
  // From the study's bottom corner the door covers 6'0 to 9'0 up, which is 1'0 to 4'0 down. The
  // den's covers 2'0 to 5'0 down, so the two overlap from 2'0 to 4'0 without matching.
  rooms[1].doors = std::vector{door_on(3, "6'0")};  // from the study's other end
  EXPECT_EQ(merge(rooms), std::unexpected(RefusalCode::wall_between));
  EXPECT_EQ(editor.message,
            "Not merged: The 3'0 door on Den and the 3'0 door on Study are on the same wall and "
            "don't line up, so the opening between the two rooms could be either. Make them the "
            "same place and width, or delete one, then merge.");
  expect_unchanged();
}

TEST_F(MergeCommand, SlantedWallsAWallApartAndNoChecksWithoutAWallThickness) {
  // The study's west wall leans 2" over its 10'0 (about 1 degree), then
  // about 6.3" (3 degrees), starting 4" from the den's east wall.
  std::vector<job::DrawnRoom> rooms = den_and_study();
  // Corner 3 is the bottom end of the study's west wall. Moving it from 12'4 to 12'6 tilts that
  // wall and leaves the top end 4" from the den.
  rooms[1].corners[3] = {"12'6", "-50'0"};
  EXPECT_EQ(merge(rooms), std::unexpected(RefusalCode::wall_between));
  EXPECT_EQ(editor.message,
            "Not merged: Den and Study face each other across slanted walls a wall apart or less. "
            "Merge doesn't move rooms: move one against the other first, then merge.");
  // At the steeper lean the walls no longer count as facing each other, so the answer is the plain
  // not_one_room instead of the advice about slanted walls.
  rooms[1].corners[3] = {"12'10 5/16", "-50'0"};
  EXPECT_EQ(merge(rooms), std::unexpected(RefusalCode::not_one_room));

  // Built by hand because merge() makes its own job and leaves no chance to change the settings
  // before the editor opens.
  job::Job job = job_of({}, den_and_study());
  job.settings = job::Settings{};
  // With a wall thickness of 0 the same 4" gap that gave wall_between above gives not_one_room.
  job.settings->wall = 0;
  editor = editor_fixtures::open_editor(std::move(job));
  const std::vector<std::string> picked{"D1", "D2"};
  EXPECT_EQ(merge_picked(editor, picked, "Alt"), std::unexpected(RefusalCode::not_one_room));
}

TEST_F(MergeCommand, AThirdPickedRoomFillsTheGapAndAnUnpickedOneStopsTheOpening) {
  std::vector<job::DrawnRoom> rooms = den_and_study();
  // The strip covers the whole gap, 12'0 to 12'4 over the full 10'0, so the three floors touch and
  // no door is needed.
  rooms.push_back(drawn_box("D3", "Strip", "12'0", "-40'0", "12'4", "-50'0"));
  const auto id = merge(rooms, {"D1", "D2", "D3"});
  EXPECT_TRUE(id.has_value()) << editor.message.value_or("");

  rooms = den_and_study();
  rooms[0].doors = std::vector{door_on(1, "2'0")};
  // The closet sits in the gap from 2'0 to 6'0 down and so covers the whole doorway, 2'0 to 5'0.
  // It is left out of the picked ids, which default to D1 and D2.
  rooms.push_back(drawn_box("D3", "Closet", "12'0", "-42'0", "12'4", "-46'0"));
  EXPECT_EQ(merge(rooms), std::unexpected(RefusalCode::wall_between));
  EXPECT_EQ(editor.message,
            "Not merged: the opening the 3'0 door between Den and Study would become runs into "
            "Closet, which isn't in the merge. Move Closet out of the way first, then merge.");
  expect_unchanged();
}

TEST_F(MergeCommand, TheBuilderGetsPlanOrderAndTheLabelKeepsPickOrder) {
  std::vector<job::DrawnRoom> rooms{drawn_box("D1", "Kitchen", "0'0", "-40'0", "12'0", "-50'0"),
                                    drawn_box("D2", "Den", "12'0", "-40'0", "20'0", "-50'0")};
  // Picked in the reverse of the drawn order, so that the label can show which of the two orders
  // it follows.
  const auto id = merge(rooms, {"D2", "D1"});
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  EXPECT_EQ(editor.undo_steps.back().label, "merge Den and Kitchen");
  // The rooms touch, nothing overlaps and there are no doors or windows to report, so a successful
  // merge leaves no message.
  EXPECT_EQ(editor.message, std::nullopt);
}

TEST_F(MergeCommand, OverlappingRoomsAreNotedAfterTheMerge) {
  // The study overlaps the den by 2'0 by 10'0 (20 SF).
  std::vector<job::DrawnRoom> rooms = den_and_study("10'0", "18'0");
  const auto id = merge(rooms);
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  EXPECT_EQ(editor.message,
            "These rooms overlapped as drawn: 200.00 SF drawn, 180.00 SF as one room.");
}

TEST_F(MergeCommand, StairsAreLeftToTheMergeThatKeepsItsParts) {
  std::vector<job::DrawnRoom> rooms = den_and_study("12'0", "20'0");
  rooms.push_back(drawn_stairs());
  // One staircase among the picked ids is enough for the refusal, even next to an ordinary drawn
  // room.
  EXPECT_EQ(merge(rooms, {"D1", "S9"}), std::unexpected(RefusalCode::stairs));
  expect_unchanged();
}

TEST_F(MergeCommand, AMergeThatKeepsItsPartsRecordsEachRoomOnce) {
  editor = editor_fixtures::open_editor(job_of({}, den_and_study("12'0", "20'0")));
  // D1 is given twice, but the parts and the label below name it once. The label made by
  // merge_picked differs: it repeats a room picked twice.
  const std::vector<std::string> picked{"D1", "D2", "D1"};
  const auto kept = merge_keeping_parts(editor, picked);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(*kept, "M1");
  ASSERT_TRUE(editor.job.merges.has_value());
  EXPECT_EQ(editor.job.merges->front().parts, (std::vector<std::string>{"D1", "D2"}));
  EXPECT_EQ(editor.job.merges->front().name, "Den");
  EXPECT_EQ(editor.undo_steps.back().label, "merge Den and Study");
}

// A room picked twice is one room of the merge: its door into the hall
// beyond is one door out of the merge before and after, not a door lost.
TEST_F(MergeCommand, ARoomPickedTwiceWithADoorOutStillMerges) {
  std::vector<job::DrawnRoom> rooms = den_and_study("12'0", "20'0");
  rooms.push_back(drawn_box("D3", "Hall", "20'0", "-40'0", "24'0", "-50'0"));
  // This door is on the study's east wall at 20'0, where the unpicked hall begins. It stays on the
  // outside of the merged room and must survive as its one door.
  rooms[1].doors = std::vector{door_on(1, "2'0")};
  const auto id = merge(rooms, {"D2", "D1", "D2"});
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  EXPECT_EQ(editor.message, std::nullopt);
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  // The label follows the picks as given, so the study appears twice although it is merged once.
  EXPECT_EQ(editor.undo_steps.back().label, "merge Study, Den and Study");
  ASSERT_EQ(drawn_room_doors(*id).value_or(std::vector<job::DrawnDoor>{}).size(), 1u);
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(MergeCommand, DoorsAtOnePlaceOnBothWallsAreOneOpeningDrawnOnBothRooms) {
  std::vector<job::DrawnRoom> rooms = den_and_study();
  rooms[0].doors = std::vector{door_on(1, "2'0")};
  // 5'0 to 8'0 up from the bottom is 2'0 to 5'0 down, exactly the den's door. Matching doors count
  // as one opening, so the area is 1.00 SF and not 2.00.
  rooms[1].doors = std::vector{door_on(3, "5'0")};  // the same 3'0, from the study's end
  const auto id = merge(rooms);
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  EXPECT_EQ(editor.message,
            "Merged. The 3'0 door between Den and Study, drawn on both rooms, is now one opening "
            "in the wall, which stays: 1.00 SF added.");
  EXPECT_FALSE(drawn_room_doors(*id).has_value());
}

TEST_F(MergeCommand, ADoorOnAGapIsNoOpeningUnlessEveryRoomIsDrawn) {
  // Den and Study kept as one merged room; Hall 4" east of the study with
  // a door on its west wall.
  job::Job job = job_of({}, {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
                             drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0"),
                             drawn_box("D3", "Hall", "20'4", "-40'0", "24'4", "-50'0")});
  (*job.drawn)[2].doors = std::vector{door_on(3, "2'0")};
  // M1 is a merge that keeps its parts, not a drawn room, and that alone rules out the opening:
  // the hall's door does face the study across a 4" gap.
  job.merges = std::vector<job::Merge>{{"M1", "Den", {"D1", "D2"}, std::nullopt}};
  editor = editor_fixtures::open_editor(std::move(job));
  // The editor was opened without merge(), so the snapshot that expect_unchanged() compares with
  // is taken here.
  before = job_state_of(editor.job);
  const std::vector<std::string> picked{"M1", "D3"};
  EXPECT_EQ(merge_picked(editor, picked, "Alt"), std::unexpected(RefusalCode::wall_between));
  // The merged room goes by its own name, Den, although the wall in question belongs to the study.
  // Hall is named first even though M1 was picked first.
  EXPECT_EQ(editor.message,
            "Not merged: there is a door on the wall between Hall and Den, and a door only "
            "becomes an opening when every room in the merge is a room you drew. Draw a box "
            "across the doorway instead, then merge.");
  expect_unchanged();
}

// The merge's words run: what the builder left, then "Merged. " with the
// openings, then the overlap.
TEST_F(MergeCommand, WordsRunBuildersNoteThenOpeningsThenOverlap) {
  // Den and Study touch; Hall stands 4" east of the study, whose east wall
  // has a door; a closet drawn over Hall's corner overlaps it by 1'0 by
  // 1'0; the den's window on the wall it shares with the study ends up
  // inside.
  std::vector<job::DrawnRoom> rooms{drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
                                    drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0"),
                                    drawn_box("D3", "Hall", "20'4", "-40'0", "28'4", "-50'0"),
                                    drawn_box("D4", "Closet", "27'4", "-40'0", "30'4", "-41'0")};
  // Covers 2'0 to 5'0 down the wall facing the hall, so its opening adds 3'0 by 4", or 1.00 SF.
  rooms[1].doors = std::vector{door_on(1, "2'0")};
  job::Window window;
  // Wall 1 is the den's east wall at 12'0, which the study touches along its full length, so no
  // outside wall is left for the window.
  window.wall = 1;
  window.from_corner = "6'0";
  window.width = "2'0";
  rooms[0].windows = std::vector{window};
  const auto id = merge(rooms, {"D1", "D2", "D3", "D4"});
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  // The rooms add up to 120 + 80 + 80 + 3 = 283 SF, and the 1 SF shared by closet and hall leaves
  // 282. The 1.00 SF of the opening is in neither figure.
  EXPECT_EQ(editor.message,
            "A window on Den no longer fits its wall after the merge. Merged. The 3'0 door between "
            "Study and Hall is now an opening in the wall, which stays: 1.00 SF added. These rooms "
            "overlapped as drawn: 283.00 SF drawn, 282.00 SF as one room.");
}

// A door whose doorway another picked room already floors is not made an
// opening (its strip would be floor twice, and the merged floor would not
// add up): the doors on a gap are filtered by the picked floor.
TEST_F(MergeCommand, DoorsOnAGapAreFilteredByThePickedFloor) {
  std::vector<job::DrawnRoom> rooms = den_and_study();
  rooms[0].doors = std::vector{door_on(1, "2'0")};
  // A 4" strip filling the gap just where the door is, 2'0 to 5'0 down.
  rooms.push_back(drawn_box("D3", "Strip", "12'0", "-42'0", "12'4", "-45'0"));
  const auto id = merge(rooms, {"D1", "D2", "D3"});
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  // The strip already joins the den and the study, so the merge goes through. The door has no wall
  // left to sit on and is reported as dropped, with no "Merged." sentence for an opening.
  EXPECT_EQ(editor.message, "1 door dropped: it no longer sits on a wall.");
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

// The study's door touches the den's end to end: no overlap, so each is
// an opening of its own, the den's (the first room's) first though it is
// the lower, and the gap's two are worded as one sentence.
TEST_F(MergeCommand, DoorsTouchingEndToEndAreTwoOpeningsTheFirstRoomsFirst) {
  std::vector<job::DrawnRoom> rooms = den_and_study();
  rooms[0].doors = std::vector{door_on(1, "5'0")};         // 5'0 to 8'0 down
  rooms[1].doors = std::vector{door_on(3, "5'0", "2'6")};  // 2'6 to 5'0 down
  editor = editor_fixtures::open_editor(job_of({}, rooms));
  const std::vector<std::string> picked{"D1", "D2"};
  // Calls the step that returns the openings themselves, since the message gives only their
  // number. The merge further down opens a new editor and does not build on this one.
  const auto outcome = merge_rooms(editor, picked, "Alt");
  ASSERT_TRUE(outcome.has_value());
  ASSERT_EQ(outcome->openings.size(), 2u);
  using Doors = std::vector<std::pair<std::string, std::size_t>>;
  // Each pair is a room id and the door's index in that room's list. A door drawn on one room only
  // gives an opening with a single pair.
  EXPECT_EQ(outcome->openings[0].doors, (Doors{{"D1", 0}}));
  EXPECT_EQ(outcome->openings[1].doors, (Doors{{"D2", 0}}));

  const auto id = merge(rooms);
  ASSERT_TRUE(id.has_value()) << editor.message.value_or("");
  // The widths 3'0 and 2'6 make 5'6 of opening across a 4" wall: 5.5 / 3 = 1.83 SF.
  EXPECT_EQ(editor.message,
            "Merged. The 2 doors between Den and Study are now openings in the wall, which stays: "
            "1.83 SF added.");
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "merge Den and Study");
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

// A measured room is no room the user drew: a door on the wall between it
// and a drawn room is refused.
TEST_F(MergeCommand, ADoorBetweenAMeasuredAndADrawnRoomIsRefused) {
  // The measured front room is 10'0 by 12'0; the den stands 4" west of it
  // with a door in its east wall.
  std::vector<job::DrawnRoom> rooms{drawn_box("D1", "Den", "-8'4", "0'0", "-0'4", "-12'0")};
  // The door is on the den's east wall at -0'4, the side towards the measured room.
  rooms[0].doors = std::vector{door_on(1, "2'0")};
  expect_wall_between(
      merge(rooms, {"D1", "LS1"}, {row_section()}),
      "Not merged: there is a door on the wall between Front room and Den, and a door only "
      "becomes an opening when every room in the merge is a room you drew. Draw a box across the "
      "doorway instead, then merge.");
}

// A hole's walls face into the hole, away from the floor: a room drawn in
// another room's hole, a wall from its edge, stands a wall apart from it.
TEST_F(MergeCommand, ARoomInAnotherRoomsHoleIsAWallApartFromIt) {
  // The den is 9'4 square inside a 10'0 square hole, which leaves 4" on all four sides.
  std::vector<job::DrawnRoom> rooms{drawn_box("D1", "Hall", "0'0", "-40'0", "30'0", "-70'0"),
                                    drawn_box("D2", "Den", "10'4", "-50'4", "19'8", "-59'8")};
  rooms[0].holes = std::vector<std::vector<job::TextPoint>>{
      {{"10'0", "-50'0"}, {"20'0", "-50'0"}, {"20'0", "-60'0"}, {"10'0", "-60'0"}}};
  expect_wall_between(merge(rooms),
                      "Not merged: Hall and Den are 4\" apart across a wall with no door in it. "
                      "Merge doesn't move rooms: drag one against the other with Alt held, or put "
                      "a door on that wall, then merge.");
}

// Each helper below puts an id in one place of the job, and the table combines two places per
// case. Some helpers append and others replace the whole list, so a case should not use the same
// replacing helper twice.
TEST(NewMergeId, SkipsIdsTheJobUsesAnywhere) {
  const auto merge = [](job::Job& job, const char* id) {
    if (!job.merges) job.merges.emplace();
    job.merges->push_back({id, "A", {}, std::nullopt});
  };
  const auto drawn = [](job::Job& job, const char* id) {
    if (!job.drawn) job.drawn.emplace();
    job.drawn->push_back(recompute_fixtures::drawn_box(id, "Den", "0'0", "0'0", "1'0", "-1'0"));
  };
  // Only the window's room reference is set and no room with that id exists. The id still counts
  // as taken, as it does for the layout, details and furniture entries below.
  const auto window = [](job::Job& job, const char* id) {
    job.windows = std::vector<job::PlacedWindow>{{id, 0, "1'0", "3'0"}};
  };
  const auto laid = [](job::Job& job, const char* id) {
    job.layout.emplace();
    job.layout->rooms.push_back(recompute_fixtures::room_layout(id));
  };
  const auto detailed = [](job::Job& job, const char* id) {
    job.details = std::vector<job::PlacedDetails>(1);
    job.details->front().room = id;
  };
  const auto furnished = [](job::Job& job, const char* id) {
    job.furniture = std::vector<job::PlacedFurniture>(1);
    job.furniture->front().room = id;
  };
  const auto measured = [](job::Job& job, const char* id) {
    job.sections = {recompute_fixtures::row_section()};
    job.sections.front().rooms.front().id = id;
  };
  using Take = std::function<void(job::Job&, const char*)>;
  // The first helper always gets M1 and the second M2. A result of M3 therefore needs both places
  // to be searched: overlooking the first would give M1, and overlooking the second would give M2.
  struct Case {
    const char* what;
    Take first;
    Take second;
    const char* want;
  };
  const Case cases[] = {
      {"nothing taken", nullptr, nullptr, "M1"},
      {"a merge and a placed window's room", merge, window, "M3"},
      {"a merge and a drawn room", merge, drawn, "M3"},
      {"a drawn room and a layout entry", drawn, laid, "M3"},
      {"placed details and furniture", detailed, furnished, "M3"},
      {"a measured room and a merge", measured, merge, "M3"},
      {"only the second", nullptr, window, "M1"},
  };
  for (const Case& c : cases) {
    job::Job job;
    // A nullptr in the table becomes an empty std::function, which tests false and is skipped.
    if (c.first) c.first(job, "M1");
    if (c.second) c.second(job, "M2");
    EXPECT_EQ(new_merge_id(job), c.want) << c.what;
  }
}

}  // namespace
}  // namespace plyfold::plan::edit

namespace plyfold::plan::edit {
namespace {

// The index of the wall of the outline whose two ends both have x = `x`.
std::size_t wall_at_x(const Ring& outline, units::Length x) {
  // The modulo pairs the last corner with the first, so the closing wall is tried too. Exact
  // comparison works because the callers pass an x read from the same outline. If no wall matches,
  // the result is outline.size(), which is not a valid wall index.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (outline[i].x == x && outline[(i + 1) % outline.size()].x == x) return i;
  }
  return outline.size();
}

TEST(MergeKeepingParts, AMergedRoomTakesInAnotherRoomAndItsWindowsFollowOrDrop) {
  clear_centre_memo();
  job::Job job = job_of({}, {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
                             drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0"),
                             drawn_box("D3", "Hall", "20'0", "-40'0", "24'0", "-50'0")});
  job.merges = std::vector<job::Merge>{{"M1", "Den", {"D1", "D2"}, std::nullopt}};
  // Opened once without windows, only to learn how M1's outline numbers its walls. The job is
  // copied in, so the windows can be added to it afterwards.
  PlanEditor editor = editor_fixtures::open_editor(job);
  const auto m1 = snap::room_ref_by_id(editor.plan, "M1");
  ASSERT_TRUE(m1.has_value());
  // A reference into the editor's plan, which the second opening below replaces. The wall numbers
  // are plain values taken before that and remain usable; `merged` is not to be read afterwards.
  const PlanRoom& merged = editor.plan.groups[m1->group].rooms[m1->room];
  const units::Length west = std::ranges::min(merged.outline, {}, &geom::PlanPoint::x).x;
  const units::Length east = std::ranges::max(merged.outline, {}, &geom::PlanPoint::x).x;
  const std::uint64_t west_wall = wall_at_x(merged.outline, west);
  const std::uint64_t east_wall = wall_at_x(merged.outline, east);
  // The hall joins at 20'0, M1's east wall. The two windows there end up inside the merged room
  // and are dropped, while the one on the west wall at 0'0 keeps its place.
  job.windows = std::vector<job::PlacedWindow>{{"M1", west_wall, "1'0", "3'0"},
                                               {"M1", east_wall, "1'0", "2'0"},
                                               {"M1", east_wall, "5'0", "2'0"}};
  clear_centre_memo();
  editor = editor_fixtures::open_editor(job);
  const JobState before = job_state_of(editor.job);

  const std::vector<std::string> picked{"M1", "D3"};
  const auto id = merge_keeping_parts(editor, picked);
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(*id, "M2");  // M1 is still the job's while the id is chosen
  ASSERT_TRUE(editor.job.merges.has_value());
  // M1's entry is replaced, not nested: the new merge lists the drawn rooms D1 and D2 themselves,
  // followed by D3.
  ASSERT_EQ(editor.job.merges->size(), 1u);
  EXPECT_EQ(editor.job.merges->front().parts, (std::vector<std::string>{"D1", "D2", "D3"}));
  ASSERT_TRUE(editor.job.windows.has_value());
  ASSERT_EQ(editor.job.windows->size(), 1u);
  // The surviving window has to name the new id, because M1 is no longer a merge in the job.
  EXPECT_EQ(editor.job.windows->front().room, "M2");
  EXPECT_EQ(editor.job.windows->front().from_corner, "1'0");
  EXPECT_EQ(editor.message, "2 windows on Den no longer fit their walls after the merge.");
  ASSERT_EQ(editor.undo_steps.size(), 1u);  // the windows joined the merge's step
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST(MergeKeepingParts, RefusesStairsPartsAndFloorsThatDoNotMeet) {
  clear_centre_memo();
  job::Job job =
      job_of({}, {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
                  drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0"),
                  drawn_box("D3", "Hall", "30'0", "-40'0", "34'0", "-50'0"), drawn_stairs()});
  // One editor serves all the cases, which works because a refused merge leaves no trace. The
  // empty undo list after the loop confirms it for all of them together.
  PlanEditor editor = editor_fixtures::open_editor(job);
  struct Case {
    std::vector<std::string> picked;
    RefusalCode code;
  };
  // An unknown id gives nothing_to_do, and the same room twice counts as one room, hence
  // select_two_rooms. Den and Hall are 18'0 apart, from 12'0 to 30'0, so their floors don't meet.
  const Case cases[] = {{{"D1", "D9"}, RefusalCode::nothing_to_do},
                        {{"D1", "S9"}, RefusalCode::stairs},
                        {{"D1", "D1"}, RefusalCode::select_two_rooms},
                        {{"D1", "D3"}, RefusalCode::not_one_room}};
  for (const Case& c : cases)
    EXPECT_EQ(merge_keeping_parts(editor, c.picked), std::unexpected(c.code));
  EXPECT_TRUE(editor.undo_steps.empty());
}

}  // namespace
}  // namespace plyfold::plan::edit
