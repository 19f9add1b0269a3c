/*
 * Checks the page that puts a JPEG picture into a PDF, from reading the JPEG header and choosing
 * the orientation to the finished file. The first tests call plain functions, while the SheetPage
 * tests share a fixture that opens a new document for each of them. The last test finishes the
 * document, writes it to disk and reads it back with the Poppler tools, in that order.
 */
#include "report/pdf/pages/sheet_page.hpp"

#include <gtest/gtest.h>

#include "job/job.hpp"
#include "picture/image_codec.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"

namespace plyfold::report::pdf {
namespace {

std::vector<std::uint8_t> grey_jpeg(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  // The bytes vary and repeat after 251, so the encoder gets more than one flat colour. Three
  // bytes a pixel are why the header test expects 3 components.
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 % 251);
  auto jpeg = picture::encode_jpeg(w, h, rgb, 80);
  EXPECT_TRUE(jpeg.has_value());
  return jpeg.value_or(std::vector<std::uint8_t>{});
}

std::shared_ptr<const PdfPicture> jpeg_picture(std::uint32_t w, std::uint32_t h,
                                               std::vector<std::uint8_t> bytes) {
  // The pixels are flat grey and unrelated to the file bytes attached below, which lets a test
  // pair a valid picture with a damaged JPEG.
  auto p = picture::picture_from_rgb(w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 3, 128));
  EXPECT_TRUE(p.has_value());
  return std::make_shared<const PdfPicture>(picture::picture_with_file_bytes(*p, std::move(bytes)));
}

TEST(JpegHeader, ReadsTheFrameAndRefusesLies) {
  const auto jpeg = grey_jpeg(30, 20);
  EXPECT_EQ(read_jpeg_header(jpeg), (JpegHeader{30, 20, 3}));
  // A start marker followed at once by the end marker has no frame, so there is no size to read.
  EXPECT_EQ(read_jpeg_header(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}), std::nullopt);
  // Ten bytes are too few to hold a whole frame header.
  std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + 10);
  EXPECT_EQ(read_jpeg_header(cut), std::nullopt);
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0, 0, 0, 0};
  EXPECT_EQ(read_jpeg_header(png), std::nullopt);
}

TEST(SheetLandscape, ByTheLargerFit) {
  EXPECT_FALSE(sheet_is_landscape(3000, 4000));
  EXPECT_TRUE(sheet_is_landscape(4000, 3000));
  // A square fits equally well both ways, and the tie goes to upright.
  EXPECT_FALSE(sheet_is_landscape(500, 500));
}

TEST(TrimmedTexts, DropsBlanks) {
  EXPECT_EQ(trimmed_texts({" Floor & More ", "   ", "", "555-0100"}),
            (std::vector<std::string>{"Floor & More", "555-0100"}));
}

class SheetPage : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = PdfDocument::create();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use doc without
    // checking it again.
    ASSERT_TRUE(made.has_value());
    doc.emplace(std::move(*made));
  }
  job::Job job;
  std::optional<PdfDocument> doc;
};

TEST_F(SheetPage, RefusedPictures) {
  PageContext& context = test::page_context();
  const PageHeadingFacts facts{job, "Okafor, front hall", "2025-06-03"};
  auto liar = grey_jpeg(40, 30);
  liar[2] = 0x00;  // no marker where one must stand
  const auto r =
      measure_sheet_page(context, *doc, facts, jpeg_picture(40, 30, liar), 2, "Page 2 of 2");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), picture_failed_text);
  EXPECT_FALSE(measure_sheet_page(context, *doc, facts, nullptr, 2, "Page 2 of 2").has_value());
}

TEST_F(SheetPage, JpegEmbeddedAsItIs) {
  PLYFOLD_NEED_POPPLER();
  PageContext& context = test::page_context();
  const PageHeadingFacts facts{job, "Okafor, front hall", "2025-06-03"};
  const auto r = measure_sheet_page(context, *doc, facts,
                                    jpeg_picture(400, 300, grey_jpeg(400, 300)), 1, "Page 1 of 1");
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_TRUE(r->landscape);
  EXPECT_EQ(r->title, "Measure sheet");
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("sheet_page.pdf", *file);
  const auto images = test::run_tool({"pdfimages", "-list", path.string()});
  ASSERT_TRUE(images.has_value());
  // pdfimages lists how each image is stored, so jpeg here shows the picture wasn't unpacked and
  // stored in another encoding.
  EXPECT_NE(images->find("jpeg"), std::string::npos) << *images;
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("Measure sheet, page 1"), std::string::npos) << *text;
  EXPECT_NE(text->find("Page 1 of 1"), std::string::npos) << *text;
  const auto info = test::run_tool({"pdfinfo", path.string()});
  ASSERT_TRUE(info.has_value());
  // Letter paper on its side, in points: 11 * 72 = 792 by 8.5 * 72 = 612.
  EXPECT_NE(info->find("792 x 612"), std::string::npos) << *info;
  const auto page = test::render_page(path, 1);
  ASSERT_TRUE(page.has_value());
  EXPECT_FALSE(page->blank());
}

}  // namespace
}  // namespace plyfold::report::pdf
