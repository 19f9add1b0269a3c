#pragma once
// The interface's look as data, built once from the built-in design tokens
// before any window or toolkit context exists: thirteen type styles, a light
// and a dark colour set and twenty lengths. Every value read is checked and
// every fault gathered, so the program either has a whole Theme or the whole
// list of what is wrong with the tokens, in the order found.
//
// Nothing here touches the window toolkit: a style's font is a FontFamily
// that fonts.hpp maps to the toolkit's fonts. Colours are 8-bit RGBA and,
// where an opacity is folded in (hover, room-hover, window-light),
// premultiplied; conversion to the toolkit's straight alpha happens at the
// draw call (imgui_color.hpp).
//
// Built on the main thread; read-only afterwards, so any thread may read a
// Theme. The readers are pure functions.
#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/token_file.hpp"

namespace plyfold::app::ui {
inline namespace core {

// The token records, read by the assets library for the screen and paper.
using assets::ColorTable;
using assets::ColorToken;
using assets::File;
using assets::Pair;
using assets::parse_token_file;
using assets::Table;
using assets::Token;
using assets::TypeGroup;
using assets::TypeTable;
using assets::TypeToken;

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return {r, g, b, 255};
}

enum class ThemeKind : std::uint8_t { light, dark };

// The built-in font families. `proportional` is the toolkit's default
// family, Source Sans 3 Regular; `monospace` is the toolkit's own.
enum class FontFamily : std::uint8_t {
  proportional,
  semibold,
  bold,
  italic,
  semibold_italic,
  serif_semibold,
  monospace,
};

// "Source Sans 3 Regular", "Source Sans 3 Semibold", … "Source Serif 4
// Semibold"; "Monospace" for the toolkit's own.
std::string_view font_family_name(FontFamily family);

// The embedded font file behind a family ("SourceSans3-Regular.ttf", …);
// empty for monospace, which is the toolkit's own.
std::string_view font_file_name(FontFamily family);

struct FontId {
  FontFamily family = FontFamily::proportional;
  float size = 0;  // px
  friend bool operator==(const FontId&, const FontId&) = default;
};

struct TypeStyle {
  FontId font;
  FontFamily italic_family = FontFamily::proportional;
  std::array<float, 10> digit_widths{};         // of "0" to "9", in em
  std::array<float, 10> italic_digit_widths{};  // the same in the italic file
  float letter_spacing = 0;                     // px
  friend bool operator==(const TypeStyle&, const TypeStyle&) = default;
};

// The thirteen styles, in the Theme's order.
enum class StyleName : std::uint8_t {
  tick,
  small,
  body,
  strong,
  title,
  job_title,
  key,
  big,
  mark,
  room_name,
  room_sf,
  dimension,
  start,
};
inline constexpr std::array<std::string_view, 13> style_token_names = {
    "tick", "small", "body",      "strong",  "title",     "job-title", "key",
    "big",  "mark",  "room-name", "room-sf", "dimension", "start"};

// The twenty lengths, in the Theme's order.
enum class LengthName : std::uint8_t {
  space_1,
  space_2,
  space_3,
  space_4,
  space_6,
  space_8,
  radius_panel,
  radius_sm,
  radius_md,
  radius_card,
  control_h,
  control_h_sm,
  control_h_lg,
  row_h,
  stroke_control,
  stroke_rule,
  focus_ring,
  focus_gap,
  toolbar_w,
  side_w,
};

struct ThemeColors {
  std::vector<Color> palette;  // the open job's products; empty in the Theme

  Color page, panel, subtle, border, row_border, plan_edge, ink, muted, lead, accent, accent_hover,
      accent_pressed, accent_soft, on_accent, toast_bg, toast_ink, toast_action, plan, plan_grid,
      plan_grid_5, room_fill, room_fill_none, room_fill_hard, wall, wall_hatch, plank, door_bar,
      furniture, room_name, room_sub, start, mark_measured_text, mark_transition, mark_on, mark_ish,
      mark_filled, mark_changed, ok_bg, ok_ink, field_border, this_one, this_one_edge, warn_bg,
      warn_ring, warn_ink, warn_bar, warn_text;

  // Premultiplied by their opacity tokens; alpha is the opacity byte.
  Color hover, room_hover, window_light;

  Color laid_room_fill;  // room-fill laid over fill_base (contrast.hpp)
  Color fill_base;       // plan in the light set, room-fill in the dark set
  std::uint8_t fill_opacity = 0;
  bool is_dark = false;

  // Whole pixels.
  std::uint8_t stroke_rule = 0, stroke_control = 0, focus_ring = 0, focus_gap = 0,
               stroke_window = 0;

  friend bool operator==(const ThemeColors&, const ThemeColors&) = default;
};

// The colour fields by token name, in the order they are read.
struct ColorField {
  std::string_view token;
  Color ThemeColors::*field;
};
extern const std::array<ColorField, 50> theme_color_fields;

struct Theme {
  std::array<TypeStyle, 13> styles{};
  ThemeColors light;
  ThemeColors dark;
  std::array<float, 20> lengths{};

  const TypeStyle& style(StyleName s) const { return styles[static_cast<std::size_t>(s)]; }
  float length(LengthName n) const { return lengths[static_cast<std::size_t>(n)]; }
  const ThemeColors& colors(ThemeKind k) const { return k == ThemeKind::dark ? dark : light; }
};

using Faults = std::vector<std::string>;

// The Theme from the built-in tokens, or every fault text in the order
// found. When the JSON does not read, the one fault is "tokens.json: "
// and the reader's message with its place.
std::expected<Theme, Faults> load_theme();
// The same over any token text (tests, tools).
std::expected<Theme, Faults> load_theme_from(std::string_view text);

// The readers load_theme is made of; each appends its faults and gives 0
// (or its stated default) for a faulty value.
ThemeColors theme_colors_from_tokens(const File& file, Faults& faults, ThemeKind kind);
TypeStyle theme_type_styles(const File& file, Faults& faults, std::string_view name);
Color read_color_token(const File& file, Faults& faults, std::string_view name, ThemeKind kind);
std::uint8_t read_opacity_token(const File& file, Faults& faults, std::string_view name,
                                ThemeKind kind);
std::uint8_t read_line_width(const File& file, Faults& faults, std::string_view name);

// "#RRGGBB" exactly (either case), opaque; anything else is nothing.
std::optional<Color> parse_hex_color(std::string_view text);

// c × a / 255 rounded to nearest on each of red, green and blue, alpha a;
// a = 0 gives the clear colour, 255 the colour itself.
Color premultiplied(Color c, std::uint8_t a);

}  // namespace core
}  // namespace plyfold::app::ui
