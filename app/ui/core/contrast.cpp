/*
 * Picks colours that keep text legible by mixing a colour over a base and measuring the result.
 * The room fills run through one loop that lowers the opacity until the mix passes the contrast
 * and warmth tests; the hover overlay has a similar loop of its own over any background. The
 * functions that return a set change a copy, and a palette built there stays raw until it is
 * looked up as a room fill.
 */
#include "app/ui/core/contrast.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace plyfold::app::ui {
inline namespace core {
namespace {

// Relative luminance from 0 to 1: each sRGB channel is made linear first, and the three weights
// add up to 1.
float luminance(Color c) {
  const auto linear = [](std::uint8_t channel) {
    const float v = static_cast<float>(channel) / 255.0f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

bool warm(Color c) { return static_cast<int>(c.r) - static_cast<int>(c.b) > 11; }

// Warmth is tested only in the dark set: red 41 over blue 30 still passes, red 42 does not.
bool laid_well(const ThemeColors& set, Color mix) {
  return fill_keeps_text_readable(set, mix) && !(set.is_dark && warm(mix));
}

// Stops at 0: a plain subtraction from 3 would wrap to 254 and the loop in laid would start again
// from the top.
std::uint8_t step_down(std::uint8_t o) { return o < 5 ? 0 : static_cast<std::uint8_t>(o - 5); }

// The stepping rule: from fill_opacity down by 5 until the mix is laid well
// or the opacity is 0. At most 52 passes.
Color laid(const ThemeColors& set, Color color) {
  for (std::uint8_t o = set.fill_opacity;; o = step_down(o)) {
    const Color m = mix_over(color, set.fill_base, o);
    // Opacity 0 ends the loop even when the base itself fails the test, so a colour always comes
    // back.
    if (o == 0 || laid_well(set, m)) return m;
  }
}

}  // namespace

float contrast_ratio(Color a, Color b) {
  const float la = luminance(a);
  const float lb = luminance(b);
  // The 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool fill_keeps_text_readable(const ThemeColors& set, Color fill) {
  const std::array<Color, 8> inks = {set.room_name,       set.room_sub,    set.mark_measured_text,
                                     set.mark_transition, set.mark_on,     set.mark_ish,
                                     set.mark_filled,     set.mark_changed};
  for (const Color ink : inks) {
    if (contrast_ratio(ink, fill) < 4.5f) return false;
  }
  return true;
}

Color mix_over(Color color, Color base, std::uint8_t opacity) {
  const float s = static_cast<float>(opacity) / 255.0f;
  const auto channel = [s](std::uint8_t c, std::uint8_t b) {
    // Colour 200 over base 100 at opacity 51 has s = 0.2 and gives 40 + 80 = 120.
    const float v = std::round(s * static_cast<float>(c) + (1.0f - s) * static_cast<float>(b));
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
  };
  if (opacity == 0) return {base.r, base.g, base.b, 255};
  return {channel(color.r, base.r), channel(color.g, base.g), channel(color.b, base.b), 255};
}

Color room_fill_for_color(const ThemeColors& set, Color color) { return laid(set, color); }

Color product_room_fill(const ThemeColors& set, std::size_t index) {
  if (index >= set.palette.size()) return set.laid_room_fill;
  return laid(set, set.palette[index]);
}

Color product_color_for_theme(const ThemeColors& set, Color color) {
  return set.is_dark ? laid(set, color) : color;
}

Color readable_overlay_color(const ThemeColors& set, Color background) {
  const Color hover = set.room_hover;
  if (hover.a == 0) return {};
  Color straight = hover;
  if (hover.a < 255) {
    // Undoes the premultiplication, so that other opacities can be tried on the plain colour:
    // channel 64 at alpha 128 gives 127.5, rounded to 128. The alpha 0 return above keeps this
    // from dividing by zero.
    const auto undo = [a = static_cast<float>(hover.a)](std::uint8_t c) {
      const float v = std::trunc(static_cast<float>(c) * 255.0f / a + 0.5f);
      return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
    };
    straight = {undo(hover.r), undo(hover.g), undo(hover.b), 255};
  }
  for (int o = hover.a; o >= 0; o -= 5) {
    const auto opacity = static_cast<std::uint8_t>(o);
    if (laid_well(set, mix_over(straight, background, opacity))) {
      return premultiplied(straight, opacity);
    }
    // Ends the search before opacity 0: from 20 it tries 20, 15, 10 and 5, then gives no overlay.
    if (o < 6) return {};
  }
  return {};
}

Color contrast_ink_for(const Theme& theme, Color background) {
  const float light = contrast_ratio(theme.light.ink, background);
  const float dark = contrast_ratio(theme.dark.ink, background);
  return light >= dark ? theme.light.ink : theme.dark.ink;
}

ThemeColors theme_with_product_palette(const ThemeColors& set, std::optional<Color> color) {
  ThemeColors copy = set;
  if (color) {
    copy.room_fill = *color;
    // room_fill keeps the raw colour while this one is mixed; laid doesn't read either field, so
    // their order is free.
    copy.laid_room_fill = laid(copy, *color);
  }
  return copy;
}

ThemeColors theme_with_room_fill(const ThemeColors& set, std::optional<Color> color) {
  ThemeColors copy = set;
  if (color) copy.room_fill_hard = laid(copy, *color);
  return copy;
}

ThemeColors job_product_palette(const ThemeColors& set, const job::Layout* products, Color hard) {
  ThemeColors copy = set;
  copy.palette.clear();
  if (!products) return copy;
  copy.palette.reserve(products->products.size());
  for (std::size_t i = 0; i < products->products.size(); ++i) {
    // Each product gets an entry, with or without a colour of its own, so that a palette index
    // stays equal to the product's index.
    if (const auto own = job::product_color_or_palette(*products, i)) {
      copy.palette.push_back(color_from_rgb(*own));
    } else {
      copy.palette.push_back(job::is_hard_surface(products->products[i]) ? hard : set.room_fill);
    }
  }
  return copy;
}

Color color_from_rgb(job::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue, 255}; }

}  // namespace core
}  // namespace plyfold::app::ui
