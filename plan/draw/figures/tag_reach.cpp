#include "plan/draw/figures/tag_reach.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/int128.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/model/exact_edge.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;
using geom::Ring;

PlanBox upright_box(const PlanBox& b) {
  return {std::min(b.min_x, b.max_x), std::min(b.min_y, b.max_y), std::max(b.min_x, b.max_x),
          std::max(b.min_y, b.max_y)};
}

// A direction's place in one turn from +x, as far as order goes; `end` is
// the turn's end, after every direction.
struct Turn {
  PlanPoint d{1, 0};
  bool end = false;
};

// Without branches: the spans' ordering asks this of every direction
// closed, and the halves come in no order.
int half_of(PlanPoint d) { return (d.y < 0) | ((d.y == 0) & (d.x < 0)); }

std::int64_t cross_of(PlanPoint a, PlanPoint b) { return a.x * b.y - a.y * b.x; }

bool turns_before(const Turn& a, const Turn& b) {
  if (a.end) return false;
  if (b.end) return true;
  const int ha = half_of(a.d);
  const int hb = half_of(b.d);
  return (ha < hb) | ((ha == hb) & (cross_of(a.d, b.d) > 0));
}

// The directions still open from one corner: closed spans of the turn, in
// order, each of some width (a single direction is never kept open).
class OpenTurns {
 public:
  OpenTurns() : spans_{{Turn{}, Turn{{1, 0}, true}}} {}

  void open_all() {
    spans_.clear();
    spans_.push_back({Turn{}, Turn{{1, 0}, true}});
  }
  bool empty() const { return spans_.empty(); }
  void close_all() { spans_.clear(); }
  const std::vector<std::pair<Turn, Turn>>& spans() const { return spans_; }

  // Closes the directions from a to b, turning the positive way, the
  // turn less than half a turn.
  void close(PlanPoint a, PlanPoint b) {
    const Turn ta{a};
    const Turn tb{b};
    if (turns_before(tb, ta)) {
      close_span(ta, Turn{{1, 0}, true});
      close_span(Turn{}, tb);
    } else {
      close_span(ta, tb);
    }
  }

 private:
  // The spans are in order and apart, so the ones [a, b] meets run on
  // from the first it meets: those are cut back to what lies outside it.
  void close_span(const Turn& a, const Turn& b) {
    std::size_t first = 0;
    while (first < spans_.size() && turns_before(spans_[first].second, a)) ++first;
    std::size_t last = first;
    while (last < spans_.size() && !turns_before(b, spans_[last].first)) ++last;
    if (first == last) return;
    const std::pair<Turn, Turn> head = spans_[first];
    const std::pair<Turn, Turn> tail = spans_[last - 1];
    std::array<std::pair<Turn, Turn>, 2> pieces;
    std::size_t n = 0;
    if (turns_before(head.first, a)) pieces[n++] = {head.first, a};
    if (turns_before(b, tail.second)) pieces[n++] = {b, tail.second};
    const auto at = spans_.begin() + static_cast<std::ptrdiff_t>(first);
    spans_.erase(at, spans_.begin() + static_cast<std::ptrdiff_t>(last));
    spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(first), pieces.begin(),
                  pieces.begin() + static_cast<std::ptrdiff_t>(n));
  }

  std::vector<std::pair<Turn, Turn>> spans_;
};

// Closes what the segment p-q stops seen from k; a segment through k stops
// every direction.
void close_segment(OpenTurns& open, PlanPoint k, PlanPoint p, PlanPoint q) {
  const PlanPoint u{p.x - k.x, p.y - k.y};
  const PlanPoint v{q.x - k.x, q.y - k.y};
  if ((u.x == 0 && u.y == 0) || (v.x == 0 && v.y == 0)) return open.close_all();
  const std::int64_t c = cross_of(u, v);
  if (c == 0) {
    // In line with k: through it, or one direction only, which is kept.
    if (u.x * v.x + u.y * v.y < 0) open.close_all();
    return;
  }
  // The positive turn between the two ends, picked by a select: which end
  // comes first is in no order.
  const bool positive = c > 0;
  open.close(positive ? u : v, positive ? v : u);
}

