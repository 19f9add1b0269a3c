#pragma once
// SDL's events as the app sees them: a key press becomes a KeyEvent of our
// own queue (by scancode, with Ctrl, Shift and Alt, Super recorded but
// never a shortcut), typed text a KeyEvent with its text, and a few events
// end the batch of events a frame takes, so that every press and every
// release of a key or mouse button gets a frame of its own (the toolkit's
// SDL back end keeps one state per key and button per frame).
// Pure functions of SDL's records (and of the toolkit's input record they
// are handed to); any thread.
#include <SDL.h>
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "app/ui/core/keys.hpp"

namespace plyfold::app::gfx {

ui::Key key_of_scancode(SDL_Scancode scancode) noexcept;
ui::Mods mods_of(Uint16 sdl_mods) noexcept;
ui::KeyEvent key_event_of(const SDL_KeyboardEvent& event);

// A key or mouse button going down or up.
bool ends_event_batch(const SDL_Event& event) noexcept;
// How many events from the front of the queue one frame takes: up to the
// first that ends a batch, and then the text that key press typed, which
// SDL queues right behind it. A digit and the text it types thus reach the
// frame together, and whoever takes the typing takes the key with it.
// All of a queue that holds no end.
std::size_t event_batch_length(std::span<const SDL_Event> queue) noexcept;

// The pointer as a frame's own events leave it: where the last motion or
// button event put it and which buttons are down after them. The toolkit's
// back end reads the pointer's state when the frame starts, which on a busy
// machine is already past the frame's events: a press would land where the
// pointer went on to, and a release followed by the second press of a
// double-click would never show as a release at all.
struct EventPointer {
  bool known = false;  // an event has placed it since it came into the window
  bool gone = false;   // it left the window, and no event has brought it back
  float x = 0;
  float y = 0;
  bool down[5] = {};  // left, middle, right, and the two side buttons

  void take(const SDL_Event& event) noexcept;
};

// The toolkit's number of the button held at `down[i]`: it counts left,
// right, middle, then the side buttons, where SDL and X count the middle
// button second. -1 past the five.
int toolkit_button(int i) noexcept;

// The pointer handed to the toolkit over what its back end read when the
// frame started (io.MousePos, -FLT_MAX when it has none): where the frame's
// own events left it, with their buttons; nowhere once it has left the
// window with no button held, whatever the back end read (which may be
// its last place inside), so that nothing stays hovered until it comes
// back. A drag past the window's edge keeps the back end's reading.
void hand_pointer_over(const EventPointer& pointer, ImGuiIO& io) noexcept;

// How much input the frames have taken since the window opened, for the
// end-to-end scripts: they wait for a click, a key or typed text to have
// been taken before they look at what it did, not for a time.
struct InputTally {
  std::uint64_t buttons_released = 0;
  std::uint64_t wheel_notches = 0;
  std::uint64_t keys_released = 0;
  std::uint64_t characters = 0;  // typed text, in code points

  void take(const SDL_Event& event) noexcept;
  friend bool operator==(const InputTally&, const InputTally&) = default;
};

}  // namespace plyfold::app::gfx
