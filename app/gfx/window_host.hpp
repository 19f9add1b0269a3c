#pragma once
// The one window: SDL2 with Dear ImGui over one of three back ends, and its
// frame loop.
//
// - `dx12` and `opengl`: an OpenGL 3.3 core context (imgui_impl_opengl3),
//   checked by compiling and linking a trivial shader of our own; `dx12`
//   also refuses a driver that draws on the processor (adapter.hpp).
// - `warp`: SDL's software renderer (imgui_impl_sdlrenderer); no GL at all.
// - `auto`: whatever renderer SDL picks.
// Every failure before the first frame is an error text, so the graphics
// start can fall back. With DISPLAY set, SDL uses X11.
//
// The loop sleeps in SDL_WaitEventTimeout until the nearest repaint
// deadline, takes events one at a time and ends a batch after every key or
// mouse-button transition, fills the FrameContext, runs the application's
// frame, draws, and carries out what the frame asked of the window (title,
// focus, close, cancelling a close). A close request is only reported: the
// window closes after that frame unless the frame cancels it. Repaints from
// other threads come in through RepaintHandle as SDL user events.
//
// Main thread only (SDL's rule); one window per process.
#include <chrono>
#include <expected>
#include <string>

#include "app/gfx/window_app.hpp"
#include "app/os/renderer.hpp"

namespace plyfold::app::gfx {

std::expected<void, std::string> run_window(os::Renderer renderer, const WindowOptions& options,
                                            const AppCreator& create_app);

// The moment the program started, for the first-frame timing line that
// PLYFOLD_TIMING=1 asks for; main notes it first thing.
void note_program_start();
std::chrono::steady_clock::time_point program_start();

}  // namespace plyfold::app::gfx
