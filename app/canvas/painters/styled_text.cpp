/*
 * Turns a text and a plan style into a row of styled sections, and measures such a row with the
 * baked fonts. layout_styled_text takes family, size and letter spacing from the Theme, then makes
 * one section or hands over to tabular_digits_layout, which gives each digit a section of its own.
 * section_font finds the font and pixel size for a section, and measure_text_layout adds the
 * sections up from left to right. Digit widths are fractions of the text size; everything in a
 * section is in pixels.
 */
#include "app/canvas/painters/styled_text.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/store/files/title_text.hpp"
#include "base/arith.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Code points in a UTF-8 text: every byte that does not continue one.
std::size_t code_points(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 of "é" count as one
  // character and get letter spacing once.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

const ui::TypeStyle& plan_type_style(const ui::Theme& theme, std::uint8_t style) {
  return theme.styles[plan::draw::plan_text_style(style).screen_slot];
}

float styled_text_size(const ui::Theme& theme, const plan::draw::TextStyle& style) {
  // 1050 hundredths give 10.5 px.
  if (style.size) return static_cast<float>(*style.size) / 100.0f;
  return plan_type_style(theme, style.style).font.size;
}

TextLayout tabular_digits_layout(ui::FontFamily family, float size, float letter_spacing,
                                 const std::array<float, 10>& digit_widths, std::string_view text,
                                 ui::Color color) {
  const float cell =
      std::max(0.0f, *std::max_element(digit_widths.begin(), digit_widths.end())) * size;
  TextLayout layout;
  const auto section = [&](std::string run, float before) {
    layout.sections.push_back({std::move(run), family, size, letter_spacing, color, before});
  };
  std::string run;
  // Room owed by the last digit, paid as space before the next section. With a cell of 6 px and a
  // "1" of 4 px, each side gets 1 px: in "11" the first digit has 1 before it, the second 1 + 1 =
  // 2.
  float pending = 0;
  for (const char c : text) {
    if (!is_digit(c)) {
      run.push_back(c);
      continue;
    }
    if (!run.empty()) {
      section(std::exchange(run, {}), pending);
      pending = 0;
    }
    const float room =
        std::max(0.0f, cell - digit_widths[static_cast<std::size_t>(c - '0')] * size);
    const float pad = 0.5f * room;
    section(std::string(1, c), pending + pad);
    pending = pad;
  }
  if (!run.empty()) {
    section(std::move(run), pending);
  } else if (pending > 0) {
    // A text ending in a digit has no section left to carry the right-hand pad, so an empty one
    // does; without it "11" would measure 11 px instead of two cells, 12.
    section({}, pending);
  }
  return layout;
}

TextLayout layout_styled_text(const ui::Theme& theme, std::string_view text,
                              const plan::draw::TextStyle& style, ui::Color color) {
  const std::string plain = store::middle_dots_to_commas(text);
  const ui::TypeStyle& type = plan_type_style(theme, style.style);
  const bool italic = style.italic != 0;
  const ui::FontFamily family = italic ? type.italic_family : type.font.family;
  // The widths must come from the same family as the glyphs, or the digits would sit off centre in
  // their cells.
  const std::array<float, 10>& digits = italic ? type.italic_digit_widths : type.digit_widths;
  const float size = styled_text_size(theme, style);
  // Keeps the divisor above zero: a style of size 0 without letter spacing gets a spacing of 0,
  // not NaN.
  const float own = type.font.size > 0 ? type.font.size : FLT_MIN;
  const float spacing = type.letter_spacing * size / own;
  if (style.flag != 0) return tabular_digits_layout(family, size, spacing, digits, plain, color);
  TextLayout layout;
  layout.sections.push_back({plain, family, size, spacing, color, 0});
  return layout;
}

plan::draw::DrawSize styled_text_box_size(const ui::Theme& theme,
                                          const plan::draw::TextStyle& style, float width,
                                          float height) {
  const float size = styled_text_size(theme, style);
  const float wide = style.italic != 0 ? width + size / 8.0f : width;
  return {base::saturating_i64(std::ceil(wide)), base::saturating_i64(std::ceil(height))};
}

SectionFont section_font(const ui::FontTable& fonts, const TextSection& section) {
  const ui::FontEntry* entry = ui::font_entry_for(fonts, ui::FontId{section.family, section.size});
  if (!entry || !entry->font) return {};
  ImFont* font = entry->font;
  // Each entry holds a font of its own, so the entry found is the one
  // whose baked size scales the section's.
  if (entry->id.size > 0) return {font, section.size * font->FontSize / entry->id.size};
  return {font, section.size};
}

TextExtent measure_text_layout(const ui::FontTable& fonts, const TextLayout& layout) {
  TextExtent extent;
  for (const TextSection& s : layout.sections) {
    // Added before the font is looked up, so the space counts even when the section has no font.
    extent.width += s.space_before;
    const SectionFont f = section_font(fonts, s);
    if (!f.font) continue;
    const char* begin = s.text.data();
    const ImVec2 size = f.font->CalcTextSizeA(f.pixels, FLT_MAX, 0, begin, begin + s.text.size());
    extent.width += size.x + s.letter_spacing * static_cast<float>(code_points(s.text));
    extent.height = std::max(extent.height, size.y);
  }
  return extent;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
