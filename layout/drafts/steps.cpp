/*
 * Holds the separate steps that the layout search and the scoring build on; none calls another,
 * and they share no state beyond the memo a caller may pass in. Strip records and segment pieces
 * start from the bounding box and read it along or across the lay, so one body serves both lays.
 * Results keep the order of their input, except segment pieces, which are sorted across the lay.
 */
#include "layout/drafts/steps.hpp"

#include <utility>

#include "base/arith.hpp"
#include "geom/boolean.hpp"
#include "layout/drafts/cut_shapes.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::saturating_add;
using base::saturating_sub;

std::vector<LayCombination> lay_mask_combinations(std::span<const std::uint8_t> choice,
                                                  std::span<const std::uint8_t> shift_mask,
                                                  std::uint64_t first, std::uint64_t last) {
  std::vector<LayCombination> out;
  for (std::uint64_t m = first; m < last; ++m) {
    LayCombination& c = out.emplace_back();
    c.choice.assign(choice.begin(), choice.end());
    // A 64-bit mask cannot be shifted by 64 or more, hence the second bound.
    for (std::size_t k = 0; k < c.choice.size() && k < 64; ++k) {
      // Values other than 0 and 1 pass through. For choice {0, 1, 0}, mask 5 has bits 0 and 2 set
      // and gives {1, 1, 1}.
      if ((m >> k) & 1U) c.choice[k] = c.choice[k] == 0 ? 1 : c.choice[k] == 1 ? 0 : c.choice[k];
    }
    c.shift_mask.assign(shift_mask.begin(), shift_mask.end());
  }
  return out;
}

std::vector<std::pair<std::uint16_t, CarpetLayout>> shorter_threshold_trial(
    std::span<const CarpetLayout> per_option, std::size_t options_per_pay,
    std::span<const std::uint16_t> seam_pays) {
  std::vector<std::pair<std::uint16_t, CarpetLayout>> out;
  for (std::size_t i = 0; i < seam_pays.size(); ++i) {
    const std::size_t plain = i * options_per_pay;
    // With fewer than two options per pay, the next entry would belong to another pay. Stopping is
    // enough when the list runs out, as later pays start further on: with 3 options per pay, pay 2
    // compares entries 6 and 7 and needs at least 8 entries.
    if (options_per_pay < 2 || plain + 1 >= per_option.size()) break;
    const CarpetLayout& a = per_option[plain];
    const CarpetLayout& b = per_option[plain + 1];
    out.emplace_back(seam_pays[i], b.length < a.length ? b : a);
  }
  return out;
}

StripCutRecord strip_cut_record(const Shape& strip, std::size_t index,
                                std::span<const Length> strip_offsets, const LayoutRules& rules,
                                std::uint8_t lay, Length origin) {
  const Length offset = index < strip_offsets.size() ? strip_offsets[index] : 0;
  const PlanBox box = box_or_zero(strip);
  // The start leaves the origin out, which lets the origin search read its candidates from records
  // made with another origin.
  return {piece_cut_length(box, lay, rules, origin, offset), across_extent(box, lay),
          saturating_sub(along_min(box, lay), offset)};
}

std::vector<std::vector<std::int64_t>> piece_key(std::span<const LaidPiece> pieces,
                                                 const LaidRoom& room) {
  std::vector<std::vector<std::int64_t>> out;
  out.reserve(pieces.size());
  for (const LaidPiece& piece : pieces) {
    std::vector<std::int64_t>& key = out.emplace_back();
    key.push_back(piece.cut_length);
    key.push_back(piece.pattern_offset);
    key.push_back(piece.width);
    // A piece without a shape, or whose shape cannot be placed, keeps a key of three numbers, so
    // key i still belongs to piece i.
    if (!piece.shape) continue;
    const auto placed = shape_to_layout_frame(*piece.shape, room.lay, {0, piece.pattern_offset});
    if (!placed) continue;
    for (const auto contour : geom::shape_contours(*placed)) {
      // The point count marks where a contour ends; without it, the same points divided
      // differently among contours would give equal keys.
      key.push_back(static_cast<std::int64_t>(contour.size()));
      for (const PlanPoint p : contour) {
        key.push_back(p.x);
        key.push_back(p.y);
      }
    }
  }
  return out;
}

