/*
 * Compares fit_text_to_width with a slow reference that tries each shorter prefix in turn, then
 * pins the edge cases: text that already fits, no room at all, a width that is not a number,
 * multi-byte letters and a blank at the cut.
 */
#include "report/pdf/doc/text_fit.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/text.hpp"
#include "pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using test::paper;

float width_of(std::string_view text, const TextRun& style) {
  TextRun run = style;
  run.text = text;
  // Digits are measured at the tabular width whatever the style says, and the fitted results have
  // to agree with that.
  run.tabular = 1;
  return measure_text_runs(paper().fonts, std::span(&run, 1)).width;
}

// The walk from the longest prefix down, as the fitting is defined.
std::string by_walking(const std::string& text, const TextRun& style, float width) {
  // k counts bytes and may split a multi-byte letter, so this reference suits ASCII text only. The
  // last candidate is the ellipsis alone; if that is too wide, the result is empty.
  if (width_of(text, style) <= width) return text;
  for (std::size_t k = text.size(); k-- > 0;) {
    const std::string candidate = text.substr(0, k) + "\u2026";
    if (width_of(candidate, style) <= width) return candidate;
  }
  return "";
}

TEST(FitText, ShortenedWithAnEllipsis) {
  const TextRun style{2, 16, 0, "", {0, 0, 0}, 0};
  const std::string address = "1234 North Ridgeview Boulevard, Apt 12BC";
  ASSERT_EQ(address.size(), 40u);
  for (const float width : {300.0f, 150.0f, 40.0f, 12.0f}) {
    const std::string got = fit_text_to_width(paper(), address, style, width);
    EXPECT_EQ(got, by_walking(address, style, width)) << width;
    EXPECT_LE(width_of(got, style), width);
  }
  EXPECT_TRUE(fit_text_to_width(paper(), address, style, 300).ends_with("\u2026"));
  EXPECT_EQ(fit_text_to_width(paper(), "Hall", style, 300), "Hall");
  EXPECT_EQ(fit_text_to_width(paper(), address, style, 1), "");
  // No comparison with NaN holds, so not even a short word counts as fitting.
  EXPECT_EQ(fit_text_to_width(paper(), "Hall", style, std::numeric_limits<float>::quiet_NaN()), "");
  // Whole characters only, and the blank before the ellipsis stays.
  const std::string accented = "\u00C9t\u00E9 \u00E9t\u00E9 \u00E9t\u00E9";
  // The accented letters take two bytes each, so a cut at a byte offset inside one would give
  // invalid UTF-8.
  for (float width = 5; width < 80; width += 3) {
    const std::string got = fit_text_to_width(paper(), accented, style, width);
    EXPECT_TRUE(base::is_valid_utf8(got)) << width;
  }
  const std::string spaced =
      fit_text_to_width(paper(), "ab cdefgh", style, width_of("ab \u2026", style));
  EXPECT_EQ(spaced, "ab \u2026");
}

}  // namespace
}  // namespace plyfold::report::pdf
