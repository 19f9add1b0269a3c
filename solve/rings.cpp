#include "solve/rings.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/checked128.hpp"
#include "solve/sweep.hpp"

namespace plyfold::solve {

namespace {

using base::checked_add128;
using base::checked_mul128;
using base::checked_sub128;
using base::i128;
using geom::PlanPoint;

// A point in 128 bits, so that doubled coordinates and midpoint sums are
// held without loss.
struct Wide {
  i128 x = 0;
  i128 y = 0;
};

Wide wide(PlanPoint p) { return {p.x, p.y}; }
Wide doubled(PlanPoint p) { return {static_cast<i128>(p.x) * 2, static_cast<i128>(p.y) * 2}; }

std::optional<Wide> minus(Wide a, Wide b) {
  const auto x = checked_sub128(a.x, b.x);
  const auto y = checked_sub128(a.y, b.y);
  if (!x || !y) return std::nullopt;
  return Wide{*x, *y};
}

std::optional<i128> cross(Wide u, Wide v) {
  const auto l = checked_mul128(u.x, v.y);
  const auto r = checked_mul128(u.y, v.x);
  if (!l || !r) return std::nullopt;
  return checked_sub128(*l, *r);
}

std::optional<i128> dot(Wide u, Wide v) {
  const auto l = checked_mul128(u.x, v.x);
  const auto r = checked_mul128(u.y, v.y);
  if (!l || !r) return std::nullopt;
  return checked_add128(*l, *r);
}

// (b - a) x (c - a), exact or nothing.
std::optional<i128> cross_at(Wide a, Wide b, Wide c) {
  const auto u = minus(b, a);
  const auto v = minus(c, a);
  if (!u || !v) return std::nullopt;
  return cross(*u, *v);
}

// The box test on 128-bit (doubled) points, which geom's within_box cannot
// hold.
bool within_wide_box(Wide p, Wide a, Wide b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

struct Orients {
  int o1, o2, o3, o4;
};

std::optional<Orients> four_orients(PlanPoint p1, PlanPoint p2, PlanPoint q1, PlanPoint q2) {
  const auto o1 = geom::turn_sign_checked(p1, p2, q1);
  const auto o2 = geom::turn_sign_checked(p1, p2, q2);
  const auto o3 = geom::turn_sign_checked(q1, q2, p1);
  const auto o4 = geom::turn_sign_checked(q1, q2, p2);
  if (!o1 || !o2 || !o3 || !o4) return std::nullopt;
  return Orients{*o1, *o2, *o3, *o4};
}

// Neighbouring walls that leave their shared corner along one line in the
// same direction lie on top of each other.
std::optional<bool> folds_back(PlanPoint shared, PlanPoint end_a, PlanPoint end_b) {
  const auto u = minus(wide(end_a), wide(shared));
  const auto v = minus(wide(end_b), wide(shared));
  if (!u || !v) return std::nullopt;
  const auto c = cross(*u, *v);
  const auto d = dot(*u, *v);
  if (!c || !d) return std::nullopt;
  return *c == 0 && *d > 0;
}

struct SplitPoint {
  i128 position;
  PlanPoint point;
};

enum class PieceSide { on_boundary, inside, outside, too_big };

// Where the piece whose doubled midpoint is m lies against the ring other.
PieceSide side_of(Wide m, std::span<const PlanPoint> other) {
  const std::size_t n = other.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Wide h = doubled(other[i]);
    const Wide w = doubled(other[(i + 1) % n]);
    const auto c = cross_at(h, w, m);
    if (!c) return PieceSide::too_big;
    if (*c == 0 && within_wide_box(m, h, w)) return PieceSide::on_boundary;
  }
  int winding = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Wide h = doubled(other[i]);
    const Wide w = doubled(other[(i + 1) % n]);
    const i128 c = *cross_at(h, w, m);  // worked out above without overflow
    if (h.y <= m.y && m.y < w.y && c > 0) ++winding;
    if (w.y <= m.y && m.y < h.y && c < 0) --winding;
  }
  return winding != 0 ? PieceSide::inside : PieceSide::outside;
}

// Cuts every edge of self at the corners of other that lie on it and asks
// where the middle of each piece lies. Gives an answer when one is found;
// clears none_outside for a piece outside other.
std::optional<geom::Crossing> pieces_inside(std::span<const PlanPoint> self,
                                            std::span<const PlanPoint> other, bool& none_outside) {
  const std::size_t n = self.size();
  std::vector<SplitPoint> splits;
  for (std::size_t k = 0; k < n; ++k) {
    const PlanPoint p = self[k];
    const PlanPoint q = self[(k + 1) % n];
    const auto d = minus(wide(q), wide(p));
    if (!d) return geom::Crossing::TooBig;
    const auto length = dot(*d, *d);
    if (!length) return geom::Crossing::TooBig;
    splits.clear();
    splits.push_back({0, p});
    splits.push_back({*length, q});
    for (const PlanPoint v : other) {
      const auto to_v = minus(wide(v), wide(p));
      if (!to_v) return geom::Crossing::TooBig;
      const auto c = cross(*d, *to_v);
      const auto t = dot(*d, *to_v);
      if (!c || !t) return geom::Crossing::TooBig;
      if (*c == 0 && 0 < *t && *t < *length) splits.push_back({*t, v});
    }
    std::stable_sort(splits.begin(), splits.end(), [](const SplitPoint& l, const SplitPoint& r) {
      return l.position < r.position;
    });
    const auto last = std::unique(splits.begin(), splits.end(),
                                  [](const SplitPoint& kept, const SplitPoint& next) {
                                    return kept.position == next.position;
                                  });
    splits.erase(last, splits.end());
    for (std::size_t i = 0; i + 1 < splits.size(); ++i) {
      const Wide m{static_cast<i128>(splits[i].point.x) + splits[i + 1].point.x,
                   static_cast<i128>(splits[i].point.y) + splits[i + 1].point.y};
      switch (side_of(m, other)) {
        case PieceSide::too_big:
          return geom::Crossing::TooBig;
        case PieceSide::inside:
          return geom::Crossing::Meet;
        case PieceSide::outside:
          none_outside = false;
          break;
        case PieceSide::on_boundary:
          break;
      }
    }
  }
  return std::nullopt;
}

// One wall's box: its range along the sweep (low to high) and across it.
struct WallBox {
  std::int64_t low, high, across_low, across_high;
  std::size_t wall;
};

WallBox wall_box(std::size_t wall, PlanPoint a, PlanPoint b) {
  return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y), wall};
}

