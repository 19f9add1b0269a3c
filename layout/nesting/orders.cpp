/*
 * Puts pieces and lengths in the orders the nesting relies on. Pieces are ranked through a list of
 * indices, so the caller's list is not moved, and equal pieces keep its order. The value sorts
 * work in place and must sort before dropping repeats, since only equal neighbours are removed.
 */
#include "layout/nesting/orders.hpp"

#include <numeric>

#include "base/int128.hpp"

namespace plyfold::layout {
inline namespace nesting {

std::vector<std::size_t> piece_order(std::span<const PieceSize> sizes, bool by_area) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (by_area) {
    plan::stable_sort_small(order, [&](std::size_t a, std::size_t b) {
      const base::i128 area_a = static_cast<base::i128>(sizes[a].length) * sizes[a].width;
      const base::i128 area_b = static_cast<base::i128>(sizes[b].length) * sizes[b].width;
      // Equal areas put the longer piece first: 8 × 3 goes before 4 × 6, both 24.
      if (area_a != area_b) return area_a > area_b;
      return sizes[a].length > sizes[b].length;
    });
  } else {
    plan::stable_sort_small(
        order, [&](std::size_t a, std::size_t b) { return sizes[a].length > sizes[b].length; });
  }
  return order;
}

void sort_unique_ascending(std::vector<std::int64_t>& values) {
  sort_small(values, [](std::int64_t a, std::int64_t b) { return a < b; });
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

void sort_descending_unique(std::vector<std::int64_t>& values) {
  sort_small(values, [](std::int64_t a, std::int64_t b) { return a > b; });
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace nesting
}  // namespace plyfold::layout
