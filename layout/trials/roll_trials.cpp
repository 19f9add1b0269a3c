/*
 * Turns one carpet draft into an ordered list of nested trials and two picks from it.
 * cut_draft_onto_roll drives the work: it settles the lays to try, builds a room list for each,
 * hands the lists to the arrangement trials and appends what comes back to one growing list. The
 * stepwise pick is made partway, from the trials gathered so far; the movable, shifted, swept and
 * renested ones join afterwards, and the final pick sees the whole list. Trials are only appended,
 * so the count taken at the stepwise pick keeps marking the front part that pick was made from.
 */
#include "layout/trials/roll_trials.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

#include "layout/drafts/arrangement_trials.hpp"
#include "layout/drafts/draft.hpp"
#include "layout/drafts/passes.hpp"
#include "layout/drafts/steps.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/trials/parallel_trials.hpp"

namespace plyfold::layout {
inline namespace trials {

namespace {

// Compares the lay and the strips alone, so entries that differ only in their number, notes or lay
// reason still count as the same.
bool same_lay_and_strips(const LaidRoom& a, const LaidRoom& b) {
  return a.lay == b.lay && a.strips == b.strips;
}

// The pointer leads into the plan and lasts only as long as the plan's groups and rooms do. The
// group is checked before it is indexed; a reference out of range gives null.
const plan::PlanRoom* plan_room_at(const plan::Plan& plan, const plan::RoomRef& ref) {
  if (ref.group >= plan.groups.size()) return nullptr;
  const plan::PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return nullptr;
  return &group.rooms[ref.room];
}

// The two flags are the core switch, on, and the stairs option, off, in the order an
// ArrangementTrial holds them.
CarpetLayout plain_layout(std::span<const LaidRoom> rooms, const LayoutRules& rules) {
  return nest_without_passes({rooms.begin(), rooms.end()}, rules, true, false);
}

void append(std::vector<ArrangementTrial>& to, std::vector<ArrangementTrial>&& from) {
  for (ArrangementTrial& t : from) to.push_back(std::move(t));
}

// The rooms already laid out for a choice (and mask), with the rooms whose
// lay is one of their shift lays marked, laid out again with those marks;
// none when none is marked.
std::optional<std::vector<LaidRoom>> shifted_room_list(const plan::Plan& plan,
                                                       const CarpetDraft& draft,
                                                       const std::optional<job::Layout>& layout,
                                                       const LayChoice& choice,
                                                       std::span<const LaidRoom> laid) {
  // One mark per laid room. The loop ends at the shorter list, so a room with no entry in
  // shift_lays keeps its 0.
  std::vector<std::uint8_t> marks(laid.size(), 0);
  bool any = false;
  for (std::size_t i = 0; i < laid.size() && i < draft.shift_lays.size(); ++i) {
    const auto& lays = draft.shift_lays[i];
    if (std::find(lays.begin(), lays.end(), laid[i].lay) != lays.end()) {
      marks[i] = 1;
      any = true;
    }
  }
  // With no mark set, the call below would swap in no variant and only give the plain rooms of the
  // choice again.
  if (!any) return std::nullopt;
  return rooms_for_lay_choice_with_shifts(plan, draft.rooms, draft.other_lay_rooms, choice,
                                          draft.rules, layout, draft.shifted, marks);
}

}  // namespace

std::vector<LaidRoom> rooms_for_lay_choice(const plan::Plan& plan, std::span<const LaidRoom> rooms,
                                           std::span<const OtherLayRoom> others,
                                           const LayChoice& choice, const LayoutRules& rules,
                                           const std::optional<job::Layout>& layout) {
  std::vector<LaidRoom> out(rooms.begin(), rooms.end());
  for (std::size_t k = 0; k < others.size() && k < choice.size(); ++k) {
    const OtherLayRoom& other = others[k];
    // Where asserts are compiled out, the test after it skips the entry, so nothing is written
    // past the end of the rooms.
    assert(other.index < out.size() && "an other-lay room stands for an entry of the rooms");
    if (other.index >= out.size()) continue;
    LaidRoom& entry = out[static_cast<std::size_t>(other.index)];
    const std::uint8_t wanted = choice[k];
    if (entry.lay == wanted) continue;
    if (other.room.lay == wanted) {
      entry = other.room;
      continue;
    }
    // Only reached when neither the entry nor the other-lay room has the wanted lay. If the
    // reference leads to no plan room, the entry stays in its present lay, so the result can then
    // differ from the choice.
    const plan::PlanRoom* room = plan_room_at(plan, other.room_ref);
    if (room == nullptr) continue;
    // The room laid again takes over the number of the entry it replaces, so the numbering of the
    // list does not change.
    entry =
        draft_room(*room, other.room_ref, entry.number, rules, layout, other.anchor, wanted, false);
  }
  return out;
}

std::vector<LaidRoom> rooms_for_lay_choice_with_shifts(
    const plan::Plan& plan, std::span<const LaidRoom> rooms, std::span<const OtherLayRoom> others,
    const LayChoice& choice, const LayoutRules& rules, const std::optional<job::Layout>& layout,
    std::span<const std::vector<LaidRoom>> shifted, std::span<const std::uint8_t> mask) {
  // The choice has to be applied first: the variants are matched below against the lay each room
  // has after it.
  std::vector<LaidRoom> out = rooms_for_lay_choice(plan, rooms, others, choice, rules, layout);
  // A mask or variant list shorter than the rooms is allowed; the rooms past its end stay
  // unshifted.
  for (std::size_t i = 0; i < out.size() && i < mask.size() && i < shifted.size(); ++i) {
    if (mask[i] == 0) continue;
    const auto& variants = shifted[i];
    const auto it = std::find_if(variants.begin(), variants.end(),
                                 [&](const LaidRoom& v) { return v.lay == out[i].lay; });
    if (it != variants.end()) out[i] = *it;
  }
  return out;
}

LayChoice lays_of_other_lay_rooms(std::span<const OtherLayRoom> others,
                                  std::span<const LaidRoom> rooms) {
  LayChoice choice;
  choice.reserve(others.size());
  // The position in the choice is that of the other-lay room, not of the room it stands for:
  // indexes 4 and 1 give the lay of room 4, then that of room 1.
  for (const OtherLayRoom& other : others) {
    assert(other.index < rooms.size() && "an other-lay room stands for an entry of the rooms");
    choice.push_back(rooms[static_cast<std::size_t>(other.index)].lay);
  }
  return choice;
}

std::vector<std::uint8_t> rooms_matching_shifts(std::span<const LaidRoom> rooms,
                                                std::span<const std::vector<LaidRoom>> shifted) {
  // Both spans are cut to the shorter length before the comparison, so neither is indexed past its
  // end.
  const std::size_t n = std::min(rooms.size(), shifted.size());
  return shifted_variant_mask(rooms.first(n), shifted.first(n), 0, n);
}

std::pair<Length, CarpetLayout> try_lay_choice(
    const plan::Plan& plan, std::span<const LaidRoom> rooms, std::span<const OtherLayRoom> others,
    const LayoutRules& rules, const std::optional<job::Layout>& layout, const LayChoice& choice,
    std::span<const LaidRoom> base, bool restrict, std::size_t room) {
  const std::vector<LaidRoom> laid =
      rooms_for_lay_choice(plan, rooms, others, choice, rules, layout);
  std::vector<LaidRoom> combined(base.begin(), base.end());
  for (std::size_t i = 0; i < combined.size() && i < laid.size(); ++i) {
    // Where lay and strips agree, the base entry stays with whatever else it carries; otherwise
    // the fresh entry replaces it whole.
    if (!same_lay_and_strips(laid[i], combined[i])) combined[i] = laid[i];
  }
  const bool stairs = rooms_have_stairs(laid);
  std::vector<ArrangementTrial> trials;
  // This trial nests the fresh rooms and the ones in the loop nest the merged rooms, so the pick
  // weighs both. It also means the list has one trial before any seam pay is tried.
  trials.push_back({nest_without_passes(laid, rules, true, stairs), true, stairs});
  // An empty room means the split pass is not held to one room. The second field is the gap
  // filling, which stays off here and is turned on in renest_picked_trial.
  const SplitScope scope{restrict ? std::optional<std::size_t>(room) : std::nullopt, false};
  for (const std::uint16_t pay : trial_seam_pays(rules)) {
    trials.push_back(
        {nest_on_roll_timed(combined, rules, true, stairs, pay, scope, false), true, stairs});
  }
  const std::optional<std::size_t> pick = pick_trial_stepwise(trials, rules.seam_pay);
  // The largest length can never be below the best one so far, so the flip search rejects such a
  // choice without a special case.
  if (!pick) {
    CarpetLayout none;
    none.rooms = std::move(combined);
    none.rules = rules;
    return {std::numeric_limits<Length>::max(), std::move(none)};
  }
  CarpetLayout& picked = trials[*pick].layout;
  const Length length = picked.length;
  return {length, std::move(picked)};
}

std::optional<ArrangementTrial> renest_picked_trial(std::span<const ArrangementTrial> trials,
                                                    std::uint16_t seam_pay,
                                                    const LayoutRules& rules, bool stepwise) {
  const std::optional<std::size_t> pick = stepwise ? pick_trial_stepwise(trials, seam_pay)
                                                   : pick_trial_from_fewest_seams(trials, seam_pay);
  if (!pick) return std::nullopt;
  const ArrangementTrial& trial = trials[*pick];
  // Works on a copy, as the split pass changes the rooms in place and the picked trial must stay
  // in the list as it was.
  std::vector<LaidRoom> rooms = trial.layout.rooms;
  split_strips_in_scope(rooms, rules, trial.try_core, trial.stairs_option, seam_pay,
                        SplitScope{std::nullopt, true});
  return ArrangementTrial{
      nest_without_passes(std::move(rooms), rules, trial.try_core, trial.stairs_option),
      trial.try_core, trial.stairs_option};
}

RollTrials cut_draft_onto_roll(const plan::Plan& plan, const CarpetDraft& draft,
                               const std::optional<job::Layout>& layout, std::uint64_t thread_count,
                               bool main) {
  clear_layout_memo();
  clear_nest_memo();
  const LayoutRules& rules = draft.rules;
  const std::span<const OtherLayRoom> others = draft.other_lay_rooms;
  // The lays the draft came with. They seed the combinations, and in the flip search they tell
  // whether the search ended on lays not yet put through the trials.
  const LayChoice initial = lays_of_other_lay_rooms(others, draft.rooms);
  const std::size_t n = others.size();
  // Collects the main trials, while b holds back the movable ones, so that the stepwise pick
  // further down does not see them.
  std::vector<ArrangementTrial> a;
  std::vector<ArrangementTrial> b;
  std::vector<std::vector<LaidRoom>> shifted_lists;

  if (n >= most_enumerated) {
    PlacedTrials placed = piece_arrangement_trials_parallel(draft.rooms, rules, thread_count, main);
    append(a, std::move(placed.main));
    append(b, std::move(placed.movable));
    const std::optional<std::size_t> first = pick_trial_stepwise(a, rules.seam_pay);
    // The search starts from the rooms of the best trial so far, or from the draft's rooms when
    // there is none. Its lays are read from those same rooms, so both describe one state.
    std::vector<LaidRoom> base = first ? a[*first].layout.rooms : draft.rooms;
    LayChoice current = lays_of_other_lay_rooms(others, base);
    // Measures the starting lays by the same routine as the flips, so the lengths compared below
    // are of one kind. No room restriction applies yet.
    auto [best, tried] =
        try_lay_choice(plan, draft.rooms, others, rules, layout, current, base, false, 0);
    base = std::move(tried.rooms);
    // At most two passes, so with five rooms the search makes at most 1 + 2 * 5 = 11 tries. A pass
    // that improves nothing ends it early, as a second one would repeat the same flips.
    for (int pass = 0; pass < 2; ++pass) {
      bool improved = false;
      for (std::size_t i = 0; i < n; ++i) {
        LayChoice flipped = current;
        flipped[i] = flipped[i] == lay_along_x ? lay_along_y : lay_along_x;
        auto [length, flip] = try_lay_choice(plan, draft.rooms, others, rules, layout, flipped,
                                             base, true, static_cast<std::size_t>(others[i].index));
        // Strictly shorter only: a tie keeps the present lays. An accepted flip is at once the
        // start for the next room in the same pass.
        if (length < best) {
          current = std::move(flipped);
          base = std::move(flip.rooms);
          best = length;
          improved = true;
        }
      }
      if (!improved) break;
    }
    // Only the lays found go on, not the layouts the search nested; they are laid out again from
    // the draft and get the full trials. If the lays are back at the draft's own, that list has
    // already been tried.
    if (current != initial) {
      const std::vector<LaidRoom> rooms =
          rooms_for_lay_choice(plan, draft.rooms, others, current, rules, layout);
      PlacedTrials again = piece_arrangement_trials_parallel(rooms, rules, thread_count, main);
      append(a, std::move(again.main));
      append(b, std::move(again.movable));
    }
  } else {
    // Fewer than five rooms here, so the range ends at 16 at most: 1, 2, 4, 8 or 16 for none to
    // four rooms. The shift mask starts out all zero.
    const std::vector<std::uint8_t> clear(draft.rooms.size(), 0);
    const std::vector<LayCombination> combinations =
        lay_mask_combinations(initial, clear, 0, std::uint64_t{1} << n);
    std::vector<std::vector<LaidRoom>> lists;
    lists.reserve(combinations.size());
    for (const LayCombination& c : combinations) {
      lists.push_back(rooms_for_lay_choice_with_shifts(plan, draft.rooms, others, c.choice, rules,
                                                       layout, draft.shifted, c.shift_mask));
      // Gathered now but tried only after the stepwise pick, so the shifted rooms cannot affect
      // that pick.
      if (main) {
        if (auto list = shifted_room_list(plan, draft, layout, c.choice, lists.back())) {
          shifted_lists.push_back(std::move(*list));
        }
      }
    }
    for (PlacedTrials& placed : arrange_room_lists(lists, rules, thread_count, main)) {
      append(a, std::move(placed.main));
      append(b, std::move(placed.movable));
    }
  }

  if (auto renested = renest_picked_trial(a, rules.seam_pay, rules, true)) {
    a.push_back(std::move(*renested));
  }
  RollTrials out;
  out.main = main;
  // Taken after the renested trial was added, so that one is counted too.
  out.stepwise_count = a.size();
  const std::optional<std::size_t> stepwise = pick_trial_stepwise(a, rules.seam_pay);
  out.stepwise_pick = stepwise ? a[*stepwise].layout : plain_layout(draft.rooms, rules);

  // The enumeration made its shifted lists one combination at a time; after a flip search there
  // are none yet, so one is made here for the lays of the stepwise pick.
  if (main && n >= most_enumerated && stepwise) {
    const std::vector<LaidRoom>& rooms = a[*stepwise].layout.rooms;
    const LayChoice choice = lays_of_other_lay_rooms(others, rooms);
    const std::vector<std::uint8_t> mask = rooms_matching_shifts(rooms, draft.shifted);
    const std::vector<LaidRoom> laid = rooms_for_lay_choice_with_shifts(
        plan, draft.rooms, others, choice, rules, layout, draft.shifted, mask);
    if (auto list = shifted_room_list(plan, draft, layout, choice, laid)) {
      shifted_lists.push_back(std::move(*list));
    }
  }
  std::vector<ArrangementTrial> c;
  // Lists exist only when main is set, so the fixed true asks for no movable trials on behalf of
  // the alternative.
  for (PlacedTrials& placed : arrange_room_lists(shifted_lists, rules, thread_count, true)) {
    append(c, std::move(placed.main));
    append(c, std::move(placed.movable));
  }
  // The order is now main trials with the first renested one, then movable, then shifted.
  append(a, std::move(b));
  append(a, std::move(c));

  if (main) {
    if (const auto pick = pick_trial_from_fewest_seams(a, rules.seam_pay)) {
      const ArrangementTrial& trial = a[*pick];
      std::vector<LaidRoom> rooms = trial.layout.rooms;
      const auto strips = movable_strips(rooms);
      sweep_strip_splits(rooms, strips, rules, trial.try_core, trial.stairs_option);
      // A sweep that changed nothing would only add a copy of a trial already in the list.
      if (rooms != trial.layout.rooms) {
        // The trial is a reference into a, and adding to a may move its elements; it must not be
        // read once push_back has run.
        const bool core = trial.try_core;
        const bool stairs = trial.stairs_option;
        a.push_back({nest_without_passes(std::move(rooms), rules, core, stairs), core, stairs});
      }
    }
  }
  if (auto renested = renest_picked_trial(a, rules.seam_pay, rules, false)) {
    a.push_back(std::move(*renested));
  }
  // Picked afresh, since the renested trial competes with the others and does not win by being
  // last.
  const std::optional<std::size_t> last = pick_trial_from_fewest_seams(a, rules.seam_pay);
  out.final_pick = last ? a[*last].layout : plain_layout(draft.rooms, rules);
  // Both picks are copies, so the list can be moved out once they are set.
  out.trials = std::move(a);
  return out;
}

}  // namespace trials
}  // namespace plyfold::layout
