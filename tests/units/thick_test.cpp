/*
 * Checks how a typed thickness is read and how one is shown again in inches or millimetres. The
 * unit is 1/8000 mm, which makes an inch 203'200 and 1/64" 3'175, so both systems have whole
 * values. Reading never rounds: a text that falls between two units is refused. Showing does
 * round, and says whether it had to. The last tests cover typed text kept beside its value, and
 * the ratio readers for decimals and fractions.
 */
#include "units/thick.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/units/refusal.hpp"

namespace plyfold::units {
namespace {

const std::string kTypeOne = "Type a thickness like 3/4\" or 12mm.";
const std::string kBelowZero = "A thickness can't be less than 0.";
// Both figures are the same limit: 6 times 203'200 and 152.4 times 8'000 are 1'219'200, and that
// value itself is still accepted.
const std::string kTooThick = "A thickness is at most 6\" (152.4mm).";
const std::string kTooFine =
    "Too fine to keep exactly. Type a fraction like 3/16\", or millimetres like 4.5mm.";

// The text given here must already look as the message shows it: trimmed, cut short and with
// control characters spelled out.
std::string cant_read(const std::string& typed) {
  return "Can't read \"" + typed + "\". " + kTypeOne;
}

struct ThickCase {
  const char* text;
  std::expected<Thickness, std::string> want;
};

TEST(ParseThickness, QuotesWhatWasTypedCutAndClean) {
  EXPECT_EQ(parse_thickness("3/4\x07"), msg(cant_read("3/4\\u0007")));
  EXPECT_EQ(parse_thickness(std::string(100, 'z')),
            msg(cant_read(std::string(60, 'z') + "\u2026")));
}

// 3/4 of 203'200 is 152'400, and 19 mm is 152'000, so the two stay distinct. A bare number means
// inches. A fraction alone may exceed 1, as 3/2 does, and twelve digits are still read even when
// most are leading zeros.
TEST(ParseThickness, ReadsExactValues) {
  const ThickCase cases[] = {
      {"3/4", 152'400},
      {"3/4\"", 152'400},
      {"3/4 in", 152'400},
      {"3/4 inches", 152'400},
      {"3/4 INCH", 152'400},
      {"3/4''", 152'400},
      {"3/4\u201d", 152'400},
      {"3/4\u2033\"", 152'400},
      {"1 1/16", 215'900},
      {"1-1/16", 215'900},
      {"  1   1/16  ", 215'900},
      {"19mm", 152'000},
      {"19 MM", 152'000},
      {"4.5mm", 36'000},
      {"4.5 mm", 36'000},
      {".5", 101'600},
      {"0", 0},
      {"6", 1'219'200},
      {"6\"", 1'219'200},
      {"152.4mm", 1'219'200},
      {"0.000125mm", 1},
      {"3/2", 304'800},
      {"1/64", 3'175},
      {"4/8", 101'600},
      {"000000000001", 203'200},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_thickness(c.text), c.want) << c.text;
}

// 1/3" would be 67'733.33 units and 0.001" would be 203.2, so neither can be kept exactly. After a
// whole number the fraction must be below 1, which refuses "1 3/2". Thirteen digits can't be read,
// but the last row stays within twelve and must be found too thick, though its whole part times
// its denominator is about 10^24 and overflows 64 bits.
TEST(ParseThickness, Refusals) {
  const ThickCase cases[] = {
      {"", msg(kTypeOne)},
      {"  ", msg(kTypeOne)},
      {"-1/2", msg(kBelowZero)},
      {" -3mm", msg(kBelowZero)},
      {"6 1/64", msg(kTooThick)},
      {"153mm", msg(kTooThick)},
      {"7", msg(kTooThick)},
      {"1/3", msg(kTooFine)},
      {"0.001", msg(kTooFine)},
      {"0.0000001mm", msg(cant_read("0.0000001mm"))},
      {"1 3/2", msg(cant_read("1 3/2"))},
      {"1 1/0", msg(cant_read("1 1/0"))},
      {"3/0", msg(cant_read("3/0"))},
      {"12 millimetres", msg(cant_read("12 millimetres"))},
      {"mm", msg(cant_read("mm"))},
      {"5.", msg(cant_read("5."))},
      {".", msg(cant_read("."))},
      {"\"", msg(cant_read("\""))},
      {"3'", msg(cant_read("3'"))},
      {"1 2 3/4", msg(cant_read("1 2 3/4"))},
      {"1/2/4", msg(cant_read("1/2/4"))},
      {"1.2.3", msg(cant_read("1.2.3"))},
      {"1-a", msg(cant_read("1-a"))},
      {"  Thick  ", msg(cant_read("Thick"))},
      {"1234567890123", msg(cant_read("1234567890123"))},
      {"1234567890123/1", msg(cant_read("1234567890123/1"))},
      {"999999999999 999999999998/999999999999", msg(kTooThick)},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_thickness(c.text), c.want) << c.text;
}

struct ThickTextCase {
  Thickness t;
  ThicknessUnit unit;
  const char* text;
  // False when the text shows a rounded value. The sign doesn't count: -152'400 is shown as 3/4"
  // and is still exact.
  bool exact;
};

// Inches round to 1/64, so 96'000 is 30.24 of them and shows as 30/64, reduced to 15/32.
// Millimetres round to hundredths of 80 units, so 39 gives 0.00 and 40 gives 0.01. Rounding can
// carry into the whole inch, as 203'199 does. The lowest value is there because its magnitude
// doesn't fit in the type.
TEST(ThicknessText, RoundsHalvesUpOnTheMagnitude) {
  using U = ThicknessUnit;
  const ThickTextCase cases[] = {
      {152'400, U::inches, "3/4\"", true},
      {152'400, U::mm, "19.05 mm", true},
      {96'000, U::inches, "15/32\"", false},
      {-152'400, U::inches, "3/4\"", true},
      {101'600, U::mm, "12.70 mm", true},
      {3'200, U::mm, "0.40 mm", true},
      {0, U::inches, "0\"", true},
      {0, U::mm, "0.00 mm", true},
      {203'200, U::inches, "1\"", true},
      {304'800, U::inches, "1 1/2\"", true},
      {3'175, U::inches, "1/64\"", true},
      {1'587, U::inches, "0\"", false},
      {1'588, U::inches, "1/64\"", false},
      {39, U::mm, "0.00 mm", false},
      {40, U::mm, "0.01 mm", false},
      {-40, U::mm, "0.01 mm", false},
      {203'199, U::inches, "1\"", false},
      {std::numeric_limits<Thickness>::min(), U::mm, "1152921504606846.98 mm", false},
  };
  for (const auto& c : cases) {
    const ThicknessText got = thickness_text(c.t, c.unit);
    EXPECT_EQ(got.text, c.text) << c.t;
    EXPECT_EQ(got.exact, c.exact) << c.t;
  }
}

// The text keeps the user's own spelling, without the outer spaces, and is not rewritten from the
// value.
TEST(TypedThickness, KeepsTheTrimmedText) {
  const auto got = thickness_or_text("  3/4 in ");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text, "3/4 in");
  EXPECT_EQ(got->value, 152'400);
  EXPECT_EQ(thickness_or_text("x"), std::unexpected(cant_read("x")));
  EXPECT_EQ(thickness_from_string(std::string(" 19mm")), (TypedThickness{"19mm", 152'000}));
  EXPECT_EQ(thickness_from_string(std::string("-1")), std::unexpected(kBelowZero));
  EXPECT_EQ(thickness_unreadable_text("abc"), cant_read("abc"));
}

// A decimal becomes its digits over a power of ten, with six places at most: 12.345 is 12'345 over
// 1'000.
TEST(ThicknessRatios, DecimalAndFractionForms) {
  const auto d = parse_decimal_ratio("12.345");
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->numerator == 12'345 && d->denominator == 1'000);
  EXPECT_FALSE(parse_decimal_ratio(""));
  EXPECT_FALSE(parse_decimal_ratio("1.1234567"));
  EXPECT_TRUE(parse_decimal_ratio("1.123456"));
  const auto f = parse_fraction_ratio("3/0");
  ASSERT_TRUE(f);
  // A zero denominator passes this reader, so a caller must check for it before dividing.
  // parse_thickness refuses "3/0" as unreadable.
  EXPECT_TRUE(f->numerator == 3 && f->denominator == 0);
  EXPECT_FALSE(parse_fraction_ratio("/4"));
  EXPECT_FALSE(parse_fraction_ratio("3/"));
}

}  // namespace
}  // namespace plyfold::units
