/*
 * Reads the keyboard for the entries typed straight on the plan. An entry first calls
 * claim_keyboard to take focus from the widgets, then take_typed_input to pull the frame's events
 * out of the queue as joined text and key codes. The queries digit_typed and typing_in_field only
 * look at the frame and take nothing from it.
 */
#include "app/commands/typed_keys.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <utility>

namespace plyfold::app::commands {

namespace {

TypedKeyCode code_of(ui::Key key) {
  switch (key) {
    case ui::Key::down:
      return TypedKeyCode::arrow_down;
    case ui::Key::left:
      return TypedKeyCode::arrow_left;
    case ui::Key::right:
      return TypedKeyCode::arrow_right;
    case ui::Key::up:
      return TypedKeyCode::arrow_up;
    case ui::Key::escape:
      return TypedKeyCode::escape;
    case ui::Key::tab:
      return TypedKeyCode::tab;
    case ui::Key::backspace:
      return TypedKeyCode::backspace;
    case ui::Key::enter:
      return TypedKeyCode::enter;
    case ui::Key::space:
      return TypedKeyCode::space;
    case ui::Key::insert:
      return TypedKeyCode::insert;
    case ui::Key::delete_:
      return TypedKeyCode::delete_;
    default:
      return TypedKeyCode::other;
  }
}

}  // namespace

TypedInput take_typed_input(ui::FrameContext& ctx, bool with_shift) {
  TypedInput input;
  // Returning true takes the event out of the queue, returning false leaves it there. An event
  // whose key is none carries text.
  ctx.input.take_all([&](const ui::KeyEvent& e) {
    if (e.key == ui::Key::none) {
      input.text += e.text;
      return true;
    }
    if (e.mods.ctrl) return false;
    input.keys.push_back({code_of(e.key), with_shift && e.mods.shift});
    return true;
  });
  // Dear ImGui queues typed characters on its own, so taking the frame's events alone would let a
  // text field drawn later receive the same characters.
  if (ImGui::GetCurrentContext() != nullptr) ImGui::GetIO().InputQueueCharacters.resize(0);
  return input;
}

bool digit_typed(const ui::FrameContext& ctx) {
  return ctx.input.look([](const ui::KeyEvent& e) {
    // Only the first byte counts: "1a" passes and "a1" does not.
    return e.key == ui::Key::none && !e.text.empty() && e.text[0] >= '0' && e.text[0] <= '9';
  });
}

void claim_keyboard() {
  if (ImGui::GetCurrentContext() == nullptr) return;
  // A widget held by the primary button keeps it until the release frame
  // is over: a button pressed is clicked only on its release, and a panel's
  // buttons must work while the plan has the keys.
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  // MouseReleased holds for the release frame alone, the one in which the click is reported.
  const bool pressing = g.ActiveId != 0 && g.ActiveIdSource == ImGuiInputSource_Mouse &&
                        (g.IO.MouseDown[0] || g.IO.MouseReleased[0]);
  if (!pressing) ImGui::ClearActiveID();
  ImGui::NavMoveRequestCancel();
}

bool is_length_character(char c) {
  return (c >= '0' && c <= '9') || c == '\'' || c == '"' || c == ' ' || c == '/' || c == '.' ||
         c == '-';
}

bool typing_in_field(const ui::FrameContext& ctx) { return ctx.focused_before.has_value(); }

}  // namespace plyfold::app::commands
