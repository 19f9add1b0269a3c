#include "app/gfx/backdrop_plan.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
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

bool within(const PixelBackdrop& inner, const PixelBackdrop& outer) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 &&
         inner.y1 <= outer.y1;
}

// A panel wholly inside one handed over before it is painted over that
// one: it lies on a panel, not on the window.
std::vector<bool> nested_flags(const std::vector<PixelBackdrop>& backdrops) {
  std::vector<bool> nested(backdrops.size(), false);
  for (std::size_t i = 0; i < backdrops.size(); ++i) {
    for (std::size_t j = 0; j < i && !nested[i]; ++j) {
      nested[i] = within(backdrops[i], backdrops[j]);
    }
  }
  return nested;
}

// Disjoint rectangles inside the drawable whose areas add up to it leave
// no pixel uncovered; the panels lying on others are left out of it.
bool tiles_exactly(const std::vector<PixelBackdrop>& backdrops, const std::vector<bool>& nested,
                   int width, int height) {
  std::int64_t covered = 0;
  for (std::size_t i = 0; i < backdrops.size(); ++i) {
    if (nested[i]) continue;
    for (std::size_t j = i + 1; j < backdrops.size(); ++j) {
      if (!nested[j] && overlap(backdrops[i], backdrops[j])) return false;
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
  std::vector<bool> nested = nested_flags(backdrops);
  if (backdrops.empty() || !tiles_exactly(backdrops, nested, width, height)) {
    return {std::nullopt, std::move(backdrops)};
  }
  // Drops the panels whose index `drop` names, keeping each panel's flag
  // beside it.
  const auto drop_if = [&](const auto& drop) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < backdrops.size(); ++i) {
      if (drop(i)) continue;
      backdrops[kept] = backdrops[i];
      nested[kept] = nested[i];
      ++kept;
    }
    backdrops.resize(kept);
    nested.resize(kept);
  };
  drop_if([&](std::size_t i) { return inside_any(backdrops[i], covered); });
  // A panel lying on one of its own colour, with nothing cleared between
  // them over it, would clear its pixels to the colour they have.
  const auto on_own_colour = [&](std::size_t i) {
    if (!nested[i]) return false;
    for (std::size_t j = i; j-- > 0;) {
      if (overlap(backdrops[j], backdrops[i])) {
        return within(backdrops[i], backdrops[j]) &&
               colour_of(backdrops[j]) == colour_of(backdrops[i]);
      }
    }
    return false;
  };
  std::vector<bool> repeated(backdrops.size(), false);
  for (std::size_t i = 0; i < backdrops.size(); ++i) repeated[i] = on_own_colour(i);
  drop_if([&](std::size_t i) { return repeated[i]; });
  if (backdrops.empty()) return {std::nullopt, {}};
  // Each partial clear is a pass of its own whatever its size, so the
  // colour leaving the fewest of them wins; then the larger area, then the
  // first. Only the panels on the window can go to the whole clear: one
  // lying on another panel must still be cleared over it.
  std::optional<std::array<std::uint8_t, 3>> best;
  std::pair<std::size_t, std::int64_t> best_score{0, -1};
  for (std::size_t i = 0; i < backdrops.size(); ++i) {
    if (nested[i]) continue;
    std::pair<std::size_t, std::int64_t> score{0, 0};
    for (std::size_t j = 0; j < backdrops.size(); ++j) {
      if (nested[j] || colour_of(backdrops[j]) != colour_of(backdrops[i])) continue;
      ++score.first;
      score.second += area(backdrops[j]);
    }
    if (score > best_score) {
      best = colour_of(backdrops[i]);
      best_score = score;
    }
  }
  // Every panel left lies on another: the window keeps its own colour.
  if (!best) return {std::nullopt, std::move(backdrops)};
  drop_if([&](std::size_t i) { return !nested[i] && colour_of(backdrops[i]) == *best; });
  return {best, std::move(backdrops)};
}

bool has_pixels(const PixelRect& r) { return r.x1 > r.x0 && r.y1 > r.y0; }

PixelRect meet(const PixelRect& a, const PixelRect& b) {
  const PixelRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                    std::min(a.y1, b.y1)};
  return has_pixels(r) ? r : PixelRect{};
}

PixelRect pixels_touched(float left, float top, float right, float bottom, ImVec2 offset,
                         ImVec2 scale) {
  // Clamped before the cast: a point far off the drawable, or not a number,
  // casts to nothing defined.
  const auto px = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
  return {px(std::floor((left - offset.x) * scale.x)), px(std::floor((top - offset.y) * scale.y)),
          px(std::ceil((right - offset.x) * scale.x)),
          px(std::ceil((bottom - offset.y) * scale.y))};
}

std::vector<PixelRect> uncovered_pieces(const PixelRect& r, const std::vector<PixelRect>& covered) {
  std::vector<PixelRect> pieces;
  if (has_pixels(r)) pieces.push_back(r);
  for (const PixelRect& c : covered) {
    std::vector<PixelRect> left;
    for (const PixelRect& p : pieces) {
      if (c.x0 >= p.x1 || c.x1 <= p.x0 || c.y0 >= p.y1 || c.y1 <= p.y0) {
        left.push_back(p);
        continue;
      }
      // The bands above and below the cover, then the sides between them.
      const int top = std::max(p.y0, c.y0), bottom = std::min(p.y1, c.y1);
      if (p.y0 < top) left.push_back({p.x0, p.y0, p.x1, top});
      if (bottom < p.y1) left.push_back({p.x0, bottom, p.x1, p.y1});
      if (p.x0 < c.x0) left.push_back({p.x0, top, c.x0, bottom});
      if (c.x1 < p.x1) left.push_back({c.x1, top, p.x1, bottom});
    }
    pieces = std::move(left);
  }
  return pieces;
}

}  // namespace plyfold::app::gfx
