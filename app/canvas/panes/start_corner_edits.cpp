/*
 * Moves the corner a room's numbers count from and words the outcome for the message strip. The
 * three commands share one path: the lock is tested, the undo and redo lengths are noted, a move
 * supplied by CanvasEditors runs, and start_corner_changed_text compares the lengths and reads the
 * new start back from the plan. The lengths have to be noted before the move, since a changed
 * length is what tells a real move from one that altered nothing.
 */
#include "app/canvas/panes/start_corner_edits.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/commands/refusal_text.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace panes {
namespace {

// Indexed by the box corner number; start_corner_changed_text takes a number of 4 or more as no
// box corner.
constexpr std::array<std::string_view, 4> box_corner_names{"lower left", "lower right",
                                                           "upper right", "upper left"};

const plan::PlanRoom& room_at(const plan::Plan& plan, plan::RoomRef ref) {
  return plan.groups[ref.group].rooms[ref.room];
}

// The job keeps a start corner of the room's own choosing.
bool has_own_start(const plan::PlanEditor& editor, std::string_view id) {
  // The list of starts is optional: a job without one holds no start for any room.
  if (!editor.job.starts) return false;
  return std::ranges::any_of(*editor.job.starts,
                             [&](const job::Start& start) { return start.room == id; });
}

std::string already_text(const plan::PlanRoom& room) {
  return room.name + ": its numbers count from this corner already.";
}

// The lock's sentence, when the room is locked.
bool refused_for_lock(screen::JobScreen& screen, std::string_view id) {
  // The code done means no lock stands in the way. Any other code is worded into the strip here,
  // so a caller that gets true returns at once and leaves that sentence standing.
  const plan::RefusalCode lock = plan::edit::lock_refusal(*screen.editor, id);
  if (lock == plan::RefusalCode::done) return false;
  screen.message_text = commands::edit_refusal_text(lock);
  return true;
}

}  // namespace

void start_corner_changed_text(screen::JobScreen& screen, std::string_view room_id,
                               std::size_t undo_before, std::size_t redo_before) {
  if (!screen.editor) return;
  const plan::PlanEditor& editor = *screen.editor;
  // The room is looked up afresh by id, as the edit made before this call may have changed the
  // plan.
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(editor.plan, room_id);
  if (!ref) return;
  const plan::PlanRoom& room = room_at(editor.plan, *ref);
  // A change in the length of either list counts as a move; only when both are as before did the
  // edit leave the start where it was.
  if (editor.undo_steps.size() == undo_before && editor.redo_steps.size() == redo_before) {
    screen.message_text = already_text(room);
    return;
  }
  // The box corner is tested first, since such a start lies outside the room and has no outline
  // corner number to show.
  const std::uint8_t box = plan::start_box_corner(editor.plan, *ref);
  if (box < box_corner_names.size()) {
    screen.message_text = room.name + ": its numbers now count from the " +
                          std::string(box_corner_names[box]) + " of its box, outside the room.";
  } else if (!room.start_corner && !has_own_start(editor, room_id)) {
    screen.message_text = room.name + ": its numbers count from the Measured start again.";
  } else {
    // Corners are stored from 0 and shown from 1: a stored 2 reads "corner 3". A start kept in the
    // job with no corner on the plan room reads "corner 1".
    screen.message_text = room.name + ": its numbers now count from corner " +
                          std::to_string(room.start_corner.value_or(0) + 1) + ".";
  }
}

void set_picked_start_corner(screen::JobScreen& screen, const CanvasEditors& editors) {
  if (!screen.editor) return;
  const std::optional<plan::RoomRef> ref =
      plan::walls::single_picked_room(screen.picked_rooms, screen.editor->plan);
  if (!ref) return;
  // Copied, so that the edit and the sentence after it don't lean on a string inside the plan
  // being edited.
  const std::string id = room_at(screen.editor->plan, *ref).id;
  if (refused_for_lock(screen, id)) return;
  const std::size_t undo = screen.editor->undo_steps.size();
  const std::size_t redo = screen.editor->redo_steps.size();
  // Without the editor's move there is nothing to report.
  if (!editors.set_start_corner) return;
  const plan::RefusalCode code = editors.set_start_corner(*screen.editor, id);
  // Here nothing_to_do isn't treated as a refusal: it goes on to start_corner_changed_text, where
  // unchanged lengths give the "already" sentence.
  if (code != plan::RefusalCode::done && code != plan::RefusalCode::nothing_to_do) {
    screen.message_text = commands::edit_refusal_text(code);
    return;
  }
  start_corner_changed_text(screen, id, undo, redo);
}

