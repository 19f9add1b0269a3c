/*
 * Finds a grid step and the line indices inside a box. The step only grows, by fives, first for
 * spacing and then while there are too many lines, so the search must end.
 */
#include "plan/draw/basics/grid_lines.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using base::i128;

constexpr std::int64_t most_before_five = std::numeric_limits<std::int64_t>::max() / 5;

std::int64_t span_count(std::int64_t first, std::int64_t last) {
  // A box from 10 to 100 at step 192 gives first 1 and last 0, meaning no line falls inside.
  if (last < first) return 0;
  return base::saturate_to_i64(static_cast<i128>(last) - first + 1);
}

}  // namespace

std::optional<GridLines> plan_grid(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                   std::int64_t y1, std::int64_t num, std::int64_t den) {
  const i128 n = std::max<std::int64_t>(num, 1);
  const i128 d = std::max<std::int64_t>(den, 1);
  GridLines lines;
  for (;;) {
    // Cross-multiplying avoids rounding: at 1/100, 192 is below 800, so the step becomes 960,
    // which passes.
    while (static_cast<i128>(lines.step) * n < 8 * d) {
      if (lines.step > most_before_five) return std::nullopt;
      lines.step *= 5;
    }
    lines.first_column = base::div_ceil(std::min(x0, x1), lines.step);
    lines.last_column = base::div_floor(std::max(x0, x1), lines.step);
    lines.first_row = base::div_ceil(std::min(y0, y1), lines.step);
    lines.last_row = base::div_floor(std::max(y0, y1), lines.step);
    if (grid_line_count(lines) <= most_grid_lines) return lines;
    if (lines.step > most_before_five) return std::nullopt;
    lines.step *= 5;
  }
}

std::int64_t grid_line_count(const GridLines& lines) {
  return base::saturating_add(span_count(lines.first_column, lines.last_column),
                              span_count(lines.first_row, lines.last_row));
}

// A negative remainder is harmless, since only zero is tested.
bool is_fifth_line(std::int64_t k) { return k % 5 == 0; }

}  // namespace basics
}  // namespace plyfold::plan::draw
