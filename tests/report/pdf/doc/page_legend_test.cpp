/*
 * Checks which legend entries are shown, where carpet hatch lines fall, and what the legend box,
 * scale block and compass put on a page. Drawing goes two ways at once: into the PDF document held
 * by the fixture, and into a page record kept outside it, which add_drawn_key writes to without
 * being given a document. A test draws and then calls finish, which closes the PDF page and takes
 * the record that the assertions read. A further page has to be started with new_pdf_page and
 * given its 0.75 scale again, because finish pops that scale.
 */
#include "report/pdf/doc/page_legend.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "poppler.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
namespace {

// Built on first use and then shared, since reading fonts and tokens does not depend on the test.
// Rooms B and C are numbered to products 1 and 2, and A is left out so that it takes the default
// carpet. The initialiser returns a value, so it cannot use ASSERT and aborts instead.
PageContext& legend_context() {
  static PageContext made = [] {
    job::Job j;
    j.layout.emplace();
    job::Product carpet;
    carpet.kind = job::ProductKind::roll;
    j.layout->products = std::vector<job::Product>(3, carpet);
    plan::Plan p;
    for (const std::string id : {"A", "B", "C"}) {
      plan::PlanGroup g;
      g.rooms.emplace_back();
      g.rooms.back().id = id;
      p.groups.push_back(g);
    }
    p.numbered = {{"B", 1}, {"C", 2}};
    auto theme = read_paper_tokens(j, p);
    auto fonts = load_pdf_fonts();
    if (!theme || !fonts) std::abort();
    return PageContext{PaperContext{std::move(*theme), std::move(*fonts)}, "2025-06-03", {}};
  }();
  return made;
}

class Legend : public ::testing::Test {
 protected:
  // The page is given in units of 0.75 point, so 816 by 1056 makes 612 by 792 points, US Letter.
  // Pushing the same factor lets the tests draw in those units.
  void SetUp() override {
    auto made = PdfDocument::create();
    ASSERT_TRUE(made.has_value());
    doc.emplace(std::move(*made));
    ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
    doc->push_scale(0.75f);
  }
  // The pop matches the scale pushed for the page and has to come before the page is closed.
  // EXPECT is used because ASSERT cannot stand in a function that returns a value.
  PageRecord finish() {
    doc->pop();
    EXPECT_TRUE(doc->finish_page());
    return finish_page_record(legend_context().paper.fonts, "Work order", 816, 1056);
  }
  std::optional<PdfDocument> doc;
};

std::vector<item::Polyline> lines_of(const PageRecord& r) {
  std::vector<item::Polyline> out;
  for (const PageItem& i : r.items) {
    if (const auto* l = std::get_if<item::Polyline>(&i)) out.push_back(*l);
  }
  return out;
}

// The second number is a product index counted from zero, so {1, 2} reads "Carpet 3". Kind 4 is
// listed twice on purpose, to show which of two entries of one kind is picked.
const std::vector<LegendEntry> full = {
    {0, 0, "Carpet"}, {1, 2, "Carpet 3"},   {1, 5, "Carpet 6"}, {3, 0, "Hard surface"},
    {4, 0, "Wall"},   {4, 9, "Wall again"}, {10, 0, "Seam"}};

// Kind 1 has to match by product as well, so drawing {1, 5} brings in "Carpet 6" and leaves
// "Carpet 3" out. Kind 4 matches by kind alone: {4, 77} is in no entry, yet both wall entries are
// shown.
TEST_F(Legend, ShownOnlyWhatWasDrawn) {
  EXPECT_TRUE(shown_legend(full).empty()) << "nothing drawn";
  add_drawn_key({1, 5});
  add_drawn_key({4, 77});
  const auto shown = shown_legend(full);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], full[2]);
  EXPECT_EQ(shown[1], full[4]);
  EXPECT_EQ(shown[2], full[4]) << "a second entry of a kind copies the first";
  // The record is not looked at; the call closes the page and empties the drawn keys.
  finish();
}

