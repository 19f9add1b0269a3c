/*
 * Compares first_hole_not_good and hole_is_good with a slow reference that tests every wall of a
 * hole against every wall of the outline and of the other holes. Fixed cases state the expected
 * answer outright, random small grids compare the two ways, and long or nested layouts cover many
 * holes. The last part takes the same reference through solve_room, where holes_step turns its
 * answers into a total area or a single problem. A verdict has three states throughout: good, not
 * good, and empty when the numbers are too big to tell.
 */
#include "solve/holes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "data/crossing_fixtures.hpp"
#include "geom/predicates.hpp"
#include "job/checks/problems.hpp"
#include "job/settings.hpp"
#include "solve/rings.hpp"
#include "solve/solve_drawn.hpp"
#include "solve_test_util.hpp"
#include "units/length.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;
using Points = std::vector<PlanPoint>;
using Holes = std::vector<Points>;

using test_util::box;
using test_util::max64;
using test_util::min64;
using test_util::texts;

// The hole tests written out plainly, one hole at a time: its own walls,
// then ring by ring every wall of the hole against every wall of the ring
// and its first corner against the ring.
std::optional<bool> every_pair_says_good(const Points& outline, const Holes& holes, std::size_t h) {
  const Points& hole = holes[h];
  // This has to come first: the code below reads the hole's front corner and divides by its size.
  if (hole.size() < 3) return false;
  // Empty means the crossings could not be worked out, which is passed on as too big to tell and
  // not as a bad hole.
  const auto own = ring_crossings(hole);
  if (!own) return std::nullopt;
  if (!own->empty()) return false;
  const auto clear_of = [&](const Points& ring, bool inside_wanted) -> std::optional<bool> {
    for (std::size_t i = 0; i < hole.size(); ++i) {
      for (std::size_t j = 0; j < ring.size(); ++j) {
        // The remainder joins the last corner back to the first, so the closing wall is tested as
        // well. A ring of two corners is still tested as a wall there and back.
        const geom::Crossing touch = geom::segments_intersect_checked(
            hole[i], hole[(i + 1) % hole.size()], ring[j], ring[(j + 1) % ring.size()]);
        // The first pair that settles the matter ends the search, so with both a meeting and an
        // overflow present, the order of the walls and rings decides between false and empty.
        if (touch == geom::Crossing::TooBig) return std::nullopt;
        if (touch == geom::Crossing::Meet) return false;
      }
    }
    // No walls meet by now, so the whole hole lies on one side of the ring and one corner can
    // speak for it. A ring lying inside the hole does not count against the hole, since the hole's
    // corner is outside that ring; it counts when the inner hole is judged.
    const geom::Inside inside = geom::point_strictly_inside_checked(hole.front(), ring);
    if (inside == geom::Inside::TooBig) return std::nullopt;
    return (inside == geom::Inside::Yes) == inside_wanted;
  };
  const auto in_outline = clear_of(outline, true);
  // Hands back both "not good" and "too big to tell" as they are; only a good answer goes on to
  // the other holes.
  if (!in_outline || !*in_outline) return in_outline;
  // Holes on both sides of h are looked at, so of two holes that touch, both are bad and the lower
  // index is reported.
  for (std::size_t k = 0; k < holes.size(); ++k) {
    if (k == h) continue;
    const auto apart = clear_of(holes[k], false);
    if (!apart || !*apart) return apart;
  }
  return true;
}

FirstBadHole every_pair_first_bad(const Points& outline, const Holes& holes, std::size_t limit) {
  // The limit bounds which holes are judged, not which ones they are judged against: a hole below
  // it can still be bad because of one above it.
  limit = std::min(limit, holes.size());
  for (std::size_t h = 0; h < limit; ++h) {
    const auto good = every_pair_says_good(outline, holes, h);
    if (!good || !*good) return {h, good};
  }
  // When nothing is wrong, the hole number is the limit itself, which is one past the last hole
  // judged and may also be the index of a real hole.
  return {limit, true};
}

