// A job's products over the value tree and the text: each case is read by
// both engines, which must agree on the record or on the message; the text
// engine also gives the line of the failure in the pretty-printed text.
#include "job/file/records/read_product.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "expected_keys.hpp"
#include "read_both.hpp"
#include "typed_thick.hpp"

namespace plyfold::job {
namespace {

// The order of the four readers is fixed by position: object, array, text, then any value.
// `expect_reads` and `expect_refusals` get this one table, so each row below is tried on the tree
// and on the text without naming an engine.
constexpr Readers<Product> product{product_from_object, product_from_array, product_from_text,
                                   product_from_value};

Product product_named(std::string_view name) {
  Product p;
  p.name = std::string(name);
  return p;
}

// An empty object, an empty array and explicit nulls all give the default product, so a null
// `name` or `pieces` counts the same as a key left out.
TEST(ReadProductTest, EmptyFormsSetNothing) {
  expect_reads(product, {{R"({})", {}}, {R"([])", {}}, {R"({"name": null, "pieces": null})", {}}});
}

TEST(ReadProductTest, TextsAreKeptAsWritten) {
  // The array form is read by position: three elements fill `name`, `roll` and `width_repeat`, and
  // the fields after them keep their defaults.
  Product three;
  three.name = "Berber";
  three.roll = "12'";
  three.width_repeat = "";
  // None of these texts is checked as a number or a measure: "wide" and "lots" go through
  // untouched, and " Oak " keeps its blanks. Only `thickness` among the text-like fields here is
  // parsed and trimmed.
  Product odd;
  odd.roll = "wide";
  odd.box_sf = "lots";
  odd.waste = "ten percent";
  odd.name = " Oak ";
  expect_reads(
      product,
      {
          {R"(["Berber", "12'", ""])", three},
          {R"({"roll": "wide", "box_sf": "lots", "waste": "ten percent", "name": " Oak "})", odd},
      });
}

TEST(ReadProductTest, EveryFieldInBothForms) {
  // The fields are set in the order in which the array row lists its 19 elements. Adding or moving
  // a product field shifts the positions after it, so the array row must change along with the
  // object row.
  Product full;
  full.name = "Oak";
  full.roll = "12'";
  full.width_repeat = "13";
  full.length_repeat = "1'1";
  full.match = Match::half_drop;
  full.color = "#a0b0c0";
  full.kind = ProductKind::boxed;
  full.box_sf = "20.5";
  full.waste = "10";
  full.manufacturer = "Maker";
  full.style_number = "S-1";
  full.color_name = "Honey";
  // The object row writes this with a blank on each side and the array row without; both must give
  // the same trimmed value.
  full.thickness = thick("3/4\"");
  // The pad itself is read in both forms too, `{"name": "Rebond"}` and `["Rebond"]`, and its
  // second field stays empty in each.
  full.underlayment = Underlayment::separate(Pad{"Rebond", std::nullopt});
  full.install = Install::glue_down;
  full.plank_width = "5";
  full.plank_length = "48";
  full.pieces = 9;
  full.laid = Laid::herringbone;
  expect_reads(
      product,
      {
          {R"({"name": "Oak", "roll": "12'", "width_repeat": "13", "length_repeat": "1'1",
           "match": "half-drop", "color": "#a0b0c0", "kind": "boxed", "box_sf": "20.5",
           "waste": "10", "manufacturer": "Maker", "style_number": "S-1",
           "color_name": "Honey", "thickness": " 3/4\" ",
           "underlayment": {"separate": {"name": "Rebond"}}, "install": "glue-down",
           "plank_width": "5", "plank_length": "48", "pieces": 9, "laid": "herringbone"})",
           full},
          {R"(["Oak", "12'", "13", "1'1", "half-drop", "#a0b0c0", "boxed", "20.5", "10", "Maker",
           "S-1", "Honey", "3/4\"", {"separate": ["Rebond"]}, "glue-down", "5", "48", 9,
           "herringbone"])",
           full},
      });
}

TEST(ReadProductTest, MatchNoneIsAValue) {
  // `Match::none` is a choice that was made, while null or a missing key means no choice was
  // given, so the rows expect different products.
  Product none;
  none.match = Match::none;
  expect_reads(product,
               {{R"({"match": "none"})", none}, {R"({"match": null})", {}}, {R"({})", {}}});
  // Guards the rows above: if the two products compared equal, an engine that dropped the word
  // "none" would still pass.
  EXPECT_NE(none, Product{});

  // A null match is still a match given: a second one is refused.
  const auto twice =
      read_whole_text("{\n  \"match\": null,\n  \"match\": \"none\"\n}", product_from_text);
  ASSERT_FALSE(twice);
  EXPECT_EQ(twice.error().message, "duplicate field `match`");
  EXPECT_EQ(twice.error().line, 3U);
}

