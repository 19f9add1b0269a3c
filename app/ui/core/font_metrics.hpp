#pragma once
// Readers of the few numbers the interface needs from a TrueType file held
// in memory: the digits' advance widths (tabular figures), the offset that
// centres capitals in a line, the line height per em that the toolkit sizes
// its fonts by, and whether a character has a glyph.
//
// Every read is checked against the length of the whole file; a file that
// is short, truncated or lacks a table gives nothing, never a read out of
// bounds. Pure functions over the bytes; any thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace plyfold::app::ui {
inline namespace core {

using FontBytes = std::span<const std::byte>;

// Big-endian numbers at a byte position; nothing when any byte lies outside.
std::optional<std::uint16_t> read_u16(FontBytes font, std::uint64_t at);
std::optional<std::int16_t> read_i16(FontBytes font, std::uint64_t at);
std::optional<std::uint32_t> read_u32(FontBytes font, std::uint64_t at);

struct FontTableSpan {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

// The table of that four-letter tag in the file's table directory, the
// first of that tag; nothing when the directory does not hold it.
std::optional<FontTableSpan> find_font_table(FontBytes font, std::string_view tag);

// The glyph of a character through the file's format 4 character map
// (font_cmap.hpp); nothing for glyph 0 (missing) or an unreadable map.
std::optional<std::uint16_t> font_glyph_index(FontBytes font, char32_t c);

// The advance widths of "0" to "9" as fractions of the em; nothing when a
// table, a digit's glyph or a metric cannot be read.
std::optional<std::array<float, 10>> font_digit_widths(FontBytes font);

// (capital height − ascender − descender) / 2 / units per em, the share of
// the size by which glyphs move down to centre capitals; nothing when a
// table cannot be read or the capital height or units per em is not above 0.
std::optional<float> font_vertical_offset(FontBytes font);

// (ascender − descender) / units per em from `hhea` and `head`: the toolkit
// sizes a font by its ascent to descent, so a font meant at s px per em is
// baked at s times this.
std::optional<float> font_line_height_per_em(FontBytes font);

}  // namespace core
}  // namespace plyfold::app::ui
