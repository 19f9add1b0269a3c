/*
 * Checks which pages make_job_pdf puts in a document for a given job, plan and set of options, by
 * comparing page titles and, where two calls must agree, whole documents byte for byte. Fixture
 * holds a job and plan of two rooms that tests alter before calling make, which fills in the
 * arguments they have in common. titles reduces the result to the order of its page kinds. Tests
 * that need a prepared layout or a shop header call make_job_pdf directly with otherwise the same
 * arguments, since any other difference would change the bytes.
 */
#include "report/pdf/pages/make_job_pdf.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "layout/trials/rolls.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

TEST(ShopHeaderIsBlank, NameTextsAndLogo) {
  // A default-made picture is enough: having a logo at all keeps a header from being blank,
  // whatever the logo holds.
  const auto logo = std::make_shared<const PdfPicture>();
  struct Case {
    ShopHeader header;
    bool blank;
  };
  const Case cases[] = {
      {{"", "555-0100", "", "", nullptr}, false},
      {{"", "", "", "", nullptr}, true},
      {{"", "", "", "", logo}, false},
      {{"Floors Inc", "", "", "", nullptr}, false},
      {{"", "", "1 Elm St", "", nullptr}, false},
      {{"", "", "", "floors.example", nullptr}, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shop_header_is_blank(cases[i].header), cases[i].blank);
  }
}

// Two rooms on a 12' roll; `carpet` false turns the job's carpet off.
struct Fixture {
  job::Job job;
  // The hall starts at x = 14', where the living room ends, so the two rooms share a wall and are
  // 18' long together.
  plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r1", "Living", 0, 0, 14 * ft, 12 * ft),
                         fixtures::rect_room("r2", "Hall", 14 * ft, 0, 4 * ft, 12 * ft)});
  explicit Fixture(bool carpet) {
    job::Product plush = fixtures::carpet("Plush");
    plush.roll = "12'";
    job = fixtures::job_with({plush});
    job.case_text = "2025-06-01_front-hall";
    // Turning carpet off in the layout means nothing gets cut; the plan's own switches are left
    // for each test to set.
    if (!carpet) job.layout->carpet = false;
  }
  std::expected<JobPdf, std::string> make(std::uint8_t room_plan_only,
                                          std::shared_ptr<const PdfPicture> picture) const {
    // The header is left out and no prepared layout is handed in, so the carpets are laid out
    // inside the call.
    return make_job_pdf(job, plan, {}, 1, "2025-06-03", room_plan_only, job::ResolvedSettings{},
                        std::move(picture), std::nullopt);
  }
};

std::vector<std::string> titles(const JobPdf& pdf) {
  std::vector<std::string> out;
  for (const PageRecord& p : pdf.pages) {
    // Neighbouring pages with one title count once, so Room plan, Room plan, Cut plan gives two
    // entries. A title that comes back after another one is listed again, which keeps a wrong page
    // order visible.
    if (out.empty() || out.back() != p.title) out.push_back(p.title);
  }
  return out;
}

using Titles = std::vector<std::string>;

TEST(MakeJobPdf, RoomPlanOnlyWinsOverEverything) {
  const Fixture f(true);
  // The job has carpet and a sheet picture is given, yet neither adds a page when the room plan
  // flag is 1.
  const auto made = f.make(1, test::sheet_picture());
  ASSERT_TRUE(made.has_value()) << made.error();
  EXPECT_EQ(titles(*made), Titles{"Room plan"});
  EXPECT_FALSE(made->summary.has_value());
}

TEST(MakeJobPdf, CarpetCutGivesTheDocumentWithCarpet) {
  Fixture f(true);
  // Another room's carpet off and a hard-surface room change nothing.
  f.plan.carpet_off = {"r9"};
  f.plan.hard_surface.push_back(
      fixtures::hard_entry(fixtures::rect_room("r9", "Bath", 0, 20 * ft, 5 * ft, 5 * ft), 0));
  const auto made = f.make(0, nullptr);
  ASSERT_TRUE(made.has_value()) << made.error();
  EXPECT_EQ(titles(*made), (Titles{"Work order", "Room plan", "Seam plan", "Cut plan"}));
  EXPECT_TRUE(made->seam_drawing.has_value());
}

TEST(MakeJobPdf, NothingCutWithCarpetOnGivesRoomPlanAndSheet) {
  Fixture f(false);
  // Nothing is cut but the plan still says carpet is on: the job isn't known to be without carpet,
  // so no work order is printed and the sheet follows the room plan.
  f.plan.carpet_on = true;
  const auto made = f.make(0, test::sheet_picture());
  ASSERT_TRUE(made.has_value()) << made.error();
  EXPECT_EQ(titles(*made), (Titles{"Room plan", "Measure sheet"}));
}

TEST(MakeJobPdf, NothingCutWithCarpetOffGivesTheDocumentWithoutCarpet) {
  // Two ways to have carpet off: the plan's switch for the whole job, or one of the plan's own
  // rooms in carpet_off. The second is enough although r1 isn't listed.
  for (const bool switch_off : {true, false}) {
    SCOPED_TRACE(switch_off);
    Fixture f(false);
    if (switch_off) {
      f.plan.carpet_on = false;
    } else {
      f.plan.carpet_off = {"r2"};
    }
    const auto made = f.make(0, nullptr);
    ASSERT_TRUE(made.has_value()) << made.error();
    EXPECT_EQ(titles(*made), (Titles{"Work order", "Room plan"}));
    EXPECT_FALSE(made->seam_drawing.has_value());
  }
}

TEST(MakeJobPdf, APreparedLayoutIsTakenAsItIs) {
  const Fixture f(true);
  const auto own = f.make(0, nullptr);
  ASSERT_TRUE(own.has_value()) << own.error();
  // Laid out from the same plan, job layout and settings that make passes on; with other settings
  // the bytes compared below could differ. It goes in by pointer, so it has to outlive the call.
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(f.plan, {}, f.job.layout, job::ResolvedSettings{});
  const auto same = make_job_pdf(f.job, f.plan, {}, 1, "2025-06-03", 0, job::ResolvedSettings{},
                                 nullptr, std::nullopt, &laid);
  ASSERT_TRUE(same.has_value()) << same.error();
  EXPECT_EQ(same->bytes, own->bytes);
  // A layout with nothing cut picks the room plan document: the one handed
  // in was used, not one laid out here.
  const layout::JobCarpetLayout nothing_cut;
  const auto plain = make_job_pdf(f.job, f.plan, {}, 1, "2025-06-03", 0, job::ResolvedSettings{},
                                  nullptr, std::nullopt, &nothing_cut);
  ASSERT_TRUE(plain.has_value()) << plain.error();
  EXPECT_EQ(titles(*plain), Titles{"Room plan"});
}

TEST(MakeJobPdf, BlankHeaderIsDropped) {
  const Fixture f(true);
  const auto plain = f.make(1, nullptr);
  const auto blank = make_job_pdf(f.job, f.plan, {}, 1, "2025-06-03", 1, job::ResolvedSettings{},
                                  nullptr, ShopHeader{});
  const auto named = make_job_pdf(f.job, f.plan, {}, 1, "2025-06-03", 1, job::ResolvedSettings{},
                                  nullptr, ShopHeader{"Floors Inc", "", "", "", nullptr});
  ASSERT_TRUE(plain && blank && named);
  EXPECT_EQ(blank->bytes, plain->bytes);
  // Shows that a header does change this document. Without it the equality above would also hold
  // if headers were never drawn.
  EXPECT_NE(named->bytes, plain->bytes);
}

}  // namespace
}  // namespace plyfold::report::pdf
