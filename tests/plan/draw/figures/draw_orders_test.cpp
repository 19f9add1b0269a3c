#include "plan/draw/basics/draw_orders.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "plan/draw/figures/joist_symbol.hpp"
#include "plan/draw/figures/mark_drawing.hpp"
#include "plan/rooms/mark_orders.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "tests/plan/draw/basics/room_fixtures.hpp"
#include "tests/plan/model/notes_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;

constexpr units::Length top = std::numeric_limits<units::Length>::max();

MarkDrawing drawing_of(MarkIdKind id, std::uint8_t kind, PlanPoint from, PlanPoint to,
                       std::size_t item) {
  MarkDrawing d;
  d.id_kind = id;
  d.kind = kind;
  d.from = from;
  d.to = to;
  d.item = item;
  return d;
}

std::vector<std::size_t> items_in_draw_order(std::vector<MarkDrawing> drawings) {
  stable_sort_small(drawings, [](const MarkDrawing& a, const MarkDrawing& b) {
    return mark_draw_order(mark_order_key(a), mark_order_key(b));
  });
  std::vector<std::size_t> items;
  for (const MarkDrawing& d : drawings) items.push_back(d.item);
  return items;
}

TEST(DrawOrders, JoistSpotsAtOneDistanceKeepGridOrder) {
  std::vector<PlanPoint> spots{{0, 5}, {3, 4}, {5, 0}, {1, 1}};
  joist_spot_order(spots, {0, 0});
  EXPECT_EQ(spots, (std::vector<PlanPoint>{{1, 1}, {0, 5}, {3, 4}, {5, 0}}));
}

TEST(DrawOrders, MarkDrawingsByPriorityThenCappedLength) {
  // A zero mark takes priority 0 whatever its kind; a kind-4 mark
  // (priority 3) with a short line follows a kind-1 mark (priority 2) with
  // a long one.
  const std::vector<MarkDrawing> kinds{
      drawing_of(MarkIdKind::plan_mark, 4, {0, 0}, {10, 0}, 0),
      drawing_of(MarkIdKind::plan_mark, 1, {0, 0}, {500, 0}, 1),
      drawing_of(MarkIdKind::zero_mark, 4, {0, 0}, {900, 0}, 2),
  };
  EXPECT_EQ(mark_order_key(kinds[2]).priority, 0);
  EXPECT_EQ(items_in_draw_order(kinds), (std::vector<std::size_t>{2, 1, 0}));

  // Lines whose |dx| + |dy| reaches 2^63 − 1, or passes 64 bits, all take
  // the capped length, follow every shorter line and keep their order.
  const PlanPoint low{std::numeric_limits<units::Length>::min(), 0};
  const std::vector<MarkDrawing> long_lines{
      drawing_of(MarkIdKind::plan_mark, 1, {0, 0}, {top, 0}, 0),
      drawing_of(MarkIdKind::plan_mark, 1, low, {top, top}, 1),
      drawing_of(MarkIdKind::plan_mark, 1, {0, 0}, {top - 1, 0}, 2),
      drawing_of(MarkIdKind::plan_mark, 1, {0, 0}, {top / 2, top / 2 + 1}, 3),
  };
  EXPECT_EQ(mark_order_key(long_lines[1]).length, top);
  EXPECT_EQ(items_in_draw_order(long_lines), (std::vector<std::size_t>{2, 0, 1, 3}));
}

TEST(DrawOrders, GapsLabelItemsSpansAndWalls) {
  // Equal gaps: the nearer mark, then the smaller index.
  std::vector<MarkGapRecord> gaps{{4, 50, 10}, {2, 50, 10}, {9, 20, 10}, {1, 90, 30}};
  stable_sort_small(gaps, dimension_gap_order);
  EXPECT_EQ(gaps, (std::vector<MarkGapRecord>{{1, 90, 30}, {9, 20, 10}, {2, 50, 10}, {4, 50, 10}}));

  // Every first number precedes every second one, the farther first.
  std::vector<DimensionItem> items{
      {2, 900, 500, 0, 1}, {1, 100, 100, 1, 0}, {1, 300, 300, 2, 0}, {2, 50, 50, 3, 1}};
  stable_sort_small(items, dimension_item_order);
  EXPECT_EQ(items[0].group, 2U);
  EXPECT_EQ(items[1].group, 1U);
  EXPECT_EQ(items[2].sequence, 2U);
  EXPECT_EQ(items[3].sequence, 2U);

  // Two covered spans with one start: the shorter first.
  std::vector<CoveredSpan> spans{{5, 30}, {5, 10}, {0, 40}};
  stable_sort_small(spans, covered_span_order);
  EXPECT_EQ(spans, (std::vector<CoveredSpan>{{0, 40}, {5, 10}, {5, 30}}));

  // A 3 by 4 wall and a 0 by 7 wall are equally long and keep their order.
  PlanRoom room = test::room_with_walls({{0, 0}, {3, 4}, {3, 11}});
  const Plan plan = notes_fixtures::plan_of({room});
  std::vector<WallRef> walls{{0, 0, 1}, {0, 0, 0}};
  EXPECT_EQ(wall_manhattan_length(plan, walls[0]), 7);
  EXPECT_EQ(wall_manhattan_length(plan, walls[1]), 7);
  stable_sort_small(
      walls, [&](const WallRef& a, const WallRef& b) { return wall_length_order(plan, a, b); });
  EXPECT_EQ(walls, (std::vector<WallRef>{{0, 0, 1}, {0, 0, 0}}));
}

}  // namespace
}  // namespace plyfold::plan::draw
