#pragma once
// Small per-element steps of the layout search: lay-choice combinations,
// the shorter of two threshold trials, a strip's cut record, the key of a
// room's pieces, the pieces of one segment of a narrow strip, the edges of
// shapes that lie on one line, the shifted-variant mask and moving rings.
//
// Pure functions of their arguments; every sum saturates; nothing fails.
// Any thread may call them on its own data.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "layout/drafts/segment_memo.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// One combination of lays: a byte per other-lay room, and the shift mask
// (a byte per room) it goes with.
struct LayCombination {
  std::vector<std::uint8_t> choice;
  std::vector<std::uint8_t> shift_mask;

  friend bool operator==(const LayCombination&, const LayCombination&) = default;
};

// For each mask m of [first, last): the choice with byte k flipped (0 and 1
// swapped) where bit k of m is set, and a copy of the shift mask. Bytes past
// the 64 bits of a mask are never flipped.
std::vector<LayCombination> lay_mask_combinations(std::span<const std::uint8_t> choice,
                                                  std::span<const std::uint8_t> shift_mask,
                                                  std::uint64_t first, std::uint64_t last);

// For each seam pay, in order: the layout of its (try_core 1, stairs 0)
// option when strictly shorter than its (0, 0) option's, else the (0, 0)
// option's. The options of seam pay i start at i × options_per_pay, (0, 0)
// first and (1, 0) next. Missing options give the seam pay no entry.
std::vector<std::pair<std::uint16_t, CarpetLayout>> shorter_threshold_trial(
    std::span<const CarpetLayout> per_option, std::size_t options_per_pay,
    std::span<const std::uint16_t> seam_pays);

// What one strip needs from the roll.
struct StripCutRecord {
  Length cut_length = 0;
  Length width = 0;  // across the lay
  Length start = 0;  // least along coordinate less the strip's offset

  friend bool operator==(const StripCutRecord&, const StripCutRecord&) = default;
};

// The record of strip `index` (its offset 0 past the end of the offsets),
// cut as a piece of that strip would be.
StripCutRecord strip_cut_record(const Shape& strip, std::size_t index,
                                std::span<const Length> strip_offsets, const LayoutRules& rules,
                                std::uint8_t lay, Length origin);

// Per piece: cut length, pattern offset and width, then for each contour of
// its shape placed in the roll's frame (the room's lay, offset (0, the
// piece's pattern offset)) the point count and the points' x and y.
std::vector<std::vector<std::int64_t>> piece_key(std::span<const LaidPiece> pieces,
                                                 const LaidRoom& room);

// The strip's floor between along positions p and q, across its whole box
// and a sixteenth beyond: the pieces of positive area, by their least
// across coordinate (stable). A memo, when given, answers repeated asks.
std::vector<Shape> fill_segment_pieces(Length p, Length q, const Shape& strip,
                                       const PlanBox& strip_box, std::uint8_t lay,
                                       SegmentMemo* memo = nullptr);

struct RingEdge {
  PlanPoint from;
  PlanPoint to;

  friend bool operator==(const RingEdge&, const RingEdge&) = default;
};

// Every edge of every ring (outline, then holes; each closed) whose two
// ends both have coordinate 1 - k at the position and differ in coordinate
// k (0 stands for x, 1 for y), in walking order.
std::vector<RingEdge> axis_edges_on_line(std::span<const Shape> shapes, std::uint8_t k,
                                         Length position);

// One byte per room position of [first, last): 1 when the room's variant
// list holds a variant with its lay and equal strips (for a room without
// strips, a variant with its lay and none), else 0.
std::vector<std::uint8_t> shifted_variant_mask(std::span<const LaidRoom> rooms,
                                               std::span<const std::vector<LaidRoom>> variants,
                                               std::size_t first, std::size_t last);

// Every point of every ring moved by the offset, or less the corner.
std::vector<geom::Ring> move_rings(std::span<const geom::Ring> rings, PlanPoint offset);
std::vector<geom::Ring> rings_to_corner(std::span<const geom::Ring> rings, PlanPoint corner);

}  // namespace drafts
}  // namespace plyfold::layout
