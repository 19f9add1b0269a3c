#include "geom/split.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "geom/boolean.hpp"
#include "geom/box.hpp"
#include "geom/predicates.hpp"

namespace plyfold::geom {

namespace {

using base::i128;
using base::u128;

bool line_meets_a_hole(std::span<const Shape> shapes, PlanPoint a, PlanPoint b) {
  for (const Shape& shape : shapes) {
    for (const Ring& hole : shape.holes) {
      for (std::size_t i = 0; i < hole.size(); ++i) {
        if (segments_intersect(a, b, hole[i], hole[(i + 1) % hole.size()])) return true;
      }
    }
  }
  return false;
}

// An interval of the line parameter t.
struct Stretch {
  i128 start = 0;
  i128 end = 0;
};

bool stretch_less(const Stretch& l, const Stretch& r) {
  return l.start != r.start ? l.start < r.start : l.end < r.end;
}

// The line's parameter and distance measures are kept well inside 128 bits
// so that sums and differences of two of them, plus the tolerance, never
// overflow; within a box the half-plane could be built for they always are.
constexpr i128 measure_limit = static_cast<i128>(1) << 125;

struct LineFrame {
  PlanPoint a;
  i128 dx = 0;
  i128 dy = 0;
  i128 tol = 0;
  i128 l2 = 0;
};

struct Measure {
  i128 t = 0;  // along the line: (p − a)·d
  i128 c = 0;  // across it: d⊥·(p − a), |d| times the distance
};

bool within_limit(i128 v) { return -measure_limit <= v && v <= measure_limit; }

std::optional<Measure> measure(const LineFrame& f, PlanPoint p) {
  const i128 px = static_cast<i128>(p.x) - f.a.x;
  const i128 py = static_cast<i128>(p.y) - f.a.y;
  const auto tx = base::checked_mul128(f.dx, px);
  const auto ty = base::checked_mul128(f.dy, py);
  const auto cx = base::checked_mul128(f.dy, px);
  const auto cy = base::checked_mul128(f.dx, py);
  if (!tx || !ty || !cx || !cy) return std::nullopt;
  const auto t = base::checked_add128(*tx, *ty);
  const auto c = base::checked_sub128(*cx, *cy);
  if (!t || !c || !within_limit(*t) || !within_limit(*c)) return std::nullopt;
  return Measure{*t, *c};
}

bool on_line(const LineFrame& f, const Measure& m) { return -f.tol <= m.c && m.c <= f.tol; }

// Where the piece's boundary runs along the line; nothing when a point is
// too far off to measure.
std::optional<std::vector<Stretch>> edge_stretches(const LineFrame& f, const Shape& piece) {
  std::vector<Stretch> out;
  for (const auto ring : shape_contours(piece)) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const auto from = measure(f, ring[i]);
      const auto to = measure(f, ring[(i + 1) % n]);
      if (!from || !to) return std::nullopt;
      if (!on_line(f, *from) || !on_line(f, *to)) continue;
      const i128 lo = std::min(from->t, to->t);
      const i128 hi = std::max(from->t, to->t);
      if (hi - lo > f.tol) out.push_back({lo, hi});
    }
  }
  return out;
}

std::vector<Stretch> merged(std::vector<Stretch> stretches, i128 tol) {
  std::sort(stretches.begin(), stretches.end(), stretch_less);
  std::vector<Stretch> out;
  for (const Stretch& s : stretches) {
    if (out.empty() || s.start > out.back().end + tol) {
      out.push_back(s);
    } else {
      out.back().end = std::max(out.back().end, s.end);
    }
  }
  return out;
}

// Disjoint sets of pieces: each entry names another member of its group,
// and a group is named by the member that names itself.
std::size_t group_of(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

void join_groups(std::vector<std::size_t>& parent, std::size_t i, std::size_t j) {
  parent[group_of(parent, i)] = group_of(parent, j);
}

}  // namespace

