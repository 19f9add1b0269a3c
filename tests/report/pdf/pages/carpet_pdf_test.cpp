#include "report/pdf/pages/carpet_pdf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <thread>

#include "layout/trials/rolls.hpp"
#include "page_footers.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"
#include "report/pdf/pages/mixed_house.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

TEST(RollEntries, OneRollOrEach) {
  // The products are numbered from 0, so a roll whose product is 2 is Berber. The hard floor comes
  // first so that the job's first carpet, Plush, isn't simply its first product.
  job::Job job = fixtures::job_with(
      {fixtures::hard("Oak"), fixtures::carpet("Plush"), fixtures::carpet("Berber")});
  layout::JobCarpetLayout one;
  one.rolls.push_back(layout::RollLayout{std::uint64_t{2}, {}});
  layout::JobCarpetLayout none;
  layout::JobCarpetLayout two;
  two.rolls.push_back(layout::RollLayout{std::uint64_t{2}, {}});
  two.rolls.push_back(layout::RollLayout{std::nullopt, {}});
  // One row of the table: the layout, whether the job has more than one carpet product, whether
  // its product list is kept, and the name expected for each entry. An empty name means the pages
  // don't name the carpet.
  struct Case {
    const layout::JobCarpetLayout* laid;
    bool more;
    bool products;
    std::vector<std::optional<std::string>> names;
  };
  const Case cases[] = {
      // One roll: the whole job's layout, named only with more than one product.
      {&one, false, true, {std::nullopt}},
      {&one, true, true, {"Berber"}},
      // No roll: the job's first carpet.
      {&none, true, true, {"Plush"}},
      {&none, true, false, {"Carpet"}},
      // Each roll: its own product, else the job's first carpet.
      {&two, true, true, {"Berber", "Plush"}},
      {&two, true, false, {"Carpet", "Carpet"}},
      {&two, false, true, {std::nullopt, std::nullopt}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    // A fresh copy for each case, since dropping the layout from a shared job would take the
    // products away from the cases after it.
    job::Job j = job;
    // With no product list there is nothing to look a name up in, and the entries fall back to the
    // plain word "Carpet".
    if (!c.products) j.layout.reset();
    const std::vector<RollEntry> entries = roll_entries(*c.laid, c.more, j);
    std::vector<std::optional<std::string>> names;
    for (const RollEntry& e : entries) names.push_back(e.carpet_name);
    EXPECT_EQ(names, c.names);
    if (c.laid->rolls.size() < 2) {
      ASSERT_EQ(entries.size(), 1u);
      // Addresses are compared, not contents: the layouts here are all empty and would look alike.
      // An entry points into the layout it was made from, so that layout has to outlive the
      // entries.
      EXPECT_EQ(entries[0].layout, &c.laid->whole);
    } else {
      ASSERT_EQ(entries.size(), 2u);
      // The second roll has no product of its own, yet its entry still points to its own layout;
      // only its name is borrowed from the first carpet.
      EXPECT_EQ(entries[1].layout, &c.laid->rolls[1].layout);
    }
  }
}

// Two carpeted rooms on a 12' roll, one of them too wide for one width.
struct CarpetJob {
  job::Job job;
  // Living is 15 by 13 ft, wider than the 12 ft roll whichever way it is turned, so it needs a
  // seam. Hall, 4 ft wide, fits in one width.
  plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r1", "Living", 0, 0, 15 * ft, 13 * ft),
                         fixtures::rect_room("r2", "Hall", 15 * ft, 0, 4 * ft, 13 * ft)});
  layout::JobCarpetLayout laid;
  CarpetJob() {
    job::Product plush = fixtures::carpet("Plush");
    // Set before the product goes into the job, because the layout below reads the roll from
    // there.
    plush.roll = "12'";
    job = fixtures::job_with({plush});
    job.case_text = "2025-06-01_front-hall";
    job.customer = fixtures::customer_named("Okafor");
    // Comes last, as it reads both the plan, filled by its initializer before this body runs, and
    // the products in job.layout. A test that changes either afterwards would have to lay the
    // carpets out again.
    laid = layout::lay_out_carpets(plan, {}, job.layout, job::ResolvedSettings{});
  }
  // A null picture gives a document without the measure sheet.
  WithCarpetInput input(std::shared_ptr<const PdfPicture> picture) const {
    return WithCarpetInput{job,          plan,        laid, {}, 1, "2025-06-03", std::move(picture),
                           std::nullopt, std::nullopt};
  }
};

