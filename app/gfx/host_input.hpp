#pragma once
// SDL's events as the app sees them: a key press becomes a KeyEvent of our
// own queue (by scancode, with Ctrl, Shift and Alt, Super recorded but
// never a shortcut), typed text a KeyEvent with its text, and a few events
// end the batch of events a frame takes, so that every press and every
// release of a key or mouse button gets a frame of its own (the toolkit's
// SDL back end keeps one state per key and button per frame).
// Pure functions of SDL's records; any thread.
#include <SDL.h>

#include "app/ui/keys.hpp"

namespace plyfold::app::gfx {

ui::Key key_of_scancode(SDL_Scancode scancode) noexcept;
ui::Mods mods_of(Uint16 sdl_mods) noexcept;
ui::KeyEvent key_event_of(const SDL_KeyboardEvent& event);

// A key or mouse button going down or up.
bool ends_event_batch(const SDL_Event& event) noexcept;

}  // namespace plyfold::app::gfx
