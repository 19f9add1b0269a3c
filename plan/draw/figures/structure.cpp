#include "plan/draw/figures/structure.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "geom/fill.hpp"
#include "geom/shape.hpp"
#include "plan/draw/basics/draw_orders.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/basics/wall_offsets.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/interior_sweep.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;

std::int64_t at_least_one(std::int64_t v) { return v < 2 ? 1 : v; }

i128 add_held(i128 a, i128 b) {
  if (const auto r = base::checked_add128(a, b)) return *r;
  return b < 0 ? base::i128_min : base::i128_max;
}

// One ring of the wall drawing, its repeated points dropped.
struct WallRing {
  Ring points;
  std::vector<WallPiece> pieces;  // door and window gaps on its edges
  std::vector<PlanVector> normals;
  std::vector<PlanPoint> far_corners;  // the corners moved out by the band's thickness
  bool walls = false;
  bool hole = false;
};

// A point equal to the one before it is left out, and so is the last when
// it equals the first.
Ring without_repeats(std::span<const PlanPoint> ring) {
  Ring out;
  for (const PlanPoint& p : ring) {
    if (out.empty() || p != out.back()) out.push_back(p);
  }
  while (out.size() > 1 && out.back() == out.front()) out.pop_back();
  return out;
}

void add_room_rings(const PlanRoom& room, bool in_group, std::vector<WallRing>& rings) {
  WallRing outline{without_repeats(room.outline), {}, {}, {}, in_group, false};
  outline.pieces = opening_pieces(room.doors, room.windows, outline.points);
  rings.push_back(std::move(outline));
  for (const Ring& closet : room.closet_outlines) {
    rings.push_back({without_repeats(closet), {}, {}, {}, in_group, false});
  }
  if (!in_group) return;
  for (const Ring& hole : room.holes)
    rings.push_back({without_repeats(hole), {}, {}, {}, true, true});
  for (const Ring& doorway : room.closet_openings) {
    rings.push_back({without_repeats(doorway), {}, {}, {}, false, false});
  }
}

// One edge with what every test along it needs: positions along it are
// (q - p0) · d, from 0 at p0 to l2 at p1.
struct EdgeFrame {
  PlanPoint p0;
  PlanPoint p1;
  PlanVector d;
  i128 l2 = 0;
  std::uint64_t root = 0;  // floor of the square root of l2
  PlanVector normal;
};

EdgeFrame edge_frame(const WallRing& ring, std::size_t k) {
  EdgeFrame e;
  e.p0 = ring.points[k];
  e.p1 = ring.points[(k + 1) % ring.points.size()];
  e.d = held_difference(e.p0, e.p1);
  const u128 l2 = squared_length(e.d);
  e.l2 = l2 > static_cast<u128>(base::i128_max) ? base::i128_max : static_cast<i128>(l2);
  e.root = isqrt_wide(l2);
  e.normal = k < ring.normals.size() ? ring.normals[k] : PlanVector{};
  return e;
}

i128 position(const EdgeFrame& e, PlanPoint q) {
  const PlanVector v = held_difference(e.p0, q);
  return add_held(static_cast<i128>(v.x) * e.d.x, static_cast<i128>(v.y) * e.d.y);
}

i128 cross(const EdgeFrame& e, PlanPoint q) {
  const PlanVector v = held_difference(e.p0, q);
  return add_held(static_cast<i128>(e.d.x) * v.y, -(static_cast<i128>(e.d.y) * v.x));
}

// 4 × cross² < l2, worked as 2·|cross| against the floor root: when l2 is
// a square the root is the length, else the length lies strictly between
// the root and the next whole number, so equality still passes.
bool within_half_unit(const EdgeFrame& e, PlanPoint q) {
  const u128 c = base::magnitude128(cross(e, q));
  if (c > e.root) return false;
  const u128 twice = 2 * c;
  if (twice < e.root) return true;
  return twice == e.root && static_cast<u128>(e.root) * e.root != static_cast<u128>(e.l2);
}

