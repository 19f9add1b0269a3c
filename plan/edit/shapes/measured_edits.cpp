/*
 * Turns edits of measured rooms and stair treads into undoable changes of the job. Reshaping a
 * room and putting a number back both build a changed copy of the job and pass it to
 * apply_measured_change, which solves it and swaps it in only when the numbers fit. Because marks
 * are shared between rooms, that method also tells the user which other rooms moved. Tread
 * thickness skips the solver and is stored in one of two places, depending on whether the stairs
 * are drawn or measured.
 */
#include "plan/edit/shapes/measured_edits.hpp"

#include <algorithm>

#include "job/checks/lookup.hpp"
#include "job/details.hpp"
#include "plan/edit/facts/mark_queries.hpp"
#include "plan/edit/facts/number_edits.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/shapes/measured_reshape.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/undo.hpp"
#include "solve/solve_job.hpp"
#include "solve/solve_words.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

// A room without an id goes by its name. The result refers to the room's own string, so it lasts
// only as long as the room does.
const std::string& room_key(const job::Room& room) { return room.id ? *room.id : room.name; }

// The keys of the section's other rooms that stand on a changed mark, each
// once, in the order first met.
std::vector<std::string> rooms_moved_with(const job::Job& changed,
                                          const std::vector<NumberKey>& keys,
                                          std::string_view edited) {
  std::vector<std::string> out;
  for (const NumberKey& key : keys) {
    const std::vector<std::string> ids{key.mark};
    for (const job::Section& section : changed.sections) {
      if (section.id != key.section) continue;
      for (const job::Room& room : section.rooms) {
        const std::string& name = room_key(room);
        // The edited room is left out, as the user already knows it changed. When a number is put
        // back no room is named as edited, so the rooms standing on the mark are all listed.
        if (name == edited || !room_uses_ids(room, ids)) continue;
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
      }
    }
  }
  return out;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

}  // namespace

std::expected<Ring, RefusalCode> room_corners_for_edit(const PlanEditor& editor,
                                                       std::string_view id) {
  // The drawn lookup decides first: a drawn id whose corners can't be had is refused, not looked
  // for among the measured rooms.
  if (job::find_drawn_room(editor.job, id)) {
    auto corners = drawn_room_corners(editor, id);
    if (!corners) return std::unexpected(RefusalCode::nothing_to_do);
    return std::move(*corners);
  }
  const PlanRoom* room = plan_room_by_id(editor.plan, id);
  if (!room || room_kind(*room) != RoomKind::measured)
    return std::unexpected(RefusalCode::nothing_to_do);
  // This is the solved outline that measured_reshape_change later compares with the new corners
  // one by one, so a caller has to keep their number and order.
  return room->outline;
}

std::vector<RoomMark> room_marks(const PlanEditor& editor, std::string_view id) {
  const auto at = job::find_measured_room(editor.job, id);
  if (!at) return {};
  const job::Section& section = editor.job.sections[at->section];
  const std::vector<std::string> used = room_ref_ids(section.rooms[at->room]);
  std::vector<RoomMark> out;
  for (ChangedMark& c : changed_marks_of_room(editor.job, section, used)) {
    // The changed-mark list carries no axis, so it is read from the section's own mark. This
    // counts on the list naming only marks of this section.
    const auto mark = std::find_if(section.marks.begin(), section.marks.end(),
                                   [&](const job::Mark& m) { return m.id == c.mark; });
    out.push_back({std::move(c.section), std::move(c.mark), std::move(c.measured),
                   std::move(c.changed), mark->axis});
  }
  return out;
}

RefusalCode reshape_measured_room(PlanEditor& editor, std::string_view id,
                                  const std::vector<geom::PlanPoint>& corners) {
  auto changed = measured_reshape_change(editor.job, editor.plan, id, corners);
  if (!changed) {
    // Only some refusals carry a sentence; for the others the message already in the editor stays
    // and the code speaks alone.
    if (changed.error().sentence) editor.message = changed.error().sentence;
    return changed.error().code;
  }
  return apply_measured_change(editor, std::move(*changed), id);
}

