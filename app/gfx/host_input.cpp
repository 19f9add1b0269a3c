/*
 * Turns SDL's events into what a frame works with: key events, the length of the frame's batch,
 * the pointer's place and a count of input. EventPointer and InputTally are fed one event at a
 * time through take. hand_pointer_over belongs after the batch has been taken and after the
 * toolkit's back end has written its own reading to io, because it overwrites that reading. The
 * only shared state is the key table, built on first use and constant from then on.
 */
#include "app/gfx/host_input.hpp"

#include <algorithm>
#include <array>
#include <cfloat>

namespace plyfold::app::gfx {

namespace {

// intl_backslash has to stay the last value of ui::Key; a key added behind it would be left out of
// the table.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(ui::Key::intl_backslash) + 1;

// Our key for each scancode below 512, built once from our own table.
const std::array<ui::Key, SDL_NUM_SCANCODES>& key_table() {
  static const std::array<ui::Key, SDL_NUM_SCANCODES> table = [] {
    std::array<ui::Key, SDL_NUM_SCANCODES> t{};
    t.fill(ui::Key::none);
    for (std::size_t i = 1; i < kKeyCount; ++i) {
      const auto key = static_cast<ui::Key>(i);
      const std::uint16_t code = ui::scancode_of(key);
      // Code 0 is SDL's unknown scancode and gets no key. Where two keys share a code, the one
      // earlier in ui::Key keeps it.
      if (code != 0 && code < t.size() && t[code] == ui::Key::none) t[code] = key;
    }
    return t;
  }();
  return table;
}

}  // namespace

ui::Key key_of_scancode(SDL_Scancode scancode) noexcept {
  const auto index = static_cast<std::size_t>(scancode);
  // The cast makes a negative scancode a huge index, so this one test covers both ends.
  if (index >= SDL_NUM_SCANCODES) return ui::Key::none;
  return key_table()[index];
}

ui::Mods mods_of(Uint16 sdl_mods) noexcept {
  ui::Mods m;
  // The KMOD masks cover the left and the right key, so either one sets the flag.
  m.shift = (sdl_mods & KMOD_SHIFT) != 0;
  m.ctrl = (sdl_mods & KMOD_CTRL) != 0;
  m.alt = (sdl_mods & KMOD_ALT) != 0;
  m.super = (sdl_mods & KMOD_GUI) != 0;
  return m;
}

ui::KeyEvent key_event_of(const SDL_KeyboardEvent& event) {
  ui::KeyEvent e;
  e.key = key_of_scancode(event.keysym.scancode);
  e.scancode = static_cast<std::uint16_t>(event.keysym.scancode);
  e.mods = mods_of(event.keysym.mod);
  e.repeat = event.repeat != 0;
  return e;
}

bool ends_event_batch(const SDL_Event& event) noexcept {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return true;
    default:
      return false;
  }
}

std::size_t event_batch_length(std::span<const SDL_Event> queue) noexcept {
  // For motion, key down, text, text, key up the result is 4: the key press ends the batch, its
  // two texts join it, and the release waits for the next frame. An empty queue gives 0.
  std::size_t n = 0;
  while (n < queue.size() && !ends_event_batch(queue[n])) ++n;
  if (n == queue.size()) return n;
  const bool key_press = queue[n].type == SDL_KEYDOWN;
  ++n;
  if (key_press) {
    while (n < queue.size() && queue[n].type == SDL_TEXTINPUT) ++n;
  }
  return n;
}

void EventPointer::take(const SDL_Event& event) noexcept {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      known = true;
      gone = false;
      x = static_cast<float>(event.motion.x);
      y = static_cast<float>(event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      known = true;
      gone = false;
      x = static_cast<float>(event.button.x);
      y = static_cast<float>(event.button.y);
      // SDL numbers buttons from 1. One past the fifth still places the pointer but has no slot in
      // `down`.
      if (event.button.button >= 1 && event.button.button <= 5) {
        down[event.button.button - 1] = event.type == SDL_MOUSEBUTTONDOWN;
      }
      break;
    case SDL_WINDOWEVENT:
      // Outside the window the back end's own reading holds, but for a
      // pointer that is gone.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
        // `down` is left alone, so a button held across the edge still counts as held and
        // hand_pointer_over keeps the back end's reading.
        known = false;
        gone = true;
      } else if (event.window.event == SDL_WINDOWEVENT_ENTER) {
        // `known` stays false until a motion or button event gives a position.
        gone = false;
      }
      break;
    default:
      break;
  }
}

int toolkit_button(int i) noexcept {
  constexpr int order[5] = {0, 2, 1, 3, 4};
  return i >= 0 && i < 5 ? order[i] : -1;
}

void hand_pointer_over(const EventPointer& pointer, ImGuiIO& io) noexcept {
  if (pointer.gone && std::ranges::none_of(pointer.down, [](bool d) { return d; })) {
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    return;
  }
  // Where the back end found no pointer, neither its place nor its buttons are changed.
  if (pointer.known && io.MousePos.x > -FLT_MAX) {
    io.MousePos = ImVec2(pointer.x, pointer.y);
    for (int b = 0; b < 5; ++b) io.MouseDown[toolkit_button(b)] = pointer.down[b];
  }
}

void InputTally::take(const SDL_Event& event) noexcept {
  switch (event.type) {
    case SDL_MOUSEBUTTONUP:
      ++buttons_released;
      break;
    case SDL_MOUSEWHEEL:
      ++wheel_notches;
      break;
    case SDL_KEYUP:
      ++keys_released;
      break;
    case SDL_TEXTINPUT:
      // A code point starts at every byte that is not a continuation byte.
      for (const char* c = event.text.text; *c != '\0'; ++c) {
        // For é, the bytes C3 A9, only C3 counts, which makes one character.
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++characters;
      }
      break;
    default:
      break;
  }
}

}  // namespace plyfold::app::gfx
