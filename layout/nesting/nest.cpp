/*
 * Derives the roll's width and gaps from the rules, records placed pieces in a cut, and tests
 * whether a rectangle is free of the shapes already placed. add_to_cut stores a piece's occupied
 * shape with its bounds and extends the cut's signature, hash and area to match.
 * rect_clear_of_shapes works from such shapes, going from cheap to costly: bounds, then edges that
 * enter the rectangle, then a rectangle lying wholly within a shape. Its comparisons are strict,
 * so shapes that merely touch count as clear.
 */
#include "layout/nesting/nest.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "geom/box.hpp"
#include "layout/nesting/memo_key.hpp"
#include "layout/nesting/wide_product.hpp"

namespace plyfold::layout {
inline namespace nesting {

using base::i128;
using base::saturating_add;
using base::saturating_sub;

RollValues roll_values(const LayoutRules& rules) {
  const job::ResolvedSettings& s = rules.settings;
  RollValues v;
  v.usable = usable_roll_width(rules);
  v.gap_across = rules.gap_in_force && s.gap_across ? s.gap_size : 0;
  // A length repeat switches the gap along the roll off, but leaves the gap across in force.
  v.gap_along = rules.gap_in_force && s.gap_along && rules.length_repeat <= 0 ? s.gap_size : 0;
  v.repeat = rules.length_repeat;
  return v;
}

Length ceil16(Length v) {
  // Adding 15 to anything larger would overflow. For a 64-bit Length this cap is itself a multiple
  // of 16, so the result still is one; ordinarily 17 gives 32 and 32 stays 32.
  constexpr Length top = std::numeric_limits<Length>::max() - 15;
  if (v > std::numeric_limits<Length>::max() - 15) return top;
  return floor16(v + 15);
}

Length floor16(Length v) {
  // Clearing the low four bits rounds down for negative values too: 37 gives 32 and -1 gives -16.
  return static_cast<Length>(static_cast<std::uint64_t>(v) & ~std::uint64_t{15});
}

void add_to_cut(NestCut& cut, std::uint64_t index, const NestPiece& piece, PlanPoint position,
                bool nested) {
  const Length x = position.x;
  const Length y = position.y;
  const Length x_end = saturating_add(x, piece.width);
  const Length y_end = saturating_add(y, piece.length);
  Shape occupied;
  // A nested piece takes up its full rectangle even when it has a shape of its own.
  if (nested || !piece.shape) {
    const PlanPoint corners[] = {{x, y}, {x_end, y}, {x_end, y_end}, {x, y_end}};
    occupied = geom::shape_from_outline(corners);
  } else {
    const auto move = [&](PlanPoint p) {
      return PlanPoint{saturating_add(p.x, x), saturating_add(p.y, y)};
    };
    geom::Ring outline;
    outline.reserve(piece.shape->outline.size());
    for (const PlanPoint p : piece.shape->outline) outline.push_back(move(p));
    std::vector<geom::Ring> holes;
    holes.reserve(piece.shape->holes.size());
    for (const geom::Ring& hole : piece.shape->holes) {
      geom::Ring& moved = holes.emplace_back();
      moved.reserve(hole.size());
      for (const PlanPoint p : hole) moved.push_back(move(p));
    }
    occupied = geom::shape_with_holes(outline, holes);
  }
  const PlanBox bounds =
      geom::shapes_bounds(std::span<const Shape>(&occupied, 1)).value_or(PlanBox{x, y, x, y});

  const auto contours = geom::shape_contours(occupied);
  // One word for the number of contours, then one for each contour's size and two for each point:
  // a single contour of four points takes 1 + 1 + 8 = 10.
  std::size_t words = 1;
  for (const auto contour : contours) words += 1 + 2 * contour.size();
  const std::size_t need = cut.signature.size() + words;
  if (need > cut.signature.capacity()) {
    // At least doubling keeps repeated additions cheap; reserving the exact need could reallocate
    // for every piece.
    cut.signature.reserve(std::max(need, 2 * cut.signature.capacity()));
  }
  const auto sign = [&cut](std::uint64_t word) {
    cut.signature.push_back(word);
    cut.signature_hash = mix_memo_word(cut.signature_hash, word);
  };
  sign(contours.size());
  for (const auto contour : contours) {
    sign(contour.size());
    for (const PlanPoint p : contour) {
      sign(static_cast<std::uint64_t>(p.x));
      sign(static_cast<std::uint64_t>(p.y));
    }
  }
  cut.area2 += geom::shape_area(occupied);
  cut.refused.clear();
  // Moved only now, because the contours and the area above are read from it.
  cut.shapes.push_back({std::move(occupied), bounds});
  cut.pieces.push_back(index);
  cut.positions.push_back(position);
  cut.nested.push_back(nested ? 1 : 0);
  // A nested piece leaves the cut's width and length as they were, so only the others decide how
  // much roll the cut takes.
  if (!nested) {
    cut.used_width = std::max(cut.used_width, x_end);
    cut.length = std::max(cut.length, y_end);
  }
}

namespace {

// n / d with d > 0.
struct Fraction {
  i128 n = 0;
  i128 d = 1;
};

// Compares by cross-multiplying, which keeps the order because both denominators are positive: 1/3
// is less than 1/2 as 1·2 < 1·3.
bool less(const Fraction& a, const Fraction& b) { return product_less(a.n, b.d, b.n, a.d); }

// The open range of t in which p + t·(q − p) lies strictly between lo and hi
// on one axis, for an edge that moves on it (q ≠ p there).
std::pair<Fraction, Fraction> open_band(Length p, Length q, Length lo, Length hi) {
  const i128 d = static_cast<i128>(q) - p;
  if (d > 0) return {{static_cast<i128>(lo) - p, d}, {static_cast<i128>(hi) - p, d}};
  // For a falling edge both signs are turned to keep the denominator positive, and the ends swap.
  // From 10 to 0 with a band of 2 to 6, the range is 4/10 to 8/10.
  return {{static_cast<i128>(p) - hi, -d}, {static_cast<i128>(p) - lo, -d}};
}

// Whether some point of the slanted edge lies strictly inside the open
// rectangle: its parameter range [0, 1] clipped against both open bands.
bool slanted_edge_enters(PlanPoint p, PlanPoint q, Length x0, Length y0, Length x1, Length y1) {
  const auto [ax, bx] = open_band(p.x, q.x, x0, x1);
  const auto [ay, by] = open_band(p.y, q.y, y0, y1);
  // The edge is within both bands from the later start to the earlier end. For (0,0) to (10,10)
  // and a rectangle from (2,4) to (6,8), the ranges 0.2–0.6 and 0.4–0.8 overlap in 0.4–0.6, so it
  // enters.
  const Fraction lo = less(ax, ay) ? ay : ax;
  const Fraction hi = less(bx, by) ? bx : by;
  return less(lo, hi) && less(lo, Fraction{1, 1}) && less(Fraction{0, 1}, hi);
}

bool boxes_meet_open(Length min_x, Length min_y, Length max_x, Length max_y, Length x0, Length y0,
                     Length x1, Length y1) {
  // Boxes that share just a side do not meet, but a box with no width, such as a vertical edge's,
  // does when it runs strictly inside.
  return min_x < x1 && x0 < max_x && min_y < y1 && y0 < max_y;
}

}  // namespace

bool rect_clear_of_shapes(std::span<const PlacedShape> shapes, Length x0, Length y0, Length x1,
                          Length y1) {
  if (x0 >= x1 || y0 >= y1) return true;
  for (const PlacedShape& placed : shapes) {
    const PlanBox& b = placed.bounds;
    if (!boxes_meet_open(b.min_x, b.min_y, b.max_x, b.max_y, x0, y0, x1, y1)) continue;
    bool enters = false;
    for_each_contour(placed.shape, [&](std::span<const PlanPoint> ring) {
      for (std::size_t i = 0; i < ring.size() && !enters; ++i) {
        const PlanPoint p = ring[i];
        const PlanPoint q = ring[(i + 1) % ring.size()];
        if (!boxes_meet_open(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                             std::max(p.y, q.y), x0, y0, x1, y1)) {
          continue;
        }
        // An edge along an axis fills its own box, so the box test has already settled it; only a
        // slanted edge needs clipping.
        enters = p.x == q.x || p.y == q.y || slanted_edge_enters(p, q, x0, y0, x1, y1);
      }
    });
    if (enters) return false;
    // With no edge inside, the rectangle lies wholly within or wholly outside the shape, so its
    // centre decides. The centre is passed doubled to stay whole: sides at 0 and 5 give 5 instead
    // of 2.5.
    if (inside_shape_doubled(placed.shape, static_cast<i128>(x0) + x1,
                             static_cast<i128>(y0) + y1)) {
      return false;
    }
  }
  return true;
}

bool inside_shape_doubled(const Shape& shape, i128 x, i128 y) {
  bool inside = false;
  for_each_contour(shape, [&](std::span<const PlanPoint> ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint p = ring[i];
      const PlanPoint q = ring[(i + 1) % ring.size()];
      const i128 py2 = static_cast<i128>(p.y) * 2;
      const i128 qy2 = static_cast<i128>(q.y) * 2;
      // Counts an edge only when its ends fall on different sides of the level, an end exactly on
      // it going with the lower side. Level edges drop out, and a contour passing through a corner
      // is counted once.
      if ((y < py2) == (y < qy2)) continue;
      const i128 dy = static_cast<i128>(q.y) - p.y;
      const i128 dx = static_cast<i128>(q.x) - p.x;
      const i128 rx = x - static_cast<i128>(p.x) * 2;
      const i128 ry = y - py2;
      const int c = compare_products(dy, rx, ry, dx);
      // Flips for each crossing to the right of the point, so a point in a hole ends up outside.
      // The sign wanted depends on the edge's direction, because multiplying by a negative dy
      // reverses the comparison.
      if (q.y > p.y ? c < 0 : c > 0) inside = !inside;
    }
  });
  return inside;
}

}  // namespace nesting
}  // namespace plyfold::layout
