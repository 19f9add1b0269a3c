#pragma once
// The keys of our own input queue, free of SDL: the window host turns each
// SDL key event into a KeyEvent, and the headless tests make them alike.
// Key names are the ones shown in shortcut texts (hover_help.hpp).
//
// Scancodes are USB HID usage numbers (the numbering SDL's scancodes use):
// digits are read by scancode, so that a layout whose "1" key types "&"
// still gives Ctrl+1. ImGui's key map uses the same numbers, as the SDL
// back end does, so a key held in ImGui and a key in our queue agree.
//
// Pure data and functions; any thread.
#include <imgui.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::app::ui {
inline namespace core {

enum class Key : std::uint8_t {
  none,
  down,
  left,
  right,
  up,
  escape,
  tab,
  backspace,
  enter,
  space,
  insert,
  delete_,
  home,
  end,
  page_up,
  page_down,
  copy,
  cut,
  paste,
  colon,
  comma,
  backslash,
  slash,
  pipe,
  questionmark,
  exclamationmark,
  open_bracket,
  close_bracket,
  open_curly_bracket,
  close_curly_bracket,
  backtick,
  minus,
  period,
  plus,
  equals,
  semicolon,
  quote,
  keypad_plus,
  num0,
  num1,
  num2,
  num3,
  num4,
  num5,
  num6,
  num7,
  num8,
  num9,
  a,
  b,
  c,
  d,
  e,
  f,
  g,
  h,
  i,
  j,
  k,
  l,
  m,
  n,
  o,
  p,
  q,
  r,
  s,
  t,
  u,
  v,
  w,
  x,
  y,
  z,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  f13,
  f14,
  f15,
  f16,
  f17,
  f18,
  f19,
  f20,
  f21,
  f22,
  f23,
  f24,
  f25,
  f26,
  f27,
  f28,
  f29,
  f30,
  f31,
  f32,
  f33,
  f34,
  f35,
  browser_back,
  shift_left,
  shift_right,
  control_left,
  control_right,
  alt_left,
  alt_right,
  super_left,
  super_right,
  intl_backslash,
};

// Modifiers held with a key. Super belongs to the desktop: it is recorded,
// but no shortcut of ours is ever made with it.
struct Mods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool super = false;
  friend bool operator==(const Mods&, const Mods&) = default;
};

inline constexpr Mods no_mods{};
inline constexpr Mods shift_mod{true, false, false, false};
inline constexpr Mods ctrl_mod{false, true, false, false};
inline constexpr Mods alt_mod{false, false, true, false};
inline constexpr Mods ctrl_shift{true, true, false, false};
inline constexpr Mods alt_shift{true, false, true, false};

// One event of the queue: a key press (key, scancode, modifiers, whether it
// is the system's key repeat) or typed text (key none, the text).
struct KeyEvent {
  Key key = Key::none;
  std::uint16_t scancode = 0;
  Mods mods;
  bool repeat = false;
  std::string text;
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// The key's name in shortcut texts: "Down", "Enter", "A", "F5", "1"; the
// comma, opening bracket, minus and equals keys as their symbol.
std::string_view key_name(Key key);

// The USB HID scancode of a key (0 for keys without one of their own).
std::uint16_t scancode_of(Key key);
// The digit 0 to 9 of a scancode of the main digit row, or nothing.
std::optional<int> digit_of_scancode(std::uint16_t scancode);

// ImGui's key map, as the SDL back end sets it (scancodes).
void map_imgui_keys(ImGuiIO& io);

}  // namespace core
}  // namespace plyfold::app::ui
