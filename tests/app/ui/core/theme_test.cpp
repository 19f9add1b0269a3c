/*
 * Checks the loader that turns design token text into a theme with a light and a dark colour set,
 * type styles and lengths. The tests of values read the built-in theme and compare it with
 * literals, so a change to the token file must be matched here. The tests of faults take a copy of
 * the embedded token text, replace one exact piece of it and load the result, then compare the
 * whole list of fault texts, order and repeats included. Because those edits match the text
 * character for character, even a change of spacing in the token file can break them. The last
 * tests call the hex parser, the token file parser and the type style reader directly.
 */
#include "app/ui/core/theme.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/contrast.hpp"
#include "assets/embedded.hpp"
#include "ui_fixtures.hpp"

namespace plyfold::app::ui {
namespace {

using test::built_in_theme;
using test::hex;

std::string tokens() { return std::string(assets::design_tokens()); }

// The token text with one exact piece replaced (it must stand there once).
std::string edited(std::string text, std::string_view from, std::string_view to) {
  // Both checks are non-fatal, so when the piece is absent the text comes back unchanged and the
  // test goes on. In that case at + 1 wraps round to 0 and the second search finds nothing either,
  // so one failure is reported and not two.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// An empty list stands for a successful load, which lets a case that should load cleanly sit in
// the same table as the failing ones with {} as its expected faults.
Faults faults_of(const std::string& text) {
  const auto theme = load_theme_from(text);
  if (theme) return {};
  return theme.error();
}

TEST(Theme, BuiltInTokensGiveNoFault) {
  const auto theme = load_theme();
  // The message after << is evaluated only when the check fails, so error() isn't touched on a
  // theme that loaded.
  ASSERT_TRUE(theme.has_value()) << theme.error().front();
}

// Every colour of both sets equals the token table with aliases resolved;
// the three with an opacity are compared premultiplied.
TEST(Theme, ColoursAreTheTokenTable) {
  struct Row {
    std::string_view token, light, dark;
  };
  // These are the values after aliases are followed. The ink row, for example, repeats the two
  // values of graphite, so changing graphite in the token file means changing the rows for ink,
  // room-name, start and mark-measured-text, and the dark side of warn-text.
  const Row rows[] = {
      {"page", "#E4E7EA", "#1F2328"},
      {"panel", "#F7F8F9", "#2A2F36"},
      {"subtle", "#EEF0F2", "#252A30"},
      {"border", "#7A838D", "#7A8189"},
      {"row-border", "#B4BBC3", "#505862"},
      {"plan-edge", "#C9CED4", "#3B424B"},
      {"ink", "#1D2329", "#E3E6EA"},
      {"muted", "#56606B", "#9AA3AE"},
      {"lead", "#7A838D", "#7F8893"},
      {"accent", "#1F5C99", "#5AA7F0"},
      {"accent-hover", "#1A4F84", "#7DB9F3"},
      {"accent-pressed", "#15416D", "#4893DA"},
      {"accent-soft", "#DCE6EE", "#22374B"},
      {"on-accent", "#FFFFFF", "#10161F"},
      {"toast-bg", "#1D2329", "#E3E6EA"},
      {"toast-ink", "#FFFFFF", "#1D2329"},
      {"toast-action", "#A6C0EC", "#1F5C99"},
      {"plan", "#FBFBF8", "#1B1F23"},
      {"plan-grid", "#EDEEEA", "#23282E"},
      {"plan-grid-5", "#DFE2DF", "#2D333A"},
      {"room-fill", "#DDCBA0", "#2C3640"},
      {"room-fill-none", "#EEF0F2", "#252A30"},
      {"room-fill-hard", "#DDE4EB", "#27303A"},
      {"wall", "#5E6873", "#8A939E"},
      {"wall-hatch", "#A3ABB4", "#5E6873"},
      {"plank", "#B9A98A", "#9AA6B2"},
      {"door-bar", "#56606B", "#9AA3AE"},
      {"furniture", "#E4EAF0", "#404954"},
      {"room-name", "#1D2329", "#E3E6EA"},
      {"room-sub", "#56606B", "#9AA3AE"},
      {"start", "#1D2329", "#E3E6EA"},
      {"mark-measured-text", "#1D2329", "#E3E6EA"},
      {"mark-transition", "#1F5E57", "#7DCFC3"},
      {"mark-on", "#8A5A1C", "#EEC98E"},
      {"mark-ish", "#47367A", "#B8A2EE"},
      {"mark-filled", "#AC3520", "#F0907A"},
      {"mark-changed", "#1F5C99", "#5AA7F0"},
      {"ok-bg", "#E4EFE8", "#16291D"},
      {"ok-ink", "#2E6B45", "#7CC79A"},
      {"field-border", "#56606B", "#9AA3AE"},
      {"this-one", "#E3B341", "#5AA7F0"},
      {"this-one-edge", "#8A6A00", "#7DB9F3"},
      {"warn-bg", "#FBEEDF", "#2A2F36"},
      {"warn-ring", "#E3BE98", "#7A8189"},
      {"warn-ink", "#7E3A12", "#F3B27A"},
      {"warn-bar", "#E3BE98", "#F3B27A"},
      {"warn-text", "#7E3A12", "#E3E6EA"},
  };
  // The 3 are hover, room_hover and window_light, checked below the loop. A colour field added to
  // the theme without a row here fails this count.
  EXPECT_EQ(std::size(rows) + 3, theme_color_fields.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.token);
    const ColorField* field = nullptr;
    for (const ColorField& f : theme_color_fields) {
      if (f.token == row.token) field = &f;
    }
    // Must be fatal: the next lines dereference the pointer, which stays null when no field
    // carries the row's token name.
    ASSERT_NE(field, nullptr);
    // The arrow binds tighter than .*, so this reads the member of the set that the found entry
    // points to.
    EXPECT_EQ(built_in_theme().light.*field->field, hex(row.light));
    EXPECT_EQ(built_in_theme().dark.*field->field, hex(row.dark));
  }
  // Opacities arrive as bytes cut down, not rounded: the light hover is 45%, and 0.45 × 255 =
  // 114.75 gives 114. Likewise the light room-hover of 70% is 178.5 and gives 178.
  const ThemeColors& l = built_in_theme().light;
  const ThemeColors& d = built_in_theme().dark;
  EXPECT_EQ(l.hover, premultiplied(hex("#E3B341"), 114));
  EXPECT_EQ(d.hover, premultiplied(hex("#E3E6EA"), 45));
  EXPECT_EQ(l.room_hover, premultiplied(hex("#F8EAB0"), 178));
  EXPECT_EQ(d.room_hover, hex("#22374B"));  // 100 %: the colour itself
  EXPECT_EQ(l.window_light, premultiplied(hex("#E3B341"), 76));
  EXPECT_EQ(d.window_light, premultiplied(hex("#F2E6C2"), 20));
  // Alpha is compared with plain numbers as well, so these lines don't depend on what
  // premultiplied() puts there.
  EXPECT_EQ(l.hover.a, 114);
  EXPECT_EQ(d.hover.a, 45);
  EXPECT_EQ(l.room_hover.a, 178);
  EXPECT_EQ(d.room_hover.a, 255);
  EXPECT_EQ(l.window_light.a, 76);
  EXPECT_EQ(d.window_light.a, 20);
  // The opacity of the room fill is kept as a byte of its own; room_fill itself is compared as an
  // opaque colour in the table above.
  EXPECT_EQ(l.fill_opacity, 127);
  EXPECT_EQ(d.fill_opacity, 89);
}

TEST(Theme, DerivedFieldsOfBothSets) {
  const ThemeColors& l = built_in_theme().light;
  const ThemeColors& d = built_in_theme().dark;
  // The light value is room_fill laid over plan at fill_opacity 127. For red, 221 × 127/255 + 251
  // × 128/255 comes to 236, which is EC. In the dark set the base is room_fill itself, so mixing
  // changes nothing and the result equals the token's colour.
  EXPECT_EQ(l.laid_room_fill, hex("#ECE3CC"));
  EXPECT_EQ(d.laid_room_fill, hex("#2C3640"));
  EXPECT_EQ(l.fill_base, l.plan);
  EXPECT_EQ(d.fill_base, d.room_fill);
  EXPECT_FALSE(l.is_dark);
  EXPECT_TRUE(d.is_dark);
  EXPECT_TRUE(l.palette.empty() && d.palette.empty());
  // Stroke sizes have one value for both sets, yet each set holds its own copy.
  for (const ThemeColors* set : {&l, &d}) {
    EXPECT_EQ(set->stroke_rule, 2);
    EXPECT_EQ(set->stroke_control, 2);
    EXPECT_EQ(set->focus_ring, 2);
    EXPECT_EQ(set->focus_gap, 1);
    EXPECT_EQ(set->stroke_window, 1);
  }
}

TEST(Theme, PremultipliedRounding) {
  EXPECT_EQ(premultiplied(hex("#FFFFFF"), 0), Color{});
  EXPECT_EQ(premultiplied(hex("#102030"), 255), hex("#102030"));
  // Channels round to the nearest whole number, unlike opacities: 128 × 127/255 = 63.75 gives 64,
  // and 1 × 127/255 = 0.498 gives 0.
  EXPECT_EQ(premultiplied(hex("#FF8001"), 127), (Color{127, 64, 0, 127}));
  EXPECT_EQ(premultiplied(hex("#E3B341"), 114), (Color{101, 80, 29, 114}));
}

TEST(Theme, StylesSizesAndFamilies) {
  struct Row {
    StyleName style;
    float size;
    FontFamily family, italic;
  };
  const auto S = FontFamily::semibold;
  const auto R = FontFamily::proportional;
  const auto SI = FontFamily::semibold_italic;
  const auto I = FontFamily::italic;
  // The italic family follows the upright one: proportional goes with italic, semibold with
  // semibold italic. The bold room_name takes semibold italic too.
  const Row rows[] = {
      {StyleName::tick, 13, S, SI},   {StyleName::small, 12, R, I},
      {StyleName::body, 13, R, I},    {StyleName::strong, 13, S, SI},
      {StyleName::title, 15, S, SI},  {StyleName::job_title, 16, S, SI},
      {StyleName::key, 20, S, SI},    {StyleName::big, 30, S, SI},
      {StyleName::mark, 13, S, SI},   {StyleName::room_name, 16, FontFamily::bold, SI},
      {StyleName::room_sf, 13, R, I}, {StyleName::dimension, 13, S, SI},
      {StyleName::start, 13, S, SI},
  };
  for (const Row& row : rows) {
    const TypeStyle& s = built_in_theme().style(row.style);
    SCOPED_TRACE(style_token_names[static_cast<std::size_t>(row.style)]);
    EXPECT_EQ(s.font, (FontId{row.family, row.size}));
    EXPECT_EQ(s.italic_family, row.italic);
    EXPECT_EQ(s.letter_spacing, 0);
  }
  // Samples from both digit tables. Upright and italic widths differ within one style, as
  // room_name's 0.528 and 0.494 at the same index show, so one table can't stand in for the other.
  EXPECT_FLOAT_EQ(built_in_theme().style(StyleName::body).digit_widths[0], 0.497f);
  EXPECT_FLOAT_EQ(built_in_theme().style(StyleName::body).italic_digit_widths[9], 0.48f);
  EXPECT_FLOAT_EQ(built_in_theme().style(StyleName::room_name).digit_widths[5], 0.528f);
  EXPECT_FLOAT_EQ(built_in_theme().style(StyleName::room_name).italic_digit_widths[5], 0.494f);
  EXPECT_FLOAT_EQ(built_in_theme().style(StyleName::tick).digit_widths[1], 0.513f);
}

TEST(Theme, Lengths) {
  // Compared as a whole array, so the order counts too: a length put in the middle shifts all that
  // follow it. The 300 in the last place is what side_w must look up.
  const std::array<float, 20> want = {4,  8,  12, 16, 24, 32, 0, 2, 3,  3,
                                      32, 28, 40, 64, 2,  2,  2, 1, 56, 300};
  EXPECT_EQ(built_in_theme().lengths, want);
  EXPECT_EQ(built_in_theme().length(LengthName::side_w), 300);
}

TEST(Theme, FaultsOfEditedTokens) {
  // Every colour token that aliases graphite fails in each set where it does.
  const Faults graphite_gone = faults_of(edited(
      tokens(),
      R"(      {"name": "graphite", "value": {"light": "#1D2329", "dark": "#E3E6EA"}, "usage": "palette: ink"},
)",
      ""));
  // The light set's four faults come first, then the dark set's five. The texts don't name the
  // set, so the same four appear twice; warn-text appears once because it aliases graphite in the
  // dark set alone.
  const Faults want_graphite = {
      "color ink: graphite missing",       "color room-name: graphite missing",
      "color start: graphite missing",     "color mark-measured-text: graphite missing",
      "color ink: graphite missing",       "color room-name: graphite missing",
      "color start: graphite missing",     "color mark-measured-text: graphite missing",
      "color warn-text: graphite missing",
  };
  EXPECT_EQ(graphite_gone, want_graphite);

