#pragma once
// A piece of carpet from its floor shape (size, label spot, pattern offset
// and the length to cut for it), and where a room's pattern starts with the
// offset of each strip, half-drop match included.
//
// A patterned piece is always cut as whole repeats counted from the start
// of the repeat it begins in; a plain one is rounded up to the cut step.
// Pure functions of their arguments: nothing fails, every sum saturates,
// any thread may call them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// One band of a room across the lay, from < to.
struct Band {
  Length from = 0;
  Length to = 0;

  friend bool operator==(const Band&, const Band&) = default;
};

// A room's floor cut along a lay.
struct RoomStrips {
  std::vector<Band> bands;      // rising; neighbours share their border
  std::vector<Shape> strips;    // band by band, each band's by least along coordinate
  std::vector<SeamLine> seams;  // by band border, rising

  friend bool operator==(const RoomStrips&, const RoomStrips&) = default;
};

// Where a room's pattern is matched from.
struct PatternAnchor {
  PlanPoint point;  // its along coordinate is the origin, unless from the first full strip
  std::uint8_t from_first_full_strip = 0;
  std::uint8_t seek_best_origin = 0;  // callers try other origins for the least carpet

  friend bool operator==(const PatternAnchor&, const PatternAnchor&) = default;
};

// A room's pattern origin along the lay and each strip's offset.
struct PatternStart {
  Length origin = 0;
  std::vector<Length> offsets;  // empty without a repeat

  friend bool operator==(const PatternStart&, const PatternStart&) = default;
};

// The least multiple of r (> 0) not below m; 0 for m <= 0. Past the
// largest value it stays at the largest multiple of r.
Length round_up_to_repeat(Length m, Length r);

// ((start - origin) - offset) modulo r, in [0, r); 0 without a repeat.
Length pattern_phase(Length start, Length origin, Length offset, Length r);

// What a piece with this box needs from the roll: whole repeats from the
// start of its repeat with a pattern, the cut step without.
Length piece_cut_length(const PlanBox& box, std::uint8_t lay, const LayoutRules& rules,
                        Length origin, Length strip_offset);

// The piece of a strip's shape, named as given; no stair steps.
LaidPiece laid_piece_from_shape(const Shape& shape, std::string name, std::uint8_t lay,
                                const LayoutRules& rules, Length origin, Length strip_offset);

// The half-drop amount when the smallest across coordinate (coordinate
// `across` of the points, 0 x and 1 y; 0 without points) lies in a band of
// odd number, counted from 0; else 0.
Length strip_pattern_offset(const Shape& strip, std::uint8_t across, std::span<const Band> bands,
                            Length half_drop);

// The origin and offsets of a room's strips. Without a repeat: 0 and none.
PatternStart pattern_origin_and_offsets(const RoomStrips& strips, std::uint8_t lay,
                                        const PatternAnchor& anchor, const LayoutRules& rules);

}  // namespace drafts
}  // namespace plyfold::layout
