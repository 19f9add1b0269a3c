/*
 * Works out the outline a room gets when one of its walls is dragged sideways or the room is
 * mirrored. A drag runs through drag_wall_outline: move_wall_outline builds the moved ring,
 * short_wall_snap asks for a further offset when a neighbouring wall has become a sliver, and the
 * move is then done again from the original corners with the summed offset. WallMove carries the
 * result between these steps, its origins and corner_map tying new corners to old ones in both
 * directions. A move whose checked arithmetic does not fit falls back to the unmoved wall, so the
 * outline is never half changed.
 */
#include "plan/walls/wall_moves.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/exact_products.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::plan::walls {

namespace {

using base::i128;
using geom::PlanPoint;

std::optional<PlanPoint> shifted(PlanPoint p, PlanVector o) {
  const auto x = base::checked_add(p.x, o.x);
  const auto y = base::checked_add(p.y, o.y);
  if (!x || !y) return std::nullopt;
  return PlanPoint{*x, *y};
}

// (v + sign(v)·(L div 2)) div L, truncating: v / L with halves away from
// zero.
std::optional<std::int64_t> round_half_away(i128 v, i128 l) {
  // Adding half the divisor before the truncating division does the rounding: with l = 25, 160
  // gives 172 / 25 = 6 and -120 gives -132 / 25 = -5. l must be above zero, which wall_offset
  // ensures with its max.
  const i128 half = l / 2;
  const auto biased = v < 0 ? base::checked_sub128(v, half) : base::checked_add128(v, half);
  if (!biased) return std::nullopt;
  const i128 q = *biased / l;
  if (!fits_i64(q)) return std::nullopt;
  return static_cast<std::int64_t>(q);
}

// The part of (dx, dy) that moves wall a-b sideways; nothing when it does
// not fit.
std::optional<PlanVector> wall_offset(PlanPoint a, PlanPoint b, units::Length dx,
                                      units::Length dy) {
  if (a.x == b.x) return PlanVector{dx, 0};
  if (a.y == b.y) return PlanVector{0, dy};
  // (nx, ny) is the wall turned a quarter, and the offset is the drag projected onto it, (d·n)n /
  // |n|², so no square root is needed. For a wall from (0, 0) to (3, 4), n is (-4, 3) and |n|² is
  // 25; a drag of (10, 0) gives d·n = -40, then 160 / 25 and -120 / 25, so the wall moves by (6,
  // -5).
  const i128 nx = i128{a.y} - b.y;
  const i128 ny = i128{b.x} - a.x;
  const auto l = exact_dot(nx, ny, nx, ny);
  const auto p = exact_dot(dx, dy, nx, ny);
  if (!l || !p) return std::nullopt;
  const i128 len = std::max<i128>(*l, 1);
  const auto px = base::checked_mul128(*p, nx);
  const auto py = base::checked_mul128(*p, ny);
  if (!px || !py) return std::nullopt;
  const auto ox = round_half_away(*px, len);
  const auto oy = round_half_away(*py, len);
  if (!ox || !oy) return std::nullopt;
  return PlanVector{*ox, *oy};
}

// Tags the two ends of the moved wall so that they can be found again after erasing and rotating
// have shifted the indexes.
enum class Mark : std::uint8_t { other, moved_start, moved_end };

struct NewCorner {
  PlanPoint at;
  // The old wall that the wall starting here continues; none where that wall is a newly added
  // joint.
  std::optional<std::uint64_t> origin;
  // The old corners that now sit here: none for an added corner, two where corners met. Across the
  // list each old corner is held exactly once, which is what fills corner_map completely.
  std::vector<std::uint64_t> holds;
  Mark mark = Mark::other;
};

// Adds n - 1 rather than subtracting 1, since an unsigned 0 - 1 would wrap; n must not be zero.
std::size_t before(std::size_t k, std::size_t n) { return (k + n - 1) % n; }

// A distance that cannot be worked out counts as 0, which snaps() reads as no sliver.
units::Length distance(PlanPoint a, PlanPoint b) {
  return solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
}

// Whether the wall from new corner `from` (continuing `origin`) shrank
// below the reach.
bool snaps(std::span<const PlanPoint> old_corners, std::optional<std::uint64_t> origin,
           units::Length length, units::Length reach) {
  if (length <= 0 || length >= reach) return false;
  // An added joint has no old length to compare with, so being under the reach is enough. A wall
  // with an origin must also have become shorter, or a room drawn with a small jog could not be
  // dragged without closing it.
  if (!origin) return true;
  const std::uint64_t u = *origin;
  const std::size_t n = old_corners.size();
  if (u >= n) return true;
  return length < distance(old_corners[u], old_corners[(u + 1) % n]);
}

}  // namespace