// A word without content may be a plain string or an object with that word as its one key and null
// as its value: `"attached"` and `{"attached": null}` read alike. `separate` carries a pad, so it
// needs the object form.
TEST(ReadProductTest, Words) {
  Product roll;
  roll.kind = ProductKind::roll;
  Product attached;
  attached.underlayment = Underlayment::of(UnderlaymentKind::attached);
  Product nothing_under;
  nothing_under.underlayment = Underlayment::of(UnderlaymentKind::none);
  // An empty pad, written `{}` or `[]`, is still a separate underlayment; its fields just keep
  // their defaults.
  Product bare_pad;
  bare_pad.underlayment = Underlayment::separate(Pad{});
  Product floating;
  floating.install = Install::floating;
  expect_reads(product, {
                            {R"({"kind": {"roll": null}})", roll},
                            {R"({"underlayment": "attached"})", attached},
                            {R"({"underlayment": {"attached": null}})", attached},
                            {R"({"underlayment": "none"})", nothing_under},
                            {R"({"underlayment": {"separate": {}}})", bare_pad},
                            {R"({"underlayment": {"separate": []}})", bare_pad},
                            {R"({"install": "floating"})", floating},
                        });
  EXPECT_NE(nothing_under, Product{});
}

TEST(ReadProductTest, ThicknessIsParsedAndTrimmed) {
  Product p;
  p.thickness = thick("3/4\"");
  expect_reads(product, {{R"({"thickness": "3/4\""})", p}, {R"({"thickness": "  3/4\"  "})", p}});
  // Looks at the expected value itself: its text is the trimmed one, inch mark included, and the
  // padded row must equal it.
  EXPECT_EQ(p.thickness->text, "3/4\"");
}

TEST(ReadProductTest, PiecesIsAU32) {
  Product nine;
  nine.pieces = 9;
  Product most;
  // This is 2^32 - 1, the largest value a u32 holds. One more, 4294967296, is among the refusals
  // below.
  most.pieces = 4294967295u;
  Product none;
  none.pieces = 0;
  expect_reads(product, {{R"({"pieces": 9})", nine},
                         {R"({"pieces": 4294967295})", most},
                         {R"({"pieces": 0})", none},
                         {R"({"pieces": null})", {}}});
}

TEST(ReadProductTest, Refusals) {
  // Keys are matched by case, so `Name` is unknown although `name` exists.
  const std::string unknown = "unknown field `Name`, expected " + std::string(product_keys_text);
  // The expected messages are taken from the thickness parser itself, so these rows check that its
  // wording passes through both engines unchanged. Both inputs must be ones it refuses, since
  // `error()` is read without a check.
  const std::string seven = units::thickness_or_text("7\"").error();
  const std::string minus = units::thickness_or_text("-1/2\"").error();
  expect_refusals(
      product,
      {
          {R"({"Name": "x"})", unknown, 2},
          {R"({"kind": "carpet"})", "unknown variant `carpet`, expected `roll` or `boxed`", 2},
          {R"({"kind": {"roll": 1}})", "invalid type: integer `1`, expected unit", 3},
          {R"({"match": "half drop"})",
           "unknown variant `half drop`, expected one of `straight`, `half-drop`, `none`", 2},
          {R"({"thickness": "7\""})", seven, 3},
          {R"({"thickness": "7\"", "name": "x"})", seven, 2},
          {R"({"thickness": "-1/2\""})", minus, 3},
          {R"({"thickness": 1})", "invalid type: integer `1`, expected a string", 2},
          {R"({"pieces": 4294967296})", "invalid value: integer `4294967296`, expected u32", 2},
          {R"({"pieces": -1})", "invalid value: integer `-1`, expected u32", 2},
          {R"({"pieces": 2.5})", "invalid type: floating point `2.5`, expected u32", 2},
          {R"({"pieces": "9"})", "invalid type: string \"9\", expected u32", 2},
          {R"({"underlayment": "separate"})",
           "invalid type: unit variant, expected newtype variant", 3},
          {R"({"underlayment": {"separate": null}})", "invalid type: null, expected struct Pad", 3},
          {R"({"underlayment": {"separate": {"thickness": "thick"}}})",
           units::thickness_or_text("thick").error(), 5},
          {R"({"name": 3})", "invalid type: integer `3`, expected a string", 2},
          {R"([null, null, null, null, null, null, null, null, null, null, null, null, null, null,
           null, null, null, null, null, null])",
           "invalid length 20, expected fewer elements in array", 21, "trailing characters"},
          {R"("Oak")", "invalid type: string \"Oak\", expected struct Product", 1},
      });
}

// Null stands for nothing in a product's own fields, but not for the list as a whole: a list with
// no products has to be written as an array.
TEST(ReadProductTest, ListRefusesNull) {
  const auto nothing = product_list_from_value(parsed("null"));
  ASSERT_FALSE(nothing);
  EXPECT_EQ(nothing.error().message, "invalid type: null, expected a sequence");
  // Each element chooses its form by itself, so objects and arrays may be mixed in one list.
  const auto two = product_list_from_value(parsed(R"([{"name": "A"}, ["B"]])"));
  ASSERT_TRUE(two);
  EXPECT_EQ(*two, (std::vector<Product>{product_named("A"), product_named("B")}));
}

}  // namespace
}  // namespace plyfold::job
