/*
 * Installs the app's fonts and widget looks into a fresh ImGui context and checks what ends up in
 * the atlas and the style. The fixture makes the context before install_fonts, and the tests then
 * reach fonts through look_, which maps a family and size to an ImFont. The expected sizes and
 * glyph offsets are the per em metrics of the font files multiplied by the em. The last two tests
 * need no context and check plain conversions of radii and colours.
 */
#include "app/ui/core/fonts.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "app/ui/core/imgui_color.hpp"
#include "assets/embedded.hpp"
#include "ui_fixtures.hpp"

namespace plyfold::app::ui {
namespace {

using test::built_in_theme;

class Fonts : public ::testing::Test {
 protected:
  Fonts() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves window settings, so a run can't depend on
    // an earlier one.
    ImGui::GetIO().IniFilename = nullptr;
    look_ = install_fonts(ImGui::GetIO(), built_in_theme());
  }
  // The context owns its font atlas, so the fonts look_ leads to are gone after this call.
  ~Fonts() override { ImGui::DestroyContext(); }
  UiLook look_;
};

// The view points into the font's config, so it's valid only while the atlas lives. A null font or
// config gives an empty name.
std::string_view name_of(const ImFont* font) {
  return font && font->ConfigData ? std::string_view(font->ConfigData->Name) : "";
}

TEST_F(Fonts, NamedTextStyles) {
  struct Row {
    FontId style;
    std::string_view name;
    float em;
  };
  const Row rows[] = {
      {look_.text.button, "Source Sans 3 Semibold", 13},
      {look_.text.heading, "Source Sans 3 Semibold", 15},
      {look_.text.small, "Source Sans 3 Regular", 12},
      {look_.text.body, "Source Sans 3 Regular", 13},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.style.size, row.em);
    const ImFont* font = look_.font(row.style);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(name_of(font), row.name);
    // Baked by ascent to descent: 1.326 times the em for Source Sans 3.
    EXPECT_NEAR(font->FontSize, row.em * 1.326f, 1e-3);
    // The offset grows with the em: at 13 it is -0.007 * 13 = -0.091.
    EXPECT_NEAR(font->ConfigData->GlyphOffset.y, -0.007f * row.em, 1e-5);
  }
  EXPECT_EQ(look_.text.monospace.family, FontFamily::monospace);
  EXPECT_EQ(look_.text.monospace.size, 12);
  // Text drawn without choosing a font comes out in the body style.
  EXPECT_EQ(ImGui::GetIO().FontDefault, look_.font(look_.text.body));
}

// The atlas reads the embedded bytes in place: no copy, nothing it frees.
TEST_F(Fonts, AtlasNeverOwnsTheEmbeddedBytes) {
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const auto regular = *assets::font_file("SourceSans3-Regular.ttf");
  const auto fallback = assets::fallback_font().bytes;
  int fallbacks = 0;
  for (const ImFontConfig& c : atlas.ConfigData) {
    // Compares addresses, not contents, so a copy of the fallback would not be counted.
    if (c.FontData == fallback.data()) ++fallbacks;
    // ImGui's own default font is unpacked into memory the atlas does own, so the check below
    // can't hold for it.
    if (std::string_view(c.Name).starts_with("ProggyClean")) continue;
    // ImGui sets this flag to true by default, and the atlas would then free memory that is part
    // of the program.
    EXPECT_FALSE(c.FontDataOwnedByAtlas) << c.Name;
  }
  EXPECT_EQ(look_.font(look_.text.body)->ConfigData->FontData, regular.data());
  // 44 entries share the one fallback buffer. The sum has to follow when entries are added or
  // dropped.
  EXPECT_EQ(fallbacks, 6 * 7 + 2);
}

TEST_F(Fonts, EveryFamilyAtEverySize) {
  for (int n = 0; n < 6; ++n) {
    const FontFamily family = font_family_by_number(n);
    for (const float size : baked_sizes) {
      const ImFont* font = look_.font({family, size});
      ASSERT_NE(font, nullptr);
      EXPECT_EQ(name_of(font), font_family_name(family));
      // The serif has a taller line per em: 13 * 1.371 = 17.823 against 17.238 for the sans.
      const float line = family == FontFamily::serif_semibold ? 1.371f : 1.326f;
      EXPECT_NEAR(font->FontSize, size * line, 1e-3) << font_family_name(family) << " " << size;
    }
  }
  for (const float size : extra_semibold_sizes) {
    EXPECT_NEAR(look_.font({FontFamily::semibold, size})->FontSize, size * 1.326f, 1e-3);
  }
  // Numbers outside 0 to 5, on either side, give semibold, so a bad number still leads to a font.
  EXPECT_EQ(font_family_by_number(6), FontFamily::semibold);
  EXPECT_EQ(font_family_by_number(-1), FontFamily::semibold);
  EXPECT_EQ(font_family_by_number(5), FontFamily::serif_semibold);
}

