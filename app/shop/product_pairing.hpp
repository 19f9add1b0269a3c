#pragma once
// The search that pairs the products of two lists: the unmatched entry,
// equal in every field, nearest to a position. Pure: safe on any thread.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "job/product.hpp"

namespace plyfold::app::shop {

struct NearestProduct {
  std::size_t position = 0;
  std::size_t distance = 0;
  friend bool operator==(const NearestProduct&, const NearestProduct&) = default;
};

// Walks positions `begin` to `end` (not included) of `list` in order,
// skipping those `matched` marks and those not equal to `product`, and keeps
// the one strictly nearer to `target` than the best so far: on equal
// distances the earlier wins. `best` is the best so far, or nothing.
std::optional<NearestProduct> nearest_equal_unmatched(std::span<const job::Product> list,
                                                      std::size_t begin, std::size_t end,
                                                      const std::vector<bool>& matched,
                                                      const job::Product& product,
                                                      std::size_t target,
                                                      std::optional<NearestProduct> best);

}  // namespace plyfold::app::shop
