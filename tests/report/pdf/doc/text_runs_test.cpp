/*
 * Checks text from measuring to the finished PDF: the widths and heights of runs, the rewriting of
 * characters a font lacks, glyph placing, what a page records when a line is drawn, label sizes,
 * wrapping and sentence clean-up. Most expected widths come from measure_text_runs itself, so the
 * tests mainly hold the other functions to that one measure. A few literal numbers anchor it to
 * the fonts, and the last test reads positions back with poppler.
 */
#include "report/pdf/doc/text_runs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "pdf_fixtures.hpp"
#include "poppler.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
namespace {

using test::paper;

TextRun run(std::string_view text, std::uint64_t font = 0, float size = 16, float tracking = 0,
            std::uint8_t tabular = 0) {
  return TextRun{font, size, tracking, text, job::Rgb{0, 0, 0}, tabular};
}

// Takes the vector by value so that a test can write its runs as a braced list.
LineMetrics measure(std::vector<TextRun> runs) { return measure_text_runs(paper().fonts, runs); }

TEST(TextRuns, Measuring) {
  const LineMetrics room = measure({run("Room 12")});
  // At size 16 the height is 16 × 1.326 = 21.216: the ascent equals the size and 0.326 of the size
  // lies below it.
  EXPECT_FLOAT_EQ(room.width, 58.816f);
  EXPECT_FLOAT_EQ(room.ascent, 16);
  EXPECT_FLOAT_EQ(room.height, 21.216f);
  EXPECT_EQ(measure({}), LineMetrics{});
  const LineMetrics two = measure({run("a", 0, 12), run("b", 0, 16)});
  // The tallest run sets the ascent and height of the whole line.
  EXPECT_FLOAT_EQ(two.ascent, 16);
  EXPECT_FLOAT_EQ(two.height, 16 + 16 * 0.326f);
  // Tracking after every character; a size of 0 divides by nothing.
  EXPECT_FLOAT_EQ(measure({run("ab", 0, 10, 2)}).width, measure({run("ab", 0, 10)}).width + 4);
  const LineMetrics zero = measure({run("ab", 0, 0, 1.5f)});
  // Only the tracking is left: 2 characters × 1.5.
  EXPECT_NEAR(zero.width, 3.0f, 1e-4);
  EXPECT_EQ(zero.height, 0);
  // A rewritten run measures as drawn: "(2)" for the circled two.
  EXPECT_FLOAT_EQ(measure({run("\u2461")}).width, measure({run("(2)")}).width);
  EXPECT_FLOAT_EQ(measure({run("\u4E2D")}).width, measure({run("?")}).width);
}

TEST(TextRuns, CirclesAndMissingCharacters) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\u2461", "(2)"},
      {"\u2473", "(20)"},
      {"\u3251", "(21)"},
      {"\u32BF", "(50)"},
      {"\u24EA\u24FF", "(0)(0)"},
      {"\u24EB", "(11)"},
      {"\u24FE", "(10)"},
      {"\u2793", "(10)"},
      {"\u2474x", "(1)x"},
      {"\u4E2D", "?"},
      {"a\U0001F600b", "a?b"},
      {"tab\there", "tab\there"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"bad\xFF", "bad?"},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(run_text_for_font(paper().fonts, run(in)), out) << in;
    // run_needs_rewrite must agree exactly with whether the text changes. If it said no for a text
    // that does change, a caller relying on it would keep the unspelled text.
    EXPECT_EQ(run_needs_rewrite(paper().fonts, run(in)), in != out) << in;
  }
  // This function is given no fonts, so it spells the circled number and leaves the other
  // character alone, even though the paper fonts lack it.
  EXPECT_EQ(spell_circled_numbers("See \u2460 and \u4E2D"), "See (1) and \u4E2D");
  // Without spelling, a circled number the font lacks is only a missing character.
  EXPECT_EQ(run_text_for_font(paper().fonts, run("\u2461\t"), false), "?\t");
  EXPECT_EQ(run_texts_for_fonts(paper().fonts, std::vector{run("\u2460"), run("ok")}),
            (std::vector<std::string>{"(1)", "ok"}));
}

