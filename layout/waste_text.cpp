/*
 * Works out the uncovered share of the roll in whole tenths of a percent and writes it with one
 * decimal.
 */
#include "layout/waste_text.hpp"

#include <limits>

#include "base/arith.hpp"

namespace plyfold::layout {

std::optional<std::string> waste_text(const CarpetLayout& layout) {
  const base::i128 roll_area = static_cast<base::i128>(
      base::saturate_to_i64(static_cast<base::i128>(layout.rules.roll) * layout.length));
  if (roll_area <= 0) return std::nullopt;
  const base::i128 numerator = (roll_area - laid_area(layout)) * 1000;
  const base::i128 q = base::div_round_half_away(numerator, roll_area);
  if (q > std::numeric_limits<std::int64_t>::max() ||
      q < std::numeric_limits<std::int64_t>::min()) {
    return std::nullopt;
  }
  // The sign is split off before the digits, so -5 still reads -0.5%. With a roll area of 2000 and
  // 2061 laid, -30.5 rounds to -31 and reads -3.1%.
  const std::uint64_t m = base::magnitude(static_cast<std::int64_t>(q));
  return "Waste " + std::string(q < 0 ? "-" : "") + std::to_string(m / 10) + "." +
         std::to_string(m % 10) + "%";
}

}  // namespace plyfold::layout