WallBox across(const WallBox& w) { return {w.across_low, w.across_high, w.low, w.high, w.wall}; }

// How many pairs of walls share some of their range along x (or y): the
// pairs a sweep along that axis has to look at. Walls laid side by side
// across a room share little one way and everything the other way.
std::uint64_t pairs_sharing_a_range(std::span<const WallBox> walls, bool along_y) {
  std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
  ranges.reserve(walls.size());
  for (const WallBox& w : walls) {
    ranges.emplace_back(along_y ? w.across_low : w.low, along_y ? w.across_high : w.high);
  }
  std::ranges::sort(ranges);
  std::vector<std::int64_t> lows;
  lows.reserve(ranges.size());
  for (const auto& r : ranges) lows.push_back(r.first);
  std::uint64_t pairs = 0;
  for (std::size_t p = 0; p < ranges.size(); ++p) {
    // The walls after this one in sorted order that start within its range.
    const auto last = std::ranges::upper_bound(lows, ranges[p].second);
    pairs += static_cast<std::uint64_t>(last - lows.begin()) - (p + 1);
  }
  return pairs;
}

// Whether walls k < j of the ring touch where they should not; nothing when
// too big to tell.
std::optional<bool> walls_meet_in_ring(std::span<const PlanPoint> ring, std::size_t k,
                                       std::size_t j) {
  const std::size_t n = ring.size();
  if (j == k + 1) return folds_back(ring[j], ring[k], ring[(j + 1) % n]);
  if (k == 0 && j == n - 1) return folds_back(ring[0], ring[1], ring[n - 1]);
  const geom::Crossing touch = segments_touch(ring[k], ring[k + 1], ring[j], ring[(j + 1) % n]);
  if (touch == geom::Crossing::TooBig) return std::nullopt;
  return touch == geom::Crossing::Meet;
}

// The sweeps below are for rings within the sweep bound, where no product
// leaves 128 bits: there the exact predicates give what the checked ones
// would, and pairs may be tried in any order.

