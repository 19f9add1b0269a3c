#pragma once
// How strongly a colour may lie over what is under it on the plan: the
// colour is mixed over its base at the set's opacity, and the opacity goes
// down in steps of 5 until every text ink that sits on a room reads at a
// contrast of at least 4.5 to 1 and, in the dark set, the mix is no longer
// warm (red at most 11 above blue). These work on copies of a ThemeColors
// and never change the Theme's own sets.
//
// Fills given back are opaque, except the overlay of readable_overlay_color,
// which is premultiplied. No call allocates, except the copies of a set
// (their palettes). Pure functions; any thread.
#include <cstddef>
#include <optional>
#include <vector>

#include "app/ui/core/theme.hpp"
#include "job/derived/palette.hpp"
#include "job/product.hpp"

namespace plyfold::app::ui {
inline namespace core {

// The WCAG 2 contrast ratio in 32-bit floats, from 1 to 21; alpha ignored.
float contrast_ratio(Color a, Color b);

// All eight inks that sit on rooms (room-name, room-sub and the six mark
// colours) reach 4.5 against the fill.
bool fill_keeps_text_readable(const ThemeColors& set, Color fill);

// The colour over the base at an opacity byte, rounded half away from zero;
// opaque. At 0 it is the base.
Color mix_over(Color color, Color base, std::uint8_t opacity);

// The colour laid over the set's fill_base by the stepping rule.
Color room_fill_for_color(const ThemeColors& set, Color color);

// The palette's colour at the index laid as a room fill; laid_room_fill
// past the palette's end.
Color product_room_fill(const ThemeColors& set, std::size_t index);

// A product's swatch as the theme shows it: unchanged in the light set,
// laid by the stepping rule in the dark set.
Color product_color_for_theme(const ThemeColors& set, Color color);

// The room-hover overlay to lay over that background, premultiplied, at
// the strongest opacity that keeps the inks readable; clear when none does.
Color readable_overlay_color(const ThemeColors& set, Color background);

// The light or the dark set's ink, whichever reads better on the
// background; the light one on a tie.
Color contrast_ink_for(const Theme& theme, Color background);

// A copy whose room-fill (and laid_room_fill) is that colour; unchanged
// without one.
ThemeColors theme_with_product_palette(const ThemeColors& set, std::optional<Color> color);

// A copy whose room-fill-hard is that colour laid by the stepping rule;
// unchanged without one.
ThemeColors theme_with_room_fill(const ThemeColors& set, std::optional<Color> color);

// A copy whose palette holds one raw colour per product of the job, in its
// order: the product's display colour, else the hard colour for a boxed
// product and room-fill for a roll product. No layout (the job has no
// product list): an empty palette.
ThemeColors job_product_palette(const ThemeColors& set, const job::Layout* products, Color hard);

// A product colour of the job model, made opaque.
Color color_from_rgb(job::Rgb rgb);

}  // namespace core
}  // namespace plyfold::app::ui
