/*
 * Keeps a list for each grid cell, in an array for the range given at the start and in a map for
 * the rest.
 */
#include "plan/draw/basics/cell_lists.hpp"

#include "base/arith.hpp"
#include "base/int128.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

CellRange cell_range(const geom::PlanBox& box, units::Length cell) {
  const units::Length c = cell < 1 ? 1 : cell;
  return {base::div_floor(box.min_x, c), base::div_floor(box.min_y, c),
          base::div_floor(box.max_x, c), base::div_floor(box.max_y, c)};
}

CellLists::CellLists(const CellRange& flat) {
  // Returning early leaves the default range, whose last cell precedes its first, so slot() gives
  // -1 for every cell and the map takes them all.
  if (flat.last_x < flat.first_x || flat.last_y < flat.first_y) return;
  const base::i128 width = static_cast<base::i128>(flat.last_x) - flat.first_x + 1;
  const base::i128 height = static_cast<base::i128>(flat.last_y) - flat.first_y + 1;
  // Each side is tested before the product, which could otherwise overflow even 128 bits.
  if (width > max_flat || height > max_flat || width * height > max_flat) return;
  flat_range_ = flat;
  flat_.resize(static_cast<std::size_t>(width * height));
  flat_used_.resize(flat_.size());
}

std::vector<std::size_t>& CellLists::operator[](GridCell cell) {
  used_ = true;
  const std::int64_t i = slot(cell);
  if (i < 0) return rest_[cell];
  // The mark is needed because a used list may still be empty, and find() must tell it from an
  // unused one.
  flat_used_[static_cast<std::size_t>(i)] = true;
  return flat_[static_cast<std::size_t>(i)];
}

const std::vector<std::size_t>* CellLists::find_off_array(GridCell cell) const {
  const auto found = rest_.find(cell);
  return found == rest_.end() ? nullptr : &found->second;
}

}  // namespace basics
}  // namespace plyfold::plan::draw
