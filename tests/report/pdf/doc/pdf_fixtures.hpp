#pragma once
// What the paper tests share: the document context of a job with nothing
// in it, a document with one page started under the page scale, and looks
// at what a page drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "picture/image_codec.hpp"
#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf::test {

// Built once for the test binary; a test that changes it puts it back.
inline PageContext& page_context() {
  static PageContext made = [] {
    auto theme = read_paper_tokens(job::Job{}, plan::Plan{});
    auto fonts = load_pdf_fonts();
    if (!theme || !fonts) std::abort();
    return PageContext{PaperContext{std::move(*theme), std::move(*fonts)}, "2025-06-03", {}};
  }();
  return made;
}

inline PaperContext& paper_context() { return page_context().paper; }

// The same, by the short names the tests call them.
inline PageContext& context() { return page_context(); }
inline PaperContext& paper() { return paper_context(); }

constexpr job::Rgb grey(std::uint8_t v) { return {v, v, v}; }

// The page's text items, in drawing order.
inline std::vector<item::Text> texts_of(const PageRecord& r) {
  std::vector<item::Text> out;
  for (const PageItem& i : r.items) {
    if (const auto* t = std::get_if<item::Text>(&i)) out.push_back(*t);
  }
  return out;
}

// Whether the page drew this text as one of its texts.
inline bool has_text(const PageRecord& r, std::string_view text) {
  return std::ranges::find(r.drawn_texts, text) != r.drawn_texts.end();
}

// A small grey measure-sheet picture with its JPEG file.
inline std::shared_ptr<const PdfPicture> sheet_picture() {
  std::vector<std::uint8_t> rgb(40 * 30 * 3, 180);
  auto jpeg = picture::encode_jpeg(40, 30, rgb, 80);
  auto pic = picture::picture_from_rgb(40, 30, rgb);
  if (!jpeg || !pic) return nullptr;
  return std::make_shared<const PdfPicture>(picture::picture_with_file_bytes(*pic, *jpeg));
}

class OnePage : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  // A new document with one page of that size, the page scale pushed.
  void start(bool landscape = false) {
    auto made = PdfDocument::create();
    ASSERT_TRUE(made.has_value());
    doc.emplace(std::move(*made));
    width = landscape ? 1056 : 816;
    height = landscape ? 816 : 1056;
    ASSERT_TRUE(new_pdf_page(*doc, width, height).has_value());
    doc->push_scale(0.75f);
  }
  PageRecord finish(std::string_view title = "Work order") {
    doc->pop();
    EXPECT_TRUE(doc->finish_page());
    return finish_page_record(paper_context().fonts, title, width, height);
  }
  std::optional<PdfDocument> doc;
  float width = 816;
  float height = 1056;
};

}  // namespace plyfold::report::pdf::test