void drop_start_mark(screen::JobScreen& screen, std::string_view room_id, std::size_t corner,
                     const CanvasEditors& editors) {
  if (!screen.editor) return;
  const plan::Plan& plan = screen.editor->plan;
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, room_id);
  // An unknown room or a corner past the outline is dropped without a word, before the lock is
  // looked at.
  if (!ref || corner >= room_at(plan, *ref).outline.size()) return;
  if (refused_for_lock(screen, room_id)) return;
  const plan::PlanRoom& room = room_at(plan, *ref);
  const std::optional<std::size_t> on_start = plan::snap::start_corner_index(plan, *ref);
  // How the start is held decides the test. A start on the box, or one with nothing stored for the
  // room, is compared through start_corner_index; a start of the room's own goes by its stored
  // corner, a missing one counting as corner 0.
  bool already = false;
  if (plan::start_box_corner(plan, *ref) != plan::no_box_corner) {
    already = on_start == corner;
  } else if (room.start_corner || has_own_start(*screen.editor, room_id)) {
    already = on_start != corner && room.start_corner.value_or(0) == corner;
  } else {
    already = on_start == corner;
  }
  if (already) {
    screen.message_text = already_text(room);
    return;
  }
  // The caller's view could point into the plan's own strings, so the edit and the text after it
  // get a copy.
  const std::string id(room_id);
  const std::size_t undo = screen.editor->undo_steps.size();
  const std::size_t redo = screen.editor->redo_steps.size();
  if (!editors.set_start_corner_at) return;
  const plan::RefusalCode code = editors.set_start_corner_at(*screen.editor, id, corner);
  if (code != plan::RefusalCode::done && code != plan::RefusalCode::nothing_to_do) {
    screen.message_text = commands::edit_refusal_text(code);
    return;
  }
  start_corner_changed_text(screen, id, undo, redo);
}

void count_from_clicked_corner(screen::JobScreen& screen, std::string_view room_id,
                               std::uint8_t box_corner, const CanvasEditors& editors) {
  if (!screen.editor) return;
  // The lock comes before the "already" test, so a locked room gets the lock's sentence even when
  // the click would change nothing.
  if (refused_for_lock(screen, room_id)) return;
  const plan::Plan& plan = screen.editor->plan;
  if (const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, room_id);
      ref && plan::start_box_corner(plan, *ref) == box_corner) {
    screen.message_text = already_text(room_at(plan, *ref));
    return;
  }
  const std::string id(room_id);
  const std::size_t undo = screen.editor->undo_steps.size();
  const std::size_t redo = screen.editor->redo_steps.size();
  if (!editors.set_start_box_corner) return;
  const plan::RefusalCode code = editors.set_start_box_corner(*screen.editor, id, box_corner);
  // Two kinds of room that can't take a box start get sentences saying why; the remaining codes,
  // nothing_to_do among them, take the general refusal text.
  switch (code) {
    case plan::RefusalCode::done:
      start_corner_changed_text(screen, id, undo, redo);
      break;
    case plan::RefusalCode::measured_room:
      screen.message_text =
          "A start outside the room is for rooms you drew: a measured room counts from a corner "
          "of its own.";
      break;
    case plan::RefusalCode::stairs:
      screen.message_text = "Stairs have no start corner.";
      break;
    default:
      screen.message_text = commands::edit_refusal_text(code);
      break;
  }
}

}  // namespace panes
}  // namespace plyfold::app::canvas
