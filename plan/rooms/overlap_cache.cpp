/*
 * Cuts a room's rings into level bands at their corner heights and pairs the edges that run
 * through each band from left to right. This yields exact rectangles, boxes that cover the floor,
 * boxes inside it and trapezoids. The build functions keep the results in an OverlapEntry, which
 * reads the room through a pointer, so the room must stay in place and unchanged while the entry
 * is in use. The pair grid fills the caches it needs itself, then files the offsets at which two
 * rooms overlap.
 */
#include "plan/rooms/overlap_cache.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::i128;
using base::saturating_add;
using base::saturating_sub;
using geom::PlanBox;
using geom::PlanPoint;
using units::Length;

constexpr Length i64_max = std::numeric_limits<Length>::max();
constexpr Length i64_min = std::numeric_limits<Length>::min();
// One inch: how far the quick tiers keep from any wall before they answer.
constexpr Length margin = 16;
// A slanted edge gets band lines every 3 inches of sideways travel; past
// this many lines per edge they are spread wider, which only makes the
// inner rectangles fewer and leaves them inside the floor.
constexpr Length max_lines_per_edge = 4096;

using RingView = std::span<const PlanPoint>;

// The view borrows the room's points and owns nothing. Only the inner boxes add up the weights: a
// point in a hole gets 1 - 1 = 0 and is not floor, while one in a closet over that hole gets 1
// again.
struct WeightedRing {
  RingView ring;
  int weight = 1;
};

// Outline (+1), holes (-1), closet outlines (+1), closet doorways (+1).
std::vector<WeightedRing> floor_rings(const PlanRoom& room) {
  std::vector<WeightedRing> rings;
  rings.push_back({room.outline, 1});
  for (const Ring& hole : room.holes) rings.push_back({hole, -1});
  for (const Ring& closet : room.closet_outlines) rings.push_back({closet, 1});
  for (const Ring& doorway : room.closet_openings) rings.push_back({doorway, 1});
  return rings;
}

Segment edge_of(RingView ring, std::size_t i) { return {ring[i], ring[(i + 1) % ring.size()]}; }

Length low_y(const Segment& s) { return std::min(s.a.y, s.b.y); }
Length high_y(const Segment& s) { return std::max(s.a.y, s.b.y); }
bool level(const Segment& s) { return s.a.y == s.b.y; }
bool upright(const Segment& s) { return s.a.x == s.b.x; }

// Edges that are not level and run through the whole band y0..y1.
bool crosses_band(const Segment& s, Length y0, Length y1) {
  // Bands are cut at every corner height of the rings at hand, so no edge ends inside one: it
  // either runs right through or stays out.
  return !level(s) && low_y(s) <= y0 && high_y(s) >= y1;
}

std::vector<Length> corner_heights(std::span<const RingView> rings) {
  std::vector<Length> ys;
  for (RingView ring : rings) {
    for (const PlanPoint& p : ring) ys.push_back(p.y);
  }
  sort_unique(ys);
  return ys;
}

// An x with no value becomes the far end of the range on the side asked for. Cover boxes and the
// zones barred to inner boxes then grow instead of shrinking, so the cover still covers and the
// inner boxes stay inside.
Length floor_or_least(const Segment& s, Length y) { return edge_x_floor(s, y).value_or(i64_min); }
Length ceil_or_greatest(const Segment& s, Length y) { return edge_x_ceil(s, y).value_or(i64_max); }

// The rectangles of the rings taken together, band by band from the bottom
// up; false when a ring is too short, an edge slants or a band crosses an
// odd number of upright edges.
bool add_rectilinear(std::span<const RingView> rings, std::vector<PlanBox>& out) {
  struct UprightEdge {
    Length x;
    Length low;
    Length high;
  };
  std::vector<UprightEdge> edges;
  for (RingView ring : rings) {
    if (ring.size() < 3) return false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Segment e = edge_of(ring, i);
      if (upright(e)) {
        edges.push_back({e.a.x, low_y(e), high_y(e)});
      } else if (!level(e)) {
        return false;
      }
    }
  }
  const std::vector<Length> ys = corner_heights(rings);
  for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
    // Crossings are read across all the rings at once, which is how a hole cuts floor away. An
    // outline 0..100 square with a square hole 40..60 has the band 40..60 crossed at 0, 40, 60 and
    // 100, giving boxes 0..40 and 60..100.
    std::vector<Length> xs;
    for (const UprightEdge& e : edges) {
      if (e.low <= ys[k] && e.high >= ys[k + 1]) xs.push_back(e.x);
    }
    if (xs.size() % 2 != 0) return false;
    stable_sort_small(xs, std::less<Length>{});
    for (std::size_t i = 0; i < xs.size(); i += 2) {
      if (xs[i] != xs[i + 1]) out.push_back({xs[i], ys[k], xs[i + 1], ys[k + 1]});
    }
  }
  return true;
}

