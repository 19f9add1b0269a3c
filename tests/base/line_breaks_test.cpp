/*
 * Checks which neighbouring words may be parted at a line end. The answer depends on both words: a
 * unit is held to a number before it, the two words of a square unit hold together, and an x is
 * held to a size on either side.
 */
#include "base/line_breaks.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace plyfold::base {
namespace {

TEST(LineBreaks, NeverBetweenANumberAndItsUnitNorAroundASizesX) {
  struct Case {
    std::string_view name, before, after;
    bool may;
  };
  // A point after the unit does not free it, as in "SF.", but a comma after the number does, as in
  // "23.64,". A unit or an x with only ordinary words beside it may be parted from them, so
  // neither is enough by itself.
  const Case cases[] = {
      {"square feet", "23.64", "SF", false},
      {"a unit ending a sentence", "591.00", "SF.", false},
      {"square yards short", "21.33", "SY", false},
      {"linear feet", "156", "LF", false},
      {"feet in words", "12", "feet", false},
      {"square yards in words", "21.33", "square", false},
      {"square's noun", "square", "yards", false},
      {"square feet short, in two words", "sq", "ft", false},
      {"square feet short, closing a sentence", "sq", "ft.", false},
      {"square yards short, in two words", "sq", "yd", false},
      {"square feet with its points", "sq.", "ft.", false},
      {"square foot", "square", "foot", false},
      {"a number before the short square", "12", "sq", false},
      {"a size's x, before", "3'0", "x", false},
      {"a size's x, after", "x", "7'0", false},
      {"inches and a times sign", "7\"", "\u00D7", false},
      {"two numbers", "591.00,", "250", true},
      {"a number and a word", "25", "cartons", true},
      {"words", "cartons", "of", true},
      {"a word and a unit", "the", "SF", true},
      {"a number then a comma'd clause", "23.64,", "SF", true},
      {"x between words", "box", "x", true},
      {"a word after the unit", "ft", "of", true},
      {"a unit's second word alone", "the", "ft", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(may_break_between(c.before, c.after), c.may);
  }
}

}  // namespace
}  // namespace plyfold::base
