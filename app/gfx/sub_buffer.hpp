#pragma once
// Showing the window's back buffer a part at a time. A swap leaves the
// back buffer's pixels undefined, so every frame must be drawn whole;
// Mesa's GLX_MESA_copy_sub_buffer copies a rectangle of the back buffer to
// the window and leaves the back buffer as it was, so a frame may draw only
// the pixels that changed and show just those (see shown_frame.hpp).
//
// Used where the drawing is done on the processor (llvmpipe), where
// every pixel costs: a graphics card draws a whole frame in less than the
// copy costs, and its swap keeps to the display's refresh, which the copy
// does not. None on other systems than X11, or without the extension.
//
// Main thread only, with the window's GL context current.
#include <SDL.h>

#include <optional>
#include <vector>

#include "app/gfx/backdrop_plan.hpp"

namespace plyfold::app::gfx {

class SubBufferShow {
 public:
  static std::optional<SubBufferShow> make(SDL_Window* window);
  // Shows `parts` (pixels from the drawable's top left) of a drawable
  // `height` pixels high; the GL commands before are flushed first.
  void show(const std::vector<PixelRect>& parts, int height) const;

 private:
  using CopyFn = void (*)(void*, unsigned long, int, int, int, int);
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopyFn copy_ = nullptr;
};

}  // namespace plyfold::app::gfx
