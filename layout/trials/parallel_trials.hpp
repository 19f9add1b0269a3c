#pragma once
// The arrangement trials spread over "layout-draft" workers: the trials of
// one room list, or several room lists one per worker. The results are
// those of piece_arrangement_trials, in the same order; the thread count
// changes only where the work is done.
//
// Thread count: 0 takes the processors available, at most 8; 1 starts no
// thread at all; any other value is used as given, never more workers than
// jobs. Fewer than two workers run everything on the calling thread. The
// fan-outs never nest here: a worker placing a room list runs its trials
// one after the other. The rooms and rules are read in place.
#include <cstdint>
#include <span>
#include <vector>

#include "layout/drafts/arrangement_trials.hpp"
#include "layout/nesting/records.hpp"
#include "layout/trials/search_workers.hpp"

namespace plyfold::layout {
inline namespace trials {

// The options of one room list: for each seam pay (0, then the rules' when
// not 0) (0, 0, v), (1, 0, v) and, when stairs may mix, (1, 1, v); then,
// when asked for, the movable ones: (1, 0, 0) and, when stairs may mix,
// (1, 1, 0).
std::vector<TrialOption> trial_options(std::span<const LaidRoom> rooms, const LayoutRules& rules,
                                       bool movable);

// Workers for `jobs` jobs under the thread count (the automatic rule).
std::uint64_t placement_workers(std::uint64_t thread_count, std::uint64_t jobs);

PlacedTrials piece_arrangement_trials_parallel(std::span<const LaidRoom> rooms,
                                               const LayoutRules& rules, std::uint64_t thread_count,
                                               bool movable);

// One pair of trial lists per room list, in the lists' order.
std::vector<PlacedTrials> arrange_room_lists(std::span<const std::vector<LaidRoom>> lists,
                                             const LayoutRules& rules, std::uint64_t thread_count,
                                             bool movable);

}  // namespace trials
}  // namespace plyfold::layout
