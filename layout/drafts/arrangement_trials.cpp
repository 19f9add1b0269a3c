/*
 * Runs one set of laid rooms through a fixed series of nestings and collects the results unjudged.
 * Two switches steer each nesting: the nesting core, and cuts shared with stairs; each trial
 * records both beside its layout. With a seam pay of 20 and stairs that may mix, the main list
 * holds 1 + 2 × 4 = 9 trials; with neither it holds 3.
 */
#include "layout/drafts/arrangement_trials.hpp"

#include <algorithm>
#include <utility>

#include "layout/drafts/passes.hpp"

namespace plyfold::layout {
inline namespace drafts {

namespace {

// The nesting functions take their rooms by value, so the caller's span is copied afresh for each
// trial.
std::vector<LaidRoom> copy_of(std::span<const LaidRoom> rooms) {
  return {rooms.begin(), rooms.end()};
}

CarpetLayout nest_every_room(std::vector<LaidRoom> rooms, const LayoutRules& rules, bool try_core,
                             bool stairs_option, std::uint16_t seam_pay) {
  return nest_on_roll_timed(std::move(rooms), rules, try_core, stairs_option, seam_pay,
                            SplitScope{}, true);
}

}  // namespace

bool rooms_have_stairs(std::span<const LaidRoom> rooms) {
  return std::any_of(rooms.begin(), rooms.end(),
                     [](const LaidRoom& room) { return room.lay_reason == reason_flight; });
}

bool stairs_may_mix(std::span<const LaidRoom> rooms, const LayoutRules& rules) {
  return rules.settings.flight_share && rooms_have_stairs(rooms);
}

std::vector<std::uint16_t> trial_seam_pays(const LayoutRules& rules) {
  std::vector<std::uint16_t> pays{0};
  // A pay of 0 is already listed; adding it again would run the same trials twice.
  if (rules.seam_pay != 0) pays.push_back(rules.seam_pay);
  return pays;
}

PlacedTrials piece_arrangement_trials(std::span<const LaidRoom> rooms, const LayoutRules& rules,
                                      bool movable) {
  const bool stairs = rooms_have_stairs(rooms);
  const bool mix = stairs_may_mix(rooms, rules);
  PlacedTrials out;
  if (movable) {
    out.movable.push_back(
        {nest_with_movable_pieces(copy_of(rooms), rules, true, false), true, false});
    if (mix) {
      out.movable.push_back(
          {nest_with_movable_pieces(copy_of(rooms), rules, true, true), true, true});
    }
  }
  // This one follows the presence of stairs alone, not flight_share.
  out.main.push_back({nest_without_passes(copy_of(rooms), rules, true, stairs), true, stairs});
  for (const std::uint16_t pay : trial_seam_pays(rules)) {
    CarpetLayout without_core = nest_every_room(copy_of(rooms), rules, false, false, pay);
    CarpetLayout with_core = nest_every_room(copy_of(rooms), rules, true, false, pay);
    // Must be filled before both layouts are moved into the list below; the last mixed trial
    // starts from these already nested rooms instead of the originals.
    std::vector<LaidRoom> kept;
    if (mix) {
      // Ties keep the trial without the core.
      kept = with_core.length < without_core.length ? with_core.rooms : without_core.rooms;
    }
    out.main.push_back({std::move(without_core), false, false});
    out.main.push_back({std::move(with_core), true, false});
    if (mix) {
      out.main.push_back({nest_every_room(copy_of(rooms), rules, true, true, pay), true, true});
      out.main.push_back({nest_every_room(std::move(kept), rules, true, true, pay), true, true});
    }
  }
  return out;
}

}  // namespace drafts
}  // namespace plyfold::layout
