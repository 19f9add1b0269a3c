#pragma once
// The built-in fonts handed to Dear ImGui, and the look that goes with them.
//
// Every family is baked at the theme's sizes (12, 13, 15, 16, 20, 30 px and
// 48 px for large or zoomed text), Semibold also at 14 and 22. ImGui sizes a
// font by ascent to descent, so each is baked at its em size times
// (ascender − descender) / units per em; its glyphs move down by its
// vertical offset factor times the em size. DejaVu Sans is merged under
// every font for the characters the Source cuts lack (block elements, the
// tick). The bytes are the embedded ones, never copied and never owned by
// the atlas. ImGui's own stb_truetype builder bakes them.
//
// ImGui's named text styles do not exist in ImGui itself; they are the
// `TextStyles` of the UiLook, which the App keeps with the two widget
// looks. Nothing here is process-wide: every ImGui pointer lives in the
// UiLook, which lives as long as the atlas it was built on.
//
// Interface thread only (ImGui's context is global).
#include <imgui.h>

#include <span>
#include <vector>

#include "app/ui/core/theme.hpp"
#include "app/ui/core/widget_look.hpp"

namespace plyfold::app::ui {
inline namespace core {

struct FontEntry {
  FontId id;
  ImFont* font = nullptr;  // owned by the atlas
};

struct FontTable {
  std::vector<FontEntry> entries;
};

// The font of that family and size; a family baked at another size gives
// its nearest size, a family not baked the first font. Null when empty.
ImFont* font_for(const FontTable& table, FontId id);
// The entry that font comes from; null when the table is empty.
const FontEntry* font_entry_for(const FontTable& table, FontId id);

// The sizes each family is baked at, and the extra Semibold sizes.
inline constexpr float baked_sizes[] = {12, 13, 15, 16, 20, 30, 48};
inline constexpr float extra_semibold_sizes[] = {14, 22};

// The glyph ranges every font is baked with (pairs, 0-terminated).
std::span<const ImWchar> built_in_glyph_ranges();

// The six families, in the order they are added.
std::span<const FontFamily> built_in_font_families();
// One family at every baked size (with the fallback merged), and the
// toolkit's monospace font: the parts of built_in_font_definitions.
std::vector<FontEntry> add_family_fonts(ImFontAtlas& atlas, FontFamily family);
FontEntry add_monospace_font(ImFontAtlas& atlas, const Theme& theme);

// Adds the six fonts at every baked size (with the fallback merged) and the
// toolkit's monospace font to the atlas, which the caller then builds.
// The first font added, and so ImGui's default, is Source Sans 3 Regular.
FontTable built_in_font_definitions(ImFontAtlas& atlas, const Theme& theme);

// The family of a built-in font number: 0 the proportional family, 1 to 5
// the named ones, any other number Source Sans 3 Semibold.
FontFamily font_family_by_number(int number);

// ImGui's five named text styles.
struct TextStyles {
  FontId small;
  FontId body;
  FontId button;
  FontId heading;
  FontId monospace;
};
TextStyles theme_text_styles(const Theme& theme);

struct UiLook {
  FontTable fonts;
  TextStyles text;
  WidgetLook light;
  WidgetLook dark;
  const WidgetLook& look(ThemeKind kind) const { return kind == ThemeKind::dark ? dark : light; }
  ImFont* font(FontId id) const { return font_for(fonts, id); }
};

// The font the theme's named text style is set in (its family and size).
inline ImFont* style_font(const UiLook& look, const Theme& theme, StyleName style) {
  return look.font(theme.style(style).font);
}

// Gives the current context the fonts (added to io.Fonts and built) and
// the light look; the dark one is kept beside it for use_widget_look.
UiLook install_fonts(ImGuiIO& io, const Theme& theme);

// The same over an atlas already built with built_in_font_definitions
// (shared by several contexts, as the tests do).
UiLook install_look(ImGuiIO& io, FontTable fonts, const Theme& theme);

}  // namespace core
}  // namespace plyfold::app::ui
