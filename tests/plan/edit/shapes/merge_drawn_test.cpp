/*
 * Merges drawn rooms through merge_into_drawn_room and checks the room that results, what is
 * carried over to it from the rooms it replaces, and the refusals. Most tests go through the
 * fixture's merge(), which builds a job, opens a fresh editor on it, keeps a snapshot and then
 * merges, so the members must be set before that call and the editor read after it. Tests that
 * need settings or starts in the job open the editor themselves. A merge that works must be a
 * single undo step that brings the snapshot back, and a refused one must leave the job as it was.
 */
#include "plan/edit/shapes/merge_drawn.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::edit {
namespace {

using namespace recompute_fixtures;

// A den 12'0 wide and a study 8'0 wide side by side, both 10'0 deep, and a
// hall well away from them.
std::vector<job::DrawnRoom> den_study_and_hall() {
  // Den and Study share the line x = 12'0 from -40'0 to -50'0, which is wall 1 (east) of the den
  // and wall 3 (west) of the study. Wall 0 is the north wall of each box. The hall starts at 40'0,
  // 20'0 clear of the study.
  return {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
          drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0"),
          drawn_box("D5", "Hall", "40'0", "-40'0", "44'0", "-50'0")};
}

using door_edit_fixtures::door_on;

// Finds a room by id, or gives null when the job has no drawn list or no room with that id. The
// pointer goes into the job's own vector, so read it before an undo or another merge replaces the
// rooms.
const job::DrawnRoom* drawn_room(const job::Job& job, std::string_view id) {
  if (!job.drawn) return nullptr;
  for (const job::DrawnRoom& room : *job.drawn) {
    if (room.id == id) return &room;
  }
  return nullptr;
}

class MergeIntoDrawnRoom : public ::testing::Test {
 protected:
  void SetUp() override { clear_centre_memo(); }

  // Each call replaces both editor and before, so checks made after several calls see only the
  // last one. The defaults pick the den and the study with no openings.
  std::expected<std::string, RefusalCode> merge(std::vector<job::DrawnRoom> rooms,
                                                std::vector<std::string> picked = {"D1", "D2"},
                                                std::vector<merge::MergeOpening> openings = {}) {
    job::Job job = job_of({}, std::move(rooms));
    job.layout = layout;
    job.locked = locked;
    editor = editor_fixtures::open_editor(std::move(job));
    // Taken from the opened editor and before the merge, so it is the state that one undo must
    // bring back and that a refusal must leave alone.
    before = job_state_of(editor.job);
    return merge_into_drawn_room(editor, picked, openings, {});
  }

