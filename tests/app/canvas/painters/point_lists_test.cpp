/*
 * Checks the small searches and lists the canvas painters draw on: the nearest point to a
 * position, points along circles and arcs, boxes that meet, and a free spot for a label. Most
 * results are worked out by hand from short lists, with values placed exactly on a limit and just
 * past it, and with ties that show which entry wins. The tests share no state; those that need a
 * view or a canvas make their own ListCanvas.
 */
#include "app/canvas/painters/point_lists.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/canvas/painters/canvas_services.hpp"
#include "app/canvas/painters/label_spot_search.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "plan/model/notes_fixtures.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

struct ListCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  screen::PanZoom view;
  ui::Rect rect{0, 0, 800, 600};
  // At scale 1, with the canvas at the origin, plan coordinates and screen points have the same
  // numbers, so distances can be read straight off the test data.
  ListCanvas() { view.scale = 1; }
  CanvasPainter canvas() { return {view, painter, theme, theme.light, rect}; }
};

TEST(NearestPick, ThirtyFourPointsCountAndTiesKeepTheFirst) {
  ListCanvas c;
  // These lie 34, 35 and 34 points from (100, 100). The first and third tie at the very limit of
  // the reach, and the earlier one is kept.
  const std::vector<geom::PlanPoint> points{{134, 100}, {100, 135}, {66, 100}};
  const auto pick = nearest_point_within_reach(points, c.view, c.rect, {100, 100});
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->index, 0u);
  EXPECT_FLOAT_EQ(pick->distance, 34);
  // Shifts the view so that the point at (100, 134) is 34.01 away, just out of reach. The distance
  // is measured after mapping, not in plan units.
  c.view.offset = {0, 0.01f};
  const std::vector<geom::PlanPoint> far{{100, 134}};
  EXPECT_FALSE(nearest_point_within_reach(far, c.view, c.rect, {100, 100}));
  const std::vector<KindedPoint> kinded{{7, {120, 100}}, {9, {80, 100}}};
  EXPECT_EQ(nearest_kinded_point_within_reach(kinded, c.view, c.rect, {100, 100})->kind, 7);
}

TEST(NearestPick, WithinARadiusAndBySteps) {
  const std::vector<geom::PlanPoint> points{{0, 0}, {10, 0}, {20, 0}, {-10, 0}};
  // The radius is taken round (0, 0) and includes its edge, which leaves points 0, 1 and 3. Of
  // these, point 1 is nearest to (30, 0). Point 2 is nearer still but lies 20 from the centre.
  EXPECT_EQ(nearest_within_radius(points, {0, 0}, 10, {30, 0}), 1u);
  EXPECT_EQ(nearest_within_radius(points, {100, 0}, 10, {30, 0}), std::nullopt);
  const auto steps =
      nearest_by_steps(points, [](const geom::PlanPoint& p) { return p.x != 10; }, {12, 3});
  ASSERT_TRUE(steps);
  // Steps are counted along x and y: |20 − 12| + |0 − 3| = 11. The point at x = 10 would take only
  // 5 but the predicate refuses it.
  EXPECT_EQ(steps->first, (geom::PlanPoint{20, 0}));
  EXPECT_EQ(steps->second, 11u);
}

TEST(RingPoints, TwentyFivePointsRoundACircle) {
  // 24 steps need 25 points, because the last repeats the first to close the circle.
  const std::vector<ScreenPoint> ring = ring_points({50, 50}, 10, 0, 24);
  ASSERT_EQ(ring.size(), 25u);
  EXPECT_NEAR(ring.back().x, ring.front().x, 1e-4);
  EXPECT_NEAR(ring.back().y, ring.front().y, 1e-4);
  // Two by two: 12 dashes of 15°, with 12 gaps of 15° between them.
  const float step = std::atan2(ring[1].y - 50, ring[1].x - 50);
  // The angle of point 1 is one whole step, 360° / 24 = 15°, only because point 0 stands at angle
  // 0.
  EXPECT_NEAR(step, 3.14159265f / 12, 1e-5);
}

TEST(ArcPoints, TheLockShackle) {
  // The 13 points run along a half circle round (6, 6) with radius 4: from its left end at (2, 6),
  // over the top at point 6, to its right end at (10, 6).
  const std::vector<ScreenPoint> arc = arc_points({0, 0}, 0, 12);
  ASSERT_EQ(arc.size(), 13u);
  EXPECT_NEAR(arc.front().x, 2, 1e-4);
  EXPECT_NEAR(arc.front().y, 6, 1e-4);
  EXPECT_NEAR(arc[6].x, 6, 1e-4);
  EXPECT_NEAR(arc[6].y, 2, 1e-4);
  EXPECT_NEAR(arc.back().x, 10, 1e-4);
  EXPECT_NEAR(arc.back().y, 6, 1e-4);
}

