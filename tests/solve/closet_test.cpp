/*
 * Checks how solve_closet places a closet's door opening in a bedroom wall, or which problems it
 * reports instead. Most cases are rows of a table run by one parameterised test, which compares
 * either the opening and its corners or the problem sentences. Two separate tests cover several
 * problems reported together and a wall that runs along y. All of them share the bedroom ring, and
 * lengths are in sixteenths of an inch, so a 4" wall is 64.
 */
#include "solve/closet.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/ref.hpp"
#include "job/settings.hpp"
#include "solve/solve_words.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;
using job::ref_name;
using job::ref_through;
using job::Toward;

// The bedroom is 10'0 across and runs from y = 3'0 down to 15'0; the wall
// behind the closet is its north wall, y = 576, from x 0 to 1920.
const Ring bedroom = {{0, 576}, {1920, 576}, {1920, 2880}, {0, 2880}};

// A closet from x0 to x1 that reaches from y 0 to its near side.
Ring closet_box(units::Length x0, units::Length x1, units::Length near = 512) {
  // The corners run far left, far right, near right, near left, and closet_refs lists its
  // references in that same order. The default near side, 512, is the wall's y of 576 less a 4"
  // wall of 64.
  return {{x0, 0}, {x1, 0}, {x1, near}, {x0, near}};
}

job::Ref behind_north_wall(std::optional<std::string> wall = std::nullopt) {
  // With no wall text the reference carries no written thickness; the placed cases then come out
  // 64 thick.
  return ref_through(ref_name("Y1"), Toward::up, std::move(wall));
}

// Far corners count from the start point; near corners cross the wall.
std::vector<job::Corner> closet_refs(job::Ref near_left = behind_north_wall(),
                                     job::Ref near_right = behind_north_wall()) {
  // The near right corner comes before the near left one here, although the parameters are given
  // left first.
  return {{ref_name("X2"), ref_name("A")},
          {ref_name("X3"), ref_name("A")},
          {ref_name("X3"), std::move(near_right)},
          {ref_name("X2"), std::move(near_left)}};
}

struct ClosetCase {
  std::string name;
  Ring outline;
  std::vector<job::Corner> corners;
  std::optional<ClosetDoorSpan> door;
  // A row that sets this to a y other than 576 makes the wall slant, because the test fixes its
  // start at (0, 576).
  PlanPoint wall_end{1920, 576};
  // Placed: the opening and its corners; else the problem sentences.
  std::optional<ClosetOpening> opening;
  std::vector<PlanPoint> opening_corners;
  std::vector<std::string> problems;
};

// GoogleTest registers the parameterised cases under the prefix Cases/SolveCloset, so they do not
// clash with the plain tests below that use the suite name SolveCloset.
class SolveCloset : public ::testing::TestWithParam<ClosetCase> {};

TEST_P(SolveCloset, PlacesOrRefuses) {
  const ClosetCase& c = GetParam();
  const RoomLabels labels{"S", "Bed"};
  const auto placed = solve_closet(labels, job::default_settings, 0, c.outline, c.corners, c.door,
                                   ClosetWall{bedroom, 1, PlanPoint{0, 576}, c.wall_end});
  // The opening decides which half of the row is used: when it is set, the problems are not looked
  // at, and when it is empty the opening corners are not. The ASSERT lines stop the test before a
  // missing result or error is read.
  if (c.opening) {
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->opening, c.opening);
    EXPECT_EQ(placed->outline, c.outline);
    EXPECT_EQ(placed->opening_corners, c.opening_corners);
    EXPECT_EQ(placed->floor_area, 0);
    return;
  }
  ASSERT_FALSE(placed.has_value());
  std::vector<std::string> texts;
  // Comparing the finished sentences checks the kind of problem, its numbers and the order of the
  // list in one go.
  for (const SolveProblem& p : placed.error()) texts.push_back(solve_problem_text(p));
  EXPECT_EQ(texts, c.problems);
}

