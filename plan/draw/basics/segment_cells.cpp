/*
 * Sorts segments into a grid of square cells by bounding box, then answers box searches from the
 * cells the box covers. segment_cells sizes the grid from the bounds of the whole list, counts the
 * entries per cell and fills one flat index list; segments_near_box gathers candidate indexes,
 * puts them in list order and tests each box. The cells hold indexes, not segments, so a search
 * must be given the same list, unchanged, that they were built from.
 */
#include "plan/draw/basics/segment_cells.hpp"

#include <algorithm>

#include "plan/draw/basics/box_meets.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using i128 = __int128;

constexpr std::int64_t most_cells_a_side = 128;
// A segment or a search covering more cells than this reads the list.
constexpr std::int64_t most_cells_covered = 64;

geom::PlanBox bounds_of(const Segment& s) {
  return {std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x),
          std::max(s.a.y, s.b.y)};
}

// The cell of a coordinate, clamped to the grid.
std::int64_t cell_of(std::int64_t v, std::int64_t origin, std::int64_t cell, std::int64_t count) {
  // Widened before subtracting, since two 64-bit coordinates can lie more than 2^63 apart; the
  // clamp lets a query that overhangs the grid start or end in an edge cell.
  const i128 k = (static_cast<i128>(v) - origin) / cell;
  return static_cast<std::int64_t>(std::clamp<i128>(k, 0, count - 1));
}

std::vector<Segment> scan(std::span<const Segment> segments, const geom::PlanBox& query) {
  std::vector<Segment> near;
  for (const Segment& s : segments) {
    if (boxes_meet(bounds_of(s), query)) near.push_back(s);
  }
  return near;
}

}  // namespace

SegmentCells segment_cells(std::span<const Segment> segments) {
  SegmentCells cells;
  // Entries are 32-bit indexes, so a longer list is left unbuilt with cell at 0, which sends
  // searches to scan.
  if (segments.empty() || segments.size() > UINT32_MAX) return cells;
  geom::PlanBox all = bounds_of(segments.front());
  for (const Segment& s : segments) {
    const geom::PlanBox b = bounds_of(s);
    all = {std::min(all.min_x, b.min_x), std::min(all.min_y, b.min_y), std::max(all.max_x, b.max_x),
           std::max(all.max_y, b.max_y)};
  }
  const i128 spread =
      std::max(static_cast<i128>(all.max_x) - all.min_x, static_cast<i128>(all.max_y) - all.min_y);
  // The added 1 keeps the cell above zero when all points coincide, and the grid within 128 cells
  // a side: a spread of 1000 gives cells of 8 and 1000 / 8 + 1 = 126 columns.
  const i128 cell = spread / most_cells_a_side + 1;
  if (cell > INT64_MAX) return cells;
  cells.min_x = all.min_x;
  cells.min_y = all.min_y;
  cells.cell = static_cast<std::int64_t>(cell);
  cells.columns = static_cast<std::int64_t>((static_cast<i128>(all.max_x) - all.min_x) / cell + 1);
  cells.rows = static_cast<std::int64_t>((static_cast<i128>(all.max_y) - all.min_y) / cell + 1);
  // Two passes: count each cell's segments, then lay them out in one list.
  const auto cell_count = static_cast<std::size_t>(cells.columns * cells.rows);
  // Each count goes one slot past its cell, so the running sum turns counts into start offsets:
  // cells holding 2, 0 and 3 segments give 0, 2, 2, 5.
  std::vector<std::uint32_t> counts(cell_count + 1, 0);
  struct Span {
    std::int64_t x0, x1, y0, y1;
  };
  std::vector<Span> spans(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const geom::PlanBox b = bounds_of(segments[i]);
    Span& sp = spans[i];
    sp = {cell_of(b.min_x, cells.min_x, cells.cell, cells.columns),
          cell_of(b.max_x, cells.min_x, cells.cell, cells.columns),
          cell_of(b.min_y, cells.min_y, cells.cell, cells.rows),
          cell_of(b.max_y, cells.min_y, cells.cell, cells.rows)};
    // A segment with a large box would be entered in many cells, so it goes to the wide list
    // instead; the empty column range makes the filling pass skip it.
    if ((sp.x1 - sp.x0 + 1) * (sp.y1 - sp.y0 + 1) > most_cells_covered) {
      cells.wide.push_back(static_cast<std::uint32_t>(i));
      sp.x1 = sp.x0 - 1;  // in no cell
      continue;
    }
    for (std::int64_t y = sp.y0; y <= sp.y1; ++y) {
      for (std::int64_t x = sp.x0; x <= sp.x1; ++x) {
        ++counts[static_cast<std::size_t>(y * cells.columns + x) + 1];
      }
    }
  }
  for (std::size_t c = 1; c <= cell_count; ++c) counts[c] += counts[c - 1];
  cells.entries.resize(counts[cell_count]);
  // These write positions, one per cell, advance as entries are placed, while counts keeps the
  // starts that searches need.
  std::vector<std::uint32_t> next(counts.begin(), counts.end() - 1);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Span& sp = spans[i];
    for (std::int64_t y = sp.y0; y <= sp.y1 && sp.x1 >= sp.x0; ++y) {
      for (std::int64_t x = sp.x0; x <= sp.x1; ++x) {
        cells.entries[next[static_cast<std::size_t>(y * cells.columns + x)]++] =
            static_cast<std::uint32_t>(i);
      }
    }
  }
  cells.starts = std::move(counts);
  return cells;
}

