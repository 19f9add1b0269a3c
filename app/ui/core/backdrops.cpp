#include "app/ui/core/backdrops.hpp"

namespace plyfold::app::ui {
inline namespace core {

bool hand_over_backdrop(FrameContext& ctx, const Rect& rect, Color fill) {
  if (!ctx.host_paints_backdrops || fill.a != 255) return false;
  ctx.out.backdrops.push_back({rect, fill.r, fill.g, fill.b});
  return true;
}

bool backdrops_paint(const WindowOut& out, const Rect& rect, Color colour) {
  if (colour.a != 255) return false;
  bool held = false;
  for (const Backdrop& d : out.backdrops) {
    const bool meets = d.rect.left < rect.right && rect.left < d.rect.right &&
                       d.rect.top < rect.bottom && rect.top < d.rect.bottom;
    if (!meets) continue;
    if (d.r != colour.r || d.g != colour.g || d.b != colour.b) return false;
    held = held || (d.rect.left <= rect.left && d.rect.top <= rect.top &&
                    rect.right <= d.rect.right && rect.bottom <= d.rect.bottom);
  }
  return held;
}

}  // namespace core
}  // namespace plyfold::app::ui
