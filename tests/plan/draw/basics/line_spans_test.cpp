#include "plan/draw/basics/line_spans.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

TEST(CoveredSpansOnAxisLine, BoxesAcrossTheLineInBoxOrder) {
  const std::vector<PlanBox> boxes{
      {5, 40, 15, 60}, {10, 10, 20, 20}, {11, 0, 20, 5}, {-3, 70, 9, 90}, {0, 30, 10, 35}};
  // x = 10: the first box holds it, the second has its edge on it, the
  // third stops short, the fourth misses, the fifth's edge is on it.
  const std::vector<CoveredSpan> want{{40, 60}, {10, 20}, {30, 35}};
  EXPECT_EQ(covered_spans_on_axis_line({10, 0}, {10, 100}, boxes), want);
  EXPECT_TRUE(covered_spans_on_axis_line({0, 0}, {5, 5}, boxes).empty());
  const std::vector<CoveredSpan> horizontal{{10, 20}};
  EXPECT_EQ(covered_spans_on_axis_line({0, 15}, {50, 15}, boxes), horizontal);
}

TEST(LinePiecesOutsideBoxes, Table) {
  struct Case {
    std::string_view name;
    PlanPoint a, b;
    std::vector<PlanBox> boxes;
    std::vector<Segment> want;
  };
  const Case cases[] = {
      {"two overlapping boxes",
       {0, 0},
       {0, 100},
       {{-5, 10, 5, 20}, {-5, 15, 5, 30}},
       {{{0, 0}, {0, 10}}, {{0, 30}, {0, 100}}}},
      {"boxes given out of order",
       {0, 100},
       {0, 0},
       {{-5, 15, 5, 30}, {-5, 10, 5, 20}},
       {{{0, 0}, {0, 10}}, {{0, 30}, {0, 100}}}},
      {"a box over the whole line", {0, 0}, {0, 100}, {{-1, -1, 1, 101}}, {}},
      {"a box past the end", {0, 0}, {0, 100}, {{-1, 90, 1, 200}}, {{{0, 0}, {0, 90}}}},
      {"a box off to the side", {0, 0}, {0, 100}, {{1, 10, 5, 20}}, {{{0, 0}, {0, 100}}}},
      {"horizontal", {0, 7}, {50, 7}, {{10, 7, 20, 9}}, {{{0, 7}, {10, 7}}, {{20, 7}, {50, 7}}}},
      {"a slanted line comes back whole",
       {0, 0},
       {10, 10},
       {{-100, -100, 100, 100}},
       {{{0, 0}, {10, 10}}}},
      {"no length, no piece", {4, 4}, {4, 4}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(line_pieces_outside_boxes(c.a, c.b, c.boxes), c.want);
    EXPECT_EQ(AxisLineCutter(c.boxes).pieces_outside(c.a, c.b), c.want);
  }
}

// The cutter made once for many lines gives what each line cut against
// every box gives: boxes of many widths (one far wider than the rest, some
// given upside down), lines of both directions, on box edges, past the
// boxes and slanted.
TEST(AxisLineCutter, CutsAsEveryBoxWouldOneByOne) {
  std::uint64_t seed = 12345;
  const auto next = [&](std::int64_t n) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<units::Length>((seed >> 33) % static_cast<std::uint64_t>(n));
  };
  std::vector<PlanBox> boxes;
  for (int i = 0; i < 300; ++i) {
    const units::Length x = next(2000);
    const units::Length y = next(2000);
    const units::Length w = 1 + next(i % 7 == 0 ? 200 : 30);
    const units::Length h = 1 + next(30);
    if (i % 11 == 0) {
      boxes.push_back({x + w, y + h, x, y});
    } else {
      boxes.push_back({x, y, x + w, y + h});
    }
  }
  boxes.push_back({-10, 500, 3000, 520});  // a wall-long box
  boxes.push_back({700, -10, 705, 3000});
  const AxisLineCutter cutter(boxes);
  for (int i = 0; i < 2000; ++i) {
    SCOPED_TRACE(i);
    const units::Length u = i % 5 == 0 ? boxes[next(300)].max_y : next(2100) - 50;
    const units::Length from = next(2200) - 100;
    const units::Length to = next(2200) - 100;
    PlanPoint a{from, u};
    PlanPoint b{to, u};
    if (i % 2 == 1) {
      a = {u, from};
      b = {u, to};
    }
    if (i % 97 == 0) b.y += 1;  // slanted
    ASSERT_EQ(cutter.pieces_outside(a, b), line_pieces_outside_boxes(a, b, boxes));
  }
  EXPECT_TRUE(AxisLineCutter({}).pieces_outside({0, 0}, {0, 9}) ==
              (std::vector<Segment>{{{0, 0}, {0, 9}}}));
}

TEST(LinePiecesOutsideBoxes, ManyBoxesSortTheSame) {
  // Past 20 ranges the sort is a general stable sort: the pieces must not
  // depend on it.
  std::vector<PlanBox> boxes;
  for (units::Length i = 24; i >= 0; --i) boxes.push_back({0, i * 10 + 2, 1, i * 10 + 5});
  const std::vector<Segment> pieces = line_pieces_outside_boxes({0, 0}, {0, 250}, boxes);
  ASSERT_EQ(pieces.size(), 26U);
  EXPECT_EQ(pieces.front(), (Segment{{0, 0}, {0, 2}}));
  EXPECT_EQ(pieces[1], (Segment{{0, 5}, {0, 12}}));
  EXPECT_EQ(pieces.back(), (Segment{{0, 245}, {0, 250}}));
}

}  // namespace
}  // namespace plyfold::plan::draw
