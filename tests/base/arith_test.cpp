/*
 * Exercises integer arithmetic where plain operators would overflow or round the wrong way. Three
 * answers to overflow are told apart: the checked functions give nullopt, the saturating ones stop
 * at the nearest limit, and magnitude moves to an unsigned type. Divisions and square roots run
 * through tables or values picked at signs, ties and limits, in 64 and 128 bits.
 */
#include "base/arith.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

namespace plyfold::base {
namespace {

constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();

TEST(Arith, CheckedAtTheLimits) {
  EXPECT_EQ(checked_add(max64, 1), std::nullopt);
  EXPECT_EQ(checked_add(max64, -1), max64 - 1);
  EXPECT_EQ(checked_sub(min64, 1), std::nullopt);
  // The 64-bit range has one more negative than positive number, so negating min64 would need
  // max64 + 1.
  EXPECT_EQ(checked_mul(min64, -1), std::nullopt);
  EXPECT_EQ(checked_neg(min64), std::nullopt);
  EXPECT_EQ(checked_mul(-3, 4), -12);
}

TEST(Arith, Saturating) {
  EXPECT_EQ(saturating_add(max64, 5), max64);
  EXPECT_EQ(saturating_add(min64, -5), min64);
  EXPECT_EQ(saturating_sub(min64, 1), min64);
  EXPECT_EQ(saturating_sub(0, min64), max64);
  EXPECT_EQ(saturating_mul(min64, -1), max64);
  EXPECT_EQ(saturating_mul(min64, 2), min64);
  EXPECT_EQ(saturate_to_i64(static_cast<i128>(max64) + 10), max64);
}

TEST(Arith, SaturatingFromFloat) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(saturating_i64(nan), 0);
  EXPECT_EQ(saturating_i64(inf), max64);
  EXPECT_EQ(saturating_i64(-inf), min64);
  // Lies just above the largest 64-bit value of about 9.22e18, so it clamps; the next line is
  // exactly min64, which a float can hold.
  EXPECT_EQ(saturating_i64(9.3e18f), max64);
  EXPECT_EQ(saturating_i64(-9223372036854775808.0f), min64);
  EXPECT_EQ(saturating_i64(-2.75f), -2);
  EXPECT_EQ(saturating_i64(1056.0f), 1056);
}

TEST(Arith, Magnitude) {
  EXPECT_EQ(magnitude(min64), 9223372036854775808ULL);
  EXPECT_EQ(magnitude(-5), 5u);
  EXPECT_EQ(magnitude(7), 7u);
}

// One division with the wanted result of each function. The last two differ on negative ties
// alone: -7 / 2 is -3.5, giving -4 for `away` and -3 for `up`.
struct DivCase {
  std::int64_t a, b, trunc, floor, ceil, euclid, rem, away, up;
};

TEST(Arith, Divisions) {
  const DivCase cases[] = {
      {7, 2, 3, 3, 4, 3, 1, 4, 4},
      {-7, 2, -3, -4, -3, -4, 1, -4, -3},
      {7, -2, -3, -4, -3, -3, 1, -4, -3},
      {-7, -2, 3, 3, 4, 4, 1, 4, 4},
      {-6, 4, -1, -2, -1, -2, 2, -2, -1},
      {5, 10, 0, 0, 1, 0, 5, 1, 1},
      {-5, 10, 0, -1, 0, -1, 5, -1, 0},
      {-4, 10, 0, -1, 0, -1, 6, 0, 0},
      {min64, -1, max64, max64, max64, max64, 0, max64, max64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
    EXPECT_EQ(div_trunc(c.a, c.b), c.trunc);
    EXPECT_EQ(div_floor(c.a, c.b), c.floor);
    EXPECT_EQ(div_ceil(c.a, c.b), c.ceil);
    EXPECT_EQ(div_euclid(c.a, c.b), c.euclid);
    EXPECT_EQ(rem_euclid(c.a, c.b), c.rem);
    EXPECT_EQ(div_round_half_away(c.a, c.b), c.away);
    EXPECT_EQ(div_round_half_up(c.a, c.b), c.up);
  }
}

TEST(Arith, SquareRoots) {
  EXPECT_EQ(isqrt_floor(0), 0u);
  EXPECT_EQ(isqrt_floor(15), 3u);
  EXPECT_EQ(isqrt_floor(16), 4u);
  // The nearest root moves from k to k + 1 once the input passes k * k + k. For k = 3 that is 12,
  // so 12 gives 3 and 13 gives 4.
  EXPECT_EQ(isqrt_nearest(6400), 80u);
  EXPECT_EQ(isqrt_nearest(12), 3u);  // 3.46
  EXPECT_EQ(isqrt_nearest(13), 4u);  // 3.61
  EXPECT_EQ(isqrt_nearest(20), 4u);  // 4.47
  const u128 all = ~static_cast<u128>(0);
  EXPECT_EQ(isqrt_floor(all), std::numeric_limits<std::uint64_t>::max());
  const u128 big = static_cast<u128>(1) << 124;
  EXPECT_EQ(isqrt_floor(big), 1ULL << 62);
  constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  const u128 top_square = static_cast<u128>(top) * top;
  EXPECT_EQ(isqrt_nearest(top_square + top), top);
  // One past the turning point would round up to 2^64, which does not fit in 64 bits, so the
  // result stays at top.
  EXPECT_EQ(isqrt_nearest(top_square + top + 1), top);
  EXPECT_EQ(isqrt_nearest(all), top);
}

struct Div128Case {
  i128 a, b, floor, away, up;
};

TEST(Arith, Divisions128AtTheLimits) {
  // Half the size of i128_min, so dividing one by the other makes an exact tie: half / i128_min is
  // -0.5, which gives -1 rounded away and 0 rounded up.
  const i128 half = static_cast<i128>(1) << 126;
  const Div128Case cases[] = {
      {1, i128_min, -1, 0, 0},
      {i128_max, i128_min, -1, -1, -1},
      {half, i128_min, -1, -1, 0},
      {-half, i128_min, 0, 1, 1},
      {i128_min, i128_min, 1, 1, 1},
      {i128_min, 2, -half, -half, -half},
      {i128_min, -1, i128_max, i128_max, i128_max},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);  // gtest cannot print a 128-bit value
    const Div128Case& c = cases[i];
    EXPECT_TRUE(div_floor(c.a, c.b) == c.floor);
    EXPECT_TRUE(div_round_half_away(c.a, c.b) == c.away);
    EXPECT_TRUE(div_round_half_up(c.a, c.b) == c.up);
  }
}

}  // namespace
}  // namespace plyfold::base
