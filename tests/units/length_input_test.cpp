/*
 * Checks how a length typed by a person is read, with tables that pair each text with a value or a
 * refusal message. A length counts sixteenths of an inch, so an inch is 16 and a foot is 192. The
 * inches_first flag settles what a bare number means and which hint ends a message. The reader
 * takes many spellings, while the wording of each refusal is pinned exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/units/refusal.hpp"
#include "units/length.hpp"

namespace plyfold::units {
namespace {

// Must match the reader's own wording letter for letter, since whole messages are compared.
const std::string kFeetHint = "Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".";
const std::string kInchesHint = "Type inches (18, 18 1/2, 18.5) or feet and inches (1'6).";

struct TypedCase {
  const char* text;
  // Decides only what the text leaves open: "18" is 288 when true, and "12" is 2304 when false.
  // Marks in the text win, so "18.5\"" is 296 even with false.
  bool inches_first;
  std::expected<Length, std::string> want;
};

// A decimal is rounded to the nearest sixteenth: in "5'11.99" the inches are 191.84 sixteenths,
// which become 192, and 960 + 192 gives 1152. "12 6 3/8" has three parts and reads the same under
// both flags.
TEST(ParseLengthInput, ReadsWhatPeopleType) {
  const TypedCase cases[] = {
      {"12'6", false, 2400},
      {"12-6", false, 2400},
      {"12 6", false, 2400},
      {"12.5'", false, 2400},
      {"12.5", false, 2400},
      {"150\"", false, 2400},
      {"12 ft 6 in", false, 2400},
      {"12 feet 6 inches", false, 2400},
      {"12ft6in", false, 2400},
      {"12 FEET 6 INCHES", false, 2400},
      {"12'-6\"", false, 2400},
      {"12\u20196\u201d", false, 2400},
      {"12\u20326\u2033", false, 2400},
      {"12\u20186", false, 2400},
      {"6''", false, 96},
      {"1 foot", false, 192},
      {"1 inch", false, 16},
      {"12", false, 2304},
      {"150", false, 28'800},
      {"12 6 3/8", false, 2406},
      {"12 6 3/8", true, 2406},
      {".5", false, 96},
      {".5", true, 8},
      {"18", true, 288},
      {"18 1/2", true, 296},
      {"18.5", true, 296},
      {"1 6", true, 288},
      {"1'6", true, 288},
      {"6 3/8", true, 102},
      {"  12'6  ", false, 2400},
      {"18.5\"", false, 296},
      {"5'11.99", false, 1152},
  };
  // Comparing two expected objects also compares which kind they hold, so a value never passes for
  // a refusal.
  for (const auto& c : cases)
    EXPECT_EQ(parse_length_input(c.text, c.inches_first), c.want)
        << c.text << " " << c.inches_first;
}

// The negative and too long messages carry no hint, so they are alike under both flags. "6 3/8" is
// refused here with feet first, though it reads as 102 with inches first.
TEST(ParseLengthInput, RefusalMessages) {
  const TypedCase cases[] = {
      {"", false, msg("Type a length. " + kFeetHint)},
      {"   ", true, msg("Type a length. " + kInchesHint)},
      {"-3", false, msg("A length can't be less than 0.")},
      {"-3", true, msg("A length can't be less than 0.")},
      {"12 -6", false, msg("Can't read \"12 -6\". " + kFeetHint)},
      {"12--6", false, msg("Can't read \"12--6\". " + kFeetHint)},
      {"5'12", false,
       msg("Inches after the feet go up to 11 (5'12 is 6'0). Type feet and inches: 12'6, 12-6, "
           "12 6, 12.5' or 150\".")},
      {"12 6 3", false, msg("Can't read \"12 6 3\". " + kFeetHint)},
      {"12 6 3 4", true, msg("Can't read \"12 6 3 4\". " + kInchesHint)},
      {"6 3/8", false, msg("Can't read \"6 3/8\". " + kFeetHint)},
      {"  Twelve  ", false, msg("Can't read \"Twelve\". " + kFeetHint)},
      {"12.5'6", false, msg("Can't read \"12.5'6\". " + kFeetHint)},
      {"12'\"", false, msg("Can't read \"12'\"\". " + kFeetHint)},
      {"6 3/32", true,
       msg("Fractions are halves to sixteenths: 1/2, 3/4, 5/8, 7/16. " + kInchesHint)},
      {"6.125\"", false, msg("Two decimal places at most. " + kFeetHint)},
      {"12.125", false, msg("Two decimal places at most. " + kFeetHint)},
      {"48038396025285291'", false, msg("Too long to be a length.")},
      {"99999999999999999999", true, msg("Too long to be a length.")},
      // What is quoted is cut short and shows no control character raw.
      {"12\x1b[31m6", false, msg("Can't read \"12\\u001b[31m6\". " + kFeetHint)},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false,
       msg("Can't read \"" + std::string(60, 'x') + "\u2026\". " + kFeetHint)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parse_length_input(c.text, c.inches_first), c.want)
        << c.text << " " << c.inches_first;
}

}  // namespace
}  // namespace plyfold::units
