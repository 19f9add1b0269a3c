#include "solve/holes.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "geom/predicates.hpp"
#include "solve/rings.hpp"
#include "solve/sweep.hpp"

namespace plyfold::solve {

namespace {

using geom::PlanPoint;
using Points = std::vector<PlanPoint>;

// Whether any wall of the hole meets any wall of the ring; nothing when
// too big to tell.
std::optional<bool> walls_meet(const Points& hole, const Points& ring) {
  const std::size_t n = hole.size();
  const std::size_t m = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < m; ++j) {
      const geom::Crossing touch =
          segments_touch(hole[i], hole[(i + 1) % n], ring[j], ring[(j + 1) % m]);
      if (touch == geom::Crossing::TooBig) return std::nullopt;
      if (touch == geom::Crossing::Meet) return true;
    }
  }
  return false;
}

// The walls of the outline (ring 0) and of every hole (ring h + 1), one
// after another, with their boxes and the ranks of their y ranges.
struct AllWalls {
  std::vector<std::size_t> first;  // each ring's first wall; one more at the end
  std::vector<std::uint32_t> ring;
  std::vector<std::pair<PlanPoint, PlanPoint>> ends;
  std::vector<Box> boxes;
  std::vector<std::size_t> low, high;
  std::size_t positions = 0;

  AllWalls(const Points& outline, const std::vector<Points>& holes) {
    std::size_t total = outline.size();
    for (const Points& hole : holes) total += hole.size();
    first.reserve(holes.size() + 2);
    ring.reserve(total);
    ends.reserve(total);
    boxes.reserve(total);
    const auto add = [&](const Points& r, std::size_t index) {
      first.push_back(ends.size());
      for (std::size_t i = 0; i < r.size(); ++i) {
        const PlanPoint p = r[i];
        const PlanPoint q = r[(i + 1) % r.size()];
        ring.push_back(static_cast<std::uint32_t>(index));
        ends.emplace_back(p, q);
        boxes.push_back(box_of(p, q));
      }
    };
    add(outline, 0);
    for (std::size_t h = 0; h < holes.size(); ++h) add(holes[h], h + 1);
    first.push_back(ends.size());
    std::vector<std::int64_t> ys;
    ys.reserve(2 * total);
    for (const Box& b : boxes) {
      ys.push_back(b.y_low);
      ys.push_back(b.y_high);
    }
    const Ranks rank(std::move(ys));
    positions = rank.size();
    low.resize(total);
    high.resize(total);
    for (std::size_t w = 0; w < total; ++w) {
      low[w] = rank.of(boxes[w].y_low);
      high[w] = rank.of(boxes[w].y_high);
    }
  }
};

// Lowers first_bad to the first hole before it one of whose walls meets a
// wall of the outline or of another hole.
//
// A pair of walls matters only while one of its rings is a hole before
// first_bad (a "live" hole): the open walls of live holes are kept apart
// from the rest (the outline's and the other holes'), a wall of a live
// hole asks both sets and any other wall only the live set. A pair that
// meets lowers first_bad, so at most one such pair per hole is tried; the
// walls of holes that stop being live move to the other set.
void lower_by_meeting_walls(const Points& outline, const std::vector<Points>& holes,
                            std::size_t& first_bad) {
  const AllWalls walls(outline, holes);
  const std::size_t n = walls.ends.size();
  if (n == 0) return;
  const auto live = [&](std::size_t ring) { return ring >= 1 && ring - 1 < first_bad; };
  const auto fail = [&](std::size_t ring) {
    if (ring >= 1) first_bad = std::min(first_bad, ring - 1);
  };

  const std::vector<std::size_t> by_left =
      indices_by(n, [&](std::size_t w) { return walls.boxes[w].x_low; });
  const std::vector<std::size_t> by_right =
      indices_by(n, [&](std::size_t w) { return walls.boxes[w].x_high; });
  OpenRanges live_walls(walls.positions, n);
  OpenRanges other_walls(walls.positions, n);
  std::size_t closed = 0;
  std::vector<std::size_t> met;
  for (const std::size_t w : by_left) {
    const Box& box = walls.boxes[w];
    for (; closed < n && walls.boxes[by_right[closed]].x_high < box.x_low; ++closed) {
      const std::size_t c = by_right[closed];
      if (live_walls.contains(c)) live_walls.erase(c);
      if (other_walls.contains(c)) other_walls.erase(c);
    }
    const std::size_t r = walls.ring[w];
    met.clear();
    live_walls.meeting(walls.low[w], walls.high[w], met);
    if (live(r)) other_walls.meeting(walls.low[w], walls.high[w], met);
    const std::size_t was = first_bad;
    const auto [p, q] = walls.ends[w];
    for (const std::size_t m : met) {
      const std::size_t s = walls.ring[m];
      if (s == r || (!live(r) && !live(s))) continue;
      const auto [u, v] = walls.ends[m];
      if (geom::segments_intersect(p, q, u, v)) {
        fail(r);
        fail(s);
      }
    }
    for (std::size_t h = first_bad; h < was; ++h) {
      for (std::size_t x = walls.first[h + 1]; x < walls.first[h + 2]; ++x) {
        if (!live_walls.contains(x)) continue;
        live_walls.erase(x);
        other_walls.insert(x, walls.low[x], walls.high[x]);
      }
    }
    (live(r) ? live_walls : other_walls).insert(w, walls.low[w], walls.high[w]);
  }
}

