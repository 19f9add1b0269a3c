/*
 * Checks how a reference to a mark, a start point, a list or the far side of a wall is turned into
 * a coordinate and the start point it counts from. ref_coordinate returns that answer, or nullopt,
 * and also records in the shared state the start points it met, the wall thicknesses it assumed,
 * the filled or approximate marks it used and the problems it found. The tests therefore look at
 * both the answer and the state, and repeated calls on one state check that a thing is recorded
 * once.
 */
#include "solve/reference.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "job/ref.hpp"
#include "job/settings.hpp"
#include "job/sheet.hpp"
#include "solve/solve_words.hpp"

namespace plyfold::solve {
namespace {

using job::Axis;
using job::ref_list;
using job::ref_name;
using job::ref_through;
using job::Toward;

job::Mark mark(std::string id, std::string value, std::string origin, Axis axis = Axis::x) {
  return test_data::solve_mark(std::move(id), std::move(value), std::move(origin), axis);
}

job::Origin origin(std::string id, job::GrowsX x, job::GrowsY y) {
  job::Origin o;
  o.id = std::move(id);
  o.grows_x = x;
  o.grows_y = y;
  return o;
}

// Start point A grows right and down, B left and up.
class RefCoordinate : public ::testing::Test {
 protected:
  // The order matters: the marks get their flags first, section_marks then reads the section, and
  // the state is built last from all three.
  RefCoordinate() {
    section.id = "S";
    section.origins = {origin("A", job::GrowsX::right, job::GrowsY::down),
                       origin("B", job::GrowsX::left, job::GrowsY::up)};
    // M1 and M2 have the same value but count from start points that grow in opposite directions.
    // M3 is 3/4" more, M4 lies along y, and X1 counts from "Z", which the section doesn't have.
    section.marks = {mark("M1", "12'", "A"),      mark("M2", "12'", "B"),
                     mark("M3", "12'0 3/4", "A"), mark("M4", "5'", "A", Axis::y),
                     mark("F1", "3'", "A"),       mark("X1", "1'", "Z")};
    // Index 4 is F1, so a mark put in before it would move these flags to another mark.
    section.marks[4].filled = "guessed";
    section.marks[4].approx = true;
    marks = section_marks(section, job::default_settings);
    room.name = "Hall";
    state = room_solve_state(section, room, marks);
  }

  std::vector<std::string> problem_texts() const {
    std::vector<std::string> out;
    for (const auto& p : state.problems) out.push_back(solve_problem_text(p));
    return out;
  }