// The two corners of a box, seen from k outside it, between which every
// direction that meets the box lies. Picked without a branch: where k
// stands against each stop is in no order, and the corners follow from
// the four sides k is past.
//   past      left  right  below  above  left+below  right+above  left+above  right+below
//   corners   00-01 10-11  00-10  01-11  10-01       10-01        00-11       00-11
std::pair<PlanPoint, PlanPoint> silhouette(PlanPoint k, const PlanBox& b) {
  const bool left = k.x < b.min_x;
  const bool right = k.x > b.max_x;
  const bool below = k.y < b.min_y;
  const bool above = k.y > b.max_y;
  const bool p_right = (right & !below) | (left & below);
  const bool p_top = above & !left & !right;
  const bool q_left = (left & !above) | (right & above);
  const bool q_bottom = below & !left & !right;
  return {{p_right ? b.max_x : b.min_x, p_top ? b.max_y : b.min_y},
          {q_left ? b.min_x : b.max_x, q_bottom ? b.min_y : b.max_y}};
}

// A box seen from k outside it spans the directions between its two
// outermost corners; from a point in or on it, every direction.
void close_box(OpenTurns& open, PlanPoint k, const PlanBox& b) {
  if ((k.x >= b.min_x) & (k.x <= b.max_x) & (k.y >= b.min_y) & (k.y <= b.max_y)) {
    return open.close_all();
  }
  const auto [p, q] = silhouette(k, b);
  close_segment(open, k, p, q);
}

// What a box of the room's own floor stops seen from k, one of the
// floor's corners: a way into the floor runs on over it and out across its
// edge, so every way into the box is shut; from k on the box's edge, the
// ways into it are the quarter or half turn on the box's side.
void close_own_box(OpenTurns& open, PlanPoint k, const PlanBox& b) {
  const bool on_x = k.x >= b.min_x && k.x <= b.max_x;
  const bool on_y = k.y >= b.min_y && k.y <= b.max_y;
  if (!on_x || !on_y) return close_box(open, k, b);
  const bool inside_x = k.x > b.min_x && k.x < b.max_x;
  const bool inside_y = k.y > b.min_y && k.y < b.max_y;
  if (inside_x && inside_y) return open.close_all();
  // Each quarter turn round k the box fills, by the signs of its parts.
  const auto quarter = [&](int sx, int sy) {
    // The quarter from (sx, 0) to (0, sy), turning the positive way when
    // sx and sy have the same sign.
    const PlanPoint a{sx, 0};
    const PlanPoint b{0, sy};
    if (sx * sy > 0) {
      open.close(a, b);
    } else {
      open.close(b, a);
    }
  };
  const bool has_right = b.max_x > k.x;
  const bool has_left = b.min_x < k.x;
  const bool has_up = b.max_y > k.y;
  const bool has_down = b.min_y < k.y;
  if (has_right && has_up) quarter(1, 1);
  if (has_left && has_up) quarter(-1, 1);
  if (has_left && has_down) quarter(-1, -1);
  if (has_right && has_down) quarter(1, -1);
}