TEST(PointLists, NearPointsMeetingBoxesAndDistanceOrder) {
  const std::vector<ScreenPoint> points{{0, 0}, {26, 0}, {26.1f, 0}, {-3, 4}};
  // The reach is longer than the 10 passed in: a point 26 away is kept and one 26.1 away is not.
  // Those kept stay in the order given.
  EXPECT_EQ(points_near(points, {0, 0}, 10), (std::vector<ScreenPoint>{{0, 0}, {26, 0}, {-3, 4}}));
  const std::vector<ui::Rect> boxes{{0, 0, 10, 10}, {10, 10, 20, 20}, {11, 0, 20, 9}};
  EXPECT_EQ(boxes_meeting(boxes, {-5, -5, 0, 0}).size(), 1u);
  // Touching counts as meeting, even for a box of no size: (10, 10) is a corner of the first two
  // boxes, while the third starts at x = 11.
  EXPECT_EQ(boxes_meeting(boxes, {10, 10, 10, 10}).size(), 2u);
  const std::vector<ScreenPoint> tied{{3, 4}, {0, 1}, {-4, 3}, {5, 0}};
  // Three of the points are 5 away, and they keep their given order, so the sort has to be stable.
  EXPECT_EQ(by_distance(tied, {0, 0}), (std::vector<ScreenPoint>{{0, 1}, {3, 4}, {-4, 3}, {5, 0}}));
}

TEST(RoomNamesAt, TheLeftOutPositionGoesEachTime) {
  plan::Plan plan;
  for (const char* name : {"Den", "Hall", "Study"}) {
    plan::PlanGroup group;
    plan::PlanRoom room;
    room.name = name;
    group.rooms.push_back(room);
    plan.groups.push_back(group);
  }
  // Position {1, 0} is listed twice, to show that leaving it out removes both and that otherwise
  // both are named. There is no group 7, so the last entry is skipped instead of being read.
  const std::vector<plan::RoomRef> at{{1, 0}, {0, 0}, {1, 0}, {2, 0}, {7, 0}};
  EXPECT_EQ(room_names_at(at, plan, plan::RoomRef{1, 0}),
            (std::vector<std::string>{"Den", "Study"}));
  EXPECT_EQ(room_names_at(at, plan, std::nullopt),
            (std::vector<std::string>{"Hall", "Den", "Hall", "Study"}));
}

TEST(ItemBoxes, OnlyTheItemsThatHaveABoxInOrder) {
  ListCanvas c;
  plan::draw::LabelItem name;
  name.text = "Den";
  name.centre = {200, 100};
  const std::vector<plan::draw::PlanDrawItem> items{
      plan::draw::LineItem{{0, 0}, {10, 0}, 3, 0}, name,
      plan::draw::LineItem{{0, 0}, {10, 0}, 20, 0},
      plan::draw::FillItem{{{0, 0}, {1, 0}, {0, 1}}, 1, 0}};
  const std::vector<ui::Rect> boxes = item_boxes(c.canvas(), items);
  ASSERT_EQ(boxes.size(), 2u);
  // The width of a label depends on its text, so its box is compared with what item_screen_box
  // gives for the same item.
  EXPECT_EQ(boxes[0], *item_screen_box(c.canvas(), items[1]));
  // The style 20 line has no thickness of its own here, and its box reaches 2 points past it on
  // every side.
  EXPECT_EQ(boxes[1], (ui::Rect{-2, -2, 12, 2}));
}