TEST(TextRuns, TabularDigitsAreCentredInTheDigitWidth) {
  const PdfFont& f = paper().fonts.font(0);
  const PlacedGlyphs one = place_run_glyphs(f, run("1", 0, 10, 0, 1), 0);
  ASSERT_EQ(one.glyphs.size(), 1u);
  EXPECT_EQ(one.glyphs[0].x_offset, 0);
  // Placed glyphs are measured in parts of the font size, so 0.497 at size 10 is 4.97.
  EXPECT_FLOAT_EQ(one.width * 10, 4.97f);
  const PlacedGlyphs mixed = place_run_glyphs(f, run("a\u00E91", 0, 10, 0, 1), 0.5f);
  ASSERT_EQ(mixed.glyphs.size(), 3u);
  // start and end are byte offsets into the text: the accented letter takes bytes 1 and 2, so its
  // end is 3.
  EXPECT_EQ(mixed.glyphs[1].start, 1u);
  EXPECT_EQ(mixed.glyphs[1].end, 3u);
  // The last argument of place_run_glyphs is tracking, also in parts of the size, and it is added
  // to the advance of the last glyph too.
  EXPECT_FLOAT_EQ(mixed.glyphs[2].x_advance, 0.497f + 0.5f);
}

using DrawnText = test::OnePage;

using test::texts_of;

TEST_F(DrawnText, RecordsTheLineAndEachRun) {
  const std::vector<TextRun> line = {run("Room ", 2), run("\u2461 \u4E2D", 0, 13),
                                     TextRun{0, 10, 0.5f, "12", {200, 0, 0}, 1}};
  draw_text_runs(paper().fonts, *doc, 36.5f, 100, line);
  const LineMetrics m = measure(line);
  const PageRecord r = finish();
  // The runs of one call are recorded as a single joined text, after rewriting.
  EXPECT_EQ(r.drawn_texts, std::vector<std::string>{"Room (2) ?12"});
  ASSERT_EQ(r.text_boxes.size(), 1u);
  // The box is rounded outward to whole units: the left edge 36.5 becomes 36, and the right and
  // bottom edges are rounded up.
  EXPECT_EQ(r.text_boxes[0],
            (TextBox{36, 100, static_cast<std::int64_t>(std::ceil(36.5f + m.width)),
                     static_cast<std::int64_t>(std::ceil(100 + m.height))}));
  const auto items = texts_of(r);
  ASSERT_EQ(items.size(), 4u) << "one item a plain run, one a character of a tabular run";
  EXPECT_EQ(items[0].text, "Room ");
  EXPECT_EQ(items[0].x, 36.5f);
  EXPECT_EQ(items[0].y, 100);
  EXPECT_FLOAT_EQ(items[0].ascent, 16);
  EXPECT_EQ(items[0].font, 2);
  EXPECT_EQ(items[1].text, "(2) ?");
  // Each run starts where the one before it ended, with no rounding in between.
  EXPECT_FLOAT_EQ(items[1].x, 36.5f + items[0].width);
  EXPECT_EQ(items[1].size, 13);
  EXPECT_EQ(items[2].text, "1");
  EXPECT_EQ(items[3].text, "2");
  // Tabular characters are placed one by one, so the tracking shows in the distance between items,
  // 4.97 + 0.5, and the item itself carries none.
  EXPECT_EQ(items[2].tracking, 0);
  EXPECT_FLOAT_EQ(items[2].width, 4.97f);
  EXPECT_FLOAT_EQ(items[3].x - items[2].x, 4.97f + 0.5f);
  EXPECT_EQ(items[3].colour, (job::Rgb{200, 0, 0}));
  ASSERT_TRUE(r.content_box.has_value());
  EXPECT_EQ(r.content_box->left, 36);
}

TEST_F(DrawnText, TabStaysAndDrawsTheBox) {
  draw_text_runs(paper().fonts, *doc, 10, 10, std::vector{run("a\tb")});
  const PageRecord r = finish();
  EXPECT_EQ(r.drawn_texts, std::vector<std::string>{"a\tb"});
  const PlacedGlyphs placed = place_run_glyphs(paper().fonts.font(0), run("a\tb"), 0);
  // Glyph 0 is the font's missing-glyph shape. The tab is drawn with it, while the recorded text
  // keeps the tab itself.
  EXPECT_EQ(placed.glyphs[1].glyph, 0);
}

