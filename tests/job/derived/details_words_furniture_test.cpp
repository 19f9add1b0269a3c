/*
 * Checks the text for a piece of furniture, both from typed sides and from the fixed menu kinds.
 * Typed sides keep their form, so 7' stays 7', while menu sizes write the inches out as 7'0.
 */
#include "job/derived/details_words_furniture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::job {
namespace {

// A side that fails to parse records a failure and goes on with a default side, so the later
// checks still run.
FurnitureSide side(std::string_view typed) {
  const auto s = parse_furniture_side(typed);
  EXPECT_TRUE(s.has_value()) << typed;
  return s.value_or(FurnitureSide{});
}

TEST(DetailsWordsFurnitureTest, NameAndSize) {
  Furniture f;
  f.name = " Sofa ";
  f.width = side("7'");
  f.depth = side("3'");
  EXPECT_EQ(furniture_name_and_size(f), "Sofa 7' x 3'");
  f.name = "  ";
  f.width = side("3'");
  EXPECT_EQ(furniture_name_and_size(f), "3' x 3'");
  PlacedFurniture p;
  p.room = "Den";
  p.name = "Bed";
  p.width = side("5'");
  p.depth = side("6'8");
  EXPECT_EQ(furniture_name_and_size(p), "Bed 5' x 6'8");
}

TEST(DetailsWordsFurnitureTest, Menu) {
  std::vector<std::string> got;
  for (const FurnitureMenuKind& k : furniture_menu_kinds) got.push_back(furniture_menu_text(k));
  const std::vector<std::string> want{
      "Sofa 7'0 x 3'0",  "Loveseat 5'0 x 3'0", "Queen bed 5'0 x 6'8", "King bed 6'4 x 6'8",
      "Table 6'0 x 3'6", "Dresser 5'0 x 1'8",  "Other 3'0 x 3'0",
  };
  EXPECT_EQ(got, want);
  for (const std::string& text : got) EXPECT_EQ(text.find("Furniture"), std::string::npos) << text;
  // The last kind is stored as Furniture but must read Other in the menu.
  EXPECT_EQ(furniture_menu_kinds.back().name, "Furniture");
  // Widths are in sixteenths of an inch: 84 in x 16 = 1344, shown as 7'0.
  EXPECT_EQ(furniture_menu_kinds.front().width, 84 * 16);
}

}  // namespace
}  // namespace plyfold::job
