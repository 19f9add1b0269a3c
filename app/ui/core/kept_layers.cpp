/*
 * Decides by geometry alone whether a kept picture can be shown again, and where. kept_layer_shift
 * tests the held picture against the current view; when it returns nothing, redrawn_layer_area
 * gives the area to draw anew, and layer_uv maps the shown part into the picture either way. The
 * functions hold no state, so the caller keeps the LayerPlace between frames.
 */
#include "app/ui/core/kept_layers.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace plyfold::app::ui {
inline namespace core {

namespace {

bool finite(const Rect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) &&
         std::isfinite(r.bottom);
}

// The side's margin in points: half the shown size, cut so that the whole
// area stays within `max_pixels` (two pixels kept for the outward rounding).
float margin(float shown_points, float p, int max_pixels) {
  // For 800 pixels shown and a limit of 1200, room is (1200 - 800 - 2) / 2 = 199, which replaces
  // the wished 400.
  const float room = (static_cast<float>(max_pixels) - std::ceil(shown_points * p) - 2) / 2;
  return std::max(0.0f, std::min(shown_points / 2 * p, room)) / p;
}

// Whether a move of `points` is whole pixels at `p`, and the move rounded.
std::optional<float> whole_pixels(float points, float p) {
  // At 1.5 pixels per point a move of 2 points is 3 pixels and passes; 1 point is 1.5 pixels and
  // forces a redraw.
  const float pixels = points * p;
  if (!std::isfinite(pixels)) return std::nullopt;
  const float whole = std::round(pixels);
  if (std::fabs(pixels - whole) > 1.0f / 256) return std::nullopt;
  return whole / p;
}

// Whether a picture drawn as `held` shows `content` at this density.
bool same_picture(const LayerPlace& held, std::uint64_t content, float pixels_per_point) {
  return held.content == content && std::bit_cast<std::uint32_t>(held.pixels_per_point) ==
                                        std::bit_cast<std::uint32_t>(pixels_per_point);
}

}  // namespace

std::optional<Rect> layer_area(const Rect& shown, float pixels_per_point, int max_pixels,
                               bool margins) {
  const float p = pixels_per_point;
  // Written as !(p > 0) so that NaN is refused too.
  if (!finite(shown) || !(p > 0) || !std::isfinite(p)) return std::nullopt;
  if (!(shown.width() > 0) || !(shown.height() > 0)) return std::nullopt;
  // Rounding outward can add a pixel at each end, hence the 2.
  if (std::ceil(shown.width() * p) + 2 > static_cast<float>(max_pixels) ||
      std::ceil(shown.height() * p) + 2 > static_cast<float>(max_pixels)) {
    return std::nullopt;
  }
  const float mx = margins ? margin(shown.width(), p, max_pixels) : 0;
  const float my = margins ? margin(shown.height(), p, max_pixels) : 0;
  return Rect{std::floor((shown.left - mx) * p) / p, std::floor((shown.top - my) * p) / p,
              std::ceil((shown.right + mx) * p) / p, std::ceil((shown.bottom + my) * p) / p};
}

std::optional<Rect> redrawn_layer_area(const std::optional<LayerPlace>& held, std::uint64_t content,
                                       const Rect& shown, float pixels_per_point, int max_pixels) {
  const bool panned = held && same_picture(*held, content, pixels_per_point);
  return layer_area(shown, pixels_per_point, max_pixels, panned);
}

std::optional<LayerShift> kept_layer_shift(const LayerPlace& held, std::uint64_t content,
                                           float origin_x, float origin_y, const Rect& shown,
                                           float pixels_per_point) {
  if (!same_picture(held, content, pixels_per_point)) return std::nullopt;
  const std::optional<float> x = whole_pixels(origin_x - held.origin_x, pixels_per_point);
  const std::optional<float> y = whole_pixels(origin_y - held.origin_y, pixels_per_point);
  if (!x || !y || !finite(shown)) return std::nullopt;
  // Moves the view back to where it lay when the picture was drawn, so it can be compared with
  // held.area.
  const Rect back{shown.left - *x, shown.top - *y, shown.right - *x, shown.bottom - *y};
  if (back.left < held.area.left || back.top < held.area.top || back.right > held.area.right ||
      back.bottom > held.area.bottom) {
    return std::nullopt;
  }
  return LayerShift{*x, *y};
}

LayerUv layer_uv(const Rect& area, const LayerShift& shift, const Rect& shown) {
  // The floor keeps an empty area from dividing by zero. With an area from 0 to 400, a view from
  // 100 to 300 and no shift, u runs from 0.25 to 0.75 and v from 0.75 to 0.25.
  const float w = std::max(area.width(), 1e-6f);
  const float h = std::max(area.height(), 1e-6f);
  return {(shown.left - shift.x - area.left) / w, 1 - (shown.top - shift.y - area.top) / h,
          (shown.right - shift.x - area.left) / w, 1 - (shown.bottom - shift.y - area.top) / h};
}

}  // namespace core
}  // namespace plyfold::app::ui
