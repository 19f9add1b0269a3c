#include "app/gfx/clip_to.hpp"

#include <algorithm>

namespace plyfold::app::gfx {

PixelRect renderer_scissor(const ImVec4& clip, ImVec2 offset, ImVec2 scale, int height) {
  // As imgui_impl_opengl3 1.86 does it: from the bottom left, each value
  // cut toward zero, the size from the float difference.
  const ImVec2 lo((clip.x - offset.x) * scale.x, (clip.y - offset.y) * scale.y);
  const ImVec2 hi((clip.z - offset.x) * scale.x, (clip.w - offset.y) * scale.y);
  if (!(hi.x > lo.x) || !(hi.y > lo.y)) return {};
  const int x = static_cast<int>(lo.x);
  const int gl_y = static_cast<int>(static_cast<float>(height) - hi.y);
  const int w = static_cast<int>(hi.x - lo.x);
  const int h = static_cast<int>(hi.y - lo.y);
  if (w <= 0 || h <= 0) return {};
  return {x, height - (gl_y + h), x + w, height - gl_y};
}

ClipTo::ClipTo(ImDrawData& data, const PixelRect& part, int height) : data_(data) {
  const ImVec2 off = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    for (ImDrawCmd& c : data.CmdLists[l]->CmdBuffer) {
      kept_.push_back(c.ClipRect);
      if (c.UserCallback != nullptr) continue;
      const PixelRect r = meet(renderer_scissor(c.ClipRect, off, scale, height), part);
      if (!has_pixels(r)) {
        c.ClipRect = ImVec4(0, 0, 0, 0);  // skipped
        continue;
      }
      // Pixel values a quarter and a half past the edges, so that each cut
      // toward zero, and the size from the difference, land on the part's
      // pixels whatever the float steps of the scale.
      const float x0 = static_cast<float>(r.x0) + 0.25f;
      const float x1 = static_cast<float>(r.x1) + 0.5f;
      const float y0 = static_cast<float>(r.y0) - 0.5f;
      const float y1 = static_cast<float>(r.y1) - 0.25f;
      c.ClipRect = ImVec4(off.x + x0 / scale.x, off.y + y0 / scale.y, off.x + x1 / scale.x,
                          off.y + y1 / scale.y);
    }
  }
}

ClipTo::~ClipTo() {
  std::size_t i = 0;
  for (int l = 0; l < data_.CmdListsCount; ++l) {
    for (ImDrawCmd& c : data_.CmdLists[l]->CmdBuffer) c.ClipRect = kept_[i++];
  }
}

}  // namespace plyfold::app::gfx
