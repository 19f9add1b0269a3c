/*
 * Duplicates and deletes picked rooms by id and checks the job that results. A test opens an
 * editor, runs the edit, then compares the drawn rooms, the undo label and in places the whole job
 * after one undo. Drawn rooms are copied or deleted, while measured ones are passed over and do
 * not stop the rest of the pick. A deletion hands back what went and what was refused apart from
 * the editor's message.
 */
#include "plan/edit/moves/picked_edits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/edit/moves/door_placing.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

using editor_fixtures::box_texts;

TEST(DuplicatePicked, EachCopyAFootAlongWithItsOwnHigherNumber) {
  const job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  const std::vector<std::string> picked{"D1", "D2"};
  EXPECT_EQ(duplicate_picked(editor, picked), (std::vector<std::string>{"D3", "D4"}));
  ASSERT_EQ(editor.job.drawn->size(), 4u);
  const job::DrawnRoom& first = (*editor.job.drawn)[2];
  EXPECT_EQ(first.name, "Room 3");
  // Den stood at 0'0 to 12'0 and -40'0 to -50'0. The copy lies a foot to the right and a foot
  // down, and down lowers a written y: -40'0 becomes -41'0.
  EXPECT_EQ(first.corners, box_texts("1'0", "-41'0", "13'0", "-51'0"));
  EXPECT_EQ(first.measured_by, "Pat");
  EXPECT_EQ((*editor.job.drawn)[3].name, "Room 4");
  EXPECT_EQ(after_of(editor), (After{1, "duplicate Den and Study", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// Drawn stairs are copied as stairs, numbered among the flights: the job
// has S9 and the measured ST1, so the copy is S1, "Stairs 1", its flight
// the same.
TEST(DuplicatePicked, DrawnStairsAreCopiedAsStairs) {
  job::Job job = open_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  PlanEditor editor = open_editor(job);
  const std::vector<std::string> picked{"S9", "D2"};
  // Stairs and rooms are numbered apart: S9 does not push the copy to S10, and the copied stairs
  // do not use up D3.
  EXPECT_EQ(duplicate_picked(editor, picked), (std::vector<std::string>{"S1", "D3"}));
  // The copies follow the three rooms already drawn, in picking order: the stairs at index 3, the
  // study at 4.
  const job::DrawnRoom& copy = (*editor.job.drawn)[3];
  EXPECT_EQ(copy.name, "Stairs 1");
  EXPECT_EQ(copy.flight, recompute_fixtures::drawn_stairs().flight);
  EXPECT_EQ(copy.corners, box_texts("41'0", "-1'0", "44'0", "-11'0"));
  EXPECT_EQ((*editor.job.drawn)[4].name, "Room 3");
  EXPECT_EQ(after_of(editor), (After{1, "duplicate Back stairs and Study", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(DuplicatePicked, TheCopyKeepsStartHolesFurnitureAndDetailsButNoOpenWallsOrProblems) {
  job::Job job = open_job();
  job::DrawnRoom& den = (*job.drawn)[0];
  den.holes = std::vector<std::vector<job::TextPoint>>{
      {{"2'0", "-42'0"}, {"4'0", "-42'0"}, {"4'0", "-44'0"}, {"2'0", "-44'0"}}};
  // The opening names D2 as the room across it, a tie the copy must not take over.
  den.open = std::vector<job::OpenWall>{{1, "D2"}};
  den.furniture = std::vector<job::Furniture>{{"Sofa", {}, {}, {480, -7680}, false}};
  den.details = job::RoomDetails{};
  den.details->joists = job::Joists::x;
  den.details->subfloor_problems = {job::SubfloorProblem{}};
  // Corner 2 stays a valid start for the copy because its corners keep their count and order.
  job.starts = std::vector<job::Start>{{"D1", 2, std::nullopt}};
  PlanEditor editor = open_editor(job);
  const std::vector<std::string> picked{"D1"};
  ASSERT_EQ(duplicate_picked(editor, picked), (std::vector<std::string>{"D3"}));
  const job::DrawnRoom& copy = editor.job.drawn->back();
  EXPECT_EQ(copy.holes,
            (std::vector<std::vector<job::TextPoint>>{
                {{"3'0", "-43'0"}, {"5'0", "-43'0"}, {"5'0", "-45'0"}, {"3'0", "-45'0"}}}));
  EXPECT_FALSE(copy.open.has_value());
  ASSERT_TRUE(copy.furniture.has_value());
  // Stored furniture points shift by the same foot as the corners, 192 units: 480 + 192 = 672 and
  // -7680 - 192 = -7872.
  EXPECT_EQ(copy.furniture->front().at, (geom::PlanPoint{672, -7872}));
  ASSERT_TRUE(copy.details.has_value());
  EXPECT_TRUE(copy.details->subfloor_problems.empty());
  EXPECT_EQ(copy.details->joists, job::Joists::x);
  EXPECT_EQ(editor.job.starts->back(), (job::Start{"D3", 2, std::nullopt}));
  EXPECT_EQ(editor.job.starts->size(), 2u);
}

TEST(DuplicatePicked, AMeasuredRoomIsSkippedButNamed) {
  PlanEditor editor = open_editor();
  const std::vector<std::string> picked{"LS1", "D2"};
  EXPECT_EQ(duplicate_picked(editor, picked), (std::vector<std::string>{"D3"}));
  // Study has no holes, and the copy's field stays unset instead of holding an empty list.
  EXPECT_FALSE(editor.job.drawn->back().holes.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "duplicate Front room and Study", 0, 1}));
  const std::vector<std::string> measured{"LS1", "KS1"};
  EXPECT_TRUE(duplicate_picked(editor, measured).empty());
  // With no drawn room in the pick there is nothing to record, so the state is still the one the
  // first call left.
  EXPECT_EQ(after_of(editor), (After{1, "duplicate Front room and Study", 0, 1}));
}

TEST(DuplicatePicked, NewRoomsWithoutAProductGetTheirEntry) {
  PlanEditor editor = open_editor();
  editor.new_rooms_without_product = true;
  const std::vector<std::string> picked{"D2"};
  ASSERT_EQ(duplicate_picked(editor, picked), (std::vector<std::string>{"D3"}));
  ASSERT_TRUE(editor.job.layout.has_value());
  // One entry and no more: Study itself had none, and the setting for new rooms does not reach
  // back to it.
  ASSERT_EQ(editor.job.layout->rooms.size(), 1u);
  EXPECT_EQ(editor.job.layout->rooms[0].room, "D3");
  EXPECT_EQ(editor.job.layout->rooms[0].no_product, true);
}

TEST(DeletePickedItems, ALessDoorsChangeOfARoomLeftIsWorded) {
  job::Job job = door_edit_fixtures::two_room_job();
  job.drawn = std::vector<job::DrawnRoom>{door_edit_fixtures::porch_on_the_north_wall()};
  job.settings = job::Settings{};
  job.settings->wall = 0;
  PlanEditor editor = open_editor(job);
  ASSERT_EQ(put_door_on_wall(editor, "D1", 2, 5 * 192, 3 * 192, job::DoorKind::door), 0u);
  // Placing the door may leave a note of its own. Clearing it makes sure the text read below comes
  // from the deletion.
  editor.message.reset();
  const std::vector<std::string> picked{"D1"};
  const DeletedRooms outcome = delete_picked_items(editor, picked);
  EXPECT_EQ(outcome.deleted, picked);
  ASSERT_TRUE(editor.message.has_value());
  EXPECT_TRUE(editor.message->starts_with("Deleted. ")) << *editor.message;
  EXPECT_FALSE(editor.in_edit);
  EXPECT_EQ(after_of(editor).last_label, "delete Porch");
}

TEST(DeletePickedItems, NoNoteLeavesTheMessageAsTheDeletionLeftIt) {
  PlanEditor editor = open_editor();
  const std::vector<std::string> picked{"D2", "LS1"};
  const DeletedRooms outcome = delete_picked_items(editor, picked);
  EXPECT_EQ(outcome.deleted, (std::vector<std::string>{"D2"}));
  // The refusal travels in the outcome with its reason, and no note is written for it.
  EXPECT_EQ(outcome.refused, (std::vector<RefusedRoom>{{"LS1", RefusalCode::measured_room}}));
  EXPECT_EQ(editor.message, std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan::edit
