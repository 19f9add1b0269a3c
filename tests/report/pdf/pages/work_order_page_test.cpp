/*
 * Draws whole work orders from made-up summaries and checks them on two levels. Most tests look
 * through the recorded page items for texts, positions and colours, taking the expected places
 * from the plan that order_page makes for the same summary. The others write the finished file to
 * disk and read it back with the Poppler tools. draw_work_order runs the full path for both kinds:
 * plan, pages in order, then the finished bytes.
 */
#include "report/pdf/pages/work_order_page.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"
#include "report/pdf/pages/job_pdf.hpp"

namespace plyfold::report::pdf {
namespace {

// The order without carpet, which carpet_summary starts from. Its figures agree with each other:
// 120 + 80 = 200 square feet.
JobSummary base_summary() {
  JobSummary s;
  s.customer_name = "Ada Okafor";
  s.customer_address = "12 Elm St., Springfield";
  s.entry_code = "4411";
  s.room_rows = {SummaryRoomRow{"Kitchen", "120.00 SF", ""}, SummaryRoomRow{"Den", "80.00 SF", ""}};
  s.total_area = "200.00";
  s.product_name = "No carpet";
  s.wall = {"60'0", "60 LF"};
  s.wall_after_doors = {"57'0", "57 LF"};
  return s;
}

// cuts fills the summary's own roll lines, while rolls adds whole carpets with one cut each. So
// (2, 0) gives two lines and no entry in rolls, and (0, 3) gives three carpets and three lines.
JobSummary carpet_summary(std::size_t cuts, std::size_t rolls) {
  JobSummary s = base_summary();
  s.has_carpet = true;
  s.product_name = "Plush";
  s.area_sy = "28.67 SY";
  s.length_to_order = "21'6";
  s.cuts = std::to_string(cuts) + " cuts";
  s.waste = "Waste 12%";
  s.pattern_words = "12' roll. No pattern to match.";
  s.length_and_area = "21'6 long, 28.67 SY";
  // A strip 12 feet wide and 21 long at 192 units a foot. It gets one row however many cuts are
  // asked for.
  RollRows strip{{}, 12 * 192, 21 * 192};
  for (std::size_t i = 0; i < cuts; ++i) {
    s.roll_lines.push_back(RollLine{"10'9", "Kitchen", i + 1});
  }
  strip.rows.push_back(report::RollRow{"10'9", {}, {}, {}, 1, 0, 10 * 192});
  s.roll_rows = strip;
  for (std::size_t r = 0; r < rolls; ++r) {
    SummaryRoll roll;
    roll.name = "Carpet " + std::to_string(r + 1);
    roll.area_sy = "10.00 SY";
    roll.length_to_order = "12'0";
    roll.cuts = "1 cut";
    roll.pattern_words = "12' roll.";
    roll.length_and_area = "12'0 long, 10.00 SY";
    roll.lines = {RollLine{"12'0", "Den", 1}};
    roll.rows = strip;
    // Each carpet's lines go into the summary's list as well, so that list covers the cuts of all
    // carpets.
    s.roll_lines.insert(s.roll_lines.end(), roll.lines.begin(), roll.lines.end());
    s.rolls.push_back(roll);
  }
  // Each carpet carries its own strip by now, so the summary's single one is dropped.
  if (rolls > 0) s.roll_rows.reset();
  return s;
}

using test::texts_of;

// Runs drawn whole, as the page's font lists keep them (a tabular run's
// items are one a glyph).
std::size_t count_text(const PageRecord& page, std::string_view text) {
  std::size_t n = 0;
  // The comparison adds 0 or 1 and matches whole runs only: "12'0" isn't counted inside "12'0
  // long, 10.00 SY".
  for (const std::string& t : page.drawn_texts) n += t == text;
  return n;
}

using test::has_text;

// Positions are compared exactly, so callers need the very value the page arrives at. Where a run
// is stored one glyph an item, they look for its first character, such as "P" for "Plush".
bool item_at(const PageRecord& page, std::string_view text, float x, float y) {
  for (const item::Text& t : texts_of(page)) {
    if (t.text == text && t.x == x && t.y == y) return true;
  }
  return false;
}

const item::Text* find_text(const PageRecord& page, std::string_view text) {
  // The result points into this static vector, which keeps it alive after the return. The next
  // call replaces the contents, so a result must be used before find_text is called again.
  static std::vector<item::Text> kept;
  kept = texts_of(page);
  for (const item::Text& t : kept) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

// The whole work order of the summary: its pages and the file.
struct Drawn {
  std::vector<PageRecord> pages;
  std::vector<std::byte> bytes;
};

Drawn draw_work_order(const JobSummary& summary, const job::Job& job) {
  PageContext& context = test::page_context();
  // The plan is made once and handed to each page call, so the split of the content and the page
  // total in the footers come from the same layout.
  const OrderPagePlan plan = order_page(context, summary);
  auto doc = PdfDocument::create();
  EXPECT_TRUE(doc.has_value());
  const PageHeadingFacts facts{job, "Okafor, front hall", "2025-06-03"};
  Drawn out;
  for (std::size_t k = 0; k < plan.pages.size(); ++k) {
    const std::string footer =
        "Page " + std::to_string(k + 1) + " of " + std::to_string(plan.pages.size());
    auto page = work_order_page(context, *doc, facts, summary, plan, k, footer);
    EXPECT_TRUE(page.has_value()) << page.error();
    // A page that failed is reported and left out. pages can then be shorter than the plan, which
    // is why tests check its size before indexing.
    if (page) out.pages.push_back(std::move(*page));
  }
  // This comes after the last page, since it gives the bytes of the whole file.
  auto bytes = doc->finish();
  EXPECT_TRUE(bytes.has_value());
  if (bytes) out.bytes = std::move(*bytes);
  return out;
}

job::Job fixture_job() {
  job::Job job = fixtures::job_with({});
  job.case_text = "2025-06-01_front-hall";
  job.customer = fixtures::customer_named("Okafor");
  return job;
}

TEST(WorkOrderPage, FirstPageBandReminderAndBox) {
  const job::Job job = fixture_job();
  const Drawn d = draw_work_order(base_summary(), job);
  ASSERT_EQ(d.pages.size(), 1u);
  const PageRecord& page = d.pages[0];
  EXPECT_EQ(page.title, "Work order");
  // The flags are only switched on during the scan, so the drawing order doesn't matter. The band
  // runs from 36 down to 120, and the rule, 2 wide and centred on 121, covers 120 to 122 directly
  // below it.
  bool band = false;
  bool rule = false;
  for (const PageItem& i : page.items) {
    if (const auto* p = std::get_if<item::Polygon>(&i)) {
      band = band || (p->colour == job::Rgb{0xEB, 0xEB, 0xEB} && !p->points.empty() &&
                      p->points[0] == PagePoint{36, 36} && p->points[2] == PagePoint{780, 120});
    }
    if (const auto* l = std::get_if<item::Polyline>(&i)) {
      rule = rule || (l->style.width == 2 && l->points.size() == 2 &&
                      l->points[0] == PagePoint{36, 121} && l->points[1] == PagePoint{780, 121});
    }
  }
  EXPECT_TRUE(band);
  EXPECT_TRUE(rule);
  const item::Text* reminder = find_text(page, check_reminder_text);
  ASSERT_NE(reminder, nullptr);
  EXPECT_EQ(reminder->x, 50);
  EXPECT_EQ(reminder->y, 123);
  // Without carpet: the box's title at content x + 18, no sentence, no
  // square yards; then the blocks, the notes box and the signature lines.
  const OrderPagePlan plan = order_page(test::page_context(), base_summary());
  EXPECT_TRUE(has_text(page, "No carpet"));
  EXPECT_TRUE(item_at(page, "N", plan.content_x + 18, plan.top_box_y + 16));
  EXPECT_EQ(count_text(page, "Floor"), 2u);  // the box's label and the rooms total
  // A cut sentence made from empty cuts and waste would shrink to a bare full stop, so that is
  // what must be absent.
  EXPECT_FALSE(has_text(page, "."));
  for (const PageItem& i : page.items) {
    if (const auto* p = std::get_if<item::Polygon>(&i)) {
      EXPECT_NE(p->colour, (job::Rgb{0xF1, 0xF1, 0xF1})) << "no swatch";
    }
  }
  for (const char* want : {"Rooms, SF", "Notes for the installer", "Installer", "Date",
                           "Page 1 of 1", "Ada Okafor", "Work order, page 1"}) {
    EXPECT_TRUE(has_text(page, want)) << want;
  }
}

TEST(WorkOrderPage, ThreeCarpetsThreeBoxes) {
  JobSummary s = carpet_summary(0, 3);
  const Drawn d = draw_work_order(s, fixture_job());
  ASSERT_FALSE(d.pages.empty());
  const PageRecord& page = d.pages[0];
  // Each box has its own "Roll to cut" label, and its swatch is recognised further down by the
  // fill F1 in all three channels.
  EXPECT_EQ(count_text(page, "Roll to cut"), 3u);
  EXPECT_GE(count_text(page, "12'0"), 3u);  // each figure, and the cut entries that fit
  std::size_t swatches = 0;
  for (const PageItem& i : page.items) {
    if (const auto* p = std::get_if<item::Polygon>(&i)) {
      swatches += p->colour == job::Rgb{0xF1, 0xF1, 0xF1};
    }
  }
  EXPECT_EQ(swatches, 3u);
  // Each box's roll tape: its baseline 18 + 16 below the box.
  const OrderPagePlan plan = order_page(test::page_context(), s);
  ASSERT_EQ(plan.carpet_boxes.size(), 3u);
  for (const CarpetBox& box : plan.carpet_boxes) {
    // A box at y 200 with a height of 100 would have its tape's line at 200 + 100 + 34 = 334.
    const float line = box.y + box.height + 18 + 16;
    bool tape = false;
    for (const PageItem& i : page.items) {
      if (const auto* l = std::get_if<item::Polyline>(&i)) {
        tape = tape || (l->points.size() == 2 && l->points[0] == PagePoint{plan.content_x, line} &&
                        l->points[1].x == plan.content_x + plan.frame.drawing_width);
      }
    }
    EXPECT_TRUE(tape) << box.y;
  }
  // These carpets have no waste text, so their sentence ends after the cuts.
  EXPECT_EQ(count_text(page, "1 cut."), 3u);
  EXPECT_EQ(count_text(page, "10.00 SY"), 3u);
}

// One carpet: the single box gets the swatch, the text 110 in, the cut
// sentence with its waste under the lines, the square yards under the
// figure, and the roll tape 18 below the box.
TEST(WorkOrderPage, OneCarpetBoxSwatchSentenceAndSquareYards) {
  const JobSummary s = carpet_summary(2, 0);
  const Drawn d = draw_work_order(s, fixture_job());
  ASSERT_FALSE(d.pages.empty());
  const PageRecord& page = d.pages[0];
  const OrderPagePlan plan = order_page(test::page_context(), s);
  // With a single carpet the box is described by the plan's top_box fields, and carpet_boxes stays
  // empty.
  ASSERT_TRUE(plan.carpet_boxes.empty());
  const float x = plan.content_x;
  const float top = plan.top_box_y + 16;
  // The right column ends 18 units inside the box's edge, the same gap the swatch keeps on the
  // left.
  const float right = x + plan.frame.drawing_width - 18;
  bool swatch = false;
  bool tape = false;
  const float tape_line = plan.top_box_y + plan.top_box_height + 18 + 16;
  for (const PageItem& i : page.items) {
    if (const auto* p = std::get_if<item::Polygon>(&i)) {
      // The swatch is 72 wide, from 18 to 90. It starts 16 below the box's top and is 32 shorter
      // than the box, so it also ends 16 above the bottom.
      swatch = swatch || (p->colour == job::Rgb{0xF1, 0xF1, 0xF1} && p->points.size() == 4 &&
                          p->points[0] == PagePoint{x + 18, top} &&
                          p->points[2] == PagePoint{x + 90, top + plan.top_box_height - 32});
    }
    if (const auto* l = std::get_if<item::Polyline>(&i)) {
      tape = tape || (l->style.width == 0.75f && l->points.size() == 2 &&
                      l->points[0] == PagePoint{x, tape_line} &&
                      l->points[1] == PagePoint{x + plan.frame.drawing_width, tape_line});
    }
  }
  EXPECT_TRUE(swatch);
  EXPECT_TRUE(tape);
  EXPECT_TRUE(item_at(page, "P", x + 110, top));  // the box title, "Plush"
  ASSERT_FALSE(plan.top_lines.empty());
  EXPECT_TRUE(has_text(page, "2 cuts. Waste 12%."));
  // Each title line pushes the sentence down by 20: two lines put it 28 + 40 = 68 below the top of
  // the text.
  const float sentence_y = top + 28 + 20 * static_cast<float>(plan.top_lines.size());
  EXPECT_TRUE(item_at(page, "2", x + 110, sentence_y));
  // "Roll to cut" is 19 high and the 34-unit figure 45.084: the square
  // yards sit 65 below the box's text top, flush with the right column.
  EXPECT_TRUE(has_text(page, "28.67 SY"));
  const item::Text* last = nullptr;
  for (const PageItem& i : page.items) {
    // The figure is stored one glyph an item, so the closing "Y" of "SY" marks the run's right
    // edge. The loop keeps the last match at this height, and the pointer stays valid because d
    // owns the items.
    if (const auto* t = std::get_if<item::Text>(&i); t && t->text == "Y" && t->y == top + 65) {
      last = t;
    }
  }
  ASSERT_NE(last, nullptr);
  // Glyph positions and widths are added up as floats, so the edge gets a small tolerance.
  EXPECT_NEAR(last->x + last->width, right, 0.01);
}

TEST(WorkOrderPage, LaterPageTitleAndFooter) {
  const Drawn d = draw_work_order(carpet_summary(40, 0), fixture_job());
  ASSERT_GE(d.pages.size(), 2u);
  EXPECT_TRUE(has_text(d.pages[1], "Page 2 of " + std::to_string(d.pages.size())));
  bool titled = false;
  for (const std::string& t : d.pages[1].drawn_texts) {
    titled = titled || t.starts_with("Work order, page 2");
  }
  EXPECT_TRUE(titled);
  // When more pages follow, page 1 doesn't carry the notes box, and the signature lines stand on
  // the last page.
  EXPECT_FALSE(has_text(d.pages[0], "Notes for the installer"));
  EXPECT_TRUE(has_text(d.pages.back(), "Installer"));
}

TEST(WorkOrderPage, BrokenLogoFailsThePage) {
  // This must be a copy: setting the shop header on the shared context would carry the broken logo
  // into other tests.
  PageContext context = test::page_context();
  // The logo is given a size and nothing else. The plan can still be made from it, and the failure
  // comes out as an error when the page is drawn.
  auto logo = std::make_shared<PdfPicture>();
  logo->width = 40;
  logo->height = 20;
  context.shop = ShopHeader{"Floors Inc", "", "", "", logo};
  const JobSummary summary = base_summary();
  const OrderPagePlan plan = order_page(context, summary);
  auto doc = PdfDocument::create();
  ASSERT_TRUE(doc.has_value());
  const job::Job job = fixture_job();
  const PageHeadingFacts facts{job, "Okafor", "2025-06-03"};
  const auto page = work_order_page(context, *doc, facts, summary, plan, 0, "Page 1 of 1");
  ASSERT_FALSE(page.has_value());
  EXPECT_EQ(page.error(), pdf_failure_text);
}

TEST(WorkOrderPage, TestDocumentReadsBack) {
  PLYFOLD_NEED_POPPLER();
  const job::Job job = fixture_job();
  const Drawn carpet = draw_work_order(carpet_summary(24, 0), job);
  ASSERT_EQ(carpet.pages.size(), 2u);
  const Drawn plain = draw_work_order(base_summary(), job);
  ASSERT_EQ(plain.pages.size(), 1u);
  // Drawing the same order twice must give identical bytes, so nothing that changes between runs,
  // such as the time of day, may enter the file.
  EXPECT_EQ(draw_work_order(carpet_summary(24, 0), job).bytes, carpet.bytes);

  const auto path = test::write_file("work_order.pdf", carpet.bytes);
  test::write_file("work_order_no_carpet.pdf", plain.bytes);
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  const std::string_view wanted[] = {"Work order, page 1",      check_reminder_text, "Roll to cut",
                                     "Cuts, in roll order",     "Rooms, SF",         "Floor",
                                     "Notes for the installer", "Installer",         "Date",
                                     "Work order, page 2",      "Page 1 of 2"};
  for (const std::string_view want : wanted) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  const auto fonts = test::run_tool({"pdffonts", path.string()});
  ASSERT_TRUE(fonts.has_value());
  std::istringstream lines(*fonts);
  std::string line;
  // pdffonts prints a heading and a line of dashes first. Both are read away here so that the loop
  // sees fonts alone.
  std::getline(lines, line);
  std::getline(lines, line);
  std::size_t listed = 0;
  while (std::getline(lines, line)) {
    ++listed;
    EXPECT_TRUE(line.find("SourceSans3-") != std::string::npos ||
                line.find("SourceSerif4-Semibold") != std::string::npos)
        << line;
    // The three columns say that a font is embedded, is a subset and has a Unicode map; each font
    // listed needs all three.
    EXPECT_NE(line.find("yes yes yes"), std::string::npos) << line;
  }
  // With an empty list the loop would pass without having checked a single font.
  EXPECT_GT(listed, 0u);
  const auto raster = test::render_page(path, 1);
  ASSERT_TRUE(raster.has_value());
  EXPECT_FALSE(raster->blank());
  // The band at 60 dpi: page unit 40 across, 40 down lies inside it.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(raster->at(100 * 60 / 96, 40 * 60 / 96, c), 235) << c;
}

// The text with every run of blanks and line ends made one blank.
std::string one_line(std::string_view text) {
  // Blanks at the start are dropped, and a single one may remain at the end. pdftotext breaks long
  // sentences over lines and ends pages with a form feed, so a plain search for a sentence could
  // miss it.
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\t';
    if (!blank) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  return out;
}

// A job with more cuts and thresholds than 21 pages hold says, on the
// printed page, what it left off and where to look.
TEST(WorkOrderPage, PastThePageCapTheLastPageSaysWhatIsMissing) {
  PLYFOLD_NEED_POPPLER();
  JobSummary s = carpet_summary(600, 0);
  for (int i = 0; i < 30; ++i) {
    s.thresholds.push_back(ThresholdRow{"Door " + std::to_string(i), "Oak", "1/2\"", "3/4\"", {}});
  }
  const OrderPagePlan plan = order_page(test::page_context(), s);
  // What fitted is counted from the plan, so the expected sentence follows the layout: with 590
  // cuts placed it would say 10 cuts.
  std::size_t cuts = 0;
  std::size_t rows = 0;
  for (const OrderPage& p : plan.pages) {
    for (const PageBlock& b : p.left) cuts += b.kind == BlockKind::CutEntry;
    for (const PageBlock& b : p.sections) rows += b.rows.size();
  }
  // If every cut fitted, there would be nothing to report, so the test stops here in that case.
  ASSERT_LT(cuts, 600u);
  const Drawn d = draw_work_order(s, fixture_job());
  ASSERT_EQ(d.pages.size(), plan.pages.size());
  const auto path = test::write_file("work_order_past_the_cap.pdf", d.bytes);
  const std::string last = std::to_string(d.pages.size());
  // Both -f and -l name the last page, which proves the sentence stands there and not just
  // somewhere in the file.
  const auto text = test::run_tool({"pdftotext", "-f", last, "-l", last, path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  const std::string want = "Not printed: " + std::to_string(600 - cuts) +
                           " cuts, 1 roll total and " + std::to_string(30 - rows) +
                           " threshold rows. The work order stops at 21 pages: see the job in "
                           "Plyfold Pro.";
  EXPECT_NE(one_line(*text).find(want), std::string::npos) << want << "\n" << *text;
  // Reaching the page cap must not push out the signature lines.
  EXPECT_TRUE(has_text(d.pages.back(), "Installer"));
  const auto all = test::run_tool({"pdftotext", path.string(), "-"});
  ASSERT_TRUE(all.has_value());
  // The first and last hit at the same place mean there is just one. With no hit both would be
  // npos and equal too, but the search on the last page covers that case.
  EXPECT_EQ(one_line(*all).find("Not printed:"), one_line(*all).rfind("Not printed:"));
  const auto raster = test::render_page(path, static_cast<int>(d.pages.size()));
  ASSERT_TRUE(raster.has_value());
  EXPECT_FALSE(raster->blank());
}

}  // namespace
}  // namespace plyfold::report::pdf
