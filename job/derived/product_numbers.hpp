#pragma once
// A product's own number texts read within their ranges, the waste a hard
// surface suggests, the check of a carton against its planks, and the
// starting values of a new hard surface. Texts that do not read give nothing.
#include <cstdint>
#include <optional>
#include <string_view>

#include "job/product.hpp"
#include "units/length.hpp"

namespace plyfold::job {
inline namespace derived {

// Pattern repeats, from 1/16" to 12'0; bare numbers are inches.
std::optional<units::Length> width_repeat(const Product& p);
std::optional<units::Length> length_repeat(const Product& p);
// A match other than none with a length repeat that reads; the width repeat
// plays no part.
bool has_pattern_repeat(const Product& p);

// Waste as tenths of a percent, 0 to 1,000.
std::optional<std::uint16_t> parse_waste_tenths(std::string_view text);
std::optional<std::uint16_t> waste_tenths(const Product& p);
// The product's waste, or the default when it has no waste text at all; a
// waste text that does not read gives nothing and the default is not used.
std::optional<std::uint16_t> waste_tenths_or(const Product& p,
                                             std::optional<std::uint16_t> default_tenths);
// The waste a hard surface suggests from the way it is laid and its planks.
std::optional<std::uint16_t> suggested_waste_tenths(const Product& p);

// Square feet in a carton, in hundredths.
std::optional<std::int64_t> box_sf(const Product& p);

struct PlankSize {
  units::Length width = 0;
  units::Length length = 0;
  bool operator==(const PlankSize&) const = default;
};
// Both sides present and each read as a typed plank side.
std::optional<PlankSize> plank_size(const Product& p);

// Pieces in a carton, 1 to 999.
std::optional<std::uint32_t> pieces_per_box(const Product& p);

// A carton whose square feet disagree with its planks by a hundredth of a
// square foot or more.
struct PlankBoxCheck {
  std::int64_t covered = 0;  // hundredths the planks cover, halves up
  std::uint32_t pieces = 0;
  std::int64_t given = 0;  // the carton's own hundredths
  bool operator==(const PlankBoxCheck&) const = default;
};
std::optional<PlankBoxCheck> box_sf_from_planks(const Product& p);

// A hard surface with a 22.5 SF carton of nine 7 1/2" x 48" planks; the
// product editor names it.
Product new_hard_product();

}  // namespace derived
}  // namespace plyfold::job
