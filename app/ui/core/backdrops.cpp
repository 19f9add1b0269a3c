/*
 * Routes an opaque fill to the frame's backdrop list when the host paints backdrops, and otherwise
 * leaves it to be drawn normally.
 */
#include "app/ui/core/backdrops.hpp"

#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::ui {
inline namespace core {

bool hand_over_backdrop(FrameContext& ctx, const Rect& rect, Color fill) {
  // The entry pushed below carries no alpha, so even a fill of alpha 254 is refused.
  if (!ctx.host_paints_backdrops || fill.a != 255) return false;
  ctx.out.backdrops.push_back({rect, fill.r, fill.g, fill.b});
  return true;
}

void fill_or_hand_over(FrameContext& ctx, ImDrawList& list, const Rect& rect, Color fill) {
  if (!hand_over_backdrop(ctx, rect, fill)) {
    list.AddRectFilled({rect.left, rect.top}, {rect.right, rect.bottom}, im_color(fill));
  }
}

}  // namespace core
}  // namespace plyfold::app::ui
