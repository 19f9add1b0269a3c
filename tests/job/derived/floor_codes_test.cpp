/*
 * Checks how a typed floor code becomes words. A code is matched whole, after trimming and without
 * regard to case, so "cer" is expanded but "CERA" stays as typed. The capitalized form changes the
 * first character of that result.
 */
#include "job/derived/floor_codes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace plyfold::job {
namespace {

TEST(FloorCodeWords, CodesCarpetAndOtherTexts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" vp ", "vinyl plank (VP)"},
      {"LINO", "sheet vinyl (Lino)"},
      {"9X9", "asbestos tile (9x9)"},
      {"cer", "ceramic (CER)"},
      {"h/w", "hardwood (H/W)"},
      {"CARPET", "carpet"},
      {"CarPet", "carpet"},
      {"carpets", "carpets"},
      {"  Tile ", "Tile"},
      {"", ""},
      {"   ", ""},
      {"CERA", "CERA"},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(floor_code_words(text), words) << text;
}

TEST(FloorCodeWords, CapitalisedFirstCharacter) {
  // The sharp s is split from "ad" because a hex escape takes in every hex digit after it, and a
  // and d are hex digits.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"cer", "Ceramic (CER)"},
      {"carpet", "Carpet"},
      {"", ""},
      {"\xc3\x9f"
       "ad",
       "SSad"},  // ß upper-cases to two letters
      {"oak", "Oak"},
  };
  for (const auto& [text, words] : cases)
    EXPECT_EQ(floor_code_words_capitalized(text), words) << text;
}

}  // namespace
}  // namespace plyfold::job