TEST(TextRuns, LabelSizesOnPaper) {
  TextStyleRef dim{std::nullopt, 0, 0, 4};
  const plan::draw::DrawSize plain = paper_text_box_size(paper(), "12'6\"", dim);
  const LineMetrics at15 = measure({run("12'6\"", 1, 15)});
  // Sizes are rounded up to whole units, so a label is never wider or taller than its box.
  EXPECT_EQ(plain, (plan::draw::DrawSize{static_cast<std::int64_t>(std::ceil(at15.width)),
                                         static_cast<std::int64_t>(std::ceil(at15.height))}));
  dim.italic = 1;
  const LineMetrics italic = measure({run("12'6\"", 4, 15)});
  // Italic adds an eighth of the size to the width before rounding up: 15 × 0.125 = 1.875.
  EXPECT_EQ(paper_text_box_size(paper(), "12'6\"", dim).width,
            static_cast<std::int64_t>(std::ceil(italic.width + 15 * 0.125f)));
  // Kind 0 is the bold font, 0.03 of the size tighter; a size of its own in
  // hundredths scales the tracking with it; a kind past 5 measures as 0.
  const TextStyleRef mark{2600, 1, 0, 0};
  // The 2600 hundredths are size 26, twice the kind's own 13, so the tracking of -0.39 doubles to
  // -0.78.
  const LineMetrics tight = measure({run("A12", 2, 26, -0.03f * 13 * 2, 1)});
  EXPECT_EQ(paper_text_box_size(paper(), "A12", mark).width,
            static_cast<std::int64_t>(std::ceil(tight.width)));
  EXPECT_EQ(paper_text_box_size(paper(), "A12", TextStyleRef{2600, 1, 0, 9}),
            paper_text_box_size(paper(), "A12", mark));
  // The plan renderer measures its labels through the paper painter.
  const PaperPlanPainter painter(paper());
  // Both routes must give the same size, or the plan would reserve a different space from the one
  // its label takes on paper.
  EXPECT_EQ(plan::draw::measure_label_text(painter, "12'6\"", TextStyleRef{std::nullopt, 0, 0, 4}),
            plain);
  EXPECT_EQ(painter.fixed_dimension_size(), std::nullopt);
}

