/*
 * Checks how typed text becomes a whole angle or a thickness. Both parsers answer with a value and
 * the text to show in the field, or with the message for the user.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/ui/fields/entry_fields.hpp"

namespace plyfold::app::ui {
namespace {

TEST(ParseDegreesText, Table) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> want;
  };
  // Whole turns are taken off until the angle lies above -180 and at most 180: 380 - 360 = 20,
  // -190 + 360 = 170, and -180 becomes 180.
  const Case cases[] = {
      {"380", 20},
      {"-190", 170},
      {"180", 180},
      {"-180", 180},
      {"540", 180},
      {"-181", 179},
      {"370", 10},
      {"350", -10},
      {"20\u00B0", 20},
      {"20 deg", 20},
      {"20deg", 20},
      {" 20 ", 20},
      {"+20", 20},
      {"20 \u00B0 ", 20},
      {"20degdeg", 20},
      {"20.5", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"north", std::nullopt},
      {"", std::nullopt},
      {"deg", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"2 0", std::nullopt},
      {"+-20", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto got = parse_degrees_text(c.text);
    if (c.want) {
      ASSERT_TRUE(got);
      EXPECT_EQ(got->value, *c.want);
      // The field shows the wrapped number, so typing "380" leaves "20" without sign or unit.
      EXPECT_EQ(got->shown, std::to_string(*c.want));
    } else {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error(), "Type whole degrees, like 20 or -15.");
    }
  }
}

TEST(ParseTypedThickness, BlanksClearTextsKeepTheirWordsLettersRefuse) {
  const auto blank = parse_typed_thickness("   ");
  ASSERT_TRUE(blank);
  // A blank field is a success without a value, which clears the thickness; only unreadable text
  // is an error.
  EXPECT_EQ(blank->value, std::nullopt);
  EXPECT_EQ(blank->shown, "");

  const auto three_quarters = parse_typed_thickness(" 3/4 ");
  ASSERT_TRUE(three_quarters);
  ASSERT_TRUE(three_quarters->value);
  // The typed fraction is kept beside its value, with the outer spaces trimmed.
  EXPECT_EQ(three_quarters->value->text, "3/4");
  EXPECT_EQ(three_quarters->value->value, units::parse_thickness("3/4").value());
  EXPECT_EQ(three_quarters->shown, "3/4");

  const auto letters = parse_typed_thickness("thick");
  ASSERT_FALSE(letters);
  EXPECT_EQ(letters.error(), units::parse_thickness("thick").error());
}

}  // namespace
}  // namespace plyfold::app::ui