  std::optional<job::Layout> layout;
  // Goes into the job that merge() builds, so setting it after that call has no effect on the
  // editor.
  std::optional<std::vector<std::string>> locked;
  PlanEditor editor;
  JobState before;
};

TEST_F(MergeIntoDrawnRoom, TwoRoomsBecomeOneDrawnRoomAsOneUndoStep) {
  const auto id = merge(den_study_and_hall());
  ASSERT_TRUE(id.has_value());
  const job::DrawnRoom* room = drawn_room(editor.job, *id);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->name, "Den");
  EXPECT_EQ(room->measured_by, "Pat");
  EXPECT_EQ(room->corners.size(), 4u);  // the corners where the walls met in line are gone
  EXPECT_EQ(drawn_room(editor.job, "D1"), nullptr);
  EXPECT_EQ(drawn_room(editor.job, "D2"), nullptr);
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "merge Den and Study");
  EXPECT_EQ(editor.message, std::nullopt);
  // The room pointer is not used after this, since undo puts the old rooms back in the list it
  // points into.
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(MergeIntoDrawnRoom, RefusesWhatItCannotMerge) {
  // Three refusals that must stay apart: an id the job does not have is nothing to do, one room
  // picked twice counts as one room and so is too few, and two real rooms that do not touch cannot
  // make one room.
  EXPECT_EQ(merge(den_study_and_hall(), {"D1", "D9"}), std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(merge(den_study_and_hall(), {"D1", "D1"}),
            std::unexpected(RefusalCode::select_two_rooms));
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(merge(den_study_and_hall(), {"D1", "D5"}), std::unexpected(RefusalCode::not_one_room));
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(MergeIntoDrawnRoom, ARoomPickedTwiceIsMergedAndNamedOnce) {
  // The label follows the order of picking with the repeat left out, while the new room's name
  // does not: the study is picked first here, yet the room is still called Den.
  const auto id = merge(den_study_and_hall(), {"D2", "D1", "D2"});
  ASSERT_TRUE(id.has_value());
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "merge Study and Den");
  EXPECT_EQ(drawn_room(editor.job, *id)->name, "Den");
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

// Rooms that close round a hole none of them had: a 4-inch slot between
// two rooms whose ends are filled is a piece of wall, a 10'0 courtyard is
// not, and neither is anything when walls have no thickness.
TEST_F(MergeIntoDrawnRoom, ANewHoleIsRefusedWithThePieceOfWallSentenceOnlyForAPieceOfWall) {
  // West and East are each 1'0 wide and fill the ends of the 4-inch strip between North and South,
  // which leaves a closed hole 8'0 long, from x 1'0 to 9'0.
  const std::vector<job::DrawnRoom> slot{drawn_box("D1", "North", "0'0", "-40'0", "10'0", "-45'0"),
                                         drawn_box("D2", "South", "0'0", "-45'4", "10'0", "-50'0"),
                                         drawn_box("D3", "West", "0'0", "-45'0", "1'0", "-45'4"),
                                         drawn_box("D4", "East", "9'0", "-45'0", "10'0", "-45'4")};
  // The four rooms leave x 10'0 to 20'0, y -50'0 to -60'0 uncovered, a square hole far wider than
  // a wall.
  const std::vector<job::DrawnRoom> courtyard{
      drawn_box("D1", "Top", "0'0", "-40'0", "30'0", "-50'0"),
      drawn_box("D2", "Left", "0'0", "-50'0", "10'0", "-70'0"),
      drawn_box("D3", "Right", "20'0", "-50'0", "30'0", "-70'0"),
      drawn_box("D4", "Bottom", "10'0", "-60'0", "20'0", "-70'0")};
  const std::string wall_words =
      "Not merged: these rooms would close round a piece of wall, and Merge leaves a piece of "
      "wall standing inside a room only between two doorways through the same wall. Merge "
      "fewer rooms at once, or leave them as they are.";
  struct Case {
    const char* what;
    // A reference, so the vectors above must outlive the table.
    const std::vector<job::DrawnRoom>& rooms;
    // None leaves the job's settings as job_of made them. A value, zero included, is written as
    // the wall thickness.
    std::optional<units::Length> thickness;
    // All three cases share one refusal code, so the message is what tells a piece of wall from
    // another hole. None means no sentence at all.
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"a slot a wall wide", slot, std::nullopt, wall_words},
      {"a courtyard", courtyard, std::nullopt, std::nullopt},
      {"a slot with no wall thickness", slot, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp clears the memo once for the whole test, and these cases reuse the ids D1 to D4 for
    // different shapes, so each starts with it cleared again.
    clear_centre_memo();
    job::Job job = job_of({}, c.rooms);
    if (c.thickness) {
      job.settings.emplace();
      job.settings->wall = *c.thickness;
    }
    editor = editor_fixtures::open_editor(std::move(job));
    const JobState state = job_state_of(editor.job);
    const std::vector<std::string> picked{"D1", "D2", "D3", "D4"};
    EXPECT_EQ(merge_into_drawn_room(editor, picked, {}, {}),
              std::unexpected(RefusalCode::hole_not_kept));
    EXPECT_EQ(editor.message, c.message);
    EXPECT_TRUE(editor.undo_steps.empty());
    EXPECT_EQ(job_state_of(editor.job), state);
  }
}

TEST_F(MergeIntoDrawnRoom, MeasuredByTextsAreTrimmedAndListedOnce) {
  struct Case {
    std::vector<std::string> by;
    const char* expected;
  };
  // Spaces round a name do not make it a different name, an empty text adds neither a name nor a
  // comma, and two different names are joined in room order.
  const Case cases[] = {
      {{"Ann", " Ann "}, "Ann"}, {{"Ann", ""}, "Ann"}, {{"Ann", "Bo"}, "Ann, Bo"}};
  for (const Case& c : cases) {
    std::vector<job::DrawnRoom> rooms = den_study_and_hall();
    rooms[0].measured_by = c.by[0];
    rooms[1].measured_by = c.by[1];
    const auto id = merge(rooms);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(drawn_room(editor.job, *id)->measured_by, c.expected);
  }
}

TEST_F(MergeIntoDrawnRoom, ALockedRoomMakesTheNewRoomLocked) {
  // Locking one of the two rooms does not refuse the merge. The lock passes to the new room, and
  // D2 leaves the list because that room no longer exists.
  locked = std::vector<std::string>{"D2"};
  const auto id = merge(den_study_and_hall());
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(editor.job.locked, (std::optional<std::vector<std::string>>{{*id}}));
}

TEST_F(MergeIntoDrawnRoom, DoorsStayCarriedOrDroppedAndOpeningsAreNeither) {
  std::vector<job::DrawnRoom> rooms = den_study_and_hall();
  // The den's north door stays where it is; three doors on the wall the
  // two rooms share no longer sit on a wall; the study's last one is the
  // doorway an opening replaces.
  rooms[0].doors = std::vector{door_on(0, "2'0"), door_on(1, "1'0"), door_on(1, "5'0")};
  rooms[1].doors = std::vector{door_on(3, "2'0"), door_on(0, "1'0"), door_on(3, "6'0")};
  merge::MergeOpening opening;
  // The number is a place in the study's door list counted from zero, so 2 is the door at 6'0 on
  // its west wall. Of the six doors two are carried, three are dropped and this one is neither,
  // which is why the message says 3 and not 4.
  opening.doors = {{"D2", 2}};
  const auto id = merge(rooms, {"D1", "D2"}, {opening});
  ASSERT_TRUE(id.has_value());
  const job::DrawnRoom* room = drawn_room(editor.job, *id);
  ASSERT_TRUE(room->doors.has_value());
  ASSERT_EQ(room->doors->size(), 2u);
  EXPECT_EQ((*room->doors)[0].from_corner, "2'0");
  // The study's north wall now runs on from the den's: 12'0 further along.
  EXPECT_EQ((*room->doors)[1].from_corner, "13'0");
  EXPECT_EQ(editor.message, "3 doors dropped: they no longer sit on a wall.");
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "merge Den and Study");
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(MergeIntoDrawnRoom, WindowsOnWallsThatStayAreCarriedAndOnesNowInsideAreDropped) {
  std::vector<job::DrawnRoom> rooms = den_study_and_hall();
  // North walls stay outside walls; the den's east wall and the study's
  // west wall end up inside the merged room.
  rooms[0].windows = std::vector<job::Window>{{0, "2'0", "3'0"}, {1, "2'0", "3'0"}};
  rooms[1].windows =
      std::vector<job::Window>{{3, "1'0", "2'0"}, {0, "1'0", "2'0"}, {3, "5'0", "2'0"}};
  const auto id = merge(rooms);
  ASSERT_TRUE(id.has_value());
  const job::DrawnRoom* room = drawn_room(editor.job, *id);
  ASSERT_TRUE(room->windows.has_value());
  ASSERT_EQ(room->windows->size(), 2u);
  EXPECT_EQ((*room->windows)[0].from_corner, "2'0");
  EXPECT_EQ((*room->windows)[0].width, "3'0");
  EXPECT_EQ((*room->windows)[1].from_corner, "13'0");
  // The two north walls have become one, so both windows must name the same wall of the new room.
  EXPECT_EQ((*room->windows)[1].wall, (*room->windows)[0].wall);
  EXPECT_EQ(editor.message,
            "A window on Den no longer fits its wall after the merge. 2 windows on Study no "
            "longer fit their walls after the merge.");
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

// The den is the anchor; its start, when it has one, is on the corner of
// the new room at the same spot, and the den's own entry goes with it.
TEST_F(MergeIntoDrawnRoom, TheAnchorsStartIsStoredOnlyOffTheNewRoomsFirstCorner) {
  struct Case {
    std::optional<std::uint64_t> den_start;
    std::optional<std::uint64_t> new_start;
  };
  // The new room is the box from 0'0 to 20'0, with its corners in the same order as the den's.
  // Corner 0 is where a room begins anyway, so a start there is not stored. Corner 3 is the den's
  // south-west corner, 0'0 by -50'0, and that is corner 3 of the new room too.
  const Case cases[] = {{std::nullopt, std::nullopt}, {0, std::nullopt}, {3, 3}};
  for (const Case& c : cases) {
    // 99 only marks the case without a start in the trace; it is no corner of the den.
    SCOPED_TRACE(c.den_start.value_or(99));
    clear_centre_memo();
    job::Job job = job_of({}, den_study_and_hall());
    if (c.den_start) job.starts = std::vector<job::Start>{{"D1", *c.den_start, std::nullopt}};
    editor = editor_fixtures::open_editor(std::move(job));
    const std::vector<std::string> picked{"D1", "D2"};
    const auto id = merge_into_drawn_room(editor, picked, {}, {});
    ASSERT_TRUE(id.has_value());
    // The new room's first corner is the den's north-west corner.
    EXPECT_EQ(drawn_room(editor.job, *id)->corners.front(), (job::TextPoint{"0'0", "-40'0"}));
    // Left empty, it asks for no list of starts at all, not for an empty list.
    std::optional<std::vector<job::Start>> want;
    if (c.new_start) want = std::vector<job::Start>{{*id, *c.new_start, std::nullopt}};
    EXPECT_EQ(editor.job.starts, want);
  }
}

TEST_F(MergeIntoDrawnRoom, AnotherRoomsOpenWallToAMergedRoomNamesTheNewRoom) {
  std::vector<job::DrawnRoom> rooms = den_study_and_hall();
  // The nook's west wall, wall 3, lies on the study's east wall at x = 20'0. The nook is not
  // picked, so only its reference to D2 should change; left alone, it would name a room that is
  // gone.
  rooms.push_back(drawn_box("D6", "Nook", "20'0", "-40'0", "24'0", "-50'0"));
  rooms.back().open = std::vector<job::OpenWall>{{3, "D2"}};
  const auto id = merge(rooms);
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(drawn_room(editor.job, "D6")->open,
            (std::optional<std::vector<job::OpenWall>>{{{3, *id}}}));
}

}  // namespace
}  // namespace plyfold::plan::edit