using test::footers;

TEST(JobPdfWithCarpet, PagesInOrderCountedAndDescribed) {
  const CarpetJob f;
  // Makes sure the layout really placed pieces; without them the checks on seam and cut pages
  // would say little.
  ASSERT_TRUE(std::ranges::any_of(f.laid.whole.rooms,
                                  [](const layout::LaidRoom& r) { return !r.pieces.empty(); }));
  for (const bool with_sheet : {false, true}) {
    SCOPED_TRACE(with_sheet);
    const auto made = job_pdf_with_carpet(f.input(with_sheet ? test::sheet_picture() : nullptr));
    ASSERT_TRUE(made.has_value()) << made.error();
    std::vector<std::string> titles;
    for (const PageRecord& p : made->pages) {
      // A part can run over several pages, so neighbouring pages with the same title count once
      // and what is compared is the order of the parts.
      if (titles.empty() || titles.back() != p.title) titles.push_back(p.title);
    }
    std::vector<std::string> want = {"Work order", "Room plan", "Seam plan", "Cut plan"};
    // The sheet goes after the carpet pages, at the very end.
    if (with_sheet) want.push_back("Measure sheet");
    EXPECT_EQ(titles, want);
    const std::size_t t = made->pages.size();
    const std::vector<std::string> feet = footers(*made);
    ASSERT_EQ(feet.size(), t);
    for (std::size_t i = 0; i < t; ++i) {
      // The numbers start at 1 and run through the whole document, not afresh in each part, and
      // every page gives the full count.
      EXPECT_EQ(feet[i], "Page " + std::to_string(i + 1) + " of " + std::to_string(t));
    }
    EXPECT_TRUE(made->summary.has_value());
    ASSERT_TRUE(made->first_roll_summary.has_value());
    // With a single carpet product the first roll's summary covers the whole job, so the lengths
    // must be the same.
    EXPECT_EQ(made->first_roll_summary->length, f.laid.whole.length);
    EXPECT_TRUE(made->first_cut_plan_scale.has_value());
    EXPECT_TRUE(made->seam_drawing.has_value());
    EXPECT_TRUE(made->seam_scale.has_value());
    EXPECT_FALSE(made->room_plan_previews.empty());
    // Each room plan page was drawn at least once while its scale was
    // searched, and the seam plan at least once.
    EXPECT_GE(made->plan_drawings, made->room_plan_previews.size());
    EXPECT_GE(made->seam_drawings, 1u);
  }
}

TEST(JobPdfWithCarpet, PdfInfoTextAndPages) {
  PLYFOLD_NEED_POPPLER();
  const CarpetJob f;
  const auto made = job_pdf_with_carpet(f.input(nullptr));
  ASSERT_TRUE(made.has_value()) << made.error();
  const auto path = test::write_file("carpet_document.pdf", made->bytes);
  const auto info = test::run_tool({"pdfinfo", path.string()});
  ASSERT_TRUE(info.has_value());
  // The seam plan's scale isn't compared: this search stops at its opening bracket and the one for
  // the cut plan picks up again at the closing one.
  const std::string subject = "Subject:         Work order, Room plan (" +
                              scale_text(made->first_scale.scale) + "), Seam plan (";
  // The line break in the string shows that nothing follows the name.
  EXPECT_NE(info->find("Title:           Plyfold Pro printout Okafor, front hall\n"),
            std::string::npos)
      << *info;
  EXPECT_NE(info->find(subject), std::string::npos) << *info;
  // The line break after the bracket makes the cut plan the last part named, as there is no sheet
  // in this document.
  EXPECT_NE(info->find("), Cut plan (" + scale_text(*made->first_cut_plan_scale) + ")\n"),
            std::string::npos)
      << *info;
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  for (const char* want : {"Work order, page 1", "Seam plan, page", "Pieces", "Cut plan, page",
                           "Rooms: ", "Pieces are room.piece, width x length."}) {
    EXPECT_NE(text->find(want), std::string::npos) << want;
  }
  // The page tool counts from 1.
  for (std::size_t i = 1; i <= made->pages.size(); ++i) {
    EXPECT_TRUE(test::render_page(path, static_cast<int>(i)).has_value());
  }
}

