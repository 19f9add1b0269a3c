#pragma once
// The frame around an editor action that can move walls or doors and so
// change the Less doors figure of rooms the user did not touch: it compares
// every room before and after the action and, when a figure changed,
// appends one sentence about it to the editor's message. An action run
// from inside another action's frame adds no note of its own; the outer
// frame speaks for both.
//
// Thread rule: the editor's thread only.
#include <string_view>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/walls/room_outlines.hpp"

namespace plyfold::plan::walls {

// Puts the note in the message: after the message the action left when it
// left a new one, else after `done_text`. Nothing without a note.
void add_less_doors_note(PlanEditor& editor, std::string_view done_text,
                         const std::vector<RoomOutline>& before,
                         const std::optional<std::string>& message_before);

// Runs the action (a callable taking no arguments) inside the frame and
// answers what it answers. `in_edit` is set for the length of the action
// and clear again when the frame returns.
template <typename Action>
decltype(auto) note_frame(PlanEditor& editor, std::string_view done_text, Action&& action) {
  if (editor.in_edit) return std::forward<Action>(action)();
  struct InEdit {
    PlanEditor& editor;
    explicit InEdit(PlanEditor& e) : editor(e) { editor.in_edit = true; }
    ~InEdit() { editor.in_edit = false; }
    InEdit(const InEdit&) = delete;
    InEdit& operator=(const InEdit&) = delete;
  };
  const std::vector<RoomOutline> before = room_outline_records(editor.plan);
  const std::optional<std::string> message_before = editor.message;
  auto result = [&] {
    const InEdit scope(editor);
    return std::forward<Action>(action)();
  }();
  add_less_doors_note(editor, done_text, before, message_before);
  return result;
}

}  // namespace plyfold::plan::walls
