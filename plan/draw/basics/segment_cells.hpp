#pragma once
// A segment list bucketed by the cells of a coarse grid that their bounding
// boxes meet, so that gathering the segments near one box reads only the
// buckets that box covers instead of the whole list. The answer is the
// same as a scan of the list, in the list's order: the cells only narrow
// down what is tested. Segments whose boxes cover many cells are kept in
// one list that every search reads; a search box covering many cells, or
// cells that can't be built (an empty list, coordinates whose spread
// overflows), falls back to the scan.
//
// Built once from a list that does not change afterwards; searches read it
// only, from one thread at a time.
#include <cstdint>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "plan/model/exact_edge.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

struct SegmentCells {
  std::int64_t min_x = 0;
  std::int64_t min_y = 0;
  std::int64_t cell = 0;  // 0: not built, every search scans the list
  std::int64_t columns = 0;
  std::int64_t rows = 0;
  // Cell c's segments are entries[starts[c]] up to entries[starts[c + 1]],
  // the cells row by row.
  std::vector<std::uint32_t> starts;
  std::vector<std::uint32_t> entries;
  std::vector<std::uint32_t> wide;  // read by every search
};

SegmentCells segment_cells(std::span<const Segment> segments);

// The segments whose bounding box meets the query box (touching counts),
// in list order; `cells` must have been built from `segments`.
std::vector<Segment> segments_near_box(std::span<const Segment> segments, const SegmentCells& cells,
                                       const geom::PlanBox& query);

}  // namespace basics
}  // namespace plyfold::plan::draw