bool on_line_within(const EdgeFrame& e, PlanPoint q) {
  return cross(e, q) == 0 && std::min(e.p0.x, e.p1.x) <= q.x && q.x <= std::max(e.p0.x, e.p1.x) &&
         std::min(e.p0.y, e.p1.y) <= q.y && q.y <= std::max(e.p0.y, e.p1.y);
}

// Within about 8 degrees of exactly opposite.
bool opposite(PlanVector u, PlanVector v) {
  const i128 dot = static_cast<i128>(u.x) * v.x + static_cast<i128>(v.y) * u.y;
  constexpr i128 unit_squared = i128{normal_unit} * normal_unit;
  return dot * 100 < -99 * unit_squared;
}

// The distance of q from the edge's line along the edge's normal.
units::Length normal_distance(const EdgeFrame& e, PlanPoint q) {
  const PlanVector v = held_difference(e.p0, q);
  const i128 along =
      add_held(static_cast<i128>(v.x) * e.normal.x, static_cast<i128>(v.y) * e.normal.y);
  return base::saturate_to_i64(base::div_trunc(along, i128{normal_unit}));
}

// c × part / whole for part / whole between 0 and 1, truncated: exact
// whenever the product fits 128 bits (every plan the program meets); past
// that both are halved until it does, never wrapping.
i128 part_of(i128 c, i128 part, i128 whole) {
  if (whole < 0) {
    part = -part;
    whole = -whole;
  }
  while (true) {
    if (const auto product = base::checked_mul128(c, part)) return base::div_trunc(*product, whole);
    part >>= 1;
    whole >>= 1;
  }
}

std::int64_t part_along(std::int64_t c, i128 pos, i128 l2) {
  return base::saturate_to_i64(part_of(c, pos, l2));
}

PlanPoint point_at(const EdgeFrame& e, i128 pos) {
  if (pos <= 0) return e.p0;
  if (pos >= e.l2) return e.p1;
  return {base::saturating_add(e.p0.x, part_along(e.d.x, pos, e.l2)),
          base::saturating_add(e.p0.y, part_along(e.d.y, pos, e.l2))};
}

WallSpan span_between(const EdgeFrame& e, PlanPoint a, PlanPoint b, std::uint8_t flag,
                      std::int64_t index) {
  const i128 pa = position(e, a);
  const i128 pb = position(e, b);
  return {std::min(pa, pb), std::max(pa, pb), flag, index};
}

