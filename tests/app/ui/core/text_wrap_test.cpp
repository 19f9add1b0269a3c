// The one wrapping of text on screen: what it makes of blanks in a row,
// words too wide for a line, and that a line measured a run at a time
// comes to the width the toolkit measures for it whole.
#include "app/ui/core/text_wrap.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

using Lines = std::vector<std::string_view>;

float width_of(const ImFont& font, std::string_view text) {
  return font.CalcTextSizeA(font.FontSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

// On screen a line is a view of the text: blanks in a row inside a line
// stay as typed, at a break they all go, and they part two words as one
// blank does, so a number keeps its unit across them.
TEST(TextWrap, BlanksInARow) {
  test::UiHarness ui;
  ui.frame([](FrameContext&) {
    const ImFont& font = *ImGui::GetFont();
    const auto wrap = [&](std::string_view text, float width) {
      return wrap_lines(font, font.FontSize, text, width);
    };
    EXPECT_EQ(wrap("ab  cd", 1000), (Lines{"ab  cd"}));
    EXPECT_EQ(wrap("  ab cd  ", 1000), (Lines{"ab cd"}));
    EXPECT_EQ(wrap("   ", 1000), (Lines{""}));
    EXPECT_EQ(wrap("", 1000), (Lines{""}));
    EXPECT_EQ(wrap("ab\n\n ab", 1000), (Lines{"ab", "", "ab"}));
    EXPECT_EQ(wrap("ab   ab", width_of(font, "ab")), (Lines{"ab", "ab"}));
    EXPECT_EQ(wrap("12  SF", width_of(font, "12")), (Lines{"12  SF"}))
        << "the number keeps its unit past the width";
  });
}

// A word wider than the line is cut between its characters, each piece as
// long as fits.
TEST(TextWrap, AWordTooWideIsCutBetweenCharacters) {
  test::UiHarness ui;
  ui.frame([](FrameContext&) {
    const ImFont& font = *ImGui::GetFont();
    const float wall = width_of(font, "Wall");
    const std::string_view word = "Wallpapering";
    const Lines pieces = wrap_lines(font, font.FontSize, word, wall);
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces.front(), "Wall") << "as long as fits, to the very width";
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_LE(width_of(font, pieces[i]), wall) << pieces[i];
      if (i + 1 < pieces.size()) {
        const std::string longer = std::string(pieces[i]) + pieces[i + 1].front();
        EXPECT_GT(width_of(font, longer), wall) << "a piece takes all that fits: " << pieces[i];
      }
      joined += pieces[i];
    }
    EXPECT_EQ(joined, word);
  });
}

constexpr std::string_view long_path =
    "/mnt/nas01/estimating/2026-archive/customers/"
    "plyfold-jobs-folder-kept-for-the-whole-shop-since-2019-and-never-renamed";

// A word holding a digit is cut too once it is wider than the whole line:
// a path at its "/" where one falls in what fits, a figure between its
// digits; a number with its unit still never parts.
TEST(TextWrap, AWordWithADigitWiderThanTheLineIsCutAtASlashFirst) {
  test::UiHarness ui;
  ui.frame([](FrameContext&) {
    const ImFont& font = *ImGui::GetFont();
    struct Case {
      std::string_view text;
      std::string_view fits;  // the line is as wide as this
    };
    const Case cases[] = {
        {long_path, "/mnt/nas01/estimating/20"},
        {long_path, "plyfold-jobs-folder"},
        {"Wall 1234567890", "Wall"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " in " + std::string(c.fits));
      const float width = width_of(font, c.fits);
      const Lines lines = wrap_lines(font, font.FontSize, c.text, width);
      ASSERT_GE(lines.size(), 2u);
      std::string joined;
      for (const std::string_view line : lines) {
        EXPECT_LE(width_of(font, line), width) << line;
        joined += line;
        if (&line != &lines.back() && !line.ends_with('/')) {
          EXPECT_EQ(line.find('/', 1), std::string_view::npos)
              << "cut between letters only where no folder ends: " << line;
        }
      }
      if (c.text.starts_with('/')) {
        EXPECT_EQ(joined, c.text);
      }
    }
    EXPECT_EQ(wrap_lines(font, font.FontSize, long_path, width_of(font, "/mnt/nas01/estimating/20"))
                  .front(),
              "/mnt/nas01/estimating/");
    EXPECT_EQ(wrap_lines(font, font.FontSize, "12 SF", width_of(font, "12")), (Lines{"12 SF"}))
        << "the number keeps its unit";
  });
}

// A cut between letters never falls inside a run of digits when the line
// can end before it: the folder's year goes whole to the next line at
// every width that would have cut it.
TEST(TextWrap, AWordIsCutBeforeARunOfDigitsNotInsideIt) {
  test::UiHarness ui;
  ui.frame([](FrameContext&) {
    const ImFont& font = *ImGui::GetFont();
    constexpr std::string_view before = "plyfold-jobs-folder-kept-for-the-whole-shop-since-";
    for (const std::string_view digits : {"2", "20", "201"}) {
      const std::string head = std::string(before) + std::string(digits);
      SCOPED_TRACE(head);
      const Lines lines = wrap_lines(font, font.FontSize, long_path, width_of(font, head));
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines[lines.size() - 2], before);
      EXPECT_EQ(lines.back(), "2019-and-never-renamed");
    }
  });
}

// At the width the toolkit measures for a whole line the line stays one; a
// hair narrower it breaks: the wrap adds the widths up as the toolkit does.
TEST(TextWrap, ALineJustFitsAtItsOwnWidth) {
  test::UiHarness ui;
  ui.frame([](FrameContext&) {
    const ImFont& font = *ImGui::GetFont();
    for (const std::string_view text :
         {std::string_view("Gate code, pets, furniture to move, what's under the carpet\u2026"),
          std::string_view(
              "\u00D6l\u00E7\u00FC  12 \u00D7 10 ft,\r 23.64 SF a carton, 9 pieces")}) {
      SCOPED_TRACE(text);
      const float whole = width_of(font, text);
      EXPECT_EQ(wrap_lines(font, font.FontSize, text, whole), (Lines{text}));
      EXPECT_GT(wrap_lines(font, font.FontSize, text, std::nextafter(whole, 0.0f)).size(), 1u);
    }
  });
}

}  // namespace
}  // namespace plyfold::app::ui
