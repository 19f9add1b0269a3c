#include "layout/area_sy_text.hpp"

#include <limits>

#include "base/arith.hpp"

namespace plyfold::layout {

std::int64_t area_sy_hundredths(const CarpetLayout& layout) {
  // 331,776 square sixteenths a square yard; 165,888 is half of it.
  const base::i128 area = static_cast<base::i128>(layout.rules.roll) * layout.length;
  // Split first so that times 100 stays inside 128 bits.
  constexpr base::i128 sy = 331'776;
  const base::i128 q = base::div_floor(area, sy);
  const base::i128 r = area - q * sy;
  const base::i128 h = q * 100 + (r * 100 + sy / 2) / sy;
  return base::saturate_to_i64(h);
}

std::string sy_hundredths_text(std::int64_t hundredths) {
  const std::uint64_t m = base::magnitude(hundredths);
  const std::uint64_t cents = m % 100;
  return (hundredths < 0 ? "-" : "") + std::to_string(m / 100) + "." + (cents < 10 ? "0" : "") +
         std::to_string(cents) + " SY";
}

std::string area_sy_text(const CarpetLayout& layout) {
  return sy_hundredths_text(area_sy_hundredths(layout));
}

}  // namespace plyfold::layout
