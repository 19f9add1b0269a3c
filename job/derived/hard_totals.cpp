/*
 * Adds up room areas and waste for one hard-surface product and derives the cartons to order. The
 * waste sum stays an unrounded 128-bit integer until the final division, so rounding up happens
 * once per result and not per room. The two functions at the end read the finished totals.
 */
#include "job/derived/hard_totals.hpp"

#include <limits>

#include "base/arith.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

using base::u128;

constexpr u128 u128_max = ~static_cast<u128>(0);
constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
// Square sixteenths in a square foot x 1,000 (the waste scale) / 100 (the
// hundredths of the carton).
constexpr u128 waste_sum_per_hundredth = 368'640;

// Adding the remainder test after dividing avoids a + b - 1, which could wrap when the sum sits at
// its maximum.
u128 ceil_div(u128 a, u128 b) { return a / b + (a % b != 0 ? 1 : 0); }

std::int64_t limit_to_i64(u128 v) {
  return v > static_cast<u128>(i64_max) ? i64_max : static_cast<std::int64_t>(v);
}

}  // namespace

HardOrderTotals hard_order_totals(std::span<const HardRoomArea> rooms,
                                  std::optional<std::int64_t> box_sf_hundredths,
                                  std::optional<std::uint32_t> pieces) {
  HardOrderTotals t;
  t.waste_sum = u128{0};
  for (const HardRoomArea& room : rooms) {
    const units::Area a = room.area > 0 ? room.area : 0;
    t.area = base::saturating_add(t.area, a);
    // Once one room's waste is unknown the sum stays absent, but later rooms still add to the
    // plain area above.
    if (!t.waste_sum) continue;
    if (room.waste_tenths) {
      const u128 add = static_cast<u128>(a) * (1'000u + static_cast<u128>(*room.waste_tenths));
      // Far beyond any real job, but a sum must never wrap.
      t.waste_sum = *t.waste_sum > u128_max - add ? u128_max : *t.waste_sum + add;
    } else if (a > 0) {
      t.waste_sum.reset();
    }
  }
  // A box size of zero or less counts as absent, which also keeps the division below from dividing
  // by zero.
  if (box_sf_hundredths && *box_sf_hundredths > 0) t.box_sf = box_sf_hundredths;
  if (t.waste_sum && t.box_sf) {
    // Example: 100 sq ft is 3,686,400 square sixteenths; with 100 waste tenths the sum is
    // 4,055,040,000. A 20.00 sq ft box gives 2,000 x 368,640 = 737,280,000, so 5.5 rounds up to 6
    // cartons.
    const u128 per_carton = static_cast<u128>(*t.box_sf) * waste_sum_per_hundredth;
    t.cartons = limit_to_i64(ceil_div(*t.waste_sum, per_carton));
  }
  t.pieces = pieces;
  return t;
}

std::optional<std::int64_t> area_with_waste_hundredths(const HardOrderTotals& totals) {
  if (!totals.waste_sum) return std::nullopt;
  return limit_to_i64(ceil_div(*totals.waste_sum, waste_sum_per_hundredth));
}

std::int64_t floor_area_hundredths(const HardOrderTotals& totals) {
  return units::area_hundredths_sf(totals.area);
}

}  // namespace derived
}  // namespace plyfold::job
