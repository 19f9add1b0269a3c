/*
 * Checks the built-in fonts against known sizes and metrics, then turns to small fonts made in
 * memory for cases the real files don't have. The real fonts are loaded once and shared by index,
 * from 0 for the regular face to 5 for the serif. The made fonts go through the same table and
 * character map lookups, either as a PdfFont filled in by hand or through the full reader, which
 * must refuse them.
 */
#include "report/pdf/doc/pdf_fonts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/ui/core/sfnt_writer.hpp"
#include "assets/embedded.hpp"

namespace plyfold::report::pdf {
namespace {

using app::ui::test::Bytes;
using app::ui::test::put16;
using app::ui::test::SfntTable;

// Loads on first use and keeps the fonts for the whole run. A failed load aborts, because a
// function that returns a reference has no way to report a fatal test failure.
const PdfFonts& fonts() {
  static const PdfFonts loaded = [] {
    auto f = load_pdf_fonts();
    if (!f) std::abort();
    return std::move(*f);
  }();
  return loaded;
}

// The order matters as much as the sizes, since other code picks a face by its index. Equal data
// pointers show that a loaded font refers to the embedded bytes, which must therefore outlive it.
TEST(PdfFonts, SixFilesOfTheirPublishedSizes) {
  const auto files = assets::built_in_fonts();
  ASSERT_EQ(files.size(), 6u);
  const std::vector<std::pair<std::string, std::size_t>> want = {
      {"SourceSans3-Regular.ttf", 431196},    {"SourceSans3-Semibold.ttf", 425904},
      {"SourceSans3-Bold.ttf", 428176},       {"SourceSans3-It.ttf", 315812},
      {"SourceSans3-SemiboldIt.ttf", 319172}, {"SourceSerif4-Semibold.ttf", 272088}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(files[i].name, want[i].first);
    EXPECT_EQ(files[i].bytes.size(), want[i].second);
    EXPECT_EQ(fonts().font(i).bytes.data(), files[i].bytes.data()) << "never copied";
  }
}

TEST(PdfFonts, MetricsOfEachFont) {
  // Widths are fractions of the em: 0.497 is 497 units of 1000. Within a face all ten digits share
  // one width, so columns of figures line up.
  const float digit[6] = {0.497f, 0.513f, 0.528f, 0.48f, 0.494f, 0.52f};
  for (std::size_t i = 0; i < 6; ++i) {
    const PdfFont& f = fonts().font(i);
    EXPECT_EQ(f.units_per_em, 1000.0f) << i;
    EXPECT_FLOAT_EQ(f.digit_width, digit[i]) << i;
    for (char32_t d = U'0'; d <= U'9'; ++d) {
      EXPECT_FLOAT_EQ(glyph_advance(f, cmap_glyph(f, d)), digit[i]) << i << " digit " << char(d);
    }
  }
  // Ascent and descent are fractions of the em too, with descent positive. At size 16, a descent
  // of 0.326 gives 5.216.
  EXPECT_FLOAT_EQ(16 * fonts().font(0).ascent, 16.0f);
  EXPECT_FLOAT_EQ(16 * fonts().font(0).descent, 5.216f);
  EXPECT_FLOAT_EQ(16 * fonts().font(5).ascent, 16.576f);
  EXPECT_FLOAT_EQ(16 * fonts().font(5).descent, 5.36f);
  EXPECT_FLOAT_EQ(glyph_advance(fonts().font(2), cmap_glyph(fonts().font(2), U'0')), 0.528f);
}

TEST(PdfFonts, GlyphLookupsAtTheEdges) {
  for (std::size_t i = 0; i < 6; ++i) {
    const PdfFont& f = fonts().font(i);
    EXPECT_EQ(cmap_glyph(f, U'\U0001F600'), std::nullopt) << "an emoji, font " << i;
    // Format 4 maps end with a segment for 0xFFFF, so this code point is found and gives glyph 0.
    // That differs from nullopt, which means that no segment covers the character.
    EXPECT_EQ(cmap_glyph(f, U'\uFFFF'), std::optional<std::uint16_t>(0)) << i;
    EXPECT_EQ(cmap_glyph(f, U'\u4E2D'), std::nullopt) << i;
    EXPECT_NE(cmap_glyph(f, U'A'), std::nullopt) << i;
  }
  // A range whose first character comes after its last is empty and gives 0.
  EXPECT_EQ(widest_advance(fonts().font(0), U'9', U'0'), 0.0f);
}

TEST(PdfFonts, ItalicFaces) {
  // Regular goes to 3, semibold and bold share 4, and an italic face maps to itself. The serif has
  // no italic and stays 5; an index past the last font falls back to 3.
  const std::vector<std::pair<std::uint64_t, std::uint64_t>> cases = {
      {0, 3}, {3, 3}, {1, 4}, {2, 4}, {4, 4}, {5, 5}, {6, 3}, {99, 3}};
  for (const auto& [upright, italic] : cases) EXPECT_EQ(italic_font(upright), italic) << upright;
}

// A format 4 subtable of the given segments (first, last, first glyph),
// ending with the 0xFFFF segment.
struct Segment {
  std::uint16_t first;
  std::uint16_t last;
  std::uint16_t glyph;
};
// Segments must come in rising order of last character, as the format requires. The length,
// language and search hints stay zero; only the format and the segment count are filled in.
Bytes format4_of(std::vector<Segment> segments) {
  segments.push_back({0xFFFF, 0xFFFF, 0});
  const auto n = static_cast<std::uint32_t>(segments.size());
  Bytes b;
  put16(b, 4);
  put16(b, 0);
  put16(b, 0);
  // The format stores twice the segment count, here with the closing segment included.
  put16(b, 2 * n);
  put16(b, 0);
  put16(b, 0);
  put16(b, 0);
  for (const Segment& s : segments) put16(b, s.last);
  put16(b, 0);
  for (const Segment& s : segments) put16(b, s.first);
  // The delta is added to the character modulo 65536. For 0xD7FF and glyph 1 it is 0x2802, and
  // 0xD7FF + 0x2802 = 0x10001, which wraps to 1.
  for (const Segment& s : segments) put16(b, static_cast<std::uint16_t>(s.glyph - s.first));
  // A zero range offset means that the glyph comes from the delta alone, so no glyph array
  // follows.
  for (std::uint32_t i = 0; i < n; ++i) put16(b, 0);
  return b;
}

// Finds the first table with the tag and gives its offset from the start of the font, or 0 when
// there is none.
std::uint64_t offset_of(const Bytes& font, std::string_view tag) {
  const std::size_t n = static_cast<std::size_t>(font[4]) << 8 | static_cast<std::size_t>(font[5]);
  for (std::size_t i = 0; i < n; ++i) {
    // The directory follows a 12-byte header in entries of 16 bytes: the tag first, the big-endian
    // offset in bytes 8 to 11.
    const std::size_t e = 12 + 16 * i;
    if (std::string(reinterpret_cast<const char*>(&font[e]), 4) != tag) continue;
    std::uint64_t v = 0;
    for (std::size_t k = 8; k < 12; ++k) v = v << 8 | static_cast<std::uint8_t>(font[e + k]);
    return v;
  }
  return 0;
}

TEST(PdfFonts, WidestAdvanceStepsOverTheSurrogates) {
  using namespace app::ui::test;
  const Bytes bytes = sfnt(
      {head_table(1000), hhea_table(900, -300, 4), hmtx_table({50, 100, 200, 900}),
       SfntTable{
           "cmap",
           cmap_bytes(
               {{0, 3,
                 format4_of({{0xD7FF, 0xD7FF, 1}, {0xD800, 0xDFFF, 3}, {0xE000, 0xE000, 2}})}})}});
  PdfFont font;
  font.bytes = bytes;
  font.units_per_em = 1000;
  font.h_metric_count = 4;
  font.hmtx_offset = *hmtx_offset(bytes);
  font.cmap_offset = *find_unicode_cmap(bytes, offset_of(bytes, "cmap"), 1);
  // The map does give the surrogates a glyph, the widest at 900 units. The next result of 0.2
  // instead of 0.9 therefore shows that the range was stepped over and not merely unmapped.
  EXPECT_EQ(cmap_glyph(font, 0xD800), std::optional<std::uint16_t>(3));
  EXPECT_FLOAT_EQ(widest_advance(font, 0xD7FF, 0xE000), 0.2f);
  EXPECT_FLOAT_EQ(widest_advance(font, 0xD7FF, 0xD7FF), 0.1f);
  // Glyphs past the last full metric share its advance; no glyph is entry 0.
  font.h_metric_count = 2;
  EXPECT_FLOAT_EQ(glyph_advance(font, 3), 0.1f);
  EXPECT_FLOAT_EQ(glyph_advance(font, std::nullopt), 0.05f);
  // One byte before the end leaves no room for a whole metric.
  font.hmtx_offset = bytes.size() - 1;
  EXPECT_EQ(glyph_advance(font, 1), 0.0f) << "outside the file";
}

TEST(PdfFonts, FilesThatDoNotRead) {
  using namespace app::ui::test;
  const auto cmap4 = SfntTable{"cmap", cmap_bytes({{3, 1, format4(U'0', U'9', 1)}})};
  const std::vector<std::uint16_t> advances(11, 500);
  Bytes truncated = sfnt(digit_font_tables(advances));
  truncated.resize(12 + 16 * 2);  // the directory stops after two entries
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"shorter than 6 bytes", Bytes(5)},
      {"empty", Bytes()},
      {"no hmtx", sfnt({head_table(1000), hhea_table(1000, -326, 11), cmap4})},
      {"format 12 only", sfnt({head_table(1000), hhea_table(1000, -326, 11), hmtx_table(advances),
                               SfntTable{"cmap", cmap_bytes({{3, 10, format12()}})}})},
      {"platform 1 only", sfnt({head_table(1000), hhea_table(1000, -326, 11), hmtx_table(advances),
                                SfntTable{"cmap", cmap_bytes({{1, 0, format4(U'0', U'9', 1)}})}})},
      {"truncated directory", truncated},
      {"no head", sfnt({hhea_table(1000, -326, 11), hmtx_table(advances), cmap4})},
      {"head too short", sfnt({SfntTable{"head", Bytes(10)}, hhea_table(1000, -326, 11),
                               hmtx_table(advances), cmap4})},
      {"not a built-in font's bytes", sfnt(digit_font_tables(advances))},
  };
  // Every case gives the same message whatever the cause, with only the file name changing. The
  // last font has all its tables and is still refused.
  for (const auto& [what, bytes] : cases) {
    const auto got = read_pdf_font(bytes, "Test.ttf");
    ASSERT_FALSE(got.has_value()) << what;
    EXPECT_EQ(got.error(), "Test.ttf: doesn't read as a TrueType font") << what;
  }
  EXPECT_EQ(read_pdf_font(Bytes(3), "SourceSerif4-Semibold.ttf").error(),
            "SourceSerif4-Semibold.ttf: doesn't read as a TrueType font");
}

