#pragma once
// The keyboard as the plan's typed entries read it, with no text field:
// this frame's typed text and key presses taken out of the frame's input
// before anything else reads them, keys held with Ctrl left for the
// shortcuts (Super is no Ctrl), and the characters a typed length holds.
//
// Interface thread only, inside one frame; the focus calls need a current
// Dear ImGui context and do nothing without one.
#include <cstdint>
#include <string>
#include <vector>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::commands {

// The keys the typed entries know; every other key is `other`.
enum class TypedKeyCode : std::uint8_t {
  arrow_down = 0,
  arrow_left = 1,
  arrow_right = 2,
  arrow_up = 3,
  escape = 4,
  tab = 5,
  backspace = 6,
  enter = 7,
  space = 8,
  insert = 9,
  delete_ = 10,
  other = 255,
};

struct TypedKey {
  TypedKeyCode key = TypedKeyCode::other;
  bool shift = false;  // only when asked for
  friend bool operator==(const TypedKey&, const TypedKey&) = default;
};

struct TypedInput {
  std::string text;  // every text event of the frame, joined in order
  std::vector<TypedKey> keys;
};

// Takes every text event and every key event held without Ctrl out of the
// frame's input, in one pass, and empties the toolkit's typed characters
// so that no later text field gets them.
TypedInput take_typed_input(ui::FrameContext& ctx, bool with_shift);
// Some text event of the frame starts with an ASCII digit.
bool digit_typed(const ui::FrameContext& ctx);
// The widget holding keyboard focus loses it, and no focus move is pending
// (Tab moves nothing); a widget the primary button is pressing (or
// released this frame) keeps its hold, so that a panel's button can still
// be clicked while a typed entry has the keys.
void claim_keyboard();
// A digit, ' " space / . or -.
bool is_length_character(char c);
// A text field was being typed in: the focused widget was drawn last frame.
bool typing_in_field(const ui::FrameContext& ctx);

}  // namespace plyfold::app::commands
