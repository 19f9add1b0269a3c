#pragma once
// Where a line of words may break, for every wrap of text on screen and on
// paper: at a blank between two words, but never between a number and its
// unit ("23.64 SF", "12 feet", "21.33 square yards"), inside a unit of two
// words ("sq ft"), nor on either side of the "x" of a size ("3'0 x 7'0").
// A number itself is one word, cut like any other word only when it is
// wider than a whole line (base/word_cuts.hpp).
//
// Pure; any thread.
#include <string_view>

namespace plyfold::base {

// Whether a line may break at the blank between `before` and `after`, two
// words of one text (marks after the second, as in "SF.", don't change
// what it is).
bool may_break_between(std::string_view before, std::string_view after);

// Whether the word holds a digit (a number, a length, a figure).
bool holds_digit(std::string_view word);

}  // namespace plyfold::base
