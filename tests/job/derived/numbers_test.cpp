/*
 * Checks the parsers that turn typed text into whole units: sixteenths of an inch for lengths,
 * hundredths for square feet, and plain counts. The tables pair each limit with the nearest value
 * outside it. The parsers differ in how they refuse: some give nullopt, the product length gives
 * an error code, and the plank side gives a sentence to show. The last test checks split positions
 * instead of text.
 */
#include "job/derived/numbers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plyfold::job {
namespace {

// The range runs from 2'3, 27 × 16 = 432, to 30'0, 5760, both included. A number with no mark is
// refused instead of guessed, so 144 fails while 144" and 12' both give 2304.
TEST(NumbersRollWidth, ReadsTheFileFormWithinRange) {
  const struct {
    const char* text;
    std::optional<units::Length> want;
  } cases[] = {
      {"2'3", 432},
      {"30'0", 5760},
      {"2'2 15/16", std::nullopt},
      {"30'0 1/16", std::nullopt},
      {"144", std::nullopt},
      {"144\"", 2304},
      {"12", std::nullopt},
      {"12'", 2304},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_roll_width(c.text), c.want) << c.text;
}

// Zero is a readable length at this level; a caller that needs more than zero has to check for
// itself.
TEST(NumbersProductLength, BareNumbersAreInches) {
  EXPECT_EQ(parse_product_length("18"), 288);
  EXPECT_EQ(parse_product_length(" 18 1/2 "), 296);
  EXPECT_EQ(parse_product_length("12'0"), 2304);
  EXPECT_EQ(parse_product_length("1'6\""), 288);
  EXPECT_EQ(parse_product_length("0"), 0);
  EXPECT_EQ(parse_product_length("abc"), std::unexpected(units::LengthError::NotALength));
  EXPECT_EQ(parse_product_length("-3"), std::unexpected(units::LengthError::Negative));
}

// The unit may be SF or sf but not mixed case, and it needs digits before it. At most two decimals
// are taken, so 22.555 is refused, not rounded. Results run from 1 to 100000, and a number too
// long for 64 bits must fail instead of wrapping.
TEST(NumbersSquareFeet, ReadsHundredthsOfACarton) {
  const struct {
    const char* text;
    std::optional<std::int64_t> want;
  } cases[] = {
      {"22.5", 2250},
      {"22.50 SF", 2250},
      {"18.75sf", 1875},
      {".5", 50},
      {"20.", 2000},
      {"22.05", 2205},
      {"22.5 SF", 2250},
      {" 22.5SF ", 2250},
      {"22.5 Sf", std::nullopt},
      {"22.5 sF", std::nullopt},
      {"SF", std::nullopt},
      {"sf", std::nullopt},
      {"0", std::nullopt},
      {"0.00", std::nullopt},
      {"1000", 100000},
      {"1000.01", std::nullopt},
      {"22.555", std::nullopt},
      {"+5", std::nullopt},
      {"-5", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"", std::nullopt},
      {"0.01", 1},
      {"99999999999999999999", std::nullopt},
      {"12 .5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_sf_hundredths(c.text), c.want) << c.text;
}

// A bare number is inches, so 7 1/2 is 7 × 16 + 8 = 120, while 1'6 is read as feet and inches.
TEST(NumbersPlankSide, InchesFirstWithinOneFortyFour) {
  EXPECT_EQ(parse_plank_side("7 1/2"), 120);
  EXPECT_EQ(parse_plank_side("1'6"), 288);
  EXPECT_EQ(parse_plank_side("144"), 2304);
  // One sentence covers both ends of the range, since 0 and 144 1/16 are readable lengths that
  // merely don't fit.
  const std::string limit = "A plank side is over 0 and up to 144\".";
  EXPECT_EQ(parse_plank_side("144 1/16"), std::unexpected(limit));
  EXPECT_EQ(parse_plank_side("0"), std::unexpected(limit));
  // The typed-length reader's own message is passed through as it is.
  EXPECT_EQ(parse_plank_side("-3"), std::unexpected(std::string("A length can't be less than 0.")));
  EXPECT_EQ(parse_plank_side("x"),
            std::unexpected(std::string(
                "Can't read \"x\". Type inches (18, 18 1/2, 18.5) or feet and inches (1'6).")));
}

// Leading zeros and outer spaces are fine, signs and decimals are not. 4294967297 is 2^32 + 1,
// which would turn into a valid 1 if it were cut to 32 bits before the range check.
TEST(NumbersWholeNumber, PiecesFromOneToNineNineNine) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> want;
  } cases[] = {
      {"12", 12},           {" 7 ", 7},           {"009", 9},
      {"999", 999},         {"0", std::nullopt},  {"1000", std::nullopt},
      {"+3", std::nullopt}, {"-3", std::nullopt}, {"3.0", std::nullopt},
      {"", std::nullopt},   {"  ", std::nullopt}, {"4294967297", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_whole_number(c.text), c.want) << c.text;
}

// Splits must rise strictly and lie between 0 and the step count, neither end included. {1, 2, 3}
// meets both rules and fails for having more than two entries. No splits at all is valid even with
// zero steps.
TEST(NumbersSplits, AgainstThirteenSteps) {
  using S = std::vector<std::uint32_t>;
  EXPECT_TRUE(splits_valid(S{}, 13));
  EXPECT_TRUE(splits_valid(S{1}, 13));
  EXPECT_TRUE(splits_valid(S{3, 12}, 13));
  EXPECT_FALSE(splits_valid(S{0}, 13));
  EXPECT_FALSE(splits_valid(S{13}, 13));
  EXPECT_FALSE(splits_valid(S{5, 5}, 13));
  EXPECT_FALSE(splits_valid(S{6, 2}, 13));
  EXPECT_FALSE(splits_valid(S{1, 2, 3}, 13));
  EXPECT_TRUE(splits_valid(S{}, 0));
}

}  // namespace
}  // namespace plyfold::job