TEST(JobPdfWithCarpet, EmptyNameTitle) {
  CarpetJob f;
  // The name in the title is built from the case text and the customer, so both have to be
  // emptied. The plan and the layout stay as they were.
  f.job.case_text = "";
  f.job.customer = {};
  const auto made = job_pdf_with_carpet(f.input(nullptr));
  ASSERT_TRUE(made.has_value()) << made.error();
  // Comes after the document has been made and checked, since only the title below needs pdfinfo.
  PLYFOLD_NEED_POPPLER();
  const auto path = test::write_file("carpet_document_unnamed.pdf", made->bytes);
  const auto info = test::run_tool({"pdfinfo", path.string()});
  ASSERT_TRUE(info.has_value());
  // The space before the missing name stays in the title.
  EXPECT_NE(info->find("Title:           Plyfold Pro printout \n"), std::string::npos) << *info;
}

TEST(JobPdfWithCarpet, BrokenTokensGiveOnlyTheirMessage) {
  const CarpetJob f;
  WithCarpetInput input = f.input(nullptr);
  // An object without any members is enough to make the tokens fail. The error names tokens.json
  // at its start, and no document comes back with it.
  input.tokens = std::string("{}");
  const auto made = job_pdf_with_carpet(input);
  ASSERT_FALSE(made.has_value());
  EXPECT_TRUE(made.error().starts_with("tokens.json")) << made.error();
}

// A blank page of the given size, finished.
std::expected<PageRecord, std::string> blank(PageContext& context, PdfDocument& document,
                                             float width = 816, float height = 1056) {
  // A refused size is passed on before the page is finished, so a failed page leaves no record.
  if (auto started = new_pdf_page(document, width, height); !started) {
    return std::unexpected(started.error());
  }
  document.finish_page();
  return finish_page_record(context.paper.fonts, "Cut plan", width, height);
}

// Carpet pages that say one number and draw another.
class ShortCarpetPages final : public DocumentPages {
 public:
  std::size_t work_order_count() const override { return 1; }
  std::size_t room_plan_count() const override { return 0; }
  bool has_sheet() const override { return false; }
  // Together with the one work order page this makes 4 pages counted, while carpet_pages below
  // draws 2, which makes 3 drawn.
  std::size_t carpet_count() const override { return 3; }
  std::expected<PageRecord, std::string> work_order(PageContext& context, PdfDocument& document,
                                                    std::size_t, std::string_view) override {
    return blank(context, document);
  }
  std::expected<std::vector<PageRecord>, std::string> room_plans(PageContext&, PdfDocument&,
                                                                 std::uint64_t,
                                                                 std::uint64_t) override {
    // An empty list is a success, in keeping with the count of 0.
    return std::vector<PageRecord>{};
  }
  std::expected<std::vector<PageRecord>, std::string> carpet_pages(PageContext& context,
                                                                   PdfDocument& document,
                                                                   std::uint64_t first,
                                                                   std::uint64_t) override {
    // Page numbers start at 1 and the single work order page takes the first, so the carpet pages
    // begin at 2.
    EXPECT_EQ(first, 2u);
    std::vector<PageRecord> out;
    for (int i = 0; i < 2; ++i) {
      auto page = blank(context, document);
      if (!page) return std::unexpected(page.error());
      out.push_back(std::move(*page));
    }
    return out;
  }
  std::expected<PageRecord, std::string> sheet(PageContext&, PdfDocument&, std::uint64_t,
                                               std::string_view) override {
    // has_sheet is false, so this isn't expected to run. If it did, its message would take the
    // place of the one the test looks for.
    return std::unexpected(std::string("no sheet"));
  }
};

// The count is compared with what was drawn, and a mismatch gives an error instead of a document
// with wrong page numbers.
TEST(JobPdfWithCarpet, CarpetPagesDrawnDifferFromPagesCounted) {
  auto doc = PdfDocument::create();
  ASSERT_TRUE(doc.has_value());
  ShortCarpetPages pages;
  const auto drawn = draw_document_pages(test::page_context(), *doc, pages);
  ASSERT_FALSE(drawn.has_value());
  EXPECT_EQ(drawn.error(),
            "The PDF came out wrong (3 pages drawn, 4 counted). Try Room plan only.");
}

