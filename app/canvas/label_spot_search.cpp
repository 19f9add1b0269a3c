/*
 * Offers a label its places in order of preference and stops at the first usable one. The outer
 * loop moves along the wall, and at each step the inward distances are used up before the outward
 * ones.
 */
#include "app/canvas/label_spot_search.hpp"

#include <algorithm>

namespace plyfold::app::canvas {

bool boxes_meet(const ui::Rect& a, const ui::Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

ui::Rect grown_box(const ui::Rect& box, float m) {
  return {box.left - m, box.top - m, box.right + m, box.bottom + m};
}

std::optional<ScreenPoint> label_spot_search(std::span<const ui::Rect> obstacles, float margin,
                                             ScreenPoint t, ScreenPoint v, ScreenPoint n,
                                             ScreenPoint size, const ui::Rect& area) {
  constexpr float fractions[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
  // True when a box with its top-left corner at c can be used.
  const auto taken = [&](ScreenPoint c) {
    const ui::Rect box{c.x, c.y, c.x + size.x, c.y + size.y};
    if (box.left < area.left || box.top < area.top || box.right > area.right ||
        box.bottom > area.bottom)
      return false;
    return std::ranges::none_of(
        obstacles, [&](const ui::Rect& o) { return boxes_meet(grown_box(o, margin), box); });
  };
  for (const float f : fractions) {
    const ScreenPoint base{t.x + f * (v.x - t.x), t.y + f * (v.y - t.y)};
    const auto at = [&](float d) {
      return ScreenPoint{base.x + d * n.x - 40, base.y + d * n.y - 10};
    };
    for (int i = 0; i < 8; ++i) {
      if (const ScreenPoint c = at(34.0f + 16.0f * static_cast<float>(i)); taken(c)) return c;
    }
    // The label's height is added because the box hangs down from its corner: with n (0, 1) and
    // height 20, the first box ends 44 points above the wall.
    for (int i = 0; i < 6; ++i) {
      if (const ScreenPoint c = at(-(size.y + 34.0f + 16.0f * static_cast<float>(i))); taken(c))
        return c;
    }
  }
  return std::nullopt;
}

}  // namespace plyfold::app::canvas
