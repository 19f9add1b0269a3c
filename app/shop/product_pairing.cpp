/*
 * Scans a range once for the equal, unmarked product closest to a target, starting from a best the
 * caller may already have.
 */
#include "app/shop/product_pairing.hpp"

namespace plyfold::app::shop {

std::optional<NearestProduct> nearest_equal_unmatched(std::span<const job::Product> list,
                                                      std::size_t begin, std::size_t end,
                                                      const std::vector<bool>& matched,
                                                      const job::Product& product,
                                                      std::size_t target,
                                                      std::optional<NearestProduct> best) {
  for (std::size_t i = begin; i < end && i < list.size(); ++i) {
    // Places past the end of `matched` count as unmatched, so an empty vector marks nothing.
    if (i < matched.size() && matched[i]) continue;
    if (!(list[i] == product)) continue;
    // The smaller is taken from the larger because an unsigned difference would wrap below zero.
    const std::size_t distance = i > target ? i - target : target - i;
    if (!best || distance < best->distance) best = NearestProduct{i, distance};
  }
  return best;
}

}  // namespace plyfold::app::shop