// Lowers first_bad to the first hole before it whose first corner is not
// strictly inside the outline, or is strictly inside another hole.
void lower_by_first_corners(const Points& outline, const std::vector<Points>& holes,
                            std::size_t& first_bad) {
  if (first_bad == 0) return;
  Points corners;
  corners.reserve(first_bad);
  for (std::size_t h = 0; h < first_bad; ++h) corners.push_back(holes[h].front());
  const std::vector<Winding> in_outline = windings(outline, corners);
  for (std::size_t h = 0; h < corners.size(); ++h) {
    if (in_outline[h].on_wall || in_outline[h].winding % 2 == 0) {
      first_bad = h;
      break;
    }
  }
  // Only a hole whose box holds the corner can hold the corner.
  std::vector<Box> boxes;
  std::vector<std::size_t> box_hole;
  for (std::size_t k = 0; k < holes.size(); ++k) {
    const Points& hole = holes[k];
    if (hole.empty()) continue;
    Box b{hole[0].x, hole[0].x, hole[0].y, hole[0].y};
    for (const PlanPoint p : hole) {
      b = {std::min(b.x_low, p.x), std::max(b.x_high, p.x), std::min(b.y_low, p.y),
           std::max(b.y_high, p.y)};
    }
    boxes.push_back(b);
    box_hole.push_back(k);
  }
  corners.resize(first_bad);
  each_box_holding(boxes, corners, [&](std::size_t h, std::size_t b) {
    if (h >= first_bad) return false;
    const std::size_t k = box_hole[b];
    if (k == h) return true;
    if (geom::point_strictly_inside_checked(corners[h], holes[k]) != geom::Inside::Yes) return true;
    first_bad = h;
    return false;
  });
}

}  // namespace

std::optional<bool> hole_is_good(const Points& outline, const std::vector<Points>& holes,
                                 std::size_t h) {
  const Points& hole = holes[h];
  if (hole.size() < 3) return false;
  const auto crossings = ring_crossings(hole);
  if (!crossings) return std::nullopt;
  if (!crossings->empty()) return false;

  const auto clear_of = [&](const Points& ring, geom::Inside wanted) -> std::optional<bool> {
    const auto meet = walls_meet(hole, ring);
    if (!meet) return std::nullopt;
    if (*meet) return false;
    const geom::Inside inside = geom::point_strictly_inside_checked(hole.front(), ring);
    if (inside == geom::Inside::TooBig) return std::nullopt;
    return inside == wanted;
  };

  const auto in_outline = clear_of(outline, geom::Inside::Yes);
  if (!in_outline || !*in_outline) return in_outline;
  for (std::size_t k = 0; k < holes.size(); ++k) {
    if (k == h) continue;
    const auto apart = clear_of(holes[k], geom::Inside::No);
    if (!apart || !*apart) return apart;
  }
  return true;
}

FirstBadHole first_hole_not_good(const Points& outline, const std::vector<Points>& holes,
                                 std::size_t limit) {
  limit = std::min(limit, holes.size());
  const bool bounded =
      within_sweep_bound(outline) &&
      std::ranges::all_of(holes, [](const Points& h) { return within_sweep_bound(h); });
  if (!bounded) {
    for (std::size_t h = 0; h < limit; ++h) {
      const auto good = hole_is_good(outline, holes, h);
      if (!good || !*good) return {h, good};
    }
    return {limit, true};
  }

  // Each hole's own walls, up to the first hole that fails on its own.
  std::size_t first_bad = limit;
  std::optional<bool> own = false;
  for (std::size_t h = 0; h < limit; ++h) {
    if (holes[h].size() < 3) {
      first_bad = h;
      break;
    }
    const auto crossings = ring_crossings(holes[h]);
    if (!crossings || !crossings->empty()) {
      first_bad = h;
      own = crossings ? std::optional<bool>(false) : std::nullopt;
      break;
    }
  }
  const std::size_t own_bad = first_bad;
  // Then, for the holes before it, the tests against the other rings.
  lower_by_meeting_walls(outline, holes, first_bad);
  lower_by_first_corners(outline, holes, first_bad);
  if (first_bad == limit) return {limit, true};
  return {first_bad, first_bad == own_bad ? own : false};
}

}  // namespace plyfold::solve