std::vector<Shape> fill_segment_pieces(Length p, Length q, const Shape& strip,
                                       const PlanBox& strip_box, std::uint8_t lay,
                                       SegmentMemo* memo) {
  const std::span<const Shape> subject(&strip, 1);
  if (memo) {
    if (auto known = memo->find(SegmentMemo::Step::fill_segment, lay, p, q, strip_box, subject)) {
      // The lookup handed out its own copy, so moving from it leaves the memo's entry whole.
      return std::move(*known);
    }
  }
  // One unit beyond the box on both sides keeps the rectangle's long edges off the strip's own
  // border, so the cut is decided by p and q alone.
  const Length lo = saturating_sub(across_min(strip_box, lay), 1);
  const Length hi = saturating_add(across_max(strip_box, lay), 1);
  const PlanPoint corners[] = {point_by_lay(p, lo, lay), point_by_lay(q, lo, lay),
                               point_by_lay(q, hi, lay), point_by_lay(p, hi, lay)};
  const Shape rect = geom::shape_from_outline(corners);
  // A floor beyond the booleans' range gives no pieces rather than wrong ones.
  std::vector<Shape> pieces = geom::intersect_shapes(subject, std::span<const Shape>(&rect, 1))
                                  .value_or(std::vector<Shape>{});
  std::erase_if(pieces, [](const Shape& s) { return geom::shape_area(s) <= 0; });
  plan::stable_sort_small(pieces, [lay](const Shape& a, const Shape& b) {
    return across_min(box_or_zero(a), lay) < across_min(box_or_zero(b), lay);
  });
  // Stored after filtering and sorting, so a hit needs no further work. An empty answer is stored
  // as well, and no other lookup may come between the one above and this store, or the pieces
  // would land under the wrong key.
  if (memo) memo->store(pieces);
  return pieces;
}

std::vector<RingEdge> axis_edges_on_line(std::span<const Shape> shapes, std::uint8_t k,
                                         Length position) {
  const auto coord = [](PlanPoint p, std::uint8_t axis) { return axis == 0 ? p.x : p.y; };
  const std::uint8_t fixed = k == 0 ? 1 : 0;
  std::vector<RingEdge> out;
  for (const Shape& shape : shapes) {
    for (const auto ring : geom::shape_contours(shape)) {
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const PlanPoint a = ring[i];
        // The remainder joins the last point to the first. For the ring (0,0), (4,0), (4,3), (0,3)
        // with k 0 and position 3, the one edge found runs from (4,3) to (0,3), in the ring's own
        // direction.
        const PlanPoint b = ring[(i + 1) % ring.size()];
        if (coord(a, fixed) == position && coord(b, fixed) == position &&
            coord(a, k) != coord(b, k)) {
          out.push_back({a, b});
        }
      }
    }
  }
  return out;
}

std::vector<std::uint8_t> shifted_variant_mask(std::span<const LaidRoom> rooms,
                                               std::span<const std::vector<LaidRoom>> variants,
                                               std::size_t first, std::size_t last) {
  std::vector<std::uint8_t> out;
  // Byte 0 stands for room `first`, not room 0, and the mask comes out shorter when `last` lies
  // past the rooms.
  for (std::size_t i = first; i < last && i < rooms.size(); ++i) {
    const LaidRoom& room = rooms[i];
    std::uint8_t found = 0;
    if (i < variants.size()) {
      for (const LaidRoom& v : variants[i]) {
        if (v.lay == room.lay && v.strips == room.strips) {
          found = 1;
          break;
        }
      }
    }
    out.push_back(found);
  }
  return out;
}

namespace {

template <typename Move>
std::vector<geom::Ring> map_rings(std::span<const geom::Ring> rings, Move move) {
  std::vector<geom::Ring> out;
  out.reserve(rings.size());
  for (const geom::Ring& ring : rings) {
    geom::Ring& moved = out.emplace_back();
    moved.reserve(ring.size());
    for (const PlanPoint p : ring) moved.push_back(move(p));
  }
  return out;
}

}  // namespace

std::vector<geom::Ring> move_rings(std::span<const geom::Ring> rings, PlanPoint offset) {
  return map_rings(rings, [offset](PlanPoint p) {
    return PlanPoint{saturating_add(p.x, offset.x), saturating_add(p.y, offset.y)};
  });
}

std::vector<geom::Ring> rings_to_corner(std::span<const geom::Ring> rings, PlanPoint corner) {
  return map_rings(rings, [corner](PlanPoint p) {
    // The corner itself lands on (0, 0). Subtracting directly avoids negating the corner, which
    // would overflow for the least value a Length can hold.
    return PlanPoint{saturating_sub(p.x, corner.x), saturating_sub(p.y, corner.y)};
  });
}

}  // namespace drafts
}  // namespace plyfold::layout