// The edges come back in ring order, so they must be sorted before two neighbours can be taken as
// a left and a right side.
std::vector<Segment> band_edges(RingView ring, Length y0, Length y1) {
  std::vector<Segment> crossing;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Segment e = edge_of(ring, i);
    if (crosses_band(e, y0, y1)) crossing.push_back(e);
  }
  return crossing;
}

// Weights are ignored and each ring is boxed alone, so holes are covered as well. That only makes
// the cover larger than the floor; boxes of different rings may overlap.
std::vector<PlanBox> cover_boxes(std::span<const WeightedRing> rings) {
  std::vector<RingView> views;
  std::vector<bool> paired;  // rings whose band edges pair up left to right
  for (const WeightedRing& r : rings) {
    views.push_back(r.ring);
    // In a ring that crosses itself two edges can swap places inside a band, so their order at one
    // height says nothing about the sides at another.
    paired.push_back(r.ring.size() > 2 && !ring_self_crosses(r.ring));
  }
  const std::vector<Length> ys = corner_heights(views);
  std::vector<PlanBox> cover;
  for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
    const Length y0 = ys[k];
    const Length y1 = ys[k + 1];
    for (std::size_t r = 0; r < views.size(); ++r) {
      std::vector<Segment> crossing = band_edges(views[r], y0, y1);
      if (paired[r] && crossing.size() % 2 == 0) {
        sort_band_edges(crossing, y0, y1);
        for (std::size_t i = 0; i < crossing.size(); i += 2) {
          const Segment& left = crossing[i];
          const Segment& right = crossing[i + 1];
          // A straight edge is farthest out at one end of the band, so looking at the two ends is
          // enough. A left edge going from x 0 to 10 and a right edge going from x 30 to 20 give a
          // box 0..30.
          cover.push_back({std::min(floor_or_least(left, y0), floor_or_least(left, y1)), y0,
                           std::max(ceil_or_greatest(right, y0), ceil_or_greatest(right, y1)), y1});
        }
        continue;
      }
      // A ring the pairing cannot read: one box over all of it in the band.
      Length least = i64_max;
      Length greatest = i64_min;
      for (const PlanPoint& p : views[r]) {
        if (p.y == y0 || p.y == y1) {
          least = std::min(least, p.x);
          greatest = std::max(greatest, p.x);
        }
      }
      for (const Segment& e : crossing) {
        for (const Length y : {y0, y1}) {
          least = std::min(least, floor_or_least(e, y));
          greatest = std::max(greatest, ceil_or_greatest(e, y));
        }
      }
      // With no corner or edge in the band the starting values are untouched, greatest stays below
      // least, and no box is added.
      if (greatest >= least) cover.push_back({least, y0, greatest, y1});
    }
  }
  return cover;
}

