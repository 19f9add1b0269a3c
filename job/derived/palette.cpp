/*
 * Finds the colour to draw a product in by reading its own colour text first and falling back to
 * its family's palette. Carpets and hard surfaces are counted apart, so adding a product of one
 * family never shifts the palette turn of the other. The fallback depends on the order of the
 * layout's products, so moving a product may change its colour.
 */
#include "job/derived/palette.hpp"

#include <string_view>

#include "base/text.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

std::optional<std::uint8_t> hex_digit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

// Needs at least two characters; product_color_rgb checks the full length before cutting its
// pairs. "3F" gives 3 * 16 + 15 = 63.
std::optional<std::uint8_t> hex_byte(std::string_view two) {
  const auto hi = hex_digit(two[0]);
  const auto lo = hex_digit(two[1]);
  if (!hi || !lo) return std::nullopt;
  return static_cast<std::uint8_t>(*hi * 16 + *lo);
}

std::optional<Rgb> first_color_of_family(const Job& job, bool hard) {
  if (!job.layout) return std::nullopt;
  for (const Product& p : job.layout->products) {
    // The first product of the family settles the answer: when its colour is absent or does not
    // read, later ones are not tried.
    if (is_hard_surface(p) == hard) return product_color_rgb(p);
  }
  return std::nullopt;
}

}  // namespace

bool is_hard_surface(const Product& p) { return p.kind == ProductKind::boxed; }

std::optional<Rgb> product_color_rgb(const Product& p) {
  if (!p.color) return std::nullopt;
  const std::string_view t = base::trim(*p.color);
  if (t.size() != 7 || t[0] != '#') return std::nullopt;
  const auto r = hex_byte(t.substr(1, 2));
  const auto g = hex_byte(t.substr(3, 2));
  const auto b = hex_byte(t.substr(5, 2));
  if (!r || !g || !b) return std::nullopt;
  return Rgb{*r, *g, *b};
}

std::optional<Rgb> product_color_or_palette(const Layout& layout, std::size_t position) {
  if (position >= layout.products.size()) return std::nullopt;
  const Product& p = layout.products[position];
  if (auto own = product_color_rgb(p)) return own;
  const bool hard = is_hard_surface(p);
  std::size_t before = 0;
  for (std::size_t i = 0; i < position; ++i) {
    // Products with a colour of their own are counted too, so giving one its own colour leaves the
    // others' turns as they were.
    if (is_hard_surface(layout.products[i]) == hard) ++before;
  }
  if (before == 0) return std::nullopt;
  // The second hard surface has before = 1 and takes entry 0; the fifth has before = 4, and 3 % 3
  // starts the palette again at entry 0.
  if (hard) return hard_palette[(before - 1) % hard_palette.size()];
  return carpet_palette[(before - 1) % carpet_palette.size()];
}

std::optional<Rgb> first_roll_color(const Job& job) { return first_color_of_family(job, false); }
std::optional<Rgb> first_hard_color(const Job& job) { return first_color_of_family(job, true); }

}  // namespace derived
}  // namespace plyfold::job
