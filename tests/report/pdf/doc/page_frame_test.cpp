/*
 * Checks what is drawn around a page's content: the block of cells, notes and legend, the footer
 * with the product mark and rights notice, and the header band. A typical test lays out the
 * blocks, draws them on the page the fixture opened, then calls finish() and compares the recorded
 * items by index, so the drawing order is part of what is tested. The page context is shared
 * between tests, so a changed date or shop has to be put back. The last test writes a two-page
 * file and reads it back with Poppler.
 */
#include "report/pdf/doc/page_frame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "pdf_fixtures.hpp"
#include "poppler.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
namespace {

using test::context;

class Frame : public test::OnePage {
 protected:
  // RightsNoticeYear overwrites the date in the shared context, and other tests here expect 2025
  // in the notice. The shop is not put back here, so the tests that set one reset it themselves.
  void TearDown() override { context().printed_date = "2025-06-03"; }
  PageLayout layout(std::vector<std::string> notes, std::vector<std::string> cells,
                    std::vector<LegendEntry> legend = {}) {
    // Orientation follows the fixture's current page size, so a landscape layout needs start(true)
    // first. No caption is passed and no scale is asked for.
    return lay_out_page_blocks(context(), width > height, notes, cells, legend, std::nullopt,
                               false);
  }
};

using test::texts_of;

TEST_F(Frame, CellsInColumnsThenNotes) {
  PageLayout l = layout({"First note"}, {"A", "B", "C", "D", "E", "F", "G"});
  // Fixed columns replace the computed ones to give round positions. Cell i lands at x 36 + 100 *
  // (i % 3) and 18 * (i / 3) down, so "E" (i = 4) is at 136, one row down.
  l.columns = 3;
  l.column_width = 100;
  draw_page_heading(context(), *doc, l, std::nullopt, std::nullopt, "Page 1 of 1");
  const auto texts = texts_of(finish());
  ASSERT_GE(texts.size(), 8u);
  const float top = l.block_top + 8;
  const float ys[7] = {top, top, top, top + 18, top + 18, top + 18, top + 36};
  const float xs[7] = {36, 136, 236, 36, 136, 236, 36};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(texts[i].text, std::string(1, char('A' + i)));
    EXPECT_EQ(texts[i].y, ys[i]) << i;
    EXPECT_EQ(texts[i].x, xs[i]) << i;
    EXPECT_EQ(texts[i].font, 1);
  }
  EXPECT_EQ(texts[7].text, "First note");
  // Seven cells fill three rows, and 5 more separates them from the notes.
  EXPECT_EQ(texts[7].y, top + 3 * 18 + 5);
}

TEST_F(Frame, NoCellsAndNoColumns) {
  PageLayout l = layout({"Only a note"}, {});
  draw_page_heading(context(), *doc, l, std::nullopt, std::nullopt, "Page 1 of 1");
  auto texts = texts_of(finish());
  EXPECT_EQ(texts[0].text, "Only a note");
  EXPECT_EQ(texts[0].y, l.block_top + 8) << "no extra 5 without cells";
  // finish() has closed the page, so a new one is needed before drawing again.
  start();
  PageLayout one = layout({}, {"A", "B"});
  // Zero columns are handled as one: "B" goes below "A" at the left margin.
  one.columns = 0;
  draw_page_heading(context(), *doc, one, std::nullopt, std::nullopt, "Page 1 of 1");
  texts = texts_of(finish());
  EXPECT_EQ(texts[1].text, "B");
  EXPECT_EQ(texts[1].x, 36);
  EXPECT_EQ(texts[1].y, one.block_top + 8 + 18);
}