[[maybe_unused]] void PrintTo(const FirstBadHole& f, std::ostream* os) {
  *os << "hole " << f.hole << ": "
      << (f.good ? (*f.good ? "good" : "not good") : "too big to tell");
}

const Points room = box(0, 0, 1000, 600);

struct HoleCase {
  const char* name;
  Points outline;
  Holes holes;
  FirstBadHole expected;
};

// GoogleTest finds this through the type's namespace and so shows a case by its name, not by a
// dump of its bytes.
[[maybe_unused]] void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.name; }

class FirstHoleNotGood : public testing::TestWithParam<HoleCase> {};

TEST_P(FirstHoleNotGood, AsEveryPairOfWallsSays) {
  const HoleCase& c = GetParam();
  const std::size_t n = c.holes.size();
  EXPECT_EQ(first_hole_not_good(c.outline, c.holes, n), c.expected);
  // Holds the reference to the written answer as well, so that a mistake made in both ways of
  // working would still show.
  EXPECT_EQ(every_pair_first_bad(c.outline, c.holes, n), c.expected);
  for (std::size_t h = 0; h < n; ++h) {
    EXPECT_EQ(hole_is_good(c.outline, c.holes, h), every_pair_says_good(c.outline, c.holes, h))
        << "hole " << h;
    // Each shorter limit must give the same answer as the reference, including limit 0, where no
    // hole is judged.
    EXPECT_EQ(first_hole_not_good(c.outline, c.holes, h),
              every_pair_first_bad(c.outline, c.holes, h))
        << "up to hole " << h;
  }
}

// A box from -2^62 to 2^62 is 2^63 wide, which does not fit a signed 64-bit difference although
// both ends do.
constexpr std::int64_t far = std::int64_t{1} << 62;

