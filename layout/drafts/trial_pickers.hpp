#pragma once
// The seam rule applied to finished arrangement trials: a trial with more
// seams is taken over one with fewer only when it saves at least the seam
// pay's share of roll (tenths of a percent). Flights' seams never count.
//
// Pure functions of their arguments; any thread.
#include <cstdint>
#include <optional>
#include <span>

#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// One finished trial: a complete layout of a room list on the roll and
// the two switches it was nested with.
struct ArrangementTrial {
  CarpetLayout layout;
  bool try_core = false;
  bool stairs_option = false;

  friend bool operator==(const ArrangementTrial&, const ArrangementTrial&) = default;
};

// What the seam rule reads of a trial.
struct TrialCost {
  std::uint64_t seams = 0;
  Length length = 0;

  friend bool operator==(const TrialCost&, const TrialCost&) = default;
};

// The seam count of the layout's rooms that are no flight, and its length.
TrialCost trial_cost(const CarpetLayout& layout);

// pick_trial_from_fewest_seams on the costs alone.
std::optional<std::size_t> pick_cost_from_fewest_seams(std::span<const TrialCost> costs,
                                                       std::uint16_t seam_pay);

// By (seams, length, position) the first is taken; each later one replaces
// the one taken so far when it has more seams, is shorter, and the saving
// pays against it. None for no trials.
std::optional<std::size_t> pick_trial_stepwise(std::span<const ArrangementTrial> trials,
                                               std::uint16_t seam_pay);

// The shortest of the trials that qualify against the fewest-seam trial
// (fewest seams, then shortest, then first): the base itself and its
// equals, and every trial with more seams whose saving pays against the
// base. Ties go to fewer seams, then to the first. None for no trials.
std::optional<std::size_t> pick_trial_from_fewest_seams(std::span<const ArrangementTrial> trials,
                                                        std::uint16_t seam_pay);

}  // namespace drafts
}  // namespace plyfold::layout
