/*
 * Checks path_is_simple in two ways. A table of small paths pins down the edge cases, among them
 * corners too far apart for an answer. Then a slow check of wall against wall, simple_pairwise,
 * gives the expected answer for long, random and specially built paths, each tried open and
 * closed.
 */
#include "plan/walls/trace.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "geom/predicates.hpp"
#include "tests/data/star_points.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;

TEST(Trace, PathChecks) {
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  struct Case {
    const char* what;
    std::vector<PlanPoint> corners;
    bool closed;
    PathCheck answer;
  };
  // A touch counts as much as a crossing, so an open path may not end on its own first corner.
  // Going straight on is allowed, turning back along the same line is not. The last square is
  // simple in shape, but its sides are 2^64 - 1 long, and the answer is cannot_tell instead of a
  // guess.
  const Case cases[] = {
      {"closed triangle", {{0, 0}, {10, 0}, {0, 10}}, true, PathCheck::yes},
      {"closed of two", {{0, 0}, {10, 0}}, true, PathCheck::no},
      {"open of one", {{0, 0}}, false, PathCheck::yes},
      {"open of none", {}, false, PathCheck::yes},
      {"open of two", {{0, 0}, {10, 0}}, false, PathCheck::yes},
      {"repeated corner", {{0, 0}, {10, 0}, {10, 0}, {0, 10}}, false, PathCheck::no},
      {"straight on", {{0, 0}, {10, 0}, {20, 0}}, false, PathCheck::yes},
      {"straight back", {{0, 0}, {10, 0}, {5, 0}}, false, PathCheck::no},
      {"closing back along the first wall",
       {{0, 0}, {10, 0}, {10, 10}, {5, 0}},
       true,
       PathCheck::no},
      {"open ending on its first wall", {{0, 0}, {10, 0}, {10, 10}, {5, 0}}, false, PathCheck::no},
      {"open ending on its first corner",
       {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
       false,
       PathCheck::no},
      {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true, PathCheck::no},
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, PathCheck::yes},
      {"at the ends of the range",
       {{bottom, bottom}, {top, bottom}, {top, top}, {bottom, top}},
       true,
       PathCheck::cannot_tell},
  };
  for (const Case& c : cases) EXPECT_EQ(path_is_simple(c.corners, c.closed), c.answer) << c.what;
}

// The answer for corners well within range, where nothing is too big to
// tell: every wall against every wall it shares no corner with.
bool simple_pairwise(const std::vector<PlanPoint>& c, bool closed) {
  const std::size_t n = c.size();
  if (closed && n < 3) return false;
  if (!closed && n < 2) return true;
  // A closed path has one more wall, from the last corner back to the first; the indices mod n
  // below reach it.
  const std::size_t walls = closed ? n : n - 1;
  for (std::size_t i = 0; i < walls; ++i) {
    const PlanPoint p = c[i];
    const PlanPoint q = c[(i + 1) % n];
    if (p == q) return false;
    if ((closed || i + 1 < walls) && geom::turn_sign(p, q, c[(i + 2) % n]) == 0) {
      const PlanPoint r = c[(i + 2) % n];
      // With no turn at q, the sign of the dot product tells straight on from folding back: for
      // (0, 0), (10, 0), (5, 0) it is 10 * -5 = -50, a fold.
      if ((q.x - p.x) * (r.x - q.x) + (q.y - p.y) * (r.y - q.y) < 0) return false;
    }
    // Wall i + 1 shares corner q with wall i and would always count as touching. In a closed path
    // the first and last walls share corner 0 and are skipped for the same reason.
    for (std::size_t j = i + 2; j < walls; ++j) {
      if (closed && i == 0 && j == walls - 1) continue;
      if (geom::segments_intersect(p, q, c[j], c[(j + 1) % n])) return false;
    }
  }
  return true;
}

TEST(Trace, PathsOfManyWallsAgreeWithEveryPairTried) {
  std::vector<std::vector<PlanPoint>> paths{
      test_data::spiral_points(600), test_data::round_points(500), test_data::star_points(60)};
  // Random walks on a small grid, so that walls often touch, cross, run
  // along each other and come back to earlier corners.
  std::mt19937_64 rng(209);
  // The fixed seed and plain remainders give the same walks on each run. Walks have 3 to 42
  // corners, with coordinates from 0 to 160 in steps of 16.
  for (int k = 0; k < 600; ++k) {
    std::vector<PlanPoint> path;
    const int corners = 3 + k % 40;
    const std::int64_t grid = 3 + k % 9;
    for (int i = 0; i < corners; ++i) {
      path.push_back({static_cast<std::int64_t>(rng() % grid) * 16,
                      static_cast<std::int64_t>(rng() % grid) * 16});
    }
    paths.push_back(path);
  }
  // A long path that stays simple until its last wall: a staircase
  // closing back on its own first wall.
  std::vector<PlanPoint> stairs;
  for (std::int64_t i = 0; i < 300; ++i) {
    stairs.push_back({i * 16, i * 16});
    stairs.push_back({(i + 1) * 16, i * 16});
  }
  // The long wall back runs just under the steps without touching them. The wall after it ends at
  // (8, 0), the middle of the first wall from (0, 0) to (16, 0).
  stairs.push_back({8, -16});
  stairs.push_back({8, 0});
  paths.push_back(stairs);
  int simple = 0;
  for (const std::vector<PlanPoint>& path : paths) {
    for (const bool closed : {false, true}) {
      const bool expected = simple_pairwise(path, closed);
      simple += expected ? 1 : 0;
      EXPECT_EQ(path_is_simple(path, closed), expected ? PathCheck::yes : PathCheck::no)
          << path.size() << " corners, closed " << closed;
    }
  }
  // Guards the comparison itself: if nearly all paths crossed themselves, a checker that answered
  // no each time would pass.
  EXPECT_GT(simple, 20);
}

}  // namespace
}  // namespace plyfold::plan::walls
