/*
 * Checks how typed product values are read, refused, stored and put into words. Small builders
 * make products with just the values a case needs, and the big table runs one closure per row and
 * compares the text it gives. Refusals and missing texts are turned into marked strings, so that
 * one string column can hold every outcome. Two further tests cover the form a field shows after
 * typing, which can carry a unit the stored text lacks, and the reading and writing of a product's
 * fields through their enum.
 */
#include "app/library/product_values.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "job/derived/product_numbers.hpp"

namespace plyfold::app::library {
namespace {

// What a check gave, as one text: the stored text, "(unset)", or the refusal.
std::string checked(LibraryField field, std::string_view typed) {
  const CheckedFieldText c = check_product_field_text(field, typed);
  if (!c) return "refused: " + c.error();
  // A blank field is accepted and holds no text, which is a different outcome from a refusal and
  // gets its own mark.
  return c->value_or("(unset)");
}

// Lets a row expect that no text is given at all, which an empty string would blur.
std::string or_none(const std::optional<std::string>& text) { return text.value_or("(none)"); }

// Sets the two sides and nothing else. Waste and the way it is laid stay unset, so a waste text
// for it comes from the plank's size.
job::Product plank(std::string_view width, std::string_view length) {
  job::Product p;
  p.kind = job::ProductKind::boxed;
  p.plank_width = std::string(width);
  p.plank_length = std::string(length);
  return p;
}

// Takes the product by value and hands the changed copy back, so calls nest, as in
// with_waste(laid(plank("5", "36"), how), "12").
job::Product laid(job::Product p, job::Laid how) {
  p.laid = how;
  return p;
}

job::Product with_waste(job::Product p, std::string waste) {
  p.waste = std::move(waste);
  return p;
}

// Starts from the new hard product, whose carton works out at 22.5 SF: 7 1/2 by 48 inches is 360
// square inches or 2.5 SF a plank, times 9 planks. Just the printed coverage varies between rows.
job::Product carton(std::string box_sf) {
  job::Product p = job::new_hard_product();
  p.box_sf = std::move(box_sf);
  return p;
}

// The text is a closure, so it is computed inside the loop, under the trace that names its row.
struct Row {
  std::string_view name;
  std::function<std::string()> text;
  std::string want;
};

const std::string pieces_message =
    "refused: Pieces is how many planks are in one carton: a whole number from 1 to 999, like 9.";
const std::string repeat_message = "refused: A repeat is over 0 and up to 144\".";
// Ends the help for a suggested waste. Help for a typed waste ends with how to clear it instead,
// and the shop's waste points to Settings.
const std::string type_over = " Type over it to use yours.";

// The plain numbers passed in are scaled integers. Waste is in tenths of a percent, so 80 reads 8%
// and 125 reads 12.5; coverage is in hundredths of a square foot, so 2250 reads 22.5 SF.
TEST(ProductValues, ChecksAndTexts) {
  // Suggested waste counts the sides over 7.5" and 48": 9x60 has both and gives 10%, 9x40 has one
  // and gives 7%, 5x36 has none and gives 5%. A plank of exactly 7 1/2 x 48 still gets 5%, so the
  // limits themselves don't count as over. A diagonal install gives 15% whatever the 5x36 size
  // would suggest. A typed waste that doesn't read gives no text, even when the shop has a waste
  // to fall back on. A carton is compared to the hundredth, so 22.49 against 22.5 is reported.
  const Row rows[] = {
      {"pieces 0", [] { return checked(LibraryField::pieces, "0"); }, pieces_message},
      {"pieces 1000", [] { return checked(LibraryField::pieces, "1000"); }, pieces_message},
      {"pieces 9.5", [] { return checked(LibraryField::pieces, "9.5"); }, pieces_message},
      {"pieces +9 is refused", [] { return checked(LibraryField::pieces, "+9"); }, pieces_message},
      {"pieces with blanks", [] { return checked(LibraryField::pieces, " 9 "); }, "9"},
      {"repeat 0", [] { return checked(LibraryField::width_repeat, "0"); }, repeat_message},
      {"repeat 145", [] { return checked(LibraryField::length_repeat, "145"); }, repeat_message},
      {"repeat 18 is inches", [] { return checked(LibraryField::length_repeat, "18"); }, "18\""},
      {"swatch text case: small letters accepted, stored in capitals",
       [] { return checked(LibraryField::color, "#d8cbb1"); }, "#D8CBB1"},
      {"swatch five digits", [] { return checked(LibraryField::color, "#D8CBB"); },
       "refused: A swatch is # and six hex digits, like #D8CBB1."},
      {"SF bare", [] { return checked(LibraryField::box_sf, "22.5"); }, "22.5"},
      {"SF with its unit", [] { return checked(LibraryField::box_sf, "22.5 SF"); }, "22.5"},
      {"SF 0", [] { return checked(LibraryField::box_sf, "0"); },
       "refused: SF a carton is the coverage on the carton: over 0, up to 1000, like 22.5 or "
       "23.64."},
      {"waste 10", [] { return checked(LibraryField::waste, "10"); }, "10"},
      {"waste 7.5%", [] { return checked(LibraryField::waste, "7.5%"); }, "7.5"},
      {"waste 101", [] { return checked(LibraryField::waste, "101"); },
       "refused: Waste is a percent from 0 to 100, like 10 or 7.5."},
      {"roll 13 6", [] { return checked(LibraryField::roll, "13 6"); }, "13'6"},
      {"plank 7 1/2", [] { return checked(LibraryField::plank_width, "7 1/2"); }, "7 1/2\""},
      {"plank 0", [] { return checked(LibraryField::plank_length, "0"); },
       "refused: A plank side is over 0 and up to 144\"."},
      {"name trimmed", [] { return checked(LibraryField::name, "  Wool  "); }, "Wool"},
      {"blank unsets", [] { return checked(LibraryField::manufacturer, "   "); }, "(unset)"},
      {"roll 20\"", [] { return parse_roll_width_input("20\"").error(); },
       "Rolls are at least 2'3 wide."},
      {"roll 31'", [] { return parse_roll_width_input("31'").error(); },
       "Rolls are at most 30'0 wide."},
      {"waste help 9x60",
       [] { return or_none(waste_help_text(laid(plank("9", "60"), job::Laid::straight), {})); },
       "Waste: 10% by the plank's size (over 7.5\" or 48\")." + type_over},
      {"waste help 9x40", [] { return or_none(waste_help_text(plank("9", "40"), {})); },
       "Waste: 7% by the plank's size (over 7.5\" or 48\")." + type_over},
      {"waste help 5x36", [] { return or_none(waste_help_text(plank("5", "36"), {})); },
       "Waste: 5% by the plank's size." + type_over},
      {"waste help diagonal",
       [] { return or_none(waste_help_text(laid(plank("5", "36"), job::Laid::diagonal), {})); },
       "Waste: 15% for a diagonal install." + type_over},
      {"waste help herringbone",
       [] { return or_none(waste_help_text(laid(plank("5", "36"), job::Laid::herringbone), {})); },
       "Waste: each floor's edge in LF over its SF (the Quote shows each)." + type_over},
      {"waste help yours",
       [] { return or_none(waste_help_text(with_waste(plank("7 1/2", "48"), "12"), {})); },
       "Waste: 12%, yours. Clear it for the default, 5%."},
      {"waste help yours, herringbone",
       [] {
         // A typed waste wins over herringbone, but the hint on clearing it must name the waste by
         // floor and not the 5% this plank's size would give.
         return or_none(
             waste_help_text(with_waste(laid(plank("5", "36"), job::Laid::herringbone), "12"), {}));
       },
       "Waste: 12%, yours. Clear it for herringbone's, by each floor."},
      {"waste help unreadable",
       [] { return or_none(waste_help_text(with_waste(plank("5", "36"), "lots"), 80)); }, "(none)"},
      {"waste help shop's", [] { return or_none(waste_help_text(job::Product{}, 80)); },
       "Waste: the shop's 8% (Settings)."},
      {"waste help none", [] { return or_none(waste_help_text(job::Product{}, {})); }, "(none)"},
      {"short waste yours",
       [] { return or_none(product_waste_short_text(with_waste(plank("5", "36"), "7.5"), {})); },
       "waste 7.5% (yours)"},
      {"short waste suggested",
       [] { return or_none(product_waste_short_text(plank("5", "36"), {})); }, "waste 5%"},
      {"short waste herringbone",
       [] {
         // Herringbone has no single percent, since it depends on each floor's edge and area, so
         // the short text names the method in place of a number.
         return or_none(
             product_waste_short_text(laid(plank("5", "36"), job::Laid::herringbone), {}));
       },
       "waste by floor (herringbone)"},
      {"short waste shop's", [] { return or_none(product_waste_short_text(job::Product{}, 80)); },
       "waste 8% (the shop's)"},
      {"carton 20", [] { return or_none(carton_mismatch_text(carton("20"))); },
       "9 planks 7 1/2\" x 48\" make 22.5 SF; the carton says 20."},
      {"carton 22.5", [] { return or_none(carton_mismatch_text(carton("22.5"))); }, "(none)"},
      {"carton 22.49", [] { return or_none(carton_mismatch_text(carton("22.49"))); },
       "9 planks 7 1/2\" x 48\" make 22.5 SF; the carton says 22.49."},
      {"carton too big", [] { return or_none(carton_mismatch_text(carton("30"))); },
       "9 planks 7 1/2\" x 48\" make 22.5 SF; the carton says 30."},
      {"install nail-down", [] { return install_text(job::Install::nail_down); },
       "Install: Nail-down. Its rooms ask which way the joists run."},
      {"install floating", [] { return install_text(job::Install::floating); },
       "Install: Floating."},
      {"install unset", [] { return install_text(std::nullopt); }, "Install not set."},
      {"kind carpet", [] { return kind_summary_text(false); },
       "Sold by the roll: carpet, laid out and seamed."},
      {"kind hard surface", [] { return kind_summary_text(true); },
       "Sold by the carton: hard surface, no layout or seams."},
      {"sf text", [] { return sf_text(2250); }, "22.5 SF"},
      {"waste field text", [] { return waste_field_text(125); }, "12.5"},
      {"waste field whole", [] { return waste_field_text(70); }, "7"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.text(), row.want);
  }
}

// The same bare number reads differently by field: 12 is feet for a roll and gives 12'0, while 18
// is inches for a repeat. Feet typed for a plank side turn into inches, so 4' gives 48". Coverage
// and waste gain their unit here, though the stored texts in the table above are bare.
TEST(ProductValues, NormalFormsByKind) {
  struct Case {
    ProductFieldKind kind;
    std::string_view typed;
    std::string_view shown;  // "!" + the refusal when it does not read
  };
  const Case cases[] = {
      {ProductFieldKind::roll_width, "12", "12'0"},
      {ProductFieldKind::roll_width, "20\"", "!Rolls are at least 2'3 wide."},
      {ProductFieldKind::width_repeat, "18", "18\""},
      {ProductFieldKind::box_sf, "22.5", "22.5 SF"},
      {ProductFieldKind::waste, "10", "10%"},
      {ProductFieldKind::plank_length, "4'", "48\""},
      {ProductFieldKind::pieces, "+9",
       "!Pieces is how many planks are in one carton: a whole number from 1 to 999, like 9."},
      {ProductFieldKind::name, "  Wool ", "Wool"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto got = product_field_normal_form(c.kind, c.typed);
    // The exclamation mark keeps a refusal from passing for a value with the same words.
    EXPECT_EQ(got ? *got : "!" + got.error(), c.shown);
  }
}

TEST(ProductValues, FieldsByNumberRoundTrip) {
  job::Product p;
  // Walks the fields by number, so the enum's values must run from 0 up to library_field_count
  // without gaps. A new product must read as unset in every one.
  for (std::size_t i = 0; i < library_field_count; ++i) {
    const auto field = static_cast<LibraryField>(i);
    EXPECT_EQ(product_field_text(field, p), std::nullopt) << i;
  }
  set_product_field_text(LibraryField::style_number, p, "S-12");
  set_product_field_text(LibraryField::pieces, p, "12");
  set_product_field_text(LibraryField::plank_length, p, "48\"");
  EXPECT_EQ(p.style_number, "S-12");
  // Pieces are kept as a number while the other fields set here are kept as text, so this one is
  // converted on the way in and out.
  EXPECT_EQ(p.pieces, 12u);
  EXPECT_EQ(product_field_text(LibraryField::pieces, p), "12");
  EXPECT_EQ(product_field_text(LibraryField::plank_length, p), "48\"");
  // Pieces that do not read leave pieces unset, as does no text.
  set_product_field_text(LibraryField::pieces, p, "+9");
  EXPECT_EQ(p.pieces, std::nullopt);
  // Set again first, so that the next line has something to clear; the refused +9 has already left
  // it unset.
  set_product_field_text(LibraryField::pieces, p, "9");
  set_product_field_text(LibraryField::pieces, p, std::nullopt);
  EXPECT_EQ(p.pieces, std::nullopt);
  set_product_field_text(LibraryField::style_number, p, std::nullopt);
  EXPECT_EQ(p.style_number, std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::library
