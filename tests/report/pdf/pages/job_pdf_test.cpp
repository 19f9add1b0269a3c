#include "report/pdf/pages/job_pdf.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "fake_renderer.hpp"
#include "page_footers.hpp"
#include "picture/image_codec.hpp"
#include "plan/rooms/place_group.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

// Two square rooms with a gap of one side between them, so the plan is three sides wide. The total
// is a fixed text that fits 10' rooms, 2 x 100 square feet; it doesn't follow other sides.
plan::Plan two_rooms(units::Length side, plan::PlanGroupKind kind) {
  plan::Plan p;
  for (int i = 0; i < 2; ++i) {
    const std::string id = "r" + std::to_string(i);
    plan::PlanGroup g;
    g.section_id = id;
    g.source_id = id;
    g.kind = kind;
    g.start_hidden = true;
    g.rooms.push_back(
        fixtures::rect_room(id, i == 0 ? "Hall" : "Den", i * 2 * side, 0, side, side));
    plan::recompute_group_bounds(g);
    p.groups.push_back(std::move(g));
  }
  p.total_sf_text = "200.00";
  return p;
}

// A small plain grey picture, three bytes to a pixel, that carries its own JPEG bytes. If either
// step fails the result is null, which means no sheet, so the tests that expect a measure sheet
// then fail on their page count.
std::shared_ptr<const PdfPicture> sheet() {
  std::vector<std::uint8_t> rgb(40 * 30 * 3, 180);
  auto jpeg = picture::encode_jpeg(40, 30, rgb, 80);
  auto pic = picture::picture_from_rgb(40, 30, rgb);
  if (!jpeg || !pic) return nullptr;
  return std::make_shared<const PdfPicture>(picture::picture_with_file_bytes(*pic, *jpeg));
}

TEST(DocumentSteps, DescriptionAndMessages) {
  // The first argument brings its own spaces, so with an empty name the title keeps a space at its
  // end.
  const DocumentDescription d = document_description(" printout ", "", "Work order", "2025-06-03");
  EXPECT_EQ(d.title, "Plyfold Pro printout ");
  EXPECT_EQ(d.creator, "\u00A9 2025 Plyfold, LLC");
  EXPECT_EQ(d.producer, "Plyfold Pro 1.0.0");
  EXPECT_EQ(page_count_message(3, 4),
            "The PDF came out wrong (3 pages drawn, 4 counted). Try Room plan only.");
  EXPECT_EQ(pdf_failure_text, "The PDF couldn't be made: a font or drawing in it failed.");
}

TEST(RoomPlanPdf, OnePageAndTheSheet) {
  PLYFOLD_NEED_POPPLER();
  const test::CountingRenderer renderer;
  job::Job job = fixtures::job_with({});
  // The document's name is built from the customer and this text: the leading date is dropped and
  // the hyphen becomes a space, so the title ends in "front hall".
  job.case_text = "2025-06-01_front-hall";
  job.customer = fixtures::customer_named("Okafor");
  const plan::Plan plan = two_rooms(10 * ft, plan::PlanGroupKind::drawn);
  const RoomPlanPdfInput input{job,     plan,         1,           "2025-06-03", std::nullopt,
                               sheet(), std::nullopt, std::nullopt};
  const auto made = room_plan_pdf(input, renderer);
  ASSERT_TRUE(made.has_value()) << made.error();
  ASSERT_EQ(made->pages.size(), 2u);
  EXPECT_EQ(made->pages[0].title, "Room plan");
  EXPECT_EQ(made->pages[1].title, "Measure sheet");
  EXPECT_FALSE(made->summary.has_value());
  // Previews are kept for room plan pages only: two pages here, but one preview.
  EXPECT_EQ(made->room_plan_previews.size(), 1u);
  // The same input must give the same bytes, so nothing in the file may depend on the clock or on
  // chance. The missing CreationDate checked further down belongs to the same rule.
  const auto again = room_plan_pdf(input, renderer);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->bytes, made->bytes);
  const auto path = test::write_file("room_plan_document.pdf", made->bytes);
  const auto info = test::run_tool({"pdfinfo", path.string()});
  ASSERT_TRUE(info.has_value());
  const std::string caption = scale_text(made->first_scale.scale);
  EXPECT_NE(info->find("Title:           Plyfold Pro room plan Okafor, front hall"),
            std::string::npos)
      << *info;
  EXPECT_NE(info->find("Subject:         " + caption + ", Measure sheet"), std::string::npos)
      << *info;
  EXPECT_NE(info->find("Creator:         \u00A9 2025 Plyfold, LLC"), std::string::npos) << *info;
  EXPECT_NE(info->find("Producer:        Plyfold Pro 1.0.0"), std::string::npos) << *info;
  EXPECT_EQ(info->find("CreationDate"), std::string::npos) << *info;
  EXPECT_NE(info->find("Pages:           2"), std::string::npos) << *info;
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  for (const char* want : {"Room plan, page 1", "Page 1 of 2", "Measure sheet, page 2",
                           "Page 2 of 2", "Hall", "Den", "Total"}) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  EXPECT_TRUE(test::render_page(path, 1).has_value());
}

