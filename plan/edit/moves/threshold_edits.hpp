#pragma once
// The installer's notes on a door of the job: the threshold of an
// exterior door (what it leads to, the sill, its rise, the door bottom,
// the transition) and the floor heights across the doorway. Each edit is
// one undo step, "threshold on <room>" or "heights on <room>" (the room
// by the plan's name for its id, or the id itself), unless an outer
// command's label is pending; a change that leaves the door as it was
// records nothing. They work alike on a drawn room's door and on a
// measured room's opening, named by the door reference.
//
// Refused with the job untouched: a locked room (4); a room that isn't
// there, a drawn room whose corners can't be read, or a door past the end
// of its room's list (1). These edits move no door, so the room is not
// worked out again: a drawn room whose doors already overhang still takes
// its notes.
//
// A threshold edit on a door without a threshold drops its value, still
// puts the door's kind in its short form (a kind written "door" becomes
// unset, which may record a step), and answers 1.
//
// Interface thread, like every edit of the open job; apply_heights_change
// is pure.
#include <expected>
#include <optional>
#include <string>
#include <variant>

#include "job/sheet.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/room_door_edits.hpp"
#include "units/thick.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

using DoorAnswer = std::expected<bool, RefusalCode>;  // true: a step was recorded

DoorAnswer set_threshold_leads_to(PlanEditor& editor, const walls::DoorReference& pick,
                                  std::optional<std::string> value);
DoorAnswer set_threshold_sill(PlanEditor& editor, const walls::DoorReference& pick,
                              std::optional<job::Sill> value);
// The sill becomes "other" with these words.
DoorAnswer set_threshold_sill_words(PlanEditor& editor, const walls::DoorReference& pick,
                                    std::string words);
DoorAnswer set_threshold_rise(PlanEditor& editor, const walls::DoorReference& pick,
                              std::optional<units::TypedThickness> value);
DoorAnswer set_threshold_door_bottom(PlanEditor& editor, const walls::DoorReference& pick,
                                     std::optional<units::TypedThickness> value);
DoorAnswer set_threshold_transition(PlanEditor& editor, const walls::DoorReference& pick,
                                    std::optional<std::string> value);

// One change to a door's heights: the part it replaces and its value.
struct OtherSideThickness {
  std::optional<units::TypedThickness> value;
};
struct OtherSideWords {
  std::optional<std::string> value;
};
struct ThereNowWords {
  std::optional<std::string> value;
};
struct ThereNowThickness {
  std::optional<units::TypedThickness> value;
};
struct Molding {
  std::optional<std::string> value;
};
using HeightsChange =
    std::variant<OtherSideThickness, OtherSideWords, ThereNowWords, ThereNowThickness, Molding>;

// The change on the door's heights in place: a side it names is made when
// absent, its part replaced, and the whole tidied (texts trimmed, blanks
// and empty sides dropped, no heights left when nothing is).
void apply_heights_change(const HeightsChange& change, std::optional<job::Heights>& heights);

DoorAnswer edit_door_change(PlanEditor& editor, const walls::DoorReference& pick,
                            const HeightsChange& change);

}  // namespace moves
}  // namespace plyfold::plan::edit
