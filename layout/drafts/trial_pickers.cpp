/*
 * Chooses among finished trials by weighing seams against roll length, reducing each trial to a
 * key of seams, length and position. Both ways of choosing share one test of whether extra seams
 * pay; they differ in whether the trial compared against moves along or stays the fewest-seam one.
 */
#include "layout/drafts/trial_pickers.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

#include "layout/drafts/strip_splits.hpp"

namespace plyfold::layout {
inline namespace drafts {

namespace {

// The member order is the sort order, and index makes keys distinct, so sorting gives one definite
// result even for equal costs.
struct TrialKey {
  std::uint64_t seams = 0;
  Length length = 0;
  std::size_t index = 0;

  friend auto operator<=>(const TrialKey&, const TrialKey&) = default;
};

TrialKey key_of(std::span<const ArrangementTrial> trials, std::size_t i) {
  const TrialCost cost = trial_cost(trials[i].layout);
  return {cost.seams, cost.length, i};
}

// The strict length test matters at a seam pay of 0, where saving_pays alone would accept a saving
// of nothing.
bool pays_against(const TrialKey& base, const TrialKey& other, std::uint16_t seam_pay) {
  return other.seams > base.seams && other.length < base.length &&
         saving_pays(base.length, other.length, seam_pay);
}

}  // namespace

std::optional<std::size_t> pick_trial_stepwise(std::span<const ArrangementTrial> trials,
                                               std::uint16_t seam_pay) {
  if (trials.empty()) return std::nullopt;
  std::vector<TrialKey> keys;
  keys.reserve(trials.size());
  for (std::size_t i = 0; i < trials.size(); ++i) keys.push_back(key_of(trials, i));
  std::sort(keys.begin(), keys.end());
  TrialKey best = keys.front();
  for (std::size_t k = 1; k < keys.size(); ++k) {
    // With seam pay 50 and seams/lengths 0/1000, 1/900 and 2/880, this stops at 900, as 20 more is
    // under 5% of 900; measured against 1000, the other picker takes 880.
    if (pays_against(best, keys[k], seam_pay)) best = keys[k];
  }
  return best.index;
}

TrialCost trial_cost(const CarpetLayout& layout) { return {seam_count(layout), layout.length}; }

std::optional<std::size_t> pick_cost_from_fewest_seams(std::span<const TrialCost> costs,
                                                       std::uint16_t seam_pay) {
  if (costs.empty()) return std::nullopt;
  const auto key = [&](std::size_t i) { return TrialKey{costs[i].seams, costs[i].length, i}; };
  TrialKey base = key(0);
  for (std::size_t i = 1; i < costs.size(); ++i) base = std::min(base, key(i));
  std::optional<TrialKey> best;
  for (std::size_t i = 0; i < costs.size(); ++i) {
    const TrialKey k = key(i);
    const bool qualifies =
        (k.seams == base.seams && k.length == base.length) || pays_against(base, k, seam_pay);
    if (!qualifies) continue;
    // Length leads here, unlike in TrialKey. The base itself qualifies, so best is set by the end.
    if (!best ||
        std::tie(k.length, k.seams, k.index) < std::tie(best->length, best->seams, best->index)) {
      best = k;
    }
  }
  return best->index;
}

std::optional<std::size_t> pick_trial_from_fewest_seams(std::span<const ArrangementTrial> trials,
                                                        std::uint16_t seam_pay) {
  std::vector<TrialCost> costs;
  costs.reserve(trials.size());
  for (const ArrangementTrial& trial : trials) costs.push_back(trial_cost(trial.layout));
  return pick_cost_from_fewest_seams(costs, seam_pay);
}

}  // namespace drafts
}  // namespace plyfold::layout
