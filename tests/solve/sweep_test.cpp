/*
 * Checks the sweep helpers by comparing them with slow, plain answers. Ranks turns coordinates
 * into small positions, OpenRanges keeps the ranges that are open over such positions, and the box
 * and winding searches are held against loops over every pair. The random tests use fixed seeds,
 * so a failing round comes back on the next run. Small grids make touching edges, repeated points
 * and flat shapes common, and separate tests cover the largest coordinates.
 */
#include "solve/sweep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "geom/predicates.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;
using Ring = std::vector<PlanPoint>;

TEST(Ranks, PositionsOfTheDistinctValues) {
  // Neither order nor repeats in the input matter: the distinct values are -3, 7 and 40, ranked 0,
  // 1 and 2.
  const Ranks ranks({40, -3, 40, 7, -3});
  EXPECT_EQ(ranks.size(), 3u);
  EXPECT_EQ(ranks.of(-3), 0u);
  EXPECT_EQ(ranks.of(7), 1u);
  EXPECT_EQ(ranks.of(40), 2u);
}

TEST(OpenRanges, ListsWhatMeetsAsACheckOfEveryRangeWould) {
  std::mt19937_64 rng(5);
  for (int round = 0; round < 200; ++round) {
    const std::size_t positions = 1 + rng() % 40;
    const std::size_t names = 1 + rng() % 30;
    OpenRanges open(positions, names);
    // The plain model: held[k] means something only while in[k] is true, since an erased name
    // keeps its old range there.
    std::vector<std::pair<std::size_t, std::size_t>> held(names);
    std::vector<bool> in(names, false);
    for (int step = 0; step < 300; ++step) {
      const std::size_t name = rng() % names;
      // A name is erased only while it is in and inserted only while it is out. When it is in and
      // the coin says keep, the step only asks its question.
      if (in[name] && rng() % 2 == 0) {
        open.erase(name);
        in[name] = false;
      } else if (!in[name]) {
        std::size_t low = rng() % positions;
        std::size_t high = rng() % positions;
        if (low > high) std::swap(low, high);
        open.insert(name, low, high);
        held[name] = {low, high};
        in[name] = true;
      }
      for (std::size_t k = 0; k < names; ++k) ASSERT_EQ(open.contains(k), in[k]);
      std::size_t low = rng() % positions;
      std::size_t high = rng() % positions;
      if (low > high) std::swap(low, high);
      std::vector<std::size_t> listed;
      open.meeting(low, high, listed);
      // The order in which ranges are listed is not part of what is checked, so both lists are
      // compared in name order.
      std::ranges::sort(listed);
      std::vector<std::size_t> expected;
      for (std::size_t k = 0; k < names; ++k) {
        // Both ends belong to a range, so two ranges meet when neither starts after the other
        // ends: 2 to 5 meets 5 to 7 at 5, but not 6 to 7.
        if (in[k] && held[k].first <= high && low <= held[k].second) expected.push_back(k);
      }
      ASSERT_EQ(listed, expected) << "round " << round << " step " << step;
    }
  }
}

TEST(OpenRanges, StopsWhenTheVisitSaysSo) {
  OpenRanges open(8, 4);
  for (std::size_t k = 0; k < 4; ++k) open.insert(k, 0, 7);
  int visits = 0;
  // All four ranges hold position 3. The visit answers true, then false, so the walk ends after
  // two of them and returns false to report that it was cut short.
  EXPECT_FALSE(open.each_meeting(3, 3, [&](std::size_t) { return ++visits < 2; }));
  EXPECT_EQ(visits, 2);
  EXPECT_TRUE(open.each_meeting(3, 3, [](std::size_t) { return true; }));
}

// Every box against every point.
TEST(EachBoxHolding, ListsThePairsEveryBoxAndPointGive) {
  std::mt19937_64 rng(11);
  for (int round = 0; round < 300; ++round) {
    // The remainder is made signed before 4 is taken off, giving -4 to 4. In unsigned arithmetic a
    // small remainder would wrap round.
    const auto coord = [&] { return static_cast<std::int64_t>(rng() % 9) - 4; };
    std::vector<Box> boxes(rng() % 12);
    for (Box& b : boxes) {
      const PlanPoint a{coord(), coord()};
      const PlanPoint c{coord(), coord()};
      // The two corners come in any order, and may share an x or a y, so boxes as thin as a line
      // or a single point are tried too.
      b = box_of(a, c);
    }
    Ring points(rng() % 12);
    for (PlanPoint& p : points) p = {coord(), coord()};
    std::set<std::pair<std::size_t, std::size_t>> listed;
    each_box_holding(boxes, points, [&](std::size_t p, std::size_t b) {
      // A set would hide a pair reported twice, so the insertion itself is checked.
      EXPECT_TRUE(listed.emplace(p, b).second) << "listed twice";
      return true;
    });
    std::set<std::pair<std::size_t, std::size_t>> expected;
    for (std::size_t p = 0; p < points.size(); ++p) {
      for (std::size_t b = 0; b < boxes.size(); ++b) {
        const Box& box = boxes[b];
        // A point on a box's edge or corner counts as held.
        if (box.x_low <= points[p].x && points[p].x <= box.x_high && box.y_low <= points[p].y &&
            points[p].y <= box.y_high) {
          expected.emplace(p, b);
        }
      }
    }
    ASSERT_EQ(listed, expected) << "round " << round;
  }
}

