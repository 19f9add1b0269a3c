/*
 * Pins down the lookups and small list edits that plan editing draws on: which rooms share marks,
 * which changed numbers count, how starts and furniture are filtered, and how corners and windows
 * are found. The tests build their jobs, rooms and plans by hand and mostly compare whole results,
 * so order and duplicates matter as much as content. job_with_changes feeds the two tests about
 * overrides. Lengths run at 192 units to the foot, and arithmetic that would leave the 64-bit
 * range is expected to stop at kMin or kMax.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "job/job.hpp"
#include "job/ref.hpp"
#include "plan/edit/facts/list_edits.hpp"
#include "plan/edit/facts/mark_queries.hpp"
#include "plan/edit/facts/plan_spots.hpp"
#include "plan/model/coordinate_limits.hpp"

namespace plyfold::plan::edit {
namespace {

using geom::PlanPoint;
using test_data::solve_corner;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// Puts two mark names in one reference, so that a single axis of a corner can depend on more than
// one id.
job::Ref two(const char* a, const char* b) {
  return job::ref_list({job::ref_name(a), job::ref_name(b)});
}

// Leaves id and named unset, so the room's key is its name until a test sets something else.
job::Room room(std::string key, std::vector<job::Corner> corners) {
  job::Room r;
  r.name = std::move(key);
  r.corners = std::move(corners);
  return r;
}

TEST(RoomRefIds, CornersThenClosetsEachXThenY) {
  job::Room r = room("Den", {job::Corner{two("A", "X1"), two("B", "Y1")},
                             job::Corner{two("X2", "X1"), two("Y1", "Y2")}});
  job::Closet closet;
  closet.corners = {solve_corner("X3", "Y3")};
  r.closets = std::vector<job::Closet>{closet};
  // Repeats stay in the list: X1 and Y1 are each used by both corners and appear twice. Closet ids
  // follow after the room's own corners.
  EXPECT_EQ(room_ref_ids(r),
            (std::vector<std::string>{"A", "X1", "B", "Y1", "X2", "X1", "Y1", "Y2", "X3", "Y3"}));
  // Y3 occurs only in the closet, so the check below would fail if closets were skipped.
  const std::vector<std::string> closet_only{"Y3"};
  const std::vector<std::string> none{"Z"};
  EXPECT_TRUE(room_uses_ids(r, closet_only));
  EXPECT_FALSE(room_uses_ids(r, none));
}

TEST(RoomsUsingIds, OtherRoomsByTheirKeysNeverTheEditedOne) {
  std::vector<job::Room> rooms{
      room("Den", {solve_corner("A", "X1")}), room("Hall", {solve_corner("X1", "Y1")}),
      room("Study", {solve_corner("X2", "Y2")}), room("Nook", {solve_corner("X1", "A")})};
  rooms[3].named = "Reading nook";
  const std::vector<std::string> ids{"X1"};
  // Once named is set it replaces the name as the key. The fourth room is therefore reported as
  // Reading nook, and in the next check that same key is what leaves it out.
  EXPECT_EQ(rooms_using_ids(rooms, "Den", ids), (std::vector<std::string>{"Hall", "Reading nook"}));
  EXPECT_EQ(rooms_using_ids(rooms, "Reading nook", ids), (std::vector<std::string>{"Den", "Hall"}));
}

// One section with four marks, and overrides covering the cases that matter: one that reads, a
// second for the same mark, one whose text is no length, and one filed under another section. Y2
// has no override in S1, because its only one belongs to S2.
job::Job job_with_changes() {
  job::Section s;
  s.id = "S1";
  s.marks = {test_data::solve_mark("X1", "10'0", "A", job::Axis::x),
             test_data::solve_mark("X2", "12'0", "A", job::Axis::x),
             test_data::solve_mark("Y1", "8'0", "A", job::Axis::y),
             test_data::solve_mark("Y2", "9'0", "A", job::Axis::y)};
  // This is what turns on the last flag of Y1's ChangedMark; X1 has no such text and gets false.
  s.marks[2].filled = "from the other room";
  job::Job job;
  job.sections = {s};
  job.overrides = std::vector<job::Override>{{"S1", "Y1", "8'6"},
                                             {"S1", "X1", "10'2"},
                                             {"S1", "X1", "11'0"},  // a later one never counts
                                             {"S1", "X2", "wide"},  // does not read
                                             {"S2", "Y2", "1'0"}};
  return job;
}

TEST(ChangedMarksOfRoom, MarksInSectionOrderWithAChangedNumberThatReads) {
  const job::Job job = job_with_changes();
  const std::vector<std::string> used{"Y1", "X2", "X1", "Y2"};
  // The result follows the section's marks, not the list of used ids, so X1 comes before Y1. X2
  // drops out because its text does not read, and Y2 because its override belongs to S2. X1 takes
  // 10'2 from the first of its two overrides.
  EXPECT_EQ(changed_marks_of_room(job, job.sections[0], used),
            (std::vector<ChangedMark>{{"S1", "X1", "10'0", "10'2", false},
                                      {"S1", "Y1", "8'0", "8'6", true}}));
  const std::vector<std::string> only_y2{"Y2"};
  EXPECT_TRUE(changed_marks_of_room(job, job.sections[0], only_y2).empty());
}

TEST(ChangedNumberKeys, TheGivenNumbersTheJobDoesNotHoldAsTheyAre) {
  const job::Job job = job_with_changes();
  EXPECT_TRUE(changed_number_keys(job, std::nullopt).empty());
  const std::vector<job::Override> given{{"S1", "Y1", "8'6"},    // held unchanged
                                         {"S1", "X1", "11'0"},   // the job holds 10'2
                                         {"S1", "X2", "wide"},   // held, but does not read
                                         {"S1", "Y2", "9'1"},    // none held
                                         {"S1", "Y1", "8'06"}};  // the same length, other text
  // Keys keep the given order. Y1 appears once, for 8'06: the texts are compared, not the lengths,
  // so 8'06 differs from the held 8'6. X2 is reported although the job holds the same text, since
  // a text that does not read does not count as held.
  EXPECT_EQ(changed_number_keys(job, given),
            (std::vector<NumberKey>{{"S1", "X1"}, {"S1", "X2"}, {"S1", "Y2"}, {"S1", "Y1"}}));
}

TEST(RoomStarts, RemovingAndKeepingOneKeepOrder) {
  const std::vector<job::Start> starts{{"D1", 0, {}}, {"D2", 1, {}}, {"D1", 2, {}}, {"D3", 3, {}}};
  std::vector<job::Start> removed = starts;
  remove_room_starts(removed, "D1");
  EXPECT_EQ(removed, (std::vector<job::Start>{{"D2", 1, {}}, {"D3", 3, {}}}));
  std::vector<job::Start> only_d1{{"D1", 0, {}}, {"D1", 2, {}}};
  remove_room_starts(only_d1, "D1");
  EXPECT_TRUE(only_d1.empty());
  std::vector<job::Start> kept = starts;
  keep_one_start(kept, "D1", 2);
  // The index counts through the whole list, not through D1's starts alone: entry 2 is D1's second
  // start, so entry 0 goes.
  EXPECT_EQ(kept, (std::vector<job::Start>{{"D2", 1, {}}, {"D1", 2, {}}, {"D3", 3, {}}}));
  std::vector<job::Start> kept_other = starts;
  keep_one_start(kept_other, "D1", 1);  // the index names another room's start
  // With an index that is not one of D1's, both D1 starts go, while D2's start at that index
  // stays.
  EXPECT_EQ(kept_other, (std::vector<job::Start>{{"D2", 1, {}}, {"D3", 3, {}}}));
}

job::PlacedFurniture piece(std::string room, PlanPoint at) {
  job::PlacedFurniture p;
  p.room = std::move(room);
  p.name = "Sofa";
  p.at = at;
  return p;
}

TEST(RoomLists, DrawnRoomsAndRoomsWithFurnitureInOrder) {
  job::Job job;
  job::DrawnRoom d1;
  d1.id = "D1";
  job::DrawnRoom d2;
  d2.id = "D2";
  job.drawn = std::vector<job::DrawnRoom>{d1, d2};
  job.furniture = std::vector<job::PlacedFurniture>{piece("R2", {}), piece("R1", {})};
  const std::vector<std::string> ids{"D2", "R1", "D1", "D2", "R2", "R3"};
  std::vector<std::string> out{"X"};
  drawn_room_ids(out, ids, job);
  // Matches are appended behind what out already holds, and D2, given twice, is added twice.
  EXPECT_EQ(out, (std::vector<std::string>{"X", "D2", "D1", "D2"}));
  // The order is that of ids; the furniture list itself has R2 first.
  EXPECT_EQ(rooms_with_furniture(ids, job), (std::vector<std::string>{"R1", "R2"}));
  EXPECT_TRUE(room_has_furniture(job, "R2"));
  EXPECT_FALSE(room_has_furniture(job, "D1"));
}

TEST(ShiftDuplicateFurniture, OneFootEachWaySaturating) {
  const auto shifted = shift_duplicate_furniture({piece("R1", {0, 0}), piece("R2", {kMax, kMin})});
  ASSERT_EQ(shifted.size(), 2u);
  // One foot is 192 units, added to x and taken from y. The second piece already sits at the ends
  // of both ranges, so the same shift leaves it where it is.
  EXPECT_EQ(shifted[0].at, (PlanPoint{192, -192}));
  EXPECT_EQ(shifted[1].at, (PlanPoint{kMax, kMin}));
  EXPECT_EQ(shifted[0].room, "R1");
  EXPECT_EQ(shifted[0].name, "Sofa");
}

TEST(AlignOffsets, EachSideMovesOneAxisSaturating) {
  const geom::PlanBox target{100, 200, 300, 400};
  const std::vector<geom::PlanBox> boxes{{10, 20, 30, 40}, {kMin, kMin, kMin, kMin}};
  struct Case {
    std::uint8_t side;
    std::vector<PlanPoint> want;
  };
  // Sides 0 and 1 line up the low and high x edges, 3 the high y edge, and 2 the low y edge, which
  // the value 7 falls back to as well. For the first box that is 100 - 10 = 90, 300 - 30 = 270,
  // 400 - 40 = 360 and 200 - 20 = 180. The box at kMin would need more than the range holds, so
  // its offset stops at kMax.
  const Case cases[] = {
      {0, {{90, 0}, {kMax, 0}}},  {1, {{270, 0}, {kMax, 0}}}, {3, {{0, 360}, {0, kMax}}},
      {2, {{0, 180}, {0, kMax}}}, {7, {{0, 180}, {0, kMax}}},
  };
  // The unary plus prints the side as a number; a std::uint8_t would be streamed as a character.
  for (const Case& c : cases) EXPECT_EQ(align_offsets(boxes, target, c.side), c.want) << +c.side;
  const std::vector<geom::PlanBox> low{{0, 0, 0, 0}};
  EXPECT_EQ(align_offsets(low, geom::PlanBox{kMin, 0, 0, 0}, 0),
            (std::vector<PlanPoint>{{kMin, 0}}));
}

TEST(NearestCorner, ExactSquaredDistanceLowerIndexOnATie) {
  const std::vector<PlanPoint> points{{0, 0}, {10, 0}, {0, 10}, {-10, 0}, {3, 4}};
  struct Case {
    std::size_t first;
    std::size_t end;
    PlanPoint target;
    std::optional<NearestCorner> want;
  };
  // The range includes first and leaves out end, and the index found counts from the start of
  // points, not from first. In {1, 4} all three candidates are 10 away from the target, so index 1
  // wins with 100. The range {2, 2} is empty and finds nothing.
  const Case cases[] = {
      {0, 5, {5, 0}, NearestCorner{4, 20}},  // (3, 4) is 2² + 4² away; (0,0) and (10,0) are 25
      {0, 4, {5, 0}, NearestCorner{0, 25}},  // two at the same distance: the lower index
      {1, 4, {0, 0}, NearestCorner{1, 100}}, {2, 2, {0, 0}, std::nullopt},
      {3, 9, {-10, 0}, NearestCorner{3, 0}},  // an end past the list stops at its end
  };
  for (const Case& c : cases)
    EXPECT_EQ(nearest_corner(points, c.first, c.end, c.target), c.want) << c.first << c.end;
  // The squared distance between these two corners is far too large for 64 bits, yet the exact
  // match at index 1 must still win.
  const std::vector<PlanPoint> far{{kMin, kMin}, {kMax, kMax}};
  const auto found = nearest_corner(far, 0, 2, {kMax, kMax});
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->index, 1u);
}

TEST(FindPlanWindow, MatchesRoomNumberAndKind) {
  Plan plan;
  plan.groups.resize(2);
  plan.groups[0].rooms.resize(1);
  plan.groups[1].rooms.resize(1);
  const auto window = [](std::string room, std::size_t number, bool drawn) {
    PlacedSpan w;
    w.room = std::move(room);
    w.number = number;
    w.of_drawn_room = drawn;
    return w;
  };
  plan.groups[0].rooms[0].windows = {window("R1", 0, false), window("R1", 1, false)};
  plan.groups[1].rooms[0].windows = {window("D1", 1, true), window("R1", 1, false)};
  // The answer gives the group and room, then the window's position in that room's own list. Group
  // 1 holds an equal window, but the one in group 0 is met first.
  EXPECT_EQ(find_plan_window(plan, WindowKey{"R1", 1, false}), (PlanWindowAt{{0, 0}, 1}));
  EXPECT_EQ(find_plan_window(plan, WindowKey{"D1", 1, true}), (PlanWindowAt{{1, 0}, 0}));
  // Room and number match here; only the drawn flag differs, and that is enough to find nothing.
  EXPECT_EQ(find_plan_window(plan, WindowKey{"D1", 1, false}), std::nullopt);
  EXPECT_EQ(find_plan_window(plan, WindowKey{"R1", 2, false}), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan::edit
