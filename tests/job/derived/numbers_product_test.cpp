/*
 * Checks the numbers and phrases worked out from a single product's typed fields: repeats, waste,
 * plank sizes, carton coverage and details. The fields hold raw text, and each reader returns
 * nullopt when the text is absent, unreadable or out of range. The waste suggestion and the carton
 * check build on the plank readers, so a plank side that can't be read also leaves them without an
 * answer, unless the way of laying settles it first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "job/derived/product_numbers.hpp"
#include "job/derived/product_words.hpp"

namespace plyfold::job {
namespace {

Product carpet_with_repeats(std::optional<std::string> width, std::optional<std::string> length) {
  Product p;
  p.width_repeat = std::move(width);
  p.length_repeat = std::move(length);
  return p;
}

// Pieces and carton square feet stay unset, so a test that needs the carton check has to add both.
Product planks(const char* width, const char* length) {
  Product p;
  p.kind = ProductKind::boxed;
  p.plank_width = width;
  p.plank_length = length;
  return p;
}

// Lengths count sixteenths of an inch, so 18 1/2 is 18 × 16 + 8 = 296. Twelve feet, 2304, is the
// last value accepted; one sixteenth more is refused, and a repeat of 0 counts as none.
TEST(NumbersRepeats, ReadAsProductLengthsWithinTwelveFeet) {
  const struct {
    std::optional<std::string> text;
    std::optional<units::Length> want;
  } cases[] = {
      {std::nullopt, std::nullopt}, {"0", std::nullopt}, {"12'0", 2304}, {"18 1/2", 296},
      {"12'0 1/16", std::nullopt},  {"x", std::nullopt}, {"1/16", 1},
  };
  // The same text goes through each field in turn, so the two readers are held to the same limits.
  for (const auto& c : cases) {
    EXPECT_EQ(width_repeat(carpet_with_repeats(c.text, std::nullopt)), c.want)
        << c.text.value_or("absent");
    EXPECT_EQ(length_repeat(carpet_with_repeats(std::nullopt, c.text)), c.want)
        << c.text.value_or("absent");
  }
}

// The length repeat decides whether there is a pattern, and Match::none switches it off even with
// both repeats filled in. The steps change one product in sequence, so their order matters.
TEST(NumbersRepeats, AnAbsentMatchIsStraight) {
  Product p = carpet_with_repeats(std::nullopt, "18");
  EXPECT_TRUE(has_pattern_repeat(p));
  EXPECT_EQ(pattern_text(p), "18\" repeat, straight");
  p.match = Match::half_drop;
  EXPECT_EQ(pattern_text(p), "18\" repeat, half-drop");
  p.width_repeat = "13 1/2";
  p.match = Match::straight;
  EXPECT_EQ(pattern_text(p), "13 1/2\" x 18\" straight");
  p.match = Match::none;
  EXPECT_FALSE(has_pattern_repeat(p));
  EXPECT_EQ(pattern_text(p), std::nullopt);
  // A width repeat alone is no pattern.
  const Product width_only = carpet_with_repeats("18", std::nullopt);
  EXPECT_FALSE(has_pattern_repeat(width_only));
  EXPECT_EQ(pattern_text(width_only), std::nullopt);
}

// Waste is held in tenths of a percent: "12.5%" is 125 and "100" is 1000, the upper limit.
TEST(NumbersWaste, ReadsTenthsUpToAHundredPercent) {
  EXPECT_EQ(parse_waste_tenths("10"), 100);
  EXPECT_EQ(parse_waste_tenths("12.5%"), 125);
  EXPECT_EQ(parse_waste_tenths("100"), 1000);
  EXPECT_EQ(parse_waste_tenths("100.1"), std::nullopt);
  EXPECT_EQ(parse_waste_tenths("abc"), std::nullopt);
  Product p;
  EXPECT_EQ(waste_tenths(p), std::nullopt);
  p.waste = "7";
  EXPECT_EQ(waste_tenths(p), 70);
}

// The fallback must pass the same limit as typed waste, so 1000 is taken and 1001 is not. Text
// that can't be read gives no number; using the default there would hide the bad entry.
TEST(NumbersWaste, DefaultOnlyWithoutAWasteText) {
  Product p;
  EXPECT_EQ(waste_tenths_or(p, 80), 80);
  EXPECT_EQ(waste_tenths_or(p, 1000), 1000);
  EXPECT_EQ(waste_tenths_or(p, 1001), std::nullopt);
  EXPECT_EQ(waste_tenths_or(p, std::nullopt), std::nullopt);
  p.waste = "abc";
  EXPECT_EQ(waste_tenths_or(p, 80), std::nullopt);
  p.waste = "5";
  EXPECT_EQ(waste_tenths_or(p, 80), 50);
}

// The diagonal case has unreadable planks and still gets 15%, so the lay is looked at before the
// size. Otherwise 8 x 60 gets 10%, 5 x 60 and 8 x 36 get 7%, and 7 1/2 x 48 gets 5%: one large
// side raises the figure and two raise it further.
TEST(NumbersWaste, SuggestedByLayAndPlanks) {
  Product diagonal = planks("x", "y");
  diagonal.laid = Laid::diagonal;
  EXPECT_EQ(suggested_waste_tenths(diagonal), 150);
  Product herring = planks("3", "12");
  herring.laid = Laid::herringbone;
  EXPECT_EQ(suggested_waste_tenths(herring), std::nullopt);
  EXPECT_EQ(suggested_waste_tenths(planks("7 1/2", "48")), 50);
  EXPECT_EQ(suggested_waste_tenths(planks("8", "60")), 100);
  EXPECT_EQ(suggested_waste_tenths(planks("5", "60")), 70);
  EXPECT_EQ(suggested_waste_tenths(planks("8", "36")), 70);
  // Straight laying must give the same answer as a lay that was never set.
  Product straight = planks("8", "60");
  straight.laid = Laid::straight;
  EXPECT_EQ(suggested_waste_tenths(straight), 100);
  EXPECT_EQ(suggested_waste_tenths(planks("8", "0")), std::nullopt);
  EXPECT_EQ(suggested_waste_tenths(Product{}), std::nullopt);
}

// A side is bounded at 144 inches, so 145 spoils the pair even though the width reads well.
TEST(NumbersPlanks, BothSidesMustRead) {
  EXPECT_EQ(plank_size(planks("7 1/2", "4'")), (PlankSize{120, 768}));
  EXPECT_EQ(plank_size(planks("7 1/2", "145")), std::nullopt);
  Product one_side;
  one_side.plank_width = "5";
  EXPECT_EQ(plank_size(one_side), std::nullopt);
}

TEST(NumbersPlanks, PiecesAndCartonSquareFeet) {
  Product p;
  EXPECT_EQ(pieces_per_box(p), std::nullopt);
  EXPECT_EQ(box_sf(p), std::nullopt);
  // Counts run from 1 to 999; a stored 0 or 1000 is treated as no count.
  p.pieces = 0;
  EXPECT_EQ(pieces_per_box(p), std::nullopt);
  p.pieces = 1000;
  EXPECT_EQ(pieces_per_box(p), std::nullopt);
  p.pieces = 999;
  EXPECT_EQ(pieces_per_box(p), 999u);
  p.box_sf = "22.5 SF";
  EXPECT_EQ(box_sf(p), 2250);
  p.box_sf = "22.5 Sf";
  EXPECT_EQ(box_sf(p), std::nullopt);
}

// One plank is 7.5 × 48 = 360 square inches, so nine cover 3240 / 144 = 22.5 square feet, or 2250
// hundredths. An exact match gives nullopt, and a difference of a single hundredth already returns
// the covered figure, the pieces and the stated figure.
TEST(NumbersPlanks, CartonAgainstNinePlanks) {
  Product p = planks("7 1/2", "48");
  p.pieces = 9;
  const struct {
    const char* box;
    std::optional<PlankBoxCheck> want;
  } cases[] = {
      {"22.5", std::nullopt},
      {"22.49", PlankBoxCheck{2250, 9, 2249}},
      {"22.51", PlankBoxCheck{2250, 9, 2251}},
      {"20", PlankBoxCheck{2250, 9, 2000}},
  };
  for (const auto& c : cases) {
    p.box_sf = c.box;
    EXPECT_EQ(box_sf_from_planks(p), c.want) << c.box;
  }
  p.pieces.reset();
  EXPECT_EQ(box_sf_from_planks(p), std::nullopt);
}

TEST(NumbersPlanks, CoveredRoundsHalvesUp) {
  // One plank of 1" x 1.5" is 1/96 SF: 1.0416 hundredths, so 1.
  Product p = planks("1", "1 1/2");
  p.pieces = 1;
  // The stated 100 hundredths differ from the coverage on purpose, because a match would return
  // nothing and hide the rounded figure.
  p.box_sf = "1";
  EXPECT_EQ(box_sf_from_planks(p), (PlankBoxCheck{1, 1, 100}));
  // 18 planks of 1" x 1" cover 0.125 SF: 12.5 hundredths round up to 13.
  Product half = planks("1", "1");
  half.pieces = 18;
  half.box_sf = "1";
  EXPECT_EQ(box_sf_from_planks(half), (PlankBoxCheck{13, 18, 100}));
}

// The starting values depend on each other: nine of these planks cover exactly the stated 22.5, so
// a new product raises no carton mismatch. Changing one of them means changing the others too.
TEST(NumbersNewHardProduct, StartingValues) {
  const Product p = new_hard_product();
  Product want;
  want.kind = ProductKind::boxed;
  want.box_sf = "22.5";
  want.plank_width = "7 1/2\"";
  want.plank_length = "48\"";
  want.pieces = 9;
  EXPECT_EQ(p, want);
  EXPECT_EQ(plank_size(p), (PlankSize{120, 768}));
  EXPECT_EQ(suggested_waste_tenths(p), 50);
  EXPECT_EQ(box_sf_from_planks(p), std::nullopt);
}

// Parts are trimmed, and blank or absent ones are skipped along with their comma, so the sentence
// never opens with a separator.
TEST(NumbersDetails, MakerStyleAndColour) {
  Product p;
  EXPECT_EQ(product_details_text(p), std::nullopt);
  p.manufacturer = " Ridge ";
  p.style_number = "4410";
  p.color_name = "Sand";
  EXPECT_EQ(product_details_text(p), "Ridge, style 4410, color Sand.");
  p.manufacturer = "   ";
  EXPECT_EQ(product_details_text(p), "style 4410, color Sand.");
  p.style_number.reset();
  EXPECT_EQ(product_details_text(p), "color Sand.");
}

}  // namespace
}  // namespace plyfold::job
