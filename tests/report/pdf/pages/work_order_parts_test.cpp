/*
 * Tests the parts a work order page is built from: the customer column, the logo box, the shop
 * block, the installer's notes and the asbestos band. The layout tests compare the returned sizes
 * and positions with sums worked out by hand. The drawing tests use a one-page fixture: they draw,
 * read the waiting page items where they need exact positions, then call finish() for the record
 * of texts and boxes. Theme and fonts come from one paper context, which a test that changes it
 * has to put back.
 */
#include "report/pdf/pages/work_order_parts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <variant>

#include "report/pdf/doc/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

// Wraps the one run in a span of length 1, so expected widths come from the same measuring
// function that handles whole lines.
float width_of(const PaperContext& paper, const TextRun& run) {
  return measure_text_runs(paper.fonts, std::span(&run, 1)).width;
}

TEST(CustomerColumn, NoAddressBoxThenNameAndCode) {
  const PaperContext& paper = test::paper_context();
  const PaperTheme& t = paper.theme;
  JobSummary s;
  s.customer_name = "Ada Okafor";
  s.entry_code = "4411";
  const CustomerColumn c = customer_column_lines(paper, s);
  EXPECT_TRUE(c.no_address);
  ASSERT_EQ(c.lines.size(), 2u);
  EXPECT_EQ(c.lines[0].text, "Ada Okafor");
  EXPECT_EQ(c.lines[1].lead, "Entry code ");
  EXPECT_EQ(c.lines[1].text, "4411");
  EXPECT_EQ(c.lines[1].style.font, 2);
  EXPECT_FLOAT_EQ(c.lines[1].style.size, 18);
  // With no address the boxed text also counts towards the column's width: its measured width plus
  // 20, or a wider line if there is one.
  const TextRun box{2, t.paper_body.size, t.paper_body.spacing, no_address_text, t.ink(1), 0};
  EXPECT_FLOAT_EQ(c.width,
                  std::max({c.lines[0].width, c.lines[1].width, width_of(paper, box) + 20}));
}

TEST(CustomerColumn, NothingGivenLeavesOnlyTheBox) {
  const PaperContext& paper = test::paper_context();
  const PaperTheme& t = paper.theme;
  const CustomerColumn c = customer_column_lines(paper, JobSummary{});
  EXPECT_TRUE(c.lines.empty());
  const TextRun box{2, t.paper_body.size, t.paper_body.spacing, no_address_text, t.ink(1), 0};
  EXPECT_FLOAT_EQ(c.width, width_of(paper, box) + 20);
}

TEST(CustomerColumn, AddressInBoldFittedTo300) {
  const PaperContext& paper = test::paper_context();
  JobSummary s;
  // 120 wide letters can't fit in 300, so the line must be cut and end in an ellipsis. No box is
  // shown here, so the column is just as wide as its line.
  s.customer_address = std::string(120, 'W');
  const CustomerColumn c = customer_column_lines(paper, s);
  EXPECT_FALSE(c.no_address);
  ASSERT_EQ(c.lines.size(), 1u);
  EXPECT_EQ(c.lines[0].style.font, 2);
  EXPECT_TRUE(c.lines[0].text.ends_with("\u2026"));
  EXPECT_LE(c.lines[0].width, 300);
  EXPECT_FLOAT_EQ(c.width, c.lines[0].width);
}

// The logo keeps its shape inside 120 by 57.6. 1000 x 100 scales by 0.12 to 120 x 12, while 100 x
// 1000 is stopped by the height and scales by 0.0576. A 0 x 0 picture is taken as 1 x 1, which
// avoids dividing by zero and gives a square.
TEST(LogoBox, WideTallAndDegenerate) {
  const struct {
    float w, h, want_w, want_h;
  } cases[] = {
      {1000, 100, 120, 12},       // wide: 120 across
      {100, 1000, 5.76f, 57.6f},  // tall: 57.6 high
      {1200, 576, 120, 57.6f},    // exactly the box's shape
      {0, 0, 57.6f, 57.6f},       // sides under a pixel count as one
  };
  for (const auto& c : cases) {
    const LogoBox b = logo_box(c.w, c.h);
    EXPECT_FLOAT_EQ(b.width, c.want_w) << c.w << " x " << c.h;
    EXPECT_FLOAT_EQ(b.height, c.want_h) << c.w << " x " << c.h;
  }
}

