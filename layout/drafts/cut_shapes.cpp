/*
 * Turns a strip's floor shape into the length of carpet it takes off the roll.
 * pattern_origin_and_offsets fixes a room's origin and its strips' offsets; those numbers then
 * feed pattern_phase, which tells how far into a repeat a piece begins, and piece_cut_length adds
 * that phase before rounding up. laid_piece_from_shape gathers the results in one record.
 */
#include "layout/drafts/cut_shapes.hpp"

#include <limits>
#include <utility>

#include "base/arith.hpp"
#include "job/settings.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::saturating_add;
using base::saturating_sub;

// Going up by r - 1 and then dropping the remainder lands on the multiple: m 100 and r 36 give
// 135, less 27, so 108.
Length round_up_to_repeat(Length m, Length r) {
  if (m <= 0 || r <= 0) return 0;
  const Length top = saturating_add(m, r - 1);
  return top - base::rem_euclid(top, r);
}

Length pattern_phase(Length start, Length origin, Length offset, Length r) {
  if (r <= 0) return 0;
  return base::rem_euclid(saturating_sub(saturating_sub(start, origin), offset), r);
}

Length piece_cut_length(const PlanBox& box, std::uint8_t lay, const LayoutRules& rules,
                        Length origin, Length strip_offset) {
  const Length length = along_extent(box, lay);
  const Length r = rules.length_repeat;
  if (r > 0) {
    // The carpet between the start of the repeat and the piece is cut too: length 100 at phase 30
    // with repeat 36 takes 144, where phase 0 would take 108.
    const Length phase = pattern_phase(along_min(box, lay), origin, strip_offset, r);
    return round_up_to_repeat(saturating_add(length, phase), r);
  }
  return job::round_up_to_step(rules.settings, length);
}

LaidPiece laid_piece_from_shape(const Shape& shape, std::string name, std::uint8_t lay,
                                const LayoutRules& rules, Length origin, Length strip_offset) {
  const PlanBox box = box_or_zero(shape);
  LaidPiece piece;
  piece.spot = plan::interior_point(shape.outline, shape.holes);
  piece.name = std::move(name);
  piece.shape = shape;
  piece.length = along_extent(box, lay);
  piece.cut_length = piece_cut_length(box, lay, rules, origin, strip_offset);
  // This holds the phase, not the strip's own offset; origin_candidate relies on that.
  piece.pattern_offset =
      pattern_phase(along_min(box, lay), origin, strip_offset, rules.length_repeat);
  piece.width = across_extent(box, lay);
  return piece;
}

Length strip_pattern_offset(const Shape& strip, std::uint8_t across, std::span<const Band> bands,
                            Length half_drop) {
  const PlanBox box = box_or_zero(strip);
  const Length v = across == 0 ? box.min_x : box.min_y;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // A band's upper border belongs to the next band, so a strip starting on a border counts for
    // the later of the two.
    if (bands[i].from <= v && v < bands[i].to) return i % 2 == 1 ? half_drop : 0;
  }
  return 0;
}

PatternStart pattern_origin_and_offsets(const RoomStrips& strips, std::uint8_t lay,
                                        const PatternAnchor& anchor, const LayoutRules& rules) {
  const Length r = rules.length_repeat;
  if (r <= 0) return {};
  // Half the repeat rounded up, without forming r + 1.
  const Length h = rules.half_drop ? r / 2 + r % 2 : 0;
  const std::uint8_t across = lay == lay_along_y ? 0 : 1;
  PatternStart out;
  out.offsets.reserve(strips.strips.size());
  for (const Shape& strip : strips.strips) {
    out.offsets.push_back(strip_pattern_offset(strip, across, strips.bands, h));
  }
  if (anchor.from_first_full_strip != 1) {
    out.origin = lay == lay_along_y ? anchor.point.y : anchor.point.x;
    return out;
  }
  if (strips.strips.empty()) return out;
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < strips.strips.size(); ++i) {
    if (across_extent(box_or_zero(strips.strips[i]), lay) >= rules.settings.min_piece) {
      chosen = i;
      break;
    }
  }
  // Taking the strip's own offset off gives that strip phase 0. When no strip is as wide as
  // min_piece, the first one is used.
  out.origin =
      saturating_sub(along_min(box_or_zero(strips.strips[chosen]), lay), out.offsets[chosen]);
  return out;
}

}  // namespace drafts
}  // namespace plyfold::layout
