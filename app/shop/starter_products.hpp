#pragma once
// The fifteen starter products the program carries beside a shop's own
// library: eight carpets, then seven hard surfaces, with plain names,
// colours and sizes. A shop copies one into its library and adapts it.
// Each call builds fresh records owned by the caller; no state, any thread.
#include <cstddef>
#include <vector>

#include "job/product.hpp"

namespace plyfold::app::shop {

// In their fixed order; the position is what callers keep to copy one.
std::vector<job::Product> starter_products();

struct StarterProduct {
  std::size_t index = 0;  // its place among all the starters
  job::Product product;

  bool operator==(const StarterProduct&) const = default;
};

// The starters of one kind in their order: carpets are 0 to 7 (they have
// no kind, which counts as roll), hard surfaces 8 to 14.
std::vector<StarterProduct> starter_products_of_kind(job::ProductKind kind);

}  // namespace plyfold::app::shop
