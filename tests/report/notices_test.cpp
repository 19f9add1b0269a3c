#include "report/notices.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::report {
namespace {

TEST(Notices, CopyrightLine) {
  // The year is the first four bytes when they are ASCII digits; otherwise 2026 stands in. "203"
  // is too short, and the Arabic-Indic digits take two bytes each.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2031-05-02", "\u00A9 2031 Plyfold, LLC"},
      {"31-05-2031", "\u00A9 2026 Plyfold, LLC"},
      {"", "\u00A9 2026 Plyfold, LLC"},
      {"203", "\u00A9 2026 Plyfold, LLC"},
      {"2031\u00E9", "\u00A9 2031 Plyfold, LLC"},
      {"2025", "\u00A9 2025 Plyfold, LLC"},
      {"25-06", "\u00A9 2026 Plyfold, LLC"},
      {"\u0662\u0660\u0662\u0665", "\u00A9 2026 Plyfold, LLC"}};
  for (const auto& [date, line] : cases) EXPECT_EQ(copyright_line(date), line) << date;
}

TEST(Notices, ProductNamesRewritten) {
  // Two names joined by "and" collapse into one, even across a newline, while "or" keeps both. A
  // letter, digit or underscore touching the name, or ", LLC" after it, leaves it alone.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"LATHWORK Pro draws", "Plyfold Pro draws"},
      {"Plyfold draws", "Plyfold Pro draws"},
      {"LATHWORK and more", "Plyfold Pro and more"},
      {"Plyfold Shop and Plyfold Pro", "Plyfold Pro"},
      {"Plyfold Pro  and\nPlyfold Shop.", "Plyfold Pro."},
      {"Plyfold Shop or Plyfold Pro", "Plyfold Pro or Plyfold Pro"},
      {"Plyfold Shop and", "Plyfold Pro and"},
      {"Plyfolds", "Plyfolds"},
      {"xPlyfold", "xPlyfold"},
      {"Plyfold_2", "Plyfold_2"},
      {"Plyfold7", "Plyfold7"},
      {"\u00E9Plyfold", "\u00E9Plyfold"},
      {"Plyfold\u00E9", "Plyfold\u00E9"},
      {"Plyfold, LLC", "Plyfold, LLC"},
      {"Plyfold Shop, LLC", "Plyfold Shop, LLC"},
      {"Plyfold Pro, LLC", "Plyfold Pro, LLC"},
      {"LATHWORK Pros", "Plyfold Pro Pros"},
      {"(Plyfold)", "(Plyfold Pro)"},
      {"Plyfold Pro", "Plyfold Pro"},
      {"\u00A9 Plyfold", "\u00A9 Plyfold Pro"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewrite_product_names(in), out) << in;
  // The numbers are the name's byte offset and length; 2 + 5 runs past the three bytes of "abc".
  EXPECT_TRUE(at_word_edges("a Plyfold b", 2, 7));
  EXPECT_FALSE(at_word_edges("aPlyfold b", 1, 7));
  EXPECT_FALSE(at_word_edges("Plyfold, LLC", 0, 7));
  EXPECT_TRUE(at_word_edges("Plyfold, LL", 0, 7)) << "fewer than five bytes follow";
  EXPECT_FALSE(at_word_edges("abc", 2, 5)) << "past the text";
}

TEST(Notices, TheText) {
  const std::string text = notices_text();
  EXPECT_TRUE(text.starts_with("Plyfold Pro 1.0.0\n\u00A9 2026 Plyfold, LLC\n\n"))
      << text.substr(0, 60);
  for (const char* part : {"ICU", "Clipper", "cairo", "pixman", "FreeType", "libpng", "zlib",
                           "fontconfig", "SDL2", "Dear ImGui", "stb", "libcurl", "DejaVu Sans",
                           "Copyright 2010-2024 Adobe", "SIL OPEN FONT LICENSE"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(text.find("LATHWORK"), std::string::npos);
  // The About window around the notices spells it "license".
  EXPECT_EQ(text.find("licence"), std::string::npos);
  EXPECT_NE(text.find("Each is used\nunder its own license;"), std::string::npos);
  // A second call must give the same text, so building it may not change what later calls see.
  EXPECT_EQ(notices_text(), text);
}

}  // namespace
}  // namespace plyfold::report
