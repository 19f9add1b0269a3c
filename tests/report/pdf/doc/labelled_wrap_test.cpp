/*
 * Checks how a paragraph is wrapped when its first line starts beside a label, and how a note is
 * split into a label and a sentence. The wrapping tests measure with the paper context's fonts and
 * mostly compare widths, so they do not depend on exact break points. A number and its unit count
 * as one word throughout.
 */
#include "report/pdf/doc/labelled_wrap.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

// Both members are patterns with empty text; width_of copies one and fills in the words to
// measure.
struct Styles {
  TextRun label;
  TextRun body;
};

Styles order_styles() {
  const PaperTheme& t = test::paper_context().theme;
  return {TextRun{2, t.paper_small.size, t.paper_small.spacing, "", t.ink(1), 0},
          style_run(t.paper_small, "", t.ink(1), true)};
}

float width_of(const TextRun& style, std::string_view text) {
  TextRun run = style;
  run.text = text;
  return measure_text_runs(test::paper_context().fonts, std::span(&run, 1)).width;
}

TEST(WrapLabelledParagraph, FirstLineBesideTheLabelLaterLinesFull) {
  const Styles s = order_styles();
  const std::string body = "one two three four five six seven eight nine ten eleven twelve";
  const float width = 160;
  const auto lines =
      wrap_labelled_paragraph(test::paper_context(), "Perimeter:", body, s.label, s.body, width);
  ASSERT_GT(lines.size(), 1u);
  // Beside the label, the first line also gives up one blank measured in the body style.
  EXPECT_LE(width_of(s.body, lines[0]),
            width - width_of(s.label, "Perimeter:") - width_of(s.body, " "));
  // Joining the lines with single blanks must give the body back, so no word is lost or repeated
  // at a break.
  std::string joined;
  for (const std::string& l : lines) {
    EXPECT_LE(width_of(s.body, l), width);
    joined += joined.empty() ? l : " " + l;
  }
  EXPECT_EQ(joined, body);
}

TEST(WrapLabelledParagraph, UnitsNeverBeginALine) {
  const Styles s = order_styles();
  // Every width from narrow to wide: no line starts with a unit word.
  for (float width = 60; width < 300; width += 7) {
    const auto lines = wrap_labelled_paragraph(test::paper_context(), "Oak, 3 cartons.",
                                               "Kitchen 120.50 SF and hall 40 LF. of base 12 SY",
                                               s.label, s.body, width);
    // Comparing the start of the line also catches a unit with punctuation, such as "LF." in the
    // body.
    for (const std::string& l : lines) {
      for (const char* unit : {"SF", "LF", "SY"}) EXPECT_FALSE(l.starts_with(unit)) << l;
    }
  }
}

TEST(WrapLabelledParagraph, NoRoomBesideTheLabelAndEmptyBody) {
  const Styles s = order_styles();
  // Thirty wide letters leave no room for the word, so the first line stays empty and the body
  // starts below. An empty body still gives one line, which keeps the label's row.
  const std::string label(30, 'W');
  const auto lines =
      wrap_labelled_paragraph(test::paper_context(), label, "Kitchen", s.label, s.body, 200);
  EXPECT_EQ(lines, (std::vector<std::string>{"", "Kitchen"}));
  EXPECT_EQ(wrap_labelled_paragraph(test::paper_context(), "Check:", "", s.label, s.body, 200),
            (std::vector<std::string>{""}));
}

// The order pages set the words anew: blanks in a row print as one, and a
// number keeps its unit across them.
TEST(WrapLabelledParagraph, BlanksInARowAreOne) {
  const Styles s = order_styles();
  EXPECT_EQ(wrap_words(" Kitchen  120.50  SF "),
            (std::vector<std::string>{"Kitchen", "120.50 SF"}));
  EXPECT_EQ(wrap_labelled_paragraph(test::paper_context(), "Area:", "Kitchen  120.50  SF", s.label,
                                    s.body, 1000),
            (std::vector<std::string>{"Kitchen 120.50 SF"}));
  // This width holds the number and a blank but not the unit. The pair may not be split, so it
  // moves whole to the next line, although it is wider than the limit.
  const float number = width_of(s.body, "120.50");
  EXPECT_EQ(wrap_labelled_paragraph(test::paper_context(), "", "120.50  SF", s.label, s.body,
                                    number + width_of(s.body, " ")),
            (std::vector<std::string>{"", "120.50 SF"}));
}

TEST(LookItem, LabelAndBody) {
  // Words before a colon and a blank become the label; "Time:12" has no blank and stays whole. The
  // body's first letter is raised, accented ones included, and a full stop is added unless the
  // text already ends in one or in "!".
  const struct {
    const char* text;
    LookItem want;
  } cases[] = {
      {"Kitchen: subfloor not known", {"Check Kitchen.", "Subfloor not known."}},
      {"Hall: 2 doors!", {"Check Hall.", "2 doors!"}},
      {"Stairs have no nosing", {"Check:", "Stairs have no nosing."}},
      {"Estimates (ISH); check on site: Den, Hall",
       {"Check on site.", "Estimates (ISH): Den, Hall."}},
      {"Time:12", {"Check:", "Time:12."}},
      {"Den: \u00e9tage sans seuil", {"Check Den.", "\u00c9tage sans seuil."}},
      {"Hall:  \u00f1ame tile ", {"Check Hall.", "\u00d1ame tile."}},
  };
  for (const auto& c : cases) EXPECT_EQ(look_item(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace plyfold::report::pdf