TEST(LabelsUnderHandles, NumbersAnywhereAndTheRoomsOwnWords) {
  plan::draw::HandleBoxes handles;
  handles.boxes = {{90, 90, 110, 110}};
  const auto label = [](std::uint8_t code, geom::PlanPoint at, std::uint64_t g = 0,
                        std::uint64_t r = 0) {
    plan::draw::LabelItem l;
    l.subject.code = code;
    l.subject.payload = {g, r, 0, 0, 0};
    l.centre = at;
    l.half_width = 5;
    l.half_height = 5;
    return l;
  };
  // With half sizes of 5, the label at x = 84 ends at 89 and the one at y = 120 starts at 115, so
  // both miss the handle box of 90 to 110. Code 2 counts although its payload names group 3, while
  // code 3 counts for room {0, 1} but not for {0, 2}. Code 11 does not count even on the handle.
  const std::vector<plan::draw::PlanDrawItem> items{
      label(6, {100, 100}),       label(0, {84, 100}),
      label(1, {100, 120}),       label(2, {100, 100}, 3),
      label(3, {100, 100}, 0, 1), label(3, {100, 100}, 0, 2),
      label(4, {100, 100}, 0, 1), label(11, {100, 100}),
      label(6, {200, 200}),       plan::draw::LineItem{{100, 100}, {101, 100}, 11, 0}};
  // One flag for each item, in the same order, with false for the line too, so a caller can index
  // both lists together.
  const std::vector<bool> want{true, false, false, true, true, false, true, false, false, false};
  EXPECT_EQ(labels_under_handles(items, plan::RoomRef{0, 1}, handles), want);
}

TEST(LegendRowRooms, ByProductAndTheCarpetSwitch) {
  using namespace plan::notes_fixtures;
  const plan::Plan plan =
      plan_of({room_of("a", "A"), room_of("b", "B"), room_of("c", "C"), room_of("d", "D")});
  EXPECT_EQ(legend_row_rooms(plan, std::nullopt, 0).size(), 4u);
  EXPECT_TRUE(legend_row_rooms(plan, std::nullopt, 1).empty());
  job::Layout layout;
  job::Product carpet;
  carpet.kind = job::ProductKind::roll;
  carpet.name = "Wool";
  layout.products = {carpet, hard_floor("Oak", units::thickness_per_inch)};
  job::RoomLayout off_oak = room_entry("b", "Oak");
  off_oak.carpet = false;
  job::RoomLayout off_wool = room_entry("c", "Wool");
  off_wool.carpet = false;
  // Room c has its carpet off but names a roll product, so it belongs to neither row, and d names
  // no product at all.
  layout.rooms = {room_entry("a", "Wool"), off_oak, off_wool, room_entry("d", std::nullopt)};
  // A copy, so clearing the products further down does not change what these checks see.
  const std::optional<job::Layout> with = layout;
  // The room whose carpet is off counts on its hard surface's row only.
  EXPECT_EQ(legend_row_rooms(plan, with, 0), (std::vector<plan::RoomRef>{{0, 0}}));
  EXPECT_EQ(legend_row_rooms(plan, with, 1), (std::vector<plan::RoomRef>{{1, 0}}));
  // No products: row 0 holds the rooms that do not say they have none.
  layout.products.clear();
  const std::optional<job::Layout> bare = layout;
  EXPECT_EQ(legend_row_rooms(plan, bare, 0), (std::vector<plan::RoomRef>{{0, 0}}));
  EXPECT_TRUE(legend_row_rooms(plan, bare, 1).empty());
}

// The wall from (100, 300) to (500, 300), the room above it (n up).
TEST(LabelSpotSearch, FractionsInOrderEachWithAllItsDistances) {
  const ScreenPoint t{100, 300}, v{500, 300}, n{0, -1}, size{80, 20};
  const ui::Rect area{0, 0, 800, 600};
  // Halfway along the wall is x = 300, less half the width of 80 gives 260. The box spans 256 to
  // 276 in y, on the side of the wall that n points to.
  EXPECT_EQ(label_spot_search({}, 4, t, v, n, size, area), (ScreenPoint{260, 256}));
  // Every spot at 0.5 refused: the search moves to 0.25.
  const std::vector<ui::Rect> middle{{250, 0, 350, 600}};
  // This obstacle covers the full height at the middle, so no distance from the wall helps there.
  // At a quarter the centre is x = 200, and the box starts at 160.
  EXPECT_EQ(label_spot_search(middle, 4, t, v, n, size, area), (ScreenPoint{160, 256}));
  // An obstacle that only touches the grown box refuses the spot.
  const std::vector<ui::Rect> touching{{344, 256, 400, 270}};
  // The first spot ends at x = 340, and grown by 4 it reaches 344, where this obstacle begins. One
  // point further right, as in the next check, leaves the spot free.
  EXPECT_NE(label_spot_search(touching, 4, t, v, n, size, area), (ScreenPoint{260, 256}));
  const std::vector<ui::Rect> clear{{345, 256, 400, 270}};
  EXPECT_EQ(label_spot_search(clear, 4, t, v, n, size, area), (ScreenPoint{260, 256}));
  const std::vector<ui::Rect> all{{0, 0, 800, 600}};
  EXPECT_EQ(label_spot_search(all, 4, t, v, n, size, area), std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::canvas
