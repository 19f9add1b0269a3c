/*
 * Reads glyph numbers, digit widths and line measures straight from the bytes of a TrueType or
 * OpenType font. A table is found by its tag in the directory, then its fields are read at fixed
 * offsets through the big-endian readers, which check each position against the whole data. A
 * missing table or a short read ends the call with nothing instead of a partial result. Lengths
 * are divided by the units per em, so callers get fractions of the font size.
 */
#include "app/ui/core/font_metrics.hpp"

#include "app/ui/core/font_cmap.hpp"

namespace plyfold::app::ui {
inline namespace core {
namespace {

// Compares by subtraction, because at + width could wrap for a huge position. With 10 bytes,
// position 9 leaves 1, too few for a width of 2.
bool inside(FontBytes font, std::uint64_t at, std::uint64_t width) {
  return at < font.size() && font.size() - at >= width;
}

// Unchecked: the caller must have passed the position through inside first.
std::uint8_t byte_at(FontBytes font, std::uint64_t at) {
  return static_cast<std::uint8_t>(font[static_cast<std::size_t>(at)]);
}

std::optional<std::uint16_t> units_per_em(FontBytes font) {
  const auto head = find_font_table(font, "head");
  if (!head) return std::nullopt;
  const auto upm = read_u16(font, head->offset + 18);
  // Callers divide by this value, so zero counts as unreadable.
  if (!upm || *upm == 0) return std::nullopt;
  return upm;
}

struct Vertical {
  std::int16_t ascender = 0;
  std::int16_t descender = 0;
};

std::optional<Vertical> hhea_vertical(FontBytes font) {
  const auto hhea = find_font_table(font, "hhea");
  if (!hhea) return std::nullopt;
  const auto ascender = read_i16(font, hhea->offset + 4);
  const auto descender = read_i16(font, hhea->offset + 6);
  if (!ascender || !descender) return std::nullopt;
  return Vertical{*ascender, *descender};
}

// The glyph of c in the format 4 subtable at s.
std::optional<std::uint16_t> format4_glyph(FontBytes font, std::uint64_t s, char32_t c) {
  // Format 4 holds 16-bit character codes only.
  if (c > 0xFFFF) return std::nullopt;
  const auto seg_x2 = read_u16(font, s + 6);
  if (!seg_x2) return std::nullopt;
  // The field stores twice the segment count. Four arrays of 16-bit values follow the 14-byte
  // header, with one padding word after the first: for 3 segments they start at s + 14, s + 22, s
  // + 28 and s + 34.
  const std::uint64_t segments = *seg_x2 / 2;
  const std::uint64_t ends = s + 14;
  const std::uint64_t starts = ends + 2 * segments + 2;
  const std::uint64_t deltas = starts + 2 * segments;
  const std::uint64_t range_offsets = deltas + 2 * segments;
  for (std::uint64_t i = 0; i < segments; ++i) {
    const auto end = read_u16(font, ends + 2 * i);
    if (!end) return std::nullopt;
    // Segments are sorted by end code, so the first one ending at or after c is the only one that
    // can hold it; if it starts after c, the character lies in a gap.
    if (*end < c) continue;
    const auto start = read_u16(font, starts + 2 * i);
    const auto delta = read_u16(font, deltas + 2 * i);
    const auto range_offset = read_u16(font, range_offsets + 2 * i);
    if (!start || !delta || !range_offset) return std::nullopt;
    if (*start > c) return std::nullopt;
    std::uint16_t glyph = 0;
    if (*range_offset == 0) {
      // The sum is meant to wrap at 65536, which lets a delta act as negative: character 65 with
      // delta 65500 gives glyph 29.
      glyph = static_cast<std::uint16_t>(c + *delta);
    } else {
      // The range offset counts bytes from its own word, not from the subtable's start; a
      // character 3 past the segment's start is read 6 bytes further on.
      const auto raw = read_u16(font, range_offsets + 2 * i + *range_offset + 2 * (c - *start));
      if (!raw) return std::nullopt;
      // A stored 0 means no glyph and must stay 0; adding the delta would turn it into a real
      // glyph number.
      glyph = *raw == 0 ? 0 : static_cast<std::uint16_t>(*raw + *delta);
    }
    if (glyph == 0) return std::nullopt;
    return glyph;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint16_t> read_u16(FontBytes font, std::uint64_t at) {
  if (!inside(font, at, 2)) return std::nullopt;
  return static_cast<std::uint16_t>(byte_at(font, at) << 8 | byte_at(font, at + 1));
}

std::optional<std::int16_t> read_i16(FontBytes font, std::uint64_t at) {
  const auto u = read_u16(font, at);
  if (!u) return std::nullopt;
  // The same 16 bits taken as two's complement: 0xFF38 gives -200, as descenders usually need.
  return static_cast<std::int16_t>(*u);
}

std::optional<std::uint32_t> read_u32(FontBytes font, std::uint64_t at) {
  if (!inside(font, at, 4)) return std::nullopt;
  // Widened before shifting, since a byte would otherwise become a signed int and a high bit
  // shifted by 24 would reach its sign.
  return static_cast<std::uint32_t>(byte_at(font, at)) << 24 |
         static_cast<std::uint32_t>(byte_at(font, at + 1)) << 16 |
         static_cast<std::uint32_t>(byte_at(font, at + 2)) << 8 |
         static_cast<std::uint32_t>(byte_at(font, at + 3));
}

std::optional<FontTableSpan> find_font_table(FontBytes font, std::string_view tag) {
  if (tag.size() != 4) return std::nullopt;
  const auto count = read_u16(font, 4);
  if (!count) return std::nullopt;
  for (std::uint64_t i = 0; i < *count; ++i) {
    // The directory's 16-byte records follow a 12-byte header. The check below covers a whole
    // record, which is why the two reads at the match are dereferenced untested.
    const std::uint64_t record = 12 + 16 * i;
    if (!inside(font, record, 16)) return std::nullopt;
    bool same = true;
    for (std::size_t k = 0; k < 4; ++k) {
      if (byte_at(font, record + k) != static_cast<std::uint8_t>(tag[k])) same = false;
    }
    if (!same) continue;
    return FontTableSpan{*read_u32(font, record + 8), *read_u32(font, record + 12)};
  }
  return std::nullopt;
}

std::optional<std::uint16_t> font_glyph_index(FontBytes font, char32_t c) {
  const auto cmap = find_font_table(font, "cmap");
  if (!cmap) return std::nullopt;
  const auto records = read_u16(font, cmap->offset + 2);
  if (!records) return std::nullopt;
  const auto s = find_cmap_subtable(font, cmap->offset, *records);
  if (!s) return std::nullopt;
  return format4_glyph(font, *s, c);
}

std::optional<std::array<float, 10>> font_digit_widths(FontBytes font) {
  const auto hhea = find_font_table(font, "hhea");
  const auto hmtx = find_font_table(font, "hmtx");
  if (!hhea || !hmtx || !find_font_table(font, "cmap")) return std::nullopt;
  const auto upm = units_per_em(font);
  const auto metrics = read_u16(font, hhea->offset + 34);
  // At least one full metric is needed, or the index of the last one below would wrap.
  if (!upm || !metrics || *metrics == 0) return std::nullopt;
  std::array<float, 10> widths{};
  for (char32_t d = U'0'; d <= U'9'; ++d) {
    const auto glyph = font_glyph_index(font, d);
    if (!glyph) return std::nullopt;
    // Glyphs past the last full metric share its advance.
    const std::uint64_t index = *glyph < *metrics ? *glyph : *metrics - 1u;
    // A full metric takes 4 bytes and begins with the advance.
    const auto advance = read_u16(font, hmtx->offset + 4 * index);
    if (!advance) return std::nullopt;
    widths[d - U'0'] = static_cast<float>(*advance) / static_cast<float>(*upm);
  }
  return widths;
}

std::optional<float> font_vertical_offset(FontBytes font) {
  const auto os2 = find_font_table(font, "OS/2");
  const auto vertical = hhea_vertical(font);
  const auto upm = units_per_em(font);
  if (!os2 || !vertical || !upm) return std::nullopt;
  const auto cap = read_i16(font, os2->offset + 88);
  if (!cap || *cap <= 0) return std::nullopt;
  // Twice the distance from the middle of the ascender-to-descender span to the middle of the
  // capitals. With cap height 700, ascender 1000, descender -200 and 1000 units per em, this is
  // -100 and the result -0.05.
  const float units = static_cast<float>(*cap) - static_cast<float>(vertical->ascender) -
                      static_cast<float>(vertical->descender);
  return units / 2.0f / static_cast<float>(*upm);
}

std::optional<float> font_line_height_per_em(FontBytes font) {
  const auto vertical = hhea_vertical(font);
  const auto upm = units_per_em(font);
  if (!vertical || !upm) return std::nullopt;
  // The descender is normally negative, so subtracting it adds its depth: 950 and -250 at 1000
  // units per em give 1.2.
  const float units =
      static_cast<float>(vertical->ascender) - static_cast<float>(vertical->descender);
  if (units <= 0) return std::nullopt;
  return units / static_cast<float>(*upm);
}

}  // namespace core
}  // namespace plyfold::app::ui