  job::Section section;
  job::Room room;
  SectionMarks marks;
  // Built from the three above, so a test that changes the marks has to build it again.
  RoomSolveState state;
};

TEST_F(RefCoordinate, AStartPointIsZeroOfItself) {
  // WorkedOut says what the coordinate is for: a number is a corner counted from 0, a string is
  // the side of a closet's door.
  EXPECT_EQ(ref_coordinate(state, WorkedOut{0u}, Axis::x, ref_name("B")), (Coordinate{0, "B"}));
  EXPECT_EQ(state.start_points_used, (std::set<std::string>{"B"}));
  EXPECT_TRUE(state.problems.empty());
}

TEST_F(RefCoordinate, StartPointsUsedAreKeptInByteOrder) {
  for (const char* id : {"a1", "B1", "A2", "B1"})
    ref_coordinate(state, WorkedOut{0u}, Axis::x, ref_name(id));
  // Capitals sort before small letters, and B1, read twice, is kept once. None of these names is
  // in the section, yet each is recorded as a start point.
  EXPECT_EQ(
      std::vector<std::string>(state.start_points_used.begin(), state.start_points_used.end()),
      (std::vector<std::string>{"A2", "B1", "a1"}));
}

TEST_F(RefCoordinate, AMarkGivesItsValueAndStartPoint) {
  // 5' is 960 sixteenths. The start point recorded is the one the mark counts from, not the mark
  // itself.
  EXPECT_EQ(ref_coordinate(state, WorkedOut{0u}, Axis::y, ref_name("M4")), (Coordinate{960, "A"}));
  EXPECT_EQ(state.start_points_used, (std::set<std::string>{"A"}));
}

TEST_F(RefCoordinate, AgreeingListKeepsTheFirstStartPointAndRecordsBoth) {
  // The elements agree because both values are 2304, though one counts from B and the other from
  // A. The answer takes B from the first element, and no problem is raised here about the two
  // start points.
  EXPECT_EQ(
      ref_coordinate(state, WorkedOut{1u}, Axis::x, ref_list({ref_name("M2"), ref_name("M1")})),
      (Coordinate{2304, "B"}));
  EXPECT_EQ(state.start_points_used, (std::set<std::string>{"A", "B"}));
  EXPECT_TRUE(state.problems.empty());
}

TEST_F(RefCoordinate, DisagreeingListForACorner) {
  const auto ref = ref_list({ref_name("M1"), ref_name("M3"), ref_name("M2")});
  EXPECT_EQ(ref_coordinate(state, WorkedOut{2u}, Axis::x, ref), std::nullopt);
  ASSERT_EQ(state.problems.size(), 1u);
  const auto& p = std::get<problem::CornerMismatch>(state.problems[0].value);
  EXPECT_EQ(p.corner, 2u);
  EXPECT_EQ(p.axis, Axis::x);
  // The problem keeps each reading in list order, with the repeated 2304. It is the sentence that
  // drops the repeat.
  EXPECT_EQ(p.readings, (std::vector<Reading>{{"M1", 2304}, {"M3", 2316}, {"M2", 2304}}));
  EXPECT_EQ(problem_texts(),
            std::vector<std::string>{"Hall, corner 3: the measured numbers don't meet left-right: "
                                     "12'0 vs 12'0 3/4."});
}

TEST_F(RefCoordinate, DisagreeingListForAClosetDoorSide) {
  state.closet = 1;
  const auto ref = ref_list({ref_name("M1"), ref_name("M3"), ref_name("M2")});
  // A string in WorkedOut gives a door side problem in place of a corner one, and the closet set
  // above wraps it. Closet 1 is worded "Closet 2".
  EXPECT_EQ(ref_coordinate(state, WorkedOut{std::string("from")}, Axis::y, ref), std::nullopt);
  ASSERT_EQ(state.problems.size(), 1u);
  const auto& wrapped = std::get<problem::InCloset>(state.problems[0].value);
  EXPECT_EQ(wrapped.closet, 1u);
  EXPECT_EQ(std::get<problem::DoorSideMismatch>(wrapped.problem->value).side, "from");
  EXPECT_EQ(problem_texts(),
            std::vector<std::string>{"Closet 2: Hall: the door's from side doesn't meet up-down: "
                                     "12'0 vs 12'0 3/4."});
}

TEST_F(RefCoordinate, ListsReadEveryElementAndGiveNothingWhenOneFails) {
  // The inner through fails (unreadable wall) but M2 is still recorded.
  const auto ref = ref_list({ref_through(ref_name("M1"), Toward::right, "wide"), ref_name("M2")});
  EXPECT_EQ(ref_coordinate(state, WorkedOut{0u}, Axis::x, ref), std::nullopt);
  // A is there too: M1's start point was recorded before the wall's thickness turned out to be
  // unreadable.
  EXPECT_EQ(state.start_points_used, (std::set<std::string>{"A", "B"}));
  EXPECT_TRUE(state.problems.empty());
  // An empty list has no first element to answer with, so it gives nothing and raises no problem.
  EXPECT_EQ(ref_coordinate(state, WorkedOut{0u}, Axis::x, ref_list({})), std::nullopt);
  EXPECT_TRUE(state.problems.empty());
}

TEST_F(RefCoordinate, ThroughAnUnwrittenWallAssumesTheSettingOnce) {
  const auto ref = ref_through(ref_name("M1"), Toward::right);
  EXPECT_EQ(ref_coordinate(state, WorkedOut{0u}, Axis::x, ref), (Coordinate{2304 + 64, "A"}));
  // Asking for another corner adds nothing, since an assumption is told apart by its mark,
  // thickness and axis and not by the corner.
  EXPECT_EQ(ref_coordinate(state, WorkedOut{3u}, Axis::x, ref), (Coordinate{2304 + 64, "A"}));
  ASSERT_EQ(state.assumptions.size(), 1u);
  EXPECT_EQ(state.assumptions[0], (Assumption{assumption::wall_thickness{"M1", 64, Axis::x}}));
  // Another axis is another assumption.
  ref_coordinate(state, WorkedOut{0u}, Axis::y, ref);
  EXPECT_EQ(state.assumptions.size(), 2u);
}

struct ThroughCase {
  std::string start;
  Toward toward;
  // With nullopt no thickness is written and the setting's 64 is used.
  std::optional<std::string> wall;
  units::Length value;
};

TEST_F(RefCoordinate, ThroughGrowsByTheStartPointsDirections) {
  // A grows right and down; B grows left and up. Both marks are 12'.
  const std::vector<ThroughCase> cases = {
      {"M1", Toward::right, std::nullopt, 2304 + 64}, {"M1", Toward::left, std::nullopt, 2304 - 64},
      {"M1", Toward::down, "6\"", 2304 + 96},         {"M1", Toward::up, "6\"", 2304 - 96},
      {"M2", Toward::right, "6\"", 2304 - 96},        {"M2", Toward::left, "6\"", 2304 + 96},
      {"M2", Toward::up, "6\"", 2304 + 96},           {"M2", Toward::down, "6\"", 2304 - 96},
  };
  // The thickness is added when the direction is one the start point grows in, and taken away
  // otherwise. M2 counts from B, which grows left, so going left through 6" gives 2304 + 96 = 2400
  // and going right gives 2208. Axis x is passed even for up and down, so the sign must come from
  // the through's own direction.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start + " " + std::to_string(static_cast<int>(c.toward)));
    const auto got = ref_coordinate(state, WorkedOut{0u}, Axis::x,
                                    ref_through(ref_name(c.start), c.toward, c.wall));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->value, c.value);
  }
}

