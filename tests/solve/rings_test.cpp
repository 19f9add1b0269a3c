/*
 * Tests two questions about rings of corners: which pairs of walls in one ring touch or cross, and
 * whether two rings share floor. Tables of small cases fix the rules, and then seeded random
 * rings, spirals and stars compare the sweeps with slower answers. For crossings those come from
 * every_crossing and open_list_crossings below, for overlaps from rings_overlap_pairwise. Counters
 * at the end of the random tests make sure the rings drawn really reached the cases each test is
 * about.
 */
#include "solve/rings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "data/crossing_fixtures.hpp"
#include "solve_test_util.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;
using Ring = std::vector<PlanPoint>;

using test_util::max64;
using test_util::min64;

Ring square(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

struct CrossingCase {
  const char* name;
  Ring ring;
  // Each pair holds four corner indexes, the start and end of the wall with the lower number and
  // then of the other. An empty list means no walls touch, while nullopt means the numbers were
  // too big to tell.
  std::optional<std::vector<WallPair>> expected;
};

TEST(SegmentsTouch, ClosedWallsMeetAtEndsAndAlongOneLine) {
  struct TouchCase {
    const char* name;
    PlanPoint p1, p2, q1, q2;
    geom::Crossing touch;
  };
  // Ends belong to the walls, so touching at one end is enough to meet. Lying on the same line is
  // not: the fourth case starts at x = 15, past the wall's end at 10.
  const std::vector<TouchCase> cases = {
      {"end to end", {0, 0}, {10, 0}, {10, 0}, {20, 5}, geom::Crossing::Meet},
      {"sharing a stretch", {0, 0}, {10, 0}, {5, 0}, {15, 0}, geom::Crossing::Meet},
      {"parallel a sixteenth apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, geom::Crossing::Apart},
      {"end on the line past the end", {0, 0}, {10, 0}, {15, 0}, {20, 5}, geom::Crossing::Apart},
      {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, geom::Crossing::Meet},
      {"too big",
       {min64, min64},
       {max64, max64},
       {max64, min64},
       {min64, max64},
       geom::Crossing::TooBig},
  };
  for (const TouchCase& c : cases) {
    EXPECT_EQ(segments_touch(c.p1, c.p2, c.q1, c.q2), c.touch) << c.name;
  }
}

class RingCrossings : public testing::TestWithParam<CrossingCase> {};

TEST_P(RingCrossings, ListsTouchingWalls) {
  EXPECT_EQ(ring_crossings(GetParam().ring), GetParam().expected);
}

// Neighbouring walls always share a corner, so they are listed only when one folds back over the
// other. With four corners on one line, walls 0, 1 and 2 run on from each other, but the closing
// wall from corner 3 to 0 lies over all three, which makes three pairs. In the spike, walls 3 and
// 4 fold at the tip, and wall 5 starts at (10, 15), in the middle of wall 3. Two corners give one
// pair, the wall and the wall back.
INSTANTIATE_TEST_SUITE_P(
    Cases, RingCrossings,
    testing::Values(
        CrossingCase{
            "bow_tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, std::vector<WallPair>{{0, 1, 2, 3}}},
        CrossingCase{"square", square(0, 0, 10, 10), std::vector<WallPair>{}},
        CrossingCase{"four_corners_on_one_line",
                     {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                     std::vector<WallPair>{{0, 1, 3, 0}, {1, 2, 3, 0}, {2, 3, 3, 0}}},
        // Up from (10, 10) to the tip at (10, 20) and back down to (10, 15).
        CrossingCase{"spike",
                     {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {10, 15}, {0, 10}},
                     std::vector<WallPair>{{3, 4, 4, 5}, {3, 4, 5, 6}}},
        CrossingCase{"empty", {}, std::vector<WallPair>{}},
        CrossingCase{"one_corner", {{4, 4}}, std::vector<WallPair>{}},
        CrossingCase{"two_corners", {{0, 0}, {5, 3}}, std::vector<WallPair>{{0, 1, 1, 0}}},
        CrossingCase{"three_corners_folding",
                     {{0, 0}, {10, 0}, {5, 0}},
                     std::vector<WallPair>{{0, 1, 1, 2}, {0, 1, 2, 0}}},
        CrossingCase{"triangle", {{0, 0}, {10, 0}, {5, 7}}, std::vector<WallPair>{}},
        CrossingCase{"too_big", square(min64, min64, max64, max64), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pair of walls, one after the other: what ring_crossings must list
// for any ring with no more than ring_crossings_max pairs.
std::optional<std::vector<WallPair>> every_crossing(const Ring& ring) {
  const std::size_t n = ring.size();
  std::vector<WallPair> found;
  // With k below j each pair is tried once, and the pairs come out already in the order
  // ring_crossings must list them.
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t j = k + 1; j < n; ++j) {
      const PlanPoint a = ring[k], b = ring[(k + 1) % n], c = ring[j], d = ring[(j + 1) % n];
      bool meet = false;
      // Walls k and j are neighbours when j follows k, or when j is the last wall and ends at
      // corner 0, where wall 0 starts. A plain intersection test would report every such pair
      // because of the shared corner.
      if (j == k + 1 || (k == 0 && j == n - 1)) {
        // The shared corner, and the far ends of the two walls.
        const PlanPoint s = j == k + 1 ? b : a;
        const PlanPoint u = j == k + 1 ? a : b;
        const PlanPoint v = j == k + 1 ? d : c;
        const auto line = geom::turn_sign_checked(s, u, v);
        if (!line) return std::nullopt;
        const __int128 dot = static_cast<__int128>(u.x - s.x) * (v.x - s.x) +
                             static_cast<__int128>(u.y - s.y) * (v.y - s.y);
        // The walls fold back when the three points are on one line and both far ends lie the same
        // way from s. From s = (10, 0), far ends (0, 0) and (5, 0) give a dot product of 50, a
        // fold, while (0, 0) and (20, 0) give -100, a straight run. A wall of no length gives 0
        // and isn't counted.
        meet = *line == 0 && dot > 0;
      } else {
        // Walls that aren't neighbours have no corner in common by right, so any touch counts.
        const geom::Crossing touch = geom::segments_intersect_checked(a, b, c, d);
        if (touch == geom::Crossing::TooBig) return std::nullopt;
        meet = touch == geom::Crossing::Meet;
      }
      if (meet) found.push_back({k, (k + 1) % n, j, (j + 1) % n});
    }
  }
  return found;
}

TEST(RingCrossings, ListsWhatEveryPairGivesUpToTheLimit) {
  // A fixed seed, so the round named in a failure can be run again with the same ring.
  std::mt19937_64 rng(17);
  int capped = 0;
  for (int round = 0; round < 4000; ++round) {
    // Small grids, so that corners, walls and lines meet often.
    const std::size_t n = 2 + rng() % 11;
    const std::int64_t size = 2 + static_cast<std::int64_t>(rng() % 9);
    Ring ring;
    for (std::size_t i = 0; i < n; ++i) {
      ring.push_back(
          {static_cast<std::int64_t>(rng() % size), static_cast<std::int64_t>(rng() % size)});
    }
    const auto all = every_crossing(ring);
    const auto listed = ring_crossings(ring);
    ASSERT_TRUE(all && listed);
    // Up to the limit the two lists must be identical. Above it the sweep may choose which pairs
    // to keep, so the test asks only for a full list, in order, made of pairs that really touch.
    if (all->size() <= ring_crossings_max) {
      ASSERT_EQ(*listed, *all) << "round " << round;
      continue;
    }
    ++capped;
    ASSERT_EQ(listed->size(), ring_crossings_max) << "round " << round;
    EXPECT_TRUE(std::ranges::is_sorted(*listed));
    for (const WallPair& pair : *listed) {
      EXPECT_NE(std::ranges::find(*all, pair), all->end()) << "round " << round;
    }
  }
  // Fails if too few rings went over the limit, as the second half of the loop would then hardly
  // be tested.
  EXPECT_GT(capped, 100);
}

TEST(RingCrossings, StopsAtTheLimitOnAStar) {
  // 800 corners: 318,400 pairs of walls cross.
  const auto listed = ring_crossings(test_data::star_points(800));
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->size(), ring_crossings_max);
  // 10,000 corners have 49,995,000 pairs of walls, so the search has to stop at the limit and not
  // collect everything first.
  EXPECT_EQ(ring_crossings(test_data::star_points(10'000))->size(), ring_crossings_max);
}

TEST(RingCrossings, ManyCornersWithoutACrossing) {
  EXPECT_EQ(ring_crossings(test_data::round_points(10'000)), std::vector<WallPair>{});
  // Walls laid side by side across the room, each as long as the room is
  // wide: a sweep the other way sees them one at a time.
  Ring comb;
  // Rows 1000 long and 2 apart, run left to right and then right to left, joined by short walls at
  // alternate ends.
  for (std::int64_t i = 0; i < 2000; ++i) {
    comb.push_back({i % 2 == 0 ? 0 : 1000, 2 * i});
    comb.push_back({i % 2 == 0 ? 1000 : 0, 2 * i});
  }
  // Closes the ring down the left side, clear of the rows. The last wall, from (-10, 0) to (0, 0),
  // runs straight on into the first row, which is no fold.
  comb.push_back({-10, 4000});
  comb.push_back({-10, 0});
  EXPECT_EQ(ring_crossings(comb), std::vector<WallPair>{});
}

// ring_crossings as it was, its open walls kept in a list and each wall
// tried against every one of them: the pairs, the order they are tried in,
// and so the pairs listed up to the limit and where a pair too big to test
// stops it, are what the sweep must give.
std::optional<std::vector<WallPair>> open_list_crossings(const Ring& ring) {
  const std::size_t n = ring.size();
  std::vector<WallPair> found;
  // A single corner would pair with itself through the modulo, so it is turned away here along
  // with the empty ring.
  if (n < 2) return found;
  struct Wall {
    // low and high are the wall's range along the direction swept, across_low and across_high its
    // range along the other. wall keeps its number in the ring, which sorting would otherwise
    // lose.
    std::int64_t low, high, across_low, across_high;
    std::size_t wall;
  };
  std::vector<Wall> walls(n);
  for (std::size_t k = 0; k < n; ++k) {
    const PlanPoint a = ring[k], b = ring[(k + 1) % n];
    walls[k] = {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y), k};
  }
  // Pairs of walls sharing some of their range along x (or y).
  const auto sharing = [&](bool along_y) {
    std::uint64_t pairs = 0;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        const Wall& l = walls[i];
        const Wall& r = walls[j];
        pairs += along_y ? (l.across_low <= r.across_high && r.across_low <= l.across_high)
                         : (l.low <= r.high && r.low <= l.high);
      }
    }
    return pairs;
  };
  // Sweeps the way in which fewer pairs of walls share their range, and keeps to x on a tie. Rows
  // lying one above another all share their range along x but hardly any along y, so there the two
  // ranges are swapped. The choice also decides the order in which pairs are tried.
  if (sharing(false) > sharing(true)) {
    for (Wall& w : walls) w = {w.across_low, w.across_high, w.low, w.high, w.wall};
  }
  // Walls starting at the same place go by their number, so the order is the same on each run. It
  // matters once the limit or a pair too big to test cuts the search short.
  std::ranges::sort(walls, [](const Wall& l, const Wall& r) {
    return l.low != r.low ? l.low < r.low : l.wall < r.wall;
  });
  const auto meet = [&](std::size_t k, std::size_t j) -> std::optional<bool> {
    const PlanPoint a = ring[k], b = ring[(k + 1) % n], c = ring[j], d = ring[(j + 1) % n];
    if (j == k + 1 || (k == 0 && j == n - 1)) {
      const PlanPoint s = j == k + 1 ? b : a;
      const PlanPoint u = j == k + 1 ? a : b;
      const PlanPoint v = j == k + 1 ? d : c;
      const auto line = geom::turn_sign_checked(s, u, v);
      if (!line) return std::nullopt;
      // Widened before subtracting, because corners at the two ends of 64 bits are further apart
      // than 64 bits can hold.
      const __int128 ux = static_cast<__int128>(u.x) - s.x, uy = static_cast<__int128>(u.y) - s.y;
      const __int128 vx = static_cast<__int128>(v.x) - s.x, vy = static_cast<__int128>(v.y) - s.y;
      __int128 l = 0, r = 0, dot = 0;
      // Differences near 2^64 can multiply to about 2^128, more than a signed 128-bit number
      // holds. That counts as too big to test, like an overflow in the turn.
      if (__builtin_mul_overflow(ux, vx, &l) || __builtin_mul_overflow(uy, vy, &r) ||
          __builtin_add_overflow(l, r, &dot)) {
        return std::nullopt;
      }
      return *line == 0 && dot > 0;
    }
    const geom::Crossing touch = geom::segments_intersect_checked(a, b, c, d);
    if (touch == geom::Crossing::TooBig) return std::nullopt;
    return touch == geom::Crossing::Meet;
  };
  std::vector<const Wall*> open;
  for (const Wall& w : walls) {
    // Walls that ended before this one starts can't touch it or any later one. The comparison is
    // strict, as a wall ending exactly where this one starts may still touch it. erase_if keeps
    // the rest in the order they were opened.
    std::erase_if(open, [&](const Wall* o) { return o->high < w.low; });
    for (const Wall* o : open) {
      // Walls apart in the other direction are passed over before any multiplying, so such a pair
      // can't make the whole answer too big.
      if (o->across_high < w.across_low || w.across_high < o->across_low) continue;
      // The pair is written with the lower wall first whichever of the two was opened first, and
      // meet relies on that to recognise neighbours.
      const std::size_t k = std::min(o->wall, w.wall);
      const std::size_t j = std::max(o->wall, w.wall);
      const auto met = meet(k, j);
      // One pair that can't be tested discards the pairs already found. If the limit is reached
      // first, though, the search has ended and that pair is never tried.
      if (!met) return std::nullopt;
      if (!*met) continue;
      found.push_back(WallPair{k, (k + 1) % n, j, (j + 1) % n});
      if (found.size() == ring_crossings_max) break;
    }
    if (found.size() == ring_crossings_max) break;
    // Added only after the tests, so a wall is never tried against itself. The pointer stays good
    // because walls no longer changes.
    open.push_back(&w);
  }
  // Pairs were found in sweep order; the list goes by the first wall and then the second. Elements
  // 0 and 2 are the corners where the two walls start, which are also the walls' numbers.
  std::ranges::sort(found, [](const WallPair& l, const WallPair& r) {
    return l[0] != r[0] ? l[0] < r[0] : l[2] < r[2];
  });
  return found;
}

TEST(RingCrossings, ListsWhatTheOpenListGaveEvenPastTheLimit) {
  std::mt19937_64 rng(29);
  int capped = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::size_t n = 2 + rng() % 24;
    const std::int64_t size = 2 + static_cast<std::int64_t>(rng() % 12);
    Ring ring;
    for (std::size_t i = 0; i < n; ++i) {
      ring.push_back(
          {static_cast<std::int64_t>(rng() % size), static_cast<std::int64_t>(rng() % size)});
    }
    const auto expected = open_list_crossings(ring);
    // Stricter than the comparison with every_crossing: past the limit, too, exactly the same
    // pairs must be listed.
    ASSERT_EQ(ring_crossings(ring), expected) << "round " << round;
    capped += expected && expected->size() == ring_crossings_max;
  }
  EXPECT_GT(capped, 300);
}

TEST(RingCrossings, StopsWhereTheOpenListMetAPairTooBig) {
  // Corners near the ends of 64 bits among small ones: some pairs of walls
  // can be tested and others leave 128 bits, and which comes first decides.
  std::mt19937_64 rng(31);
  int too_big = 0;
  int answered = 0;
  const std::vector<std::int64_t> values{min64, min64 / 2, -5, 0, 3, 7, max64 / 2, max64};
  for (int round = 0; round < 3000; ++round) {
    const std::size_t n = 3 + rng() % 10;
    Ring ring;
    for (std::size_t i = 0; i < n; ++i) {
      // Chosen once for each corner, so about one corner in four takes both its numbers from the
      // far list and the others stay between 0 and 5.
      const bool far = rng() % 4 == 0;
      const auto pick = [&] {
        return far ? values[rng() % values.size()] : static_cast<std::int64_t>(rng() % 6);
      };
      ring.push_back({pick(), pick()});
    }
    const auto expected = open_list_crossings(ring);
    ASSERT_EQ(ring_crossings(ring), expected) << "round " << round;
    // Counts the round under whichever of the two answers it got; both must come up often for the
    // test to mean something.
    ++(expected ? answered : too_big);
  }
  EXPECT_GT(too_big, 100);
  EXPECT_GT(answered, 100);
}

TEST(RingCrossings, NestedWallsOfASpiral) {
  // Every wall's range along both axes holds those of the walls wound
  // inside it; no wall crosses another.
  for (const std::int64_t n : {4, 6, 10, 40, 202}) {
    const Ring spiral = test_data::spiral_points(n);
    EXPECT_EQ(spiral.size(), static_cast<std::size_t>(n));
    // Checks the fixture as well: if the spiral crossed itself, this would fail along with the
    // sweep.
    EXPECT_EQ(every_crossing(spiral), std::vector<WallPair>{}) << n << " corners";
    EXPECT_EQ(ring_crossings(spiral), std::vector<WallPair>{}) << n << " corners";
  }
  // Tested by the sweep alone, since 20,000 walls make 199,990,000 pairs to try one by one.
  EXPECT_EQ(ring_crossings(test_data::spiral_points(20'000)), std::vector<WallPair>{});
}

TEST(RingCrossings, ASpiralPulledOutOfShapeAsTheOpenListFindsIt) {
  // Corners of a spiral moved by a quarter or half of its step, so that
  // walls wound one inside another touch, cross or run along each other.
  std::mt19937_64 rng(37);
  const Ring spiral = test_data::spiral_points(200);
  int crossed = 0;
  for (int round = 0; round < 120; ++round) {
    Ring moved = spiral;
    // One to four moves, each of one coordinate by -32, -16, 0, 16 or 32. Some rounds may leave
    // the spiral as it was, hence the count of crossed rounds at the end.
    const std::size_t count = 1 + rng() % 4;
    for (std::size_t k = 0; k < count; ++k) {
      PlanPoint& p = moved[rng() % moved.size()];
      (rng() % 2 == 0 ? p.x : p.y) += (static_cast<std::int64_t>(rng() % 5) - 2) * 16;
    }
    const auto expected = open_list_crossings(moved);
    ASSERT_TRUE(expected);
    ASSERT_EQ(ring_crossings(moved), expected) << "round " << round;
    crossed += !expected->empty();
  }
  EXPECT_GT(crossed, 20);
}

struct OverlapCase {
  const char* name;
  Ring a, b;
  geom::Crossing expected;
};

class RingsOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(RingsOverlap, Answers) {
  const OverlapCase& c = GetParam();
  // The answer must not depend on which ring comes first, nor on which of the two methods finds
  // it. The sweep isn't asked about rings that are too big, because rings_overlap settles those
  // edge by edge.
  EXPECT_EQ(rings_overlap(c.a, c.b), c.expected);
  EXPECT_EQ(rings_overlap(c.b, c.a), c.expected) << "the other way round";
  EXPECT_EQ(rings_overlap_pairwise(c.a, c.b), c.expected) << "edge by edge";
  EXPECT_EQ(rings_overlap_pairwise(c.b, c.a), c.expected) << "edge by edge, the other way round";
  if (c.expected != geom::Crossing::TooBig) {
    EXPECT_EQ(rings_overlap_swept(c.a, c.b), c.expected) << "swept";
    EXPECT_EQ(rings_overlap_swept(c.b, c.a), c.expected) << "swept, the other way round";
  }
}

const Ring hundred_square = square(0, 0, 100, 100);
constexpr auto Apart = geom::Crossing::Apart;
constexpr auto Meet = geom::Crossing::Meet;
constexpr auto TooBig = geom::Crossing::TooBig;
// The notch is the square from (10, 10) to (20, 20), which a table row fills with a second ring.
const Ring l_shape{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};

// Overlapping means sharing floor, not touching: a common wall, a common corner or a filled notch
// is Apart, while a closet reaching from y = 99 into a room that ends at 100 is Meet. A square
// wholly inside another crosses none of its walls and must still be Meet, so looking for crossing
// walls alone isn't enough. The direction in which the corners turn makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, RingsOverlap,
    testing::Values(
        OverlapCase{"sharing_one_wall", square(0, 0, 10, 10), square(10, 0, 20, 10), Apart},
        OverlapCase{"touching_at_a_corner", square(0, 0, 10, 10), square(10, 10, 20, 20), Apart},
        OverlapCase{"closet_outside_sharing_part_of_a_wall", hundred_square,
                    square(20, 100, 40, 120), Apart},
        OverlapCase{"closet_one_sixteenth_in", hundred_square, square(20, 99, 40, 119), Meet},
        OverlapCase{"square_inside_another", hundred_square, square(20, 20, 40, 40), Meet},
        OverlapCase{"identical_in_opposite_turns", square(0, 0, 10, 10),
                    Ring{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, Meet},
        OverlapCase{"crossing_walls", square(0, 0, 10, 10), square(5, 5, 15, 15), Meet},
        OverlapCase{"l_shape_and_its_notch", l_shape, square(10, 10, 20, 20), Apart},
        OverlapCase{"far_apart", square(0, 0, 10, 10), square(50, 50, 60, 60), Apart},
        OverlapCase{"inside_sharing_a_wall", hundred_square, square(0, 20, 30, 40), Meet},
        OverlapCase{"too_big",
                    square(-(std::int64_t{1} << 62), -(std::int64_t{1} << 62),
                           std::int64_t{1} << 62, std::int64_t{1} << 62),
                    square(0, 0, 10, 10), TooBig}),
    [](const auto& info) { return std::string(info.param.name); });

// A ring for the overlap tests on a small grid, so that corners, edges and
// lines meet often: a box, a box cut by a notch, or corners at random
// (which may cross themselves).
Ring small_ring(std::mt19937_64& rng, std::int64_t size) {
  const auto coord = [&] { return static_cast<std::int64_t>(rng() % size); };
  switch (rng() % 4) {
    case 0:
    case 1: {
      std::int64_t x0 = coord(), x1 = coord(), y0 = coord(), y1 = coord();
      if (x0 > x1) std::swap(x0, x1);
      if (y0 > y1) std::swap(y0, y1);
      // Adding 1 to the far sides keeps the box from being flat when both draws are equal.
      Ring box = square(x0, y0, x1 + 1, y1 + 1);
      if (rng() % 2 == 0) std::ranges::reverse(box);
      // Starts the ring at any of its four corners, so that no answer can lean on which corner
      // comes first.
      std::rotate(box.begin(), box.begin() + static_cast<std::ptrdiff_t>(rng() % 4), box.end());
      return box;
    }
    case 2: {
      const std::int64_t x0 = coord(), y0 = coord();
      // At least 2 each way, so that half of it is at least 1 and the notch never vanishes. For w
      // = 3 the step is at x0 + 1.
      const std::int64_t w = 2 + coord(), h = 2 + coord();
      return {{x0, y0},
              {x0 + w, y0},
              {x0 + w, y0 + h / 2},
              {x0 + w / 2, y0 + h / 2},
              {x0 + w / 2, y0 + h},
              {x0, y0 + h}};
    }
    default: {
      // From 0 to 7 corners, so empty rings, single points and lone walls are tried too.
      Ring ring(rng() % 8);
      for (PlanPoint& p : ring) p = {coord(), coord()};
      return ring;
    }
  }
}

TEST(RingsOverlap, AnswersAsEveryPairOfEdgesDoesOnSmallGrids) {
  std::mt19937_64 rng(41);
  int meet = 0;
  int apart = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::int64_t size = 2 + static_cast<std::int64_t>(rng() % 8);
    const Ring a = small_ring(rng, size);
    const Ring b = small_ring(rng, size);
    const geom::Crossing expected = rings_overlap_pairwise(a, b);
    ASSERT_EQ(rings_overlap_swept(a, b), expected) << "round " << round;
    // Compared with the pairwise answer for the same order, not with expected, so the test doesn't
    // take for granted that swapping the rings changes nothing.
    ASSERT_EQ(rings_overlap_swept(b, a), rings_overlap_pairwise(b, a)) << "round " << round;
    ++(expected == Meet ? meet : apart);
  }
  // Both answers must be common, or a sweep that always said the same thing could pass.
  EXPECT_GT(meet, 500);
  EXPECT_GT(apart, 500);
}

TEST(RingsOverlap, SpiralsAsEveryPairOfEdgesDoes) {
  // A spiral against copies of itself moved by parts of its step: walls
  // along walls, corners on walls, arms inside arms, and apart.
  const Ring spiral = test_data::spiral_points(120);
  int meet = 0;
  int apart = 0;
  for (const std::int64_t dx : {-64, -32, -16, 0, 16, 32, 64, 5000}) {
    for (const std::int64_t dy : {-32, 0, 16, 32}) {
      Ring moved = spiral;
      for (PlanPoint& p : moved) p = {p.x + dx, p.y + dy};
      const geom::Crossing expected = rings_overlap_pairwise(spiral, moved);
      // Here both orders are held to one answer: rings_overlap gets the spiral first, and the
      // sweep gets the moved copy first. A shift of 0, 0 lays the spiral on itself.
      EXPECT_EQ(rings_overlap(spiral, moved), expected) << dx << ", " << dy;
      EXPECT_EQ(rings_overlap_swept(moved, spiral), expected) << dx << ", " << dy;
      ++(expected == Meet ? meet : apart);
    }
  }
  EXPECT_GT(meet, 10);
  EXPECT_GT(apart, 2);
  // A box on the corridor's first stretch, and one in the gap between two
  // of its arms.
  for (const auto overlap : {rings_overlap_pairwise, rings_overlap_swept}) {
    // The first box straddles y = 0, where the corridor begins. The second lies between arms,
    // inside the spiral's outer reach but on none of its floor, so comparing overall extents would
    // get it wrong.
    EXPECT_EQ(overlap(spiral, square(8, -8, 24, 8)), Meet);
    EXPECT_EQ(overlap(spiral, square(-40, 20, -20, 40)), Apart);
  }
}

TEST(RingsOverlap, BeyondTheSweepBoundEdgeByEdge) {
  // Where a product leaves 128 bits, the first pair tried to do so decides,
  // so these rings are tested edge by edge.
  constexpr std::int64_t far = std::int64_t{1} << 62;
  const Ring big = square(-far, -far, far, far);
  const Ring small = square(0, 0, 10, 10);
  for (const Ring& other :
       {big, square(20, 0, max64, 10), square(5, 0, max64, 10), square(min64, min64, 3, 3)}) {
    // Each order is compared with the edge by edge answer in that same order, because swapping the
    // rings changes which pair is tried first.
    EXPECT_EQ(rings_overlap(small, other), rings_overlap_pairwise(small, other));
    EXPECT_EQ(rings_overlap(other, small), rings_overlap_pairwise(other, small));
  }
  // The loop only shows that the two functions agree. This makes sure that the answer for the big
  // square really is TooBig.
  EXPECT_EQ(rings_overlap(big, small), TooBig);
}

}  // namespace
}  // namespace plyfold::solve