// The band lines of the inner rectangles: each corner height and the
// heights an inch either side of it, within the floor's height, and lines
// up every slanted edge spaced so that it moves about 3 inches sideways
// between two of them.
std::vector<Length> inner_lines(std::span<const Length> ys, std::span<const Segment> edges) {
  std::vector<Length> lines;
  if (ys.empty()) return lines;
  const Length least = ys.front();
  const Length greatest = ys.back();
  for (const Length y : ys) {
    for (const Length v : {y, saturating_sub(y, margin), saturating_add(y, margin)}) {
      if (least <= v && v <= greatest) lines.push_back(v);
    }
  }
  for (const Segment& e : edges) {
    // An upright edge has a run of zero, which the division below could not take; a level one has
    // no height to split.
    if (level(e) || upright(e)) continue;
    const base::u128 rise = base::magnitude128(static_cast<i128>(e.b.y) - e.a.y);
    const base::u128 run = base::magnitude128(static_cast<i128>(e.b.x) - e.a.x);
    // Height climbed per 48 units sideways: a rise of 160 over a run of 80 gives 96, so an edge
    // from 0 to 160 gets one line, at 96.
    const base::u128 k_wide = rise * 48 / run;
    i128 k = k_wide > static_cast<base::u128>(i64_max) ? i128{i64_max} : static_cast<i128>(k_wide);
    // A nearly level edge can come out as 0, and the loop below would then never advance.
    k = std::max<i128>(k, margin);
    const i128 lo = low_y(e);
    const i128 hi = high_y(e);
    if (base::div_trunc(hi - lo, k) > max_lines_per_edge) {
      k = base::div_trunc(hi - lo, i128{max_lines_per_edge}) + 1;
    }
    for (i128 y = lo + k; y < hi; y += k) lines.push_back(static_cast<Length>(y));
  }
  sort_unique(lines);
  return lines;
}

std::vector<PlanBox> inner_boxes(std::span<const WeightedRing> rings) {
  std::vector<RingView> views;
  std::vector<Segment> edges;
  for (const WeightedRing& r : rings) {
    views.push_back(r.ring);
    for (std::size_t i = 0; i < r.ring.size(); ++i) edges.push_back(edge_of(r.ring, i));
  }
  const std::vector<Length> lines = inner_lines(corner_heights(views), edges);
  std::vector<PlanBox> inner;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const Length o = lines[k];
    const Length n = lines[k + 1];
    const Length wide_low = saturating_sub(o, margin);
    const Length wide_high = saturating_add(n, margin);
    std::vector<Interval> zones;
    for (const Segment& e : edges) {
      if (!(high_y(e) > wide_low && low_y(e) < wide_high)) continue;
      Length start = std::min(e.a.x, e.b.x);
      Length end = std::max(e.a.x, e.b.x);
      if (!level(e)) {
        const Length ya = std::max(low_y(e), wide_low);
        const Length yb = std::min(high_y(e), wide_high);
        start = std::min(floor_or_least(e, ya), floor_or_least(e, yb));
        end = std::max(ceil_or_greatest(e, ya), ceil_or_greatest(e, yb));
      }
      zones.emplace_back(saturating_sub(start, margin), saturating_add(end, margin));
    }
    const std::vector<Interval> merged = merge_touching_intervals(std::move(zones));
    // Twice the middle height, so that an odd sum needs no rounding; the sample x is doubled to
    // match.
    const i128 middle2 = static_cast<i128>(o) + n;
    for (std::size_t z = 0; z + 1 < merged.size(); ++z) {
      const Length e = merged[z].second;
      const Length s = merged[z + 1].first;
      // The sample stands at e + 1 and must lie before s, so a gap needs at least one whole x
      // inside it.
      if (saturating_sub(s, e) <= 1) continue;
      // No edge passes through the gap, so one point decides all of it.
      const i128 sample2 = 2 * (static_cast<i128>(e) + 1);
      int weight = 0;
      for (const WeightedRing& r : rings) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < r.ring.size(); ++i) {
          const Segment edge = edge_of(r.ring, i);
          if (crosses_band(edge, o, n) && edge_x_compare_doubled(edge, middle2, sample2) < 0) {
            ++count;
          }
        }
        if (count % 2 != 0) weight += r.weight;
      }
      if (weight > 0) inner.push_back({e, o, s, n});
    }
  }
  return join_boxes_upward(std::move(inner));
}

PlanPoint moved_point(PlanPoint p, Length dx, Length dy) {
  return {saturating_add(p.x, dx), saturating_add(p.y, dy)};
}

Ring moved_ring(RingView ring, Length dx, Length dy) {
  Ring out;
  out.reserve(ring.size());
  for (const PlanPoint& p : ring) out.push_back(moved_point(p, dx, dy));
  return out;
}

}  // namespace

OverlapEntry make_overlap_entry(const PlanRoom& room) {
  OverlapEntry entry;
  entry.room = &room;
  for (const WeightedRing& r : floor_rings(room)) {
    for (const PlanPoint& p : r.ring) {
      if (!entry.bounds) {
        entry.bounds = PlanBox{p.x, p.y, p.x, p.y};
        continue;
      }
      PlanBox& b = *entry.bounds;
      b.min_x = std::min(b.min_x, p.x);
      b.min_y = std::min(b.min_y, p.y);
      b.max_x = std::max(b.max_x, p.x);
      b.max_y = std::max(b.max_y, p.y);
    }
  }
  return entry;
}

