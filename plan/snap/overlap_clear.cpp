/*
 * Finds where dragged rooms may land. place_group_clear sorts the plan's rooms into moving and
 * other entries, tries the asked offset, then offsets with the line-up given up, and last hands
 * the entries to ClearSearch. The search walks rows of y offsets outward from the rounded offset.
 * In each row it merges the blocked x intervals from the pair grids and finds the nearest gaps; if
 * some pair in the row needs exact tests, it tries corner-to-edge contacts through PositionIsFree
 * instead. best_ carries the best offset from row to row and narrows the later ones.
 */
#include "plan/snap/overlap_clear.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "plan/snap/overlap.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;
using units::Length;

constexpr std::int64_t inch = 16;
constexpr std::int64_t rows = 2400;  // 200 feet of whole inches
// 38400 is 2400 rows of 16 units. Comparing squared distances against it makes the searched area a
// disc around the rounded offset.
constexpr u128 reach_squared = u128{38400} * 38400;

// One moving room against one other room. Their boxes overlap in height for y offsets strictly
// between lo and hi. The grid stays empty until a row falls in that range, and exact marks a pair
// in which at least one floor has no rectangles.
struct PairEntry {
  std::size_t moving = 0;
  std::size_t other = 0;
  Length lo = 0;
  Length hi = 0;
  std::optional<PairGrid> grid;
  bool exact = false;
};

// A landing offset (c, y) with its ranking keys: d2 is the squared distance from the rounded
// offset, and w is how far its row lies from that offset's y.
struct Best {
  Length c = 0;
  Length y = 0;
  u128 d2 = 0;
  u128 from_start = 0;  // c² + y²
  Length w = 0;
};

// The difference of two Lengths has a magnitude below 2^64, so its square still fits in u128.
u128 square(i128 v) {
  const u128 m = base::magnitude128(v);
  return m * m;
}

Length held(i128 v) { return base::saturate_to_i64(v); }

// The whole-inch grid point counted from sx at or below (floor) or at or
// above (ceil) sx + n / d, d > 0.
Length grid_point(Length sx, i128 n, i128 d, bool up) {
  // With sx 5 and n / d equal to 20, rounding down takes one step to 21 and rounding up takes two
  // steps to 37.
  const i128 steps = up ? base::div_ceil(n, d * inch) : base::div_floor(n, d * inch);
  const auto shift = base::checked_mul128(steps, inch);
  // A shift too large for i128 lands at the end of Length's range on the side being rounded to.
  return shift ? held(static_cast<i128>(sx) + *shift) : (up ? INT64_MAX : INT64_MIN);
}

// Holes are included because their edges bound the floor as much as the outline does. The spans
// over them borrow from the room, which must outlive the result.
std::vector<std::span<const PlanPoint>> rings_of(const PlanRoom& room) {
  std::vector<std::span<const PlanPoint>> rings = floor_ring_iter(room);
  for (const Ring& hole : room.holes) rings.emplace_back(hole);
  return rings;
}

// The offsets c (as grid points either side) at which the point p, moved by
// (c, 0), touches the edge a-b at height h = p.y after the move; the point
// is given less the edge's shift. `sign` is +1 when the point moves (c is
// the point's offset), -1 when the edge moves.
void add_contacts(std::vector<Length>& out, PlanPoint p, PlanPoint a, PlanPoint b, Length h,
                  int sign, Length sx) {
  if (h < std::min(a.y, b.y) || h > std::max(a.y, b.y)) return;
  if (a.y == b.y) {
    for (const Length end : {a.x, b.x}) {
      // With sx 0, p.x 10 and an end at 50, a moving point needs 40, which gives 32 and 48. If the
      // edge moves instead, the offset is -40, which gives -48 and -32.
      const i128 c = sign * (static_cast<i128>(end) - p.x);
      out.push_back(grid_point(sx, c - sx, 1, false));
      out.push_back(grid_point(sx, c - sx, 1, true));
    }
    return;
  }
  // The edge's x at h is a.x + (b.x - a.x)(h - a.y) / (b.y - a.y).
  i128 d = static_cast<i128>(b.y) - a.y;
  // The terms stay multiplied by d so that the one division happens in grid_point. For an edge
  // from (0, 0) to (100, 200), h 50 and p.x 5, n is -1000 + 5000 = 4000, and 4000 / 200 is the
  // offset 20. An overflow on the way leaves this edge without contacts.
  const auto run = base::checked_mul128(static_cast<i128>(b.x) - a.x, static_cast<i128>(h) - a.y);
  const auto base_part = base::checked_mul128(static_cast<i128>(a.x) - p.x, d);
  if (!run || !base_part) return;
  auto n = base::checked_add128(*base_part, *run);  // (X - p.x) · d
  if (!n) return;
  if (sign < 0) *n = -*n;
  const auto sx_d = base::checked_mul128(sx, d);
  if (!sx_d) return;
  const auto shifted = base::checked_sub128(*n, *sx_d);
  if (!shifted) return;
  i128 top = *shifted;
  // grid_point needs a positive divisor, and negating both parts leaves the quotient unchanged.
  if (d < 0) {
    d = -d;
    top = -top;
  }
  out.push_back(grid_point(sx, top, d, false));
  out.push_back(grid_point(sx, top, d, true));
}

