/*
 * Reads the built-in TrueType fonts and answers glyph and width questions about them.
 * `read_pdf_font` walks the table directory once and keeps offsets into the font's bytes, not
 * parsed tables; `cmap_glyph` and `glyph_advance` later read through those offsets, so the bytes
 * must outlive the font. Numbers are big-endian and go through bounds-checked readers that give
 * nothing outside the file. A character becomes a glyph by the cmap table, and the glyph a width
 * by the hmtx table.
 */
#include "report/pdf/doc/pdf_fonts.hpp"

#include <cmath>

#include "assets/embedded.hpp"

namespace plyfold::report::pdf {
inline namespace doc {
namespace {

using Bytes = std::span<const std::byte>;

// Subtracts only after `at` is known to be within the size, so a huge offset can't wrap round as
// `at + width` could.
bool inside(Bytes b, std::uint64_t at, std::uint64_t width) {
  return at <= b.size() && b.size() - at >= width;
}

// Does no check of its own; callers test the range with `inside` first.
std::uint8_t byte_at(Bytes b, std::uint64_t at) {
  return static_cast<std::uint8_t>(b[static_cast<std::size_t>(at)]);
}

std::optional<std::uint16_t> u16_at(Bytes b, std::uint64_t at) {
  if (!inside(b, at, 2)) return std::nullopt;
  return static_cast<std::uint16_t>(byte_at(b, at) << 8 | byte_at(b, at + 1));
}

std::optional<std::uint32_t> u32_at(Bytes b, std::uint64_t at) {
  const auto hi = u16_at(b, at);
  const auto lo = u16_at(b, at + 2);
  if (!hi || !lo) return std::nullopt;
  return static_cast<std::uint32_t>(*hi) << 16 | *lo;
}

// The offset of the first directory entry with that tag; nothing when no
// entry has it or the first one's offset field lies outside the file.
// Entries whose tag does not lie wholly in the file are not looked at.
std::optional<std::uint64_t> table_offset(Bytes b, std::string_view tag) {
  const auto count = u16_at(b, 4);
  if (!count) return std::nullopt;
  // Directory entries are 16 bytes long and start at byte 12, with the tag first and the table's
  // offset at byte 8 of the entry.
  for (std::uint64_t i = 0; i < *count; ++i) {
    const std::uint64_t entry = 12 + 16 * i;
    if (!inside(b, entry, 4)) continue;
    bool same = true;
    for (std::uint64_t k = 0; k < 4; ++k) {
      if (byte_at(b, entry + k) != static_cast<std::uint8_t>(tag[k])) same = false;
    }
    if (!same) continue;
    // The offset is not compared with the file size here; a table that lies outside shows up when
    // its fields are read.
    return u32_at(b, entry + 8);
  }
  return std::nullopt;
}

std::string unreadable(std::string_view file_name) {
  return std::string(file_name) + ": doesn't read as a TrueType font";
}

std::expected<PdfFont, std::string> read_built_in(std::size_t index) {
  const auto files = assets::built_in_fonts();
  return read_pdf_font(files[index].bytes, files[index].name);
}

}  // namespace

// An index out of range is a programming error and ends the program. The reference lives as long
// as this object.
const PdfFont& PdfFonts::font(std::uint64_t index) const {
  if (index >= pdf_font_count) std::abort();
  return fonts[static_cast<std::size_t>(index)];
}

std::expected<PdfFont, std::string> read_pdf_font(std::span<const std::byte> bytes,
                                                  std::string_view file_name) {
  const auto fail = [&] { return std::unexpected(unreadable(file_name)); };
  if (bytes.size() < 6) return fail();
  const auto head = table_offset(bytes, "head");
  const auto hhea = table_offset(bytes, "hhea");
  const auto cmap = table_offset(bytes, "cmap");
  if (!head || !hhea || !cmap) return fail();
  const auto upm = u16_at(bytes, *head + 18);
  const auto ascender = u16_at(bytes, *hhea + 4);
  const auto descender = u16_at(bytes, *hhea + 6);
  const auto metrics = u16_at(bytes, *hhea + 34);
  const auto records = u16_at(bytes, *cmap + 2);
  if (!upm || !ascender || !descender || !metrics || !records) return fail();
  const auto subtable = find_unicode_cmap(bytes, *cmap, *records);
  if (!subtable) return fail();
  const auto handle = writer_font(bytes);
  if (!handle) return fail();
  const auto hmtx = hmtx_offset(bytes);
  if (!hmtx) return fail();
  PdfFont font;
  font.pdf_font = *handle;
  font.bytes = bytes;
  font.hmtx_offset = *hmtx;
  font.h_metric_count = *metrics;
  font.cmap_offset = *subtable;
  font.units_per_em = static_cast<float>(*upm);
  // Both fields are signed, hence the casts, and the results are in ems. The descent is turned
  // positive: a raw 0xFE00 is -512, which at 2048 units per em gives 0.25.
  font.ascent = static_cast<float>(static_cast<std::int16_t>(*ascender)) / font.units_per_em;
  font.descent = -static_cast<float>(static_cast<std::int16_t>(*descender)) / font.units_per_em;
  // Has to come last, since it looks up glyphs and widths through the fields set above.
  font.digit_width = widest_advance(font, U'0', U'9');
  return font;
}

// Gives one result per index, in the order asked for, so one failing font does not hide the
// others.
std::array<std::expected<PdfFont, std::string>, 5> read_sans_fonts(
    std::array<std::uint8_t, 5> indices) {
  for (const std::uint8_t i : indices) {
    if (i > 4) std::abort();  // only the sans fonts are read here
  }
  return {read_built_in(indices[0]), read_built_in(indices[1]), read_built_in(indices[2]),
          read_built_in(indices[3]), read_built_in(indices[4])};
}

std::expected<PdfFonts, std::string> load_pdf_fonts() {
  auto sans = read_sans_fonts({0, 1, 2, 3, 4});
  auto serif = read_built_in(5);
  PdfFonts fonts;
  // The first failure wins, with the sans fonts checked in order before the serif, which takes
  // slot 5.
  for (std::size_t i = 0; i < 5; ++i) {
    if (!sans[i]) return std::unexpected(std::move(sans[i].error()));
    fonts.fonts[i] = *sans[i];
  }
  if (!serif) return std::unexpected(std::move(serif.error()));
  fonts.fonts[5] = *serif;
  return fonts;
}

std::optional<std::uint64_t> find_unicode_cmap(std::span<const std::byte> bytes,
                                               std::uint64_t cmap_offset,
                                               std::uint64_t record_count) {
  if (cmap_offset > bytes.size()) return std::nullopt;
  for (std::uint64_t i = 0; i < record_count; ++i) {
    const std::uint64_t record = cmap_offset + 4 + 8 * i;
    if (!inside(bytes, record, 8)) break;  // later records lie further out
    const std::uint16_t platform = *u16_at(bytes, record);
    const std::uint16_t encoding = *u16_at(bytes, record + 2);
    const std::uint32_t offset = *u32_at(bytes, record + 4);
    // Accepts platform 0 with whatever encoding, or platform 3 with encoding 1, which is Unicode
    // for Windows.
    if (platform != 0 && !(platform == 3 && encoding == 1)) continue;
    // The record's offset counts from the start of the cmap table. Only format 4 is taken, and a
    // subtable outside the file compares unequal to 4, so it is passed over as well.
    if (u16_at(bytes, cmap_offset + offset) != 4) continue;
    return cmap_offset + offset;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> hmtx_offset(std::span<const std::byte> bytes) {
  return table_offset(bytes, "hmtx");
}

std::optional<std::uint16_t> cmap_glyph(const PdfFont& font, char32_t c) {
  // Format 4 maps 16-bit characters only.
  if (c > 0xFFFF) return std::nullopt;
  const Bytes b = font.bytes;
  const std::uint64_t s = font.cmap_offset;
  const auto seg_x2 = u16_at(b, s + 6);
  if (!seg_x2) return std::nullopt;
  const std::uint64_t segments = *seg_x2 / 2;
  if (segments == 0) return std::nullopt;
  const std::uint64_t ends = s + 14;
  // The extra 2 skips a padding field after the end codes. With 3 segments the arrays start at 14,
  // 22, 28 and 34 bytes into the subtable.
  const std::uint64_t starts = ends + 2 * segments + 2;
  const std::uint64_t deltas = starts + 2 * segments;
  const std::uint64_t range_offsets = deltas + 2 * segments;
  for (std::uint64_t i = 0; i < segments; ++i) {
    const auto end = u16_at(b, ends + 2 * i);
    // Segments are sorted by end code, so the first one ending at or after the character is the
    // only one that can hold it; if it starts later, the character falls in a gap.
    if (!end || *end < c) continue;
    const auto start = u16_at(b, starts + 2 * i);
    const auto delta = u16_at(b, deltas + 2 * i);
    const std::uint64_t range_at = range_offsets + 2 * i;
    const auto range_offset = u16_at(b, range_at);
    if (!start || !delta || !range_offset) return std::nullopt;
    if (c < *start) return std::nullopt;
    // The sum is meant to wrap at 16 bits, which is how a negative delta is stored: character 65
    // with delta 0xFFC4 gives glyph 5.
    if (*range_offset == 0) return static_cast<std::uint16_t>(c + *delta);
    // The range offset counts in bytes from its own place in the file. An entry of 0 means no
    // glyph and is tested before the delta is added.
    const auto entry = u16_at(b, range_at + *range_offset + 2 * (c - *start));
    if (!entry || *entry == 0) return std::nullopt;
    return static_cast<std::uint16_t>(*entry + *delta);
  }
  return std::nullopt;
}

float glyph_advance(const PdfFont& font, std::optional<std::uint16_t> glyph) {
  std::uint64_t entry = 0;
  if (glyph) {
    // Glyphs past the last full entry share its advance: with 3 entries, glyph 7 uses entry 2.
    // Without a glyph the first entry is used.
    const std::uint64_t last = font.h_metric_count == 0 ? 0 : font.h_metric_count - 1;
    entry = *glyph < last ? *glyph : last;
  }
  const auto advance = u16_at(font.bytes, font.hmtx_offset + 4 * entry);
  if (!advance) return 0;
  return static_cast<float>(*advance) / font.units_per_em;
}

float widest_advance(const PdfFont& font, char32_t first, char32_t last) {
  float widest = 0;
  // The counter is wider than `char32_t`, so the loop ends even when `last` is its largest value.
  for (std::uint64_t c = first; c <= last; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
      // Jumps to the last surrogate; the loop's own step then moves on to 0xE000.
      c = 0xDFFF;
      continue;
    }
    const float advance = glyph_advance(font, cmap_glyph(font, static_cast<char32_t>(c)));
    if (!std::isnan(advance) && advance > widest) widest = advance;
  }
  return widest;
}

// An italic index maps to itself, so applying this twice changes nothing. The serif has no
// separate italic, and indices not named here get 3.
std::uint64_t italic_font(std::uint64_t index) {
  switch (index) {
    case 1:
    case 2:
    case 4:
      return 4;
    case 5:
      return 5;
    default:
      return 3;
  }
}

}  // namespace doc
}  // namespace plyfold::report::pdf