TEST(TextRuns, Wrapping) {
  const PaperStyle small = paper().theme.paper_small;
  const float wide = 1000;
  EXPECT_EQ(wrap_text_lines(paper(), "a  b", small, wide), std::vector<std::string>{"a  b"});
  // Blanks at the start of a text are dropped, while those between words stay, as the line above
  // shows.
  EXPECT_EQ(wrap_text_lines(paper(), " a", small, wide), std::vector<std::string>{"a"});
  EXPECT_TRUE(wrap_text_lines(paper(), "", small, wide).empty());
  EXPECT_TRUE(wrap_text_lines(paper(), "   ", small, wide).empty());
  const std::vector<std::string> cut = wrap_text_lines(paper(), "Wallpapering", small, 20);
  ASSERT_GE(cut.size(), 2u) << "a word wider than the line is cut";
  std::string joined;
  for (const std::string& piece : cut) {
    const TextRun r{small.weight_class, small.size, small.spacing, piece, {0, 0, 0}, 0};
    EXPECT_LE(measure_text_runs(paper().fonts, std::span(&r, 1)).width, 20) << piece;
    joined += piece;
  }
  // Cutting adds no hyphen and loses no character, so the pieces join back to the word.
  EXPECT_EQ(joined, "Wallpapering");
  // Font 0, size 13 and no tracking are written out here and must match paper_small, because the
  // checks below depend on the exact width.
  const TextRun two{0, 13, 0, "ab cd", {0, 0, 0}, 0};
  const float exact = measure_text_runs(paper().fonts, std::span(&two, 1)).width;
  EXPECT_EQ(wrap_text_lines(paper(), "ab cd", small, exact), std::vector<std::string>{"ab cd"});
  // A line may be exactly as wide as the limit. One float step less and the second word moves
  // down, where it shares a line with the third.
  EXPECT_EQ(wrap_text_lines(paper(), "ab cd ef", small, std::nextafter(exact, 0.0f)),
            (std::vector<std::string>{"ab", "cd ef"}));
  // Each text starts on a line of its own, even where both would fit on one.
  EXPECT_EQ(wrap_each_text(paper(), {"ab cd", "ef"}, 1000),
            (std::vector<std::string>{"ab cd", "ef"}));
  // The indent takes 16 units from the width: exact + 16 leaves just enough room, and exact + 15
  // is one unit short.
  EXPECT_EQ(wrap_each_text_indented(paper(), {"ab cd"}, exact + 16),
            std::vector<std::string>{"ab cd"});
  EXPECT_EQ(wrap_each_text_indented(paper(), {"ab cd"}, exact + 15),
            (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(wrap_each_footer_text(paper(), {"ab cd"}, exact), std::vector<std::string>{"ab cd"});
}

// The plain lists keep blanks in a row as typed: an empty word stands
// between them, which glues to nothing, so there a unit may part from its
// number.
TEST(TextRuns, WrappingKeepsBlanksInARow) {
  const PaperStyle small = paper().theme.paper_small;
  const TextRun figure{small.weight_class, small.size, small.spacing, "1234", {0, 0, 0}, 0};
  const float number = measure_text_runs(paper().fonts, std::span(&figure, 1)).width;
  // The number and its unit stay together even though the pair is wider than the line. With two
  // blanks, as below, they may part, and the blanks at the break are dropped.
  EXPECT_EQ(wrap_text_lines(paper(), "1234 SF", small, number),
            std::vector<std::string>{"1234 SF"});
  EXPECT_EQ(wrap_text_lines(paper(), "1234  SF", small, number),
            (std::vector<std::string>{"1234", "SF"}));
  EXPECT_EQ(wrap_text_lines(paper(), "12  SF ", small, 1000), std::vector<std::string>{"12  SF "});
}

// A path wider than the line is cut on paper as on screen: at its "/"
// where one falls in what fits, digits or not.
TEST(TextRuns, WrappingCutsAWordWiderThanTheLineAtASlashFirst) {
  const PaperStyle small = paper().theme.paper_small;
  const std::string path =
      "/mnt/nas01/estimating/2026-archive/customers/"
      "plyfold-jobs-folder-kept-for-the-whole-shop-since-2019-and-never-renamed";
  const auto width_of = [&](std::string_view text) {
    const TextRun r{small.weight_class, small.size, small.spacing, text, {0, 0, 0}, 0};
    return measure_text_runs(paper().fonts, std::span(&r, 1)).width;
  };
  // The width ends inside "2026", two characters past a slash. A cut at the last character that
  // fits would split the year, so the expected line goes back to the slash.
  const float width = width_of("/mnt/nas01/estimating/20");
  const std::vector<std::string> lines =
      wrap_text_lines(paper(), "The folder " + path + " can't be reached.", small, width);
  ASSERT_GE(lines.size(), 4u);
  // The path starts on a fresh line before it is cut, rather than filling the rest of the first
  // line.
  EXPECT_EQ(lines[0], "The folder");
  EXPECT_EQ(lines[1], "/mnt/nas01/estimating/");
  for (const std::string& line : lines) EXPECT_LE(width_of(line), width) << line;
}

// A cut between letters keeps a year whole on paper: at every width from
// the one that ends at "since-20" to the one that ends at "since-2019",
// no line stops inside "2019".
TEST(TextRuns, WrappingCutsAWordBeforeARunOfDigits) {
  const PaperStyle small = paper().theme.paper_small;
  const std::string tail =
      "plyfold-jobs-folder-kept-for-the-whole-shop-since-2019-and-never-renamed";
  const auto width_of = [&](std::string_view text) {
    const TextRun r{small.weight_class, small.size, small.spacing, text, {0, 0, 0}, 0};
    return measure_text_runs(paper().fonts, std::span(&r, 1)).width;
  };
  const std::string_view before = "plyfold-jobs-folder-kept-for-the-whole-shop-since-";
  // This word has no slash, so only the rule about digits can move the cut. Each width admits one,
  // two or three digits of the year.
  for (const std::string_view fits : {"since-2", "since-20", "since-201"}) {
    // Dropping 6 characters takes "since-" off the end, and the piece put back carries it again
    // with its digits.
    const std::string head = std::string(before.substr(0, before.size() - 6)) + std::string(fits);
    const float width = width_of(head);
    SCOPED_TRACE(head);
    const std::vector<std::string> lines =
        wrap_text_lines(paper(), "Kept in " + tail + ".", small, width);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], before);
    EXPECT_TRUE(lines[2].starts_with("2019-and")) << lines[2];
  }
}