// Whether an edge of a and an edge of b cross properly (step 1 of
// rings_overlap): only edges whose boxes overlap can, and a sweep along x
// lists those, each edge of one ring asking the open edges of the other.
bool edges_cross_properly(std::span<const PlanPoint> a, std::span<const PlanPoint> b) {
  const std::size_t na = a.size();
  const std::size_t nb = b.size();
  if (na == 0 || nb == 0) return false;
  const std::size_t n = na + nb;
  const auto ends = [&](std::size_t e) {
    return e < na ? std::pair{a[e], a[(e + 1) % na]} : std::pair{b[e - na], b[(e - na + 1) % nb]};
  };
  std::vector<Box> boxes(n);
  std::vector<std::int64_t> ys;
  ys.reserve(2 * n);
  for (std::size_t e = 0; e < n; ++e) {
    const auto [p, q] = ends(e);
    boxes[e] = box_of(p, q);
    ys.push_back(boxes[e].y_low);
    ys.push_back(boxes[e].y_high);
  }
  const Ranks rank_y(std::move(ys));
  const std::vector<std::size_t> by_left =
      indices_by(n, [&](std::size_t e) { return boxes[e].x_low; });
  const std::vector<std::size_t> by_right =
      indices_by(n, [&](std::size_t e) { return boxes[e].x_high; });
  // One set of open edges for each ring.
  OpenRanges open_a(rank_y.size(), n);
  OpenRanges open_b(rank_y.size(), n);
  std::size_t closed = 0;
  for (const std::size_t e : by_left) {
    const Box& box = boxes[e];
    for (; closed < n && boxes[by_right[closed]].x_high < box.x_low; ++closed) {
      const std::size_t c = by_right[closed];
      OpenRanges& own = c < na ? open_a : open_b;
      if (own.contains(c)) own.erase(c);
    }
    const std::size_t low = rank_y.of(box.y_low);
    const std::size_t high = rank_y.of(box.y_high);
    const auto [p1, p2] = ends(e);
    const bool crossed = !(e < na ? open_b : open_a).each_meeting(low, high, [&](std::size_t f) {
      const auto [q1, q2] = ends(f);
      const int o1 = geom::turn_sign(p1, p2, q1);
      const int o2 = geom::turn_sign(p1, p2, q2);
      const int o3 = geom::turn_sign(q1, q2, p1);
      const int o4 = geom::turn_sign(q1, q2, p2);
      return !(o1 * o2 < 0 && o3 * o4 < 0);
    });
    if (crossed) return true;
    (e < na ? open_a : open_b).insert(e, low, high);
  }
  return false;
}

// pieces_inside by sweeps: the corners of other that split an edge of self
// are found among those in the edge's box, and where each piece's middle
// lies is worked out for all pieces at once. Whether a piece lies inside
// other; clears none_outside for a piece outside it.
bool swept_pieces_inside(std::span<const PlanPoint> self, std::span<const PlanPoint> other,
                         bool& none_outside) {
  const std::size_t n = self.size();
  if (n == 0) return false;
  std::vector<Box> boxes(n);
  for (std::size_t k = 0; k < n; ++k) boxes[k] = box_of(self[k], self[(k + 1) % n]);
  // Every corner of other within an edge's box, on its line, and not one
  // of its ends lies strictly between them.
  std::vector<std::vector<SplitPoint>> splits(n);
  each_box_holding(boxes, other, [&](std::size_t v, std::size_t k) {
    const PlanPoint p = self[k];
    const PlanPoint q = self[(k + 1) % n];
    const PlanPoint corner = other[v];
    if (corner != p && corner != q && geom::turn_sign(p, q, corner) == 0) {
      const Wide d{static_cast<i128>(q.x) - p.x, static_cast<i128>(q.y) - p.y};
      const Wide to{static_cast<i128>(corner.x) - p.x, static_cast<i128>(corner.y) - p.y};
      splits[k].push_back({d.x * to.x + d.y * to.y, corner});
    }
    return true;
  });
  // The pieces' doubled middles; within the bound they fit 64 bits.
  std::vector<PlanPoint> middles;
  std::vector<SplitPoint> line;
  for (std::size_t k = 0; k < n; ++k) {
    const PlanPoint p = self[k];
    const PlanPoint q = self[(k + 1) % n];
    if (p == q) continue;
    std::vector<SplitPoint>& between = splits[k];
    std::ranges::sort(
        between, [](const SplitPoint& l, const SplitPoint& r) { return l.position < r.position; });
    const auto repeated = std::ranges::unique(
        between, [](const SplitPoint& l, const SplitPoint& r) { return l.position == r.position; });
    between.erase(repeated.begin(), repeated.end());
    line.clear();
    line.push_back({0, p});
    line.insert(line.end(), between.begin(), between.end());
    line.push_back({0, q});
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      middles.push_back(
          {line[i].point.x + line[i + 1].point.x, line[i].point.y + line[i + 1].point.y});
    }
  }
  std::vector<PlanPoint> doubled_other(other.size());
  for (std::size_t i = 0; i < other.size(); ++i)
    doubled_other[i] = {2 * other[i].x, 2 * other[i].y};
  for (const Winding& at : windings(doubled_other, middles)) {
    if (at.on_wall) continue;
    if (at.winding != 0) return true;
    none_outside = false;
  }
  return false;
}

}  // namespace

