/*
 * Integer arithmetic with defined results at the limits of 64 and 128 bits. Most signed 64-bit
 * divisions widen to 128 bits, where the quotient cannot overflow, and clamp on the way back. The
 * 128-bit forms have no wider type to use, so they catch the one overflowing pair, the most
 * negative value divided by -1, before dividing. The rounding rules live in shared helpers that
 * assume this pair has been ruled out and that the divisor is not zero.
 */
#include "base/arith.hpp"

#include <cmath>
#include <limits>

namespace plyfold::base {
namespace {

constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();

// C++ division cuts toward zero, so an inexact quotient with a negative true value is one too
// high: -7 / 2 gives -3 and becomes -4.
template <class T>
T floor_of(T a, T b) {
  T q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// The mirror case: truncation is too low only when the true value is positive, so 7 / 2 goes from
// 3 to 4 while -7 / 2 stays at -3.
template <class T>
T ceil_of(T a, T b) {
  T q = a / b;
  if ((a % b != 0) && ((a < 0) == (b < 0))) ++q;
  return q;
}

// Moves the quotient so that the remainder is never negative, whatever the sign of b: -7 / 2 gives
// -4 and -7 / -2 gives 4, both leaving 1.
template <class T>
T euclid_of(T a, T b) {
  T q = a / b;
  if (a % b < 0) q = b > 0 ? q - 1 : q + 1;
  return q;
}

template <class T>
T rem_euclid_of(T a, T b) {
  T r = a % b;
  if (r < 0) r = b > 0 ? r + b : r - b;
  return r;
}

// Works on 128 bits so that doubling the remainder cannot overflow.
i128 half_away_128(i128 a, i128 b) {
  i128 q = a / b;
  const i128 r = a % b;
  if (r == 0) return q;
  const u128 twice = magnitude128(r) * 2;
  // A doubled remainder of at least |b| means half or more. The signs of a and b give the
  // direction, since q may be 0 and carry none: 5 / 2 gives 3 and -5 / 2 gives -3.
  if (twice >= magnitude128(b)) q += ((a < 0) != (b < 0)) ? -1 : 1;
  return q;
}

i128 half_up_128(i128 a, i128 b) {
  // The floor remainder comes from a % b, never from a - q * b: with b the
  // most negative value and a > 0 that product overflows.
  i128 q = a / b;
  i128 r = a % b;
  // Turns the truncated pair into the floor pair, so that rounding can only go up: -5 / 2 starts
  // as q -2, r -1, becomes -3 and 1, and the tie then lifts it to -2.
  if (r != 0 && ((r < 0) != (b < 0))) {
    --q;
    r += b;  // opposite signs, so this cannot overflow
  }
  const u128 twice = magnitude128(r) * 2;  // r has the sign of b, |r| < |b|
  if (twice >= magnitude128(b)) ++q;
  return q;
}

}  // namespace

std::optional<std::int64_t> checked_add(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // The builtin returns true when the exact result does not fit; r then holds the wrapped value
  // and must not be used.
  if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
  return r;
}
std::optional<std::int64_t> checked_sub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) return std::nullopt;
  return r;
}
std::optional<std::int64_t> checked_mul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}
std::optional<std::uint64_t> checked_add_u(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
  return r;
}
std::optional<std::uint64_t> checked_mul_u(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}
std::optional<std::int64_t> checked_neg(std::int64_t a) {
  if (a == i64_min) return std::nullopt;
  return -a;
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // A sum overflows only when both terms have the same sign, so b alone tells which limit was
  // passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? i64_max : i64_min;
  return r;
}
std::int64_t saturating_sub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // A difference overflows only when the signs differ, so a negative b means the result was too
  // large.
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? i64_max : i64_min;
  return r;
}
std::int64_t saturating_mul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? i64_min : i64_max;
  return r;
}
std::uint64_t saturating_add_u(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  if (__builtin_add_overflow(a, b, &r)) return std::numeric_limits<std::uint64_t>::max();
  return r;
}
std::int64_t saturate_to_i64(i128 v) {
  if (v > i64_max) return i64_max;
  if (v < i64_min) return i64_min;
  return static_cast<std::int64_t>(v);
}

std::uint64_t magnitude(std::int64_t a) {
  // Negates in unsigned arithmetic, where wrapping is defined: INT64_MIN gives 2^63, which -a
  // could not hold.
  return a < 0 ? ~static_cast<std::uint64_t>(a) + 1 : static_cast<std::uint64_t>(a);
}
u128 magnitude128(i128 a) { return a < 0 ? ~static_cast<u128>(a) + 1 : static_cast<u128>(a); }