TEST(RoomPlanPdf, TwoPagesSubjectInPageOrder) {
  const test::CountingRenderer renderer;
  const job::Job job;
  // Sides of 400' make the plan 1200' across, and the test expects it to take two pages. With no
  // sheet, both pages of the document are room plans, and the title is numbered among them.
  const plan::Plan plan = two_rooms(400 * ft, plan::PlanGroupKind::unplaced);
  const RoomPlanPdfInput input{job,     plan,         1,           "2025-06-03", std::nullopt,
                               nullptr, std::nullopt, std::nullopt};
  const auto made = room_plan_pdf(input, renderer);
  ASSERT_TRUE(made.has_value()) << made.error();
  ASSERT_EQ(made->pages.size(), 2u);
  EXPECT_EQ(made->pages[0].drawn_texts[0].substr(0, 16), "Room plan 1 of 2");
}

}  // namespace
}  // namespace plyfold::report::pdf

namespace plyfold::report::pdf {
namespace {

// A job without carpet: two hard-surface rooms and, when asked, notes long
// enough for a second work-order page.
struct NoCarpetJob {
  job::Job job = fixtures::job_with({fixtures::hard("Oak")});
  plan::Plan plan = two_rooms(10 * fixtures::ft, plan::PlanGroupKind::drawn);
  layout::CarpetLayout layout;
  explicit NoCarpetJob(bool long_notes) {
    job.case_text = "2025-06-01_front-hall";
    job.customer = fixtures::customer_named("Okafor");
    plan.carpet_on = false;
    // Ninety lines are there to run past one work-order page; the tests that count pages rely on
    // getting exactly two.
    if (long_notes) {
      std::vector<std::string> notes;
      for (int i = 0; i < 90; ++i) {
        notes.push_back("Note " + std::to_string(i) + ": the installer calls the customer first");
      }
      job.notes = notes;
    }
  }
  // A null picture leaves the measure sheet out, and the page count drops by one.
  WithoutCarpetInput input(std::shared_ptr<const PdfPicture> picture) const {
    return WithoutCarpetInput{
        job, plan, layout, 1, "2025-06-03", std::move(picture), std::nullopt, std::nullopt};
  }
};

using test::footers;

TEST(JobPdfWithoutCarpet, WorkOrderRoomPlanAndSheet) {
  PLYFOLD_NEED_POPPLER();
  const test::CountingRenderer renderer;
  const NoCarpetJob fixture(true);
  const auto made = job_pdf_without_carpet(fixture.input(sheet()), renderer);
  ASSERT_TRUE(made.has_value()) << made.error();
  ASSERT_EQ(made->pages.size(), 4u);
  EXPECT_EQ(made->pages[0].title, "Work order");
  EXPECT_EQ(made->pages[1].title, "Work order");
  EXPECT_EQ(made->pages[2].title, "Room plan");
  EXPECT_EQ(made->pages[3].title, "Measure sheet");
  // The first footer already names the total, so all pages have to be counted before the first one
  // is drawn. Work-order pages that run on count one by one, though the subject lists the work
  // order once.
  EXPECT_EQ(footers(*made),
            (std::vector<std::string>{"Page 1 of 4", "Page 2 of 4", "Page 3 of 4", "Page 4 of 4"}));
  ASSERT_TRUE(made->summary.has_value());
  EXPECT_FALSE(made->summary->has_carpet);
  const auto path = test::write_file("no_carpet_document.pdf", made->bytes);
  const auto info = test::run_tool({"pdfinfo", path.string()});
  ASSERT_TRUE(info.has_value());
  const std::string caption = scale_text(made->first_scale.scale);
  EXPECT_NE(info->find("Title:           Plyfold Pro printout Okafor, front hall"),
            std::string::npos)
      << *info;
  EXPECT_NE(info->find("Subject:         Work order, Room plan (" + caption +
                       "), no carpet, Measure sheet"),
            std::string::npos)
      << *info;
  EXPECT_NE(info->find("Pages:           4"), std::string::npos) << *info;
}

TEST(JobPdfWithoutCarpet, NoPictureThreePages) {
  const test::CountingRenderer renderer;
  const NoCarpetJob fixture(true);
  const auto made = job_pdf_without_carpet(fixture.input(nullptr), renderer);
  ASSERT_TRUE(made.has_value()) << made.error();
  ASSERT_EQ(made->pages.size(), 3u);
  EXPECT_EQ(footers(*made).back(), "Page 3 of 3");
  EXPECT_EQ(made->room_plan_previews.size(), 1u);
}

TEST(JobPdfWithoutCarpet, EmptyNameAndSubjectEnd) {
  PLYFOLD_NEED_POPPLER();
  const test::CountingRenderer renderer;
  NoCarpetJob fixture(false);
  // With neither a case text nor a customer the name is empty. The line ends in the expected
  // strings below pin that the title stops after its space and that the subject has no comma left
  // over after "no carpet".
  fixture.job.case_text.clear();
  fixture.job.customer.reset();
  const auto made = job_pdf_without_carpet(fixture.input(nullptr), renderer);
  ASSERT_TRUE(made.has_value()) << made.error();
  const auto path = test::write_file("no_carpet_unnamed.pdf", made->bytes);
  const auto info = test::run_tool({"pdfinfo", path.string()});
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->find("Title:           Plyfold Pro printout \n"), std::string::npos) << *info;
  EXPECT_NE(info->find("), no carpet\n"), std::string::npos) << *info;
}

TEST(JobPdfWithoutCarpet, BrokenTokensGiveTheirMessage) {
  const test::CountingRenderer renderer;
  NoCarpetJob fixture(false);
  WithoutCarpetInput input = fixture.input(nullptr);
  // Tokens that can't be read must stop the document with an error that starts with the file's
  // name. Both kinds of document have to give the same message for the same text.
  input.tokens = "{ not tokens";
  const auto made = job_pdf_without_carpet(input, renderer);
  ASSERT_FALSE(made.has_value());
  EXPECT_TRUE(made.error().starts_with("tokens.json")) << made.error();
  RoomPlanPdfInput plan_only{fixture.job,  fixture.plan,  1, "2025-06-03", std::nullopt, nullptr,
                             std::nullopt, "{ not tokens"};
  const auto room_plan = room_plan_pdf(plan_only, renderer);
  ASSERT_FALSE(room_plan.has_value());
  EXPECT_EQ(room_plan.error(), made.error());
}

// Pages that announce four and draw three.
class ShortPages final : public DocumentPages {
 public:
  // The counts add up to 2 + 1 + 1 = 4, but room_plans hands back no pages, so 2 + 0 + 1 = 3 are
  // drawn.
  std::size_t work_order_count() const override { return 2; }
  std::size_t room_plan_count() const override { return 1; }
  bool has_sheet() const override { return true; }
  std::expected<PageRecord, std::string> work_order(PageContext& context, PdfDocument& document,
                                                    std::size_t, std::string_view) override {
    return blank(context, document);
  }
  std::expected<std::vector<PageRecord>, std::string> room_plans(PageContext&, PdfDocument&,
                                                                 std::uint64_t,
                                                                 std::uint64_t) override {
    // An empty list is a success and not an error, so only the comparison of the two totals can
    // notice the lost page.
    return std::vector<PageRecord>{};
  }
  std::expected<PageRecord, std::string> sheet(PageContext& context, PdfDocument& document,
                                               std::uint64_t, std::string_view) override {
    return blank(context, document);
  }

