#pragma once
// The plan's graph-paper step as the screen shows it: the lines a whole
// step apart that fall in a plan box, the step one foot, or five times as
// far again as often as needed to keep lines 8 points apart and no more
// than 512 in the box. Every fifth line (counted from the origin, on both
// sides) is heavier. The canvas paints these lines and the status bar
// names their step; the drawing's own grid marker is another thing
// (`grid_step`).
//
// Steps are tested exactly in 128 bits and the lines found by true floor
// and ceiling, so negative coordinates lose no line; a step that would
// overflow gives no grid rather than a wrapped one. Pure; any thread.
#include <cstdint>
#include <optional>

namespace plyfold::plan::draw {
inline namespace basics {

// Columns x = k × step for k in [first_column, last_column], rows alike.
struct GridLines {
  std::int64_t first_column = 0;
  std::int64_t last_column = -1;
  std::int64_t first_row = 0;
  std::int64_t last_row = -1;
  std::int64_t step = 192;  // 192 × 5^n sixteenths
  friend bool operator==(const GridLines&, const GridLines&) = default;
};

// The most lines the grid draws.
inline constexpr std::int64_t most_grid_lines = 512;

// The lines in the plan box (corners in either order) at the ratio num /
// den points per sixteenth (each under 1 counts as 1). Nothing when even
// the largest step would give more than 512 lines.
std::optional<GridLines> plan_grid(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                   std::int64_t y1, std::int64_t num, std::int64_t den);
// Columns and rows together, saturating.
std::int64_t grid_line_count(const GridLines& lines);
// −5, 0, 5, 10 …: the heavier lines, on both sides of the origin.
bool is_fifth_line(std::int64_t k);

}  // namespace basics
}  // namespace plyfold::plan::draw
