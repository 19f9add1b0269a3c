#pragma once
// A carpet's draft laid onto the roll: the lays of the rooms whose lay the
// program picks are chosen (every combination for fewer than five such
// rooms, a flip search for more), each room list goes through the
// arrangement trials, and every trial is kept in a fixed order with the
// stepwise pick and the final pick under the seam rule.
//
// Nothing fails: without any trial the picks fall back to the plain
// nesting of the draft's rooms. The plan, draft and layout are only read.
// Runs on the calling thread, whose layout and nest memos it empties first;
// the placements may fan out to "layout-draft" workers and join them before
// they return, so the result never depends on thread timing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "job/product.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "layout/drafts/trial_pickers.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::layout {
inline namespace trials {

// From this many rooms whose lay the program picks, a flip search picks
// their lays instead of every combination.
inline constexpr std::size_t most_enumerated = 5;

// One wanted lay (0 or 1) per other-lay room, in their order.
using LayChoice = std::vector<std::uint8_t>;

struct RollTrials {
  std::vector<ArrangementTrial> trials;
  CarpetLayout stepwise_pick;
  CarpetLayout final_pick;
  std::uint64_t stepwise_count = 0;  // trials when the stepwise pick was made
  bool main = false;

  friend bool operator==(const RollTrials&, const RollTrials&) = default;
};

// The rooms with each other-lay room's entry in the wanted lay: kept when
// it has it, else the other-lay room itself when it has it, else laid
// again from the plan room.
std::vector<LaidRoom> rooms_for_lay_choice(const plan::Plan& plan, std::span<const LaidRoom> rooms,
                                           std::span<const OtherLayRoom> others,
                                           const LayChoice& choice, const LayoutRules& rules,
                                           const std::optional<job::Layout>& layout);

// The same, then each room marked in the mask replaced by its first
// shifted variant of the same lay, when it has one.
std::vector<LaidRoom> rooms_for_lay_choice_with_shifts(
    const plan::Plan& plan, std::span<const LaidRoom> rooms, std::span<const OtherLayRoom> others,
    const LayChoice& choice, const LayoutRules& rules, const std::optional<job::Layout>& layout,
    std::span<const std::vector<LaidRoom>> shifted, std::span<const std::uint8_t> mask);

// The lay of the entry each other-lay room stands for. Every index must lie
// in the rooms.
LayChoice lays_of_other_lay_rooms(std::span<const OtherLayRoom> others,
                                  std::span<const LaidRoom> rooms);

// 1 for each room that equals one of its shifted variants (same lay and
// strips), else 0.
std::vector<std::uint8_t> rooms_matching_shifts(std::span<const LaidRoom> rooms,
                                                std::span<const std::vector<LaidRoom>> shifted);

// The choice laid out, merged into the base rooms (a base entry stays where
// the new one has its lay and strips), nested plainly and through the split
// pass per seam pay, restricted to room `room` when asked; the stepwise
// pick's length and layout (the largest length and the merged rooms uncut
// when nothing is picked).
std::pair<Length, CarpetLayout> try_lay_choice(
    const plan::Plan& plan, std::span<const LaidRoom> rooms, std::span<const OtherLayRoom> others,
    const LayoutRules& rules, const std::optional<job::Layout>& layout, const LayChoice& choice,
    std::span<const LaidRoom> base, bool restrict, std::size_t room);

// The trial picked (stepwise or from the fewest seams) with its narrow
// strips re-cut, gap filling allowed, and nested again with its switches.
std::optional<ArrangementTrial> renest_picked_trial(std::span<const ArrangementTrial> trials,
                                                    std::uint16_t seam_pay,
                                                    const LayoutRules& rules, bool stepwise);

// main: the draft itself (movable trials, shifted room lists and the last
// sweep); false for its alternative.
RollTrials cut_draft_onto_roll(const plan::Plan& plan, const CarpetDraft& draft,
                               const std::optional<job::Layout>& layout, std::uint64_t thread_count,
                               bool main);

}  // namespace trials
}  // namespace plyfold::layout