TEST(ShopBlock, LogoThenTextsAndTheSmallNameWhenTall) {
  const PaperContext& paper = test::paper_context();
  EXPECT_EQ(
      shop_block_layout(paper, std::nullopt, 816, 200, "Work order, page 1", "Hall", "").extent, 0);
  ShopHeader shop;
  shop.shop_name = "  Floors of Elm  ";
  shop.shop_phone = "555 0100";
  auto logo = std::make_shared<PdfPicture>();
  logo->width = 1000;
  logo->height = 100;
  shop.logo = logo;
  const ShopBlock one =
      shop_block_layout(paper, shop, 816, 200, "Work order, page 1", "Hall", "Printed 06-03-2025.");
  ASSERT_TRUE(one.logo.has_value());
  // The logo is centred in a band 72 high that starts at 42: (72 - 12) / 2 = 30, so its top is at
  // 72.
  EXPECT_EQ(*one.logo, (PageRect{50, 42 + (72 - 12) / 2.0f, 120, 12}));
  ASSERT_EQ(one.texts.size(), 2u);
  EXPECT_EQ(one.texts[0].text, "Floors of Elm");
  // The text starts 10 past the logo: 50 + 120 + 10 = 180. The 130 in the extent below is that
  // same logo width and gap.
  EXPECT_FLOAT_EQ(one.texts[0].x, 180);
  EXPECT_FLOAT_EQ(one.texts[0].y, 42);
  EXPECT_FLOAT_EQ(one.texts[0].style.size, paper.theme.paper_body.size);
  EXPECT_EQ(one.texts[0].style.font, 1);
  EXPECT_GT(one.texts[1].y, 42);
  EXPECT_FLOAT_EQ(one.extent, 130 + one.cap + 16);
  EXPECT_GE(one.cap, 0);
  EXPECT_LE(one.cap, 180);
  shop.shop_address = "12 Elm St.";
  shop.shop_web = "floorsofelm.example";
  // Without a logo the texts move back to the left edge at 50.
  shop.logo = nullptr;
  const ShopBlock three =
      shop_block_layout(paper, shop, 816, 200, "Work order, page 1", "Hall", "Printed 06-03-2025.");
  EXPECT_FALSE(three.logo.has_value());
  ASSERT_EQ(three.texts.size(), 4u);
  EXPECT_FLOAT_EQ(three.texts[0].x, 50);
  // Three small lines and the name fit in 72 here: the name keeps the body
  // size.
  EXPECT_LE(three.texts[3].y - 42, 72);
  EXPECT_FLOAT_EQ(three.texts[0].style.size, paper.theme.paper_body.size);
  EXPECT_EQ(three.texts[3].text, "floorsofelm.example");
  // Larger small lines take the block past 72: the name drops to their size.
  PaperContext& shared = test::paper_context();
  // The context is held by reference, so the small style is saved before the change. It is put
  // back ahead of the assertions, because a failing ASSERT leaves the test at once and would carry
  // size 20 into later tests.
  const PaperStyle kept = shared.theme.paper_small;
  shared.theme.paper_small.size = 20;
  const ShopBlock tall = shop_block_layout(shared, shop, 816, 200, "Work order, page 1", "Hall",
                                           "Printed 06-03-2025.");
  shared.theme.paper_small = kept;
  ASSERT_EQ(tall.texts.size(), 4u);
  EXPECT_FLOAT_EQ(tall.texts[0].style.size, 20);
}

class InstallerNotes : public test::OnePage {};

// Keeps the text items in drawing order and skips the other kinds. The tests call it before
// finish(), while the page is still open.
std::vector<item::Text> texts_drawn() {
  std::vector<item::Text> out;
  for (const PageItem& i : page_state_copy().items) {
    if (const auto* t = std::get_if<item::Text>(&i)) out.push_back(*t);
  }
  return out;
}