i128 floor_div128(i128 n, i128 d) {
  const i128 q = n / d;
  return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

// Where the ray from k (inside the box) along d leaves the box, the
// coordinate that falls between whole numbers taken both ways.
void widen_by_exit(std::optional<PlanBox>& box, PlanPoint k, PlanPoint d, const PlanBox& e) {
  const i128 nx = d.x > 0 ? static_cast<i128>(e.max_x) - k.x : static_cast<i128>(k.x) - e.min_x;
  const i128 ny = d.y > 0 ? static_cast<i128>(e.max_y) - k.y : static_cast<i128>(k.y) - e.min_y;
  const i128 ax = d.x < 0 ? -static_cast<i128>(d.x) : d.x;
  const i128 ay = d.y < 0 ? -static_cast<i128>(d.y) : d.y;
  const auto widen = [&](i128 x, i128 y) {
    geom::widen_box(box, PlanPoint{static_cast<units::Length>(x), static_cast<units::Length>(y)});
  };
  if (ax != 0 && (ay == 0 || nx * ay <= ny * ax)) {
    const i128 x = d.x > 0 ? static_cast<i128>(e.max_x) : e.min_x;
    const i128 num = d.y * nx;
    const i128 lo = k.y + floor_div128(num, ax);
    widen(x, lo);
    widen(x, lo + 1);
  } else {
    const i128 y = d.y > 0 ? static_cast<i128>(e.max_y) : e.min_y;
    const i128 num = d.x * ny;
    const i128 lo = k.x + floor_div128(num, ay);
    widen(lo, y);
    widen(lo + 1, y);
  }
}

bool turn_within(const Turn& t, const Turn& lo, const Turn& hi) {
  return !turns_before(t, lo) && !turns_before(hi, t);
}

// The quarter turned away from a corner's floor, by the quarter its floor
// fills (1: +x +y, 2: -x +y, 4: -x -y, 8: +x -y): its first and last
// directions, turning the positive way. The quarter below +x runs to the
// turn's end, and +x itself, the turn's start, is in it too.
std::pair<Turn, Turn> quarter_turns(unsigned filled) {
  switch (filled) {
    case 1U:
      return {Turn{{-1, 0}}, Turn{{0, -1}}};
    case 2U:
      return {Turn{{0, -1}}, Turn{{1, 0}, true}};
    case 4U:
      return {Turn{{1, 0}}, Turn{{0, 1}}};
    default:
      return {Turn{{0, 1}}, Turn{{-1, 0}}};
  }
}

// Whether the directions from lo to hi share one with the quarter's.
bool spans_meet(const Turn& lo, const Turn& hi, const std::pair<Turn, Turn>& quarter) {
  const auto& [q0, q1] = quarter;
  if (q1.end && !lo.end && lo.d.y == 0 && lo.d.x > 0) return true;  // +x, the turn's start
  return !turns_before(q1, lo) && !turns_before(hi, q0);
}

// The box over the part of the extent that the directions from lo to hi
// out of k cover.
PlanBox cone_box(PlanPoint k, const Turn& lo, const Turn& hi, const PlanBox& e) {
  std::optional<PlanBox> box;
  geom::widen_box(box, k);
  widen_by_exit(box, k, lo.d, e);
  widen_by_exit(box, k, hi.end ? PlanPoint{1, 0} : hi.d, e);
  for (const PlanPoint c : {PlanPoint{e.min_x, e.min_y}, PlanPoint{e.max_x, e.min_y},
                            PlanPoint{e.max_x, e.max_y}, PlanPoint{e.min_x, e.max_y}}) {
    const PlanPoint d{c.x - k.x, c.y - k.y};
    if ((d.x != 0 || d.y != 0) && turn_within(Turn{d}, lo, hi)) geom::widen_box(box, c);
  }
  return *box;
}

// The boxes as far as the window holds them.
std::vector<PlanBox> boxes_in(std::span<const PlanBox> boxes, const PlanBox& w,
                              std::vector<PlanBox> out) {
  for (const PlanBox& t : boxes) {
    const PlanBox b = upright_box(t);
    if (!plan_sized({b.min_x, b.min_y}) || !plan_sized({b.max_x, b.max_y})) continue;
    if (!boxes_meet(b, w)) continue;
    out.push_back({std::max(b.min_x, w.min_x), std::max(b.min_y, w.min_y),
                   std::min(b.max_x, w.max_x), std::min(b.max_y, w.max_y)});
  }
  return out;
}

// The open spans of [lo, hi] left by the closed spans given.
std::vector<std::pair<units::Length, units::Length>> open_spans(
    units::Length lo, units::Length hi,
    std::vector<std::pair<units::Length, units::Length>>& shut) {
  std::ranges::sort(shut);
  std::vector<std::pair<units::Length, units::Length>> open;
  units::Length from = lo;
  for (const auto& [a, b] : shut) {
    if (b < from) continue;
    if (a > hi) break;
    if (a > from) open.push_back({from, a});
    from = std::max(from, b);
  }
  if (from < hi) open.push_back({from, hi});
  return open;
}

}  // namespace

bool plan_sized(PlanPoint p) {
  constexpr std::int64_t limit = std::int64_t{1} << 30;
  return p.x > -limit && p.x < limit && p.y > -limit && p.y < limit;
}

bool TagReach::may_reach(const PlanBox& tag) const {
  if (!bounded) return true;
  const PlanBox t = upright_box(tag);
  if (boxes_meet(t, near)) return true;
  const bool inside = t.min_x >= extent.min_x && t.max_x <= extent.max_x &&
                      t.min_y >= extent.min_y && t.max_y <= extent.max_y;
  if (inside && !boxes_meet(t, all)) return false;
  if (t.min_x < extent.min_x || t.max_x > extent.max_x || t.min_y < extent.min_y ||
      t.max_y > extent.max_y) {
    return true;
  }
  return std::ranges::any_of(ways, [&](const Way& w) {
    if (!boxes_meet(t, w.box)) return false;
    if (!w.cone) return true;
    // A leader from a corner ends at the tag's point nearest the corner.
    const PlanPoint k = w.corner;
    const PlanPoint d{std::clamp(k.x, t.min_x, t.max_x) - k.x,
                      std::clamp(k.y, t.min_y, t.max_y) - k.y};
    if (d.x == 0 && d.y == 0) return true;
    return turn_within(Turn{d}, Turn{w.first}, Turn{w.last, w.last_is_end});
  });
}

