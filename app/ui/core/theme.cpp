/*
 * Builds the light and dark colours, the type styles and the lengths of a Theme from the text of a
 * token file. load_theme_from parses the text and hands the parsed file, with one shared list of
 * faults, to the readers. A reader that meets a bad token adds a fault, returns a stand-by value
 * and lets the work go on, so one load reports the faults of many tokens together. The stand-by
 * values never reach a caller of load_theme_from, because a list that isn't empty at the end is
 * returned in place of the theme.
 */
#include "app/ui/core/theme.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "app/ui/core/contrast.hpp"
#include "app/ui/core/font_metrics.hpp"
#include "assets/embedded.hpp"
#include "base/json_scan.hpp"

namespace plyfold::app::ui {
inline namespace core {

// Ties the name of a token to the ThemeColors member it fills. theme_colors_from_tokens walks this
// list and writes through the member pointers, so a colour without a row here isn't read from the
// file. The names "room-fill", "hover", "room-hover" and "window-light" are also looked up among
// the opacities.
const std::array<ColorField, 50> theme_color_fields = {{
    {"plan", &ThemeColors::plan},
    {"room-fill", &ThemeColors::room_fill},
    {"hover", &ThemeColors::hover},
    {"room-hover", &ThemeColors::room_hover},
    {"page", &ThemeColors::page},
    {"panel", &ThemeColors::panel},
    {"subtle", &ThemeColors::subtle},
    {"border", &ThemeColors::border},
    {"row-border", &ThemeColors::row_border},
    {"plan-edge", &ThemeColors::plan_edge},
    {"ink", &ThemeColors::ink},
    {"muted", &ThemeColors::muted},
    {"lead", &ThemeColors::lead},
    {"accent", &ThemeColors::accent},
    {"accent-hover", &ThemeColors::accent_hover},
    {"accent-pressed", &ThemeColors::accent_pressed},
    {"accent-soft", &ThemeColors::accent_soft},
    {"on-accent", &ThemeColors::on_accent},
    {"toast-bg", &ThemeColors::toast_bg},
    {"toast-ink", &ThemeColors::toast_ink},
    {"toast-action", &ThemeColors::toast_action},
    {"plan-grid", &ThemeColors::plan_grid},
    {"plan-grid-5", &ThemeColors::plan_grid_5},
    {"room-fill-none", &ThemeColors::room_fill_none},
    {"room-fill-hard", &ThemeColors::room_fill_hard},
    {"wall", &ThemeColors::wall},
    {"wall-hatch", &ThemeColors::wall_hatch},
    {"plank", &ThemeColors::plank},
    {"door-bar", &ThemeColors::door_bar},
    {"window-light", &ThemeColors::window_light},
    {"furniture", &ThemeColors::furniture},
    {"room-name", &ThemeColors::room_name},
    {"room-sub", &ThemeColors::room_sub},
    {"start", &ThemeColors::start},
    {"mark-measured-text", &ThemeColors::mark_measured_text},
    {"mark-transition", &ThemeColors::mark_transition},
    {"mark-on", &ThemeColors::mark_on},
    {"mark-ish", &ThemeColors::mark_ish},
    {"mark-filled", &ThemeColors::mark_filled},
    {"mark-changed", &ThemeColors::mark_changed},
    {"ok-bg", &ThemeColors::ok_bg},
    {"ok-ink", &ThemeColors::ok_ink},
    {"field-border", &ThemeColors::field_border},
    {"this-one", &ThemeColors::this_one},
    {"this-one-edge", &ThemeColors::this_one_edge},
    {"warn-bg", &ThemeColors::warn_bg},
    {"warn-ring", &ThemeColors::warn_ring},
    {"warn-ink", &ThemeColors::warn_ink},
    {"warn-bar", &ThemeColors::warn_bar},
    {"warn-text", &ThemeColors::warn_text},
}};

namespace {

// A font size above this (or at or below 0) would ask the toolkit for a
// font it cannot bake.
constexpr float largest_font_size = 512;

// The twenty lengths with the table each is read from.
struct LengthToken {
  // Picks the table through section_table, and appears in the fault texts.
  std::string_view section;
  std::string_view name;
};
// The position in this list is the index into Theme::lengths, so moving a row changes which length
// a slot holds.
constexpr std::array<LengthToken, 20> length_tokens = {{
    {"spacing", "space-1"},     {"spacing", "space-2"},  {"spacing", "space-3"},
    {"spacing", "space-4"},     {"spacing", "space-6"},  {"spacing", "space-8"},
    {"radius", "radius-panel"}, {"radius", "radius-sm"}, {"radius", "radius-md"},
    {"radius", "radius-card"},  {"size", "control-h"},   {"size", "control-h-sm"},
    {"size", "control-h-lg"},   {"size", "row-h"},       {"size", "stroke-control"},
    {"size", "stroke-rule"},    {"size", "focus-ring"},  {"size", "focus-gap"},
    {"size", "toolbar-w"},      {"size", "side-w"},
}};

const std::string& pick(const Pair& p, ThemeKind kind) {
  return kind == ThemeKind::dark ? p.dark : p.light;
}

// The first token of that name wins. The pointer leads into the table and is good only while the
// parsed file lives.
const ColorToken* find_color(const ColorTable& table, std::string_view name) {
  for (const ColorToken& t : table.tokens) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

// Only "spacing" and "radius" are compared; another section name reads the size table.
const Table& section_table(const File& file, std::string_view section) {
  if (section == "spacing") return file.spacing;
  if (section == "radius") return file.radius;
  return file.size;
}

// A plain decimal number: an optional minus, digits, an optional point with
// digits; at least one digit. No exponent, no "inf" or "nan".
std::optional<float> decimal(std::string_view text) {
  // The shape is checked by hand first because std::from_chars takes "inf" and "nan" even in the
  // fixed format, and stops quietly at the first character it can't use. "14.5" is walked to its
  // end, while "1e3" stops at the "e" and is refused.
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // No digits at all covers an empty text, a lone "-" and a lone ".".
  if (digits == 0 || i != text.size()) return std::nullopt;
  float value = 0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // Digits alone can still be too large for a float, which from_chars reports through ec.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A number followed by the unit: "14.5px", "0.02em".
std::optional<float> with_unit(std::string_view value, std::string_view unit) {
  // A bare "px" passes this line, leaves an empty text and is then refused by decimal.
  if (value.size() < 2 || !value.ends_with(unit)) return std::nullopt;
  return decimal(value.substr(0, value.size() - unit.size()));
}

// The shortest text that reads back as the same float, so a fault says "2.5" and not a long tail
// of digits.
std::string shortest(float v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// The px rule: the token of that name in the section's table, as a length.
float read_px(const File& file, Faults& faults, std::string_view section, std::string_view name) {
  // The first token of that name decides: if its value isn't px, the search ends with a fault
  // instead of trying a later one. The 0 returned then is only a stand-by value.
  const Table& table = section_table(file, section);
  for (const Token& t : table.tokens) {
    if (t.name != name) continue;
    if (const auto v = with_unit(t.value, "px")) return *v;
    faults.push_back(std::string(section) + " " + std::string(name) + ": " + t.value + " isn't px");
    return 0;
  }
  faults.push_back(std::string(section) + " " + std::string(name) + ": missing");
  return 0;
}

const TypeToken* find_style(const File& file, std::string_view name) {
  for (const TypeGroup& g : file.type.groups) {
    for (const TypeToken& s : g.styles) {
      if (s.name == name) return &s;
    }
  }
  return nullptr;
}

// A font file that isn't found and one whose widths can't be read end in the same fault, with ten
// zero widths returned.
std::array<float, 10> digit_widths_of(FontFamily family, Faults& faults, std::string_view name) {
  const auto bytes = assets::font_file(font_file_name(family));
  if (bytes) {
    if (const auto widths = font_digit_widths(*bytes)) return *widths;
  }
  faults.push_back("type " + std::string(name) + ": digit widths unreadable in its font file");
  return {};
}

}  // namespace

// The monospace case leaves the switch for the last return, which also gives a value outside the
// enumerators a name. font_file_name is built the same way.
std::string_view font_family_name(FontFamily family) {
  switch (family) {
    case FontFamily::proportional:
      return "Source Sans 3 Regular";
    case FontFamily::semibold:
      return "Source Sans 3 Semibold";
    case FontFamily::bold:
      return "Source Sans 3 Bold";
    case FontFamily::italic:
      return "Source Sans 3 Italic";
    case FontFamily::semibold_italic:
      return "Source Sans 3 Semibold Italic";
    case FontFamily::serif_semibold:
      return "Source Serif 4 Semibold";
    case FontFamily::monospace:
      break;
  }
  return "Monospace";
}

std::string_view font_file_name(FontFamily family) {
  switch (family) {
    case FontFamily::proportional:
      return "SourceSans3-Regular.ttf";
    case FontFamily::semibold:
      return "SourceSans3-Semibold.ttf";
    case FontFamily::bold:
      return "SourceSans3-Bold.ttf";
    case FontFamily::italic:
      return "SourceSans3-It.ttf";
    case FontFamily::semibold_italic:
      return "SourceSans3-SemiboldIt.ttf";
    case FontFamily::serif_semibold:
      return "SourceSerif4-Semibold.ttf";
    case FontFamily::monospace:
      break;
  }
  // No file name is given for monospace; the styles built below choose among the other families.
  return {};
}

// Takes exactly "#" and six digits in either case, so a short form such as "#abc" is refused. In
// "#1A2b3C" the first pair is 1 and 10, which gives 1 * 16 + 10 = 26. Alpha is always 255, as
// opacity comes from tokens of its own.
std::optional<Color> parse_hex_color(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::array<std::uint8_t, 3> rgb{};
  for (std::size_t i = 0; i < 3; ++i) {
    const int hi = digit(text[1 + 2 * i]);
    const int lo = digit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    rgb[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Color{rgb[0], rgb[1], rgb[2], 255};
}

// Multiplies the channels by the opacity `a`; the alpha that c came with is ignored. The two ends
// return early with exact values.
Color premultiplied(Color c, std::uint8_t a) {
  if (a == 0) return {};
  if (a == 255) return {c.r, c.g, c.b, 255};
  const auto scale = [a](std::uint8_t v) {
    // Divides by 255 with rounding, using only divisions by 256. For v = 200 and a = 127, t is
    // 25400 + 128 = 25528, t / 256 is 99, and 25627 / 256 gives 100, the rounded value of 99.6.
    const unsigned t = unsigned{v} * a + 128;
    return static_cast<std::uint8_t>((t + t / 256) / 256);
  };
  return {scale(c.r), scale(c.g), scale(c.b), a};
}

// Follows aliases written as "{other-token}" until a value isn't one, then reads that as a hex
// colour. Each step takes the value of the same theme kind. Faults begin with the name first asked
// for, even when a later token in the chain is at fault.
Color read_color_token(const File& file, Faults& faults, std::string_view name, ThemeKind kind) {
  const std::string prefix = "color " + std::string(name) + ": ";
  const ColorToken* token = find_color(file.color, name);
  if (!token) {
    faults.push_back(prefix + std::string(name) + " missing");
    return {};
  }
  // A pointer moves along the chain, so no string is copied; it leads into `file`, which outlives
  // the loop.
  const std::string* value = &pick(token->value, kind);
  constexpr int most_steps = 4;
  for (int steps = 0;; ++steps) {
    const std::string_view v = *value;
    const bool alias = v.size() >= 2 && v.front() == '{' && v.back() == '}';
    if (!alias) break;
    // Four aliases may be followed and a fifth is a fault. The limit also ends a circle, such as
    // two tokens that name each other, which would otherwise loop for ever.
    if (steps == most_steps) {
      faults.push_back(prefix + "more than " + std::to_string(most_steps) + " steps");
      return {};
    }
    const std::string_view target = v.substr(1, v.size() - 2);
    const ColorToken* next = find_color(file.color, target);
    if (!next) {
      faults.push_back(prefix + std::string(target) + " missing");
      return {};
    }
    value = &pick(next->value, kind);
  }
  if (const auto c = parse_hex_color(*value)) return *c;
  faults.push_back(prefix + *value + " isn't #RRGGBB");
  return {};
}

// Reads a whole percentage with an optional plus sign and scales it to 0 to 255, rounding down:
// "12%" gives 12 * 255 / 100 = 30. A token that is missing or malformed falls through to the one
// fault at the end.
std::uint8_t read_opacity_token(const File& file, Faults& faults, std::string_view name,
                                ThemeKind kind) {
  if (const ColorToken* token = find_color(file.opacity, name)) {
    std::string_view v = pick(token->value, kind);
    if (v.size() >= 2 && v.back() == '%') {
      v.remove_suffix(1);
      if (!v.empty() && v.front() == '+') v.remove_prefix(1);
      unsigned percent = 0;
      bool whole = !v.empty();
      for (const char c : v) {
        // Stopping once percent is past 100 keeps a long row of digits from overflowing the
        // unsigned. "1000" still gets through the loop, and the test after it refuses it.
        if (c < '0' || c > '9' || percent > 100) {
          whole = false;
          break;
        }
        percent = percent * 10 + static_cast<unsigned>(c - '0');
      }
      if (whole && percent <= 100) return static_cast<std::uint8_t>(percent * 255 / 100);
    }
  }
  faults.push_back("opacity " + std::string(name) + ": missing or not 0% to 100%");
  return 0;
}

std::uint8_t read_line_width(const File& file, Faults& faults, std::string_view name) {
  const float px = read_px(file, faults, "size", name);
  // The range and whole number tests come before the cast, so the cast loses nothing. A token that
  // read_px has already faulted arrives here as 0 and gets a second fault.
  if (px >= 1 && px <= 8 && std::floor(px) == px) return static_cast<std::uint8_t>(px);
  faults.push_back("size " + std::string(name) + ": " + shortest(px) + " isn't a whole 1 to 8 px");
  return 0;
}

// Fills one kind's colours in an order that matters: the loop first writes the plain colours, then
// the lines after it derive others from them. The line widths don't depend on the kind, so a bad
// one is reported once for light and again for dark.
ThemeColors theme_colors_from_tokens(const File& file, Faults& faults, ThemeKind kind) {
  ThemeColors set;
  set.stroke_rule = read_line_width(file, faults, "stroke-rule");
  set.stroke_control = read_line_width(file, faults, "stroke-control");
  set.focus_ring = read_line_width(file, faults, "focus-ring");
  set.focus_gap = read_line_width(file, faults, "focus-gap");
  set.stroke_window = read_line_width(file, faults, "stroke-window");

  const std::uint8_t room_fill_opacity = read_opacity_token(file, faults, "room-fill", kind);
  const std::uint8_t hover_opacity = read_opacity_token(file, faults, "hover", kind);
  const std::uint8_t room_hover_opacity = read_opacity_token(file, faults, "room-hover", kind);
  const std::uint8_t window_light_opacity = read_opacity_token(file, faults, "window-light", kind);

  for (const ColorField& f : theme_color_fields) {
    set.*f.field = read_color_token(file, faults, f.token, kind);
  }

  set.is_dark = kind == ThemeKind::dark;
  // In the dark theme rooms are filled from the room colour, in the light one from the plan's. The
  // opacity is kept beside it in fill_opacity, and room_fill itself stays unmultiplied.
  set.fill_base = set.is_dark ? set.room_fill : set.plan;
  set.fill_opacity = room_fill_opacity;
  // These three replace the plain colours the loop wrote. Run before the loop, they would be
  // overwritten.
  set.hover = premultiplied(set.hover, hover_opacity);
  set.room_hover = premultiplied(set.room_hover, room_hover_opacity);
  set.window_light = premultiplied(set.window_light, window_light_opacity);
  // Takes the whole set, so it is called once the other fields are filled.
  set.laid_room_fill = room_fill_for_color(set, set.room_fill);
  return set;
}

// Turns one type token into a font, its italic partner, the digit widths of both and a letter
// spacing in pixels. A missing token gets a plain 14 px style and its fault, and no font file is
// read for it.
TypeStyle theme_type_styles(const File& file, Faults& faults, std::string_view name) {
  TypeStyle style;
  const std::string prefix = "type " + std::string(name) + ": ";
  const TypeToken* token = find_style(file, name);
  if (!token) {
    faults.push_back(prefix + "missing");
    style.font = {FontFamily::proportional, 14};
    style.italic_family = FontFamily::proportional;
    return style;
  }
  const auto size = with_unit(token->fontSize, "px");
  if (size && *size > 0 && *size <= largest_font_size) {
    style.font.size = *size;
  } else {
    faults.push_back(prefix + "size " + token->fontSize + " isn't px");
  }
  float em = 0;
  // Letter spacing is optional: a token without it keeps 0 and isn't a fault.
  if (token->letterSpacing) {
    if (const auto v = with_unit(*token->letterSpacing, "em")) {
      em = *v;
    } else {
      faults.push_back(prefix + "letter spacing " + *token->letterSpacing + " isn't em");
    }
  }
  const std::uint16_t weight = token->fontWeight;
  // Weights up to 500 take the regular family, 501 to 650 the semibold and the rest the bold, so
  // 400, 600 and 700 give one of each.
  style.font.family = weight < 501   ? FontFamily::proportional
                      : weight < 651 ? FontFamily::semibold
                                     : FontFamily::bold;
  style.digit_widths = digit_widths_of(style.font.family, faults, name);
  // There are two italics for three upright weights, so bold text is paired with the semibold
  // italic.
  style.italic_family = weight < 501 ? FontFamily::italic : FontFamily::semibold_italic;
  style.italic_digit_widths = digit_widths_of(style.italic_family, faults, name);
  // An em is the font's own size: 0.02em at 14 px comes to 0.28 px. The size must therefore be set
  // first.
  style.letter_spacing = style.font.size * em;
  return style;
}

std::expected<Theme, Faults> load_theme_from(std::string_view text) {
  auto file = parse_token_file(text);
  // Without a parsed file there is nothing to check further, so this fault is returned alone.
  if (!file) return std::unexpected(Faults{"tokens.json: " + base::json_error_text(file.error())});
  Faults faults;
  Theme theme;
  theme.light = theme_colors_from_tokens(*file, faults, ThemeKind::light);
  theme.dark = theme_colors_from_tokens(*file, faults, ThemeKind::dark);
  // Styles are stored by their position in style_token_names, as the lengths are by theirs in
  // length_tokens.
  for (std::size_t i = 0; i < style_token_names.size(); ++i) {
    theme.styles[i] = theme_type_styles(*file, faults, style_token_names[i]);
  }
  for (std::size_t i = 0; i < length_tokens.size(); ++i) {
    theme.lengths[i] = read_px(*file, faults, length_tokens[i].section, length_tokens[i].name);
  }
  if (!faults.empty()) return std::unexpected(std::move(faults));
  return theme;
}

// The same loading, fed with the design tokens from the program's assets.
std::expected<Theme, Faults> load_theme() { return load_theme_from(assets::design_tokens()); }

}  // namespace core
}  // namespace plyfold::app::ui
