/*
 * Searches a stretch of a product list for the unpaired equal entry closest to a target, starting
 * from a best the caller may already hold.
 */
#include "app/store/nearest_match.hpp"

#include <algorithm>

namespace plyfold::app::store {

std::optional<NearestMatch> nearest_equal_unmatched(const std::vector<job::Product>& list,
                                                    std::size_t begin, std::size_t end,
                                                    const std::vector<bool>& matched,
                                                    const job::Product& product, std::size_t target,
                                                    std::optional<NearestMatch> best) {
  end = std::min(end, list.size());
  for (std::size_t i = begin; i < end; ++i) {
    if (i < matched.size() && matched[i]) continue;
    if (list[i] != product) continue;
    // Positions are unsigned, so the smaller is taken from the larger: target 5 and i 3 give 2,
    // not a wrapped-around number.
    const std::size_t distance = i > target ? i - target : target - i;
    if (!best || distance < best->distance) best = NearestMatch{i, distance};
  }
  return best;
}

}  // namespace plyfold::app::store
