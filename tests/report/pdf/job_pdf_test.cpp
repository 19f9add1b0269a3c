/*
 * Checks the room plan PDF from its wording up to the finished file: first the description fields
 * and failure messages as plain strings, then whole documents made by room_plan_pdf. The helpers
 * build a two-room plan and a small picture for the measure sheet. One document is inspected
 * through the returned page records and, once written to disk, through pdfinfo, pdftotext and a
 * rendered page; the other through its records alone.
 */
#include "report/pdf/job_pdf.hpp"

#include <gtest/gtest.h>

#include "fake_renderer.hpp"
#include "picture/image_codec.hpp"
#include "plan/place_group.hpp"
#include "poppler.hpp"
#include "report/fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

plan::Plan two_rooms(units::Length side, plan::PlanGroupKind kind) {
  plan::Plan p;
  for (int i = 0; i < 2; ++i) {
    const std::string id = "r" + std::to_string(i);
    plan::PlanGroup g;
    g.section_id = id;
    g.source_id = id;
    g.kind = kind;
    g.start_hidden = true;
    // The step of two sides leaves a gap one side wide: with 10 ft sides Hall spans 0 to 10 ft and
    // Den 20 to 30 ft.
    g.rooms.push_back(
        fixtures::rect_room(id, i == 0 ? "Hall" : "Den", i * 2 * side, 0, side, side));
    plan::recompute_group_bounds(g);
    p.groups.push_back(std::move(g));
  }
  p.total_sf_text = "200.00";
  return p;
}

// Null when either the encoding or the picture fails. A null picture means no measure sheet, so
// the page count check in the test would then fail.
std::shared_ptr<const PdfPicture> sheet() {
  std::vector<std::uint8_t> rgb(40 * 30 * 3, 180);
  auto jpeg = picture::encode_jpeg(40, 30, rgb, 80);
  auto pic = picture::picture_from_rgb(40, 30, rgb);
  if (!jpeg || !pic) return nullptr;
  return std::make_shared<const PdfPicture>(picture::picture_with_file_bytes(*pic, *jpeg));
}

TEST(DocumentSteps, DescriptionAndMessages) {
  const DocumentDescription d = document_description(" printout ", "", "Work order", "2025-06-03");
  // The kind text brings its own spaces, so an empty name leaves the trailing one in place.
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
  // The title checked below shows this as "front hall": the date and underscore go, and the hyphen
  // becomes a space.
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
  EXPECT_EQ(made->room_plan_previews.size(), 1u);
  // The same input has to give the same bytes, so nothing in the file may vary from run to run; a
  // creation time taken from the clock would break this.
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
  // Each group holds one 400 ft room, and with no sheet given both of the expected pages are room
  // plan pages.
  const plan::Plan plan = two_rooms(400 * ft, plan::PlanGroupKind::unplaced);
  const RoomPlanPdfInput input{job,     plan,         1,           "2025-06-03", std::nullopt,
                               nullptr, std::nullopt, std::nullopt};
  const auto made = room_plan_pdf(input, renderer);
  ASSERT_TRUE(made.has_value()) << made.error();
  ASSERT_EQ(made->pages.size(), 2u);
  // The first 16 characters are the whole of "Room plan 1 of 2"; whatever follows them is left
  // open.
  EXPECT_EQ(made->pages[0].drawn_texts[0].substr(0, 16), "Room plan 1 of 2");
}

}  // namespace
}  // namespace plyfold::report::pdf