TEST(PdfFonts, FirstOfATagWrittenTwice) {
  using namespace app::ui::test;
  const Bytes bytes = sfnt({hmtx_table({7}), head_table(1000), hmtx_table({9, 9})});
  // With three tables the directory ends at 12 + 48 = 60, where the first hmtx starts. The later
  // one would have a higher offset.
  EXPECT_EQ(hmtx_offset(bytes), std::optional<std::uint64_t>(12 + 16 * 3));
  // A cmap record pointing past the file is passed over for a later one.
  Bytes cmap = cmap_bytes({{0, 3, Bytes{}}, {3, 1, format4(U'0', U'9', 1)}});
  // Byte 8 is the top byte of the first record's offset, which now points far past the file.
  cmap[8] = std::byte{0x7F};
  const Bytes font = sfnt({SfntTable{"cmap", cmap}});
  const std::uint64_t at = offset_of(font, "cmap");
  // The header takes 4 bytes and the two records 16. The first subtable is empty, so the second
  // starts right there. A record count of 200 changes nothing, because the search ends at the
  // match.
  EXPECT_EQ(find_unicode_cmap(font, at, 2), std::optional<std::uint64_t>(at + 4 + 16));
  EXPECT_EQ(find_unicode_cmap(font, at, 200), std::optional<std::uint64_t>(at + 4 + 16));
  EXPECT_EQ(find_unicode_cmap(font, font.size() + 10, 2), std::nullopt);
}

TEST(PdfFontsDeath, SecondBorrowOfAListStops) {
  PdfFonts f;
  // Taking the list while it is already borrowed must end the process, so the second use can't go
  // unnoticed.
  EXPECT_DEATH(f.drawn_texts.borrow([&](auto&) { f.drawn_texts.take(); }), "");
}

}  // namespace
}  // namespace plyfold::report::pdf
