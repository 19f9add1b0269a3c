/*
 * Changes the threshold and the heights recorded on a door, whether it belongs to a drawn room or
 * is an opening of a measured one. Everything goes through edit_picked_door, which finds the
 * record, applies the caller's change and commits it under one label. The threshold setters reach
 * it by way of edit_threshold, which adds the rule for doors without a threshold, while heights go
 * to it directly. The changes are generic lambdas because the two kinds of door are separate
 * records.
 */
#include "plan/edit/moves/threshold_edits.hpp"

#include <utility>

#include "job/checks/lookup.hpp"
#include "job/derived/makeup.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/walls/door_checks.hpp"

namespace plyfold::plan::edit {
inline namespace moves {
namespace {

// The door the reference names, changed on a copy and committed under the
// label; `change` is called with the door record (a drawn room's door or a
// measured room's opening).
template <typename Change>
DoorAnswer edit_picked_door(PlanEditor& editor, const walls::DoorReference& pick,
                            std::string_view what, Change&& change) {
  const std::string label = std::string(what) + " on " + room_name_for_id(editor, pick.room);
  // The lambda gives back either a refusal or whether the job changed, and both branches use the
  // same label.
  return with_undo_label(editor, label, [&]() -> DoorAnswer {
    if (pick.drawn) {
      if (job::is_locked(editor.job, pick.room)) return std::unexpected(RefusalCode::locked);
      const std::optional<std::size_t> at = job::find_drawn_room(editor.job, pick.room);
      if (!at) return std::unexpected(RefusalCode::nothing_to_do);
      if (!drawn_room_corners(editor, pick.room)) {
        return std::unexpected(RefusalCode::nothing_to_do);
      }
      // The room is changed as a copy and handed over whole, so the refusals around it leave the
      // job alone.
      job::DrawnRoom room = (*editor.job.drawn)[*at];
      // The reference carries only an index, so it is checked against the doors the room has now.
      if (!room.doors || pick.door >= room.doors->size()) {
        return std::unexpected(RefusalCode::nothing_to_do);
      }
      change((*room.doors)[pick.door]);
      return edit_drawn_room_with_undo(editor, label, std::move(room));
    }
    // Measured rooms have their own check, which supplies both the position in the job and the
    // reason for a refusal.
    const std::expected<job::RoomPosition, RefusalCode> place =
        walls::measured_room_for_edit(editor, pick.room);
    if (!place) return std::unexpected(place.error());
    // The edit itself reports only whether something changed, so this flag tells a missing
    // opening, which is refused, from a change that made no difference, which is answered as
    // false.
    bool found = false;
    const bool changed = edit_job_with_undo(editor, label, [&](job::Job& job) {
      job::Room& room = job.sections[place->section].rooms[place->room];
      if (!room.openings || pick.door >= room.openings->size()) return;
      found = true;
      change((*room.openings)[pick.door]);
    });
    if (!found) return std::unexpected(RefusalCode::nothing_to_do);
    return changed;
  });
}

// A threshold field set; a door without a threshold keeps none, but its
// kind still takes its short form.
template <typename Set>
DoorAnswer edit_threshold(PlanEditor& editor, const walls::DoorReference& pick, Set&& set) {
  bool had_threshold = false;
  const DoorAnswer answer = edit_picked_door(editor, pick, "threshold", [&](auto& door) {
    // The threshold lives in `exterior`; without one the setter is not called at all.
    had_threshold = door.exterior.has_value();
    if (had_threshold) set(*door.exterior);
    // An absent kind stands for a plain door, so the written-out form is dropped.
    if (door.kind == job::DoorKind::door) door.kind.reset();
  });
  // A refusal goes first with its own code, because the flag is still false when the door was
  // never reached.
  if (!answer) return answer;
  // Asked after the edit has run, so the answer is nothing_to_do even where the kind was just
  // shortened.
  if (!had_threshold) return std::unexpected(RefusalCode::nothing_to_do);
  return answer;
}

// Creates the side on first use, so that setting its words or its thickness alone works on a door
// with no such note yet.
job::Noted& side_of(std::optional<job::Noted>& side) {
  if (!side) side = job::Noted{};
  return *side;
}

}  // namespace

// An empty value clears the field; the same holds for the sill, the rise, the door bottom and the
// transition below.
DoorAnswer set_threshold_leads_to(PlanEditor& editor, const walls::DoorReference& pick,
                                  std::optional<std::string> value) {
  return edit_threshold(editor, pick, [&](job::Threshold& t) { t.leads_to = std::move(value); });
}

DoorAnswer set_threshold_sill(PlanEditor& editor, const walls::DoorReference& pick,
                              std::optional<job::Sill> value) {
  return edit_threshold(editor, pick, [&](job::Threshold& t) { t.sill = std::move(value); });
}

// The words replace the whole sill, including one picked before; clearing it is left to
// set_threshold_sill.
DoorAnswer set_threshold_sill_words(PlanEditor& editor, const walls::DoorReference& pick,
                                    std::string words) {
  return edit_threshold(editor, pick,
                        [&](job::Threshold& t) { t.sill = job::Sill::other(std::move(words)); });
}

DoorAnswer set_threshold_rise(PlanEditor& editor, const walls::DoorReference& pick,
                              std::optional<units::TypedThickness> value) {
  return edit_threshold(editor, pick, [&](job::Threshold& t) { t.rise = std::move(value); });
}

DoorAnswer set_threshold_door_bottom(PlanEditor& editor, const walls::DoorReference& pick,
                                     std::optional<units::TypedThickness> value) {
  return edit_threshold(editor, pick, [&](job::Threshold& t) { t.door_bottom = std::move(value); });
}

DoorAnswer set_threshold_transition(PlanEditor& editor, const walls::DoorReference& pick,
                                    std::optional<std::string> value) {
  return edit_threshold(editor, pick, [&](job::Threshold& t) { t.transition = std::move(value); });
}

// Works on a copy that starts blank when the door has no heights, and alters one value in it.
// OtherSideWords on a blank record creates other_side and sets its words, while there_now and the
// molding stay as they were.
void apply_heights_change(const HeightsChange& change, std::optional<job::Heights>& heights) {
  job::Heights h = heights.value_or(job::Heights{});
  std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, OtherSideThickness>) {
          side_of(h.other_side).thickness = c.value;
        } else if constexpr (std::is_same_v<C, OtherSideWords>) {
          side_of(h.other_side).words = c.value;
        } else if constexpr (std::is_same_v<C, ThereNowWords>) {
          side_of(h.there_now).words = c.value;
        } else if constexpr (std::is_same_v<C, ThereNowThickness>) {
          side_of(h.there_now).thickness = c.value;
        } else {
          // Takes every alternative not named above, so a new kind of HeightsChange needs its own
          // branch or it would be written to the molding.
          h.molding = c.value;
        }
      },
      change);
  // What is stored is the answer of clean_heights, not `h` itself, so a side that side_of created
  // for an empty value passes through it too.
  heights = job::clean_heights(std::move(h));
}

// Needs no threshold, unlike the setters above, and leaves the door's kind alone.
DoorAnswer edit_door_change(PlanEditor& editor, const walls::DoorReference& pick,
                            const HeightsChange& change) {
  return edit_picked_door(editor, pick, "heights",
                          [&](auto& door) { apply_heights_change(change, door.heights); });
}

}  // namespace moves
}  // namespace plyfold::plan::edit
