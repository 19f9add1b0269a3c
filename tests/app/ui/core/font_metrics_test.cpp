/*
 * Checks the readers of raw font files, for digit widths, vertical offset, line height and glyph
 * lookup, first on the embedded fonts and then on small fonts built byte by byte. The synthetic
 * fonts start from one readable set of tables, and each case removes, swaps or cuts one part. A
 * font that can't be read has to give nullopt, not a partial result or a read past the end, so the
 * damaged inputs go through Exact. The last test drives find_cmap_subtable directly, since its
 * choice of subtable decides which characters can be looked up at all.
 */
#include "app/ui/core/font_metrics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/ui/core/font_cmap.hpp"
#include "app/ui/core/sfnt_writer.hpp"
#include "assets/embedded.hpp"

namespace plyfold::app::ui {
namespace {

using test::Bytes;

// The bytes in a heap block of exactly their size, so that the sanitizer
// catches a read one past the end.
struct Exact {
  explicit Exact(const Bytes& b)
      : size(b.size()), data(new std::byte[std::max<std::size_t>(size, 1)]) {
    std::copy(b.begin(), b.end(), data.get());
  }
  // The view borrows the block, so the Exact has to outlive each use of it. That is why the tests
  // keep it in a named local.
  FontBytes span() const { return {data.get(), size}; }
  // Must stay declared before data: members are initialised in declaration order, and the
  // allocation reads size.
  std::size_t size;
  std::unique_ptr<std::byte[]> data;
};

TEST(FontMetrics, BuiltInFonts) {
  struct Row {
    std::string_view file;
    float digit;
    float offset;
  };
  const Row rows[] = {
      {"SourceSans3-Regular.ttf", 0.497f, -0.007f},
      {"SourceSans3-Semibold.ttf", 0.513f, -0.007f},
      {"SourceSans3-Bold.ttf", 0.528f, -0.007f},
      {"SourceSans3-It.ttf", 0.48f, -0.007f},
      {"SourceSans3-SemiboldIt.ttf", 0.494f, -0.007f},
      {"SourceSerif4-Semibold.ttf", 0.52f, -0.0155f},
  };
  // An ASSERT, because the loop indexes built_in_fonts() by row and would run past a shorter list.
  // The rows also fix the order of the list.
  ASSERT_EQ(assets::built_in_fonts().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.file);
    EXPECT_EQ(assets::built_in_fonts()[i].name, row.file);
    const auto bytes = assets::font_file(row.file);
    ASSERT_TRUE(bytes);
    const auto widths = font_digit_widths(*bytes);
    ASSERT_TRUE(widths);
    // One expected number serves all the digits of a font: they must have equal widths, in parts
    // of the em.
    for (const float w : *widths) EXPECT_FLOAT_EQ(w, row.digit);
    EXPECT_FLOAT_EQ(font_vertical_offset(*bytes).value(), row.offset);
  }
  // Line height is also a fraction of the em: at 13 units the sans comes to 13 * 1.326 = 17.238.
  EXPECT_FLOAT_EQ(font_line_height_per_em(*assets::font_file("SourceSans3-Regular.ttf")).value(),
                  1.326f);
  EXPECT_FLOAT_EQ(font_line_height_per_em(*assets::font_file("SourceSerif4-Semibold.ttf")).value(),
                  1.371f);
  EXPECT_EQ(assets::font_file("DejaVuSans.ttf"), std::nullopt);
  // Exact byte counts show that the whole file was embedded. Replacing a font file means updating
  // them.
  EXPECT_EQ(assets::built_in_fonts()[0].bytes.size(), 431196u);
  EXPECT_EQ(assets::built_in_fonts()[5].bytes.size(), 272088u);
}

// The block elements are not in the Source cuts (the tick is); the
// fallback has both.
TEST(FontMetrics, GlyphsTheSourceCutsLackComeFromTheFallback) {
  const FontBytes fallback = assets::fallback_font().bytes;
  for (const auto& file : assets::built_in_fonts()) {
    SCOPED_TRACE(file.name);
    // A missing character is nullopt, not glyph 0, so a caller can tell that it must turn to the
    // fallback.
    EXPECT_EQ(font_glyph_index(file.bytes, U'\u258F'), std::nullopt);
    for (const char32_t c : {U'\u2026', U'\u2013', U'\u2019', U'0', U'A'}) {
      EXPECT_TRUE(font_glyph_index(file.bytes, c));
    }
  }
  EXPECT_TRUE(font_glyph_index(fallback, U'\u258F'));
  EXPECT_TRUE(font_glyph_index(fallback, U'\u2713'));
  EXPECT_EQ(font_glyph_index(fallback, U'\U0001F600'), std::nullopt);
}

TEST(FontMetrics, SyntheticFonts) {
  // Eleven glyphs: glyph 0 with no advance, then the digits '0' to '9' as glyphs 1 to 10, each 500
  // wide. On an em of 1000 that reads back as 0.5.
  std::vector<std::uint16_t> advances(11, 500);
  advances[0] = 0;
  const auto tables = test::digit_font_tables(advances);
  // Builds the font anew without one table, so the directory stays consistent and the table is
  // truly absent, not just damaged.
  const auto without = [&](std::string_view tag) {
    std::vector<test::SfntTable> rest;
    for (const auto& t : tables) {
      if (t.tag != tag) rest.push_back(t);
    }
    return test::sfnt(rest);
  };
  // Relies on `cmap` being the last of the tables. The other replacements go by position too: 1 is
  // `hhea`, 2 is `OS/2` and 3 is `hmtx`.
  const auto with_cmap = [&](const Bytes& cmap) {
    auto copy = tables;
    copy.back().bytes = cmap;
    return test::sfnt(copy);
  };
  {
    const Exact whole(test::sfnt(tables));
    const auto widths = font_digit_widths(whole.span());
    ASSERT_TRUE(widths);
    for (const float w : *widths) EXPECT_FLOAT_EQ(w, 0.5f);
    EXPECT_FLOAT_EQ(font_vertical_offset(whole.span()).value(), -0.007f);
  }
  {
    // Glyphs past the full metrics share the last one's advance.
    auto short_metrics = tables;
    // Only 3 full metrics for 11 glyphs. '0' is glyph 1 and reads 400, '1' is glyph 2 and reads
    // 300, and '9' is glyph 10, past the list, so it takes the last advance, 300.
    short_metrics[1] = test::hhea_table(1000, -326, 3);
    short_metrics[3] = test::hmtx_table({0, 400, 300});
    const Exact font(test::sfnt(short_metrics));
    const auto widths = font_digit_widths(font.span());
    ASSERT_TRUE(widths);
    EXPECT_FLOAT_EQ((*widths)[0], 0.4f);
    EXPECT_FLOAT_EQ((*widths)[1], 0.3f);
    EXPECT_FLOAT_EQ((*widths)[9], 0.3f);
  }
  const Bytes whole = test::sfnt(tables);
  struct Case {
    std::string_view name;
    Bytes bytes;
  };
  // The cuts are counted from the file's layout: a header of 12 bytes, five directory records of
  // 16, then the tables. 40 bytes end inside the second record. The longer cut passes 56, 36 and
  // 96 bytes of tables and keeps 8 bytes of `hmtx`, room for two metrics of 4 bytes, where the
  // digits need glyphs up to 10.
  const Case unreadable[] = {
      {"no hmtx", without("hmtx")},
      {"no cmap", without("cmap")},
      {"no head", without("head")},
      {"format 12 only", with_cmap(test::cmap_bytes({{3, 10, test::format12()}}))},
      {"platform 1 only", with_cmap(test::cmap_bytes({{1, 0, test::format4(U'0', U'9', 1)}}))},
      {"digits without glyphs",
       with_cmap(test::cmap_bytes({{3, 1, test::format4(U'A', U'Z', 1)}}))},
      {"a truncated directory", Bytes(whole.begin(), whole.begin() + 40)},
      {"cut inside hmtx", Bytes(whole.begin(), whole.begin() + 12 + 16 * 5 + 56 + 36 + 96 + 8)},
      {"five bytes", Bytes(whole.begin(), whole.begin() + 5)},
      {"nothing", Bytes{}},
  };
  for (const Case& c : unreadable) {
    SCOPED_TRACE(c.name);
    const Exact font(c.bytes);
    EXPECT_EQ(font_digit_widths(font.span()), std::nullopt);
  }
  // The offset draws on three tables, and losing any one of them must give nullopt, not an offset
  // of zero that would look valid.
  for (const std::string_view tag : {"OS/2", "hhea", "head"}) {
    SCOPED_TRACE(tag);
    const Exact font(without(tag));
    EXPECT_EQ(font_vertical_offset(font.span()), std::nullopt);
  }
  {
    auto flat = tables;
    // Here the `OS/2` table is present but built with 0, which has to count as no offset as well.
    flat[2] = test::os2_table(0);
    const Exact font(test::sfnt(flat));
    EXPECT_EQ(font_vertical_offset(font.span()), std::nullopt);
  }
}

// Each case lays the `cmap` table at the start of the data (T = 0).
TEST(FontCmap, Search) {
  using test::CmapRecord;
  const Bytes f4 = test::format4(U'0', U'9', 1);
  // Just the format number and the length, 6 + 256 = 262. The glyph array is left out because the
  // search must pass over this subtable without reading its body.
  const Bytes f0 = [] {
    Bytes b;
    test::put16(b, 0);
    test::put16(b, 262);
    return b;
  }();
  // S of record i in a table made by cmap_bytes.
  const auto offset_of = [](const Bytes& cmap, std::size_t i) -> std::uint64_t {
    // The table header takes 4 bytes and each record 8: platform, encoding, then the offset in the
    // last 4. For record 1 that is 4 + 8 + 4 = 16, so bytes 16 to 19, high byte first.
    const std::size_t at = 4 + 8 * i + 4;
    return std::to_integer<std::uint64_t>(cmap[at]) << 24 |
           std::to_integer<std::uint64_t>(cmap[at + 1]) << 16 |
           std::to_integer<std::uint64_t>(cmap[at + 2]) << 8 |
           std::to_integer<std::uint64_t>(cmap[at + 3]);
  };
  // The winner is the index of the record whose subtable must be found; nullopt means that every
  // record is refused.
  struct Case {
    std::string_view name;
    std::vector<CmapRecord> records;
    std::optional<std::size_t> winner;
  };
  // A record counts only if both its platform pair and its subtable's format fit. (0, 4) is passed
  // over for holding format 12, while (3, 0) and (3, 10) are refused even with a good format 4
  // behind them.
  const Case cases[] = {
      {"format 0 skipped, then (0, 3)", {{1, 0, f0}, {0, 3, f4}}, 1},
      {"(3, 1) listed first wins", {{3, 1, f4}, {0, 3, f4}}, 0},
      {"format 12 skipped, then (3, 1)", {{0, 4, test::format12()}, {3, 1, f4}}, 1},
      {"(3, 0) refused", {{3, 0, f4}}, std::nullopt},
      {"(3, 10) refused", {{3, 10, f4}}, std::nullopt},
      {"(0, 0) accepted", {{0, 0, f4}}, 0},
      {"(0, 6) accepted", {{0, 6, f4}}, 0},
      {"(0, 65535) accepted", {{0, 0xFFFF, f4}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes cmap = test::cmap_bytes(c.records);
    const Exact data(cmap);
    const auto s = find_cmap_subtable(data.span(), 0, static_cast<std::uint32_t>(c.records.size()));
    if (c.winner) {
      EXPECT_EQ(s, offset_of(cmap, *c.winner));
    } else {
      EXPECT_EQ(s, std::nullopt);
    }
  }
  {
    const Bytes cmap = test::cmap_bytes({{3, 1, f4}});
    const Exact data(cmap);
    // The count given by the caller is a limit: with 0 the good record isn't looked at.
    EXPECT_EQ(find_cmap_subtable(data.span(), 0, 0), std::nullopt);
    // A count far past the records that fit: those past the end are
    // skipped without reading beyond the data.
    EXPECT_EQ(find_cmap_subtable(data.span(), 0, 60000), offset_of(cmap, 0));
    const Exact refused(test::cmap_bytes({{3, 0, f4}}));
    // With no record to accept, the search can't stop early and has to go through the whole false
    // count, past the end of the data.
    EXPECT_EQ(find_cmap_subtable(refused.span(), 0, 60000), std::nullopt);
    // A table that starts right at the end of the data has no room for even one record.
    EXPECT_EQ(find_cmap_subtable(data.span(), data.size, 1), std::nullopt);
  }
  {
    // S on the last byte of the data: the format number does not fit.
    Bytes cmap;
    // Written by hand: version 0, one record, platform 3, encoding 1, offset 12. The format number
    // would need bytes 12 and 13, and only byte 12 exists.
    test::put16(cmap, 0);
    test::put16(cmap, 1);
    test::put16(cmap, 3);
    test::put16(cmap, 1);
    test::put32(cmap, 12);
    cmap.push_back(std::byte{0});
    ASSERT_EQ(cmap.size(), 13u);
    const Exact data(cmap);
    EXPECT_EQ(find_cmap_subtable(data.span(), 0, 1), std::nullopt);
  }
  {
    // A subtable beyond the table's own length but inside the data is
    // followed: the directory's length of `cmap` is never consulted.
    const Bytes cmap = test::cmap_bytes({{3, 1, f4}});
    // Keeps only the 4 byte header and the single 8 byte record, so the directory states a length
    // of 12 for the table.
    std::vector<test::SfntTable> tables = {{"cmap", Bytes(cmap.begin(), cmap.begin() + 12)}};
    Bytes font = test::sfnt(tables);
    // The font header and one directory record put the table at 28. The subtable is appended right
    // behind its 12 bytes, so the record's offset still leads to it, at 28 + 12 = 40.
    const std::uint64_t t = 12 + 16;
    font.insert(font.end(), cmap.begin() + 12, cmap.end());
    const Exact data(font);
    EXPECT_EQ(find_cmap_subtable(data.span(), t, 1), t + 12);
  }
}

}  // namespace
}  // namespace plyfold::app::ui
