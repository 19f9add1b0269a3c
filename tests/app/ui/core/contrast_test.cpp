#include "app/ui/core/contrast.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "ui_fixtures.hpp"

namespace plyfold::app::ui {
namespace {

using test::built_in_theme;
using test::hex;

TEST(Contrast, Ratios) {
  const Color black = hex("#000000");
  const Color white = hex("#FFFFFF");
  const Color grey = hex("#7A838D");
  EXPECT_FLOAT_EQ(contrast_ratio(grey, grey), 1.0f);
  EXPECT_FLOAT_EQ(contrast_ratio(black, white), 21.0f);
  EXPECT_EQ(contrast_ratio(black, white), contrast_ratio(white, black));
  EXPECT_EQ(contrast_ratio(grey, white), contrast_ratio(white, grey));
  // Alpha plays no part.
  EXPECT_EQ(contrast_ratio(Color{0, 0, 0, 0}, white), contrast_ratio(black, white));
}

TEST(Contrast, Mix) {
  EXPECT_EQ(mix_over(hex("#DDCBA0"), hex("#FBFBF8"), 127), hex("#ECE3CC"));
  EXPECT_EQ(mix_over(hex("#DDCBA0"), hex("#FBFBF8"), 0), hex("#FBFBF8"));
  EXPECT_EQ(mix_over(hex("#DDCBA0"), hex("#FBFBF8"), 255), hex("#DDCBA0"));
}

TEST(Contrast, EdgeCases) {
  const ThemeColors& light = built_in_theme().light;
  const ThemeColors& dark = built_in_theme().dark;

  // A palette index one past the end, or any into an empty one.
  ThemeColors with_two = light;
  with_two.palette = {hex("#9CB890"), hex("#95AECC")};
  EXPECT_EQ(product_room_fill(with_two, 2), light.laid_room_fill);
  EXPECT_EQ(product_room_fill(light, 0), light.laid_room_fill);
  EXPECT_EQ(product_room_fill(dark, 7), dark.laid_room_fill);
  EXPECT_EQ(product_room_fill(with_two, 0), room_fill_for_color(light, hex("#9CB890")));

  // The light set shows a swatch as it is.
  for (const Color c : {hex("#000000"), hex("#FF0000"), Color{1, 2, 3, 4}}) {
    EXPECT_EQ(product_color_for_theme(light, c), c);
  }

  // Too dark for any opacity above 0: the base itself. With an ink that
  // only just reads on the plan, black fails even at 2 of 255.
  ThemeColors borderline = light;
  borderline.room_sub = hex("#747474");
  ASSERT_TRUE(fill_keeps_text_readable(borderline, light.plan));
  EXPECT_EQ(room_fill_for_color(borderline, hex("#000000")), light.fill_base);
  EXPECT_NE(room_fill_for_color(light, hex("#000000")), light.fill_base);

  // Warm in the dark set: stepped down although its contrast passes at once.
  const Color orange = hex("#6A3A10");
  EXPECT_TRUE(fill_keeps_text_readable(dark, mix_over(orange, dark.fill_base, dark.fill_opacity)));
  const Color laid = product_color_for_theme(dark, orange);
  EXPECT_LE(laid.r - laid.b, 11);
  EXPECT_NE(laid, mix_over(orange, dark.fill_base, dark.fill_opacity));
  EXPECT_GT(mix_over(orange, dark.fill_base, dark.fill_opacity).r -
                mix_over(orange, dark.fill_base, dark.fill_opacity).b,
            11);
  bool found_step = false;
  for (int o = dark.fill_opacity; o > 0; o -= 5) {
    const Color m = mix_over(orange, dark.fill_base, static_cast<std::uint8_t>(o));
    if (m.r - m.b <= 11 && fill_keeps_text_readable(dark, m)) {
      EXPECT_EQ(laid, m);
      found_step = true;
      break;
    }
  }
  EXPECT_TRUE(found_step);

  // A clear room-hover stays clear; one that never passes becomes clear.
  ThemeColors clear_hover = light;
  clear_hover.room_hover = {};
  EXPECT_EQ(readable_overlay_color(clear_hover, hex("#FFFFFF")), Color{});
  EXPECT_EQ(readable_overlay_color(light, hex("#000000")), Color{});
  // Over the plan the light overlay passes at its own opacity.
  EXPECT_EQ(readable_overlay_color(light, light.plan), light.room_hover);

  // A tie goes to the light set's ink.
  Theme tie = built_in_theme();
  tie.dark.ink = tie.light.ink;
  EXPECT_EQ(contrast_ink_for(tie, hex("#808080")), tie.light.ink);
  EXPECT_EQ(contrast_ink_for(built_in_theme(), hex("#FFFFFF")), light.ink);
  EXPECT_EQ(contrast_ink_for(built_in_theme(), hex("#000000")), dark.ink);
}

TEST(Contrast, DarkRoomFillIsTheSlateAtAnyOpacity) {
  ThemeColors dark = built_in_theme().dark;
  for (const std::uint8_t o : {std::uint8_t{0}, std::uint8_t{89}, std::uint8_t{255}}) {
    dark.fill_opacity = o;
    EXPECT_EQ(room_fill_for_color(dark, dark.room_fill), hex("#2C3640"));
  }
}

TEST(Contrast, PerFrameCopies) {
  const ThemeColors& light = built_in_theme().light;
  const ThemeColors carpet = theme_with_product_palette(light, hex("#9CB890"));
  EXPECT_EQ(carpet.room_fill, hex("#9CB890"));
  EXPECT_EQ(carpet.laid_room_fill, room_fill_for_color(light, hex("#9CB890")));
  EXPECT_EQ(theme_with_product_palette(light, std::nullopt), light);
  const ThemeColors hard = theme_with_room_fill(light, hex("#D0A878"));
  EXPECT_EQ(hard.room_fill_hard, room_fill_for_color(light, hex("#D0A878")));
  EXPECT_EQ(theme_with_room_fill(light, std::nullopt), light);

  job::Layout layout;
  job::Product roll;
  job::Product own;
  own.color = "#102030";
  job::Product boxed;
  boxed.kind = job::ProductKind::boxed;
  job::Product second_roll;
  layout.products = {roll, own, boxed, second_roll};
  const Color hard_colour = hex("#A9B6BC");
  const ThemeColors palette = job_product_palette(light, &layout, hard_colour);
  // The first roll has no colour (room-fill); the second has its own; the
  // first boxed takes the hard colour; a later roll its palette's colour.
  const std::vector<Color> want = {light.room_fill, hex("#102030"), hard_colour, hex("#95AECC")};
  EXPECT_EQ(palette.palette, want);
  EXPECT_TRUE(job_product_palette(palette, nullptr, hard_colour).palette.empty());
}

}  // namespace
}  // namespace plyfold::app::ui