class ClearSearch {
 public:
  ClearSearch(OverlapGroup& group, Length sx, Length sy) : group_(group), sx_(sx), sy_(sy) {
    for (std::size_t m = 0; m < group.moving.size(); ++m) {
      if (!group.moving[m].bounds) continue;
      for (std::size_t o = 0; o < group.other.size(); ++o) {
        if (!group.other[o].bounds) continue;
        const geom::PlanBox& mb = *group.moving[m].bounds;
        const geom::PlanBox& ob = *group.other[o].bounds;
        build_rectangles(group.moving[m]);
        build_rectangles(group.other[o]);
        const bool exact = !group.moving[m].rectangles.value || !group.other[o].rectangles.value;
        // With the moving box from 0 to 160 in y and the other from 320 to 480, lo is 160 and hi
        // is 480.
        pairs_.push_back({m, o, base::saturating_sub(ob.min_y, mb.max_y),
                          base::saturating_sub(ob.max_y, mb.min_y), std::nullopt, exact});
      }
    }
  }

  std::optional<Best> run() {
    for (std::int64_t r = 0; r <= rows; ++r) {
      const Length w = r * inch;
      // A row is at least w away, so once w² passes the best distance no later row can win. A best
      // of 32² + 16² = 1280 still lets the row at 32 run (1024) but stops at 48 (2304). Equal
      // distances go on, because ties are ranked further.
      if (best_ && best_->d2 < square(w)) break;
      for (const int sign : {1, -1}) {
        if (r == 0 && sign < 0) continue;
        row(w, held(static_cast<i128>(sy_) + sign * static_cast<i128>(w)));
      }
    }
    return best_;
  }

 private:
  void row(Length w, Length y) {
    const u128 limit = best_ && best_->d2 < reach_squared ? best_->d2 : reach_squared;
    if (limit < square(w)) return;
    // h is how far the row may reach either side of sx_ without leaving the limit. With a limit of
    // 1280 and w 32, it is the root of 256, so 16.
    const Length h = static_cast<Length>(base::isqrt_floor(limit - square(w)));

    std::vector<Interval> blocked;
    std::vector<EntryPair> exact;
    std::vector<std::size_t> in_row;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
      PairEntry& pair = pairs_[i];
      if (!(pair.lo < y && y < pair.hi)) continue;
      in_row.push_back(i);
      build_pair_grid(pair.grid, group_.moving, group_.other, pair.moving, pair.other, pair.lo,
                      pair.hi);
      if (pair.exact) exact.emplace_back(pair.moving, pair.other);
      const PairGrid& grid = *pair.grid;
      if (grid.step <= 0) continue;
      // Buckets cut the range above lo into slices of step: with lo 160 and step 64, y = 300 falls
      // in bucket 2. A block in the bucket need not span the whole slice, so its own y range is
      // checked too.
      const Length k = std::max<Length>(base::saturating_sub(y, pair.lo) / grid.step, 0);
      if (static_cast<std::size_t>(k) >= grid.buckets.size()) continue;
      for (const PairBlock& block : grid.buckets[static_cast<std::size_t>(k)]) {
        if (block.y_from < y && y < block.y_to) blocked.emplace_back(block.x_from, block.x_to);
      }
    }
    std::sort(blocked.begin(), blocked.end());
    std::vector<Interval> merged;
    for (const Interval& iv : blocked) {
      // Intervals that only touch stay separate, because the shared end is a permitted position:
      // (0, 32) and (32, 64) leave 32 open. The result is disjoint and sorted by end, as the
      // binary searches need.
      if (!merged.empty() && iv.first < merged.back().second) {
        merged.back().second = std::max(merged.back().second, iv.second);
      } else {
        merged.push_back(iv);
      }
    }

