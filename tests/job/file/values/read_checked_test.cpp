/*
 * Checks the readers for single values with a range or a format of their own, such as north,
 * turns, counts, spots and lengths. Each kind has two readers, one over a parsed JSON tree and one
 * straight over the text, and same_in_both runs a case through both so that they can't drift
 * apart. Cases pair a JSON text with the expected message, an empty message meaning that it reads.
 * Separate checks after the loops pin the actual value, which the loops compare only between the
 * two readers.
 */
#include "job/file/values/read_checked.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/json_parse.hpp"
#include "job/file/values/read_checked_text.hpp"
#include "read_print.hpp"

namespace plyfold::job {
namespace {

// The same value read from the tree and from its text: both read, or both
// refuse with the same message.
template <typename TreeRead, typename TextRead>
void same_in_both(std::string_view text, TreeRead tree, TextRead from_text,
                  std::string_view message) {
  const auto t = tree(parsed(text));
  const auto x = read_whole_text(text, from_text);
  // An empty message asks for success and equal values; any other asks both readers for that exact
  // refusal. A failed ASSERT leaves only this helper, so the caller's loop goes on to its next
  // case.
  if (message.empty()) {
    ASSERT_TRUE(t.has_value()) << text << ": " << t.error().message;
    ASSERT_TRUE(x.has_value()) << text << ": " << x.error().message;
    EXPECT_EQ(*t, *x) << text;
  } else {
    ASSERT_FALSE(t.has_value()) << text;
    ASSERT_FALSE(x.has_value()) << text;
    EXPECT_EQ(t.error().message, message) << text;
    EXPECT_EQ(x.error().message, message) << text;
  }
}

struct NumberCase {
  std::string_view text;
  std::string_view message;  // empty: reads
};

// Two kinds of refusal meet here. A value that fits i64 but lies outside the range gets the north
// sentence, and one that isn't an i64 gets the type message. 9223372036854775808 is one above the
// largest i64, and -0 is read as floating point.
TEST(ReadChecked, North) {
  const NumberCase cases[] = {
      {"180", ""},
      {"-179", ""},
      {"0", ""},
      {"-180", "north must be whole degrees from -179 to 180, not -180"},
      {"181", "north must be whole degrees from -179 to 180, not 181"},
      {"-0", "invalid type: floating point `-0.0`, expected i64"},
      {"9223372036854775808", "invalid value: integer `9223372036854775808`, expected i64"},
      {"\"90\"", "invalid type: string \"90\", expected i64"},
  };
  for (const NumberCase& c : cases)
    same_in_both(c.text, read_north_value, north_from_text, c.message);
  EXPECT_EQ(*read_north_value(parsed("180")), 180);
}

// The number is read as u16 first, so -90 and 65536 get the type message, whereas 45 and 360 fit
// and get the sentence about turns.
TEST(ReadChecked, Turn) {
  const NumberCase cases[] = {
      {"0", ""},
      {"270", ""},
      {"45", "turn must be 0, 90, 180 or 270, not 45"},
      {"360", "turn must be 0, 90, 180 or 270, not 360"},
      {"-90", "invalid value: integer `-90`, expected u16"},
      {"65536", "invalid value: integer `65536`, expected u16"},
      {"90.0", "invalid type: floating point `90.0`, expected u16"},
  };
  for (const NumberCase& c : cases)
    same_in_both(c.text, turn_from_value, turn_from_text, c.message);
  EXPECT_EQ(*turn_from_value(parsed("180")), QuarterTurn::deg180);
}

// The stored range ends at 4294967295, but the number is read as i64 first. So -5 and 4294967296
// still get the day's own sentence rather than a type message.
TEST(ReadChecked, DayNumber) {
  const NumberCase cases[] = {
      {"2", ""},
      {"4294967295", ""},
      {"1", "a day's number is a whole number from 2, not 1"},
      {"-5", "a day's number is a whole number from 2, not -5"},
      {"4294967296", "a day's number is a whole number from 2, not 4294967296"},
      {"2.0", "invalid type: floating point `2.0`, expected i64"},
  };
  for (const NumberCase& c : cases)
    same_in_both(c.text, day_number_from_value, day_number_from_text, c.message);
}

// Both ends of the range are read, 1 and 99, and their neighbours 0 and 100 are refused.
TEST(ReadChecked, Count) {
  const NumberCase cases[] = {
      {"1", ""},
      {"99", ""},
      {"0", "a count is a whole number from 1 to 99, not 0"},
      {"100", "a count is a whole number from 1 to 99, not 100"},
      {"-1", "a count is a whole number from 1 to 99, not -1"},
      {"9223372036854775808", "invalid value: integer `9223372036854775808`, expected i64"},
  };
  for (const NumberCase& c : cases)
    same_in_both(c.text, count_from_value, count_from_text, c.message);
}

// Only two turns are possible, and the result is a bool: true stands for 90.
TEST(ReadChecked, FurnitureTurn) {
  const NumberCase cases[] = {
      {"0", ""},
      {"90", ""},
      {"180", "A piece of furniture is turned 0 or 90 (degrees), not 180."},
      {"true", "invalid type: boolean `true`, expected u16"},
      {"null", "invalid type: null, expected u16"},
  };
  for (const NumberCase& c : cases)
    same_in_both(c.text, furniture_turn_from_value, furniture_turn_from_text, c.message);
  EXPECT_TRUE(*furniture_turn_from_value(parsed("90")));
}

TEST(ReadChecked, OptionalNumbersOverTheText) {
  const auto none = read_whole_text("null", read_optional_north);
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  // The first star unwraps the read and the second the optional inside it.
  EXPECT_EQ(**read_whole_text("7", read_optional_count), 7);
  EXPECT_EQ(**read_whole_text("12", read_optional_day_number), 12u);
  // The range sentence is unplaced until its record places it.
  JobTextReader reader("0");
  const auto refused = read_optional_count(reader);
  ASSERT_FALSE(refused.has_value());
  // The error has no place yet, because a lone value doesn't know which field it was read for.
  EXPECT_FALSE(refused.error().placed());
}

TEST(ReadChecked, Spots) {
  // Plan units are sixteenths of an inch: 3'4 is 40 inches, so 640, and -12'0 is -144 inches, so
  // -2304.
  EXPECT_EQ(*parse_spot("3'4", "-12'0"), (geom::PlanPoint{640, -2304}));
  EXPECT_EQ(*parse_spot(" -3'4", "0'0"), (geom::PlanPoint{-640, 0}));
  // The message quotes just the coordinate that failed, not the pair.
  const auto spot_message = [](std::string_view text) {
    return "Can't read \"" + std::string(text) +
           "\" as a spot. Write it as a drawn corner is: 3'4, -12'0.";
  };
  EXPECT_EQ(parse_spot("3'-4", "0").error(), spot_message("3'-4"));
  EXPECT_EQ(parse_spot("", "0").error(), spot_message(""));
  // When both coordinates are bad the first one is reported, and its outer spaces are trimmed in
  // the message.
  EXPECT_EQ(parse_spot(" bad ", "worse").error(), spot_message("bad"));
  EXPECT_EQ(parse_spot("0'0", "- x").error(), spot_message("- x"));

  const NumberCase cases[] = {
      {R"(["3'4", "-12'0"])", ""},
      {R"(["3'-4", "0"])",
       "Can't read \"3'-4\" as a spot. Write it as a drawn corner is: 3'4, -12'0."},
      {R"(["1"])", "invalid length 1, expected an array of length 2"},
      {R"("3'4")", "invalid type: string \"3'4\", expected an array of length 2"},
      {R"(["1", 2])", "invalid type: integer `2`, expected a string"},
  };
  for (const NumberCase& c : cases)
    same_in_both(c.text, spot_from_value, spot_from_text, c.message);
  // Three entries are checked apart from the loop because the two readers word this refusal
  // differently. The tree reader knows the length of the list, while over the text the third entry
  // shows up as something left over.
  EXPECT_EQ(spot_from_value(parsed(R"(["1", "2", "3"])")).error().message,
            "invalid length 3, expected fewer elements in array");
  EXPECT_EQ(read_whole_text(R"(["1", "2", "3"])", spot_from_text).error().message,
            "trailing characters");
}

// The sentences about thickness, furniture, vents and lengths must come through the JSON readers
// unchanged. Only a value that isn't a string gets the readers' own type message.
TEST(ReadChecked, ParsersPassTheirMessagesOn) {
  const NumberCase thickness[] = {
      {R"(" 3/4\" ")", ""},
      {R"("-3mm")", "A thickness can't be less than 0."},
      {R"(5)", "invalid type: integer `5`, expected a string"},
  };
  for (const NumberCase& c : thickness)
    same_in_both(c.text, read_thickness_value, thickness_from_reader, c.message);
  // The text is kept as typed apart from the spaces around it, so the inch mark stays.
  EXPECT_EQ(read_thickness_value(parsed(R"(" 3/4\" ")"))->text, "3/4\"");

  const NumberCase sides[] = {
      {R"("  3'6 ")", ""},
      {R"("0")", "A piece of furniture can't be 0 wide or deep."},
      {R"(null)", "invalid type: null, expected a string"},
  };
  for (const NumberCase& c : sides)
    same_in_both(c.text, furniture_side_from_value, furniture_side_from_text, c.message);
  // Here too only the outer spaces go; the feet and inches are not rewritten.
  EXPECT_EQ(furniture_side_from_value(parsed(R"("  3'6 ")"))->text, "3'6");

  const NumberCase vents[] = {
      {R"("4x10")", ""},
      {R"("")", "Type the size in inches, across x long: 4x10, 4 x 12, 2 1/4 x 12."},
      {R"("0x10")", "A vent's size can't be 0."},
  };
  for (const NumberCase& c : vents)
    same_in_both(c.text, vent_size_from_value, vent_size_from_text, c.message);

  // A settings length gives a plain number, not the typed text. Inches of 12 or more are refused
  // once feet are given, so 3'12 doesn't become 4'0.
  const NumberCase lengths[] = {
      {R"("4 1/2\"")", ""},
      {R"("wide")", "not a length"},
      {R"("3'12")", "inches must be under 12 when feet are given"},
      {R"(true)", "invalid type: boolean `true`, expected a string"},
  };
  for (const NumberCase& c : lengths)
    same_in_both(c.text, settings_length_from_value, length_from_text, c.message);
  // At sixteen units to the inch, 4 1/2 inches is 72.
  EXPECT_EQ(*settings_length_from_value(parsed(R"("4 1/2\"")")), 72);
  // For the optional readers null is a successful read with nothing in it, so the outer result has
  // a value and the inner one is empty.
  EXPECT_FALSE(read_optional_length_value(base::JsonValue{})->has_value());
  EXPECT_FALSE(read_whole_text("null", read_optional_length)->has_value());
  EXPECT_FALSE(read_optional_thickness_value(base::JsonValue{})->has_value());
  EXPECT_FALSE(read_whole_text("null", read_optional_thickness)->has_value());
}

}  // namespace
}  // namespace plyfold::job