std::optional<std::vector<PlanBox>> floor_boxes(const PlanRoom& room) {
  if (!room.holes.empty()) return std::nullopt;
  std::vector<PlanBox> out;
  bool exact = true;
  const auto cut = [&](const Ring& ring) {
    if (!exact || ring.size() < 3) return;
    std::vector<units::Length> ys;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint a = ring[i];
      const PlanPoint b = ring[geom::next_corner(i, ring.size())];
      if (!plan_sized(a) || (a.x != b.x && a.y != b.y)) {
        exact = false;
        return;
      }
      ys.push_back(a.y);
    }
    std::ranges::sort(ys);
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Between two corner heights the ring's inside is the spans between
    // its upright edges taken in pairs, as the crossing count has it.
    std::vector<std::pair<std::vector<units::Length>, PlanBox>> slabs;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      std::vector<units::Length> xs;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const PlanPoint a = ring[i];
        const PlanPoint b = ring[geom::next_corner(i, ring.size())];
        if (a.x == b.x && std::min(a.y, b.y) <= ys[j] && std::max(a.y, b.y) >= ys[j + 1]) {
          xs.push_back(a.x);
        }
      }
      std::ranges::sort(xs);
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        const PlanBox box{xs[i], ys[j], xs[i + 1], ys[j + 1]};
        // A slab whose spans are the last one's carries it on.
        bool merged = false;
        for (PlanBox& b : out) {
          if (b.min_x == box.min_x && b.max_x == box.max_x && b.max_y == box.min_y) {
            b.max_y = box.max_y;
            merged = true;
            break;
          }
        }
        if (!merged) out.push_back(box);
      }
    }
  };
  cut(room.outline);
  for (const Ring& ring : room.closet_outlines) cut(ring);
  for (const Ring& ring : room.closet_openings) cut(ring);
  if (!exact) return std::nullopt;
  // Every edge lies on the floor: a stretch no box holds is one box more.
  const std::size_t cut_boxes = out.size();
  const auto cover = [&](const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint a = ring[i];
      const PlanPoint b = ring[geom::next_corner(i, ring.size())];
      const bool along_x = a.y == b.y;
      const units::Length at = along_x ? a.y : a.x;
      const units::Length lo = along_x ? std::min(a.x, b.x) : std::min(a.y, b.y);
      const units::Length hi = along_x ? std::max(a.x, b.x) : std::max(a.y, b.y);
      std::vector<std::pair<units::Length, units::Length>> held;
      for (std::size_t k = 0; k < cut_boxes; ++k) {
        const PlanBox& box = out[k];
        const units::Length across_lo = along_x ? box.min_y : box.min_x;
        const units::Length across_hi = along_x ? box.max_y : box.max_x;
        if (at < across_lo || at > across_hi) continue;
        held.push_back(along_x ? std::pair{box.min_x, box.max_x} : std::pair{box.min_y, box.max_y});
      }
      std::ranges::sort(held);
      units::Length from = lo;
      bool whole = false;
      for (const auto& [p, q] : held) {
        if (p > from) break;
        from = std::max(from, q);
        if (from >= hi) {
          whole = true;
          break;
        }
      }
      if (!whole) out.push_back(along_x ? PlanBox{lo, at, hi, at} : PlanBox{at, lo, at, hi});
    }
  };
  cover(room.outline);
  for (const Ring& ring : room.closet_outlines) cover(ring);
  for (const Ring& ring : room.closet_openings) cover(ring);
  return out;
}

bool TagReach::far(const PlanBox& tag) const {
  if (!bounded) return false;
  const PlanBox t = upright_box(tag);
  return !boxes_meet(t, near) && t.min_x >= extent.min_x && t.max_x <= extent.max_x &&
         t.min_y >= extent.min_y && t.max_y <= extent.max_y;
}