// Touching counts as bad, even at a single corner, so sharing_a_corner gives hole 0. With one hole
// inside another only the inner one is bad: index 1 when the outer is given first, otherwise 0. In
// the two cases that reach from min64 to max64, hole 0 meets its twin before the huge box is
// tried, and so gives false; without the twin it gives no answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstHoleNotGood,
    testing::Values(
        HoleCase{"none", room, {}, {0, true}},
        HoleCase{"apart_inside", room, {box(10, 10, 20, 20), box(30, 10, 40, 20)}, {2, true}},
        HoleCase{"corner_on_the_outline", room, {box(10, 10, 20, 20), box(0, 0, 5, 5)}, {1, false}},
        HoleCase{"wall_along_the_outline", room, {box(100, 0, 200, 50)}, {0, false}},
        HoleCase{"corner_on_an_outline_wall", room, {{{500, 0}, {510, 20}, {490, 20}}}, {0, false}},
        HoleCase{"across_the_outline", room, {box(900, 100, 1100, 200)}, {0, false}},
        HoleCase{"outside", room, {box(2000, 100, 2100, 200)}, {0, false}},
        HoleCase{"around_the_room", room, {box(-10, -10, 1010, 610)}, {0, false}},
        HoleCase{"the_room_itself", room, {room}, {0, false}},
        HoleCase{"sharing_a_corner",
                 room,
                 {box(10, 10, 20, 20), box(20, 20, 30, 30), box(100, 100, 110, 110)},
                 {0, false}},
        HoleCase{"sharing_a_stretch_of_wall",
                 room,
                 {box(100, 100, 110, 110), box(10, 10, 20, 20), box(20, 15, 30, 30)},
                 {1, false}},
        HoleCase{
            "collinear_walls_apart", room, {box(10, 10, 20, 20), box(21, 10, 30, 20)}, {2, true}},
        HoleCase{"corner_on_another_hole's_wall",
                 room,
                 {box(10, 10, 20, 20), {{20, 15}, {30, 5}, {30, 25}}},
                 {0, false}},
        HoleCase{"crossing_another_hole",
                 room,
                 {box(100, 100, 110, 110), box(10, 10, 20, 20), box(15, 15, 25, 25)},
                 {1, false}},
        HoleCase{
            "inside_another_hole", room, {box(10, 10, 90, 90), box(20, 20, 30, 30)}, {1, false}},
        HoleCase{"inside_another_hole_given_first",
                 room,
                 {box(20, 20, 30, 30), box(10, 10, 90, 90)},
                 {0, false}},
        HoleCase{"identical_holes", room, {box(10, 10, 20, 20), box(10, 10, 20, 20)}, {0, false}},
        HoleCase{"too_few_corners", room, {box(10, 10, 20, 20), {{50, 50}, {60, 60}}}, {1, false}},
        HoleCase{"no_corners", room, {Points{}, box(10, 10, 20, 20)}, {0, false}},
        HoleCase{"a_hole_with_too_few_corners_is_in_the_way_all_the_same",
                 room,
                 {box(10, 10, 20, 20), {{15, 15}, {50, 50}}},
                 {0, false}},
        HoleCase{"bow_tie",
                 room,
                 {box(100, 100, 110, 110), {{10, 10}, {20, 20}, {20, 10}, {10, 20}}},
                 {1, false}},
        HoleCase{"bow_tie_in_the_way_of_an_earlier_hole",
                 room,
                 {box(12, 12, 14, 14), {{10, 10}, {20, 20}, {20, 10}, {10, 20}}},
                 {0, false}},
        HoleCase{"inside_a_lobe_of_a_bow_tie",
                 room,
                 {box(11, 14, 13, 16), {{10, 10}, {20, 20}, {20, 10}, {10, 20}}},
                 {0, false}},
        HoleCase{"in_an_outline's_notch",
                 {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}},
                 {box(10, 10, 20, 20), box(60, 60, 70, 70)},
                 {1, false}},
        HoleCase{"beyond_the_sweep_bound_too_big_to_tell",
                 room,
                 {box(10, 10, 20, 20), box(min64, min64, max64, max64)},
                 {0, std::nullopt}},
        HoleCase{"beyond_the_sweep_bound_not_good_first",
                 room,
                 {box(10, 10, 20, 20), box(10, 10, 20, 20), box(min64, min64, max64, max64)},
                 {0, false}},
        HoleCase{"just_beyond_the_sweep_bound",
                 room,
                 {box(10, 10, 20, 20), box(-far, 30, far, 40)},
                 {1, false}},
        HoleCase{"beyond_the_sweep_bound_and_far_away",
                 room,
                 {box(10, 10, 20, 20), box(max64 - 10, 0, max64, 10)},
                 {1, false}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in a case name, and some names
      // here have an apostrophe.
      std::ranges::replace(name, '\'', '_');
      return name;
    });

// A hole for the random tests on a small grid: a box, a notched box, a
// triangle, or corners at random (which may cross themselves).
Points small_hole(std::mt19937_64& rng, std::int64_t size) {
  // Gives 0 to size - 1, so size must be above 0.
  const auto coord = [&] { return static_cast<std::int64_t>(rng() % size); };
  const std::int64_t x = coord();
  const std::int64_t y = coord();
  const std::int64_t w = 1 + static_cast<std::int64_t>(rng() % 4);
  const std::int64_t h = 1 + static_cast<std::int64_t>(rng() % 4);
  Points hole;
  // Half of the draws take the lattice boxes, which have the best chance of being good; with the
  // freer shapes alone, few rounds would get past the first holes.
  switch (rng() % 8) {
    case 0:
    case 1:
    case 5:
    case 6: {
      // Inside the outline's box, on a lattice of 3, 1 to 3 wide: apart from the neighbours, or
      // touching them along a wall or at a corner.
      const std::int64_t lx = 1 + 3 * (x % std::max<std::int64_t>(size - 4, 1) / 3);
      const std::int64_t ly = 1 + 3 * (y % std::max<std::int64_t>(size - 4, 1) / 3);
      // The largest start is size - 4 and the largest width 3, so the far side is at most size - 1
      // and stays clear of a box outline of that size. For size 8 the starts are 1 and 4: a box 3
      // wide from 1 touches its neighbour at 4, and one 2 wide does not.
      hole = box(lx, ly, lx + 1 + static_cast<std::int64_t>(rng() % 3),
                 ly + 1 + static_cast<std::int64_t>(rng() % 3));
      break;
    }
    case 2:
      // This one may stick out of the outline, since x can be size - 1 and w up to 4.
      hole = box(x, y, x + w, y + h);
      break;
    case 3:
      // A box of 2w by 2h with its w by h quarter at high x and high y left out.
      hole = {{x, y},         {x + 2 * w, y},     {x + 2 * w, y + h},
              {x + w, y + h}, {x + w, y + 2 * h}, {x, y + 2 * h}};
      break;
    case 4:
      hole = {{x, y}, {x + w, y + h}, {x - w, y + h}};
      break;
    case 7:
      // Gives 0 to 5 corners, so holes with too few corners come up too.
      hole.resize(rng() % 6);
      for (PlanPoint& p : hole) p = {coord(), coord()};
      break;
  }
  // The answer must not depend on which way round the corners run.
  if (rng() % 2 == 0) std::ranges::reverse(hole);
  // An empty hole would make the remainder below a division by zero. Turning the list changes the
  // first corner, the one used for the inside test.
  if (!hole.empty()) {
    std::rotate(hole.begin(), hole.begin() + static_cast<std::ptrdiff_t>(rng() % hole.size()),
                hole.end());
  }
  return hole;
}