// The crossing rule for one point, wall by wall.
Winding winding_of_every_wall(const Ring& ring, PlanPoint p) {
  Winding out;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint h = ring[i];
    // The last corner joins back to the first. An empty ring never gets here, so the remainder by
    // zero can't happen.
    const PlanPoint w = ring[(i + 1) % n];
    const int c = geom::turn_sign(h, w, p);
    // A zero turn only says that the point is on the endless line through the wall. The box test
    // limits that to the wall itself.
    if (c == 0 && geom::within_box(p, h, w)) out.on_wall = true;
    // The lower end counts and the upper one doesn't, so a corner level with the point is not
    // counted for both walls that pass through it, and a level wall never counts. In the square
    // (0,0), (4,0), (4,4), (0,4) the point (2,2) gets 1 from the rising wall at x 4 and nothing
    // from the falling one at x 0.
    if (h.y <= p.y && p.y < w.y && c > 0) ++out.winding;
    if (w.y <= p.y && p.y < h.y && c < 0) --out.winding;
  }
  return out;
}

void expect_windings_of_every_wall(const Ring& ring, const Ring& points, int round) {
  const std::vector<Winding> swept = windings(ring, points);
  ASSERT_EQ(swept.size(), points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Winding expected = winding_of_every_wall(ring, points[k]);
    ASSERT_EQ(swept[k].on_wall, expected.on_wall) << "round " << round << " point " << k;
    // For a point on a wall only the flag is compared. Its winding number is left open.
    if (!expected.on_wall) {
      ASSERT_EQ(swept[k].winding, expected.winding) << "round " << round << " point " << k;
    }
    // The parity is point_strictly_inside's answer.
    const geom::Inside inside = geom::point_strictly_inside_checked(points[k], ring);
    ASSERT_NE(inside, geom::Inside::TooBig);
    // Comparing with zero matters for rings that run the other way: -1 % 2 is -1 in C++, so a test
    // for 1 would miss it.
    EXPECT_EQ(inside == geom::Inside::Yes, !swept[k].on_wall && swept[k].winding % 2 != 0)
        << "round " << round << " point " << k;
  }
}

TEST(Windings, AsEveryWallCountsThemOnSmallGrids) {
  std::mt19937_64 rng(23);
  for (int round = 0; round < 3000; ++round) {
    // Small grids, so that points fall on corners, on walls and on the
    // heights of corners as often as not.
    const std::int64_t size = 2 + static_cast<std::int64_t>(rng() % 7);
    const auto coord = [&] { return static_cast<std::int64_t>(rng() % size); };
    // Zero to eight corners in any order, so empty rings, single points, flat rings and rings that
    // cross themselves all occur.
    Ring ring(rng() % 9);
    for (PlanPoint& p : ring) p = {coord(), coord()};
    Ring points(1 + rng() % 10);
    for (PlanPoint& p : points) p = {coord(), coord()};
    // Some points at the corners themselves.
    if (!ring.empty()) points.push_back(ring[rng() % ring.size()]);
    expect_windings_of_every_wall(ring, points, round);
  }
}

TEST(Windings, ExactAtTheEndsOf64Bits) {
  constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
  constexpr auto min64 = std::numeric_limits<std::int64_t>::min();
  // The sides are 2^64 - 1 long, so even the difference of two coordinates doesn't fit in 64
  // signed bits.
  const Ring ring{{min64, min64}, {max64, min64}, {max64, max64}, {min64, max64}};
  const std::vector<Winding> at = windings(ring, Ring{{0, 0}, {max64, 0}, {min64, min64}});
  EXPECT_FALSE(at[0].on_wall);
  EXPECT_EQ(at[0].winding, 1);
  EXPECT_TRUE(at[1].on_wall);
  EXPECT_TRUE(at[2].on_wall);
}

TEST(WithinSweepBound, TwoToTheSixtieth) {
  constexpr std::int64_t bound = std::int64_t{1} << 60;
  // The bound itself is allowed, on both sides of zero. One step beyond it in a single coordinate
  // is enough to refuse the ring.
  EXPECT_TRUE(within_sweep_bound(Ring{{bound, -bound}, {-bound, bound}}));
  EXPECT_FALSE(within_sweep_bound(Ring{{0, 0}, {bound + 1, 0}}));
  EXPECT_FALSE(within_sweep_bound(Ring{{0, -bound - 1}}));
  EXPECT_TRUE(within_sweep_bound(Ring{}));
}

}  // namespace
}  // namespace plyfold::solve
