#include "plan/draw/figures/tag_reach.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "geom/predicates.hpp"
#include "plan/draw/basics/box_meets.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;
using geom::Ring;

Ring ring_of_box(units::Length x0, units::Length y0, units::Length x1, units::Length y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

PlanRoom floor_room(Ring outline) {
  PlanRoom room;
  room.outline = std::move(outline);
  return room;
}

bool in_some_box(std::span<const PlanBox> boxes, PlanPoint p) {
  return std::ranges::any_of(boxes, [&](const PlanBox& b) {
    return p.x >= b.min_x && p.x <= b.max_x && p.y >= b.min_y && p.y <= b.max_y;
  });
}

TEST(FloorBoxes, EachRingAlongTheAxesIsCutIntoBoxesThatMakeItUp) {
  // An L, a closet beside it, and a ring with a notch cut into its top.
  PlanRoom room = floor_room({{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 80}, {0, 80}});
  room.closet_outlines.push_back(ring_of_box(60, 0, 75, 10));
  room.closet_openings.push_back(
      {{100, 0}, {140, 0}, {140, 40}, {125, 40}, {125, 20}, {115, 20}, {115, 40}, {100, 40}});
  const std::optional<std::vector<PlanBox>> boxes = floor_boxes(room);
  ASSERT_TRUE(boxes);
  // Two for the L, one for the closet, three for the notched ring.
  EXPECT_EQ(boxes->size(), 6u);
  for (units::Length y = -2; y <= 82; ++y) {
    for (units::Length x = -2; x <= 142; ++x) {
      const PlanPoint p{x, y};
      const bool on_floor = geom::point_in_ring(room.outline, p) ||
                            geom::point_in_ring(room.closet_outlines[0], p) ||
                            geom::point_in_ring(room.closet_openings[0], p);
      ASSERT_EQ(in_some_box(*boxes, p), on_floor) << x << ", " << y;
    }
  }
}

TEST(FloorBoxes, ARingRunningOutAndBackAlongALineKeepsThatStretch) {
  // A spike of no width off the right side: its edges are the floor's too.
  const PlanRoom room =
      floor_room({{0, 0}, {40, 0}, {40, 10}, {60, 10}, {40, 10}, {40, 20}, {0, 20}});
  const std::optional<std::vector<PlanBox>> boxes = floor_boxes(room);
  ASSERT_TRUE(boxes);
  for (units::Length y = -2; y <= 22; ++y) {
    for (units::Length x = -2; x <= 62; ++x) {
      ASSERT_EQ(in_some_box(*boxes, {x, y}), geom::point_in_ring(room.outline, {x, y}))
          << x << ", " << y;
    }
  }
}

TEST(FloorBoxes, NoneForASlantedEdgeOrAHole) {
  EXPECT_FALSE(floor_boxes(floor_room({{0, 0}, {60, 0}, {0, 60}})));
  PlanRoom holed = floor_room(ring_of_box(0, 0, 60, 60));
  holed.holes.push_back(ring_of_box(20, 20, 30, 30));
  EXPECT_FALSE(floor_boxes(holed));
}

// The room 100 x 100 at the origin, the obstacles within 100 of it taken,
// the ways out drawn over a square 1,000 round it.
struct Reach {
  PlanRoom room = floor_room(ring_of_box(0, 0, 100, 100));
  PlanBox window{-100, -100, 200, 200};
  PlanBox extent{-1000, -1000, 1100, 1100};

  TagReach of(std::span<const PlanBox> floors, std::span<const PlanBox> texts) const {
    const std::vector<Ring> rings{room.outline};
    return leader_reach(rings, *floor_boxes(room), window, extent, LeaderStops{floors, texts});
  }
};

TEST(LeaderReach, ARoomShutInOnEverySideReachesNoFarTag) {
  const Reach r;
  // Four neighbours' floors round it, touching at their corners.
  const std::vector<PlanBox> floors{
      {-60, -60, 160, -20}, {-60, 120, 160, 160}, {-60, -20, -20, 120}, {120, -20, 160, 120}};
  const TagReach reach = r.of(floors, {});
  ASSERT_TRUE(reach.bounded);
  EXPECT_FALSE(reach.may_reach(box_around({50, -500}, 20, 5)));
  EXPECT_FALSE(reach.may_reach(box_around({700, 700}, 20, 5)));
  // A tag near the room is always asked.
  EXPECT_TRUE(reach.may_reach(box_around({50, -90}, 20, 5)));
  // Past the extent the ways were drawn over, nothing is ruled out.
  EXPECT_TRUE(reach.may_reach(box_around({50, -2000}, 20, 5)));
}

TEST(LeaderReach, AGapBetweenTwoRoomsLetsAWayOutInLineWithIt) {
  const Reach r;
  // The neighbours above leave a gap from x = 40 to 60 straight over the
  // room; a text shuts the one at the top left corner.
  const std::vector<PlanBox> floors{{-60, -60, 40, -20},
                                    {60, -60, 160, -20},
                                    {-60, 120, 160, 160},
                                    {-60, -20, -20, 120},
                                    {120, -20, 160, 120}};
  const std::vector<PlanBox> texts{{-25, -25, -15, -15}};
  const TagReach reach = r.of(floors, texts);
  ASSERT_TRUE(reach.bounded);
  EXPECT_TRUE(reach.may_reach(box_around({50, -500}, 20, 5)));
  EXPECT_FALSE(reach.may_reach(box_around({500, -500}, 20, 5)));
  EXPECT_FALSE(reach.may_reach(box_around({50, 600}, 20, 5)));
}

TEST(LeaderReach, ACornersLeaderSidewaysOfTheQuarterItFacesIsStillLetThrough) {
  const Reach r;
  // A floor left of the corner at the origin shuts the directions round
  // straight left of it: those still open between its side and the room's
  // own run wholly outside the quarter the corner faces (-x, -y), so no
  // tag's nearest point lies along them, but a leader from the corner may.
  const std::vector<PlanBox> floors{{-60, -20, -20, 20}};
  const TagReach reach = r.of(floors, {});
  ASSERT_TRUE(reach.bounded);
  const PlanBox tag = box_around({-150, 1000}, 20, 5);
  ASSERT_TRUE(reach.far(tag));
  EXPECT_TRUE(reach.may_lead({0, 0}, {-130, 995}));
  // Straight into the floor beside it, no leader is let through.
  EXPECT_FALSE(reach.may_lead({0, 0}, {-500, 0}));
}

TEST(LeaderReach, ARoomWithASlantedEdgeIsNotBounded) {
  const std::vector<Ring> rings{{{0, 0}, {100, 0}, {0, 100}}};
  const TagReach reach =
      leader_reach(rings, {}, {-100, -100, 200, 200}, {-1000, -1000, 1100, 1100}, LeaderStops{});
  EXPECT_FALSE(reach.bounded);
  EXPECT_TRUE(reach.may_reach(box_around({500, 500}, 20, 5)));
}

// Whether a leader from p, on the room's floor edges, to q runs over the
// room's own floor past its start: it meets an edge anywhere else.
bool runs_over_own_floor(const Ring& ring, PlanPoint p, PlanPoint q) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % ring.size()];
    if (!geom::segments_intersect(p, q, a, b)) continue;
    if (!geom::point_on_segment(a, b, p)) return true;
    if (geom::turn_sign(a, b, q) != 0) continue;
    const auto ahead = [&](PlanPoint e) {
      return e != p && (q.x - p.x) * (e.x - p.x) + (q.y - p.y) * (e.y - p.y) > 0;
    };
    if (ahead(a) || ahead(b)) return true;
  }
  return false;
}