TEST_F(Frame, BareFrameAndTheProductMark) {
  const PageLayout l = layout({}, {});
  draw_page_heading(context(), *doc, l, std::nullopt, std::nullopt, "Page 1 of 1");
  const PageRecord r = finish();
  EXPECT_EQ(r.drawn_texts,
            (std::vector<std::string>{"Plyfold Pro", "Page 1 of 1", "\u00A9 2025 Plyfold, LLC"}));
  EXPECT_TRUE(r.legend_keys.empty());
  const auto* rule = std::get_if<item::Polyline>(&r.items[0]);
  ASSERT_NE(rule, nullptr);
  // The rule runs between margins of 36 on the 816 wide page, at the block top of a page that has
  // no blocks.
  EXPECT_EQ(rule->points, (std::vector<PagePoint>{{36, 994}, {780, 994}}));
  EXPECT_EQ(rule->colour, (job::Rgb{0x8C, 0x8C, 0x8C}));
  // The mark: body, roll end filled and outlined, inner ring, core, cut
  // line, width line and its two ticks.
  const float t = 1056 - 45 - 9.2625f;
  // The mark is centred on the footer's middle line, 45 above the bottom edge, and t lies 9.2625
  // above that line. The shapes below are placed from t.
  const auto* body = std::get_if<item::Polyline>(&r.items[1]);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->points.size(), 4u);
  EXPECT_EQ(body->closed, 0);
  EXPECT_FLOAT_EQ(body->points[0].y, t + 4.3875f);
  const auto* end = std::get_if<item::Polygon>(&r.items[2]);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->points.size(), 32u);
  // The circle starts at angle 0, so its first point is the centre's x, 39.9, plus the radius:
  // 3.7375 here and 2.275 for the inner ring.
  EXPECT_FLOAT_EQ(end->points[0].x, 39.9f + 3.7375f);
  EXPECT_EQ(end->colour, (job::Rgb{255, 255, 255}));
  // std::get throws when the item is of another kind, so a polygon where an outline is expected
  // fails the test.
  EXPECT_EQ(std::get<item::Polyline>(r.items[3]).closed, 1);
  EXPECT_FLOAT_EQ(std::get<item::Polyline>(r.items[4]).points[0].x, 39.9f + 2.275f);
  EXPECT_EQ(std::get<item::Polygon>(r.items[5]).colour, (job::Rgb{0, 0, 0}));
  const auto& cut = std::get<item::Polyline>(r.items[6]);
  EXPECT_EQ(cut.style.dashed, 1);
  EXPECT_EQ(cut.style.dash_on, 0.9425f);
  EXPECT_EQ(cut.style.dash_off, 0.56875f);
  EXPECT_EQ(cut.points[0], (PagePoint{46.075f, t + 4.63125f}));
  EXPECT_EQ(std::get<item::Polyline>(r.items[7]).points[1], (PagePoint{48.025f, t + 13.975f}));
  EXPECT_EQ(std::get<item::Polyline>(r.items[9]).points[1], (PagePoint{48.025f, t + 14.70625f}));
  const auto texts = texts_of(r);
  EXPECT_EQ(texts[0].text, "Plyfold Pro");
  EXPECT_EQ(texts[0].x, 54);
  EXPECT_EQ(texts[0].font, 1);
  // The rights notice ends at width - 36, in #555555.
  EXPECT_FLOAT_EQ(texts.back().x + texts.back().width, 780);
  EXPECT_EQ(texts.back().colour, (job::Rgb{0x55, 0x55, 0x55}));
}

// The layout lists a Wall entry, but no drawn key is added, so the page has no legend. The scale
// then stands at the bottom left, and the caption is not drawn.
TEST_F(Frame, ScaleAtTheBottomLeftWithoutALegend) {
  const PageLayout l = lay_out_page_blocks(context(), false, {}, {}, {{4, 0, "Wall"}},
                                           std::string("A caption"), true);
  draw_page_heading(context(), *doc, l, Scale{PerFoot{1, 4}}, std::string("A caption"), "Page 2");
  const PageRecord r = finish();
  EXPECT_EQ(r.drawn_texts.front(), "Scale 1/4\" = 1'0\"");
  for (const std::string& t : r.drawn_texts) EXPECT_NE(t, "A caption");
  bool bar = false;
  for (const PageItem& i : r.items) {
    // The bar is 6 high, so its top edge is 3 above its middle, at 990.
    if (const auto* p = std::get_if<item::Polygon>(&i))
      bar = bar || p->points[0].y == 1056 - 63 - 3;
  }
  EXPECT_TRUE(bar) << "the bar's middle is 63 above the bottom edge";
}