TEST_F(Fonts, AtlasHasTheCharactersOfTheTexts) {
  for (const int n : {0, 1, 2, 3, 4, 5}) {
    const ImFont* font = look_.font({font_family_by_number(n), 13});
    for (const ImWchar c : {ImWchar{0x2713}, ImWchar{0x2026}, ImWchar{0x2013}, ImWchar{0x2019},
                            ImWchar{0x258F}, ImWchar{0x00A0}, ImWchar{0x2212}, ImWchar{0x00B0}}) {
      // FindGlyph would return the substitute glyph and hide a gap; this variant returns null.
      // U+258F is in none of the Source cuts, so finding it shows that the fallback was merged in.
      EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << n << " U+" << std::hex << c;
    }
  }
}

TEST_F(Fonts, DarkLookOfFieldsAndTheRestOfTheLooks) {
  const WidgetLook& dark = look_.dark;
  EXPECT_EQ(dark.text_field, parse_hex_color("#1B1F23"));
  EXPECT_EQ(dark.states.rest.fill, parse_hex_color("#1B1F23"));
  EXPECT_EQ(dark.states.rest.edge, parse_hex_color("#9AA3AE"));
  EXPECT_EQ(dark.states.rest.edge_width, 2);
  const ImVec4 field = dark.style.Colors[ImGuiCol_FrameBg];
  // The style holds floats, so the colour is packed back to 32 bits before it's compared.
  EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(field), im_color(*parse_hex_color("#1B1F23")));

  const WidgetLook& light = look_.light;
  EXPECT_EQ(light.states.inactive,
            (StateLook{*parse_hex_color("#F7F8F9"), *parse_hex_color("#7A838D"), 2,
                       *parse_hex_color("#1D2329"), 3}));
  EXPECT_EQ(light.states.hovered.fill, parse_hex_color("#EEF0F2"));
  EXPECT_EQ(light.states.hovered.edge, parse_hex_color("#1D2329"));
  EXPECT_EQ(light.states.pressed.fill, parse_hex_color("#DCE6EE"));
  EXPECT_EQ(light.states.pressed.edge, parse_hex_color("#1F5C99"));
  EXPECT_EQ(light.states.open, light.states.rest);
  EXPECT_EQ(light.style.ItemSpacing.x, 8);
  EXPECT_EQ(light.style.ItemSpacing.y, 8);
  EXPECT_EQ(light.style.FramePadding.x, 12);
  EXPECT_EQ(light.style.FramePadding.y, 4);
  EXPECT_EQ(light.style.FrameRounding, 3);
  EXPECT_EQ(light.style.WindowRounding, 3);
  EXPECT_EQ(light.control_height, 32);
  EXPECT_EQ(light.menu_shadow_down, 2);
  EXPECT_EQ(light.hover_help_width, 360);
  EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_FrameBg]),
            im_color(*parse_hex_color("#FBFBF8")));
  // Writes into the style of the current context, so the checks of the look set at install must
  // come before it.
  use_widget_look(look_.dark);
  EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_FrameBg]),
            im_color(*parse_hex_color("#1B1F23")));
}

TEST(WidgetLook, RadiiAreWholeAndHeld) {
  // Halves go up, and the result is held to 0 to 255.
  EXPECT_EQ(whole_radius(2.5f), 3);
  EXPECT_EQ(whole_radius(-4), 0);
  EXPECT_EQ(whole_radius(1000), 255);
}

TEST(ImguiColor, StraightAlphaAtTheDrawCall) {
  // Color holds its channels already multiplied by alpha, and ImGui wants them straight: 64 / 128
  // gives 0.5, which is 127.5 / 255.
  const ImVec4 v = im_vec4(Color{64, 32, 0, 128});
  EXPECT_NEAR(v.x, 127.5f / 255.0f, 1e-6);
  EXPECT_NEAR(v.w, 128.0f / 255.0f, 1e-6);
  // Alpha 0 must not lead to a division by zero.
  EXPECT_EQ(im_color(Color{}), 0u);
  EXPECT_EQ(scaled(Color{}, 0.7f), Color{});
  // Alpha is scaled along with the colour channels, which keeps them in proportion: 200 * 0.5 =
  // 100.
  EXPECT_EQ(scaled(Color{100, 50, 20, 200}, 0.5f), (Color{50, 25, 10, 100}));
}

}  // namespace
}  // namespace plyfold::app::ui
