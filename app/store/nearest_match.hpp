#pragma once
// Pairing the products of two lists by content: the entry equal to a
// product that lies nearest a position, skipping entries already paired.
// Pure; any thread.
#include <cstddef>
#include <optional>
#include <vector>

#include "job/product.hpp"

namespace plyfold::app::store {

struct NearestMatch {
  std::size_t position = 0;
  std::size_t distance = 0;  // |position - target|
  bool operator==(const NearestMatch&) const = default;
};

// Walks positions [begin, end) of the list in order, skipping those marked
// in `matched` (positions past its end count as unmatched) and those not
// equal to the product (every field compared), and keeps a position only
// when it is strictly nearer the target than the best so far: at equal
// distance the earlier position, or the best passed in, stays.
std::optional<NearestMatch> nearest_equal_unmatched(const std::vector<job::Product>& list,
                                                    std::size_t begin, std::size_t end,
                                                    const std::vector<bool>& matched,
                                                    const job::Product& product, std::size_t target,
                                                    std::optional<NearestMatch> best);

}  // namespace plyfold::app::store
