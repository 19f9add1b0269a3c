/*
 * Filters a square grid down to a disc, sorts it by distance, and hands out a view of the one
 * static vector built on the first call.
 */
#include "app/canvas/painters/free_spots.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <vector>

namespace plyfold::app::canvas {
inline namespace painters {
namespace {

std::vector<FreeSpot> build_free_spots() {
  std::vector<FreeSpot> spots;
  for (int i = -26; i <= 26; ++i) {
    for (int j = -26; j <= 26; ++j) {
      const float x = static_cast<float>(6 * i);
      const float y = static_cast<float>(6 * j);
      // The length in single precision, as the table is defined.
      if (std::sqrt(x * x + y * y) <= 160.0f) spots.push_back({x, y});
    }
  }
  // The squares are whole numbers that float holds exactly, so (6, 0) and (0, 6) tie at 36 and the
  // stable sort keeps their build order.
  std::ranges::stable_sort(spots, [](const FreeSpot& a, const FreeSpot& b) {
    return std::strong_order(a.x * a.x + a.y * a.y, b.x * b.x + b.y * b.y) < 0;
  });
  return spots;
}

}  // namespace

std::span<const FreeSpot> free_spot_offsets() {
  static const std::vector<FreeSpot> spots = build_free_spots();
  return spots;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