TEST_F(Legend, HatchLinesShareOnePageGrid) {
  const ProductFill one{1, 1, {0xE6, 0xE6, 0xE6}, {0x80, 0x80, 0x80}};
  draw_fill_hatch(*doc, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {}, one);
  const std::size_t first_square = lines_of(finish()).size();
  // Lines lie 6 apart, measured square to their direction. A square of side 20 reaches from -14.14
  // to 14.14 that way, which leaves room for -12, -6, 0, 6 and 12.
  EXPECT_EQ(first_square, 5u);
  ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
  doc->push_scale(0.75f);
  draw_fill_hatch(*doc, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {}, one);
  draw_fill_hatch(*doc, {{20, 0}, {40, 0}, {40, 20}, {20, 20}}, {}, one);
  const auto lines = lines_of(finish());
  const float r = 0.70710677f;
  // Distance of a point from the falling diagonal through the page origin, the same for both ends
  // of a line. For (20, 11.51) it is 8.14 - 14.14 = -6.
  auto offset = [&](const PagePoint& p) { return p.y * r - p.x * r; };
  std::vector<float> offsets;
  for (std::size_t i = 0; i < 5; ++i) offsets.push_back(offset(lines[i].points[0]));
  const std::vector<float> want = {-12, -6, 0, 6, 12};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(offsets[i], want[i], 1e-4) << i;
  EXPECT_EQ(lines[0].style.width, 0.5f);
  EXPECT_EQ(lines[0].colour, (job::Rgb{0x80, 0x80, 0x80}));
  // The line at -6 leaves the first square at (20, 11.51…) and goes on in the second.
  bool continued = false;
  for (std::size_t i = 5; i < lines.size(); ++i) {
    if (std::fabs(offset(lines[i].points[0]) + 6) < 1e-3 &&
        std::fabs(lines[i].points[0].x - lines[1].points[1].x) < 1e-3 &&
        std::fabs(lines[i].points[0].y - lines[1].points[1].y) < 1e-3) {
      continued = true;
    }
  }
  EXPECT_TRUE(continued);
}

TEST_F(Legend, HatchHolesAndDots) {
  const ProductFill dots{1, 0, {}, {0, 0, 0}};
  draw_fill_hatch(*doc, {{0.2f, -0.5f}, {1.1f, -0.5f}, {1.1f, 0.5f}, {0.2f, 0.5f}}, {}, dots);
  EXPECT_TRUE(lines_of(finish()).empty()) << "less than one whole dot";
  ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
  doc->push_scale(0.75f);
  const ProductFill falling{1, 1, {}, {0, 0, 0}};
  const std::vector<PagePoint> room = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  draw_fill_hatch(*doc, room, {}, falling);
  const std::size_t whole = lines_of(finish()).size();
  ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
  doc->push_scale(0.75f);
  draw_fill_hatch(*doc, room, {{40, 40, 60, 60}}, falling);
  const auto cut = lines_of(finish());
  // The lines at d = -12, -6, 0, 6 and 12 cross the box and are split in
  // two; the line at 18 misses it and is drawn whole.
  const float r = 0.70710677f;
  std::size_t near = 0;
  std::size_t at_18 = 0;
  for (const auto& l : cut) {
    const PagePoint a = l.points[0];
    const PagePoint b = l.points[1];
    const float d = a.y * r - a.x * r;
    const PagePoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // A piece is straight, so if its middle is outside the box it does not run from edge to edge
    // through it. The 0.01 margin allows for rounding.
    EXPECT_FALSE(mid.x > 40.01f && mid.x < 59.99f && mid.y > 40.01f && mid.y < 59.99f)
        << "a piece inside the box at d " << d;
    // The box corners at (60, 40) and (40, 60) lie at -14.14 and 14.14, so 14.2 takes in just the
    // five lines that cross the box. Two pieces of each make 10, and each split adds one to the
    // uncut count.
    near += std::fabs(d) < 14.2f;
    at_18 += std::fabs(d - 18) < 1e-3f;
  }
  EXPECT_EQ(cut.size(), whole + 5);
  EXPECT_EQ(near, 10u);
  EXPECT_EQ(at_18, 1u);
  // A hatch byte outside 0 to 3 draws nothing.
  ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
  // No scale was pushed on this page, so the record is taken directly and not through finish,
  // which would pop one.
  draw_fill_hatch(*doc, room, {}, ProductFill{1, no_hatch, {}, {}});
  draw_fill_hatch(*doc, room, {}, ProductFill{1, 4, {}, {}});
  EXPECT_TRUE(finish_page_record(legend_context().paper.fonts, "", 816, 1056).items.empty());
}

