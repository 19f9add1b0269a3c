#include "base/word_cuts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace plyfold::base {
namespace {

// Every character one unit wide (a UTF-8 character counts once).
float units(std::string_view piece) {
  float n = 0;
  for (const char c : piece) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::vector<std::string> pieces(std::string_view word, float width) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (const std::size_t cut : wide_word_cuts(word, width, units)) {
    out.emplace_back(word.substr(at, cut - at));
    at = cut;
  }
  out.emplace_back(word.substr(at));
  return out;
}

TEST(WordCuts, AWordWiderThanTheLineIsCutAtASlashFirstElseBetweenCharacters) {
  struct Case {
    std::string_view word;
    float width;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"Wallpapering", 12, {"Wallpapering"}},
      {"Wallpapering", 4, {"Wall", "pape", "ring"}},
      {"1234567890", 4, {"1234", "5678", "90"}},
      {"/mnt/nas01/estimating", 12, {"/mnt/nas01/", "estimating"}},
      {"2026-archive/customers", 8, {"2026-arc", "hive/", "customer", "s"}},
      {"/mnt", 2, {"/m", "nt"}},
      {"\u00D6l\u00E7\u00FC\u00D6", 2, {"\u00D6l", "\u00E7\u00FC", "\u00D6"}},
      {"abc", 0.5f, {"a", "b", "c"}},
      {"", 4, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " in " + std::to_string(c.width));
    EXPECT_EQ(pieces(c.word, c.width), c.pieces);
  }
}

// A cut between letters that would fall inside a run of digits (a year, a
// job number) moves back to the run's start when the piece keeps something
// before it; a run that starts the piece is still cut where the line ends.
TEST(WordCuts, ACutBetweenLettersKeepsARunOfDigitsWhole) {
  struct Case {
    std::string_view word;
    float width;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"whole-shop-since-2019-and-never-renamed",
       20,
       {"whole-shop-since-", "2019-and-never-renam", "ed"}},
      {"job4411b", 6, {"job", "4411b"}},
      {"ab12345678", 4, {"ab", "1234", "5678"}},
      {"x2019", 3, {"x", "201", "9"}},
      {"/a/b-20191231", 8, {"/a/", "b-", "20191231"}},
      {"1234567890", 4, {"1234", "5678", "90"}},
      {"2026-archive", 6, {"2026-a", "rchive"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " in " + std::to_string(c.width));
    EXPECT_EQ(pieces(c.word, c.width), c.pieces);
  }
}

}  // namespace
}  // namespace plyfold::base
