/*
 * Pins down what is worked out from a room's outline, namely rounded wall lengths, perimeter,
 * floor area and the floor added by openings and closets, and how references resolve to axes,
 * marks and wall thicknesses. Lengths are whole sixteenths of an inch, so 192 is one foot. A
 * calculation that can fail gives back either a value or a list of problems, or else nullopt. The
 * tests turn problem lists into sentences with texts() and compare those, which checks the number,
 * order and wording of the problems together.
 */
#include "solve/outline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/predicates.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "solve/solve_words.hpp"
#include "solve_test_util.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;
using job::Axis;

const RoomLabels kHall{"S", "Hall"};
using test_util::kMax;

// Walls 0 and 2 are w long, walls 1 and 3 are h long, and the closing corner isn't repeated.
// Corners in this order give a positive doubled area.
Ring rectangle(units::Length w, units::Length h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

struct WallCase {
  PlanPoint a, b;
  units::Length length;
};

TEST(RingWallLength, RoundsTheRootToTheNearestSixteenth) {
  // Exact roots stay as they are (48, 64 gives 80). Of the others, 1.41 goes down to 1, 2.24 down
  // to 2 and 2.83 up to 3. Equal corners make a wall of length 0, not a problem.
  const std::vector<WallCase> cases = {
      {{0, 0}, {48, 64}, 80}, {{0, 0}, {1, 1}, 1}, {{0, 0}, {1, 2}, 2},
      {{0, 0}, {2, 2}, 3},    {{5, 5}, {5, 5}, 0}, {{10, -3}, {-2, -3}, 12},
  };
  for (const auto& c : cases) {
    // Two corners make a ring of two walls: wall 0 from a to b, and wall 1 wrapping from b to a.
    const Ring ring{c.a, c.b};
    EXPECT_EQ(ring_wall_length(kHall, ring, 0), c.length);
    EXPECT_EQ(ring_wall_length(kHall, ring, 1), c.length);  // the wall back
  }
}

TEST(RingWallLength, TooLongIsTooBigToWorkOut) {
  // The corners lie 2 * kMax apart, which must come back as one problem and not as a wrapped
  // number.
  const Ring ring{{-kMax, 0}, {kMax, 0}};
  const auto length = ring_wall_length(kHall, ring, 0);
  ASSERT_FALSE(length.has_value());
  ASSERT_EQ(length.error().size(), 1u);
  EXPECT_EQ(solve_problem_text(length.error()[0]), "Hall: too big to work out.");
}

TEST(OutlinePerimeter, SumsTheRoundedWalls) {
  EXPECT_EQ(outline_perimeter(rectangle(1920, 2304)), 2 * (1920 + 2304));
  // Each wall is rounded before adding: 1.41 and 1.41 become 1 and 1, so the sum is 4. Rounding
  // only the total, 4.83, would give 5.
  EXPECT_EQ(outline_perimeter(Ring{{0, 0}, {1, 1}, {2, 0}}), 1 + 1 + 2);
  // No walls is a perimeter of 0, which is different from nullopt.
  EXPECT_EQ(outline_perimeter(Ring{}), 0);
  EXPECT_EQ(outline_perimeter(Ring{{-kMax, 0}, {kMax, 0}}), std::nullopt);
  // Each wall fits but the sum does not.
  EXPECT_EQ(outline_perimeter(Ring{{0, 0}, {kMax / 2 + 1, 0}}), std::nullopt);
}

// Wall i starts at corner i, so with four corners wall 3 runs from corner 3 back to corner 0.
TEST(WallEndPoints, TheLastWallWrapsToTheFirstCorner) {
  const Ring ring = rectangle(10, 20);
  EXPECT_EQ(wall_end_points(ring, 1), std::make_pair(PlanPoint{10, 0}, PlanPoint{10, 20}));
  EXPECT_EQ(wall_end_points(ring, 3), std::make_pair(PlanPoint{0, 20}, PlanPoint{0, 0}));
}

TEST(RingDoubleArea, ItsSignIsTheTurningAndOverflowIsNothing) {
  Ring clockwise = rectangle(1920, 2304);
  std::ranges::reverse(clockwise);
  // 1920 * 2304 is 4,423,680, and the sum is twice that, negative when the corners are reversed.
  // Corners on one line and an empty ring both give a real 0; nothing is kept for overflow.
  const std::vector<std::pair<Ring, std::optional<base::i128>>> cases = {
      {rectangle(1920, 2304), 2 * 4'423'680},
      {clockwise, -2 * 4'423'680},
      {Ring{{0, 0}, {5, 5}, {9, 9}}, 0},
      {Ring{}, 0},
      {Ring{{-kMax, -kMax}, {kMax, -kMax}, {kMax, kMax}, {-kMax, kMax}}, std::nullopt},
  };
  for (const auto& [ring, sum] : cases) EXPECT_EQ(ring_double_area(ring), sum);
}

TEST(CheckRing, RectangleAreaInEitherDirection) {
  Ring ring = rectangle(1920, 2304);
  // check_ring gives the plain area whichever way the corners turn, while the geom function gives
  // the doubled area with its sign.
  EXPECT_EQ(check_ring(kHall, ring, std::nullopt), 4'423'680);
  EXPECT_EQ(geom::doubled_area_checked(ring), 2 * 4'423'680);
  std::reverse(ring.begin(), ring.end());
  EXPECT_EQ(check_ring(kHall, ring, std::nullopt), 4'423'680);
  EXPECT_EQ(geom::doubled_area_checked(ring), -2 * 4'423'680);
}

TEST(CheckRing, OddDoubledAreaRoundsDown) {
  // The doubled area is 3 * 1 = 3, so the area of 1.5 square sixteenths becomes 1.
  EXPECT_EQ(check_ring(kHall, Ring{{0, 0}, {3, 0}, {0, 1}}, std::nullopt), 1);
}

std::vector<std::string> texts(const Problems& problems) {
  std::vector<std::string> out;
  for (const auto& p : problems) out.push_back(solve_problem_text(p));
  return out;
}

struct BadRingCase {
  std::string name;
  Ring ring;
  // Counted from 0, while the sentences count from 1: closet 1 is worded "Closet 2". With nullopt
  // the ring is the room's own and the sentence has no closet prefix.
  std::optional<std::uint64_t> closet;
  std::vector<std::string> texts;
};

TEST(CheckRing, ProblemsOfRoomsAndClosets) {
  // The bow tie's two halves cancel to a doubled area of 0, yet only the crossing is expected, so
  // a ring with crossing walls must not be reported for missing floor as well. Rings with no
  // corner or one corner have no walls to cross and get the floor area problem.
  const std::vector<BadRingCase> cases = {
      {"bow tie",
       {{0, 0}, {10, 10}, {10, 0}, {0, 10}},
       std::nullopt,
       {"Hall: two walls cross (the wall from corner 1 to 2 and the wall from corner 3 to 4)."}},
      {"bow tie closet",
       {{0, 0}, {10, 10}, {10, 0}, {0, 10}},
       1,
       {"Closet 2: Hall: two walls cross (the wall from corner 1 to 2 and the wall from corner 3 "
        "to 4)."}},
      {"empty", {}, std::nullopt, {"Hall: it has no floor area."}},
      {"one point", {{4, 4}}, std::nullopt, {"Hall: it has no floor area."}},
      {"empty closet", {}, 2, {"Closet 3: Hall: it has no floor area."}},
      {"too big",
       {{-kMax, -kMax}, {kMax, -kMax}, {kMax, kMax}, {-kMax, kMax}},
       std::nullopt,
       {"Hall: too big to work out."}},
      {"too big closet",
       {{-kMax, -kMax}, {kMax, -kMax}, {kMax, kMax}, {-kMax, kMax}},
       0,
       {"Closet 1: Hall: too big to work out."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto area = check_ring(kHall, c.ring, c.closet);
    ASSERT_FALSE(area.has_value());
    EXPECT_EQ(texts(area.error()), c.texts);
  }
}

TEST(CheckRing, CornersOnOneLineFoldBack) {
  // Walls on one line fold back on each other, which is reported before the
  // missing area.
  const auto area = check_ring(kHall, Ring{{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 1);
  ASSERT_FALSE(area.has_value());
  // Without this an empty list would pass, as the loop below would check nothing.
  ASSERT_FALSE(area.error().empty());
  for (const auto& p : area.error()) {
    // Kind 7 is a problem wrapped in a closet, and kind 3 inside it is crossing walls. The kind is
    // asserted first because std::get throws when the variant holds something else.
    ASSERT_EQ(p.kind(), 7u);
    const auto& wrapped = std::get<problem::InCloset>(p.value);
    EXPECT_EQ(wrapped.closet, 1u);
    EXPECT_EQ(wrapped.problem->kind(), 3u);
  }
}

TEST(CheckRing, AreaAt2To64IsTooBig) {
  // A doubled area of exactly 2^64 is refused; just under it is accepted.
  const units::Length big = units::Length{1} << 32;
  const auto refused = check_ring(kHall, rectangle(big, big / 2), std::nullopt);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(texts(refused.error()), std::vector<std::string>{"Hall: too big to work out."});
  const auto closet = check_ring(kHall, rectangle(big, big / 2), 0);
  ASSERT_FALSE(closet.has_value());
  EXPECT_EQ(texts(closet.error()),
            std::vector<std::string>{"Closet 1: Hall: too big to work out."});
  // With big = 2^32, the refused rectangle is 2^32 by 2^31 and doubles to 2^64. One sixteenth less
  // in height doubles to 2^64 - 2^33, which is accepted.
  EXPECT_EQ(check_ring(kHall, rectangle(big, big / 2 - 1), std::nullopt), big * (big / 2 - 1));
}

// Only M1 and M2 have an axis here, so "A" and "M3" stand for names that aren't known marks.
SectionMarks marks_with_axes() {
  SectionMarks marks;
  marks.mark_axes = {{"M1", Axis::x}, {"M2", Axis::y}};
  return marks;
}

TEST(RefAxes, WalksEveryForm) {
  const SectionMarks marks = marks_with_axes();
  // A through gives the axis of its own direction first (up is y, left is x) and then those of the
  // reference inside it. A list gives its elements' axes in order, and a name without an axis adds
  // nothing.
  EXPECT_EQ(ref_axes(job::ref_name("M1"), marks), std::vector<Axis>{Axis::x});
  EXPECT_EQ(ref_axes(job::ref_name("A"), marks), std::vector<Axis>{});
  EXPECT_EQ(ref_axes(job::ref_list({job::ref_name("M2"), job::ref_name("A"), job::ref_name("M1")}),
                     marks),
            (std::vector<Axis>{Axis::y, Axis::x}));
  EXPECT_EQ(ref_axes(job::ref_through(job::ref_name("M1"), job::Toward::up), marks),
            (std::vector<Axis>{Axis::y, Axis::x}));
  EXPECT_EQ(ref_axes(job::ref_through(job::ref_name("M2"), job::Toward::left), marks),
            (std::vector<Axis>{Axis::x, Axis::y}));
  EXPECT_EQ(mark_axis(marks, "M2"), Axis::y);
  EXPECT_EQ(mark_axis(marks, "M3"), std::nullopt);
}

TEST(CornerUsesMark, PlainOrInListsButNeverThroughAWall) {
  // The first reference places the corner along x and the second along y. Only the one for the
  // asked axis is searched, which is why M1 isn't found for y.
  const job::Corner corner{
      job::ref_list({job::ref_name("A"), job::ref_list({job::ref_name("M1")})}),
      job::ref_through(job::ref_name("M2"), job::Toward::down)};
  EXPECT_TRUE(corner_uses_mark(Axis::x, "M1", corner));
  EXPECT_TRUE(corner_uses_mark(Axis::x, "A", corner));
  EXPECT_FALSE(corner_uses_mark(Axis::y, "M1", corner));
  EXPECT_FALSE(corner_uses_mark(Axis::y, "M2", corner));
  const job::Corner listed_through{
      job::ref_list({job::ref_through(job::ref_name("M1"), job::Toward::left)}),
      job::ref_name("M2")};
  EXPECT_FALSE(corner_uses_mark(Axis::x, "M1", listed_through));
  EXPECT_TRUE(corner_uses_mark(Axis::y, "M2", listed_through));
}

TEST(RefWallThicknesses, TheDefaultForUnwrittenWallsAndNothingForUnreadable) {
  std::vector<units::Length> out;
  // Two walls with no thickness written, one inside the other, so the default of 64 (4") is added
  // once for each.
  const job::Ref twice =
      job::ref_through(job::ref_through(job::ref_name("M1"), job::Toward::up), job::Toward::up);
  ref_wall_thicknesses(twice, 64, out);
  EXPECT_EQ(out, (std::vector<units::Length>{64, 64}));

  // The function appends to the list it is given, so the earlier result has to go first.
  out.clear();
  // M1 crosses no wall, 6" adds 96, "six" can't be read and adds nothing, and the wall past M3
  // takes the default of 64.
  const job::Ref mixed =
      job::ref_list({job::ref_name("M1"),
                     job::ref_through(job::ref_through(job::ref_name("M2"), job::Toward::up, "6\""),
                                      job::Toward::up, "six"),
                     job::ref_through(job::ref_name("M3"), job::Toward::left)});
  ref_wall_thicknesses(mixed, 64, out);
  EXPECT_EQ(out, (std::vector<units::Length>{96, 64}));

  // An entry already in the list must survive a reference that crosses no wall.
  out = {7};
  ref_wall_thicknesses(job::ref_name("M1"), 64, out);
  EXPECT_EQ(out, std::vector<units::Length>{7});
}

TEST(OpeningTotals, EachWallCountsAtMostItsLength) {
  const Ring ring = rectangle(1920, 1536);  // walls 10'0, 8'0, 10'0, 8'0
  EXPECT_EQ(opening_totals(kHall, ring, {}), 0);
  // Each pair is a wall and an opening's width. The 2000 on wall 1 is cut to that wall's 1536, so
  // the total is 2592.
  EXPECT_EQ(opening_totals(kHall, ring, {{0, 576}, {1, 2000}, {3, 480}}), 576 + 1536 + 480);
  const Ring far{{0, 0}, {kMax, 0}, {kMax, kMax}};
  // Each opening fits its wall here, and it is the sum of the two that is too big.
  const auto overflow = opening_totals(kHall, far, {{0, kMax}, {1, kMax}});
  ASSERT_FALSE(overflow.has_value());
  EXPECT_EQ(texts(overflow.error()), std::vector<std::string>{"Hall: too big to work out."});
  // The opening is only 5 wide, but wall 2 is the slanted one, about 1.41 * kMax long. Its length
  // is needed for the cap, so the whole total fails.
  const auto no_length = opening_totals(kHall, far, {{2, 5}});
  ASSERT_FALSE(no_length.has_value());
  EXPECT_EQ(texts(no_length.error()), std::vector<std::string>{"Hall: too big to work out."});
}

TEST(RoomFloorTotal, AddsClosetFloorsAndOpenings) {
  PlacedCloset with_opening;
  with_opening.floor_area = 1000;
  with_opening.opening = ClosetOpening{448, 64, 448 * 64};
  PlacedCloset without;
  without.floor_area = 7;
  EXPECT_EQ(room_floor_total(100, {}), 100);
  EXPECT_EQ(room_floor_total(100, {with_opening, without}), 100 + 1000 + 448 * 64 + 7);
  without.floor_area = kMax;
  EXPECT_EQ(room_floor_total(100, {without}), std::nullopt);
  // One past the limit: 100 + 1000 + (kMax - 1099) is kMax + 1.
  with_opening.opening->area = kMax - 1100 + 1;
  EXPECT_EQ(room_floor_total(100, {with_opening}), std::nullopt);
}

}  // namespace
}  // namespace plyfold::solve