// Whether `len` positions are shorter than a hundredth of a per cent of
// the edge: len × 10,000 < l2, exactly.
bool too_short(i128 len, i128 l2) {
  const i128 tenth_thousand = l2 / 10'000;
  return len < tenth_thousand || (len == tenth_thousand && l2 % 10'000 != 0);
}

// len × 10,000 > l2, exactly.
bool longer_than_ten_thousandth(i128 len, i128 l2) { return len > l2 / 10'000; }

enum class PieceKind : std::uint8_t { own, shared_here, shared_other };

struct EdgePiece {
  i128 from = 0;
  i128 to = 0;
  PieceKind kind = PieceKind::own;
  units::Length w = 0;
};

// Where each ring's edges start in the numbering of all edges, and for
// every edge the other edges (by that number, in ring and edge order) that
// come near enough to face it or share a wall with it; the rest cannot.
struct NearEdges {
  std::vector<std::size_t> first;
  std::vector<std::vector<std::size_t>> near;
  std::vector<std::size_t> ring_of;
};

struct StructureContext {
  const std::vector<WallRing>& rings;
  const NearEdges& edges;
  WallBand band;
  units::Length wall = 0;  // the plan's wall thickness
  bool cap = false;
  bool hatch = false;
  units::Length spacing = 0;
  DrawList& list;
  std::optional<geom::PlanBox> hatch_window;
};

// Two edges can face each other across no wall only where one lies within
// half a unit of the other's line along it, and share a wall only where
// one lies within twice the wall's thickness of the other: either way
// their boxes, each grown by more than that, meet.
NearEdges near_edges(const std::vector<WallRing>& rings, units::Length shared_reach) {
  NearEdges out;
  std::vector<solve::Box> boxes;
  const units::Length grow = base::saturating_add(std::max<units::Length>(shared_reach, 0), 4);
  for (std::size_t r = 0; r < rings.size(); ++r) {
    out.first.push_back(boxes.size());
    const Ring& ring = rings[r].points;
    for (std::size_t j = 0; j < ring.size(); ++j) {
      const solve::Box b = solve::box_of(ring[j], ring[(j + 1) % ring.size()]);
      boxes.push_back({base::saturating_sub(b.x_low, grow), base::saturating_add(b.x_high, grow),
                       base::saturating_sub(b.y_low, grow), base::saturating_add(b.y_high, grow)});
      out.ring_of.push_back(r);
    }
  }
  out.near.resize(boxes.size());
  some_boxes_meet(boxes, [&](std::size_t e, std::size_t f) {
    out.near[e].push_back(f);
    out.near[f].push_back(e);
    return false;
  });
  for (std::vector<std::size_t>& list : out.near) std::ranges::sort(list);
  return out;
}

void add_line(DrawList& list, PlanPoint a, PlanPoint b, std::uint8_t draw_class) {
  list.push_back(LineItem{a, b, draw_class, 0});
}

void add_fill(DrawList& list, std::vector<PlanPoint> points) {
  list.push_back(FillItem{std::move(points), class_wall_band, 0});
}

// The stretches of the edge where the wall is open: where another ring's
// edge faces it with no wall between, and the gaps of doors and windows.
std::vector<WallSpan> open_stretches(const StructureContext& c, std::size_t ri, std::size_t k,
                                     const EdgeFrame& e) {
  std::vector<WallSpan> spans;
  for (const std::size_t f : c.edges.near[c.edges.first[ri] + k]) {
    const std::size_t rj = c.edges.ring_of[f];
    if (rj == ri) continue;
    const WallRing& other = c.rings[rj];
    const std::size_t m = other.points.size();
    const std::size_t j = f - c.edges.first[rj];
    if (j >= other.normals.size() || !opposite(e.normal, other.normals[j])) continue;
    const PlanPoint a = other.points[j];
    const PlanPoint b = other.points[(j + 1) % m];
    if (within_half_unit(e, a) && within_half_unit(e, b)) {
      spans.push_back(span_between(e, a, b, 0, static_cast<std::int64_t>(rj)));
    }
  }
  const WallRing& ring = c.rings[ri];
  for (const WallPiece& piece : ring.pieces) {
    if (piece.wall == k) spans.push_back(span_between(e, piece.start, piece.end, 1, 0));
  }
  for (std::size_t rj = 0; rj < c.rings.size(); ++rj) {
    if (rj == ri) continue;
    for (const WallPiece& piece : c.rings[rj].pieces) {
      if (on_line_within(e, piece.start) && on_line_within(e, piece.end)) {
        spans.push_back(span_between(e, piece.start, piece.end, 2, static_cast<std::int64_t>(rj)));
      }
    }
  }
  stable_sort_small(spans, wall_span_order);
  return spans;
}

// The pieces of [0, l2] that no open stretch covers, tiny ones dropped.
std::vector<EdgePiece> free_pieces(const std::vector<WallSpan>& open, i128 l2) {
  std::vector<EdgePiece> pieces;
  const auto keep = [&](i128 from, i128 to) {
    if (to > from && !too_short(to - from, l2)) pieces.push_back({from, to, PieceKind::own, 0});
  };
  i128 cur = 0;
  for (const WallSpan& s : open) {
    if (cur >= l2) break;
    if (s.start > cur) keep(cur, std::min(s.start, l2));
    cur = std::max(cur, s.end);
  }
  if (cur < l2) keep(cur, l2);
  return pieces;
}

// The stretches where the edge is one face of a wall whose other face is
// another ring's edge (or another edge of this ring): flag 1 where this
// edge draws it.
std::vector<WallSpan> shared_stretches(const StructureContext& c, std::size_t ri, std::size_t k,
                                       const EdgeFrame& e) {
  std::vector<WallSpan> spans;
  const units::Length most = base::saturating_mul(c.wall, 2);
  for (const std::size_t f : c.edges.near[c.edges.first[ri] + k]) {
    const std::size_t rj = c.edges.ring_of[f];
    const WallRing& other = c.rings[rj];
    const std::size_t m = other.points.size();
    const std::size_t j = f - c.edges.first[rj];
    if (j >= other.normals.size() || !opposite(e.normal, other.normals[j])) continue;
    const PlanPoint a = other.points[j];
    const PlanPoint b = other.points[(j + 1) % m];
    // The distance of the other edge's start; its end must be within 2.
    const units::Length w = normal_distance(e, a);
    if (w < 1 || w > most) continue;
    const units::Length wb = normal_distance(e, b);
    if (base::magnitude(base::saturating_sub(wb, w)) > 2) continue;
    const WallSpan along = span_between(e, a, b, 0, w);
    const i128 lo = std::max<i128>(along.start, 0);
    const i128 hi = std::min(along.end, e.l2);
    if (hi <= lo || !longer_than_ten_thousandth(hi - lo, e.l2)) continue;
    // The ring that comes first draws the wall; one that draws no walls
    // of its own leaves it to this one.
    const bool later = rj > ri || (rj == ri && j > k);
    const bool here = later || !other.walls;
    spans.push_back({lo, hi, static_cast<std::uint8_t>(here ? 1 : 0), w});
  }
  stable_sort_small(spans, wall_span_order);
  return spans;
}

// Each free piece cut at the shared stretches, in order along the edge.
std::vector<EdgePiece> split_at_shared(const std::vector<EdgePiece>& free,
                                       const std::vector<WallSpan>& shared) {
  std::vector<EdgePiece> pieces;
  for (const EdgePiece& f : free) {
    i128 cur = f.from;
    for (const WallSpan& s : shared) {
      const i128 lo = std::max(s.start, cur);
      const i128 hi = std::min(s.end, f.to);
      if (hi <= lo) continue;
      if (lo > cur) pieces.push_back({cur, lo, PieceKind::own, 0});
      pieces.push_back(
          {lo, hi, s.flag ? PieceKind::shared_here : PieceKind::shared_other, s.index});
      cur = hi;
    }
    if (cur < f.to) pieces.push_back({cur, f.to, PieceKind::own, 0});
  }
  return pieces;
}

void draw_shared_piece(const StructureContext& c, const EdgeFrame& e, const EdgePiece& piece) {
  const units::Length t = c.band.thickness;
  const units::Length beyond = std::max<units::Length>(base::saturating_sub(piece.w, t), 0);
  const units::Length depth = base::saturating_add(std::min(t, piece.w), beyond / 2);
  const PlanPoint a = point_at(e, piece.from);
  const PlanPoint b = point_at(e, piece.to);
  const PlanPoint fa = move_along_normal(a, depth, e.normal);
  const PlanPoint fb = move_along_normal(b, depth, e.normal);
  add_fill(c.list, {a, b, fb, fa});
  add_line(c.list, a, b, class_wall_band);
  add_line(c.list, fa, fb, class_wall_band);
  add_line(c.list, a, fa, class_wall_band);
  add_line(c.list, b, fb, class_wall_band);
}

void draw_own_piece(const StructureContext& c, const WallRing& ring, std::size_t k,
                    const EdgeFrame& e, const EdgePiece& piece) {
  const PlanPoint a = point_at(e, piece.from);
  const PlanPoint b = point_at(e, piece.to);
  add_line(c.list, a, b, class_wall_face);
  if (!c.band.drawn) return;
  const units::Length t = c.band.thickness;
  const bool at_start = piece.from == 0;
  const bool at_end = piece.to == e.l2;
  const std::size_t n = ring.points.size();
  const PlanPoint fa = at_start ? ring.far_corners[k] : move_along_normal(a, t, e.normal);
  const PlanPoint fb = at_end ? ring.far_corners[(k + 1) % n] : move_along_normal(b, t, e.normal);
  // A far side that runs back against the face (a corner mitred past the
  // piece's end) would draw a crossed band: leave the band out.
  const PlanVector face = held_difference(a, b);
  const PlanVector far = held_difference(fa, fb);
  if (add_held(static_cast<i128>(face.x) * far.x, static_cast<i128>(face.y) * far.y) <= 0) return;
  if (c.cap) {
    add_fill(c.list, {a, b, fb, fa});
  } else if (c.hatch) {
    const PlanPoint quad[4] = {a, b, fb, fa};
    add_band_hatch(quad, c.spacing, c.list, c.hatch_window);
  }
  add_line(c.list, fa, fb, class_wall_band);
  if (!at_start) add_line(c.list, a, fa, class_wall_band);
  if (!at_end) add_line(c.list, b, fb, class_wall_band);
}

void draw_edge(const StructureContext& c, std::size_t ri, std::size_t k) {
  const WallRing& ring = c.rings[ri];
  const EdgeFrame e = edge_frame(ring, k);
  if (e.l2 == 0) return;
  std::vector<EdgePiece> pieces = free_pieces(open_stretches(c, ri, k, e), e.l2);
  if (c.cap && c.band.drawn) pieces = split_at_shared(pieces, shared_stretches(c, ri, k, e));
  for (const EdgePiece& piece : pieces) {
    if (piece.kind != PieceKind::shared_here || piece.w <= c.band.thickness) continue;
    const PlanPoint a = point_at(e, piece.from);
    const PlanPoint b = point_at(e, piece.to);
    add_fill(c.list, {a, b, move_along_normal(b, piece.w, e.normal),
                      move_along_normal(a, piece.w, e.normal)});
  }
  for (const EdgePiece& piece : pieces) {
    switch (piece.kind) {
      case PieceKind::shared_other:
        break;
      case PieceKind::shared_here:
        draw_shared_piece(c, e, piece);
        break;
      case PieceKind::own:
        draw_own_piece(c, ring, k, e, piece);
        break;
    }
  }
}

// Room in the list for what the walls can add, made once: a canvas
// picture is mostly wall hatch, and a list that grows line by line moves
// every item before it at each regrowth and touches twice the memory. The
// count is an upper bound (each edge's band hatched whole, shared walls
// counted from both sides, the hatch window's sums respected); room never
// written costs no memory until used. Past a bound the list grows as
// usual.
void reserve_for_structure(const StructureContext& c) {
  constexpr std::size_t most = std::size_t{1} << 18;
  std::size_t count = 0;
  for (const WallRing& ring : c.rings) {
    if (!ring.walls) continue;
    const std::size_t n = ring.points.size();
    count += 6 * n;  // face, band sides, fills
    if (!c.hatch || c.spacing < 1 || ring.far_corners.size() != n) continue;
    for (std::size_t k = 0; k < n && count < most; ++k) {
      const PlanPoint corners[4] = {ring.points[k], ring.points[(k + 1) % n], ring.far_corners[k],
                                    ring.far_corners[(k + 1) % n]};
      i128 lo = static_cast<i128>(corners[0].x) + corners[0].y;
      i128 hi = lo;
      for (const PlanPoint p : corners) {
        lo = std::min(lo, static_cast<i128>(p.x) + p.y);
        hi = std::max(hi, static_cast<i128>(p.x) + p.y);
      }
      if (c.hatch_window) {
        lo = std::max(lo, static_cast<i128>(c.hatch_window->min_x) + c.hatch_window->min_y);
        hi = std::min(hi, static_cast<i128>(c.hatch_window->max_x) + c.hatch_window->max_y);
      }
      if (hi < lo) continue;
      const i128 lines = (hi - lo) / c.spacing + 1;
      count += static_cast<std::size_t>(std::min<i128>(lines, static_cast<i128>(most)));
    }
  }
  count = std::min(count, most);
  if (c.list.capacity() - c.list.size() < count) c.list.reserve(c.list.size() + count);
}

}  // namespace

WallBand wall_band(units::Length wall_thickness, std::int64_t num, std::int64_t den, bool cap,
                   std::optional<std::int64_t> line_width) {
  const std::int64_t n = at_least_one(num);
  const std::int64_t d = at_least_one(den);
  units::Length t = wall_thickness;
  if (cap) {
    units::Length most = scale_round_up(n, d, 3);
    if (line_width) {
      // ceil(den × width / (num × 100)): den × width < 2^126, num × 100 < 2^70.
      const i128 width = std::max<std::int64_t>(*line_width, 0);
      most = base::saturate_to_i64(base::div_ceil(width * d, static_cast<i128>(n) * 100));
    }
    t = std::min(t, most);
  }
  // At least 1.5 drawing units: 2 × t × num ≥ 3 × den, exact.
  const bool drawn = t > 0 && static_cast<i128>(t) * n * 2 >= static_cast<i128>(d) * 3;
  return {t, drawn};
}

units::Length band_hatch_spacing(std::int64_t num, std::int64_t den) {
  const i128 top = static_cast<i128>(5 * 1448) * at_least_one(den);
  return base::saturate_to_i64(top / (static_cast<i128>(1024) * at_least_one(num)));
}

namespace {

// One edge of a hatched polygon, as the hatch crosses it: x + y runs from
// pu to qu along it while x runs from px by dx.
struct HatchEdge {
  i128 pu = 0;
  i128 qu = 0;
  i128 px = 0;
  i128 dx = 0;
  bool narrow = false;  // |dx| and |qu - pu| below 2^31: the cut fits 64 bits
};

// The x where the line x + y = c crosses the edge, truncated toward zero:
// px + dx × (c − pu) / (qu − pu). Between pu and qu the product of two
// factors below 2^31 fits 64 bits, where the quotient is the same.
i128 hatch_cut(const HatchEdge& e, i128 c) {
  if (e.narrow) {
    const auto dx = static_cast<std::int64_t>(e.dx);
    const auto t = static_cast<std::int64_t>(c - e.pu);
    const auto du = static_cast<std::int64_t>(e.qu - e.pu);
    return e.px + dx * t / du;
  }
  return e.px + part_of(e.dx, c - e.pu, e.qu - e.pu);
}

bool below_2_31(i128 v) {
  constexpr i128 limit = i128{1} << 31;
  return -limit < v && v < limit;
}

}  // namespace

void add_band_hatch(std::span<const PlanPoint> corners, units::Length spacing, DrawList& list,
                    const std::optional<geom::PlanBox>& window) {
  const std::size_t n = corners.size();
  if (n < 3 || spacing < 1) return;
  const auto sum = [](PlanPoint p) { return static_cast<i128>(p.x) + p.y; };
  i128 least = sum(corners[0]);
  i128 most = least;
  std::vector<HatchEdge> edges;
  edges.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint p = corners[i];
    const PlanPoint q = corners[(i + 1) % n];
    least = std::min(least, sum(p));
    most = std::max(most, sum(p));
    HatchEdge e{sum(p), sum(q), p.x, static_cast<i128>(q.x) - p.x, false};
    e.narrow = below_2_31(e.dx) && below_2_31(e.qu - e.pu);
    edges.push_back(e);
  }
  const i128 step = spacing;
  i128 first = base::div_ceil(least, step) * step;
  i128 end = most;  // exclusive
  if (window) {
    // A line x + y = c meets the window only for c from its least corner
    // sum to its greatest.
    const i128 lo = static_cast<i128>(window->min_x) + window->min_y;
    const i128 hi = static_cast<i128>(window->max_x) + window->max_y;
    if (lo > first) first = base::div_ceil(lo, step) * step;
    end = std::min(end, hi + 1);
  }
  const auto outside = [&](i128 c, i128 x0, i128 x1) {
    // The box of the piece from x0 to x1 (x0 < x1) on the line x + y = c.
    return window && (x1 < window->min_x || x0 > window->max_x || c - x0 < window->min_y ||
                      c - x1 > window->max_y);
  };
  std::vector<i128> cuts;
  for (i128 c = first; c < end; c += step) {
    cuts.clear();
    for (const HatchEdge& e : edges) {
      if ((e.pu <= c) == (e.qu <= c)) continue;
      cuts.push_back(hatch_cut(e, c));
    }
    if (cuts.size() == 2) {
      if (cuts[1] < cuts[0]) std::swap(cuts[0], cuts[1]);
    } else {
      stable_sort_small(cuts, [](i128 a, i128 b) { return a < b; });
    }
    for (std::size_t i = 0; i + 1 < cuts.size(); i += 2) {
      if (cuts[i] >= cuts[i + 1] || outside(c, cuts[i], cuts[i + 1])) continue;
      const auto at = [&](i128 x) {
        return PlanPoint{base::saturate_to_i64(x), base::saturate_to_i64(c - x)};
      };
      list.push_back(LineItem{at(cuts[i]), at(cuts[i + 1]), class_wall_hatch, 0});
    }
  }
}