std::vector<geom::Shape> moved_room_floor_shapes(const PlanRoom& room, Length dx, Length dy) {
  std::vector<Ring> holes;
  holes.reserve(room.holes.size());
  for (const Ring& hole : room.holes) holes.push_back(moved_ring(hole, dx, dy));
  std::vector<geom::Shape> shapes;
  shapes.push_back(geom::shape_with_holes(moved_ring(room.outline, dx, dy), holes));
  for (const Ring& closet : room.closet_outlines) {
    shapes.push_back(geom::shape_from_outline(moved_ring(closet, dx, dy)));
  }
  for (const Ring& doorway : room.closet_openings) {
    shapes.push_back(geom::shape_from_outline(moved_ring(doorway, dx, dy)));
  }
  return shapes;
}

std::vector<geom::Shape> room_floor_shapes(const PlanRoom& room) {
  return moved_room_floor_shapes(room, 0, 0);
}

std::optional<std::vector<PlanBox>> floor_rectangles(const PlanRoom& room) {
  std::vector<RingView> main{RingView(room.outline)};
  for (const Ring& hole : room.holes) main.emplace_back(hole);
  std::vector<PlanBox> out;
  if (!add_rectilinear(main, out)) return std::nullopt;
  // Closets and doorways add floor of their own, each ring by itself.
  for (const std::vector<Ring>* list : {&room.closet_outlines, &room.closet_openings}) {
    for (const Ring& ring : *list) {
      // Pairing rings together would cancel the floor where they overlap: an outline 0..100 and a
      // doorway 90..110 would read as 0..90 and 100..110, losing 90..100.
      const RingView one[] = {RingView(ring)};
      if (!add_rectilinear(one, out)) return std::nullopt;
    }
  }
  return out;
}

CoverAndInner floor_cover_and_inner(const PlanRoom& room) {
  const std::vector<WeightedRing> rings = floor_rings(room);
  return {cover_boxes(rings), inner_boxes(rings)};
}

std::optional<FloorTrapezoids> floor_trapezoids(const PlanRoom& room) {
  // Trapezoids only add floor, one ring at a time, so there is no way to take a hole back out.
  if (!room.holes.empty()) return std::nullopt;
  std::vector<RingView> rings{RingView(room.outline)};
  for (const Ring& closet : room.closet_outlines) rings.emplace_back(closet);
  for (const Ring& doorway : room.closet_openings) rings.emplace_back(doorway);
  FloorTrapezoids out;
  for (RingView ring : rings) {
    if (ring.size() < 3 || ring_self_crosses(ring)) return std::nullopt;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Segment e = edge_of(ring, i);
      if (!level(e) && !upright(e)) out.slanted.push_back(e);
    }
    const RingView one[] = {ring};
    const std::vector<Length> ys = corner_heights(one);
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
      std::vector<Segment> crossing = band_edges(ring, ys[k], ys[k + 1]);
      if (crossing.size() % 2 != 0) return std::nullopt;
      sort_band_edges(crossing, ys[k], ys[k + 1]);
      for (std::size_t i = 0; i < crossing.size(); i += 2) {
        out.trapezoids.push_back({crossing[i], ys[k], ys[k + 1], crossing[i + 1]});
      }
    }
  }
  return out;
}

void build_rectangles(OverlapEntry& entry) {
  if (entry.rectangles.built) return;
  entry.rectangles.value = floor_rectangles(*entry.room);
  // Set even when the value is none, so a floor that has no rectangles is not worked through
  // again. It comes last, so work that throws is not marked as done.
  entry.rectangles.built = true;
}

void build_floor_shapes(OverlapEntry& entry) {
  if (entry.floor_shapes.built) return;
  entry.floor_shapes.value = moved_room_floor_shapes(*entry.room, 0, 0);
  entry.floor_shapes.built = true;
}

void build_cover_and_inner(OverlapEntry& entry) {
  if (entry.cover_and_inner.built) return;
  entry.cover_and_inner.value = floor_cover_and_inner(*entry.room);
  entry.cover_and_inner.built = true;
}