TEST_F(InstallerNotes, BoxWhenRoomThenSignatureLines) {
  // The heading sits 20 under the blocks, at 620, and the box starts 28 lower, at 648. The room of
  // 300 is capped at 150, so the box ends at 798 and the returned bottom is 832.
  PaperContext& paper = test::paper_context();
  // 400 left under blocks ending at 600: the box is min(1000 - 648 - 52, 150).
  EXPECT_FLOAT_EQ(draw_installer_notes(paper, *doc, 48, 720, 1000, 600), 620 + 28 + 150 + 12 + 22);
  const auto texts = texts_drawn();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, "Notes for the installer");
  EXPECT_FLOAT_EQ(texts.front().y, 620);
  const PageRecord r = finish();
  EXPECT_EQ(r.drawn_texts,
            (std::vector<std::string>{"Notes for the installer", "Installer", "Date"}));
}

TEST_F(InstallerNotes, UnderRoomOnlyTheLinesFortyTwoBelow) {
  PaperContext& paper = test::paper_context();
  // By the same sum the box would get only 1000 - 909 - 52 = 39, so heading and box are both
  // dropped and the signature lines go 42 under the blocks, at 903.
  EXPECT_FLOAT_EQ(draw_installer_notes(paper, *doc, 48, 720, 1000, 861), 861 + 42);
  const auto texts = texts_drawn();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Installer");
  EXPECT_FLOAT_EQ(texts[0].x, 48);
  EXPECT_FLOAT_EQ(texts[0].y, 906);
  EXPECT_EQ(texts[1].text, "Date");
  EXPECT_FLOAT_EQ(texts[1].x, 48 + 0.55f * 720);
  std::vector<item::Polyline> lines;
  for (const PageItem& i : page_state_copy().items) {
    if (const auto* l = std::get_if<item::Polyline>(&i)) lines.push_back(*l);
  }
  ASSERT_EQ(lines.size(), 2u);
  // The date column starts at 48 + 396 = 444, and the installer's line stops 24 short of it, at
  // 420. The date's line runs to the full width, 768.
  EXPECT_EQ(lines[0].points[1], (PagePoint{48 + 0.55f * 720 - 24, 903}));
  EXPECT_EQ(lines[1].points[1], (PagePoint{768, 903}));
  finish();
}

class FirstPageParts : public test::OnePage {};

TEST_F(FirstPageParts, CustomerColumnRightAlignedUnderTheBox) {
  PaperContext& paper = test::paper_context();
  JobSummary s;
  s.customer_name = "Ada Okafor";
  s.entry_code = "4411";
  const CustomerColumn c = customer_column_lines(paper, s);
  const float bottom = draw_customer_column(paper, *doc, c, 766);
  const PageRecord r = finish();
  ASSERT_EQ(r.drawn_texts.size(), 3u);
  EXPECT_EQ(r.drawn_texts[0], no_address_text);
  EXPECT_EQ(r.drawn_texts[1], "Ada Okafor");
  // The lead and the text are separate fields of the line but read as one text on the page.
  EXPECT_EQ(r.drawn_texts[2], "Entry code 4411");
  ASSERT_EQ(r.text_boxes.size(), 3u);
  EXPECT_NEAR(r.text_boxes[1].right, 766, 0.5);
  EXPECT_NEAR(r.text_boxes[2].right, 766, 0.5);
  // Y grows downwards, so each bottom lying above the next top proves the order and that nothing
  // overlaps.
  EXPECT_LT(r.text_boxes[0].bottom, r.text_boxes[1].top);
  EXPECT_LT(r.text_boxes[1].bottom, r.text_boxes[2].top);
  EXPECT_GT(bottom, r.text_boxes[2].bottom);
}

TEST_F(FirstPageParts, AsbestosBandFitsTheWarning) {
  PaperContext& paper = test::paper_context();
  draw_asbestos_band(paper, *doc, std::string(300, 'W'), 48, 720);
  const PageRecord r = finish();
  ASSERT_EQ(r.drawn_texts.size(), 1u);
  EXPECT_TRUE(r.drawn_texts[0].ends_with("\u2026"));
  ASSERT_EQ(r.text_boxes.size(), 1u);
  // The warning is inset by 18 on both sides: it starts at 48 + 18 = 66 and may reach 750 at most.
  // The half unit allows for rounding in the measured boxes.
  EXPECT_NEAR(r.text_boxes[0].left, 66, 0.5);
  EXPECT_LE(r.text_boxes[0].right, 48 + 720 - 18 + 0.5);
  EXPECT_NEAR((r.text_boxes[0].top + r.text_boxes[0].bottom) / 2, 164, 1);
}

}  // namespace
}  // namespace plyfold::report::pdf
