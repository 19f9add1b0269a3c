#pragma once
// Plan texts laid out for the screen: a text in one of the six plan type
// styles of the Theme (mark, room-name, room-sf, small, dimension, start),
// at the style's size or another, upright or in its italic family, with
// the digits set as tabular figures when asked. The layout is a row of
// sections, each with its font, size, spacing, colour and the space before
// it; the canvas measures it with the toolkit's fonts and paints it.
//
// " · " reads as ", " before layout, so measuring and painting agree on
// the same text. Nothing here draws; the fonts are only borrowed.
// Interface thread (the toolkit's fonts); the layout record itself is a
// plain value.
#include <imgui.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/draw/basics/painter.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// One run of a laid-out text.
struct TextSection {
  std::string text;
  ui::FontFamily family = ui::FontFamily::proportional;
  float size = 0;            // px
  float letter_spacing = 0;  // px added after every character
  ui::Color color;
  float space_before = 0;  // px
  friend bool operator==(const TextSection&, const TextSection&) = default;
};

struct TextLayout {
  std::vector<TextSection> sections;
  friend bool operator==(const TextLayout&, const TextLayout&) = default;
};

// The Theme's type style behind a plan style byte (outside 0 … 5: mark).
const ui::TypeStyle& plan_type_style(const ui::Theme& theme, std::uint8_t style);

// The style's size in px: the given hundredths, else the style's own.
float styled_text_size(const ui::Theme& theme, const plan::draw::TextStyle& style);

// The text's digits each centred in a cell as wide as the widest digit,
// the rest of every digit's spare room put before what follows it.
TextLayout tabular_digits_layout(ui::FontFamily family, float size, float letter_spacing,
                                 const std::array<float, 10>& digit_widths, std::string_view text,
                                 ui::Color color);

TextLayout layout_styled_text(const ui::Theme& theme, std::string_view text,
                              const plan::draw::TextStyle& style, ui::Color color);

// The whole-pixel box of a laid-out text of that width and height: the
// width grown by an eighth of the size in italic, each side rounded up.
// NaN gives 0, a value past the 64-bit range the largest value.
plan::draw::DrawSize styled_text_box_size(const ui::Theme& theme,
                                          const plan::draw::TextStyle& style, float width,
                                          float height);

// A layout's size with the toolkit's fonts: the sections side by side,
// each as wide as its space before, its glyphs and its spacing; as high as
// its tallest section. A font missing from the table measures as nothing.
struct TextExtent {
  float width = 0, height = 0;
};
// The baked font a section is drawn with and the size to hand the toolkit:
// the fonts are baked by their ascent to descent, so a section of em size
// s is drawn at s times that font's line height per em.
struct SectionFont {
  ImFont* font = nullptr;
  float pixels = 0;
};
SectionFont section_font(const ui::FontTable& fonts, const TextSection& section);
TextExtent measure_text_layout(const ui::FontTable& fonts, const TextLayout& layout);

}  // namespace painters
}  // namespace plyfold::app::canvas
