#pragma once
// Boxes filed in square cells of the plan, so that the boxes that may meet
// a box are found without going through all of them: a label search tries
// tens of spots for every wall of a plan against every label drawn so far.
// A box is filed in every cell its closed extent touches (one that would
// touch very many goes on a list of its own that every look reads), so
// the boxes listed for a look are all that share a point with it, and
// some that do not; the caller tests each exactly.
//
// A plain value; any thread, one at a time.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geom/box.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

class BoxGrid {
 public:
  // Cells `cell` units square (at least 1).
  explicit BoxGrid(units::Length cell);

  // Files the box under the next number (0, 1, 2 … in the order added).
  void add(const geom::PlanBox& box);
  std::size_t size() const { return count_; }

  // Calls hit(number) for the boxes filed in the cells the closed box
  // touches, some more than once, until it answers true; answers whether
  // one did. A look over very many cells reads every box instead.
  template <typename Hit>
  bool any(const geom::PlanBox& box, Hit&& hit) const {
    const Cells c = cells_of(box);
    for (const std::uint32_t i : wide_) {
      if (hit(std::size_t{i})) return true;
    }
    if (c.count() > max_look) {
      for (std::size_t i = 0; i < count_; ++i) {
        if (hit(i)) return true;
      }
      return false;
    }
    for (std::int64_t x = c.x0; x <= c.x1; ++x) {
      for (std::int64_t y = c.y0; y <= c.y1; ++y) {
        const auto found = cells_.find(key(x, y));
        if (found == cells_.end()) continue;
        for (const std::uint32_t i : found->second) {
          if (hit(std::size_t{i})) return true;
        }
      }
    }
    return false;
  }

 private:
  static constexpr std::uint64_t max_file = 64;
  static constexpr std::uint64_t max_look = 256;

  struct Cells {
    std::int64_t x0, y0, x1, y1;
    // The number of cells, or the most there is for an upside-down box or
    // one more than a million cells across.
    std::uint64_t count() const {
      if (x1 < x0 || y1 < y0) return UINT64_MAX;
      const std::uint64_t w = static_cast<std::uint64_t>(x1) - static_cast<std::uint64_t>(x0);
      const std::uint64_t h = static_cast<std::uint64_t>(y1) - static_cast<std::uint64_t>(y0);
      if (w >= (1U << 20) || h >= (1U << 20)) return UINT64_MAX;
      return (w + 1) * (h + 1);
    }
  };
  Cells cells_of(const geom::PlanBox& box) const;
  static std::uint64_t key(std::int64_t x, std::int64_t y) {
    return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(y);
  }

  units::Length cell_;
  std::size_t count_ = 0;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> wide_;
};

}  // namespace basics
}  // namespace plyfold::plan::draw