WallMove unmoved_wall(std::span<const PlanPoint> corners, std::uint64_t wall) {
  WallMove m;
  m.outline.assign(corners.begin(), corners.end());
  for (std::uint64_t k = 0; k < corners.size(); ++k) {
    m.origins.emplace_back(k);
    m.corner_map.push_back(k);
  }
  // The index is stored unchecked, even past the end; short_wall_snap tests it before use.
  m.moved_wall = wall;
  return m;
}

WallMove move_wall(std::span<const PlanPoint> corners, std::uint64_t i, units::Length dx,
                   units::Length dy) {
  WallMove m = unmoved_wall(corners, i);
  const std::size_t n = corners.size();
  if (n <= 2 || i >= n) return m;
  const PlanPoint a = corners[i];
  const PlanPoint b = corners[(i + 1) % n];
  const auto o = wall_offset(a, b, dx, dy);
  if (!o) return m;
  const auto a2 = shifted(a, *o);
  const auto b2 = shifted(b, *o);
  // Both ends must fit before either is written, so the wall keeps its direction and length.
  if (a2 && b2) {
    m.outline[i] = *a2;
    m.outline[(i + 1) % n] = *b2;
  }
  return m;
}

std::optional<bool> corner_in_line(PlanPoint p0, PlanPoint p1, PlanPoint p2) {
  const i128 ax = i128{p1.x} - p0.x;
  const i128 ay = i128{p1.y} - p0.y;
  const i128 bx = i128{p2.x} - p1.x;
  const i128 by = i128{p2.y} - p1.y;
  const auto c = exact_cross(ax, ay, bx, by);
  if (!c) return std::nullopt;
  // Parallel steps: a positive dot product means the run goes on, a negative one means it folds
  // back, and zero means p1 sits on a neighbour.
  if (*c == 0) {
    const auto d = exact_dot(ax, ay, bx, by);
    if (!d) return std::nullopt;
    return *d > 0;
  }
  const i128 wx = i128{p2.x} - p0.x;
  const i128 wy = i128{p2.y} - p0.y;
  const auto w2 = exact_dot(wx, wy, wx, wy);
  const auto d0 = exact_dot(ax, ay, wx, wy);
  const auto d1 = exact_dot(bx, by, wx, wy);
  if (!w2 || !d0 || !d1) return std::nullopt;
  // The cross product divided by |p2 - p0| is p1's distance from the line p0-p2, so c_abs <= r
  // means at most about 1. The dot products ask that p1 lie at least about 2 from each end,
  // measured along that line. For (0, 0), (50, 1), (100, 0): c is -100, r is 100 and both dot
  // products are 5000, so p1 counts as in line.
  const i128 r = base::isqrt_floor(static_cast<base::u128>(*w2));
  const i128 c_abs = *c < 0 ? -*c : *c;
  return c_abs <= r && *d0 >= 2 * r && *d1 >= 2 * r;
}

