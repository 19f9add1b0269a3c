#pragma once
// What the window shows, kept to tell whether a new frame would show the
// same. On a software rasteriser painting a 1080p frame costs several
// milliseconds even when nothing in it changed: a pointer move that lights
// nothing, the frame the toolkit asks for after a click or a wheel notch.
// When a frame's draw data and the host's own state for it (its clears, its
// kept pictures, its textures) are those of the frame on the screen, the
// window leaves the screen as it is: the same pixels, nothing drawn, no
// swap.
//
// It compares everything the back end draws from, byte for byte: every
// list's vertices, indices and commands (clip rectangles, textures,
// callbacks and their data), the display's place, size and scale. Never a
// hash: a collision would leave a stale picture up.
//
// Main thread only, like the frame it looks at.
#include <imgui.h>

#include <cstdint>
#include <span>
#include <vector>

namespace plyfold::app::gfx {

class ShownFrame {
 public:
  // True when `data` and `state` are what the screen shows already; else
  // false, and they are kept as what it shows from now on (the caller
  // draws them).
  bool same_again(const ImDrawData& data, std::span<const std::int64_t> state);
  // The screen's pixels can no longer be counted on (the window was
  // exposed, resized or shown again): the next frame is drawn.
  void forget();

 private:
  bool known_ = false;
  std::vector<std::int64_t> words_;  // the display, the commands and the state
  std::vector<ImDrawVert> vertices_;
  std::vector<ImDrawIdx> indices_;
};

}  // namespace plyfold::app::gfx