TEST_F(Legend, FurnitureLosesItsFillBesideSeams) {
  const std::vector<LegendEntry> with_seam = {{8, 0, "Furniture"}, {10, 0, "Seam"}};
  draw_legend_box(legend_context(), *doc, 900, 744, with_seam, std::monostate{});
  // The same furniture entry without a seam beside it. The two boxes differ only in that, so a
  // single D4 grey polygon on the page means one swatch was filled and the other was not.
  draw_legend_box(legend_context(), *doc, 950, 744, {with_seam[0]}, std::monostate{});
  const PageRecord r = finish();
  std::size_t furniture_fills = 0;
  for (const PageItem& i : r.items) {
    if (const auto* p = std::get_if<item::Polygon>(&i)) {
      furniture_fills += p->colour == job::Rgb{0xD4, 0xD4, 0xD4};
    }
  }
  EXPECT_EQ(furniture_fills, 1u);
}

TEST_F(Legend, EverySwatchOnAPage) {
  PLYFOLD_NEED_POPPLER();
  const char* labels[] = {"Carpet",
                          "Carpet 2",
                          "No carpet",
                          "Hard surface (planks shown)",
                          "Wall",
                          "Window",
                          "Doorwall (a doorway)",
                          "Exterior door: threshold noted",
                          "Furniture",
                          "Joists (nail-down or staple-down floor)",
                          "Seam",
                          "The way the carpet lays",
                          "Carpet that goes down",
                          "Waste",
                          "Trim edge",
                          "Gap",
                          "Fill cut"};
  std::vector<LegendEntry> every;
  // The kind is also the index into labels, so the texts can be checked by position later. Kind 1
  // gets product 1 to agree with its label, "Carpet 2".
  for (std::uint8_t k = 0; k < 17; ++k)
    every.push_back({k, k == 1 ? std::uint8_t{1} : std::uint8_t{0}, labels[k]});
  // The context has three products, so index 40 has no fill there; the entry must still be drawn
  // with its label.
  every.push_back({1, 40, "Carpet past the fills"});
  draw_legend_box(legend_context(), *doc, 800, 744, every, Scale{PerFoot{1, 4}});
  // 96 inches to the inch is 8 feet, which prints as 1" = 8'0". The legend box above was given a
  // quarter inch to the foot, so the two scale texts can be told apart.
  draw_scale_block(legend_context().paper, *doc, 36, 1056 - 63, PerInch{96});
  draw_compass(legend_context().paper, *doc, {36, 134, 744, 300}, 0);
  draw_compass(legend_context().paper, *doc, {36, 234, 744, 300}, 90);
  const PageRecord r = finish();
  // The labels in the table's order, each after its swatch.
  std::vector<std::string> texts;
  for (const PageItem& i : r.items) {
    if (const auto* t = std::get_if<item::Text>(&i)) texts.push_back(t->text);
  }
  ASSERT_GE(texts.size(), 18u);
  for (std::size_t k = 0; k < 17; ++k) EXPECT_EQ(texts[k], labels[k]);
  ASSERT_GE(r.drawn_texts.size(), 19u);
  EXPECT_EQ(r.drawn_texts[17], "Carpet past the fills");
  // The legend writes its scale line after its 18 labels, hence index 18.
  EXPECT_EQ(r.drawn_texts[18], "Scale 1/4\" = 1'0\"");
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("legend.pdf", *file);
  // The final "-" makes pdftotext write to standard output. From here on the checks read the PDF
  // bytes themselves and no longer the record.
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("Scale 1/4\" = 1'0\""), std::string::npos) << *text;
  EXPECT_NE(text->find("Scale 1\" = 8'0\""), std::string::npos) << *text;
  const auto page = test::render_page(path, 1);
  ASSERT_TRUE(page.has_value());
  EXPECT_FALSE(page->blank());
}

}  // namespace
}  // namespace plyfold::report::pdf