std::optional<Shape> half_plane_shape(PlanPoint a, PlanPoint b, PlanPoint box_low,
                                      PlanPoint box_high) {
  const auto dx = base::checked_sub(b.x, a.x);
  const auto dy = base::checked_sub(b.y, a.y);
  if (!dx || !dy) return std::nullopt;
  const std::uint64_t m = std::max(base::magnitude(*dx), base::magnitude(*dy));
  if (m == 0) return std::nullopt;

  u128 reach = 0;
  for (const PlanPoint corner : {box_low, box_high}) {
    reach = std::max(reach, base::magnitude128(static_cast<i128>(corner.x) - a.x));
    reach = std::max(reach, base::magnitude128(static_cast<i128>(corner.y) - a.y));
  }
  constexpr u128 i64_max = std::numeric_limits<std::int64_t>::max();
  // 2R + 2 > max means R > (max − 2) / 2, held without forming 2R + 2.
  if (reach > (i64_max - 2) / 2) return std::nullopt;
  const auto span = static_cast<std::int64_t>(2 * reach + 2);
  // Rounded up, plus one, so the rectangle reaches past every box point.
  const auto k = base::checked_add(base::div_ceil(span, static_cast<std::int64_t>(m)), 1);
  if (!k) return std::nullopt;

  const auto kdx = base::checked_mul(*k, *dx);
  const auto kdy = base::checked_mul(*k, *dy);
  if (!kdx || !kdy) return std::nullopt;
  const auto knx = base::checked_neg(*kdy);  // k·n with n = (−dy, dx)
  if (!knx) return std::nullopt;
  const std::int64_t kny = *kdx;

  const auto back_x = base::checked_sub(a.x, *kdx);
  const auto back_y = base::checked_sub(a.y, *kdy);
  const auto ahead_x = base::checked_add(a.x, *kdx);
  const auto ahead_y = base::checked_add(a.y, *kdy);
  if (!back_x || !back_y || !ahead_x || !ahead_y) return std::nullopt;
  const auto ahead_far_x = base::checked_add(*ahead_x, *knx);
  const auto ahead_far_y = base::checked_add(*ahead_y, kny);
  const auto back_far_x = base::checked_add(*back_x, *knx);
  const auto back_far_y = base::checked_add(*back_y, kny);
  if (!ahead_far_x || !ahead_far_y || !back_far_x || !back_far_y) return std::nullopt;

  const Ring corners{{*back_x, *back_y},
                     {*ahead_x, *ahead_y},
                     {*ahead_far_x, *ahead_far_y},
                     {*back_far_x, *back_far_y}};
  return shape_from_outline(corners);
}