    std::vector<Length> found;
    for (const int dir : {1, -1}) {
      if (auto e = interval_candidate(merged, h, dir)) found.push_back(*e);
    }
    std::vector<Length> candidates;
    const bool check_exact = !exact.empty();
    if (!check_exact) {
      candidates = found;
    } else {
      // The intervals already block the grid positions within reach, and exact tests could only
      // block more.
      if (found.empty()) return;
      u128 bound = ~u128{0};
      for (const Length e : found) bound = std::min(bound, gap(e));
      std::vector<Length> raw{sx_};
      for (const std::size_t i : in_row) contacts(raw, pairs_[i], y, h);
      for (const Length c : raw) {
        const u128 g = gap(c);
        // Grid offsets nearer than bound lie inside blocked intervals on both sides, so testing
        // them would be wasted.
        if (g >= bound && g <= static_cast<u128>(h)) candidates.push_back(c);
      }
    }
    // Nearest first, so that the loop below can return at the first candidate that is too far. The
    // offset as second key puts duplicates side by side for unique.
    std::sort(candidates.begin(), candidates.end(), [&](Length a, Length b) {
      return std::make_tuple(gap(a), a) < std::make_tuple(gap(b), b);
    });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    // The context refers to y, group_ and exact, so this object must not outlive the row.
    const PositionIsFree free{merged, {y, group_, exact}};
    for (const Length c : candidates) {
      const u128 d2 = square(static_cast<i128>(c) - sx_) + square(w);
      if (d2 > reach_squared || (best_ && best_->d2 < d2)) return;
      const Best candidate{c, y, d2, square(c) + square(y), w};
      if (best_ && !before(candidate, *best_)) continue;
      // Ranking comes first because this test may reach the polygon booleans. Without exact pairs
      // the candidates are gaps between the intervals and need no further test.
      if (check_exact && !free(c)) continue;
      best_ = candidate;
    }
  }

  static bool before(const Best& a, const Best& b) {
    // Equal distances go to the offset nearer (0, 0), then to the nearer row; c and y settle what
    // is left.
    return std::make_tuple(a.d2, a.from_start, a.w, a.c, a.y) <
           std::make_tuple(b.d2, b.from_start, b.w, b.c, b.y);
  }

  u128 gap(Length c) const { return base::magnitude128(static_cast<i128>(c) - sx_); }

  std::optional<Length> interval_candidate(const std::vector<Interval>& merged, Length h,
                                           int dir) const {
    i128 e = sx_;
    // Each jump leaves the blocking interval and rounds away from sx_, so e keeps moving one way
    // and the loop ends. With sx_ 0 and (-10, 40) blocked, the search goes right to 48 or left to
    // -16.
    while (base::magnitude128(e - sx_) <= static_cast<u128>(h)) {
      const auto it = std::upper_bound(merged.begin(), merged.end(), e,
                                       [](i128 v, const Interval& iv) { return v < iv.second; });
      if (it == merged.end() || it->first >= e) return static_cast<Length>(e);
      if (dir > 0) {
        e = sx_ + base::div_ceil(static_cast<i128>(it->second) - sx_, i128{inch}) * inch;
      } else {
        e = sx_ + base::div_floor(static_cast<i128>(it->first) - sx_, i128{inch}) * inch;
      }
    }
    return std::nullopt;
  }

  // Where a corner of one room touches an edge of the other in this row,
  // on whole inches either side, for a pair whose boxes can meet here.
  void contacts(std::vector<Length>& out, const PairEntry& pair, Length y, Length h) const {
    const OverlapEntry& m = group_.moving[pair.moving];
    const OverlapEntry& o = group_.other[pair.other];
    const geom::PlanBox mb = *m.bounds;
    const geom::PlanBox ob = *o.bounds;
    const i128 lo_x = static_cast<i128>(ob.min_x) - mb.max_x;
    const i128 hi_x = static_cast<i128>(ob.max_x) - mb.min_x;
    // Outside these offsets the boxes do not meet within the row's reach, so the corners need no
    // visit.
    if (hi_x < static_cast<i128>(sx_) - h || lo_x > static_cast<i128>(sx_) + h) return;
    const auto moving_rings = rings_of(*m.room);
    const auto other_rings = rings_of(*o.room);
    for (const auto& mr : moving_rings) {
      for (const PlanPoint& p : mr) {
        const Length at = base::saturating_add(p.y, y);
        for (const auto& ring : other_rings) {
          for (std::size_t i = 0; i < ring.size(); ++i) {
            add_contacts(out, p, ring[i], ring[(i + 1) % ring.size()], at, 1, sx_);
          }
        }
      }
    }
    for (const auto& ring : other_rings) {
      for (const PlanPoint& q : ring) {
        // The corner is shifted back by y so that the moving room's rings can be used where they
        // stand; the sign of -1 turns the result into the room's offset.
        const Length at = base::saturating_sub(q.y, y);
        for (const auto& mr : moving_rings) {
          for (std::size_t i = 0; i < mr.size(); ++i) {
            add_contacts(out, q, mr[i], mr[(i + 1) % mr.size()], at, -1, sx_);
          }
        }
      }
    }
  }

  OverlapGroup& group_;
  Length sx_;
  Length sy_;
  std::vector<PairEntry> pairs_;
  std::optional<Best> best_;
};

}  // namespace

