#pragma once
// Exact comparison of two products of 128-bit values. The nesting's tests
// multiply differences of 64-bit coordinates, which take 65 bits, by one
// another or by doubled coordinates, so a product can pass 128 bits; these
// compare the full products without rounding. Pure; any thread.
#include "base/int128.hpp"

namespace plyfold::layout {
inline namespace nesting {

// The sign of a·b − c·d: −1, 0 or 1, exact for every 128-bit input.
int compare_products(base::i128 a, base::i128 b, base::i128 c, base::i128 d);

inline bool product_less(base::i128 a, base::i128 b, base::i128 c, base::i128 d) {
  return compare_products(a, b, c, d) < 0;
}

}  // namespace nesting
}  // namespace plyfold::layout