WallMove move_wall_outline(std::span<const PlanPoint> corners, std::uint64_t i, units::Length dx,
                           units::Length dy) {
  const std::size_t n = corners.size();
  if (n <= 2 || i >= n) return unmoved_wall(corners, i);
  const std::size_t j = (i + 1) % n;
  const PlanPoint a = corners[i];
  const PlanPoint b = corners[j];
  const auto o = wall_offset(a, b, dx, dy);
  if (!o || a == b || (o->x == 0 && o->y == 0)) return unmoved_wall(corners, i);
  const auto a2 = shifted(a, *o);
  const auto b2 = shifted(b, *o);
  if (!a2 || !b2) return unmoved_wall(corners, i);
  const auto straight_a = corner_in_line(corners[before(i, n)], a, b);
  const auto straight_b = corner_in_line(a, b, corners[(i + 2) % n]);
  if (!straight_a || !straight_b) return unmoved_wall(corners, i);

  // The ring is built in old corner order, with each added corner beside the end it belongs to.
  // Take (0, 0), (50, 0), (100, 0), (100, 80), (0, 80) with wall 1 moved by dy = 20: corner 1 is
  // straight, so (50, 0) stays and (50, 20) follows it. That gives six corners, corner_map 0, 1,
  // 3, 4, 5 and moved wall 2.
  std::vector<NewCorner> list;
  for (std::uint64_t k = 0; k < n; ++k) {
    if (k == i) {
      if (*straight_a) {
        // The kept corner starts the new joint and so has no origin, while the moved corner starts
        // the moved wall and continues wall k. At the other end the roles swap, because there the
        // joint starts at the moved corner.
        list.push_back({a, std::nullopt, {k}, Mark::other});
        list.push_back({*a2, k, {}, Mark::moved_start});
      } else {
        list.push_back({*a2, k, {k}, Mark::moved_start});
      }
    } else if (k == j) {
      if (*straight_b) {
        list.push_back({*b2, std::nullopt, {}, Mark::moved_end});
        list.push_back({b, k, {k}, Mark::other});
      } else {
        list.push_back({*b2, k, {k}, Mark::moved_end});
      }
    } else {
      list.push_back({corners[k], k, {k}, Mark::other});
    }
  }
  const auto first_marked = [&](Mark mark) {
    return static_cast<std::size_t>(std::ranges::find(list, mark, &NewCorner::mark) - list.begin());
  };
  // The moved start absorbs the corner it landed on, because the wall between them has shrunk to
  // nothing and the moved wall must keep its origin. The size test leaves at least three corners.
  if (!*straight_a && list.size() > 3) {
    const std::size_t s = first_marked(Mark::moved_start);
    const std::size_t p = before(s, list.size());
    if (s < list.size() && list[p].at == list[s].at) {
      list[s].holds.insert(list[s].holds.end(), list[p].holds.begin(), list[p].holds.end());
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
    }
  }
  // Here the neighbour survives instead: the wall from the moved end to it is the one that
  // vanished, and the neighbour's own origin names the wall that goes on. The index is looked up
  // afresh since the erase above may have shifted it.
  if (!*straight_b && list.size() > 3) {
    const std::size_t e = first_marked(Mark::moved_end);
    const std::size_t q = (e + 1) % list.size();
    if (e < list.size() && list[q].at == list[e].at) {
      list[q].holds.insert(list[q].holds.end(), list[e].holds.begin(), list[e].holds.end());
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(e));
    }
  }
  // Old corner 0 may no longer be first. When the last wall moves and corner 0 was straight, the
  // added corner is pushed ahead of it, and the rotation sends that one to the end of the ring.
  const auto zero = std::ranges::find_if(
      list, [](const NewCorner& c) { return std::ranges::find(c.holds, 0u) != c.holds.end(); });
  if (zero != list.end()) std::rotate(list.begin(), zero, list.end());

  WallMove m;
  m.corner_map.assign(n, 0);
  for (std::size_t k = 0; k < list.size(); ++k) {
    m.outline.push_back(list[k].at);
    m.origins.push_back(list[k].origin);
    for (const std::uint64_t old : list[k].holds) m.corner_map[old] = k;
  }
  m.moved_wall = first_marked(Mark::moved_start);
  return m;
}

bool has_degenerate_corner(std::span<const PlanPoint> corners) {
  const std::size_t n = corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const PlanPoint p = corners[before(k, n)];
    const PlanPoint c = corners[k];
    const PlanPoint q = corners[(k + 1) % n];
    if (c == q) return true;
    const i128 ix = i128{c.x} - p.x;
    const i128 iy = i128{c.y} - p.y;
    const i128 ox = i128{q.x} - c.x;
    const i128 oy = i128{q.y} - c.y;
    const auto x = exact_cross(ix, iy, ox, oy);
    const auto d = exact_dot(ix, iy, ox, oy);
    // Products that do not fit count as no fold.
    if (x && d && *x == 0 && *d < 0) return true;
  }
  return false;
}

std::optional<PlanVector> short_wall_snap(std::span<const PlanPoint> old_corners,
                                          const WallMove& move, units::Length reach) {
  const std::size_t n = move.outline.size();
  if (move.moved_wall >= n || n < 3) return std::nullopt;
  const std::size_t w = move.moved_wall;
  const std::size_t p = before(w, n);
  const std::size_t e = (w + 1) % n;
  const std::size_t e2 = (w + 2) % n;
  const auto& c = move.outline;
  const auto origin = [&](std::size_t k) {
    return k < move.origins.size() ? move.origins[k] : std::nullopt;
  };
  // The offset returned puts the moved wall's start onto the corner before it, or below, its end
  // onto the corner after it. It comes on top of the drag already made.
  if (snaps(old_corners, origin(p), distance(c[w], c[p]), reach)) {
    return PlanVector{base::saturating_sub(c[p].x, c[w].x), base::saturating_sub(c[p].y, c[w].y)};
  }
  if (snaps(old_corners, origin(e), distance(c[e], c[e2]), reach)) {
    return PlanVector{base::saturating_sub(c[e2].x, c[e].x), base::saturating_sub(c[e2].y, c[e].y)};
  }
  return std::nullopt;
}

