/*
 * Checks how lengths and areas are written as text and how stored text is read back. A length
 * counts sixteenths of an inch, 192 to the foot, and an area counts squares of that unit, 36'864
 * to the square foot. The stored form is stricter than what people may type: it needs its foot or
 * inch marks, and each refusal is an error code. Small readers for fractions, inches, decimal feet
 * and signed coordinates are tested separately. Many rows sit at the ends of the 64-bit range,
 * where negating, rounding or multiplying could overflow.
 */
#include "units/length.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace plyfold::units {
namespace {

// The lowest value has no positive counterpart in 64 bits, so code that simply negates it before
// writing the digits would overflow.
constexpr Length kMin = std::numeric_limits<Length>::min();
constexpr Length kMax = std::numeric_limits<Length>::max();

struct TextCase {
  Length n;
  const char* plain;
  const char* marked;
};

// The plain form always shows feet and inches, while the marked form drops parts that are zero:
// 102 is 0'6 3/8 in one and 6 3/8" in the other. A zero stays between feet and a fraction, as in
// 12' 0 1/8". The highest value leaves 127 sixteenths after its feet, which is 7 15/16 inches.
TEST(LengthText, PlainAndMarkedForms) {
  const TextCase cases[] = {
      {0, "0'0", "0'"},
      {64, "0'4", "4\""},
      {2304, "12'0", "12'"},
      {2406, "12'6 3/8", "12' 6 3/8\""},
      {2400, "12'6", "12' 6\""},
      {102, "0'6 3/8", "6 3/8\""},
      {96, "0'6", "6\""},
      {2306, "12'0 1/8", "12' 0 1/8\""},
      {6, "0'0 3/8", "3/8\""},
      {1, "0'0 1/16", "1/16\""},
      {191, "0'11 15/16", "11 15/16\""},
      {8, "0'0 1/2", "1/2\""},
      {4, "0'0 1/4", "1/4\""},
      {-192, "-1'0", "-1'"},
      {-102, "-0'6 3/8", "-6 3/8\""},
      {kMin, "-48038396025285290'8", "-48038396025285290' 8\""},
      {kMax, "48038396025285290'7 15/16", "48038396025285290' 7 15/16\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(length_text(c.n), c.plain) << c.n;
    EXPECT_EQ(fmt_length(c.n), c.marked) << c.n;
  }
}

// 8 sixteenths are half an inch and round to 1, and -8 rounds to -1. -7 rounds to zero and loses
// its minus sign. Near both ends the inches would round to 8, which is 2^63 sixteenths and one
// more than the highest length, so the text stops at 7.
TEST(LengthText, WholeInchesRoundHalvesAwayAndSaturate) {
  const std::pair<Length, const char*> cases[] = {
      {8, "0'1"},
      {-8, "-0'1"},
      {7, "0'0"},
      {-7, "0'0"},
      {24, "0'2"},
      {23, "0'1"},
      {2406, "12'6"},
      {kMax, "48038396025285290'7"},
      {kMax - 7, "48038396025285290'7"},
      {kMin, "-48038396025285290'7"},
      {kMin + 8, "-48038396025285290'7"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(length_text_whole_inches(n), text) << n;
}

// A hundredth of a square foot is 368.64 units, so 184 falls just below half of one and 185 just
// above. Multiplying the highest area by 100 first would not fit in 64 bits.
TEST(AreaText, HundredthsRoundHalvesAwayFromZero) {
  const std::pair<Area, std::int64_t> cases[] = {
      {36'864, 100},
      {18'432, 50},
      {184, 0},
      {185, 1},
      {-184, 0},
      {-185, -1},
      {3'686'400, 10'000},
      {-36'864, -100},
      {kMax, 25'019'997'929'836'089},
      {kMin, -25'019'997'929'836'089},
  };
  for (const auto& [a, h] : cases) EXPECT_EQ(area_hundredths_sf(a), h) << a;
}

// An area that rounds to zero has no minus sign: -184 gives 0.00, while -369 gives -0.01.
TEST(AreaText, SquareFeetText) {
  const std::pair<Area, const char*> cases[] = {
      {36'864, "1.00 SF"},   {18'432, "0.50 SF"}, {3'686'400, "100.00 SF"},
      {-36'864, "-1.00 SF"}, {184, "0.00 SF"},    {-184, "0.00 SF"},
      {0, "0.00 SF"},        {-369, "-0.01 SF"},  {4'550'860, "123.45 SF"},
  };
  for (const auto& [a, text] : cases) EXPECT_EQ(fmt_area(a), text) << a;
}

struct ParseCase {
  const char* text;
  std::expected<Length, LengthError> want;
};

std::unexpected<LengthError> err(LengthError e) { return std::unexpected(e); }

// The limit on inches looks at the whole inches typed, before rounding: "5'12" is refused, but
// "5'11.99" rounds up to 1152, which is 6'0. Rounding can also push a length over the top:
// 576460752303423487 inches fit, but with .99 added they reach 2^63. Decimal places are counted
// before they are read, so "6.1ab" has too many while "6.a" is not a length.
TEST(ParseLength, StoredForm) {
  using E = LengthError;
  const ParseCase cases[] = {
      {"12'6 3/8", 2406},
      {"12'6\"", 2400},
      {"12' 6 3/8\"", 2406},
      {"12'", 2304},
      {"  12'6  ", 2400},
      {"\u00a012'6\u2003", 2400},
      {"6\"", 96},
      {"3/8\"", 6},
      {"6 3/8\"", 102},
      {"6.25\"", 100},
      {"6.5\"", 104},
      {"150\"", 2400},
      {"5'11.99", 1152},
      {"6\t1/2\"", 104},
      {"6\v1/2\"", err(E::NotALength)},
      {"6 4/8\"", 104},
      {"", err(E::Empty)},
      {" \t ", err(E::Empty)},
      {"-1'", err(E::Negative)},
      {"1'-6", err(E::Negative)},
      {"150", err(E::NotALength)},
      {"12'\"", err(E::NotALength)},
      {"\"", err(E::NotALength)},
      {"a'6", err(E::NotALength)},
      {"'6", err(E::NotALength)},
      {".5\"", err(E::NotALength)},
      {"6.\"", err(E::NotALength)},
      {"6.a\"", err(E::NotALength)},
      {"6.5 1/2\"", err(E::NotALength)},
      {"1/2 3\"", err(E::NotALength)},
      {"6 3\"", err(E::NotALength)},
      {"6 1/2 1\"", err(E::NotALength)},
      {"6.125\"", err(E::TooManyDecimals)},
      {"6.1ab\"", err(E::TooManyDecimals)},
      {"6 3/32\"", err(E::BadFraction)},
      {"3/0\"", err(E::BadFraction)},
      {"5'12", err(E::InchesOver11)},
      {"5'11 15/16", 1151},
      {"48038396025285290'", 9'223'372'036'854'775'680},
      {"48038396025285291'", err(E::TooBig)},
      {"99999999999999999999'", err(E::TooBig)},
      {"576460752303423487\"", 9'223'372'036'854'775'792},
      {"576460752303423487 1/2\"", 9'223'372'036'854'775'800},
      {"576460752303423488\"", err(E::TooBig)},
      {"576460752303423487.99\"", err(E::TooBig)},
      {"48038396025285290'7 15/16", kMax},
      {"48038396025285290'8", err(E::TooBig)},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_length(c.text), c.want) << c.text;
}

// The result is in sixteenths, so 3/4 gives 12. The fraction must lie strictly between 0 and 1,
// which rules out 0/2 and 2/2, but it need not be in lowest terms.
TEST(ParseLength, FractionReader) {
  using E = LengthError;
  const ParseCase cases[] = {
      {"1/2", 8},
      {"3/4", 12},
      {"5/8", 10},
      {"7/16", 7},
      {"4/8", 8},
      {"0/2", err(E::BadFraction)},
      {"2/2", err(E::BadFraction)},
      {"1/32", err(E::BadFraction)},
      {"1/1", err(E::BadFraction)},
      {"3/0", err(E::BadFraction)},
      {"/2", err(E::NotALength)},
      {"1/", err(E::NotALength)},
      {"1/2/4", err(E::NotALength)},
      {"a/2", err(E::NotALength)},
      {"3", err(E::NotALength)},
      {"99999999999999999999/2", err(E::TooBig)},
      {"1/99999999999999999999", err(E::TooBig)},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_sixteenths_fraction(c.text), c.want) << c.text;
}

TEST(ParseLength, InchesPartKeepsWholeInches) {
  const auto part = parse_inches_part("11.99");
  ASSERT_TRUE(part);
  // The whole inches stay 11 although the total has rounded up to 192, a full foot. A caller can
  // therefore still tell 11.99 from a typed 12.
  EXPECT_EQ(part->whole_inches, 11);
  EXPECT_EQ(part->total, 192);
  const auto frac = parse_inches_part("3/8");
  ASSERT_TRUE(frac);
  EXPECT_EQ(frac->whole_inches, 0);
  EXPECT_EQ(frac->total, 6);
  EXPECT_EQ(parse_inches_part(""), std::unexpected(LengthError::NotALength));
}

// This reader insists on a digit on both sides of the point. The rest is rounded to a sixteenth:
// 12.33 feet are 2367.36 and give 2367, while 1.01 feet are 193.92 and give 194.
TEST(ParseLength, DecimalFeet) {
  using E = LengthError;
  const ParseCase cases[] = {
      {"12.5", 2400},
      {"12.33", 2367},
      {"0.5", 96},
      {"1.01", 194},
      {"1.99", 382},
      {".5", err(E::NotALength)},
      {"12.", err(E::NotALength)},
      {"12", err(E::NotALength)},
      {"12.a", err(E::NotALength)},
      {"12.125", err(E::TooManyDecimals)},
      {"48038396025285291.0", err(E::TooBig)},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_decimal_feet(c.text), c.want) << c.text;
}

// One leading minus is taken off, with space allowed around it, and what remains is read as an
// ordinary length. A second minus is therefore a negative length, and a minus alone leaves an
// empty one.
TEST(ParseLength, SignedCoordinates) {
  const ParseCase cases[] = {
      {"-3'0", -576},
      {"  -3'0", -576},
      {"3'0", 576},
      {"0'0", 0},
      {"- 3'0", -576},
      {"--3'0", err(LengthError::Negative)},
      {"", err(LengthError::Empty)},
      {"-", err(LengthError::Empty)},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_signed_length(c.text), c.want) << c.text;
  // Coordinates are written in the plain form, which the signed reader above takes back: -576
  // gives -3'0.
  const auto texts = point_length_texts(-576, 102);
  EXPECT_EQ(texts.x, "-3'0");
  EXPECT_EQ(texts.y, "0'6 3/8");
}

TEST(ParseLength, ErrorTexts) {
  using E = LengthError;
  EXPECT_EQ(length_error_text(E::Empty), "empty length");
  EXPECT_EQ(length_error_text(E::Negative), "negative length");
  EXPECT_EQ(length_error_text(E::NotALength), "not a length");
  EXPECT_EQ(length_error_text(E::BadFraction),
            "fraction must be halves, quarters, eighths or sixteenths, less than 1");
  EXPECT_EQ(length_error_text(E::TooManyDecimals), "more than 2 decimal places");
  EXPECT_EQ(length_error_text(E::InchesOver11), "inches must be under 12 when feet are given");
  EXPECT_EQ(length_error_text(E::TooBig), "length too big");
  // Pins the number of the last code, so adding or removing a code before it shows up here.
  EXPECT_EQ(static_cast<int>(E::TooBig), 6);
}

// Zero and negative lengths are raised to 1, and anything above 19'200, which is 100 times 192, is
// lowered to it. The text describes the clamped value, not the one passed in.
TEST(ClampedLength, StaysWithinOneSixteenthAndOneHundredFeet) {
  const std::pair<Length, ClampedLength> cases[] = {
      {0, {1, "0'0 1/16"}},        {-5, {1, "0'0 1/16"}}, {20'000, {19'200, "100'0"}},
      {19'200, {19'200, "100'0"}}, {96, {96, "0'6"}},     {kMin, {1, "0'0 1/16"}},
  };
  for (const auto& [n, want] : cases) {
    const ClampedLength got = clamped_length_text(n);
    EXPECT_EQ(got.value, want.value) << n;
    EXPECT_EQ(got.text, want.text) << n;
  }
}

}  // namespace
}  // namespace plyfold::units
