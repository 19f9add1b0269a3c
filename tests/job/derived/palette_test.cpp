/*
 * Checks how a product gets its display colour: its own hex text if that reads, otherwise a
 * palette colour picked by its place among products of the same family. The first of a family
 * without a colour gets nullopt, and later ones step through the palette and wrap round. The
 * job-level lookups ask only the first product of each family.
 */
#include "job/derived/palette.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plyfold::job {
namespace {

Product colored_carpet(std::optional<std::string> color = std::nullopt) {
  Product p;
  p.color = std::move(color);
  return p;
}

// Carpets and hard surfaces are two families with separate counts and palettes, and the kind set
// here is what tells them apart.
Product colored_hard(std::optional<std::string> color = std::nullopt) {
  Product p = colored_carpet(std::move(color));
  p.kind = ProductKind::boxed;
  return p;
}

TEST(PaletteColor, ReadsHashAndSixHexDigits) {
  EXPECT_EQ(product_color_rgb(colored_carpet(" #1a2B3c ")), (Rgb{26, 43, 60}));
  EXPECT_EQ(product_color_rgb(colored_carpet("#FFffFF")), (Rgb{255, 255, 255}));
  // "#+12345" has the right length but a sign, which common number parsers would accept. The
  // accented letter takes two bytes, so that text is also seven bytes long. Its literal is split
  // because the hex escape would otherwise swallow the digits after it.
  for (const char* bad : {"#1a2b3", "1a2b3c4", "#1a2b3g", "#1a2b3c4", "", "#+12345",
                          "#\xC3\xA9"
                          "1a2b"}) {
    EXPECT_EQ(product_color_rgb(colored_carpet(bad)), std::nullopt) << bad;
  }
  EXPECT_EQ(product_color_rgb(colored_carpet()), std::nullopt);
}

// A product with its own colour still takes a place in the count, so index 1 is the second carpet
// and gets a palette colour. Index 3 is the first hard surface, whatever number of carpets come
// before it. An index past the end gives nullopt.
TEST(PaletteColor, CountsEarlierProductsOfTheFamily) {
  Layout layout;
  layout.products = {colored_carpet("#010203"), colored_carpet(), colored_carpet(), colored_hard(),
                     colored_hard()};
  EXPECT_EQ(product_color_or_palette(layout, 0), (Rgb{1, 2, 3}));
  EXPECT_EQ(product_color_or_palette(layout, 1), (Rgb{0x9C, 0xB8, 0x90}));
  EXPECT_EQ(product_color_or_palette(layout, 2), (Rgb{0x95, 0xAE, 0xCC}));
  EXPECT_EQ(product_color_or_palette(layout, 3), std::nullopt);
  EXPECT_EQ(product_color_or_palette(layout, 4), (Rgb{0xA9, 0xB6, 0xBC}));
  EXPECT_EQ(product_color_or_palette(layout, 5), std::nullopt);
}

// The sixth carpet, index 5, gets the second carpet's colour again, not the first one's nullopt.
// The hard surfaces repeat sooner: the fifth, index 10, matches the second.
TEST(PaletteColor, WrapsRoundEachFamily) {
  Layout layout;
  layout.products = {colored_carpet(), colored_carpet(), colored_carpet(), colored_carpet(),
                     colored_carpet(), colored_carpet(), colored_hard(),   colored_hard(),
                     colored_hard(),   colored_hard(),   colored_hard()};
  EXPECT_EQ(product_color_or_palette(layout, 0), std::nullopt);
  EXPECT_EQ(product_color_or_palette(layout, 4), (Rgb{0xB4, 0xA3, 0xCF}));
  EXPECT_EQ(product_color_or_palette(layout, 5), (Rgb{0x9C, 0xB8, 0x90}));
  EXPECT_EQ(product_color_or_palette(layout, 6), std::nullopt);
  EXPECT_EQ(product_color_or_palette(layout, 9), (Rgb{0xA8, 0xA0, 0x94}));
  EXPECT_EQ(product_color_or_palette(layout, 10), (Rgb{0xA9, 0xB6, 0xBC}));
}

TEST(PaletteColor, FirstOfAFamilyDecides) {
  Job job;
  EXPECT_EQ(first_roll_color(job), std::nullopt);
  Layout layout;
  layout.products = {colored_hard("#0a0b0c"), colored_carpet(), colored_carpet("#010203"),
                     colored_hard("#ffffff")};
  job.layout = layout;
  // The first carpet has no colour, and the search doesn't move on to the later one that does.
  EXPECT_EQ(first_roll_color(job), std::nullopt);
  EXPECT_EQ(first_hard_color(job), (Rgb{10, 11, 12}));
  // A kind set to roll counts in the same family as the default one, so putting this product in
  // front makes it the one that decides.
  Product roll;
  roll.kind = ProductKind::roll;
  roll.color = "#102030";
  job.layout->products.insert(job.layout->products.begin(), roll);
  EXPECT_EQ(first_roll_color(job), (Rgb{16, 32, 48}));
}

}  // namespace
}  // namespace plyfold::job