RefusalCode apply_measured_change(PlanEditor& editor, job::Job changed, std::string_view id) {
  // The changed job is solved before anything is recorded, with the shop's settings worked in. On
  // failure the editor's job is untouched and only the message differs.
  const solve::SolvedJob solved =
      solve::solve_job(changed, job::effective_settings(changed.settings, editor.shop_settings));
  if (const solve::SolveFailure* failure = solved.failure()) {
    std::string text = "Not done: the other measured numbers don't fit that. ";
    if (!failure->problems.empty()) text += solve::solve_problem_text(failure->problems.front());
    editor.message = std::move(text);
    return RefusalCode::numbers_refuse;
  }
  // The changed keys come from comparing the old job with the new overrides, so they and the list
  // of moved rooms must be worked out before the edit below replaces the one and moves the other
  // away.
  const std::vector<NumberKey> keys = changed_number_keys(editor.job, changed.overrides);
  const std::vector<std::string> moved = rooms_moved_with(changed, keys, id);
  const std::string label = id.empty() ? std::string("put back a measured number")
                                       : "a measured number on " + room_name_for_id(editor, id);
  const bool recorded =
      edit_job_with_undo(editor, label, [&](job::Job& job) { job = std::move(changed); });
  // The sentence is set only when a step was recorded, yet the result is done either way.
  if (recorded && !moved.empty())
    editor.message =
        "Changed a measured number that " + joined(moved) + " uses too: it changed with it.";
  return RefusalCode::done;
}

RefusalCode put_back_measured_number(PlanEditor& editor, std::string_view section,
                                     std::string_view mark) {
  // The work is done on a clone because the measured number may no longer fit beside the other
  // changed ones, and the solver can still refuse it.
  job::Job copy = job::clone_job(editor.job);
  if (copy.overrides) {
    remove_changed_number(*copy.overrides, section, mark);
    // A list with nothing in it is made absent, so a job with its last changed number put back
    // holds no overrides at all.
    if (copy.overrides->empty()) copy.overrides.reset();
  }
  return apply_measured_change(editor, std::move(copy), {});
}

std::expected<bool, RefusalCode> set_tread_thickness(
    PlanEditor& editor, std::string_view id,
    const std::optional<units::TypedThickness>& thickness) {
  const auto drawn = job::find_drawn_room(editor.job, id);
  // An id that is no drawn room may still be a measured flight. Its thickness belongs in the job's
  // details, while drawn stairs keep theirs in the room itself.
  if (!drawn) {
    for (const job::Section& section : editor.job.sections) {
      if (!section.flights) continue;
      for (const job::Flight& flight : *section.flights) {
        if (flight.id != id) continue;
        return edit_job_with_undo(
            editor, "tread thickness on " + std::string(id),
            [&](job::Job& job) { store_tread_thickness(job, id, thickness); });
      }
    }
    return std::unexpected(RefusalCode::nothing_to_do);
  }
  const job::DrawnRoom& room = (*editor.job.drawn)[*drawn];
  // A drawn room without a flight is not stairs and has nowhere to hold a thickness.
  if (!room.flight) return std::unexpected(RefusalCode::nothing_to_do);
  // The position is passed on, not the room reference above, because the edit must write to the
  // job it is handed.
  const std::size_t at = *drawn;
  return edit_job_with_undo(editor, "tread thickness on " + room.name, [&](job::Job& job) {
    (*job.drawn)[at].flight->tread_thickness = thickness;
  });
}

void store_tread_thickness(job::Job& job, std::string_view id,
                           const std::optional<units::TypedThickness>& thickness) {
  // Works on a copy of the list, or on an empty one when the job has none, and puts it back at the
  // end.
  std::vector<job::PlacedDetails> details = job.details.value_or(std::vector<job::PlacedDetails>{});
  auto entry = std::find_if(details.begin(), details.end(),
                            [&](const job::PlacedDetails& d) { return d.room == id; });
  if (entry == details.end()) {
    details.push_back(job::new_room_details(std::string(id)));
    // push_back may move the whole list in memory, so the entry is found again from the new end.
    entry = details.end() - 1;
  }
  entry->tread_thickness = thickness;
  // Clearing the thickness of a flight that had no entry passes through here as well: the entry
  // just added holds nothing and is taken out again. The entry must not be used after the erase.
  if (job::placed_details_empty(*entry)) details.erase(entry);
  if (details.empty())
    job.details.reset();
  else
    job.details = std::move(details);
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
