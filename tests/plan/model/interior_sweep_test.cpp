/*
 * Checks the fast sweep for a room's label point against a slow reference that works out each
 * horizontal band on its own. The builders make strips, combs, spirals and round or star-like
 * rooms, and shapes() gathers them, including some the sweep has to decline. A declined shape
 * places no demand on the sweep's own answer, but interior_point must still match the reference
 * wherever that finds a point. The last test checks rings_apart directly on small sets of rings.
 */
#include "plan/model/interior_sweep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/transforms.hpp"
#include "tests/data/star_points.hpp"

namespace plyfold::plan {
namespace {

using base::i128;
using geom::PlanPoint;

// Adds in 128 bits, since two 64-bit coordinates can overflow when summed. The half is cut toward
// zero: -101 and -2 give -103 / 2 = -51.
std::int64_t half_toward_zero(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(base::div_trunc(static_cast<i128>(a) + b, i128{2}));
}

// The label point worked out the plain way: every band's crossings found
// afresh, sorted, and paired.
std::optional<PlanPoint> reference_point(std::span<const PlanPoint> outline,
                                         std::span<const Ring> holes) {
  // The corner heights of the outline and the holes cut the room into bands. No wall starts or
  // ends inside a band, so one line through its middle meets the same walls as any other line in
  // that band.
  std::vector<std::int64_t> heights;
  for (const PlanPoint& p : outline) heights.push_back(p.y);
  for (const Ring& hole : holes) {
    for (const PlanPoint& p : hole) heights.push_back(p.y);
  }
  std::ranges::sort(heights);
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  std::optional<PlanPoint> at;
  std::int64_t best_score = 0;
  std::int64_t best_width = 0;
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
    const std::int64_t band = base::saturating_sub(heights[i + 1], heights[i]);
    // A band of at least 2 has a whole height strictly between its ends, so the line misses every
    // corner. Between 0 and 1 the middle would be 0, a corner height.
    if (band <= 1) continue;
    const std::int64_t y = half_toward_zero(heights[i], heights[i + 1]);
    std::vector<units::Length> xs = ring_crossings_at_y(outline, holes, y);
    std::ranges::sort(xs);
    // Sorted crossings alternate between entering and leaving the floor, so they are taken two at
    // a time. Crossings 0, 60, 100, 160 give the spans 0 to 60 and 100 to 160, with the hole
    // skipped between them.
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const std::int64_t width = base::saturating_sub(xs[k + 1], xs[k]);
      if (width < 2) continue;
      const std::int64_t score = std::min(band, width);
      // The score is the smaller of height and width, ties go to the wider span, and a full tie
      // keeps the earlier one. With strip_with_holes(3) the top band scores min(64, 480) = 64. The
      // middle band's best spans also score 64 but are only 96 wide, and the bottom band ties in
      // full, so the point stays at (240, 32).
      if (!at || score > best_score || (score == best_score && width > best_width)) {
        at = PlanPoint{half_toward_zero(xs[k], xs[k + 1]), y};
        best_score = score;
        best_width = width;
      }
    }
  }
  return at;
}

struct Shape {
  std::string name;
  Ring outline;
  std::vector<Ring> holes;
};

