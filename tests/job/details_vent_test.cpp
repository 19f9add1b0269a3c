/*
 * Checks parse_vent_size, which turns a typed size into a VentSize or gives the sentence to show
 * the user. What reads keeps the trimmed text as typed beside its two sides in sixteenths of an
 * inch. What doesn't read gives one of three answers: the hint alone, the typed text quoted with
 * the hint, or a sentence about zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "job/details.hpp"

namespace plyfold::job {
namespace {

constexpr std::string_view hint =
    "Type the size in inches, across x long: 4x10, 4 x 12, 2 1/4 x 12.";

std::string cannot_read(std::string_view typed) {
  return "Can't read \"" + std::string(typed) + "\". " + std::string(hint);
}

TEST(VentSizeTest, Reads) {
  struct Case {
    std::string_view typed;
    std::string_view text;
    units::Length across;
    units::Length long_side;
  };
  // 2 1/4 inches is 2.25 x 16 = 36, and 1/2 by 3/4 gives 8 by 12. The text loses its outer spaces
  // only; inch marks, capitals and inner spaces stay.
  const Case cases[] = {
      {"4x10", "4x10", 64, 160},
      {"4X10", "4X10", 64, 160},            // case kept in the text
      {"4\u00D710", "4\u00D710", 64, 160},  // the multiplication sign kept too
      {"2 1/4 x 12", "2 1/4 x 12", 36, 192},
      {"2-1/4 x 12", "2-1/4 x 12", 36, 192},
      {"4 in x 10 in", "4 in x 10 in", 64, 160},
      {"4\" x 10\"", "4\" x 10\"", 64, 160},
      {"4 inches x 10 inch", "4 inches x 10 inch", 64, 160},
      {"4\u2033x10\u201D", "4\u2033x10\u201D", 64, 160},
      {"  6 x 14  ", "6 x 14", 96, 224},
      {"1/2x3/4", "1/2x3/4", 8, 12},
      {"4'' x 10", "4'' x 10", 64, 160},  // two apostrophes are an inch mark
      {"4 \u00D7 10", "4 \u00D7 10", 64, 160},
  };
  for (const Case& c : cases) {
    const auto got = parse_vent_size(c.typed);
    // The error is read only when this check fails, which is when got holds one.
    ASSERT_TRUE(got.has_value()) << c.typed << ": " << got.error();
    EXPECT_EQ(*got, (VentSize{std::string(c.text), c.across, c.long_side})) << c.typed;
  }
}

TEST(VentSizeTest, Refuses) {
  struct Case {
    std::string_view typed;
    std::string want;
  };
  // Blank input has nothing to quote, so it gets the hint alone. Feet are refused in each spelling
  // here, and so are two whole numbers side by side, as in 2 1.
  const Case cases[] = {
      {"", std::string(hint)},
      {" \t ", std::string(hint)},
      {"4x", cannot_read("4x")},
      {"x10", cannot_read("x10")},
      {"4x10x2", cannot_read("4x10x2")},
      {"410", cannot_read("410")},
      {"1' x 2'", cannot_read("1' x 2'")},
      {"4 ft x 10", cannot_read("4 ft x 10")},
      {"4 x 1 foot", cannot_read("4 x 1 foot")},
      {"4\u2019 x 10", cannot_read("4\u2019 x 10")},
      {"2 1 x 12", cannot_read("2 1 x 12")},
      {"1 2 3 x 4", cannot_read("1 2 3 x 4")},
      {"in x 10", cannot_read("in x 10")},
      {"four x ten", cannot_read("four x ten")},
      {" 4X10X2 ", cannot_read("4X10X2")},  // the trimmed text as typed is quoted
      {"0x10", "A vent's size can't be 0."},
      {"4 x 0", "A vent's size can't be 0."},
      {"-4 x 10", cannot_read("-4 x 10")},  // the length reader refuses it first
  };
  for (const Case& c : cases) {
    const auto got = parse_vent_size(c.typed);
    ASSERT_FALSE(got.has_value()) << c.typed;
    EXPECT_EQ(got.error(), c.want) << c.typed;
  }
}

}  // namespace
}  // namespace plyfold::job
