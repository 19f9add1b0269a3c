/*
 * Drives the deletion of drawn rooms through an editor opened on one shared job, then checks the
 * smaller helpers of the room steps directly. The job has one drawn room with a start mark and a
 * layout entry, so a deletion has references to clear as well as a room. Each deletion test reads
 * three things together: the answer with its deleted and refused ids, the job left behind, and the
 * undo step. The helper tests work on a bare job, on an editor's plan or on plain numbers.
 */
#include "plan/rebuild/room_steps.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixtures.hpp"
#include "job/product.hpp"
#include "plan/rebuild/history.hpp"
#include "recompute_fixtures.hpp"

namespace plyfold::plan {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;

// The editing fixture (a measured section, Den D1 and Study D2) with a
// hall drawn as D3, a start mark and a layout entry for the den.
job::Job rooms_job() {
  job::Job job = editor_fixtures::open_job();
  job.drawn->push_back(
      recompute_fixtures::drawn_box("D3", "Hall", "40'0", "-40'0", "44'0", "-50'0"));
  // The den is the one room with a start mark and a layout entry, so deleting it has to empty both
  // lists.
  job.starts = std::vector<job::Start>{job::Start{"D1", 2, std::nullopt}};
  job.layout = job::Layout{};
  job.layout->rooms.push_back(recompute_fixtures::room_layout("D1"));
  // With carpet set to false the entry carries a choice of its own and is more than a bare room
  // id.
  job.layout->rooms.back().carpet = false;
  return job;
}

// A mixed request is carried out in part: the refused id does not stop the others, and both answer
// lists keep the order of the ids given.
TEST(DeleteDrawnRooms, DeletesTheDrawnRoomsAndRefusesTheRest) {
  PlanEditor editor = editor_fixtures::open_editor(rooms_job());
  const std::uint64_t count = editor.change_count;
  const std::vector<std::string> ids{"D1", "LS1", "D3"};
  const DeletedRooms answer = delete_drawn_rooms(editor, ids);
  EXPECT_EQ(answer.deleted, (std::vector<std::string>{"D1", "D3"}));
  EXPECT_EQ(answer.refused, (std::vector<RefusedRoom>{{"LS1", RefusalCode::measured_room}}));
  ASSERT_TRUE(editor.job.drawn.has_value());
  // Three rooms were drawn, D1, D2 and D3, and two go, which leaves the study alone.
  ASSERT_EQ(editor.job.drawn->size(), 1u);
  EXPECT_EQ(editor.job.drawn->front().id, "D2");
  EXPECT_FALSE(editor.job.starts.has_value());  // only the den had one
  EXPECT_FALSE(editor.job.layout.has_value());  // nothing else was in it
  // Two rooms deleted make one step, and the change count rises by one, not by two.
  EXPECT_EQ(after_of(editor), (After{1, "delete Den and Hall", 0, count + 1}));
  ASSERT_TRUE(undo_edit(editor));
  // The whole job is compared, so the undo must bring back the start mark and the layout entry
  // along with the two rooms.
  EXPECT_EQ(editor.job, rooms_job());
}

// When the last drawn room goes, the optional list itself is reset instead of staying as an empty
// list. The label names the rooms in the order asked, D3, D2, D1, not in the order the job holds
// them.
TEST(DeleteDrawnRooms, TheLastDrawnRoomLeavesNoList) {
  PlanEditor editor = editor_fixtures::open_editor(rooms_job());
  const std::vector<std::string> ids{"D3", "D2", "D1"};
  EXPECT_EQ(delete_drawn_rooms(editor, ids).deleted.size(), 3u);
  EXPECT_FALSE(editor.job.drawn.has_value());
  EXPECT_EQ(editor.undo_steps.back().label, "delete Hall, Study and Den");
}

// Each id meets a different ground for refusal, and D2 meets two: it is locked and also a part of
// M1. The answer gives one code per id, so the order of the checks decides what D2 reports.
TEST(DeleteDrawnRooms, RefusalsInTheirOrder) {
  job::Job job = rooms_job();
  job.merges = std::vector<job::Merge>{job::Merge{"M1", "Wing", {"D2", "D3"}, std::nullopt}};
  job.locked = std::vector<std::string>{"D1", "D2"};
  job.layout->products.push_back(recompute_fixtures::product("Saxony", job::ProductKind::roll));
  PlanEditor editor = editor_fixtures::open_editor(job);
  const std::vector<std::string> ids{"M1", "KS1", "D1", "D2", "D3"};
  const DeletedRooms answer = delete_drawn_rooms(editor, ids);
  const std::vector<RefusedRoom> want{{"M1", RefusalCode::merged_room},
                                      {"KS1", RefusalCode::measured_room},
                                      {"D1", RefusalCode::locked},
                                      {"D2", RefusalCode::locked},  // locked before merged
                                      {"D3", RefusalCode::part_of_merge}};
  EXPECT_EQ(answer.refused, want);
  EXPECT_TRUE(answer.deleted.empty());
  // A request in which every id is refused records no step and leaves the job equal to the one the
  // editor was opened with.
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(editor.job, job);
}

// Here the roll width keeps the layout alive after its last room entry goes. In the first test the
// den's entry was all the layout held, so the layout went with it.
TEST(DeleteDrawnRooms, ALayoutWithMoreInItStays) {
  job::Job job = rooms_job();
  job.layout->roll = "12'0";
  PlanEditor editor = editor_fixtures::open_editor(job);
  const std::vector<std::string> ids{"D1"};
  delete_drawn_rooms(editor, ids);
  ASSERT_TRUE(editor.job.layout.has_value());
  EXPECT_TRUE(editor.job.layout->rooms.empty());
  EXPECT_EQ(editor.job.layout->roll, "12'0");
}

TEST(RoomStepPieces, OpenWallsTallyOutlineAndNames) {
  job::Job job = rooms_job();
  // D2 is the second drawn room, hence index 1 in the check below.
  set_room_open_walls(job, "D2", {job::OpenWall{3, "D1"}});
  EXPECT_EQ((*job.drawn)[1].open, (std::vector<job::OpenWall>{{3, "D1"}}));
  const job::Job before = job;
  // LS1 is a measured room and has no place in the drawn list, so the call must leave the job as
  // it was.
  set_room_open_walls(job, "LS1", {job::OpenWall{0, "D1"}});
  EXPECT_EQ(job, before);

  std::vector<std::pair<std::string, std::uint64_t>> tally;
  // Names are tallied in the order they are first met: the second Den raises the first entry to 2
  // and adds no new one.
  for (const char* name : {"Den", "Hall", "Den"}) name_tally(tally, name);
  EXPECT_EQ(tally, (std::vector<std::pair<std::string, std::uint64_t>>{{"Den", 2}, {"Hall", 1}}));

  const PlanEditor editor = editor_fixtures::open_editor(rooms_job());
  EXPECT_EQ(room_outline_copy(editor.plan.groups, 0, 0), editor.plan.groups[0].rooms[0].outline);
  // An index past the end, of the room or of the group, gives an empty result, so callers may pass
  // a position that no longer exists.
  EXPECT_TRUE(room_outline_copy(editor.plan.groups, 0, 99).empty());
  EXPECT_TRUE(room_outline_copy(editor.plan.groups, 99, 0).empty());
  EXPECT_EQ(part_name_at(editor.plan.groups[0].rooms, 0), editor.plan.groups[0].rooms[0].name);
  EXPECT_EQ(part_name_at(editor.plan.groups[0].rooms, 99), "");
}

TEST(RoomStepPieces, AllNamedRoomsAreStairs) {
  job::Job job = rooms_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());  // "Back stairs"
  PlanEditor editor = editor_fixtures::open_editor(job);
  EXPECT_TRUE(all_named_rooms_are_stairs(editor, "Back stairs"));
  EXPECT_FALSE(all_named_rooms_are_stairs(editor, "Den"));
  // A name that no room has answers false, although "all of none" could also be read as true.
  EXPECT_FALSE(all_named_rooms_are_stairs(editor, "Nowhere"));
  // A later room of the name that is not stairs.
  job::DrawnRoom twin =
      recompute_fixtures::drawn_box("D8", "Back stairs", "60'0", "0'0", "64'0", "-4'0");
  job.drawn->push_back(twin);
  // The editor is opened again so that its plan holds the twin. The twin comes after the real
  // stairs, so a search that stopped at the first match would still answer true.
  editor = editor_fixtures::open_editor(job);
  EXPECT_FALSE(all_named_rooms_are_stairs(editor, "Back stairs"));
}