TEST_F(Frame, LegendShownAndKeysLeft) {
  // Just this key is marked as drawn, although the layout lists Carpet as well. The record must
  // hold exactly this key after the legend is drawn, and with a legend on the page the caption
  // appears too.
  add_drawn_key({4, 0});
  const PageLayout l = layout({}, {}, {{0, 0, "Carpet"}, {4, 0, "Wall"}});
  draw_page_heading(context(), *doc, l, std::nullopt, std::string("Not to scale"), "Page 1 of 1");
  const PageRecord r = finish();
  EXPECT_EQ(r.legend_keys, (std::vector<LegendKey>{{4, 0}}));
  EXPECT_NE(std::find(r.drawn_texts.begin(), r.drawn_texts.end(), "Wall"), r.drawn_texts.end());
  EXPECT_NE(std::find(r.drawn_texts.begin(), r.drawn_texts.end(), "Not to scale"),
            r.drawn_texts.end());
}

TEST_F(Frame, RightsNoticeYear) {
  // A date that starts with a four-digit year gives that year, with or without a month and day. An
  // empty date or one with a short year is expected to show 2026.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2025-06-03", "2025"}, {"2025", "2025"}, {"", "2026"}, {"25-06", "2026"}};
  for (const auto& [date, year] : cases) {
    start();
    context().printed_date = date;
    // 994 is the block top, and 1002 is 8 below it, the offset at which cells and notes start in
    // the tests above.
    draw_page_frame(context(), *doc, 816, 1056, 994, 1002, {}, {}, std::nullopt, std::nullopt,
                    "Page 1 of 1");
    EXPECT_EQ(finish().drawn_texts.back(), "\u00A9 " + year + " Plyfold, LLC") << date;
  }
}

TEST_F(Frame, LandscapeFooter) {
  // This turns the page to 1056 by 816, and layout() reads the new size.
  start(true);
  draw_page_heading(context(), *doc, layout({}, {}), std::nullopt, std::nullopt, "Page 1 of 1");
  const PageRecord r = finish();
  EXPECT_EQ(std::get<item::Polyline>(r.items[0]).points[1], (PagePoint{1020, 754}));
  const auto texts = texts_of(r);
  // 816 - 45, the footer's middle line. The text is 13 * 1.326 = 17.238 high and is centred on it.
  const float footer = 771;
  EXPECT_FLOAT_EQ(texts[0].y, footer - 13 * 1.326f / 2);
  EXPECT_TRUE(r.landscape);
}

// Signs do not make a name, even outside ASCII, while a superscript two counts as a digit and an
// accented letter as a letter.
TEST(ShopName, NeedsALetterOrDigit) {
  EXPECT_FALSE(shop_name_has_word("--- !!! ..."));
  EXPECT_FALSE(shop_name_has_word("\u00A9 \u00B1"));
  EXPECT_TRUE(shop_name_has_word("A"));
  EXPECT_TRUE(shop_name_has_word("\u00B2"));
  EXPECT_TRUE(shop_name_has_word("\u00E9"));
  EXPECT_TRUE(shop_name_has_word("7"));
}

