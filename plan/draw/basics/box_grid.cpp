/*
 * Files numbered boxes under each grid cell they touch, or on the wide_ list when they touch more
 * than max_file cells.
 */
#include "plan/draw/basics/box_grid.hpp"

#include <algorithm>

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

// The cell of a coordinate, rounded down.
std::int64_t cell_at(std::int64_t v, std::int64_t cell) {
  const std::int64_t q = v / cell;
  // Division rounds toward zero, so a negative value with a remainder needs one less: with cells
  // of 10, -1 goes from 0 to -1, while -10 stays at -1.
  return (v % cell != 0 && v < 0) ? q - 1 : q;
}

}  // namespace

BoxGrid::BoxGrid(units::Length cell) : cell_(std::max<units::Length>(cell, 1)) {}

BoxGrid::Cells BoxGrid::cells_of(const geom::PlanBox& box) const {
  return {cell_at(box.min_x, cell_), cell_at(box.min_y, cell_), cell_at(box.max_x, cell_),
          cell_at(box.max_y, cell_)};
}

void BoxGrid::add(const geom::PlanBox& box) {
  const auto number = static_cast<std::uint32_t>(count_++);
  const Cells c = cells_of(box);
  // An upside-down box has the greatest count, so it goes here too.
  if (c.count() > max_file) {
    wide_.push_back(number);
    return;
  }
  for (std::int64_t x = c.x0; x <= c.x1; ++x) {
    for (std::int64_t y = c.y0; y <= c.y1; ++y) cells_[key(x, y)].push_back(number);
  }
}

}  // namespace basics
}  // namespace plyfold::plan::draw