// The default bifold in a closet from 384 to 960 loses 64 at each side: 448 to 896, so 448 wide
// and 64 deep. In a closet of 96 or 128 the two insets leave nothing, and it is refused for having
// no floor area. A door span may be given from either end, as 960 to 384 shows, and may equal the
// closet's width, but 961 is one sixteenth too far. For the closet from 1700 to 2100 the insets
// give 1764 to 2036, past the wall's end at 1920.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveCloset,
    ::testing::Values(
        // 3'0 bifold: the opening keeps 4" clear of each side.
        ClosetCase{"BifoldWithAssumedWall",
                   closet_box(384, 960),
                   closet_refs(),
                   std::nullopt,
                   {1920, 576},
                   ClosetOpening{448, 64, 448 * 64},
                   {{448, 576}, {896, 576}, {896, 512}, {448, 512}},
                   {}},
        ClosetCase{"TwoWallThicknesses",
                   closet_box(384, 960),
                   closet_refs(behind_north_wall("0'6"), behind_north_wall()),
                   std::nullopt,
                   {1920, 576},
                   std::nullopt,
                   {},
                   {"Bed, closet 1: the wall it opens through is 4\" or 6\" thick, depending on "
                    "which number you take."}},
        ClosetCase{"NoWallCrossed",
                   closet_box(384, 960),
                   closet_refs(ref_name("Y7"), ref_name("Y7")),
                   std::nullopt,
                   {1920, 576},
                   std::nullopt,
                   {},
                   {"Bed, closet 1: no wall thickness written where it opens."}},
        ClosetCase{"DoorAsWideAsCloset",
                   closet_box(384, 960),
                   closet_refs(),
                   ClosetDoorSpan{960, 384},
                   {1920, 576},
                   ClosetOpening{576, 64, 576 * 64},
                   {{384, 576}, {960, 576}, {960, 512}, {384, 512}},
                   {}},
        ClosetCase{"DoorASixteenthWider",
                   closet_box(384, 960),
                   closet_refs(),
                   ClosetDoorSpan{384, 961},
                   {1920, 576},
                   std::nullopt,
                   {},
                   {"Bed, closet 1: its door runs past the closet."}},
        ClosetCase{"NearSideThreeInchesBehind",
                   closet_box(384, 960, 528),
                   closet_refs(),
                   std::nullopt,
                   {1920, 576},
                   std::nullopt,
                   {},
                   {"Bed, closet 1: its near side is at 2'9, but the wall puts it at 2'8."}},
        ClosetCase{"OpeningPastTheWallsEnd",
                   closet_box(1700, 2100),
                   closet_refs(),
                   std::nullopt,
                   {1920, 576},
                   std::nullopt,
                   {},
                   {"Bed, closet 1: its opening runs past the end of the room's wall."}},
        // Angled first, before the missing thickness is even looked for.
        ClosetCase{"AngledWall",
                   closet_box(384, 960),
                   closet_refs(ref_name("Y7"), ref_name("Y7")),
                   std::nullopt,
                   {1920, 600},
                   std::nullopt,
                   {},
                   {"Bed, closet 1: it opens through an angled wall; only square walls are "
                    "worked out."}},
        ClosetCase{"InsideTheRoom",
                   {{384, 600}, {960, 600}, {960, 1000}, {384, 1000}},
                   {{ref_name("X2"), behind_north_wall()},
                    {ref_name("X3"), behind_north_wall()},
                    {ref_name("X3"), behind_north_wall()},
                    {ref_name("X2"), behind_north_wall()}},
                   std::nullopt,
                   {1920, 576},
                   std::nullopt,
                   {},
                   {"Bed, closet 1: it overlaps the room."}},
        ClosetCase{"BifoldNarrowerThanTwoInsets",
                   closet_box(384, 480),
                   closet_refs(),
                   std::nullopt,
                   {1920, 576},
                   std::nullopt,
                   {},
                   {"Closet 1: Bed: it has no floor area."}},
        ClosetCase{"BifoldJustTwoInsetsWide",
                   closet_box(384, 512),
                   closet_refs(),
                   std::nullopt,
                   {1920, 576},
                   std::nullopt,
                   {},
                   {"Closet 1: Bed: it has no floor area."}}),
    [](const auto& info) { return info.param.name; });

