#include "app/ui/core/backdrops.hpp"

namespace plyfold::app::ui {
inline namespace core {

bool hand_over_backdrop(FrameContext& ctx, const Rect& rect, Color fill) {
  if (!ctx.host_paints_backdrops || fill.a != 255) return false;
  ctx.out.backdrops.push_back({rect, fill.r, fill.g, fill.b});
  return true;
}

}  // namespace core
}  // namespace plyfold::app::ui
