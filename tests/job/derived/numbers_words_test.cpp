/*
 * Checks how stored whole numbers are written out as inches, percents and decimals, with the sign
 * and trailing zeros as the main edge cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "job/derived/number_words.hpp"

namespace plyfold::job {
namespace {

// Fractions are reduced and the sign stands once in front: -22 is 1 and 6/16, written -1 3/8". The
// smallest int64 has no positive counterpart, so simply negating it would overflow.
TEST(NumbersWords, InchesNeverSplitIntoFeet) {
  const struct {
    units::Length n;
    const char* want;
  } cases[] = {
      {0, "0\""},      {1, "1/16\""},
      {16, "1\""},     {24, "1 1/2\""},
      {-6, "-3/8\""},  {-22, "-1 3/8\""},
      {288, "18\""},   {294, "18 3/8\""},
      {2304, "144\""}, {120, "7 1/2\""},
      {-16, "-1\""},   {std::numeric_limits<std::int64_t>::min(), "-576460752303423488\""},
  };
  for (const auto& c : cases) EXPECT_EQ(inches_text(c.n), c.want) << c.n;
}

// The last digit is the tenth, so 5 needs a leading zero to read 0.5%. The largest 16-bit value
// shows that no 100% limit applies here.
TEST(NumbersWords, TenthsAsPercentDropsAPointZero) {
  EXPECT_EQ(tenths_as_percent(125), "12.5%");
  EXPECT_EQ(tenths_as_percent(120), "12%");
  EXPECT_EQ(tenths_as_percent(5), "0.5%");
  EXPECT_EQ(tenths_as_percent(0), "0%");
  EXPECT_EQ(tenths_as_percent(1000), "100%");
  EXPECT_EQ(tenths_as_percent(65535), "6553.5%");
}

// For -5 the whole part is 0, which carries no sign, so the minus has to be written separately to
// give -0.05. Only zeros at the end are dropped: 2205 keeps its inner one as 22.05.
TEST(NumbersWords, HundredthsDropTrailingZeros) {
  const struct {
    std::int64_t h;
    const char* want;
  } cases[] = {
      {5, "0.05"},
      {50, "0.5"},
      {100, "1"},
      {-150, "-1.5"},
      {-5, "-0.05"},
      {2250, "22.5"},
      {2205, "22.05"},
      {2255, "22.55"},
      {2200, "22"},
      {0, "0"},
      {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"},
  };
  for (const auto& c : cases) EXPECT_EQ(hundredths_decimal_text(c.h), c.want) << c.h;
}

}  // namespace
}  // namespace plyfold::job
