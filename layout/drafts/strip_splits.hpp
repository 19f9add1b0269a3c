#pragma once
// Where a narrow strip is cut into pieces butted end to end. Every cut
// costs a seam but may let the pieces nest into less roll, so each
// arrangement tried is measured by the roll the whole carpet then takes,
// and more cuts win only when they save enough roll to pay for their
// seams.
//
// Nothing fails; positions outside the strip are never offered. The rooms
// are changed in place: while measuring they hold each arrangement in
// turn, at the end the chosen one. Runs on the calling thread and measures
// through that thread's nested-length memo.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "layout/drafts/segment_memo.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// Stores the positions as the strip's cuts, with one piece more than
// cuts, and rebuilds the room's pieces from its strips.
void set_strip_splits(LaidRoom& room, std::size_t narrow_strip, std::span<const Length> positions,
                      const LayoutRules& rules, SegmentMemo* memo = nullptr);

// The equal splits offered for 1 to max_pieces pieces, in that order: the
// length times w over j, to the nearest whole inch, each kept only when
// above the one before (the first above 0) and below the length.
std::vector<std::vector<Length>> equal_strip_splits(Length length, std::uint64_t max_pieces);

// The single positions, at most 12, at which the strip's first piece would
// fill room another cut leaves: from the longest lengths a piece of the
// strip's width could still take in the cuts of the carpet's other pieces,
// less each narrow piece's length, moved onto the strip's pattern phase.
std::vector<Length> gap_filling_splits(std::span<const LaidRoom> rooms, std::size_t room,
                                       std::size_t narrow_strip, const LayoutRules& rules,
                                       bool stairs_option);

// One arrangement measured: its place in the order tried, the roll the
// carpet then takes, and the split positions.
struct MeasuredSplits {
  std::size_t order = 0;
  Length length = 0;
  std::vector<Length> positions;

  friend bool operator==(const MeasuredSplits&, const MeasuredSplits&) = default;
};

// The arrangement kept: by fewest splits, then shortest, then first tried,
// the first is chosen; a later one with more splits replaces the chosen
// one only when strictly shorter by a saving that pays. None for an empty
// list.
std::optional<std::vector<Length>> pick_strip_splits(std::vector<MeasuredSplits> measured,
                                                     std::uint16_t seam_pay);

// Whether a candidate with `length` replaces the chosen one of
// `chosen_length`: (chosen - length) × 1000 >= chosen × seam_pay, exactly.
// More splits and a strictly shorter length are the caller's to check.
bool saving_pays(Length chosen_length, Length length, std::uint16_t seam_pay);

// Re-cuts narrow strip `narrow_strip` of room `room` where that takes the
// least roll the seam pay allows, and leaves the room's pieces rebuilt for
// it. The memo, when given, answers the floor intersections of repeated
// cuts.
void choose_strip_splits(std::vector<LaidRoom>& rooms, std::size_t room, std::size_t narrow_strip,
                         const LayoutRules& rules, bool try_core, bool stairs_option,
                         std::uint16_t seam_pay, bool fill_gaps, SegmentMemo* memo = nullptr);

}  // namespace drafts
}  // namespace plyfold::layout
