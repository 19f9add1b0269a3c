/*
 * Compares box searches through a grid of cells with the plain scan over the same segments, which
 * serves as the reference for both content and order. A cell size of 0 stands for a list without a
 * grid, and searches must still answer correctly at the extremes of the coordinate range.
 */
#include "plan/draw/basics/segment_cells.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "plan/draw/composed/mark_layout.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;

// Bucketed searches must give what the scan gives, in the same order, for
// short and long segments, queries inside, across and off the grid.
TEST(SegmentCells, SearchesGiveWhatTheScanGivesInListOrder) {
  // The fixed seed makes a failing query come back on the next run with the same standard library.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> at(-50'000, 50'000);
  std::uniform_int_distribution<std::int64_t> step(-600, 600);
  std::vector<Segment> segments;
  for (int i = 0; i < 2000; ++i) {
    const geom::PlanPoint a{at(random), at(random)};
    const bool long_one = i % 50 == 0;
    const geom::PlanPoint b{a.x + (long_one ? 90'000 : step(random)), a.y + step(random)};
    segments.push_back({a, b});
  }
  segments.push_back({{-50'000, 0}, {-50'000, 0}});  // a point on the grid's edge
  const SegmentCells cells = segment_cells(segments);
  // Without a real grid the comparisons below would prove nothing about the cells.
  ASSERT_GT(cells.cell, 0);
  for (int i = 0; i < 500; ++i) {
    const std::int64_t x = at(random) * 2, y = at(random) * 2;  // some off the grid
    // Widths run from 0 to 1200, with 60,000 for each tenth query to span many segments.
    const std::int64_t w = i % 10 == 0 ? 60'000 : step(random) + 600;
    const PlanBox query{x, y, x + w, y + w / 2};
    EXPECT_EQ(segments_near_box(segments, cells, query), segments_near_box(segments, query))
        << "query at " << x << ", " << y << " size " << w;
  }
  const PlanBox touching{-50'000, 0, -50'000, 0};
  EXPECT_EQ(segments_near_box(segments, cells, touching), segments_near_box(segments, touching));
}

TEST(SegmentCells, AnEmptyListOrAHugeSpreadIsScanned) {
  EXPECT_EQ(segment_cells({}).cell, 0);
  // The distance between these two does not fit in 64 signed bits.
  const std::vector<Segment> far{{{INT64_MIN, 0}, {INT64_MIN, 1}},
                                 {{INT64_MAX, 0}, {INT64_MAX, 1}}};
  const SegmentCells cells = segment_cells(far);
  const PlanBox everything{INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX};
  EXPECT_EQ(segments_near_box(far, cells, everything), far);
  EXPECT_EQ(segments_near_box(far, cells, PlanBox{INT64_MAX, 0, INT64_MAX, 0}),
            (std::vector<Segment>{far[1]}));
}

}  // namespace
}  // namespace plyfold::plan::draw
