/*
 * Checks how floor-change marks are matched to a doorway, and the lookups around that: finding a
 * solved room by key, storing a door's position and reading a floor code out of notes. The
 * transition tests solve a two-room job and pass the solved rooms along with the same job, so the
 * wall's position and the marks agree. Distances are in sixteenths of an inch, 16 to the inch and
 * 192 to the foot.
 */
#include "plan/edit/facts/doorway_transitions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/walls/door_checks.hpp"

namespace plyfold::plan::edit {
namespace {

using recompute_fixtures::solved_of;

// Leaving out the last argument gives a mark with no floor of its own; its floor then has to come
// from the job's notes.
job::Mark transition(std::string id, std::string value, std::optional<std::string> to = {}) {
  job::Mark mark = test_data::solve_mark(std::move(id), std::move(value), "A", job::Axis::x);
  mark.transition = true;
  mark.to = std::move(to);
  return mark;
}

// The front room's doorway to the dining room is on its east wall, at
// 10'0 from the start point; the dining room's own wall stands at 10'4.
job::Job marked_job() {
  job::Job job = door_edit_fixtures::two_room_job();
  std::vector<job::Mark>& marks = job.sections[0].marks;
  // Measured from the wall at 10'0, T1 is 96 units past it, just within six inches, and T2 is 97,
  // just beyond. T3 lies before the wall and T4 on it. T6 is added ahead of T5 at the same
  // distance to show that ties are ordered by id.
  marks.push_back(transition("T1", "10'6", "VP"));
  marks.push_back(transition("T2", "10'6 1/16"));
  marks.push_back(transition("T3", "9'6"));
  marks.push_back(transition("T4", "10'0"));
  marks.push_back(transition("T6", "10'3"));
  marks.push_back(transition("T5", "10'3"));
  job.notes = std::vector<std::string>{"Tile 10'3 (CER)."};
  return job;
}

TEST(TransitionsAcrossOpening, MarksWithinSixInchesPastTheWallNearestFirst) {
  const job::Job job = marked_job();
  const auto listed = transitions_across_opening(job, solved_of(job).rooms, "LS1", 0);
  // T5 and T6 are 3 inches past the wall, 3 * 16 = 48, and take CER from the note beside 10'3. T1
  // brings its own VP.
  EXPECT_EQ(listed,
            (std::vector<TransitionAcross>{
                {"T5", "10'3", "CER", 48}, {"T6", "10'3", "CER", 48}, {"T1", "10'6", "VP", 96}}));
}

TEST(TransitionsAcrossOpening, UnplacedMarksOfTheReaderCountToo) {
  job::Job job = door_edit_fixtures::two_room_job();
  job.reader = job::ReaderNotes{};
  // Only U1 can be listed: U2 is measured along y while the doorway's wall is crossed along x, and
  // U3 has no value. The note's "lino" comes back as "Lino".
  job.reader->unplaced = {job::Unplaced{"U1", "10'1", job::Axis::x, {}, false},
                          job::Unplaced{"U2", "10'1", job::Axis::y, {}, false},
                          job::Unplaced{"U3", std::nullopt, job::Axis::x, {}, false}};
  job.notes = std::vector<std::string>{"10'1 lino"};
  const auto listed = transitions_across_opening(job, solved_of(job).rooms, "LS1", 0);
  EXPECT_EQ(listed, (std::vector<TransitionAcross>{{"U1", "10'1", "Lino", 16}}));
}

TEST(TransitionsAcrossOpening, NoListOnceACarpetEdgeIsWrittenOnTheWall) {
  job::Job own = marked_job();
  (*own.sections[0].rooms[0].openings)[0].edge = job::ref_name("T1");
  EXPECT_TRUE(transitions_across_opening(own, solved_of(own).rooms, "LS1", 0).empty());

  // An edge on another opening of the same wall silences the list as well. The same marks give
  // three entries without an edge, so the empty result is due to the edge.
  job::Job beside = marked_job();
  job::Opening other = test_data::solve_opening(1, 2, "2'0");
  other.edge = job::ref_name("T1");
  beside.sections[0].rooms[0].openings->push_back(other);
  EXPECT_TRUE(transitions_across_opening(beside, solved_of(beside).rooms, "LS1", 0).empty());
}

// A bad key or index gives an empty list, not an error.
TEST(TransitionsAcrossOpening, NothingForAnUnknownRoomOrOpening) {
  const job::Job job = marked_job();
  const auto rooms = solved_of(job).rooms;
  EXPECT_TRUE(transitions_across_opening(job, rooms, "XS1", 0).empty());
  EXPECT_TRUE(transitions_across_opening(job, rooms, "LS1", 1).empty());
  EXPECT_TRUE(transitions_across_opening(job, rooms, "DS1", 0).empty());
}

TEST(SolvedRoomByName, TheKeyIsTheRoomsIdBeforeAnotherRoomsName) {
  job::Job job = door_edit_fixtures::two_room_job();
  // The dining room now bears the front room's id as its name, so the key fits both rooms and the
  // id has to win.
  job.sections[0].rooms[1].name = "LS1";
  const auto found = walls::solved_room_by_name(job, solved_of(job).rooms, "LS1");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->room, 0u);
  EXPECT_EQ(found->record.id, "LS1");
}

TEST(PlacementWithDoorAt, AddsOrReplacesTheRoomsEntryForTheOpening) {
  job::Job job = door_edit_fixtures::two_room_job();
  ASSERT_FALSE(job.placement.has_value());
  // The call returns a new placement, which is stored back so that the next call builds on it.
  // Room and opening number together are the key: opening 1 is replaced, opening 2 is appended.
  job.placement = walls::placement_with_door_at(job, "LS1", 1, 3 * 192);
  EXPECT_EQ(job.placement->doors, (std::vector<job::PlacedDoor>{{"LS1", 1, "3'0"}}));
  // 4 * 192 + 8 is four feet and eight sixteenths, written 4'0 1/2.
  job.placement = walls::placement_with_door_at(job, "LS1", 1, 4 * 192 + 8);
  EXPECT_EQ(job.placement->doors, (std::vector<job::PlacedDoor>{{"LS1", 1, "4'0 1/2"}}));
  job.placement = walls::placement_with_door_at(job, "LS1", 2, 0);
  EXPECT_EQ(job.placement->doors,
            (std::vector<job::PlacedDoor>{{"LS1", 1, "4'0 1/2"}, {"LS1", 2, "0'0"}}));
}

TEST(FloorCodeBeside, AFloorWrittenNextToTheNumber) {
  struct Case {
    std::vector<std::string> texts;
    std::optional<std::string> floor;
  };
  // The code must touch the number, before or after it, as a whole word in either letter case. Two
  // different floors cancel out, but "CER at 12'6" is no rival because "at" stands between, and VP
  // with vp is one floor. Brackets, punctuation and a no-break space are passed over, and 12'60 is
  // a different number.
  const Case cases[] = {
      {{"Hall 12'6 (VP)."}, "VP"},        {{"12'6 VP", "CER 12'6"}, std::nullopt},
      {{"12'6 VP", "CER at 12'6"}, "VP"}, {{"Vp 12'6"}, "VP"},
      {{"12'6 CARPET"}, "Carpet"},        {{"12'6, h/w;"}, "H/W"},
      {{"to 12'6\u00a0(cdn)"}, "CDN"},    {{"12'6 VP and 12'6 vp"}, "VP"},
      {{"12'6 woods"}, std::nullopt},     {{"12'6 carpets"}, std::nullopt},
      {{"12'60 VP"}, std::nullopt},       {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The last case has no texts, and front() on an empty vector is undefined.
    SCOPED_TRACE(c.texts.empty() ? "" : c.texts.front());
    EXPECT_EQ(floor_code_beside(c.texts, "12'6"), c.floor);
  }
}

}  // namespace
}  // namespace plyfold::plan::edit