bool room_is_hole(const PlanRoom& room) {
  if (!room.measured_by || room.merge || room.stairs) return false;
  const std::string_view name = room.name;
  // "Hole 2" counts, but "Holes" does not.
  return name == "Hole" || name.starts_with("Hole ");
}

ClearPlacement place_group_clear(const Plan& plan, std::span<const std::size_t> picked, Length dx,
                                 Length dy, const ClearTarget& target, std::uint16_t flags) {
  const ClearPlacement no_objection{};
  OverlapGroup group;
  std::vector<bool> is_picked(plan.groups.size(), false);
  for (const std::size_t g : picked) {
    if (g >= plan.groups.size()) continue;
    is_picked[g] = true;
    for (const PlanRoom& room : plan.groups[g].rooms)
      group.moving.push_back(make_overlap_entry(room));
  }
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    // Unplaced groups are not obstacles.
    if (is_picked[g] || plan.groups[g].kind == PlanGroupKind::unplaced) continue;
    for (const PlanRoom& room : plan.groups[g].rooms)
      group.other.push_back(make_overlap_entry(room));
  }
  if (group.moving.empty() || group.other.empty()) return no_objection;
  if (std::ranges::all_of(group.moving,
                          [](const OverlapEntry& e) { return room_is_hole(*e.room); })) {
    return no_objection;
  }
  const auto free_at = [&](Length a, Length b) { return !group_overlaps_at(group, a, b); };
  const ClearTarget& t = target;
  if (free_at(t.x, t.y)) return no_objection;
  if (dx == 0 && dy == 0 && group_overlaps_at(group, 0, 0)) return no_objection;
  // Gives up the x line-up alone and keeps y, which is worthwhile only if y came from a line-up.
  // The last two values tell which axes lost theirs.
  if (t.sx != t.x && (flags & clear_y_lined_up) && free_at(t.sx, t.y)) return {t.sx, t.y, 1, 0};
  if (t.sy != t.y && (flags & clear_x_lined_up) && free_at(t.x, t.sy)) return {t.x, t.sy, 0, 1};
  if ((t.sx != t.x || t.sy != t.y) && free_at(t.sx, t.sy)) return {t.sx, t.sy, 1, 1};
  ClearSearch search(group, t.sx, t.sy);
  if (const std::optional<Best> best = search.run()) return {best->c, best->y, 1, 1};
  return {0, 0, 1, 1};
}

}  // namespace plyfold::plan::snap
