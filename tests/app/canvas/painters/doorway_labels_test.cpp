#include "app/canvas/painters/doorway_labels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/canvas/painters/label_spot_search.hpp"

namespace plyfold::app::canvas {
namespace {

// A room of 400 × 400 points with a doorway in the middle of its bottom
// wall, the room above it.
const std::vector<ScreenPoint> roomy{{0, 0}, {400, 0}, {400, 400}, {0, 400}};
const DoorwayOnScreen bottom{{200, 400}, {180, 400}, {220, 400}, {0, -1}};

// A room far smaller than the label, its doorway at the bottom too.
const std::vector<ScreenPoint> closet{{0, 0}, {30, 0}, {30, 30}, {0, 30}};
const DoorwayOnScreen closet_door{{15, 30}, {10, 30}, {20, 30}, {0, -1}};

float distance_to(const ui::Rect& box, ScreenPoint p) {
  const float dx = std::max({box.left - p.x, 0.0f, p.x - box.right});
  const float dy = std::max({box.top - p.y, 0.0f, p.y - box.bottom});
  return std::hypot(dx, dy);
}

TEST(DoorwayLabel, RoomyRoomTakesTheFirstRingWithNoLeader) {
  const DoorwayLabelPlacement placed = place_doorway_label(bottom, roomy, 60, 20, false, {}, {});
  // Half the label's depth (10) plus 8 in from the span's middle.
  EXPECT_EQ(placed.box, (ui::Rect{170, 372, 230, 392}));
  EXPECT_EQ(placed.quality, 0);
  EXPECT_TRUE(placed.inside);
  EXPECT_FALSE(leader_line(placed.box, bottom, {}));
}

TEST(DoorwayLabel, TenthRingLiesSixtyTwoPastHalf) {
  const DoorwaySpot spot{{1, 0}, 60, 10, 9, 0, {60, 20}};
  const ui::Rect box = doorway_spot_box(bottom, spot);
  EXPECT_FLOAT_EQ(400 - (box.top + box.bottom) / 2, 10 + 62);
}

TEST(DoorwayLabel, EverythingBlockedGivesTheBaseBoxAtQualitySix) {
  const ui::Rect wall_to_wall{-1000, -1000, 1000, 1000};
  const DoorwayLabelPlacement placed =
      place_doorway_label(bottom, roomy, 60, 20, true, {&wall_to_wall, 1}, {});
  EXPECT_EQ(placed.quality, 6);
  EXPECT_EQ(placed.box, (ui::Rect{170, 372, 230, 392}));
}

TEST(DoorwayLabel, OutsideOnlyWhenAllowed) {
  const DoorwayLabelPlacement kept_in =
      place_doorway_label(closet_door, closet, 60, 20, false, {}, {});
  EXPECT_NE(kept_in.quality, 2);
  EXPECT_GE(kept_in.quality, 4);
  // All spots grade alike (not inside, clear of nothing): the first, the
  // base box, is kept.
  EXPECT_EQ(kept_in.box, (ui::Rect{-15, 2, 45, 22}));

  const DoorwayLabelPlacement outside =
      place_doorway_label(closet_door, closet, 60, 20, true, {}, {});
  EXPECT_EQ(outside.quality, 2);
  EXPECT_FALSE(outside.inside);
  const bool clear_of_room = outside.box.top >= 30 || outside.box.bottom <= 0 ||
                             outside.box.left >= 30 || outside.box.right <= 0;
  EXPECT_TRUE(clear_of_room);
}

TEST(DoorwayLabel, FarFromItsDoorwayAlwaysALeader) {
  // A box over the doorway's near side pushes the label away.
  const ui::Rect in_the_way{120, 300, 280, 398};
  const DoorwayLabelPlacement placed =
      place_doorway_label(bottom, roomy, 60, 20, false, {&in_the_way, 1}, {});
  ASSERT_LT(placed.quality, 6);
  EXPECT_GT(distance_to(placed.box, bottom.anchor), 22);
  EXPECT_TRUE(leader_line(placed.box, bottom, {}));
}

}  // namespace
}  // namespace plyfold::app::canvas
