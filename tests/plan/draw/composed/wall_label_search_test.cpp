#include "plan/draw/composed/wall_label_search.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/fixed_metric_painter.hpp"
#include "plan/draw/basics/room_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

// "10'0" in style 4 is 36 by 18 at one unit a sixteenth: half 18 by 9. The
// bottom wall's label starts at (1000, 13): 4 in from the wall's middle
// and its own half height more.
constexpr HalfSize half{18, 9};
constexpr DrawScale unit{1, 1};

// A blocking test for the tests: every box reaching over x = 1000, or
// every box reaching below y = 50.
bool over_the_middle(std::span<const Ring>, const PlanBox& box) {
  return box.min_x <= 1000 && box.max_x >= 1000;
}
bool near_the_wall(std::span<const Ring>, const PlanBox& box) { return box.min_y < 50; }
bool never(std::span<const Ring>, const PlanBox&) { return false; }

struct LabelSearchScene {
  PlanRoom room;
  DrawList items;
  std::vector<PlanBox> extents;
  std::vector<PlanBox> earlier;
  std::size_t earlier_count = 0;
  units::Length nudge = 0;

  explicit LabelSearchScene(units::Length width = 2000)
      : room(test::room_with_walls(test::origin_rect(width, 1000))) {}

  WallLabelSpot find(RingsBlock blocked, bool strict) const {
    const PlanWall& wall = room.walls[0];
    const WallLabelAnchor anchor = wall_label_anchor(room, wall, 18, 9, 0, unit, 0);
    const WallLabelSearch search{half,
                                 room,
                                 items,
                                 anchor,
                                 extents,
                                 4,
                                 wall_label_push(anchor.direction, half, unit),
                                 wall,
                                 unit,
                                 0,
                                 earlier,
                                 earlier_count,
                                 nudge};
    const WallLabelSpot spot = find_wall_label_spot(search, blocked, strict);
    // A caller that keeps the list's labels itself gets the same spot.
    const std::vector<DrawnLabelBox> kept = drawn_label_boxes(items);
    WallLabelSearch with_kept = search;
    with_kept.labels = &kept;
    EXPECT_EQ(find_wall_label_spot(with_kept, blocked, strict), spot);
    return spot;
  }
};

LabelItem label_at(PlanPoint centre, std::uint8_t subject) {
  LabelItem label;
  label.subject.code = subject;
  label.centre = centre;
  label.half_width = 18;
  label.half_height = 9;
  return label;
}

TEST(FindWallLabelSpot, AClearAnchorIsTheAnswer) {
  const LabelSearchScene f;
  EXPECT_EQ(f.find(never, true), (WallLabelSpot{{1000, 13}, true}));
  EXPECT_EQ(wall_label_push({0, 1024}, half, unit), 22);
}

TEST(FindWallLabelSpot, ALabelOverTheAnchorIsNotSlidAway) {
  LabelSearchScene f;
  f.items.push_back(label_at({1010, 20}, subject_room_name));
  EXPECT_EQ(f.find(never, true), (WallLabelSpot{{1000, 13}, false}));
  EXPECT_EQ(f.find(over_the_middle, false), (WallLabelSpot{{1000, 13}, false}));
}

TEST(FindWallLabelSpot, BlockedOnTheOpenFloorItSlidesAlongTheWall) {
  const LabelSearchScene f;
  // Steps of 18 along the wall, the first way first: 982 and 1018 still
  // touch x = 1000, 964 does not.
  EXPECT_EQ(f.find(over_the_middle, true), (WallLabelSpot{{964, 13}, true}));
  EXPECT_EQ(f.find(over_the_middle, false), (WallLabelSpot{{964, 13}, true}));
}

TEST(FindWallLabelSpot, AShortWallHasNoSlidesButTheStrictPassPushesOut) {
  // 60 long: half of it less one step is 12, under one step.
  const LabelSearchScene f(60);
  // Pushed by 11, 22, 33, 44 the box still reaches below 50; by 55 not.
  EXPECT_EQ(f.find(near_the_wall, true), (WallLabelSpot{{30, 68}, true}));
  EXPECT_EQ(f.find(near_the_wall, false), (WallLabelSpot{{30, 13}, false}));
}

TEST(FindWallLabelSpot, OffTheWallPiecesByOneOrTwoPushes) {
  LabelSearchScene f;
  EXPECT_EQ(f.find(never, true).spot, (PlanPoint{1000, 13}));
  f.extents = {{990, 0, 1010, 2}};
  EXPECT_EQ(f.find(never, true), (WallLabelSpot{{1000, 35}, true}));
  // The first push lands on an earlier wall's label: only with W = 1.
  f.earlier = {{990, 30, 1010, 40}};
  EXPECT_EQ(f.find(never, true), (WallLabelSpot{{1000, 35}, true}));
  f.earlier_count = 1;
  EXPECT_EQ(f.find(never, true), (WallLabelSpot{{1000, 57}, true}));
}

TEST(FindWallLabelSpot, NudgedOffAnotherLengthCloseBy) {
  LabelSearchScene f;
  f.items.push_back(label_at({1038, 13}, subject_wall_length));
  EXPECT_EQ(f.find(never, true), (WallLabelSpot{{1000, 13}, true}));
  f.nudge = 3;
  EXPECT_EQ(f.find(never, true), (WallLabelSpot{{997, 13}, true}));
  // Another text that close is not a length: no nudge.
  f.items[0] = label_at({1038, 13}, subject_room_name);
  EXPECT_EQ(f.find(never, true), (WallLabelSpot{{1000, 13}, true}));
}

TEST(DrawnLabelBoxes, OnlyLabelsInOrderWithWallLengthsMarked) {
  DrawList items;
  items.push_back(label_at({100, 50}, subject_wall_length));
  items.push_back(LineItem{});
  items.push_back(label_at({300, 70}, subject_room_name));
  const std::vector<DrawnLabelBox> boxes = drawn_label_boxes(items);
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_EQ(boxes[0].box, (PlanBox{82, 41, 118, 59}));
  EXPECT_TRUE(boxes[0].wall_length);
  EXPECT_EQ(boxes[1].box, (PlanBox{282, 61, 318, 79}));
  EXPECT_FALSE(boxes[1].wall_length);
}

TEST(InitialWallLabelBoxes, EveryWallsFirstBoxInOrder) {
  PlanRoom room = test::room_with_walls(test::origin_rect(2000, 1000));
  for (PlanWall& wall : room.walls) wall.label = "10'0";
  const test::FixedMetricPainter painter;
  const std::vector<PlanRoom> rooms{room};
  const std::vector<PlanBox> boxes =
      initial_wall_label_boxes(rooms, TextStyle{std::nullopt, 0, 0, 4}, painter, unit, 0);
  ASSERT_EQ(boxes.size(), 4U);
  EXPECT_EQ(boxes[0], (PlanBox{982, 4, 1018, 22}));
  EXPECT_EQ(boxes[1], (PlanBox{1960, 491, 1996, 509}));
}

}  // namespace
}  // namespace plyfold::plan::draw