  struct Case {
    std::string_view name;
    std::string text;
    Faults want;
  };
  // Just the light value is replaced, so a faulty page colour is reported once and not once for
  // each set.
  const std::string page_light = R"("name": "page", "value": {"light": "{ground}")";
  // With page pointing at c1, the steps are page to c1, c1 to c2, c2 to c3 and c3 to c4, where a
  // plain colour ends the chain: four in all. Starting from c0 adds a fifth.
  const std::string chain4 = R"({"name": "c1", "value": {"light": "{c2}", "dark": "#000000"}},)"
                             R"({"name": "c2", "value": {"light": "{c3}", "dark": "#000000"}},)"
                             R"({"name": "c3", "value": {"light": "{c4}", "dark": "#000000"}},)"
                             R"({"name": "c4", "value": {"light": "#123456", "dark": "#000000"}},)";
  const std::string chain5 =
      R"({"name": "c0", "value": {"light": "{c1}", "dark": "#000000"}},)" + chain4;
  // Puts tokens directly before graphite's entry. The extra text must end in a comma, as both
  // chains do, or the result isn't valid JSON.
  const auto first_token = [&](const std::string& extra) {
    return edited(tokens(), R"(      {"name": "graphite")",
                  "      " + extra + R"({"name": "graphite")");
  };
  // Size faults of strokes come twice because both sets read them, while type and spacing faults
  // come once. A stroke that isn't px is left at 0 and then fails the range check as well, which
  // makes two texts for each set. In the case of the empty alias, the two blanks in the text
  // surround a name with no letters. The last case edits muted first but expects room-hover first:
  // the order is that of reading, not of editing.
  const Case cases[] = {
      {"a chain of four steps resolves",
       edited(first_token(chain4), page_light, R"("name": "page", "value": {"light": "{c1}")"),
       {}},
      {"a chain of five steps fails",
       edited(first_token(chain5), page_light, R"("name": "page", "value": {"light": "{c0}")"),
       {"color page: more than 4 steps"}},
      {"{} is an alias of the empty name",
       edited(tokens(), page_light, R"("name": "page", "value": {"light": "{}")"),
       {"color page:  missing"}},
      {"{ is no colour",
       edited(tokens(), page_light, R"("name": "page", "value": {"light": "{")"),
       {"color page: { isn't #RRGGBB"}},
      {"opacity 101%",
       edited(tokens(), R"({"name": "hover", "value": {"light": "45%")",
              R"({"name": "hover", "value": {"light": "101%")"),
       {"opacity hover: missing or not 0% to 100%"}},
      {"opacity -5%",
       edited(tokens(), R"({"name": "hover", "value": {"light": "45%")",
              R"({"name": "hover", "value": {"light": "-5%")"),
       {"opacity hover: missing or not 0% to 100%"}},
      {"stroke-rule 2.5px",
       edited(tokens(), R"({"name": "stroke-rule", "value": "2px"})",
              R"({"name": "stroke-rule", "value": "2.5px"})"),
       {"size stroke-rule: 2.5 isn't a whole 1 to 8 px",
        "size stroke-rule: 2.5 isn't a whole 1 to 8 px"}},
      {"stroke-rule 0px",
       edited(tokens(), R"({"name": "stroke-rule", "value": "2px"})",
              R"({"name": "stroke-rule", "value": "0px"})"),
       {"size stroke-rule: 0 isn't a whole 1 to 8 px",
        "size stroke-rule: 0 isn't a whole 1 to 8 px"}},
      {"stroke-rule 9px",
       edited(tokens(), R"({"name": "stroke-rule", "value": "2px"})",
              R"({"name": "stroke-rule", "value": "9px"})"),
       {"size stroke-rule: 9 isn't a whole 1 to 8 px",
        "size stroke-rule: 9 isn't a whole 1 to 8 px"}},
      {"stroke-window not px",
       edited(tokens(), R"({"name": "stroke-window", "value": "1px"})",
              R"({"name": "stroke-window", "value": "1pt"})"),
       {"size stroke-window: 1pt isn't px", "size stroke-window: 0 isn't a whole 1 to 8 px",
        "size stroke-window: 1pt isn't px", "size stroke-window: 0 isn't a whole 1 to 8 px"}},
      {"a fontSize of 0px",
       edited(tokens(), R"({"name": "title", "fontSize": "15px")",
              R"({"name": "title", "fontSize": "0px")"),
       {"type title: size 0px isn't px"}},
      {"a fontSize above 512px",
       edited(tokens(), R"({"name": "title", "fontSize": "15px")",
              R"({"name": "title", "fontSize": "513px")"),
       {"type title: size 513px isn't px"}},
      {"a letter spacing that is no em",
       edited(tokens(), R"({"name": "big", "fontSize": "30px", "fontWeight": 600})",
              R"({"name": "big", "fontSize": "30px", "fontWeight": 600, "letterSpacing": "1px"})"),
       {"type big: letter spacing 1px isn't em"}},
      {"a style taken out",
       edited(tokens(), R"({"name": "key", "fontSize": "20px", "fontWeight": 600},)", ""),
       {"type key: missing"}},
      {"a spacing taken out and one not px, in the Theme's order",
       edited(edited(tokens(), R"({"name": "space-6", "value": "24px"},)", ""),
              R"({"name": "side-w", "value": "300px"})", R"({"name": "side-w", "value": "300"})"),
       {"spacing space-6: missing", "size side-w: 300 isn't px"}},
      {"two faulty tokens give two texts in the order read",
       edited(edited(tokens(), R"("name": "muted", "value": {"light": "{graphite-2}")",
                     R"("name": "muted", "value": {"light": "#12345")"),
              R"({"name": "room-hover", "value": {"light": "70%")",
              R"({"name": "room-hover", "value": {"light": "70")"),
       {"opacity room-hover: missing or not 0% to 100%", "color muted: #12345 isn't #RRGGBB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(faults_of(c.text), c.want);
  }
}

TEST(Theme, WeightsAndOpacitiesOfEditedTokens) {
  struct Weight {
    int weight;
    FontFamily family;
  };
  // Pairs on either side of each limit: up to 500 is proportional, 501 to 650 semibold, from 651
  // bold.
  const Weight weights[] = {{500, FontFamily::proportional},
                            {501, FontFamily::semibold},
                            {650, FontFamily::semibold},
                            {651, FontFamily::bold},
                            {800, FontFamily::bold}};
  for (const Weight& w : weights) {
    SCOPED_TRACE(w.weight);
    const auto theme = load_theme_from(
        edited(tokens(), R"({"name": "title", "fontSize": "15px", "fontWeight": 600})",
               R"({"name": "title", "fontSize": "15px", "fontWeight": )" +
                   std::to_string(w.weight) + "}"));
    // Fatal, since the next line dereferences the theme.
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->style(StyleName::title).font.family, w.family);
  }
  struct Opacity {
    std::string_view text;
    int byte;
  };
  // Both ends of the range are allowed and a leading plus is accepted. Fractions are dropped: 50%
  // is 127.5 and gives 127, 35% is 89.25 and gives 89.
  const Opacity opacities[] = {{"0%", 0}, {"100%", 255}, {"+50%", 127}, {"35%", 89}};
  for (const Opacity& o : opacities) {
    SCOPED_TRACE(o.text);
    const auto theme = load_theme_from(
        edited(tokens(), R"({"name": "room-fill", "value": {"light": "50%")",
               R"({"name": "room-fill", "value": {"light": ")" + std::string(o.text) + "\""));
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->light.fill_opacity, o.byte);
  }
}

TEST(Theme, HexColours) {
  EXPECT_EQ(parse_hex_color("#a0b1C2"), (Color{0xA0, 0xB1, 0xC2, 255}));
  EXPECT_EQ(parse_hex_color("#A0B1C2"), parse_hex_color("#a0b1c2"));
  // Each entry breaks one part of the form: a digit short, no # though the length is right, a
  // letter past F, a digit too many, a leading blank, and nothing at all.
  for (const std::string_view bad : {"#12345", "1234567", "#12345G", "#1234567", " #123456", ""}) {
    EXPECT_EQ(parse_hex_color(bad), std::nullopt) << bad;
  }
}

TEST(Theme, FirstTokenOfANameWins) {
  // The added ink stands ahead of the file's own one. The later entry is passed over without a
  // fault, so the load still succeeds.
  const auto theme = load_theme_from(
      edited(tokens(), R"(      {"name": "graphite")",
             R"(      {"name": "ink", "value": {"light": "#010203", "dark": "#010203"}},
      {"name": "graphite")"));
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->light.ink, hex("#010203"));
}

TEST(Theme, PaperBodyHasAFractionalSize) {
  const auto file = parse_token_file(assets::design_tokens()).value();
  Faults faults;
  // The style is read by its token name, without a StyleName. 14.5 is exact in binary, so a plain
  // equality check holds.
  EXPECT_EQ(theme_type_styles(file, faults, "paper-body").font.size, 14.5f);
  EXPECT_TRUE(faults.empty());
}

// Start-up writes "docs/design/tokens.json: " before the loader's own
// "tokens.json: …", so a JSON failure names the file twice on purpose.
TEST(Theme, JsonFailureKeepsItsOwnPrefix) {
  // The position counts from 1: on the second line, two blanks, the quoted key, the colon, a blank
  // and the opening bracket fill twelve columns, and the stray brace is the thirteenth.
  EXPECT_EQ(faults_of("{\n  \"color\": [}\n"),
            (Faults{"tokens.json: expected value at line 2 column 13"}));
}

}  // namespace
}  // namespace plyfold::app::ui
