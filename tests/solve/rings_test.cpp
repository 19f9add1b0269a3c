#include "solve/rings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "data/crossing_fixtures.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;
using Ring = std::vector<PlanPoint>;

constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
constexpr auto min64 = std::numeric_limits<std::int64_t>::min();

Ring square(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

struct CrossingCase {
  const char* name;
  Ring ring;
  std::optional<std::vector<WallPair>> expected;
};

TEST(SegmentsTouch, ClosedWallsMeetAtEndsAndAlongOneLine) {
  struct TouchCase {
    const char* name;
    PlanPoint p1, p2, q1, q2;
    geom::Crossing touch;
  };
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
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t j = k + 1; j < n; ++j) {
      const PlanPoint a = ring[k], b = ring[(k + 1) % n], c = ring[j], d = ring[(j + 1) % n];
      bool meet = false;
      if (j == k + 1 || (k == 0 && j == n - 1)) {
        // The shared corner, and the far ends of the two walls.
        const PlanPoint s = j == k + 1 ? b : a;
        const PlanPoint u = j == k + 1 ? a : b;
        const PlanPoint v = j == k + 1 ? d : c;
        const auto line = geom::turn_sign_checked(s, u, v);
        if (!line) return std::nullopt;
        const __int128 dot = static_cast<__int128>(u.x - s.x) * (v.x - s.x) +
                             static_cast<__int128>(u.y - s.y) * (v.y - s.y);
        meet = *line == 0 && dot > 0;
      } else {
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
  EXPECT_GT(capped, 100);
}

TEST(RingCrossings, StopsAtTheLimitOnAStar) {
  // 800 corners: 318,400 pairs of walls cross.
  const auto listed = ring_crossings(test_data::star_points(800));
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->size(), ring_crossings_max);
  EXPECT_EQ(ring_crossings(test_data::star_points(10'000))->size(), ring_crossings_max);
}

TEST(RingCrossings, ManyCornersWithoutACrossing) {
  EXPECT_EQ(ring_crossings(test_data::round_points(10'000)), std::vector<WallPair>{});
  // Walls laid side by side across the room, each as long as the room is
  // wide: a sweep the other way sees them one at a time.
  Ring comb;
  for (std::int64_t i = 0; i < 2000; ++i) {
    comb.push_back({i % 2 == 0 ? 0 : 1000, 2 * i});
    comb.push_back({i % 2 == 0 ? 1000 : 0, 2 * i});
  }
  comb.push_back({-10, 4000});
  comb.push_back({-10, 0});
  EXPECT_EQ(ring_crossings(comb), std::vector<WallPair>{});
}

struct OverlapCase {
  const char* name;
  Ring a, b;
  geom::Crossing expected;
};

class RingsOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(RingsOverlap, Answers) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(rings_overlap(c.a, c.b), c.expected);
  EXPECT_EQ(rings_overlap(c.b, c.a), c.expected) << "the other way round";
}

const Ring room = square(0, 0, 100, 100);
constexpr auto Apart = geom::Crossing::Apart;
constexpr auto Meet = geom::Crossing::Meet;
constexpr auto TooBig = geom::Crossing::TooBig;
const Ring l_shape{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};

INSTANTIATE_TEST_SUITE_P(
    Cases, RingsOverlap,
    testing::Values(
        OverlapCase{"sharing_one_wall", square(0, 0, 10, 10), square(10, 0, 20, 10), Apart},
        OverlapCase{"touching_at_a_corner", square(0, 0, 10, 10), square(10, 10, 20, 20), Apart},
        OverlapCase{"closet_outside_sharing_part_of_a_wall", room, square(20, 100, 40, 120), Apart},
        OverlapCase{"closet_one_sixteenth_in", room, square(20, 99, 40, 119), Meet},
        OverlapCase{"square_inside_another", room, square(20, 20, 40, 40), Meet},
        OverlapCase{"identical_in_opposite_turns", square(0, 0, 10, 10),
                    Ring{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, Meet},
        OverlapCase{"crossing_walls", square(0, 0, 10, 10), square(5, 5, 15, 15), Meet},
        OverlapCase{"l_shape_and_its_notch", l_shape, square(10, 10, 20, 20), Apart},
        OverlapCase{"far_apart", square(0, 0, 10, 10), square(50, 50, 60, 60), Apart},
        OverlapCase{"inside_sharing_a_wall", room, square(0, 20, 30, 40), Meet},
        OverlapCase{"too_big",
                    square(-(std::int64_t{1} << 62), -(std::int64_t{1} << 62),
                           std::int64_t{1} << 62, std::int64_t{1} << 62),
                    square(0, 0, 10, 10), TooBig}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plyfold::solve