Points random_outline(std::mt19937_64& rng, std::int64_t size) {
  switch (rng() % 8) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
      // Five draws in eight give the plain box, in which the lattice holes can lie clear of the
      // walls.
      return box(0, 0, size, size);
    case 2:
      return {{0, 0},           {size, 0}, {size, size / 2}, {size / 2, size / 2},
              {size / 2, size}, {0, size}};
    case 3: {
      // A spiral, scaled down to the grid: its arms wind round the holes.
      Points spiral = test_data::spiral_points(20 + 2 * static_cast<std::int64_t>(rng() % 10), 8);
      for (PlanPoint& p : spiral) p = {p.x / 2 + size / 2, p.y / 2 + size / 2};
      return spiral;
    }
    default: {
      // Three to eight corners anywhere on the grid, its far edges included; such an outline may
      // cross itself.
      Points ring(3 + rng() % 6);
      for (PlanPoint& p : ring) {
        p = {static_cast<std::int64_t>(rng() % (size + 1)),
             static_cast<std::int64_t>(rng() % (size + 1))};
      }
      return ring;
    }
  }
}

TEST(FirstHoleNotGood, AsEveryPairOfWallsSaysOnSmallGrids) {
  std::mt19937_64 rng(43);
  // Slots 0 to 6 count the rounds by their first bad hole, and slot 7 counts those in which all
  // the judged holes were good. There are at most 7 holes, so the two uses never share a slot.
  std::vector<int> first_bad(8, 0);
  for (int round = 0; round < 3000; ++round) {
    const std::int64_t size = 8 + static_cast<std::int64_t>(rng() % 24);
    const Points outline = random_outline(rng, size);
    Holes holes(rng() % 8);
    for (Points& hole : holes) hole = small_hole(rng, size);
    // About one round in three judges only a part of the holes, from none to all of them.
    const std::size_t limit = rng() % 3 == 0 ? rng() % (holes.size() + 1) : holes.size();
    const FirstBadHole expected = every_pair_first_bad(outline, holes, limit);
    ASSERT_EQ(first_hole_not_good(outline, holes, limit), expected) << "round " << round;
    // A hole number equal to the limit means that none was bad, so it must go to slot 7 even when
    // it is, say, 2.
    ++first_bad[std::min<std::size_t>(expected.hole == limit ? 7 : expected.hole, 7)];
  }
  // All good, and each of the first holes the first not good, many times.
  for (const std::size_t h : {0, 1, 2, 3, 7}) EXPECT_GT(first_bad[h], 20) << h;
}