std::optional<std::vector<WallPair>> ring_crossings(std::span<const PlanPoint> ring) {
  const std::size_t n = ring.size();
  std::vector<WallPair> found;
  if (n < 2) return found;

  std::vector<WallBox> walls(n);
  for (std::size_t k = 0; k < n; ++k) walls[k] = wall_box(k, ring[k], ring[(k + 1) % n]);
  if (pairs_sharing_a_range(walls, false) > pairs_sharing_a_range(walls, true)) {
    for (WallBox& w : walls) w = across(w);
  }
  std::ranges::sort(walls, [](const WallBox& l, const WallBox& r) {
    return l.low != r.low ? l.low < r.low : l.wall < r.wall;
  });

  // Walls in the order their ranges start along the sweep; only walls whose
  // ranges are still open can meet the next one, and only those whose
  // ranges across overlap it are tried, in the order they opened. The open
  // walls are kept by their ranges across, so that those meeting the next
  // wall's are found without looking at the rest (in a spiral nearly every
  // wall is open at once, and its range across meets two or three).
  std::vector<std::int64_t> across_values;
  across_values.reserve(2 * n);
  for (const WallBox& w : walls) {
    across_values.push_back(w.across_low);
    across_values.push_back(w.across_high);
  }
  const Ranks rank(std::move(across_values));
  const std::vector<std::size_t> by_high =
      indices_by(n, [&](std::size_t w) { return walls[w].high; });
  OpenRanges open(rank.size(), n);
  std::size_t closed = 0;
  std::vector<std::size_t> met;
  for (std::size_t i = 0; i < n; ++i) {
    const WallBox& w = walls[i];
    // A wall that closed before this one starts has started before it.
    for (; closed < n && walls[by_high[closed]].high < w.low; ++closed) {
      if (open.contains(by_high[closed])) open.erase(by_high[closed]);
    }
    const std::size_t low = rank.of(w.across_low);
    const std::size_t high = rank.of(w.across_high);
    met.clear();
    open.meeting(low, high, met);
    std::ranges::sort(met);
    for (const std::size_t m : met) {
      const WallBox& o = walls[m];
      const std::size_t k = std::min(o.wall, w.wall);
      const std::size_t j = std::max(o.wall, w.wall);
      const auto meet = walls_meet_in_ring(ring, k, j);
      if (!meet) return std::nullopt;
      if (!*meet) continue;
      found.push_back(WallPair{k, (k + 1) % n, j, (j + 1) % n});
      if (found.size() == ring_crossings_max) break;
    }
    if (found.size() == ring_crossings_max) break;
    open.insert(i, low, high);
  }
  std::ranges::sort(found, [](const WallPair& l, const WallPair& r) {
    return l[0] != r[0] ? l[0] < r[0] : l[2] < r[2];
  });
  return found;
}

geom::Crossing segments_touch(PlanPoint p1, PlanPoint p2, PlanPoint q1, PlanPoint q2) {
  return geom::segments_intersect_checked(p1, p2, q1, q2);
}

geom::Crossing rings_overlap_pairwise(std::span<const PlanPoint> a, std::span<const PlanPoint> b) {
  const std::size_t na = a.size();
  const std::size_t nb = b.size();
  for (std::size_t i = 0; i < na; ++i) {
    for (std::size_t j = 0; j < nb; ++j) {
      const auto o = four_orients(a[i], a[(i + 1) % na], b[j], b[(j + 1) % nb]);
      if (!o) return geom::Crossing::TooBig;
      if (o->o1 * o->o2 < 0 && o->o3 * o->o4 < 0) return geom::Crossing::Meet;
    }
  }
  bool none_outside = true;
  if (const auto answer = pieces_inside(a, b, none_outside)) return *answer;
  if (const auto answer = pieces_inside(b, a, none_outside)) return *answer;
  return none_outside ? geom::Crossing::Meet : geom::Crossing::Apart;
}

geom::Crossing rings_overlap_swept(std::span<const PlanPoint> a, std::span<const PlanPoint> b) {
  if (edges_cross_properly(a, b)) return geom::Crossing::Meet;
  bool none_outside = true;
  if (swept_pieces_inside(a, b, none_outside) || swept_pieces_inside(b, a, none_outside)) {
    return geom::Crossing::Meet;
  }
  return none_outside ? geom::Crossing::Meet : geom::Crossing::Apart;
}

geom::Crossing rings_overlap(std::span<const PlanPoint> a, std::span<const PlanPoint> b) {
  // Beyond the bound a product may leave 128 bits, and then which pair is
  // tried first decides between "too big" and an answer. Small rings (a
  // closet and its room) are quicker edge by edge than with the sweeps'
  // lists and trees.
  const std::uint64_t pairs = static_cast<std::uint64_t>(a.size()) * b.size();
  if (pairs <= overlap_pairs_swept_from || !within_sweep_bound(a) || !within_sweep_bound(b)) {
    return rings_overlap_pairwise(a, b);
  }
  return rings_overlap_swept(a, b);
}

}  // namespace plyfold::solve
