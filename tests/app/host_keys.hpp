#pragma once
// Keys as the window host hands them to the frames: the press and the text
// it typed, then the release, batched into frames as the host batches SDL's
// events (the press and its text in one frame, the release in the next).
#include <SDL.h>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/gfx/host_input.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::test {

template <typename Frame>
void press_as_host(ui::test::UiHarness& ui, ui::Key key, const std::string& text, Frame&& frame) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.scancode = static_cast<SDL_Scancode>(ui::scancode_of(key));
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", text.c_str());
  SDL_Event up = down;
  up.type = SDL_KEYUP;
  const std::vector<SDL_Event> queue{down, typed, up};
  for (std::size_t at = 0; at < queue.size();) {
    const std::size_t n = gfx::event_batch_length(std::span<const SDL_Event>(queue).subspan(at));
    for (const SDL_Event& e : std::span<const SDL_Event>(queue).subspan(at, n)) {
      if (e.type == SDL_KEYDOWN) {
        ui.held.insert(key);
        ui.presses.push_back(gfx::key_event_of(e.key));
      } else if (e.type == SDL_KEYUP) {
        ui.held.erase(key);
      } else {
        ui.typed += e.text.text;
        ui.presses.push_back(ui::KeyEvent{ui::Key::none, 0, ui::no_mods, false, e.text.text});
      }
    }
    frame();
    at += n;
  }
}

// The key that types a lower-case letter, a digit or a space.
inline ui::Key key_of_char(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<ui::Key>(static_cast<int>(ui::Key::a) + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<ui::Key>(static_cast<int>(ui::Key::a) + (c - 'A'));
  if (c >= '0' && c <= '9') {
    return static_cast<ui::Key>(static_cast<int>(ui::Key::num0) + (c - '0'));
  }
  return ui::Key::space;
}

// Each character typed with its own key, as above (capitals without the
// Shift: the text says what was typed).
template <typename Frame>
void type_as_host(ui::test::UiHarness& ui, std::string_view text, Frame&& frame) {
  for (const char c : text) press_as_host(ui, key_of_char(c), std::string(1, c), frame);
}

}  // namespace plyfold::app::test
