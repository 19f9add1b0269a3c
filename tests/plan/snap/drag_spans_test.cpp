/*
 * Walls are turned into flat spans that a drag can compare, and rooms are sorted into those that
 * move and those that stand in the way. The tests cover which walls give a span, how a shift is
 * added to it, and which groups and rooms each list leaves out.
 */
#include "plan/snap/drag_spans.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"

namespace plyfold::plan::snap {
namespace {

PlanRoom room_with_walls(std::vector<PlanWall> walls) {
  PlanRoom room;
  room.walls = std::move(walls);
  return room;
}

PlanWall wall_of(geom::PlanPoint a, geom::PlanPoint b, PlanVector inward) {
  PlanWall wall;
  wall.start = a;
  wall.end = b;
  // The inward vector is taken as given and not worked out from the corners, so a test can pair a
  // wall with one that runs along it.
  wall.inward = inward;
  return wall;
}

TEST(DragSpans, SquareWallsBecomeSpans) {
  const PlanRoom room = room_with_walls({
      wall_of({0, 0}, {0, 160}, {1, 0}), wall_of({160, 0}, {0, 0}, {0, -1}),
      wall_of({0, 0}, {160, 160}, {1, -1}),  // slanted
      wall_of({5, 5}, {5, 5}, {1, 0}),       // no length
      wall_of({0, 0}, {0, 160}, {0, 1}),     // no part across it
  });
  // The second wall runs from 160 back to 0, yet its span reads 0 to 160, so the ends are put in
  // rising order. The fourth number is the reverse of the inward part: 1 gives -1, and -1 gives 1.
  EXPECT_EQ(room_wall_spans(room, 0, 0),
            (std::vector<WallSpan>{{0, 0, 160, -1, 1, 0}, {0, 0, 160, 1, 0, 1}}));
  EXPECT_EQ(room_wall_spans(room, 16, 0)[0], (WallSpan{16, 0, 160, -1, 1, 0}));
  // A shifted coordinate is held at the 64-bit limit instead of wrapping. 0 + top just fits, while
  // top - 10 + 100 and top - 5 + 100 below would both pass it.
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(room_wall_spans(room, top, 0)[0], (WallSpan{top, 0, 160, -1, 1, 0}));
  // Both corners held at the end meet: no span.
  const PlanRoom level = room_with_walls({wall_of({top - 10, 0}, {top - 5, 0}, {0, 1})});
  EXPECT_TRUE(room_wall_spans(level, 100, 0).empty());
}

TEST(DragSpans, TheRoomListsOfADrag) {
  Plan plan;
  plan.groups.resize(4);
  const Ring box{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  for (std::size_t g = 0; g < 4; ++g) {
    PlanRoom room = room_with_walls({wall_of({0, 0}, {0, 100}, {1, 0})});
    room.outline = box;
    // The two rooms are equal in value, so the checks below compare addresses to tell which one
    // was listed.
    plan.groups[g].rooms = {room, room};
    plan.groups[g].kind = PlanGroupKind::placed;
  }
  plan.groups[1].kind = PlanGroupKind::unplaced;
  plan.groups[3].rooms[1].outline.clear();
  // Index 9 is past the four groups and is skipped.
  const std::vector<std::size_t> picked{2, 9};
  const std::vector<const PlanRoom*> moving = moving_rooms(plan, picked);
  ASSERT_EQ(moving.size(), 2u);
  EXPECT_EQ(moving[0], &plan.groups[2].rooms[0]);
  EXPECT_EQ(moved_wall_spans(plan, picked, 0, 0).size(), 2u);
  EXPECT_TRUE(moved_wall_spans(plan, std::vector<std::size_t>{9}, 0, 0).empty());
  const std::vector<ObstacleFloor> floors = other_room_floors(plan, picked);
  // Of eight rooms, two are being dragged, two belong to the unplaced group and one has no
  // outline, which leaves three.
  ASSERT_EQ(floors.size(), 3u);
  EXPECT_EQ(floors[0].room, &plan.groups[0].rooms[0]);
  EXPECT_EQ(floors[1].room, &plan.groups[0].rooms[1]);
  EXPECT_EQ(floors[2].room, &plan.groups[3].rooms[0]);
  EXPECT_EQ(floors[2].bounds, (geom::PlanBox{0, 0, 100, 100}));
}

}  // namespace
}  // namespace plyfold::plan::snap
