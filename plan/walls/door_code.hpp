#pragma once
// Two things about a door that the properties panel sets: its door code
// (what lies beyond it, kept in the opening's or drawn door's `to`) and,
// for a measured room's door, its carpet edge (a measured mark near the
// door on its wall line, kept in the opening's `edge`). Both change the
// numbers the plan is built from, so each is checked by solving again, and
// each is one undo step named after the room. The pending label is left as
// it was found, whatever the answer.
//
// Thread rule: the editor's thread only.
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/room_door_edits.hpp"

namespace plyfold::plan::walls {

// The door's code set, or cleared with none. Answers whether a step was
// recorded. "door code on <room>".
std::expected<bool, RefusalCode> set_door_code(PlanEditor& editor, const DoorReference& door,
                                               std::optional<std::string> code);

// One place the carpet can stop in a doorway: a mark of the room's
// section or a number the measure-sheet reader could not place, lying just
// past the door's wall line.
struct TransitionAcross {
  std::string id;
  std::string value;                 // the measured value as written
  std::optional<std::string> floor;  // the floor on the far side
  std::int64_t beyond = 0;           // sixteenths past the wall line

  bool operator==(const TransitionAcross&) const = default;
};

// The first choice with that id.
std::optional<TransitionAcross> take_entry_by_name(std::span<const TransitionAcross> choices,
                                                   std::string_view id);

// The opening's carpet edge set to the choice named `choice`, out of the
// door's `choices`. A reader's unplaced number chosen becomes a mark of
// the room's section first, under a fresh id when its own is taken.
// "carpet edge on <room>"; numbers_refuse when the sheet no longer solves.
RefusalCode set_carpet_edge(PlanEditor& editor, std::string_view room, std::uint64_t opening,
                            std::string_view choice, std::span<const TransitionAcross> choices);

}  // namespace plyfold::plan::walls
