#pragma once
// Where a flight's runner is split between steps. Shorter pieces may nest
// into less roll, so each split tried is measured by the roll the whole
// carpet then takes and the shortest is kept; the split in use survives
// ties. A flight cut as the user asked is never re-split.
//
// Nothing fails. The rooms are changed in place and end with each flight
// cut at its best split. Runs on the calling thread and measures through
// that thread's nested-length memo.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "layout/drafts/stair_parts.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// (number of splits, longest run less shortest run), the runs between
// consecutive entries of 0, the splits and the step count.
std::pair<std::size_t, std::int64_t> flight_split_balance(std::uint32_t step_count,
                                                          std::span<const std::uint32_t> splits);

// The splits tried besides the one in use, in order: the empty list first
// when the flight is split now; then, with more than one part allowed,
// every single split and, with more than two, every pair, ordered by
// balance (fewer splits first, then more even runs; ties stay in order).
std::vector<std::vector<std::uint32_t>> flight_split_candidates(
    std::uint32_t step_count, std::uint64_t most_parts, std::span<const std::uint32_t> current);

// The floor a flight's pieces are rebuilt on: the whole piece's shape and
// spot while unsplit, else the shape between its first and last step lines
// with the spot halfway along its diagonal; none when a piece has no shape
// or there is nothing to take it from.
std::optional<FlightFloor> flight_outline(const LaidRoom& room);
// The floor between the first and last step lines, spot halfway along its
// diagonal, whatever the splits; none as above.
std::optional<FlightFloor> step_line_outline(const LaidRoom& room);

// Stores the splits on flight `room` and cuts its pieces again on the
// floor and width given.
void set_flight_splits(std::vector<LaidRoom>& rooms, std::size_t room,
                       std::span<const std::uint32_t> splits,
                       const std::optional<FlightFloor>& outline, Length width,
                       const LayoutRules& rules);

// Every flight whose split the user did not set, split where the carpet
// takes the least roll.
void choose_flight_splits(std::vector<LaidRoom>& rooms, const LayoutRules& rules, bool try_core,
                          bool stairs_option);

}  // namespace drafts
}  // namespace plyfold::layout