std::optional<WallDrag> drag_wall_outline(std::span<const PlanPoint> corners, std::uint64_t i,
                                          units::Length dx, units::Length dy, units::Length reach) {
  reach = std::min(reach, max_snap_reach);
  WallMove m = move_wall_outline(corners, i, dx, dy);
  const auto snap = short_wall_snap(corners, m, reach);
  if (!snap) {
    if (has_degenerate_corner(m.outline)) return std::nullopt;
    return WallDrag{dx, dy, std::move(m)};
  }
  const auto sx = base::checked_add(dx, snap->x);
  const auto sy = base::checked_add(dy, snap->y);
  if (!sx || !sy) return std::nullopt;
  // Redoes the whole move from the original corners and accepts it only when no sliver and no bad
  // corner is left. On a slanted wall the offset is projected and rounded again, so the summed
  // drag may miss the corner by a little.
  const auto settled = [&](units::Length x, units::Length y) -> std::optional<WallDrag> {
    WallMove tried = move_wall_outline(corners, i, x, y);
    if (short_wall_snap(corners, tried, reach) || has_degenerate_corner(tried.outline)) {
      return std::nullopt;
    }
    return WallDrag{x, y, std::move(tried)};
  };
  if (auto done = settled(*sx, *sy)) return done;
  // By a² + b², then a, then b.
  static constexpr std::array<std::array<std::int8_t, 2>, 24> nudges{{
      {-1, 0}, {0, -1}, {0, 1},  {1, 0}, {-1, -1}, {-1, 1}, {1, -1},  {1, 1},
      {-2, 0}, {0, -2}, {0, 2},  {2, 0}, {-2, -1}, {-2, 1}, {-1, -2}, {-1, 2},
      {1, -2}, {1, 2},  {2, -1}, {2, 1}, {-2, -2}, {-2, 2}, {2, -2},  {2, 2},
  }};
  // The 24 entries are the 5 by 5 grid around the snapped offset without (0, 0), which was just
  // tried; the first one that settles wins.
  for (const auto& [a, b] : nudges) {
    const auto x = base::checked_add(*sx, a);
    const auto y = base::checked_add(*sy, b);
    if (!x || !y) continue;
    if (auto done = settled(*x, *y)) return done;
  }
  return std::nullopt;
}

bool wall_move_keeps_corners(const WallMove& move) {
  for (std::size_t k = 0; k < move.origins.size(); ++k) {
    if (move.origins[k] != k) return false;
  }
  // The origins alone can miss a lost corner: if the last old corner merged into corner 0, origins
  // still reads 0, 1, 2 and so on, but corner_map ends in 0.
  for (std::size_t k = 0; k < move.corner_map.size(); ++k) {
    if (move.corner_map[k] != k) return false;
  }
  return true;
}

std::optional<std::size_t> find_tagged_index(std::span<const std::optional<std::uint64_t>> origins,
                                             std::uint64_t k) {
  // Wrapping k in an optional keeps corners without an origin from matching, even for k = 0.
  const auto it = std::ranges::find(origins, std::optional<std::uint64_t>{k});
  if (it == origins.end()) return std::nullopt;
  return static_cast<std::size_t>(it - origins.begin());
}

std::optional<std::size_t> find_tagged_index_ref(
    const std::vector<std::optional<std::uint64_t>>& origins, std::uint64_t k) {
  return find_tagged_index(origins, k);
}

geom::PlanBox corner_bounds(std::span<const PlanPoint> points) {
  std::optional<geom::PlanBox> box;
  geom::widen_box(box, points);
  return box.value_or(geom::PlanBox{});
}

std::vector<PlanPoint> flip_corners(std::span<const PlanPoint> corners, const geom::PlanBox& bounds,
                                    FlipDirection direction) {
  const std::size_t n = corners.size();
  std::vector<PlanPoint> out;
  out.reserve(n);
  // The sum of the box's sides mirrors without halving, so odd widths lose nothing: in a box from
  // 10 to 50, x = 20 becomes 60 - 20 = 40.
  const units::Length sx = base::saturating_add(bounds.min_x, bounds.max_x);
  const units::Length sy = base::saturating_add(bounds.min_y, bounds.max_y);
  for (std::size_t k = 0; k < n; ++k) {
    // Mirroring alone would reverse the turning sense, so the ring is read backwards: four corners
    // come out as 0, 3, 2, 1.
    PlanPoint p = corners[(n - k) % n];
    if (direction == FlipDirection::left_to_right) {
      p.x = base::saturating_sub(sx, p.x);
    } else {
      p.y = base::saturating_sub(sy, p.y);
    }
    out.push_back(p);
  }
  return out;
}

}  // namespace plyfold::plan::walls
