#pragma once
// The fixed series of arrangement trials a carpet's laid rooms go through
// on the roll: the plain nesting, then for each seam pay a trial without
// and one with the nesting core (and, when stairs may share cuts, two with
// both switches on), and the movable-piece trials when asked for. Every
// trial is handed back; the caller picks.
//
// The rooms are never changed: each trial works on its own copy. Nothing
// fails. Runs on the calling thread and measures through its memos.
#include <cstdint>
#include <span>
#include <vector>

#include "layout/drafts/trial_pickers.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// The main trials, in the order run, and the movable trials (empty unless
// asked for).
struct PlacedTrials {
  std::vector<ArrangementTrial> main;
  std::vector<ArrangementTrial> movable;

  friend bool operator==(const PlacedTrials&, const PlacedTrials&) = default;
};

// Some room is a flight (lay reason 3).
bool rooms_have_stairs(std::span<const LaidRoom> rooms);
// Some room is a flight and the rules let stairs share cuts.
bool stairs_may_mix(std::span<const LaidRoom> rooms, const LayoutRules& rules);
// 0, then the rules' seam pay when it is not 0.
std::vector<std::uint16_t> trial_seam_pays(const LayoutRules& rules);

PlacedTrials piece_arrangement_trials(std::span<const LaidRoom> rooms, const LayoutRules& rules,
                                      bool movable);

}  // namespace drafts
}  // namespace plyfold::layout