Ring square(std::int64_t x, std::int64_t y, std::int64_t side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// A strip with a row of square holes, as a room drawn with many.
Shape strip_with_holes(std::int64_t count) {
  Shape s{"strip " + std::to_string(count),
          {{0, 0}, {count * 160, 0}, {count * 160, 192}, {0, 192}},
          {}};
  // Hole i spans x from i * 160 + 48 to i * 160 + 112, which leaves 96 between neighbours and 48
  // at either end, so no walls touch.
  for (std::int64_t i = 0; i < count; ++i) s.holes.push_back(square(i * 160 + 48, 64, 64));
  return s;
}

// A comb of upright teeth of random heights over a base: every wall
// upright or level.
Ring comb(std::mt19937_64& rng, int teeth, std::int64_t width) {
  std::uniform_int_distribution<std::int64_t> tall(2, 400);
  // The ring runs along the bottom to the right and comes back over the teeth from last to first.
  // With width 16, tooth 0 stands on x 16 to 32 and its last corner is (0, 50), from which the
  // closing wall drops to the start.
  Ring ring{{0, 0}, {teeth * 2 * width, 0}};
  for (int t = teeth - 1; t >= 0; --t) {
    const std::int64_t right = (2 * t + 2) * width;
    const std::int64_t left = (2 * t + 1) * width;
    const std::int64_t top = 50 + tall(rng);
    ring.push_back({right, top});
    ring.push_back({left, top});
    ring.push_back({left, 50});
    ring.push_back({left - width, 50});
  }
  return ring;
}

// A ring round the middle at random angles and distances: slanted walls
// that never cross.
Ring star_shaped(std::mt19937_64& rng, int corners, std::int64_t reach) {
  std::uniform_real_distribution<double> turn(0, 1);
  std::uniform_int_distribution<std::int64_t> far(reach / 3, reach);
  std::vector<double> angles(static_cast<std::size_t>(corners));
  for (double& a : angles) a = turn(rng) * 2 * 3.141592653589793;
  // Sorting the angles makes the corners go round the middle in one direction.
  std::ranges::sort(angles);
  Ring ring;
  for (const double a : angles) {
    const double r = static_cast<double>(far(rng));
    const PlanPoint p{std::llround(r * std::cos(a)), std::llround(r * std::sin(a))};
    // Close angles can round to the same point. Repeating it would make a wall of no length, which
    // rings_apart refuses.
    if (ring.empty() || ring.back() != p) ring.push_back(p);
  }
  return ring;
}

std::vector<Shape> shapes() {
  std::vector<Shape> out;
  out.push_back(strip_with_holes(3));
  out.push_back(strip_with_holes(40));
  out.push_back({"spiral 400", test_data::spiral_points(400), {}});
  out.push_back({"spiral 1000 of step 8", test_data::spiral_points(1000, 8), {}});
  out.push_back({"round 500", test_data::round_points(500), {}});
  out.push_back({"small round 300", test_data::round_points(300, 300), {}});
  // Crossing walls, and holes touching the outline or each other: the
  // sweep must decline these.
  out.push_back({"star 40", test_data::star_points(40), {}});
  Shape touching = strip_with_holes(10);
  // This hole shares the corner (0, 0) with the outline.
  touching.holes.push_back(square(0, 0, 32));
  touching.name = "hole on the outline";
  out.push_back(touching);
  Shape pair = strip_with_holes(10);
  // The strip's first hole ends at x = 112, exactly where this one begins.
  pair.holes.push_back(square(112, 64, 64));
  pair.name = "holes sharing a wall";
  out.push_back(pair);
  // A round room with a round hole, and the spiral moved far off.
  Shape ring{"round with a round hole", test_data::round_points(400, 9'000), {}};
  Ring inner = test_data::round_points(100, 3'000);
  std::ranges::reverse(inner);
  ring.holes.push_back(inner);
  out.push_back(ring);
  Shape far{"spiral far off", test_data::spiral_points(300), {}};
  for (PlanPoint& p : far.outline) p = {p.x - (std::int64_t{1} << 38), p.y + 123'456'789};
  out.push_back(far);
  Shape beyond{"spiral beyond the sweep's reach", test_data::spiral_points(300), {}};
  for (PlanPoint& p : beyond.outline) p = {p.x + (std::int64_t{1} << 50), p.y};
  out.push_back(beyond);
  // The fixed seed repeats the same shapes from run to run. One engine feeds every comb and star
  // in turn, so an added draw changes all the shapes after it.
  std::mt19937_64 rng(209);
  for (int i = 0; i < 40; ++i) {
    Shape s{"comb " + std::to_string(i), comb(rng, 5 + i, 16 + i), {}};
    // Holes in the base, a few at random (some overlapping, which the
    // sweep declines).
    for (int h = 0; h < i % 7; ++h) {
      // The hole covers y 8 to 38 and ends at x = 183 at most. That is inside the base, which is
      // 50 high and at least 204 wide once i is 1, so only holes overlapping or touching each
      // other can spoil a comb.
      s.holes.push_back(square(static_cast<std::int64_t>(rng() % 150) + 4, 8, 30));
    }
    out.push_back(s);
    out.push_back(
        {"star-shaped " + std::to_string(i), star_shaped(rng, 8 + 10 * i, 200 + 300 * i), {}});
  }
  return out;
}

TEST(PlanInteriorSweep, TheSweepFindsTheSamePointAsEveryBandInTurn) {
  int swept = 0;
  for (const Shape& s : shapes()) {
    const std::optional<PlanPoint> expected = reference_point(s.outline, s.holes);
    const SweptInterior found = swept_interior_point(s.outline, s.holes);
    if (found.swept) {
      ++swept;
      EXPECT_EQ(found.at, expected) << s.name;
    }
    // Without a usable band the reference is empty while interior_point falls back to the box
    // centre, so the two can be compared only when a point exists.
    if (expected) {
      EXPECT_EQ(interior_point(s.outline, s.holes), *expected) << s.name;
    }
  }
  // Keeps the test from passing emptily if the sweep declined nearly everything: more than 60 of
  // the 92 shapes must really be swept.
  EXPECT_GT(swept, 60);
}

TEST(PlanInteriorSweep, LargeRoomsAreSweptAndAgree) {
  const std::vector<Shape> large{strip_with_holes(400),
                                 {"spiral 2000", test_data::spiral_points(2'000), {}},
                                 {"round 2000", test_data::round_points(2'000), {}}};
  for (const Shape& s : large) {
    const SweptInterior found = swept_interior_point(s.outline, s.holes);
    // Declining is a failure here, unlike in the test above.
    EXPECT_TRUE(found.swept) << s.name;
    EXPECT_EQ(found.at, reference_point(s.outline, s.holes)) << s.name;
  }
}

TEST(PlanInteriorSweep, WallsThatMeetAreNotApart) {
  const Ring outline = square(0, 0, 100);
  struct Case {
    std::string name;
    std::vector<Ring> rings;
    bool apart;
  };
  // Walls may meet only where one ends and the next in its ring begins. The first hole of the
  // shared-corner case ends at (30, 30), where the second starts, and in the last case the corner
  // (50, 0) lies on the bottom wall.
  const std::vector<Case> cases{
      {"a square", {outline}, true},
      {"a hole inside", {outline, square(10, 10, 20)}, true},
      {"a hole touching the outline at a corner", {outline, square(0, 0, 20)}, false},
      {"a hole crossing the outline", {outline, square(90, 10, 20)}, false},
      {"two holes sharing a corner", {outline, square(10, 10, 20), square(30, 30, 20)}, false},
      {"a wall folding back", {{{0, 0}, {100, 0}, {50, 0}, {50, 50}}}, false},
      {"a wall of no length", {{{0, 0}, {100, 0}, {100, 0}, {100, 100}}}, false},
      {"two corners", {{{0, 0}, {100, 0}}}, false},
      {"a bow tie", {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}}, false},
      {"a corner on another wall", {{{0, 0}, {100, 0}, {100, 100}, {50, 0}, {0, 100}}}, false},
  };
  for (const Case& c : cases) {
    // The spans only view the rings held by the case, which outlives the call.
    std::vector<std::span<const PlanPoint>> rings(c.rings.begin(), c.rings.end());
    EXPECT_EQ(rings_apart(rings), c.apart) << c.name;
  }
}

}  // namespace
}  // namespace plyfold::plan