// A number keeps its unit on paper too: where "25 cartons of 23.64" just
// fits, the line ends before the figure rather than between it and "SF".
TEST(TextRuns, WrappingKeepsANumberWithItsUnit) {
  const PaperStyle small = paper().theme.paper_small;
  const TextRun head{small.weight_class,    small.size, small.spacing,
                     "25 cartons of 23.64", {0, 0, 0},  0};
  const float fits = measure_text_runs(paper().fonts, std::span(&head, 1)).width;
  const std::vector<std::string> lines =
      wrap_text_lines(paper(), "25 cartons of 23.64 SF = 591.00, 250 pieces.", small, fits);
  ASSERT_GE(lines.size(), 2u);
  // The figure alone would have fitted here, but it moves down with its unit.
  EXPECT_EQ(lines[0], "25 cartons of");
  EXPECT_TRUE(lines[1].starts_with("23.64 SF")) << lines[1];
}

TEST(TextRuns, Sentences) {
  // Blanks are trimmed first, the ideographic space and the newline among them, and texts left
  // empty are dropped. A full stop is added unless the text ends in a stop, "!", "?" or ")". The
  // circled one is spelled before that check, so "Cut (1)" gets none.
  EXPECT_EQ(sentence_lines({" Check seams ", "", "Done!", "See note (1)", "\u3000 \n", "Why?",
                            "Cut \u2460", "Ends."}),
            (std::vector<std::string>{"Check seams.", "Done!", "See note (1)", "Why?", "Cut (1)",
                                      "Ends."}));
}

TEST_F(DrawnText, GlyphPositionsReadBackFromTheFile) {
  // This has to stand in the test body itself, because its skip and failure work by returning from
  // the function they are in.
  PLYFOLD_NEED_POPPLER();
  draw_text_runs(paper().fonts, *doc, 36, 100, std::vector{run("Room 12")});
  draw_text_runs(paper().fonts, *doc, 36, 200, std::vector{run("Seam \u2461")});
  // The page must be finished before the document, whose finish gives the bytes of the file.
  finish();
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("room_12.pdf", *file);
  const auto text = test::run_tool({"pdftotext", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("Seam (2)"), std::string::npos) << *text;
  const auto bbox = test::run_tool({"pdftotext", "-bbox", path.string(), "-"});
  ASSERT_TRUE(bbox.has_value());
  // Finds the word's closing text, goes back to the start of its tag and reads the quoted value
  // after the attribute's name. The 2 skips the equals sign and the opening quote.
  auto attribute = [&](std::string_view word, std::string_view name) {
    const std::size_t end = bbox->find(">" + std::string(word) + "</word>");
    EXPECT_NE(end, std::string::npos) << word;
    const std::size_t start = bbox->rfind("<word", end);
    const std::size_t at = bbox->find(std::string(name) + "=\"", start) + name.size() + 2;
    return std::stod(bbox->substr(at, bbox->find('"', at) - at));
  };
  // The file is in points, 0.75 of a drawing unit: 36 becomes 27, and the right edge is (36 +
  // 58.816) × 0.75 = 71.112.
  EXPECT_NEAR(attribute("Room", "xMin"), 27.0, 0.01);
  EXPECT_NEAR(attribute("12", "xMax"), 71.112, 0.01);
}

}  // namespace
}  // namespace plyfold::report::pdf
