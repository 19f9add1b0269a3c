/*
 * Turns the embedded font files into atlas fonts and answers which of them serves a given family
 * and size. For each family, the bytes supply their own metrics, which scale and shift every baked
 * size before it is added, and the resulting pointers are gathered in a FontTable. The atlas must
 * be built after the last font is added; install_fonts keeps that order and then hands the table
 * to install_look, which moves it into the UiLook that later lookups search.
 */
#include "app/ui/core/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "app/ui/core/font_metrics.hpp"
#include "assets/embedded.hpp"

namespace plyfold::app::ui {
inline namespace core {
namespace {

// ImGui keeps this pointer and reads the ranges when the atlas is built, so the array must have
// static storage.
constexpr ImWchar glyph_ranges[] = {
    0x0020, 0x00FF,  // Basic Latin and Latin-1
    0x2000, 0x206F,  // general punctuation: … ’ ‘ – —
    0x2190, 0x21FF,  // arrows: ↔ ↕
    0x2212, 0x2212,  // minus sign
    0x2580, 0x259F,  // block elements: ▏
    0x2713, 0x2713,  // check mark
    0,
};

// The position is the number font_family_by_number takes, and the first family supplies the
// table's first entry, so reordering changes both.
constexpr FontFamily built_in_families[] = {
    FontFamily::proportional, FontFamily::semibold,        FontFamily::bold,
    FontFamily::italic,       FontFamily::semibold_italic, FontFamily::serif_semibold,
};

// ImGui only reads the bytes; its API wants them writable.
void* font_data(std::span<const std::byte> bytes) { return const_cast<std::byte*>(bytes.data()); }

// ImGui 1.86 copies the bytes of a font it does not own, once per size.
// So the font is added as owned, which keeps the embedded bytes in place,
// and then disowned, so that the atlas never frees them.
ImFont* add_embedded(ImFontAtlas& atlas, std::span<const std::byte> bytes, float size_pixels,
                     ImFontConfig config) {
  config.FontDataOwnedByAtlas = true;
  ImFont* font = atlas.AddFontFromMemoryTTF(font_data(bytes), static_cast<int>(bytes.size()),
                                            size_pixels, &config, glyph_ranges);
  // AddFont appends its config, so back() is the one just added; no other font may be added in
  // between.
  atlas.ConfigData.back().FontDataOwnedByAtlas = false;
  return font;
}

ImFont* add_font(ImFontAtlas& atlas, FontFamily family, std::span<const std::byte> bytes,
                 float size) {
  // Ascender 1000, descender −250 and 1000 units per em give 1.25, so size 16 is baked at 20 px.
  // Unreadable metrics leave the size unscaled and the glyphs unshifted.
  const float line = font_line_height_per_em(bytes).value_or(1.0f);
  const float offset = font_vertical_offset(bytes).value_or(0.0f);
  ImFontConfig config;
  config.GlyphOffset.y = offset * size;
  const auto name = font_family_name(family);
  const std::size_t n = std::min(name.size(), sizeof config.Name - 1);
  std::memcpy(config.Name, name.data(), n);
  config.Name[n] = '\0';
  ImFont* font = add_embedded(atlas, bytes, size * line, config);

  const std::span<const std::byte> fallback = assets::fallback_font().bytes;
  ImFontConfig merge;
  // Merging goes into the font added last, so this must directly follow the main font.
  merge.MergeMode = true;
  // Merged glyphs stand on the main font's baseline; they move with it.
  merge.GlyphOffset.y = offset * size;
  // Scaled by the fallback's own line height, so that its em equals the main font's.
  add_embedded(atlas, fallback, size * font_line_height_per_em(fallback).value_or(1.0f), merge);
  return font;
}

}  // namespace

const FontEntry* font_entry_for(const FontTable& table, FontId id) {
  const FontEntry* best = nullptr;
  for (const FontEntry& e : table.entries) {
    if (e.id.family != id.family) continue;
    // The strict comparison keeps the earlier entry on a tie: with 13 and 15 baked in that order,
    // a request for 14 gets 13.
    if (!best || std::abs(e.id.size - id.size) < std::abs(best->id.size - id.size)) best = &e;
  }
  if (best) return best;
  return table.entries.empty() ? nullptr : &table.entries.front();
}

ImFont* font_for(const FontTable& table, FontId id) {
  const FontEntry* entry = font_entry_for(table, id);
  return entry ? entry->font : nullptr;
}

// The span includes the terminating zero.
std::span<const ImWchar> built_in_glyph_ranges() { return glyph_ranges; }

std::span<const FontFamily> built_in_font_families() { return built_in_families; }

std::vector<FontEntry> add_family_fonts(ImFontAtlas& atlas, FontFamily family) {
  std::vector<FontEntry> entries;
  const auto bytes = assets::font_file(font_file_name(family));
  // A family without an embedded file adds nothing, and lookups for it then fall to the table's
  // first entry.
  if (!bytes) return entries;
  std::vector<float> sizes(std::begin(baked_sizes), std::end(baked_sizes));
  if (family == FontFamily::semibold) {
    sizes.insert(sizes.end(), std::begin(extra_semibold_sizes), std::end(extra_semibold_sizes));
  }
  for (const float size : sizes) {
    entries.push_back({{family, size}, add_font(atlas, family, *bytes, size)});
  }
  return entries;
}

FontEntry add_monospace_font(ImFontAtlas& atlas, const Theme& theme) {
  ImFontConfig mono;
  // The same size as the monospace style in theme_text_styles, so that style finds an exact match.
  mono.SizePixels = theme.style(StyleName::small).font.size;
  return {{FontFamily::monospace, mono.SizePixels}, atlas.AddFontDefault(&mono)};
}

FontTable built_in_font_definitions(ImFontAtlas& atlas, const Theme& theme) {
  FontTable table;
  for (const FontFamily family : built_in_families) {
    const std::vector<FontEntry> entries = add_family_fonts(atlas, family);
    table.entries.insert(table.entries.end(), entries.begin(), entries.end());
  }
  table.entries.push_back(add_monospace_font(atlas, theme));
  return table;
}

FontFamily font_family_by_number(int number) {
  // Numbers 0 to 5 index the array; −1 or 6 gives semibold.
  if (number >= 0 && number < static_cast<int>(std::size(built_in_families))) {
    return built_in_families[number];
  }
  return FontFamily::semibold;
}

TextStyles theme_text_styles(const Theme& theme) {
  return {theme.style(StyleName::small).font, theme.style(StyleName::body).font,
          theme.style(StyleName::strong).font, theme.style(StyleName::title).font,
          FontId{FontFamily::monospace, theme.style(StyleName::small).font.size}};
}

UiLook install_look(ImGuiIO& io, FontTable fonts, const Theme& theme) {
  UiLook look{std::move(fonts), theme_text_styles(theme),
              theme_widget_look(theme, ThemeKind::light),
              theme_widget_look(theme, ThemeKind::dark)};
  // Looked up through `look` because `fonts` has already been moved from.
  io.FontDefault = look.font(look.text.body);
  use_widget_look(look.light);
  return look;
}

UiLook install_fonts(ImGuiIO& io, const Theme& theme) {
  FontTable fonts = built_in_font_definitions(*io.Fonts, theme);
  io.Fonts->Build();
  return install_look(io, std::move(fonts), theme);
}

}  // namespace core
}  // namespace plyfold::app::ui
