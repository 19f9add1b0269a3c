#include "app/gfx/backdrop_plan.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plyfold::app::gfx {

namespace {

std::array<std::uint8_t, 3> colour_of(const PixelBackdrop& b) { return {b.r, b.g, b.b}; }

std::int64_t area(const PixelBackdrop& b) {
  return std::int64_t{b.x1 - b.x0} * std::int64_t{b.y1 - b.y0};
}

bool overlap(const PixelBackdrop& a, const PixelBackdrop& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Disjoint rectangles inside the drawable whose areas add up to it leave
// no pixel uncovered.
bool tiles_exactly(const std::vector<PixelBackdrop>& backdrops, int width, int height) {
  std::int64_t covered = 0;
  for (std::size_t i = 0; i < backdrops.size(); ++i) {
    for (std::size_t j = i + 1; j < backdrops.size(); ++j) {
      if (overlap(backdrops[i], backdrops[j])) return false;
    }
    covered += area(backdrops[i]);
  }
  return width > 0 && height > 0 && covered == std::int64_t{width} * std::int64_t{height};
}

bool inside_any(const PixelBackdrop& b, const std::vector<PixelRect>& covered) {
  return std::ranges::any_of(covered, [&](const PixelRect& c) {
    return c.x0 <= b.x0 && c.y0 <= b.y0 && b.x1 <= c.x1 && b.y1 <= c.y1;
  });
}

}  // namespace

std::vector<PixelBackdrop> backdrop_pixels(const std::vector<ui::Backdrop>& backdrops,
                                           float scale_x, float scale_y, int width, int height) {
  const auto edge = [](float v, float s, int most) {
    const float at = std::ceil(v * s - 0.5f);
    if (!(at > 0)) return 0;  // NaN too
    return at >= static_cast<float>(most) ? most : static_cast<int>(at);
  };
  std::vector<PixelBackdrop> out;
  out.reserve(backdrops.size());
  for (const ui::Backdrop& b : backdrops) {
    const PixelBackdrop p{edge(b.rect.left, scale_x, width),
                          edge(b.rect.top, scale_y, height),
                          edge(b.rect.right, scale_x, width),
                          edge(b.rect.bottom, scale_y, height),
                          b.r,
                          b.g,
                          b.b};
    if (p.x1 > p.x0 && p.y1 > p.y0) out.push_back(p);
  }
  return out;
}

BackdropPlan plan_backdrops(std::vector<PixelBackdrop> backdrops, int width, int height,
                            const std::vector<PixelRect>& covered) {
  if (backdrops.empty() || !tiles_exactly(backdrops, width, height)) {
    return {std::nullopt, std::move(backdrops)};
  }
  std::erase_if(backdrops, [&](const PixelBackdrop& b) { return inside_any(b, covered); });
  if (backdrops.empty()) return {std::nullopt, {}};
  // Each partial clear is a pass of its own whatever its size, so the
  // colour leaving the fewest of them wins; then the larger area, then the
  // first.
  std::array<std::uint8_t, 3> best = colour_of(backdrops.front());
  std::pair<std::size_t, std::int64_t> best_score{0, -1};
  for (const PixelBackdrop& b : backdrops) {
    std::pair<std::size_t, std::int64_t> score{0, 0};
    for (const PixelBackdrop& c : backdrops) {
      if (colour_of(c) != colour_of(b)) continue;
      ++score.first;
      score.second += area(c);
    }
    if (score > best_score) {
      best = colour_of(b);
      best_score = score;
    }
  }
  std::erase_if(backdrops, [&](const PixelBackdrop& b) { return colour_of(b) == best; });
  return {best, std::move(backdrops)};
}

}  // namespace plyfold::app::gfx