 private:
  static std::expected<PageRecord, std::string> blank(PageContext& context, PdfDocument& document) {
    // The page is opened, closed and only then recorded, with the same size given both times: 816
    // by 1056 px is 8.5 by 11 inches at 96 px to the inch. A refused page passes its error on.
    if (auto started = new_pdf_page(document, 816, 1056); !started) {
      return std::unexpected(started.error());
    }
    document.finish_page();
    return finish_page_record(context.paper.fonts, "Work order", 816, 1056);
  }
};

TEST(JobPdfWithoutCarpet, PagesDrawnDifferFromPagesCounted) {
  auto doc = PdfDocument::create();
  ASSERT_TRUE(doc.has_value());
  ShortPages pages;
  const auto drawn = draw_document_pages(test::page_context(), *doc, pages);
  ASSERT_FALSE(drawn.has_value());
  EXPECT_EQ(drawn.error(),
            "The PDF came out wrong (3 pages drawn, 4 counted). Try Room plan only.");
}

// Two documents at once on two threads come out as they do one after the
// other: the page state and the fonts are each thread's own.
TEST(JobPdfThreads, TwoDocumentsAtOnce) {
  const NoCarpetJob fixture(true);
  // No counting renderer is handed in here: it adds to a list on every drawing without a lock, so
  // two threads sharing one would race.
  const auto alone = job_pdf_without_carpet(fixture.input(nullptr));
  ASSERT_TRUE(alone.has_value()) << alone.error();
  // Each slot starts empty, so a thread that stored nothing can be told from one that stored an
  // error.
  std::optional<std::expected<JobPdf, std::string>> results[2];
  {
    // Each thread writes its own slot and only reads the shared fixture, so no lock is needed. The
    // jthreads join at the end of this block, and the results must not be read before that.
    std::jthread a([&] { results[0] = job_pdf_without_carpet(fixture.input(nullptr)); });
    std::jthread b([&] { results[1] = job_pdf_without_carpet(fixture.input(nullptr)); });
  }
  for (const auto& r : results) {
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->has_value()) << r->error();
    EXPECT_EQ((*r)->bytes, alone->bytes);
  }
}

}  // namespace
}  // namespace plyfold::report::pdf
