/*
 * Compares two products by sign first and, when the signs agree and are not zero, by their full
 * 256-bit magnitudes, so no product is ever cut to 128 bits.
 */
#include "layout/nesting/wide_product.hpp"

#include <cstdint>

#include "base/arith.hpp"

namespace plyfold::layout {
inline namespace nesting {

namespace {

using base::i128;
using base::u128;

// A 256-bit magnitude.
struct Wide {
  u128 hi = 0;
  u128 lo = 0;
};

Wide multiply(u128 a, u128 b) {
  const u128 mask = ~std::uint64_t{0};
  const u128 a0 = a & mask;
  const u128 a1 = a >> 64;
  const u128 b0 = b & mask;
  const u128 b1 = b >> 64;
  const u128 p00 = a0 * b0;
  const u128 p01 = a0 * b1;
  const u128 p10 = a1 * b0;
  const u128 p11 = a1 * b1;
  // Sums three values below 2^64, so it cannot wrap; its upper half is the carry added to the high
  // word.
  const u128 mid = (p00 >> 64) + (p01 & mask) + (p10 & mask);
  return {p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64), (mid << 64) | (p00 & mask)};
}

int compare_wide(const Wide& x, const Wide& y) {
  if (x.hi != y.hi) return x.hi < y.hi ? -1 : 1;
  if (x.lo != y.lo) return x.lo < y.lo ? -1 : 1;
  return 0;
}

// The sign of a product: −1, 0 or 1.
int sign_of(i128 a, i128 b) {
  // Reads the sign from the factors, since multiplying them here could overflow.
  if (a == 0 || b == 0) return 0;
  return (a < 0) == (b < 0) ? 1 : -1;
}

}  // namespace

int compare_products(i128 a, i128 b, i128 c, i128 d) {
  const int s1 = sign_of(a, b);
  const int s2 = sign_of(c, d);
  if (s1 != s2) return s1 < s2 ? -1 : 1;
  if (s1 == 0) return 0;
  const int by_magnitude = compare_wide(multiply(base::magnitude128(a), base::magnitude128(b)),
                                        multiply(base::magnitude128(c), base::magnitude128(d)));
  // For negative products the larger magnitude is the smaller value: -6 against -4 compares 6 with
  // 4, gives 1, and returns -1.
  return s1 > 0 ? by_magnitude : -by_magnitude;
}

}  // namespace nesting
}  // namespace plyfold::layout