TEST(FirstHoleNotGood, HolesNestedOneInsideAnother) {
  // Squares one inside another, in every order: the first hole inside
  // another is the first not good; a hole around others is good itself.
  std::mt19937_64 rng(47);
  const Points outline = box(0, 0, 1000, 1000);
  for (int round = 0; round < 200; ++round) {
    Holes holes;
    const std::size_t count = 1 + rng() % 12;
    for (std::size_t k = 0; k < count; ++k) {
      // Each square is 20 further in than the one before. The twelfth runs from 230 to 770, so
      // even the smallest still has an inside.
      const std::int64_t at = 10 + 20 * static_cast<std::int64_t>(k);
      holes.push_back(box(at, at, 1000 - at, 1000 - at));
    }
    // Without the shuffle the outermost square would come first and the answer would be hole 1 in
    // every round with two or more.
    std::ranges::shuffle(holes, rng);
    ASSERT_EQ(first_hole_not_good(outline, holes, count),
              every_pair_first_bad(outline, holes, count))
        << "round " << round;
  }
}

TEST(FirstHoleNotGood, ThousandsOfHoles) {
  // The benchmark's room: 4" x 4" holes every 10" along a room 12" deep.
  constexpr std::int64_t inch = 16;
  const std::int64_t count = 1000;
  const Points outline = box(0, 0, count * 10 * inch, 12 * inch);
  Holes holes;
  for (std::int64_t i = 0; i < count; ++i) {
    // Each hole covers 3" to 7" of its own 10" and 4" to 8" of the 12" depth, so neighbours are 6"
    // apart.
    const std::int64_t x = i * 10 * inch + 3 * inch;
    holes.push_back(box(x, 4 * inch, x + 4 * inch, 8 * inch));
  }
  const auto n = static_cast<std::size_t>(count);
  EXPECT_EQ(first_hole_not_good(outline, holes, n), (FirstBadHole{n, true}));
  // One hole moved onto its neighbour's wall, one out through the room's
  // wall, and one inside another: the first of them is found.
  Holes touching = holes;
  // Moved by 6", the hole covers 9" to 13", and hole 751 starts at 13", so they share a wall. Both
  // are bad, and 750 is the lower.
  for (PlanPoint& p : touching[750]) p.x += 6 * inch;
  EXPECT_EQ(first_hole_not_good(outline, touching, n), (FirstBadHole{750, false}));
  // Its y range becomes 10" to 14", across the room's wall at 12". The moves add up in the same
  // list, so the answer goes from 750 to 450.
  for (PlanPoint& p : touching[450]) p.y += 6 * inch;
  EXPECT_EQ(first_hole_not_good(outline, touching, n), (FirstBadHole{450, false}));
  touching[600] = box(600 * 10 * inch + 4 * inch, 5 * inch, 600 * 10 * inch + 5 * inch, 6 * inch);
  // Hole 599 leaves its own place and takes the one 600 had, around the 1" box that 600 has
  // become. Hole 599 stays good; 600 is the bad one.
  touching[599] = box(600 * 10 * inch + 3 * inch, 4 * inch, 600 * 10 * inch + 7 * inch, 8 * inch);
  EXPECT_EQ(first_hole_not_good(outline, touching, n), (FirstBadHole{450, false}));
  // With limit 450, hole 450 is not judged, so the same number now comes with a good verdict.
  EXPECT_EQ(first_hole_not_good(outline, touching, 450), (FirstBadHole{450, true}));
  // With 450 back in its place, the next bad hole is 600, ahead of 750.
  for (PlanPoint& p : touching[450]) p.y -= 6 * inch;
  EXPECT_EQ(first_hole_not_good(outline, touching, n), (FirstBadHole{600, false}));
  // Every hole on top of the first: the first is not good.
  const Holes stacked(n, holes[0]);
  EXPECT_EQ(first_hole_not_good(outline, stacked, n), (FirstBadHole{0, false}));
}

// ------------------------------------------------------ through solve_room