bool TagReach::may_lead(PlanPoint from, PlanPoint to) const {
  if (!bounded) return true;
  const PlanPoint d{to.x - from.x, to.y - from.y};
  if (!plan_sized(from) || !plan_sized(to) || (d.x == 0 && d.y == 0)) return true;
  bool known = false;
  if (std::ranges::find(corners, from) != corners.end()) {
    known = true;
    for (const std::vector<Way>* list : {&ways, &side_ways}) {
      for (const Way& w : *list) {
        if (w.cone && w.corner == from &&
            turn_within(Turn{d}, Turn{w.first}, Turn{w.last, w.last_is_end})) {
          return true;
        }
      }
    }
  }
  for (const EdgeWays& e : edges) {
    const units::Length along = e.along_x ? from.x : from.y;
    const units::Length across = e.along_x ? from.y : from.x;
    if (across != e.at || along <= e.lo || along >= e.hi) continue;
    const units::Length side = e.along_x ? d.x : d.y;
    const units::Length out = e.along_x ? d.y : d.x;
    if (side != 0) return true;  // not square off the edge: not asked here
    if ((out < 0 ? -1 : 1) != e.way) continue;
    known = true;
    for (const auto& [a, b] : e.open) {
      if (along >= a && along <= b) return true;
    }
  }
  return !known;
}

