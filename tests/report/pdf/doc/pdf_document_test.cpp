// Whole documents from the writer, read back with poppler's tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.hpp"
#include "poppler.hpp"
#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/pdf_fonts.hpp"
#include "report/pdf/doc/pdf_writer.hpp"

namespace plyfold::report::pdf {
namespace {

using test::run_tool;

// The position in this list is the font index: line f is drawn in font f, so a missing text or
// font points to one face. The quotes, apostrophe and slash test characters that a work order uses
// beside letters and digits.
const std::vector<std::string> font_lines = {
    "Regular Kitchen 12'6\"",     "Semibold Hall 3/4", "Bold Seam plan", "Italic note",
    "Semibold italic Work order", "Serif heading"};

// One line of text in the font, placed glyph by glyph from the font's map
// and advances.
void draw_line(PdfDocument& doc, const PdfFonts& fonts, std::size_t font, float x, float y,
               const std::string& text) {
  // One glyph per decoded character, with no kerning or ligatures, so the text read back depends
  // only on the character map and the byte ranges given here.
  std::vector<RunGlyph> glyphs;
  for (std::size_t at = 0; at < text.size();) {
    const base::Decoded d = base::decode_utf8_at(text, at);
    // The code point is dereferenced without a check, so the text must be valid UTF-8. A character
    // the font lacks becomes glyph 0 with that glyph's advance.
    const auto glyph = cmap_glyph(fonts.font(font), *d.cp);
    // The first two values are the half-open byte range of the character in the text. In "Hall
    // 3/4" the digit 3 is at bytes 5 to 6.
    glyphs.push_back(
        {at, at + d.size, glyph.value_or(0), glyph_advance(fonts.font(font), glyph), 0, 0, 0});
    // Stepping by the decoded size keeps a character of several bytes as one glyph.
    at += d.size;
  }
  doc.set_fill(Fill{paint_of({0, 0, 0}), 1});
  doc.draw_glyphs(fonts.font(font).pdf_font, 14, x, y, glyphs, text);
}

// Builds the same document on each call, so that two results can be compared byte by byte. A
// document that fails to finish comes back as an empty vector after the failure is recorded.
std::vector<std::byte> two_page_document(const PdfFonts& fonts) {
  auto doc = PdfDocument::create();
  EXPECT_TRUE(doc.has_value());
  doc->set_title("Plyfold Pro printout Smith kitchen");
  doc->set_subject("Work order, Seam plan Scale 1/4\" = 1'0\"");
  doc->set_creator("\xC2\xA9 2025 Plyfold, LLC");
  // Page sizes are in page units of 1/96 inch, portrait and then landscape. At 0.75 points per
  // unit, 816 by 1056 becomes 612 by 792 points, which the pdfinfo checks expect.
  for (const auto& [w, h] : {std::pair{816.0f, 1056.0f}, std::pair{1056.0f, 816.0f}}) {
    EXPECT_TRUE(new_pdf_page(*doc, w, h).has_value());
    // Everything drawn until the matching pop is in page units; the pop has to come before the
    // page is finished.
    doc->push_scale(0.75f);
    for (std::size_t f = 0; f < 6; ++f) {
      draw_line(*doc, fonts, f, 72, 100 + 30 * static_cast<float>(f), font_lines[f]);
    }
    // A non-grey fill: red 200, green 0, blue 0, red in the lowest byte.
    fill_polygon(*doc, {{400, 400}, {600, 400}, {600, 600}, {400, 600}}, 0x0000C8);
    doc->pop();
    EXPECT_TRUE(doc->finish_page());
  }
  auto file = doc->finish();
  // The message is evaluated only when the check fails, so error() isn't called on a result that
  // holds a file.
  EXPECT_TRUE(file.has_value()) << file.error();
  return file ? *file : std::vector<std::byte>{};
}

TEST(PdfDocument, TwoPagesReadBackWithPoppler) {
  PLYFOLD_NEED_POPPLER();
  auto fonts = load_pdf_fonts();
  ASSERT_TRUE(fonts.has_value()) << fonts.error();
  const std::vector<std::byte> first = two_page_document(*fonts);
  const std::vector<std::byte> second = two_page_document(*fonts);
  EXPECT_EQ(first, second) << "two builds are byte for byte the same";
  const auto path = test::write_file("two_pages.pdf", first);

  // With a page range pdfinfo prints one size line for each page, in the form "Page    1 size",
  // instead of a single "Page size" line.
  const auto info = run_tool({"pdfinfo", "-f", "1", "-l", "2", path.string()});
  ASSERT_TRUE(info.has_value());
  // A field's value as pdfinfo lines it up after its name.
  auto field = [&](std::string_view name) -> std::optional<std::string> {
    // The added newline lets the first line match too, and ties the name to a line start. It also
    // shifts positions by one, so the index found is where the name starts in the real output: for
    // "Title:" on the first line it is 0, and the value is looked for from 0 + 5 + 1 = 6.
    const std::size_t at = ("\n" + *info).find("\n" + std::string(name) + ":");
    if (at == std::string::npos) return std::nullopt;
    std::size_t from = at + name.size() + 1;
    while (from < info->size() && (*info)[from] == ' ') ++from;
    return info->substr(from, info->find('\n', from) - from);
  };
  EXPECT_EQ(field("Pages"), "2");
  // Only the start is compared, because pdfinfo can add a paper name after the size.
  EXPECT_TRUE(field("Page    1 size").value_or("").starts_with("612 x 792 pts")) << *info;
  EXPECT_TRUE(field("Page    2 size").value_or("").starts_with("792 x 612 pts")) << *info;
  EXPECT_EQ(field("Producer"), "Plyfold Pro 1.0.0");
  EXPECT_EQ(field("Title"), "Plyfold Pro printout Smith kitchen");
  EXPECT_EQ(field("Subject"), "Work order, Seam plan Scale 1/4\" = 1'0\"");
  EXPECT_EQ(field("Creator"), "\xC2\xA9 2025 Plyfold, LLC");
  // A date would make two builds differ as soon as the clock moved between them, so its absence
  // belongs with the byte comparison above.
  for (const char* absent : {"CreationDate", "ModDate", "Author", "Keywords"}) {
    EXPECT_EQ(info->find(absent), std::string::npos) << absent;
  }

  const auto listed = run_tool({"pdffonts", path.string()});
  ASSERT_TRUE(listed.has_value());
  for (const char* name : {"SourceSans3-Regular", "SourceSans3-Semibold", "SourceSans3-Bold",
                           "SourceSans3-It", "SourceSans3-SemiboldIt", "SourceSerif4-Semibold"}) {
    bool seen = false;
    std::size_t at = 0;
    // Walks the lines that end in a newline; at moves to the character after each one.
    for (std::size_t end; (end = listed->find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = listed->substr(at, end - at);
      // A subset font's name has a tag of six letters and a plus sign, so the plus is at index 6
      // and the name runs from 7 to the first space. Comparing that whole stretch keeps
      // "SourceSans3-Semibold" from matching "SourceSans3-SemiboldIt".
      const std::size_t plus = line.find('+');
      if (plus != 6 || line.compare(7, line.find(' ') - 7, name) != 0) continue;
      seen = true;
      // The three columns say that the font is embedded, is a subset and has a Unicode map.
      // Without the last, text copied or searched in a viewer could come out wrong.
      EXPECT_NE(line.find(" yes yes yes "), std::string::npos) << line;
    }
    EXPECT_TRUE(seen) << name << " in\n" << *listed;
  }
  std::size_t lines = 0;
  for (const char c : *listed) lines += c == '\n';
  // Two heading lines and at least one line for each of the six fonts.
  EXPECT_GE(lines, 2u + 6u);

  const auto text = run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  for (const std::string& line : font_lines) {
    EXPECT_NE(text->find(line), std::string::npos) << line << " in\n" << *text;
  }

  const auto page = test::render_page(path, 1);
  ASSERT_TRUE(page.has_value());
  EXPECT_FALSE(page->blank());
  // The square from (400, 400) to (600, 600) page units is at 250 to 375
  // pixels at 60 per inch: red, not blue.
  EXPECT_GT(page->at(312, 312, 0), 190);
  // The sample is near the middle of the square, clear of its blended edges. Channel 0 is red and
  // channel 2 blue, so swapped colour bytes would fail both checks.
  EXPECT_LT(page->at(312, 312, 2), 10);
}

TEST(PdfDocument, ProducerPatchKeepsEveryOffset) {
  auto bytes_of = [](std::string_view s) {
    std::vector<std::byte> v;
    for (const char c : s) v.push_back(std::byte(c));
    return v;
  };
  // The string cairo writes today: when an upgrade changes it, documents
  // stop being made and this test names the reason.
  const std::string cairo_string = "/Producer (cairo 1.16.0 (https://cairographics.org))";
  std::vector<std::byte> file = bytes_of("<< " + cairo_string + " >>");
  const std::size_t size = file.size();
  ASSERT_TRUE(patch_producer(file));
  // The replacement is 29 bytes and cairo's string 52, so 23 spaces fill the gap. A PDF's
  // cross-reference table holds byte offsets, and a change of length would shift every object
  // after this one.
  const std::string ours = "/Producer (Plyfold Pro 1.0.0)";
  EXPECT_EQ(file,
            bytes_of("<< " + ours + std::string(cairo_string.size() - ours.size(), ' ') + " >>"));
  EXPECT_EQ(file.size(), size);

  // In turn: another producer, cairo's entry twice, an entry cut off before it closes, and one
  // without the inner parentheses. Each must be refused with the bytes left as they were.
  for (const std::string_view refused :
       {"<< /Producer (Plyfold) >>", "/Producer (cairo 1.16 (x)) /Producer (cairo 1.16 (x))",
        "/Producer (cairo 1.16", "/Producer (cairo x)"}) {
    std::vector<std::byte> f = bytes_of(refused);
    EXPECT_FALSE(patch_producer(f)) << refused;
    EXPECT_EQ(f, bytes_of(refused)) << "untouched";
  }

  // A real document: cairo's own string is there once and is replaced.
  auto doc = PdfDocument::create();
  ASSERT_TRUE(doc.has_value());
  ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
  ASSERT_TRUE(doc->finish_page());
  const auto made = doc->finish();
  ASSERT_TRUE(made.has_value()) << made.error();
  // A view into the finished bytes, valid only while made lives.
  const std::string_view text(reinterpret_cast<const char*>(made->data()), made->size());
  EXPECT_NE(text.find("/Producer (Plyfold Pro 1.0.0)"), std::string_view::npos);
  EXPECT_EQ(text.find("cairo"), std::string_view::npos);
  EXPECT_EQ(text.find("/CreationDate"), std::string_view::npos);
}

TEST(PdfDocument, PicturesWithAndWithoutAlpha) {
  PLYFOLD_NEED_POPPLER();
  auto doc = PdfDocument::create();
  ASSERT_TRUE(doc.has_value());
  ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
  // Four pixels of three bytes each: red, green, blue and white. The alpha beside it has one byte
  // per pixel: opaque, about half, clear, opaque.
  const std::vector<std::uint8_t> rgb = {200, 0, 0, 0, 200, 0, 0, 0, 200, 255, 255, 255};
  const std::vector<std::uint8_t> alpha = {255, 128, 0, 255};
  doc->draw_image({rgb, {}, 2, 2}, 36, 36, 100, 100);
  doc->draw_image({rgb, alpha, 2, 2}, 200, 36, 100, 100);
  doc->draw_image({rgb, {}, 3, 2}, 36, 200, 100, 100);  // too few pixels: not drawn
  ASSERT_TRUE(doc->finish_page());
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value()) << file.error();
  const auto path = test::write_file("pictures.pdf", *file);
  const auto listed = run_tool({"pdfimages", "-list", path.string()});
  ASSERT_TRUE(listed.has_value());
  std::size_t images = 0;
  std::size_t masks = 0;
  // Each newline found leads to the line after it, so the first heading line is skipped. The
  // increment steps past the newline; without it the same one would be found forever.
  for (std::size_t at = 0; (at = listed->find('\n', at)) != std::string::npos; ++at) {
    const std::string line = listed->substr(at + 1, listed->find('\n', at + 1) - at - 1);
    // The third column is the kind: an image, or the soft mask of its alpha.
    const bool mask = line.find(" smask ") != std::string::npos;
    masks += mask;
    images += !mask && line.find(" image ") != std::string::npos;
  }
  // Three pictures were asked for and two are listed, since the 3 by 2 one needs 18 bytes and has
  // 12. Only the picture with alpha brings a mask.
  EXPECT_EQ(images, 2u) << *listed;
  EXPECT_EQ(masks, 1u) << *listed;
}

TEST(PdfDocument, PageSettingsAreRefusedOutsideTheirRange) {
  // Both limits are themselves allowed; the next checks go just past each.
  EXPECT_TRUE(page_settings(3, 14400).has_value());
  EXPECT_FALSE(page_settings(2.99f, 100).has_value());
  EXPECT_FALSE(page_settings(100, 14400.01f).has_value());
  // Every ordered comparison with NaN is false, so a check that only asks whether a size is too
  // small or too large would let it through.
  EXPECT_FALSE(page_settings(std::numeric_limits<float>::quiet_NaN(), 100).has_value());
  EXPECT_FALSE(PathBuilder().move_to(1, 1).finish().has_value()) << "no segment";
  // Closing adds no segment of its own, so a lone point stays refused.
  EXPECT_FALSE(PathBuilder().move_to(1, 1).close().finish().has_value());
  EXPECT_FALSE(PathBuilder()
                   .move_to(1, 1)
                   .line_to(std::numeric_limits<float>::infinity(), 2)
                   .finish()
                   .has_value());
  EXPECT_TRUE(PathBuilder().rect(0, 0, 1, 1).finish().has_value());
  // A colour counts as grey when its three channels are equal.
  EXPECT_EQ(paint_of({7, 7, 7}).grey, true);
  EXPECT_EQ(paint_of({200, 0, 0}).grey, false);
}

}  // namespace
}  // namespace plyfold::report::pdf