void build_trapezoids(OverlapEntry& entry) {
  if (entry.trapezoids.built) return;
  entry.trapezoids.value = floor_trapezoids(*entry.room);
  entry.trapezoids.built = true;
}

bool segments_meet(const Segment& s, const Segment& t) {
  return segments_intersect(s.a, s.b, t.a, t.b);
}

// Compares edges pair by pair, so the time grows with the square of the corner count. Touching
// counts as crossing, so with four or more corners a corner repeated in a row makes the answer
// true, while a triangle always gives false.
bool ring_self_crosses(std::span<const PlanPoint> ring) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Edge j = i + 1 shares a corner with i, and so does the last edge
    // with the first.
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      if (segments_meet(edge_of(ring, i), edge_of(ring, j))) return true;
    }
  }
  return false;
}

void build_pair_grid(std::optional<PairGrid>& slot, std::span<OverlapEntry> moving,
                     std::span<OverlapEntry> other, std::size_t moving_index,
                     std::size_t other_index, Length low, Length high) {
  // A filled slot is not checked against low and high, so a slot belongs to one pair and one
  // range.
  if (slot) return;
  OverlapEntry& m = moving[moving_index];
  OverlapEntry& t = other[other_index];
  build_rectangles(m);
  build_rectangles(t);
  std::span<const PlanBox> m_boxes;
  std::span<const PlanBox> t_boxes;
  if (m.rectangles.value && t.rectangles.value) {
    m_boxes = *m.rectangles.value;
    t_boxes = *t.rectangles.value;
  } else {
    // Inner rectangles only ever mark offsets that certainly overlap.
    build_cover_and_inner(m);
    build_cover_and_inner(t);
    m_boxes = m.cover_and_inner.value.inner;
    t_boxes = t.cover_and_inner.value.inner;
  }
  const Length span = saturating_sub(high, low);
  // A span of 6400 gives steps of 200 and 33 buckets, the last for the offset 6400 itself. Short
  // spans keep the step at 64, and a high below low still gets one bucket.
  const Length step = std::max<Length>(base::div_trunc(span, 32), 64);
  const Length count = std::max<Length>(base::div_trunc(span, step) + 1, 1);
  PairGrid grid;
  grid.step = step;
  grid.buckets.resize(static_cast<std::size_t>(count));
  for (const PlanBox& mb : m_boxes) {
    for (const PlanBox& tb : t_boxes) {
      // A moving box at y 0..100 and another at 300..400 overlap strictly for 200 < dy < 400.
      const Length y_from = saturating_sub(tb.min_y, mb.max_y);
      const Length y_to = saturating_sub(tb.max_y, mb.min_y);
      // Both ends are excluded, so a range narrower than 2 holds no whole offset.
      if (saturating_sub(y_to, y_from) < 2) continue;
      const PairBlock block{y_from, y_to, saturating_sub(tb.min_x, mb.max_x),
                            saturating_sub(tb.max_x, mb.min_x)};
      // The block is filed from its first whole offset to its last. With low 0 and step 64 the
      // range 200..400 runs from 201 / 64 = 3 to 399 / 64 = 6. Offsets below low count as bucket
      // 0.
      const Length first = std::max<Length>(
          base::div_trunc(saturating_sub(saturating_add(y_from, 1), low), step), 0);
      const Length last =
          std::max<Length>(base::div_trunc(saturating_sub(saturating_sub(y_to, 1), low), step), 0);
      // A block starting past the last bucket starts above high, so no offset in the range can
      // reach it.
      if (first > last || first >= count) continue;
      for (Length k = first; k <= std::min(last, count - 1); ++k) {
        grid.buckets[static_cast<std::size_t>(k)].push_back(block);
      }
    }
  }
  slot = std::move(grid);
}

bool boxes_overlap_strictly(const PlanBox& a, const PlanBox& b) {
  return a.min_x < b.max_x && b.min_x < a.max_x && a.min_y < b.max_y && b.min_y < a.max_y;
}

PlanBox moved_box(const PlanBox& box, Length dx, Length dy) {
  return {saturating_add(box.min_x, dx), saturating_add(box.min_y, dy),
          saturating_add(box.max_x, dx), saturating_add(box.max_y, dy)};
}

}  // namespace rooms
}  // namespace plyfold::plan
