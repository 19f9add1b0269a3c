#pragma once
// A frame drawn again within part of the drawable only: every command's
// clip rectangle narrowed, while a `ClipTo` lives, so that the toolkit's
// OpenGL renderer scissors it to the pixels it drew before that are also
// in the part, and to no others. Inside the part the pixels come out as a
// whole frame's would; outside it nothing is touched. Commands left with
// no pixels are skipped by the renderer; callbacks are left as they are
// (the kept layers' copy is narrowed by the layers themselves).
//
// Main thread only, between the toolkit's Render and the next NewFrame.
#include <imgui.h>

#include <vector>

#include "app/gfx/backdrop_plan.hpp"

namespace plyfold::app::gfx {

// The scissor the toolkit's OpenGL renderer sets for a clip rectangle on a
// drawable `height` pixels high, in pixels from the top left; empty when
// the renderer skips the command.
PixelRect renderer_scissor(const ImVec4& clip, ImVec2 offset, ImVec2 scale, int height);

class ClipTo {
 public:
  ClipTo(ImDrawData& data, const PixelRect& part, int height);
  ~ClipTo();
  ClipTo(const ClipTo&) = delete;
  ClipTo& operator=(const ClipTo&) = delete;

 private:
  ImDrawData& data_;
  std::vector<ImVec4> kept_;  // every command's own clip, in order
};

}  // namespace plyfold::app::gfx
