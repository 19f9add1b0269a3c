/*
 * Answers the small questions asked of the layout records: areas, seam counts, equality of cuts,
 * and the change between plan coordinates and those along and across a lay. Coordinate sums and
 * differences saturate, and areas are added in 128 bits and narrowed once at the end, so huge
 * input is held at a limit. Nothing here keeps state between calls.
 */
#include "layout/nesting/records.hpp"

#include <limits>

#include "base/arith.hpp"
#include "base/int128.hpp"

namespace plyfold::layout {
inline namespace nesting {

using base::i128;
using base::saturating_add;
using base::saturating_sub;

std::uint8_t lay_byte(std::optional<job::Axis> lay) {
  if (!lay) return lay_unset;
  return *lay == job::Axis::y ? lay_along_y : lay_along_x;
}

Length usable_roll_width(const LayoutRules& rules) {
  const Length usable = saturating_sub(rules.roll, rules.settings.trim);
  // The floor of 16 also covers a trim wider than the roll: roll 10 less trim 14 gives -4,
  // returned as 16.
  return usable <= 16 ? 16 : usable;
}

namespace {

constexpr i128 i64_max = std::numeric_limits<std::int64_t>::max();

// Adds b to a, held at the 128-bit ends; a long list of huge pieces cannot
// wrap the sum.
i128 add_held(i128 a, i128 b) {
  i128 r = 0;
  // A sum overflows only when both operands have the same sign, so the sign of b alone tells which
  // end was passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? base::i128_max : base::i128_min;
  return r;
}

i128 piece_area(const LaidPiece& piece) {
  // Steps are tested first, so a flight piece counts length times width even if it has a shape.
  // The cast comes before the multiplication so that it is done in 128 bits.
  if (piece.steps) return static_cast<i128>(piece.length) * piece.width;
  if (!piece.shape) return 0;
  // Halved toward zero; a half past 64 bits counts as the largest value.
  const i128 half = geom::shape_area(*piece.shape) / 2;
  return half > i64_max ? i64_max : half;
}

}  // namespace

units::Area laid_area(const CarpetLayout& layout) {
  i128 sum = 0;
  for (const LaidRoom& room : layout.rooms) {
    for (const LaidPiece& piece : room.pieces) sum = add_held(sum, piece_area(piece));
  }
  return base::saturate_to_i64(sum);
}

std::uint64_t seam_count(const CarpetLayout& layout) {
  std::uint64_t n = 0;
  for (const LaidRoom& room : layout.rooms) {
    if (room.stairs) continue;
    n += room.seams.size() + room.butt_seams.size();
  }
  return n;
}

std::optional<Shape> shape_to_layout_frame(const Shape& shape, std::uint8_t lay, PlanPoint offset) {
  const auto box = geom::shapes_bounds(std::span<const Shape>(&shape, 1));
  if (!box) return std::nullopt;
  // Outline and holes all move by the outer shape's one box, which keeps the holes in place.
  const auto move = [&](PlanPoint p) -> PlanPoint {
    if (lay == lay_along_y) {
      return {saturating_add(offset.x, saturating_sub(p.x, box->min_x)),
              saturating_add(offset.y, saturating_sub(p.y, box->min_y))};
    }
    // A true quarter turn, not a mirror image, so rings keep their direction. With a box from (10,
    // 20) to (40, 60) and offset (0, 0), corner (10, 20) goes to (40, 0) and (40, 60) to (0, 30).
    // lay_unset takes this branch too.
    return {saturating_add(offset.x, saturating_sub(box->max_y, p.y)),
            saturating_add(offset.y, saturating_sub(p.x, box->min_x))};
  };
  geom::Ring outline;
  outline.reserve(shape.outline.size());
  for (const PlanPoint p : shape.outline) outline.push_back(move(p));
  std::vector<geom::Ring> holes;
  holes.reserve(shape.holes.size());
  for (const geom::Ring& hole : shape.holes) {
    geom::Ring& moved = holes.emplace_back();
    moved.reserve(hole.size());
    for (const PlanPoint p : hole) moved.push_back(move(p));
  }
  return geom::shape_with_holes(outline, holes);
}

bool roll_cuts_equal(std::span<const RollCut> a, std::span<const RollCut> b, std::size_t count) {
  // Checked before any indexing, so the loop stays in bounds; a longer list is unequal even if its
  // first cuts match.
  if (a.size() != count || b.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

PlanBox box_or_zero(std::span<const Shape> shapes) {
  return geom::shapes_bounds(shapes).value_or(PlanBox{});
}

PlanBox box_or_zero(const Shape& shape) { return box_or_zero(std::span<const Shape>(&shape, 1)); }

Length along_min(const PlanBox& box, std::uint8_t lay) {
  // Here and in the helpers below, every byte other than lay_along_y, lay_unset included, reads as
  // along x.
  return lay == lay_along_y ? box.min_y : box.min_x;
}
Length along_max(const PlanBox& box, std::uint8_t lay) {
  return lay == lay_along_y ? box.max_y : box.max_x;
}
Length across_min(const PlanBox& box, std::uint8_t lay) {
  return lay == lay_along_y ? box.min_x : box.min_y;
}
Length across_max(const PlanBox& box, std::uint8_t lay) {
  return lay == lay_along_y ? box.max_x : box.max_y;
}
Length along_extent(const PlanBox& box, std::uint8_t lay) {
  return saturating_sub(along_max(box, lay), along_min(box, lay));
}
Length across_extent(const PlanBox& box, std::uint8_t lay) {
  return saturating_sub(across_max(box, lay), across_min(box, lay));
}

PlanPoint point_by_lay(Length along, Length across, std::uint8_t lay) {
  // Along 5 and across 3 give (3, 5) for lay_along_y and (5, 3) otherwise.
  return lay == lay_along_y ? PlanPoint{across, along} : PlanPoint{along, across};
}

}  // namespace nesting
}  // namespace plyfold::layout