TEST_F(Frame, HeaderBandAndShopName) {
  const HeaderFigure figure{"Roll to cut", "36'4\"", "12' roll.\nLay it up the stairs."};
  // draw_page_header takes the job's name before the heading, while draw_header_band below takes
  // the heading first. Swapped strings would still compile, and only the order of the drawn texts
  // would show it. The figure's note is split at its line break into two texts.
  draw_page_header(context(), *doc, 816, "Smith kitchen", "Work order", "Printed 06-03-2025.",
                   figure, context().paper.theme.ink(2), false);
  PageRecord r = finish();
  EXPECT_EQ(r.drawn_texts, (std::vector<std::string>{"Work order", "Smith kitchen",
                                                     "Printed 06-03-2025.", "Roll to cut", "36'4\"",
                                                     "12' roll.", "Lay it up the stairs."}));
  for (const std::string name : {"...", "Floor & More"}) {
    start();
    context().shop = ShopHeader{name, "", "", "", nullptr};
    draw_header_band(context(), *doc, 816, "Work order", "Smith kitchen", "Printed.", 100, 100, 0);
    r = finish();
    // The reset comes before the check, since the context outlives this test.
    context().shop.reset();
    const bool shown =
        std::find(r.drawn_texts.begin(), r.drawn_texts.end(), name) != r.drawn_texts.end();
    EXPECT_EQ(shown, name != "...") << name;
  }
}

TEST_F(Frame, WholePagesReadBack) {
  PLYFOLD_NEED_POPPLER();
  context().shop = ShopHeader{"Floor & More", "", "", "", nullptr};
  const HeaderFigure figure{"Roll to cut", "36'4\"", "12' roll.\nUp the stairs."};
  for (const bool landscape : {false, true}) {
    // The second page is opened by hand. pop() undoes the first page's scale before that page is
    // finished and recorded, and the new size is set before the header and layout use it. The
    // scale of 0.75 turns units of 96 to the inch into PDF points of 72, so a width of 816 is 612
    // points.
    if (landscape) {
      doc->pop();
      ASSERT_TRUE(doc->finish_page());
      finish_page_record(context().paper.fonts, "Work order", width, height);
      width = 1056;
      height = 816;
      ASSERT_TRUE(new_pdf_page(*doc, width, height).has_value());
      doc->push_scale(0.75f);
    }
    draw_page_header(context(), *doc, width, "Smith kitchen", "Work order", "Printed 06-03-2025.",
                     figure, context().paper.theme.ink(2), false);
    add_drawn_key({4, 0});
    const PageLayout l = lay_out_page_blocks(context(), landscape, {"Check the seams.", "Two."},
                                             {"Cuts: 3", "Rooms: 4", "Steps: 13"}, {{4, 0, "Wall"}},
                                             std::nullopt, true);
    draw_page_heading(context(), *doc, l, Scale{PerFoot{1, 4}}, std::nullopt, "Page 1 of 1");
  }
  // The page has to be closed before doc->finish() can give the bytes of the whole file.
  finish();
  context().shop.reset();
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("frame.pdf", *file);
  // The text of both pages comes back together, so a string found below may stand on either.
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  for (const char* want : {"Work order", "Floor & More", "Smith kitchen", "Printed 06-03-2025.",
                           "Plyfold Pro", "Page 1 of 1", "\u00A9 2025 Plyfold, LLC", "Cuts: 3",
                           "Check the seams.", "Wall", "Roll to cut"}) {
    EXPECT_NE(text->find(want), std::string::npos) << want << " in\n" << *text;
  }
  const auto page = test::render_page(path, 1);
  ASSERT_TRUE(page.has_value());
  // Inside the band (36..120 units down), left of every text: 235, 235, 235.
  const int x = 40 * 60 / 96;
  // The factor 60 / 96 goes from page units to rendered pixels: 40 units give pixel 25, and 110
  // give 68 after the integer division.
  const int y = 110 * 60 / 96;
  EXPECT_EQ(page->at(x, y, 0), 235);
  EXPECT_EQ(page->at(x, y, 1), 235);
  EXPECT_EQ(page->at(x, y, 2), 235);
  EXPECT_TRUE(test::render_page(path, 2).has_value());
}

}  // namespace
}  // namespace plyfold::report::pdf