std::vector<Segment> segments_near_box(std::span<const Segment> segments, const SegmentCells& cells,
                                       const geom::PlanBox& query) {
  if (cells.cell == 0) return scan(segments, query);
  // A query wholly off the grid meets no bucket, only the wide segments;
  // clamping would wrongly put it in an edge cell, so test it as it is.
  const bool off_grid =
      static_cast<i128>(query.max_x) < cells.min_x ||
      static_cast<i128>(query.max_y) < cells.min_y ||
      static_cast<i128>(query.min_x) >
          static_cast<i128>(cells.min_x) + static_cast<i128>(cells.columns) * cells.cell ||
      static_cast<i128>(query.min_y) >
          static_cast<i128>(cells.min_y) + static_cast<i128>(cells.rows) * cells.cell;
  std::vector<std::uint32_t> candidates = cells.wide;
  if (!off_grid) {
    const std::int64_t x0 = cell_of(query.min_x, cells.min_x, cells.cell, cells.columns);
    const std::int64_t x1 = cell_of(query.max_x, cells.min_x, cells.cell, cells.columns);
    const std::int64_t y0 = cell_of(query.min_y, cells.min_y, cells.cell, cells.rows);
    const std::int64_t y1 = cell_of(query.max_y, cells.min_y, cells.cell, cells.rows);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > most_cells_covered) return scan(segments, query);
    for (std::int64_t y = y0; y <= y1; ++y) {
      for (std::int64_t x = x0; x <= x1; ++x) {
        const auto c = static_cast<std::size_t>(y * cells.columns + x);
        candidates.insert(candidates.end(), cells.entries.begin() + cells.starts[c],
                          cells.entries.begin() + cells.starts[c + 1]);
      }
    }
  }
  // A segment that spans several cells is gathered once from each; sorting the indexes brings
  // duplicates together for unique and restores list order.
  std::ranges::sort(candidates);
  const auto [first, last] = std::ranges::unique(candidates);
  candidates.erase(first, last);
  std::vector<Segment> near;
  for (const std::uint32_t i : candidates) {
    // Sharing a cell does not mean that the boxes meet, so this test still decides.
    if (boxes_meet(bounds_of(segments[i]), query)) near.push_back(segments[i]);
  }
  return near;
}

}  // namespace basics
}  // namespace plyfold::plan::draw
