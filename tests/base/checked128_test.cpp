/*
 * Checks that 128-bit add, subtract and multiply are exact up to the limits and give an empty
 * result beyond them.
 */
#include "base/checked128.hpp"

#include <gtest/gtest.h>

namespace plyfold::base {
namespace {

TEST(Checked128, ExactWhenItFits) {
  EXPECT_EQ(checked_add128(i128_max - 1, 1), i128_max);
  EXPECT_EQ(checked_sub128(i128_min + 1, 1), i128_min);
  EXPECT_EQ(checked_mul128(static_cast<i128>(1) << 63, static_cast<i128>(1) << 63),
            static_cast<i128>(1) << 126);
  // A product of -2^127 just fits, while the same size with a plus sign is refused in the test
  // below.
  EXPECT_EQ(checked_mul128(-(static_cast<i128>(1) << 63), static_cast<i128>(1) << 64), i128_min);
}

TEST(Checked128, NothingWhenItDoesNot) {
  EXPECT_FALSE(checked_add128(i128_max, 1));
  EXPECT_FALSE(checked_sub128(i128_min, 1));
  EXPECT_FALSE(checked_mul128(static_cast<i128>(1) << 64, static_cast<i128>(1) << 63));
  EXPECT_FALSE(checked_mul128(i128_min, -1));
}

}  // namespace
}  // namespace plyfold::base
