/*
 * Converts lengths between plan and drawing units for one scale, and derives text sizes, the grid
 * step and the drawing's extent from it. Both directions run through ceil_scaled on a magnitude:
 * scale_round_up multiplies by den and divides by num, drawing_extent the other way round. Each
 * num or den passes through scale_factor first, which keeps the divisors at 1 or more. Nothing is
 * kept between calls.
 */
#include "plan/draw/basics/scale.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using base::i128;
using base::u128;

constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();

// ceil(m × mul / div) for a magnitude m, held at 2^63 - 1. m and mul are
// below 2^64 and 2^63, so the product fits in 128 bits.
std::int64_t ceil_scaled(u128 m, std::int64_t mul, std::int64_t div) {
  // Adding d - 1 before the division rounds up: m = 10, mul = 3, div = 4 gives (30 + 3) / 4 = 8,
  // for an exact 7.5.
  const u128 d = static_cast<u128>(div);
  const u128 q = (m * static_cast<u128>(mul) + d - 1) / d;
  return q > static_cast<u128>(i64_max) ? i64_max : static_cast<std::int64_t>(q);
}

}  // namespace

units::Length scale_round_up(std::int64_t num, std::int64_t den, std::int64_t v) {
  // The held magnitude is at most 2^63 - 1, so negating it can't overflow, even when v is
  // INT64_MIN.
  const std::int64_t m = ceil_scaled(base::magnitude(v), scale_factor(den), scale_factor(num));
  return v < 0 ? -m : m;
}

HalfSize scale_plan_point(DrawSize size, std::int64_t num, std::int64_t den) {
  const auto half = [&](std::int64_t v) {
    const i128 m = scale_round_up(num, den, v);
    // The 1 is added before truncation toward zero, so an m of 7 gives 4 while -7 gives -3.
    return static_cast<units::Length>(base::div_trunc(m + 1, i128{2}));
  };
  return {half(size.width), half(size.height)};
}

std::int64_t size_at_scale(const SizeRule& rule, std::int64_t num, std::int64_t den) {
  // |base × num| < 2^126 always fits; the factor 100 may not, and then the
  // quotient is out of 64-bit range whatever den is.
  const i128 product = static_cast<i128>(rule.base) * scale_factor(num);
  const auto hundred = base::checked_mul128(product, 100);
  const i128 wide = hundred ? *hundred : (product < 0 ? base::i128_min : base::i128_max);
  const std::int64_t v = base::saturate_to_i64(base::div_trunc(wide, i128{scale_factor(den)}));
  return std::min(std::max(v, rule.min), rule.max);
}

std::int64_t size_at_scale_percent(const SizeRule& rule, std::int64_t num, std::int64_t den,
                                   std::int64_t percent) {
  const std::int64_t full = size_at_scale(rule, num, den);
  // The rule's max was applied before the percentage and is not applied again, so a percent above
  // 100 can pass it.
  const std::int64_t part = base::div_trunc(base::saturating_mul(full, percent), 100);
  return std::max(part, rule.min);
}

units::Length cap_at_three_scaled(units::Length length, std::int64_t num, std::int64_t den,
                                  bool cap) {
  if (!cap) return length;
  return std::min(length, scale_round_up(num, den, 3));
}

units::Length grid_step(std::int64_t num, std::int64_t den) {
  constexpr std::array<units::Length, 6> steps{192, 384, 960, 1'920, 3'840, 9'600};
  // Cross-multiplied so that no division rounds: at 1 / 100 need is 800, and 960 is the first step
  // to reach it.
  const i128 need = static_cast<i128>(scale_factor(den)) * 8;
  for (const units::Length step : steps) {
    if (static_cast<i128>(step) * scale_factor(num) >= need) return step;
  }
  return 19'200;
}

std::optional<geom::PlanBox> drawing_bounds(std::span<const PlanDrawItem> items) {
  std::optional<geom::PlanBox> box;
  geom::widen_box(box, draw_item_points({}, items, {}));
  return box;
}

DrawSize drawing_extent(std::span<const PlanDrawItem> items, DrawScale scale) {
  const std::optional<geom::PlanBox> box = drawing_bounds(items);
  if (!box) return {0, 0};
  const auto drawn = [&](units::Length lo, units::Length hi) {
    const std::int64_t span = std::max<std::int64_t>(base::saturating_sub(hi, lo), 0);
    return ceil_scaled(static_cast<u128>(span), scale_factor(scale.num), scale_factor(scale.den));
  };
  return {drawn(box->min_x, box->max_x), drawn(box->min_y, box->max_y)};
}

}  // namespace basics
}  // namespace plyfold::plan::draw
