#pragma once
// Process-wide facts about the window's graphics, read by the panic hook and
// by the graphics start after the window has closed: whether a first frame
// was ever painted (set once), and which back end the window was last
// started with. Safe on any thread; never destroyed.
#include <optional>

#include "app/os/renderer.hpp"
#include "base/owned_lock.hpp"

namespace plyfold::app::os {

void mark_first_frame_painted() noexcept;
bool first_frame_painted() noexcept;

void set_renderer_in_use(Renderer renderer);
std::optional<Renderer> renderer_in_use();
// For the panic hook: none also when the lock can't be used from here.
std::optional<Renderer> renderer_in_use_for_panic();

// Tests only: both back to their state at start.
void reset_graphics_state_for_tests();

}  // namespace plyfold::app::os
