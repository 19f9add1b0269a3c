#pragma once
// The nesting passes: before a carpet's pieces are nested on the roll, the
// narrow strips the layout may still cut are re-cut where that saves roll
// and the flights re-split; then the nesting, handed back as a layout with
// the roll length used.
//
// Nothing fails: every room list gives a layout, an empty one no cuts and
// length 0. The passes change the rooms they are handed; callers that need
// the rooms as they were pass copies. They run on the calling thread and
// measure through its nested-length memo.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// Which rooms a strip split pass may re-cut, and whether it tries the
// gap-filling splits.
struct SplitScope {
  std::optional<std::size_t> room;  // none: every room
  bool fill_gaps = false;

  friend bool operator==(const SplitScope&, const SplitScope&) = default;
};

// A narrow strip the layout may still cut: not fixed, in a room of more
// than one strip. (room index, narrow strip index), in room order, then
// strip order; only the scope's room when one is given.
std::vector<std::pair<std::size_t, std::size_t>> movable_strips(
    std::span<const LaidRoom> rooms, std::optional<std::size_t> room = std::nullopt);

// Every movable strip of the scope re-cut once, in order.
void split_strips_in_scope(std::vector<LaidRoom>& rooms, const LayoutRules& rules, bool try_core,
                           bool stairs_option, std::uint16_t seam_pay, const SplitScope& scope);

// The strips re-cut in at most four sweeps, forward first, each turning
// back over the stretch before the last strip it changed, with no seam
// pay and no gap filling; a sweep that changes nothing ends it. Gives the
// number of sweeps made.
int sweep_strip_splits(std::vector<LaidRoom>& rooms,
                       std::span<const std::pair<std::size_t, std::size_t>> strips,
                       const LayoutRules& rules, bool try_core, bool stairs_option);

// The nesting alone, no pass before it: the rooms, the cuts, the rules and
// the cuts' summed length (saturating) in both length fields.
CarpetLayout nest_without_passes(std::vector<LaidRoom> rooms, const LayoutRules& rules,
                                 bool try_core, bool stairs_option);

// The scoped pass, the flights re-split when `flights`, the flight_split
// setting and try_core or stairs_option are on, then the nesting.
CarpetLayout nest_on_roll_timed(std::vector<LaidRoom> rooms, const LayoutRules& rules,
                                bool try_core, bool stairs_option, std::uint16_t seam_pay,
                                const SplitScope& scope, bool flights);

// The sweeping pass over every movable strip, the flights re-split when the
// flight_split setting and try_core or stairs_option are on, then the
// nesting.
CarpetLayout nest_with_movable_pieces(std::vector<LaidRoom> rooms, const LayoutRules& rules,
                                      bool try_core, bool stairs_option);

}  // namespace drafts
}  // namespace plyfold::layout