std::expected<SplitSides, SplitFailure> split_shapes_on_line(std::span<const Shape> floor,
                                                             PlanPoint a, PlanPoint b) {
  if (a == b) return std::unexpected(SplitFailure::NoLine);
  // Floors too big for the booleans are, like coordinates too big for the
  // half-plane, no line to split along.
  const BooleanAnswer united_answer = union_shapes(floor);
  if (!united_answer) return std::unexpected(SplitFailure::NoLine);
  const std::vector<Shape>& united = *united_answer;
  if (line_meets_a_hole(united, a, b)) return std::unexpected(SplitFailure::TouchesHole);
  const auto box = shapes_bounds(united);
  if (!box) return std::unexpected(SplitFailure::NothingToSplit);
  const auto half = half_plane_shape(a, b, {box->min_x, box->min_y}, {box->max_x, box->max_y});
  if (!half) return std::unexpected(SplitFailure::NoLine);

  const i128 dx = static_cast<i128>(b.x) - a.x;
  const i128 dy = static_cast<i128>(b.y) - a.y;
  // The half-plane fits only when k·d does, with k ≥ 2, so |dx| and |dy|
  // are at most 2^62 here and the squares cannot overflow.
  const LineFrame frame{a, dx, dy, std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy),
                        dx * dx + dy * dy};
  const i128 tol = frame.tol;
  const i128 l2 = frame.l2;

  const Shape half_list[] = {*half};
  // Every positive piece first, then every other piece.
  BooleanAnswer positive = intersect_shapes(united, half_list);
  BooleanAnswer negative = subtract_shapes(united, half_list);
  if (!positive || !negative) return std::unexpected(SplitFailure::NoLine);
  std::vector<Shape> pieces = std::move(*positive);
  const std::size_t positive_count = pieces.size();
  for (Shape& piece : *negative) pieces.push_back(std::move(piece));
  const auto is_positive = [&](std::size_t i) { return i < positive_count; };

  std::vector<std::vector<Stretch>> stretches;
  std::vector<Stretch> positive_stretches;
  std::vector<Stretch> other_stretches;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    auto found = edge_stretches(frame, pieces[i]);
    if (!found) return std::unexpected(SplitFailure::NoLine);
    auto& side = is_positive(i) ? positive_stretches : other_stretches;
    side.insert(side.end(), found->begin(), found->end());
    stretches.push_back(std::move(*found));
  }

  const std::vector<Stretch> positive_merged = merged(std::move(positive_stretches), tol);
  const std::vector<Stretch> other_merged = merged(std::move(other_stretches), tol);
  std::vector<Stretch> shared;
  for (const Stretch& p : positive_merged) {
    for (const Stretch& o : other_merged) {
      const Stretch overlap{std::max(p.start, o.start), std::min(p.end, o.end)};
      if (overlap.end - overlap.start > tol) shared.push_back(overlap);
    }
  }
  std::vector<Stretch> on_segment;
  for (const Stretch& s : shared) {
    if (std::min(s.end, l2) - std::max(s.start, i128{0}) > tol) on_segment.push_back(s);
  }
  if (on_segment.empty()) return std::unexpected(SplitFailure::NothingToSplit);
  if (on_segment.size() > 1) return std::unexpected(SplitFailure::NotWallToWall);
  const Stretch cut = on_segment.front();
  if (cut.start < -tol || cut.end > l2 + tol) return std::unexpected(SplitFailure::NotWallToWall);

  // Where a positive and an other piece share a stretch of the line beyond
  // the cut, the line runs through floor it does not cut: still one piece.
  std::vector<std::size_t> groups(pieces.size());
  std::iota(groups.begin(), groups.end(), std::size_t{0});
  for (std::size_t i = 0; i < positive_count; ++i) {
    for (std::size_t j = positive_count; j < pieces.size(); ++j) {
      for (const Stretch& si : stretches[i]) {
        for (const Stretch& sj : stretches[j]) {
          const i128 s = std::max(si.start, sj.start);
          const i128 e = std::min(si.end, sj.end);
          if (e - s <= tol) continue;
          if (std::min(e, cut.start) - s > tol || e - std::max(s, cut.end) > tol) {
            join_groups(groups, i, j);
          }
        }
      }
    }
  }

  std::vector<bool> positive_touch(pieces.size(), false);
  std::vector<bool> other_touch(pieces.size(), false);
  bool any_positive = false;
  bool any_other = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const bool touches = std::ranges::any_of(stretches[i], [&](const Stretch& s) {
      return std::min(s.end, cut.end) - std::max(s.start, cut.start) > tol;
    });
    if (!touches) continue;
    const std::size_t g = group_of(groups, i);
    (is_positive(i) ? positive_touch : other_touch)[g] = true;
    (is_positive(i) ? any_positive : any_other) = true;
  }
  if (!any_positive || !any_other) return std::unexpected(SplitFailure::SidesStayJoined);
  for (std::size_t g = 0; g < pieces.size(); ++g) {
    if (positive_touch[g] && other_touch[g]) return std::unexpected(SplitFailure::SidesStayJoined);
  }

  std::vector<Shape> first;
  std::vector<Shape> second;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::size_t g = group_of(groups, i);
    if (positive_touch[g]) {
      first.push_back(std::move(pieces[i]));
    } else if (other_touch[g]) {
      second.push_back(std::move(pieces[i]));
    } else {
      return std::unexpected(SplitFailure::SidesStayJoined);
    }
  }
  BooleanAnswer first_united = union_shapes(first);
  BooleanAnswer second_united = union_shapes(second);
  if (!first_united || !second_united) return std::unexpected(SplitFailure::NoLine);
  return SplitSides{std::move(*first_united), std::move(*second_united)};
}

}  // namespace plyfold::geom