// Carpet pages whose second page has a size the writer refuses.
class HalfDrawnCarpetPages final : public DocumentPages {
 public:
  std::size_t work_order_count() const override { return 1; }
  std::size_t room_plan_count() const override { return 0; }
  bool has_sheet() const override { return false; }
  // Agrees with the number of pages attempted below, so the failure comes from the page and not
  // from the count.
  std::size_t carpet_count() const override { return 2; }
  std::expected<PageRecord, std::string> work_order(PageContext& context, PdfDocument& document,
                                                    std::size_t, std::string_view) override {
    return blank(context, document);
  }
  std::expected<std::vector<PageRecord>, std::string> room_plans(PageContext&, PdfDocument&,
                                                                 std::uint64_t,
                                                                 std::uint64_t) override {
    return std::vector<PageRecord>{};
  }
  std::expected<std::vector<PageRecord>, std::string> carpet_pages(PageContext& context,
                                                                   PdfDocument& document,
                                                                   std::uint64_t,
                                                                   std::uint64_t) override {
    std::vector<PageRecord> out;
    // The first width is accepted and the second, 0, is refused. The page already in out is
    // dropped when the error is returned.
    for (const float width : {816.0f, 0.0f}) {
      auto page = blank(context, document, width);
      if (!page) return std::unexpected(page.error());
      out.push_back(std::move(*page));
    }
    return out;
  }
  std::expected<PageRecord, std::string> sheet(PageContext&, PdfDocument&, std::uint64_t,
                                               std::string_view) override {
    return std::unexpected(std::string("no sheet"));
  }
};

// A page that fails halfway through the document leaves only its message.
TEST(JobPdfWithCarpet, PageFailingHalfwayGivesOnlyItsMessage) {
  auto doc = PdfDocument::create();
  ASSERT_TRUE(doc.has_value());
  HalfDrawnCarpetPages pages;
  const auto drawn = draw_document_pages(test::page_context(), *doc, pages);
  ASSERT_FALSE(drawn.has_value());
  // The writer's own message comes up through blank, carpet_pages and draw_document_pages without
  // anything added.
  EXPECT_EQ(drawn.error(), "page size won't do");
}

// Two documents at once on two threads come out as they do one after the
// other.
TEST(JobPdfThreads, TwoCarpetDocumentsAtOnce) {
  const CarpetJob f;
  const auto alone = job_pdf_with_carpet(f.input(nullptr));
  ASSERT_TRUE(alone.has_value()) << alone.error();
  // The outer optional tells a thread that never stored a result from one that stored a failure.
  // Each thread writes to its own slot, so the slots need no lock.
  std::optional<std::expected<JobPdf, std::string>> results[2];
  {
    // Both threads read the same const job. A jthread joins when it is destroyed, so the closing
    // brace of this block waits for both before the results are read.
    std::jthread a([&] { results[0] = job_pdf_with_carpet(f.input(nullptr)); });
    std::jthread b([&] { results[1] = job_pdf_with_carpet(f.input(nullptr)); });
  }
  for (const auto& r : results) {
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->has_value()) << r->error();
    // Equal to the document made alone, not just to each other; two runs disturbed in the same way
    // would otherwise pass.
    EXPECT_EQ((*r)->bytes, alone->bytes);
  }
}

// The house of twenty mixed rooms prints the very bytes it printed when
// its hash was last put here: a speed-up of the pages, the plan's drawing
// or the layout changes none of them. A change that means to change the
// document puts the hash it prints here, and says so.
TEST(JobPdfWithCarpet, TheMixedHousePrintsTheBytesOfItsHash) {
  constexpr std::uint64_t pinned = 1050089958322005;
  const test::MixedHouse house;
  // Stops here if the house couldn't be read, as the hash of some other plan would only mislead.
  ASSERT_TRUE(house.read);
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(house.plan, house.flights, house.job.layout, house.settings);
  // The date is a fixed text, so the bytes don't depend on the day the test runs.
  const WithCarpetInput input{house.job,    house.plan, laid,         house.flights, 1,
                              "2025-06-03", nullptr,    std::nullopt, std::nullopt};
  const auto made = job_pdf_with_carpet(input);
  ASSERT_TRUE(made.has_value()) << made.error();
  const std::uint64_t hash = test::pdf_bytes_hash(made->bytes);
  // The message prints the new hash, so it can be copied from the failing run.
  EXPECT_EQ(hash, pinned) << "the house's work order came out with other bytes; if the change "
                             "means it to, put its hash "
                          << hash << " in here";
}

}  // namespace
}  // namespace plyfold::report::pdf