// The floor edge point nearest the aim, the first edge's on a tie.
PlanPoint nearest_floor_point(const Ring& ring, PlanPoint aim) {
  std::optional<PlanPoint> best;
  std::int64_t best_d = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % ring.size()];
    const PlanPoint p{std::clamp(aim.x, std::min(a.x, b.x), std::max(a.x, b.x)),
                      std::clamp(aim.y, std::min(a.y, b.y), std::max(a.y, b.y))};
    const std::int64_t d = (aim.x - p.x) * (aim.x - p.x) + (aim.y - p.y) * (aim.y - p.y);
    if (!best || d < best_d) {
      best = p;
      best_d = d;
    }
  }
  return *best;
}

TEST(LeaderReach, NoTagOrLeaderAnAimedLeaderReachesCleanlyIsRuledOut) {
  // Rooms of one or two boxes with neighbours' floors and texts strewn
  // round them; tags off the window, each asked with leaders from the
  // floor point nearest each of many points of its box to the box's point
  // nearest that. Wherever one of them meets no floor or text and runs
  // over its own floor nowhere past its start, the reach must allow the
  // tag and that leader.
  std::mt19937_64 random(20261231);
  const auto draw = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  int clean = 0;
  int ruled_out = 0;
  for (int round = 0; round < 150; ++round) {
    const units::Length w = draw(40, 120);
    const units::Length h = draw(40, 120);
    const units::Length notch_w = draw(0, 1) == 0 ? 0 : draw(10, w - 10);
    const units::Length notch_h = draw(10, h - 10);
    const Ring outline =
        notch_w == 0 ? ring_of_box(0, 0, w, h)
                     : Ring{{0, 0},           {w, 0}, {w, h - notch_h}, {w - notch_w, h - notch_h},
                            {w - notch_w, h}, {0, h}};
    const PlanRoom room = floor_room(outline);
    const PlanBox window{-120, -120, w + 120, h + 120};
    const PlanBox extent{-900, -900, w + 900, h + 900};
    std::vector<PlanBox> floors;
    std::vector<PlanBox> texts;
    for (int i = draw(4, 14); i > 0; --i) {
      const units::Length x = draw(-200, w + 200);
      const units::Length y = draw(-200, h + 200);
      const PlanBox b{x, y, x + draw(5, 90), y + draw(5, 90)};
      // None over the room itself.
      if (b.max_x >= 0 && b.min_x <= w && b.max_y >= 0 && b.min_y <= h) continue;
      (draw(0, 2) == 0 ? texts : floors).push_back(b);
    }
    const std::vector<Ring> rings{outline};
    const TagReach reach =
        leader_reach(rings, *floor_boxes(room), window, extent, LeaderStops{floors, texts});
    ASSERT_TRUE(reach.bounded);
    for (int t = 0; t < 60; ++t) {
      const PlanBox tag = box_around({draw(-850, w + 850), draw(-850, h + 850)}, 30, 8);
      if (boxes_meet(tag, window)) continue;
      bool any_clean = false;
      const bool far = reach.far(tag);
      for (int a = 0; a < 40; ++a) {
        const PlanPoint aim{draw(tag.min_x, tag.max_x), draw(tag.min_y, tag.max_y)};
        const PlanPoint p = nearest_floor_point(outline, aim);
        const PlanPoint q{std::clamp(p.x, tag.min_x, tag.max_x),
                          std::clamp(p.y, tag.min_y, tag.max_y)};
        const auto meets = [&](const PlanBox& b) { return segment_meets_box(b, p, q); };
        const bool clean = std::ranges::none_of(floors, meets) &&
                           std::ranges::none_of(texts, meets) &&
                           !runs_over_own_floor(outline, p, q);
        // Each clean leader to a far tag is one the reach lets through.
        if (clean && far) {
          ASSERT_TRUE(reach.may_lead(p, q)) << "round " << round;
        }
        any_clean = any_clean || clean;
      }
      const bool allowed = reach.may_reach(tag);
      if (any_clean) {
        ++clean;
        ASSERT_TRUE(allowed) << "round " << round << " tag at " << tag.min_x << ", " << tag.min_y;
      }
      if (!allowed) ++ruled_out;
    }
  }
  // Both happen often enough for the check to mean something.
  EXPECT_GT(clean, 100);
  EXPECT_GT(ruled_out, 100);
}

}  // namespace
}  // namespace plyfold::plan::draw