std::int64_t div_trunc(std::int64_t a, std::int64_t b) {
  return saturate_to_i64(div_trunc(static_cast<i128>(a), static_cast<i128>(b)));
}
// Only INT64_MIN / -1 leaves 64 bits: any other divisor takes the 64-bit
// division, which the wide one would come to.
std::int64_t div_floor(std::int64_t a, std::int64_t b) {
  if (b != -1) return floor_of<std::int64_t>(a, b);
  return saturate_to_i64(floor_of<i128>(a, b));
}
std::int64_t div_ceil(std::int64_t a, std::int64_t b) {
  if (b != -1) return ceil_of<std::int64_t>(a, b);
  return saturate_to_i64(ceil_of<i128>(a, b));
}
std::int64_t div_euclid(std::int64_t a, std::int64_t b) {
  return saturate_to_i64(euclid_of<i128>(a, b));
}
std::int64_t rem_euclid(std::int64_t a, std::int64_t b) {
  // Widened because INT64_MIN % -1 is undefined in 64 bits. No clamp is needed, as the result is
  // below |b| and so at most 2^63 - 1.
  return static_cast<std::int64_t>(rem_euclid_of<i128>(a, b));
}
std::int64_t div_round_half_away(std::int64_t a, std::int64_t b) {
  return saturate_to_i64(half_away_128(a, b));
}
std::int64_t div_round_half_up(std::int64_t a, std::int64_t b) {
  return saturate_to_i64(half_up_128(a, b));
}

i128 div_trunc(i128 a, i128 b) {
  if (a == i128_min && b == -1) return i128_max;
  return a / b;
}
i128 div_floor(i128 a, i128 b) {
  if (a == i128_min && b == -1) return i128_max;
  return floor_of(a, b);
}
i128 div_ceil(i128 a, i128 b) {
  if (a == i128_min && b == -1) return i128_max;
  return ceil_of(a, b);
}
i128 div_euclid(i128 a, i128 b) {
  if (a == i128_min && b == -1) return i128_max;
  return euclid_of(a, b);
}
i128 rem_euclid(i128 a, i128 b) {
  // Every number divides evenly by -1, and the early return keeps the most negative value away
  // from the % operator.
  if (b == -1) return 0;
  return rem_euclid_of(a, b);
}
i128 div_round_half_away(i128 a, i128 b) {
  if (a == i128_min && b == -1) return i128_max;
  return half_away_128(a, b);
}
i128 div_round_half_up(i128 a, i128 b) {
  if (a == i128_min && b == -1) return i128_max;
  return half_up_128(a, b);
}

std::uint64_t isqrt_floor(u128 n) {
  // Without this, x would start at 1, fall to 0 and then be used as a divisor.
  if (n == 0) return 0;
  // Newton's method from an over-estimate converges down to the floor root.
  int bits = 0;
  for (u128 t = n; t != 0; t >>= 1) ++bits;
  // A power of two above the root; for a 128-bit n it is 2^64, hence the wide type. For n = 10, x
  // starts at 4, drops to 3, and the next step gives 3 again, which ends the loop.
  u128 x = static_cast<u128>(1) << ((bits + 1) / 2);
  while (true) {
    const u128 y = (x + n / x) / 2;
    if (y >= x) break;
    x = y;
  }
  return static_cast<std::uint64_t>(x);
}

std::uint64_t isqrt_nearest(u128 n) {
  const std::uint64_t r = isqrt_floor(n);
  // sqrt(n) >= r + 1/2  <=>  n >= r*r + r + 1/4  <=>  n > r*r + r.
  const u128 rr = static_cast<u128>(r) * r + r;
  // Near 2^128 the nearest root is 2^64, one past what the result can hold.
  if (n > rr && r == std::numeric_limits<std::uint64_t>::max()) return r;
  // n = 6 has r = 2 and rr = 6, so it stays at 2; n = 7 exceeds 6 and gives 3.
  return n > rr ? r + 1 : r;
}

std::int64_t saturating_i64(float v) {
  // Must come first: NaN fails both range tests below and would reach the cast, which is undefined
  // for it.
  if (std::isnan(v)) return 0;
  // 2^63 is exactly a float; every float below it in size converts.
  if (v >= 9223372036854775808.0f) return std::numeric_limits<std::int64_t>::max();
  // Strictly below, because -2^63 itself is a valid result and converts exactly.
  if (v < -9223372036854775808.0f) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

}  // namespace plyfold::base
