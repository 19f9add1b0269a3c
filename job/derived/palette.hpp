#pragma once
// The colour a product is drawn in: its own "#rrggbb", else a colour of the
// built-in palette of its family, taken in turn.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "job/job.hpp"
#include "job/product.hpp"

namespace plyfold::job {
inline namespace derived {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr std::array<Rgb, 4> carpet_palette = {Rgb{0x9C, 0xB8, 0x90}, Rgb{0x95, 0xAE, 0xCC},
                                                      Rgb{0xCF, 0x9C, 0x9C}, Rgb{0xB4, 0xA3, 0xCF}};
inline constexpr std::array<Rgb, 3> hard_palette = {Rgb{0xA9, 0xB6, 0xBC}, Rgb{0xD0, 0xA8, 0x78},
                                                    Rgb{0xA8, 0xA0, 0x94}};

// A hard surface is a product of kind boxed; anything else is carpet.
bool is_hard_surface(const Product& p);

// The product's own colour, "#" and six hexadecimal digits; no fallback.
std::optional<Rgb> product_color_rgb(const Product& p);

// The colour of the product at that position of the layout's products: its
// own, else the palette's by how many products of its family come before it.
// Nothing for the first of a family: the theme's colour for it is used.
std::optional<Rgb> product_color_or_palette(const Layout& layout, std::size_t position);

// The own colour of the job's first carpet, or of its first hard surface.
std::optional<Rgb> first_roll_color(const Job& job);
std::optional<Rgb> first_hard_color(const Job& job);

}  // namespace derived
}  // namespace plyfold::job
