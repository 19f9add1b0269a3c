#include "base/line_breaks.hpp"

#include <algorithm>
#include <array>

namespace plyfold::base {

namespace {

// A number, a length or a price: digits with their marks ("23.64",
// "12'6", "7\"", "1/2", "$40", "5%").
bool is_number(std::string_view word) {
  if (!holds_digit(word)) return false;
  return std::ranges::all_of(word, [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '\'' || c == '"' || c == '/' ||
           c == '-' || c == '+' || c == '$' || c == '%';
  });
}

std::string_view without_closing_marks(std::string_view word) {
  while (!word.empty() && std::string_view(",.;:!?)").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  return word;
}

bool is_unit(std::string_view word) {
  constexpr std::array<std::string_view, 15> units{"SF",   "SY",    "LF",     "sq",   "ft",
                                                   "yd",   "feet",  "foot",   "inch", "inches",
                                                   "yard", "yards", "square", "%",    "\u00B0"};
  return std::ranges::find(units, word) != units.end();
}

// A unit of two words ("square feet", "sq ft", "sq. yd."): its words
// stay on one line, with or without a number before them.
bool is_two_word_unit(std::string_view first, std::string_view second) {
  if (first == "sq.") first = "sq";
  constexpr std::array<std::string_view, 2> squares{"sq", "square"};
  constexpr std::array<std::string_view, 6> lengths{"ft", "feet", "foot", "yd", "yards", "yard"};
  return std::ranges::find(squares, first) != squares.end() &&
         std::ranges::find(lengths, second) != lengths.end();
}

bool is_size_x(std::string_view word) { return word == "x" || word == "\u00D7"; }

}  // namespace

bool holds_digit(std::string_view word) {
  return std::ranges::any_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

bool may_break_between(std::string_view before, std::string_view after) {
  const std::string_view unit = without_closing_marks(after);
  // "23.64, SF" or "580.68. SF" close a clause before the unit word.
  const bool clause_ends =
      !before.empty() && std::string_view(",.;:").find(before.back()) != std::string_view::npos;
  if (is_number(before) && !clause_ends && is_unit(unit)) return false;
  if (is_two_word_unit(before, unit)) return false;
  if (is_size_x(unit) && is_number(before)) return false;
  if (is_size_x(before) && is_number(unit)) return false;
  return true;
}

}  // namespace plyfold::base
