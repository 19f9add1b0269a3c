#include "geom/fill.hpp"

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/arith.hpp"
#include "geom/boolean.hpp"
#include "geom/box.hpp"

namespace plyfold::geom {

namespace {

struct Bands {
  std::span<const units::Length> cuts;  // the x of every band edge, ascending
  units::Length y_low;
  units::Length y_high;
};

Shape band_between(const Bands& bands, std::size_t from, std::size_t to) {
  const units::Length x0 = bands.cuts[from];
  const units::Length x1 = bands.cuts[to];
  return shape_from_outline(
      Ring{{x0, bands.y_low}, {x1, bands.y_low}, {x1, bands.y_high}, {x0, bands.y_high}});
}

// The pieces of `part` (what lies between cuts[from] and cuts[to]) band by
// band, left to right. The part is halved at its middle cut and each half
// cut again, so every point is clipped once per halving rather than once
// per band: n log n where cutting the whole floor at every band was n².
bool cut_into_bands(const Bands& bands, std::span<const Shape> part, std::size_t from,
                    std::size_t to, std::vector<Ring>& pieces) {
  if (part.empty()) return true;
  if (to - from == 1) {
    // Every hole corner lies on a band edge, so no piece keeps a hole.
    for (const Shape& piece : part) pieces.push_back(piece.outline);
    return true;
  }
  const std::size_t middle = from + (to - from) / 2;
  const Shape left[] = {band_between(bands, from, middle)};
  const Shape right[] = {band_between(bands, middle, to)};
  const BooleanAnswer left_part = intersect_shapes(part, left);
  const BooleanAnswer right_part = intersect_shapes(part, right);
  if (!left_part || !right_part) return false;
  return cut_into_bands(bands, *left_part, from, middle, pieces) &&
         cut_into_bands(bands, *right_part, middle, to, pieces);
}

}  // namespace

std::vector<Ring> shape_fill_pieces(const Shape& shape) {
  if (shape.holes.empty()) return {shape.outline};
  const auto box = shapes_bounds(std::span<const Shape>(&shape, 1));
  if (!box) return {};

  // Holes that cross themselves, or each other, become simple first: their
  // crossings are corners like any other, and a band holds few of them.
  const Shape subject[] = {shape};
  const BooleanAnswer simple = union_shapes(subject);
  if (!simple) return {};

  std::vector<units::Length> cuts{box->min_x, box->max_x};
  for (const Shape& part : *simple) {
    for (const Ring& hole : part.holes) {
      for (const PlanPoint p : hole) cuts.push_back(p.x);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  // One beyond the box, so the band's top and bottom never run along a wall.
  const Bands bands{cuts, base::saturating_sub(box->min_y, 1), base::saturating_add(box->max_y, 1)};
  std::vector<Ring> pieces;
  if (cuts.size() < 2) return pieces;
  if (!cut_into_bands(bands, *simple, 0, cuts.size() - 1, pieces)) return {};
  return pieces;
}

}  // namespace plyfold::geom