TagReach leader_reach(std::span<const Ring> rings, std::span<const PlanBox> own,
                      const PlanBox& window, const PlanBox& extent, const LeaderStops& given) {
  if (!plan_sized({extent.min_x, extent.min_y}) || !plan_sized({extent.max_x, extent.max_y})) {
    return {};
  }
  std::vector<Segment> own_edges;
  for (const Ring& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Segment e{ring[i], ring[geom::next_corner(i, ring.size())]};
      if (!plan_sized(e.a) || !plan_sized(e.b)) return {};
      // A square line off a slanted edge leaves it slanted.
      if (e.a.x != e.b.x && e.a.y != e.b.y) return {};
      if (e.a != e.b) own_edges.push_back(e);
    }
  }
  if (own_edges.empty()) return {};
  const std::vector<PlanBox> stops =
      boxes_in(given.texts, window, boxes_in(given.floors, window, {}));
  TagReach reach;
  reach.bounded = true;
  // A tag two units past the window is past every obstacle taken, however
  // the ways out were rounded.
  reach.near = {window.min_x - 2, window.min_y - 2, window.max_x + 2, window.max_y + 2};
  reach.extent = extent;
  // From each corner: every direction but those an obstacle stops, its own
  // floor among them.
  // Only a corner the floor turns round outwards (its boxes fill one
  // quarter round it) is nearest a point off the floor: along a straight
  // stretch the nearest point is a foot square off an edge, and a corner
  // turning inwards or inside the floor is never nearest.
  const auto quarters_filled = [&](PlanPoint k) {
    unsigned filled = 0;
    for (const PlanBox& b : own) {
      if (k.x < b.min_x || k.x > b.max_x || k.y < b.min_y || k.y > b.max_y) continue;
      if (b.max_x > k.x && b.max_y > k.y) filled |= 1U;
      if (b.min_x < k.x && b.max_y > k.y) filled |= 2U;
      if (b.min_x < k.x && b.min_y < k.y) filled |= 4U;
      if (b.max_x > k.x && b.min_y < k.y) filled |= 8U;
    }
    return filled;
  };
  OpenTurns open;
  std::vector<PlanBox> facing;
  for (const Ring& ring : rings) {
    for (const PlanPoint k : ring) {
      const unsigned filled = quarters_filled(k);
      if (filled != 0 && filled != 1U && filled != 2U && filled != 4U && filled != 8U) continue;
      reach.corners.push_back(k);
      open.open_all();
      for (std::size_t i = 0; i < own.size() && !open.empty(); ++i) close_own_box(open, k, own[i]);
      // The ways kept are asked only inside the quarter turned away from
      // the floor (below), and a line out of k into that quarter stays in
      // it: only the obstacles meeting the quarter can stop one. The other
      // directions are left more open than they are, which sends a leader
      // there to the full check, never past it.
      const bool left = filled == 1U || filled == 8U;
      const bool down = filled == 1U || filled == 2U;
      const bool one_quarter = filled != 0;
      // The stops meeting the quarter gathered first, without a branch
      // for each: about one in four does, in no order.
      facing.resize(stops.size());
      std::size_t n = 0;
      for (const PlanBox& b : stops) {
        const bool off_x = left ? b.min_x > k.x : b.max_x < k.x;
        const bool off_y = down ? b.min_y > k.y : b.max_y < k.y;
        facing[n] = b;
        n += !(one_quarter & (off_x | off_y));
      }
      for (std::size_t i = 0; i < n && !open.empty(); ++i) close_box(open, k, facing[i]);
      // A point off the floor is nearest the corner only inside the
      // quarter turned away from the floor's: a tag is led from the corner
      // to its point nearest the corner, which then lies in that quarter
      // too. (The spans are kept whole for the other leaders.)
      PlanBox quarter = extent;
      if (filled == 1U || filled == 2U) quarter.max_y = k.y;
      if (filled == 4U || filled == 8U) quarter.min_y = k.y;
      if (filled == 1U || filled == 8U) quarter.max_x = k.x;
      if (filled == 2U || filled == 4U) quarter.min_x = k.x;
      const std::pair<Turn, Turn> faced = quarter_turns(filled);
      for (const auto& [lo, hi] : open.spans()) {
        const PlanBox cone = cone_box(k, lo, hi, extent);
        const PlanBox box{std::max(cone.min_x, quarter.min_x), std::max(cone.min_y, quarter.min_y),
                          std::min(cone.max_x, quarter.max_x), std::min(cone.max_y, quarter.max_y)};
        // A tag whose box meets the quarter has its point nearest the
        // corner in it: a span outside the quarter leads to no such point,
        // and is kept only for the leaders' own directions.
        const bool meets_quarter = filled == 0 || spans_meet(lo, hi, faced);
        (meets_quarter ? reach.ways : reach.side_ways)
            .push_back({box, true, k, lo.d, hi.d, hi.end});
      }
    }
  }
  // From each edge: the square lines off it, either way, that nothing
  // stops; the own floor only where it lies past the line's start.
  std::vector<std::pair<units::Length, units::Length>> shut;
  // The stops beside an edge: their span along it and their extent across.
  struct Beside {
    std::pair<units::Length, units::Length> span;
    units::Length near_side;
    units::Length far_side;
  };
  std::vector<Beside> beside;
  for (const Segment& e : own_edges) {
    const bool along_x = e.a.y == e.b.y;
    const units::Length at = along_x ? e.a.y : e.a.x;
    const units::Length lo = along_x ? std::min(e.a.x, e.b.x) : std::min(e.a.y, e.b.y);
    const units::Length hi = along_x ? std::max(e.a.x, e.b.x) : std::max(e.a.y, e.b.y);
    bool beside_known = false;
    for (const int way : {-1, 1}) {
      shut.clear();
      TagReach::EdgeWays record{along_x, at, lo, hi, way, {}};
      for (const PlanBox& b : own) {
        const units::Length near_side = along_x ? b.min_y : b.min_x;
        const units::Length far_side = along_x ? b.max_y : b.max_x;
        if (way < 0 ? near_side < at : far_side > at) {
          shut.push_back(along_x ? std::pair{b.min_x, b.max_x} : std::pair{b.min_y, b.max_y});
        }
      }
      // The way into the floor is shut by the floor itself.
      if (open_spans(lo, hi, shut).empty()) {
        reach.edges.push_back(std::move(record));
        continue;
      }
      if (!beside_known) {
        // A box wholly to one side of the edge shuts none of it.
        // Gathered without a branch for each box: about half are beside.
        beside.resize(stops.size());
        std::size_t n = 0;
        for (const PlanBox& b : stops) {
          const std::pair<units::Length, units::Length> span =
              along_x ? std::pair{b.min_x, b.max_x} : std::pair{b.min_y, b.max_y};
          beside[n] = {span, along_x ? b.min_y : b.min_x, along_x ? b.max_y : b.max_x};
          n += !((span.second < lo) | (span.first > hi));
        }
        beside.resize(n);
        beside_known = true;
      }
      for (const Beside& b : beside) {
        if (way < 0 ? b.near_side <= at : b.far_side >= at) shut.push_back(b.span);
      }
      record.open = open_spans(lo, hi, shut);
      reach.edges.push_back(record);
      for (const auto& [a, b] : record.open) {
        const units::Length from = way < 0 ? (along_x ? extent.min_y : extent.min_x) : at;
        const units::Length to = way < 0 ? at : (along_x ? extent.max_y : extent.max_x);
        TagReach::Way way_out;
        way_out.box = along_x ? PlanBox{a, from, b, to} : PlanBox{from, a, to, b};
        reach.ways.push_back(way_out);
      }
    }
  }
  reach.all = reach.near;
  for (const TagReach::Way& w : reach.ways) reach.all = merge_boxes(reach.all, w.box);
  return reach;
}

}  // namespace figures
}  // namespace plyfold::plan::draw
