#pragma once
// Lists of numbers filed by grid cell, for the grids a label search reads
// tens of times a spot: the cells of one range given at the start (where
// the filed things stand) are kept in a flat array and read without
// hashing; any other cell goes in a map. Reads and writes answer exactly as
// one map of every cell would.
//
// A plain value; any thread, one at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "geom/box.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// The first and last grid cell a box covers on each axis: its coordinates
// divided by the cell size, rounded toward minus infinity. A cell size
// below 1 counts as 1.
struct CellRange {
  std::int64_t first_x = 0;
  std::int64_t first_y = 0;
  std::int64_t last_x = 0;
  std::int64_t last_y = 0;

  friend bool operator==(const CellRange&, const CellRange&) = default;
};
CellRange cell_range(const geom::PlanBox& box, units::Length cell);

struct GridCell {
  std::int64_t x = 0;
  std::int64_t y = 0;

  friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct GridCellHash {
  std::size_t operator()(const GridCell& c) const noexcept {
    const std::size_t h = std::hash<std::int64_t>{}(c.x);
    return h ^ (std::hash<std::int64_t>{}(c.y) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  }
};

class CellLists {
 public:
  CellLists() = default;
  // The cells of `flat` in the array; none when it is upside down or holds
  // more than max_flat cells.
  explicit CellLists(const CellRange& flat);

  // The cell's list, made empty on first use.
  std::vector<std::size_t>& operator[](GridCell cell);
  // The cell's list, or none for a cell never used.
  const std::vector<std::size_t>* find(GridCell cell) const {
    const std::int64_t i = slot(cell);
    if (i < 0) return find_off_array(cell);
    return flat_used_[static_cast<std::size_t>(i)] ? &flat_[static_cast<std::size_t>(i)] : nullptr;
  }
  // Whether no cell was ever used.
  bool empty() const { return !used_; }

  static constexpr std::int64_t max_flat = std::int64_t{1} << 16;

 private:
  // The cell's place in the array, or -1 outside it.
  std::int64_t slot(GridCell cell) const {
    if (cell.x < flat_range_.first_x || cell.x > flat_range_.last_x ||
        cell.y < flat_range_.first_y || cell.y > flat_range_.last_y) {
      return -1;
    }
    const std::int64_t width = flat_range_.last_x - flat_range_.first_x + 1;
    return (cell.y - flat_range_.first_y) * width + (cell.x - flat_range_.first_x);
  }
  const std::vector<std::size_t>* find_off_array(GridCell cell) const;

  CellRange flat_range_{0, 0, -1, -1};
  std::vector<std::vector<std::size_t>> flat_;
  std::vector<bool> flat_used_;
  std::unordered_map<GridCell, std::vector<std::size_t>, GridCellHash> rest_;
  bool used_ = false;
};

}  // namespace basics
}  // namespace plyfold::plan::draw