TEST(SolveCloset, ProblemsOfTheFitComeTogetherInOrder) {
  // Near side 3" behind the wall, and a door past both the wall's end and
  // the closet: all three are told at once.
  const RoomLabels labels{"S", "Bed"};
  // The closet index 2 is carried into the problems unchanged; only the sentences count from 1.
  const auto placed = solve_closet(labels, job::default_settings, 2, closet_box(1700, 1900, 528),
                                   closet_refs(), ClosetDoorSpan{1690, 1930},
                                   ClosetWall{bedroom, 1, PlanPoint{0, 576}, PlanPoint{1920, 576}});
  ASSERT_FALSE(placed.has_value());
  // The size must be asserted first, since the lines below index the list up to 2.
  ASSERT_EQ(placed.error().size(), 3u);
  // The wall is at 576 and 64 thick, so the near side should be at 512, but the outline has it at
  // 528.
  EXPECT_EQ(placed.error()[0],
            (SolveProblem{problem::ClosetNearSide{"S", "Bed", 2, 576, 512, 528}}));
  EXPECT_EQ(placed.error()[1],
            (SolveProblem{problem::ClosetOpeningPastWall{"S", "Bed", 2, 1690, 1930, 0, 1920}}));
  // The same door span is measured twice: against the wall, 0 to 1920, and here against the
  // closet, 1700 to 1900. It sticks out at the high end of both, and 1690 also falls short of the
  // closet's low end.
  EXPECT_EQ(placed.error()[2],
            (SolveProblem{problem::ClosetDoorPastCloset{"S", "Bed", 2, 1690, 1930, 1700, 1900}}));
}

TEST(SolveCloset, ClosetOnTheHighSideOfAWallAlongY) {
  // East wall of the bedroom, run from north to south; the closet lies east
  // of it, beyond a 4" wall, and its opening's far face is on that side.
  const RoomLabels labels{"S", "Bed"};
  // The near side is at x 1984, which is the wall's 1920 plus 64. In the table the closet lies on
  // the low side of its wall, so there the thickness is subtracted.
  const Ring closet = {{1984, 768}, {2368, 768}, {2368, 1728}, {1984, 1728}};
  const job::Ref across = ref_through(ref_name("X1"), Toward::right);
  // The near corners are the first and the last here, not the last two as in closet_refs, so the
  // near side has to be found from the references and not from fixed positions.
  const std::vector<job::Corner> corners = {{across, ref_name("Y3")},
                                            {ref_name("X4"), ref_name("Y3")},
                                            {ref_name("X4"), ref_name("Y4")},
                                            {across, ref_name("Y4")}};
  const auto placed =
      solve_closet(labels, job::default_settings, 0, closet, corners, ClosetDoorSpan{1344, 864},
                   ClosetWall{bedroom, 1, PlanPoint{1920, 576}, PlanPoint{1920, 2880}});
  ASSERT_TRUE(placed.has_value());
  // The span is given from high to low, yet the width comes out positive: 1344 - 864 = 480.
  EXPECT_EQ(placed->opening, (ClosetOpening{480, 64, 480 * 64}));
  // The first two corners lie on the room's face of the wall, from low to high y, and the last two
  // come back along the closet's face at 1984.
  EXPECT_EQ(placed->opening_corners,
            (std::vector<PlanPoint>{{1920, 864}, {1920, 1344}, {1984, 1344}, {1984, 864}}));
}

}  // namespace
}  // namespace plyfold::solve
