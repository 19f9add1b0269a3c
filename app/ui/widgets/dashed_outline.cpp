#include "app/ui/widgets/dashed_outline.hpp"

#include <algorithm>
#include <cmath>

namespace plyfold::app::ui {
inline namespace widgets {

std::vector<std::pair<ImVec2, ImVec2>> dashed_outline(const Rect& rect, float dash, float gap) {
  const ImVec2 corners[5] = {{rect.left, rect.top},
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom},
                             {rect.left, rect.top}};
  std::vector<std::pair<ImVec2, ImVec2>> dashes;
  if (dash <= 0 || gap < 0) return dashes;
  // Where in the dash-and-gap period the walk is; it runs on round the
  // corners, so a dash that meets one goes on along the next side.
  float phase = 0;
  for (int side = 0; side < 4; ++side) {
    const ImVec2 a = corners[side];
    const ImVec2 b = corners[side + 1];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    const auto at = [&](float t) {
      return ImVec2{a.x + (b.x - a.x) * t / length, a.y + (b.y - a.y) * t / length};
    };
    float t = 0;
    while (t < length) {
      const bool in_dash = phase < dash;
      const float end = std::min(length, t + (in_dash ? dash - phase : dash + gap - phase));
      if (in_dash) dashes.emplace_back(at(t), at(end));
      phase += end - t;
      t = end;
      if (phase >= dash + gap) phase = 0;
    }
  }
  return dashes;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
