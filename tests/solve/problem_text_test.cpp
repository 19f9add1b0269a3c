/*
 * Checks the sentences made from solve problems, and how a problem wrapped in a closet copies,
 * compares and assigns. A table of problems with their expected sentences feeds one parametrised
 * test, and smaller tests cover the length and reading words that those sentences are built from.
 * Problems hold indexes counted from 0 and lengths in sixteenths of an inch; the sentences count
 * from 1 and show feet and inches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/checks/problems.hpp"
#include "solve/problem.hpp"
#include "solve/solve_words.hpp"

namespace plyfold::solve {
namespace {

using job::Axis;

struct TextCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  std::string name;
  SolveProblem problem;
  std::string text;
};

// Labels the values M0, M1 and so on. The labels don't show in the sentences, which list only the
// values.
std::vector<Reading> readings(std::vector<units::Length> values) {
  std::vector<Reading> out;
  for (std::size_t i = 0; i < values.size(); ++i)
    out.push_back({"M" + std::to_string(i), values[i]});
  return out;
}

// Passing true makes the wrapping unconditional; nesting calls gives a closet problem inside
// another.
SolveProblem wrapped(std::uint64_t closet, SolveProblem inner) {
  return problem_in_closet(true, closet, std::move(inner));
}

std::vector<TextCase> text_cases() {
  using namespace problem;
  // Some numbers to read the rows by: 2304 is 12'0, and 2316 is 12 sixteenths more, 12'0 3/4. In
  // k6 the wall runs from corner 3 to corner 0, worded "corner 4 to 1", and 1200 is 1152 + 48, so
  // 6'3. In k13 the sentence takes 1968 (10'3) as the near side and 1984 (10'4) as the wall's
  // place, and leaves 1920 out. The spans in k14 and k15 don't appear in the words either.
  return {
      {"k0",
       {FromJobCheck{job::JobProblem{job::problem::NoFloorArea{"Den"}}}},
       "Den: it has no floor area."},
      {"k1",
       {CornerMismatch{"S", "Hall", 2, Axis::x, readings({2304, 2316, 2304})}},
       "Hall, corner 3: the measured numbers don't meet left-right: 12'0 vs 12'0 3/4."},
      {"k1_y_inches",
       {CornerMismatch{"S", "Hall", 0, Axis::y, readings({64, 0})}},
       "Hall, corner 1: the measured numbers don't meet up-down: 4\" vs 0'0."},
      {"k2",
       {ManyStartPoints{"S", "Hall", {"A", "B"}}},
       "Hall: its numbers count from more than one start point (A, B)."},
      {"k3",
       {WallsCross{"S", "Hall", 0, 1, 2, 3}},
       "Hall: two walls cross (the wall from corner 1 to 2 and the wall from corner 3 to 4)."},
      {"k4", {NoFloorArea{"S", "Hall"}}, "Hall: it has no floor area."},
      {"k5",
       {DoorWiderThanWall{"S", "Hall", 1, 576, 480}},
       "Hall, door 2: 3'0 wide on a 2'6 wall."},
      {"k6",
       {DoorsOverfillWall{"S", "Hall", 3, 0, 1200, 1152}},
       "Hall: the doors on the wall from corner 4 to 1 add up to 6'3, more than the wall's 6'0."},
      {"k7", wrapped(0, too_big_problem("S", "Hall")), "Closet 1: Hall: too big to work out."},
      {"k7_k4", wrapped(2, SolveProblem{NoFloorArea{"S", "Hall"}}),
       "Closet 3: Hall: it has no floor area."},
      {"k8",
       {ClosetNoThickness{"S", "Hall", 0}},
       "Hall, closet 1: no wall thickness written where it opens."},
      {"k9",
       {ClosetThicknesses{"S", "Hall", {64, 96}, 1}},
       "Hall, closet 2: the wall it opens through is 4\" or 6\" thick, depending on which number "
       "you take."},
      {"k10",
       {ClosetAngledWall{"S", "Hall", 0}},
       "Hall, closet 1: it opens through an angled wall; only square walls are worked out."},
      {"k11", {ClosetOverlapsRoom{"S", "Hall", 0}}, "Hall, closet 1: it overlaps the room."},
      {"k12",
       {ClosetsOverlap{"S", "Hall", 0, 2}},
       "Hall, closets 1 and 3: they overlap, so their floor would count twice."},
      {"k13",
       {ClosetNearSide{"S", "Hall", 0, 1920, 1984, 1968}},
       "Hall, closet 1: its near side is at 10'3, but the wall puts it at 10'4."},
      {"k14",
       {ClosetOpeningPastWall{"S", "Hall", 0, 0, 10, 0, 5}},
       "Hall, closet 1: its opening runs past the end of the room's wall."},
      {"k15",
       {ClosetDoorPastCloset{"S", "Hall", 1, 0, 10, 0, 5}},
       "Hall, closet 2: its door runs past the closet."},
      {"k16",
       {ClosetDoorWrongAxis{"S", "Hall", "from", 0, Axis::x, Axis::y}},
       "Hall, closet 1: the door's from side uses a number on the wrong axis."},
      {"k17",
       {DoorSideMismatch{"S", "Hall", "to", readings({2304, 2316, 2304}), Axis::y}},
       "Hall: the door's to side doesn't meet up-down: 12'0 vs 12'0 3/4."},
      {"k18",
       {EdgeOnAngledWall{"S", "Hall", 0}},
       "Hall, door 1: a carpet edge on an angled wall isn't worked out yet."},
      {"k19",
       {EdgeAlongWall{"S", "Hall", true, Axis::x, 1}},
       "Hall, door 2: the carpet edge number runs along the wall, not across it."},
      {"k20",
       {EdgeInsideRoom{"S", "Hall", "T1", 0}},
       "Hall, door 1: the carpet edge is inside the room; it must be on the wall or past it."},
      {"k21", {OnMarkOffWall{"S", "Hall", "N2"}}, "Hall: the on mark N2 isn't on a whole wall."},
      {"k22",
       {ClosetUnruled{"S", "Hall", 1}},
       "Hall, closet 2: neither bifold nor a door closet; how to draw it isn't ruled yet."},
      {"k23", too_big_problem("S", "Hall"), "Hall: too big to work out."},
  };
}

class SolveProblemText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SolveProblemText, WordsEachKind) {
  EXPECT_EQ(solve_problem_text(GetParam().problem), GetParam().text);
}

// Each row becomes a test of its own, so a wrong sentence is reported under its kind and the other
// rows still run.
INSTANTIATE_TEST_SUITE_P(AllKinds, SolveProblemText, ::testing::ValuesIn(text_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(LengthWords, InchMarksOnlyUnderAFootAndNotZero) {
  // Below a foot only inches are written, with an inch mark: 191 is 11 * 16 + 15, so 11 15/16".
  // From 192 on, feet come first and the mark is dropped. Zero takes the feet form, the sign goes
  // in front of the whole, and fractions are reduced (6/16 is 3/8).
  EXPECT_EQ(length_words(0), "0'0");
  EXPECT_EQ(length_words(191), "11 15/16\"");
  EXPECT_EQ(length_words(-191), "-11 15/16\"");
  EXPECT_EQ(length_words(192), "1'0");
  EXPECT_EQ(length_words(-192), "-1'0");
  EXPECT_EQ(length_words(6), "3/8\"");
  EXPECT_EQ(lengths_words({64, 2400}), (std::vector<std::string>{"4\"", "12'6"}));
}

TEST(ReadingsText, DistinctValuesInFirstMetOrder) {
  EXPECT_EQ(readings_text(readings({2304, 2316, 2304})), "12'0 vs 12'0 3/4");
  // The second 2316 is dropped although another value stands between the two, and the order stays
  // as met, not sorted.
  EXPECT_EQ(readings_text(readings({2316, 2304, 2316, 64})), "12'0 3/4 vs 12'0 vs 4\"");
  EXPECT_EQ(readings_text({}), "");
}

TEST(ClosetProblem, CopiesDeeplyAndComparesWhatItHolds) {
  SolveProblem original = wrapped(0, too_big_problem("S", "Hall"));
  SolveProblem copy = original;
  // The wrapped problems are held through separate pointers, so this passes only if the comparison
  // looks at what they point to.
  EXPECT_EQ(copy, original);
  // Changing the copy's inner problem must leave the original alone. If copying shared the inner
  // problem, both sentences below would change.
  auto& inner = std::get<problem::InCloset>(copy.value);
  *inner.problem = SolveProblem{problem::NoFloorArea{"S", "Hall"}};
  EXPECT_NE(copy, original);
  EXPECT_EQ(solve_problem_text(original), "Closet 1: Hall: too big to work out.");
  EXPECT_EQ(solve_problem_text(copy), "Closet 1: Hall: it has no floor area.");
  // The closet number counts in the comparison too, not only the problem inside.
  EXPECT_NE(wrapped(0, too_big_problem("S", "Hall")), wrapped(1, too_big_problem("S", "Hall")));
}

TEST(ClosetProblem, AssigningFromItsOwnInsideKeepsTheValue) {
  SolveProblem outer = wrapped(4, wrapped(1, too_big_problem("S", "Hall")));
  const SolveProblem expected = wrapped(1, too_big_problem("S", "Hall"));
  // The source lives inside the value being overwritten. An assignment that released the old
  // contents before taking the new ones would read a destroyed problem.
  outer = *std::get<problem::InCloset>(outer.value).problem;
  EXPECT_EQ(outer, expected);
  SolveProblem moved = wrapped(4, wrapped(1, too_big_problem("S", "Hall")));
  // The same hazard when moving: the inner problem must be taken out before the outer one that
  // owns it goes away.
  moved = std::move(*std::get<problem::InCloset>(moved.value).problem);
  EXPECT_EQ(moved, expected);
}

TEST(ProblemConstructors, WrapOnlyInACloset) {
  const SolveProblem plain = too_big_problem("S", "Hall");
  // With false the problem comes back unwrapped and the closet number 3 is ignored.
  EXPECT_EQ(problem_in_closet(false, 3, plain), plain);
  EXPECT_EQ(problem_in_closet(true, 3, plain).kind(), 7u);
  // Gives a list with one problem, already wrapped, ready to return where a list of problems is
  // expected.
  const auto closet = closet_too_big_problem(2, "S", "Hall");
  ASSERT_EQ(closet.size(), 1u);
  EXPECT_EQ(closet[0], wrapped(2, plain));
}

}  // namespace
}  // namespace plyfold::solve