// Half the shoelace sum, rounded down, when it fits 64 bits.
std::optional<std::int64_t> area_of(const Points& ring) {
  const auto sum = geom::doubled_area_checked(ring);
  if (!sum) return std::nullopt;
  // The sum's sign depends on which way round the corners run, so it is dropped before halving.
  const __int128 doubled = *sum < 0 ? -*sum : *sum;
  // A doubled area of 2^64 would halve to 2^63, one too many for the result; 2^64 - 1 halves to
  // 2^63 - 1, which still fits.
  if (doubled >= (static_cast<__int128>(1) << 64)) return std::nullopt;
  return static_cast<std::int64_t>(doubled / 2);
}

// What the room's hole step makes of the holes, hole by hole with every
// pair: their total area, or the problem that refuses the room.
std::variant<std::int64_t, job::JobProblem> holes_step(const Points& outline, const Holes& holes) {
  const job::JobProblem too_big = job::problem::TooBigToWorkOut{"D1"};
  std::int64_t total = 0;
  for (std::size_t h = 0; h < holes.size(); ++h) {
    const auto good = every_pair_says_good(outline, holes, h);
    // The order of these checks decides which problem is reported: an undecided hole or an area
    // that does not fit gives "too big" before a bad hole gives HoleOutside. The first refusal
    // ends the walk, so there is never more than one problem.
    if (!good) return too_big;
    if (holes[h].empty()) return job::problem::HoleOutside{"D1", h};
    const auto area = area_of(holes[h]);
    if (!area) return too_big;
    // A good hole can still have area 0 after rounding down: the corners (0,0), (1,0), (0,1) have
    // a doubled area of 1, which halves to 0, and the room is refused.
    if (!*good || *area == 0) return job::problem::HoleOutside{"D1", h};
    // The builtin returns true when the sum does not fit, so total is used only while it is exact.
    if (__builtin_add_overflow(total, *area, &total)) return too_big;
  }
  return total;
}

TEST(SolveRoomHoles, AsEveryPairOfWallsSaysOnSmallGrids) {
  std::mt19937_64 rng(53);
  int solved = 0;
  int refused = 0;
  for (int round = 0; round < 1500; ++round) {
    const std::int64_t size = 8 + static_cast<std::int64_t>(rng() % 24);
    const Points outline =
        rng() % 2 == 0 ? box(0, 0, size, size)
                       : Points{{0, 0},           {size, 0}, {size, size / 2}, {size / 2, size / 2},
                                {size / 2, size}, {0, size}};
    Holes holes(1 + rng() % 5);
    for (Points& hole : holes) hole = small_hole(rng, size);
    job::DrawnRoom room;
    room.id = "D1";
    room.corners = texts(outline);
    // The list of holes is optional, so it has to exist before anything is pushed into it.
    room.holes.emplace();
    for (const Points& hole : holes) room.holes->push_back(texts(hole));
    // Holes with fewer than 3 corners are the reader's to refuse.
    if (std::ranges::any_of(holes, [](const Points& h) { return h.size() < 3; })) continue;
    const auto result = solve_room(room, job::default_settings);
    const auto expected = holes_step(outline, holes);
    if (const auto* total = std::get_if<std::int64_t>(&expected)) {
      ASSERT_TRUE(result.has_value()) << "round " << round;
      // The outline is at most 31 by 31, so its area is there to be read, and the holes do not
      // overlap when all are good, so their areas can simply be taken off.
      EXPECT_EQ(result->area, *area_of(outline) - *total) << "round " << round;
      ++solved;
    } else {
      ASSERT_FALSE(result.has_value()) << "round " << round;
      // Compares the whole list, so a second problem reported beside the expected one would fail
      // as well.
      EXPECT_EQ(result.error(), std::vector<job::JobProblem>{std::get<job::JobProblem>(expected)})
          << "round " << round;
      ++refused;
    }
  }
  // Skipped rounds count in neither number. These floors make sure that both outcomes really came
  // up often and that the loop did not pass by skipping.
  EXPECT_GT(solved, 200);
  EXPECT_GT(refused, 200);
}

}  // namespace
}  // namespace plyfold::solve