void add_plan_structure(const Plan& plan, std::int64_t num, std::int64_t den, bool cap,
                        std::optional<std::int64_t> line_width, DrawList& list,
                        std::span<const PlanRoom> loose_rooms,
                        const std::optional<geom::PlanBox>& hatch_window) {
  std::vector<WallRing> rings;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) add_room_rings(room, true, rings);
  }
  for (const PlanRoom& room : loose_rooms) add_room_rings(room, false, rings);

  const WallBand band = wall_band(plan.wall_thickness, num, den, cap, line_width);
  for (WallRing& ring : rings) {
    ring.normals = ring_edge_normals(ring.points, ring.hole);
    if (ring.walls && band.drawn) {
      ring.far_corners =
          offset_ring_corners(ring.points, ring.normals, band.thickness, 0, ring.points.size());
    }
  }
  const bool hatch = !cap && static_cast<i128>(plan.wall_thickness) * at_least_one(num) >=
                                 static_cast<i128>(at_least_one(den)) * 3;
  const NearEdges near = near_edges(rings, base::saturating_mul(plan.wall_thickness, 2));
  const StructureContext context{
      rings, near,        band, plan.wall_thickness, cap, hatch, band_hatch_spacing(num, den),
      list,  hatch_window};
  reserve_for_structure(context);
  for (std::size_t ri = 0; ri < rings.size(); ++ri) {
    if (!rings[ri].walls) continue;
    for (std::size_t k = 0; k < rings[ri].points.size(); ++k) draw_edge(context, ri, k);
  }
}

std::vector<Ring> cut_out_rings(std::span<const Ring> cut_outs) {
  return {cut_outs.begin(), cut_outs.end()};
}

std::vector<Ring> room_floor_polygons(const PlanRoom& room) {
  std::vector<Ring> polygons;
  if (!room.holes.empty()) {
    const std::vector<Ring> holes = cut_out_rings(room.holes);
    polygons = geom::shape_fill_pieces(geom::shape_with_holes(room.outline, holes));
  } else {
    polygons.push_back(room.outline);
  }
  polygons.insert(polygons.end(), room.closet_outlines.begin(), room.closet_outlines.end());
  polygons.insert(polygons.end(), room.closet_openings.begin(), room.closet_openings.end());
  return polygons;
}

}  // namespace figures
}  // namespace plyfold::plan::draw