TEST_F(RefCoordinate, ThroughTwoWalls) {
  const auto ref = ref_through(ref_through(ref_name("M1"), Toward::right), Toward::right, "6\"");
  // Each wall brings its own thickness: 2304 + 64 + 96 = 2464.
  EXPECT_EQ(ref_coordinate(state, WorkedOut{0u}, Axis::x, ref), (Coordinate{2304 + 64 + 96, "A"}));
}

TEST_F(RefCoordinate, ThroughFromAnUnknownStartPointGivesNothingButKeepsTheAssumption) {
  // "Z" isn't a start point of the section, so there is no telling whether the wall adds or takes
  // away. The assumed thickness is noted before that is found out.
  EXPECT_EQ(
      ref_coordinate(state, WorkedOut{0u}, Axis::x, ref_through(ref_name("X1"), Toward::left)),
      std::nullopt);
  EXPECT_EQ(state.assumptions.size(), 1u);
  EXPECT_TRUE(state.problems.empty());
}

TEST_F(RefCoordinate, ThroughOverflowIsTooBig) {
  section.marks.push_back(mark("BIG", "0'", "A"));
  marks = section_marks(section, job::default_settings);
  // The mark is written as 0' and its worked-out value replaced afterwards. Ten below the limit,
  // the assumed wall of 64 takes it past. The state is rebuilt next so that it sees the new value.
  marks.mark_values["BIG"].value = std::numeric_limits<units::Length>::max() - 10;
  state = room_solve_state(section, room, marks);
  EXPECT_EQ(
      ref_coordinate(state, WorkedOut{0u}, Axis::x, ref_through(ref_name("BIG"), Toward::right)),
      std::nullopt);
  EXPECT_EQ(problem_texts(), std::vector<std::string>{"Hall: too big to work out."});
  // Closet 0 is a real closet and must not be taken for "no closet". back() is read because the
  // room's own problem is still in the list.
  state.closet = 0;
  ref_coordinate(state, WorkedOut{0u}, Axis::x, ref_through(ref_name("BIG"), Toward::right));
  EXPECT_EQ(problem_texts().back(), "Closet 1: Hall: too big to work out.");
}

TEST_F(RefCoordinate, FilledAndApproximateMarksAreNotedOnceEach) {
  for (int i = 0; i < 3; ++i) {
    ref_coordinate(state, WorkedOut{0u}, Axis::x, ref_list({ref_name("F1"), ref_name("F1")}));
  }
  // F1 is read six times, twice in each of three rounds, and is both filled and approximate, so it
  // appears once in each list.
  EXPECT_EQ(state.filled_marks_used, std::vector<std::string>{"F1"});
  EXPECT_EQ(state.approx_marks_used, std::vector<std::string>{"F1"});
  // M1 is neither filled nor approximate, so noting it changes nothing.
  note_mark_used(state, "M1");
  EXPECT_EQ(state.filled_marks_used, std::vector<std::string>{"F1"});
}

TEST_F(RefCoordinate, PushRoomProblemWrapsInsideACloset) {
  push_room_problem(state, too_big_problem("S", "Hall"));
  state.closet = 2;
  push_room_problem(state, too_big_problem("S", "Hall"));
  EXPECT_EQ(problem_texts(), (std::vector<std::string>{"Hall: too big to work out.",
                                                       "Closet 3: Hall: too big to work out."}));
}

TEST(RefNamesMark, AnywhereInTheReference) {
  const auto ref = ref_list({ref_name("A"), ref_through(ref_list({ref_name("M2")}), Toward::up)});
  EXPECT_TRUE(ref_names_mark(ref, "A"));
  EXPECT_TRUE(ref_names_mark(ref, "M2"));
  // Names are compared whole: "M" is only the beginning of "M2". Unlike corner_uses_mark, this
  // search also looks inside a through.
  EXPECT_FALSE(ref_names_mark(ref, "M"));
  EXPECT_FALSE(ref_names_mark(ref_list({}), "A"));
}

TEST(RefText, EveryForm) {
  EXPECT_EQ(ref_text(ref_name("M3")), "M3");
  EXPECT_EQ(ref_text(ref_list({ref_name("M5"), ref_name("M6")})), "[M5, M6]");
  EXPECT_EQ(ref_text(ref_list({})), "[]");
  // The thickness is repeated as it was written, and the brackets are left out when none was.
  EXPECT_EQ(ref_text(ref_through(ref_name("M2"), Toward::left, "4")), "through M2 left (4 wall)");
  EXPECT_EQ(ref_text(ref_through(ref_list({ref_name("A"), ref_name("B")}), Toward::down)),
            "through [A, B] down");
}

}  // namespace
}  // namespace plyfold::solve