// The strip starts at 100, is 64 thick and runs from 0 to 192; the flag swaps the axes. Swapping x
// and y alone would reverse the turning direction, so the second strip lists its corners in
// another order and both shoelace sums stay positive.
TEST(RoomStepPieces, WallStripShapeCornerOrders) {
  const geom::Shape across_x = wall_strip_shape(100, 64, false, 0, 192);
  EXPECT_EQ(across_x, geom::shape_from_outline(std::vector<geom::PlanPoint>{
                          {0, 100}, {192, 100}, {192, 164}, {0, 164}}));
  const geom::Shape across_y = wall_strip_shape(100, 64, true, 0, 192);
  EXPECT_EQ(across_y, geom::shape_from_outline(std::vector<geom::PlanPoint>{
                          {100, 0}, {164, 0}, {164, 192}, {100, 192}}));
  EXPECT_GT(geom::shoelace_sum(across_x.outline), 0);
  EXPECT_GT(geom::shoelace_sum(across_y.outline), 0);
  // The far side would lie at INT64_MAX + 54, past the range, and has to stop at the limit. A
  // wrapped sum would be negative and fail the check on y, and a strip with no depth would not
  // keep four corners.
  const geom::Shape far = wall_strip_shape(INT64_MAX - 10, 64, false, 0, 192);
  EXPECT_EQ(far.outline.size(), 4u);
  for (const geom::PlanPoint& p : far.outline) EXPECT_GE(p.y, INT64_MAX - 10);
}

}  // namespace
}  // namespace plyfold::plan
