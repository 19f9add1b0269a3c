/*
 * Checks the geometry behind openings on walls and rooms near a spot: signed areas, distances
 * between boxes, the order of candidates, spans along a wall and the ring that holds a point. An
 * outline's last corner joins its first, and wall n starts at corner n. Positions along a wall
 * count from that corner, at 192 units to the foot. Doors keep their lengths as text, and a door
 * whose text does not read is passed over.
 */
#include "plan/edit/facts/wall_passes.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "plan/model/coordinate_limits.hpp"

namespace plyfold::plan::edit {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;

TEST(RectArea, ExtentsMultipliedSaturating) {
  EXPECT_EQ(rect_area({0, 0}, {192, 96}), 18'432);
  EXPECT_EQ(rect_area({10, 5}, {10, 500}), 0);
  // The product keeps its sign, so an overflow stops at the end of the range on its own side: the
  // top for kMax times 2, the bottom for kMax times -2.
  EXPECT_EQ(rect_area({0, 0}, {kMax, 2}), kMax);
  EXPECT_EQ(rect_area({0, 0}, {kMax, -2}), std::numeric_limits<std::int64_t>::min());
}

PlanRoom room_at(std::string id, Ring outline) {
  PlanRoom room;
  room.id = std::move(id);
  room.outline = std::move(outline);
  return room;
}

TEST(RoomsNearBoxes, WithinTheMarginTouchingCounts) {
  std::vector<PlanGroup> groups(2);
  groups[0].rooms = {room_at("A", {{0, 0}, {100, 0}, {100, 100}})};
  groups[1].rooms = {room_at("B", {{300, 0}, {400, 0}, {400, 100}}), room_at("C", {})};
  // C has no outline, so its closet alone decides whether it is near. That closet begins at x 150,
  // exactly where the box ends.
  groups[1].rooms[1].closet_outlines = {{{150, 140}, {160, 140}, {160, 160}}};
  const std::vector<geom::PlanBox> boxes{{100, 100, 150, 150}};
  const auto ids = [](const std::vector<PlanRoom>& rooms) {
    std::vector<std::string> out;
    for (const PlanRoom& r : rooms) out.push_back(r.id);
    return out;
  };
  // A touches the box only at the corner {100, 100}, and at margin 0 that is enough.
  EXPECT_EQ(ids(rooms_near_boxes(groups, {}, boxes, 0)), (std::vector<std::string>{"A", "C"}));
  const std::vector<RoomRef> skip_a{{0, 0}};
  EXPECT_EQ(ids(rooms_near_boxes(groups, skip_a, boxes, 150)),
            (std::vector<std::string>{"B", "C"}));
  // B begins at x 300 and the box ends at 150, a gap of 150. A margin of 150 still reaches it, and
  // 149 does not.
  EXPECT_EQ(ids(rooms_near_boxes(groups, skip_a, boxes, 149)), (std::vector<std::string>{"C"}));
}

TEST(SortByDistanceThenId, ShorterIdFirstAndStable) {
  const std::vector<DoorSpotCandidate> in{{"B10", "a", "", 5},
                                          {"B1", "b", "", 5},
                                          {"A9", "c", "", 7},
                                          {"A1", "d", "", -2},
                                          {"B1", "e", "", 5}};
  const auto out = sort_by_distance_then_id(in);
  std::vector<std::string> order;
  for (const auto& c : out) order.push_back(c.first);
  // Distance comes first, so -2 leads and 7 ends the list. Among the three at 5 the shorter id B1
  // goes before B10, and the two B1 entries keep their given order, b before e.
  EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "e", "a", "c"}));
}

TEST(PlacedOpenings, DoorsWhoseWallIsGoneAreLeftOut) {
  job::DrawnRoom room;
  job::DrawnDoor on_wall;
  on_wall.wall = 1;
  on_wall.from_corner = "1'0";
  on_wall.width = "2'0";
  job::DrawnDoor past = on_wall;
  // Four corners make walls 0 to 3, so wall 4 does not exist.
  past.wall = 4;
  job::DrawnDoor unread = on_wall;
  unread.width = "wide";
  room.doors = std::vector<job::DrawnDoor>{past, on_wall, unread, on_wall};
  room.corners = {{"0", "0"}, {"10'0", "0"}, {"10'0", "10'0"}, {"0", "10'0"}};
  const Ring outline{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  // The two numbers select doors from the first up to but not including the last. 0 to 3 covers
  // past, on_wall and unread, of which one can be placed; 1 to 4 covers both good doors.
  const auto placed = placed_openings(room, outline, 0, 3);
  ASSERT_EQ(placed.size(), 1u);
  // Wall 1 runs up from {1920, 0}, and 1'0 along it is 192.
  EXPECT_EQ(placed[0].near_end, (PlanPoint{1920, 192}));
  EXPECT_EQ(placed_openings(room, outline, 1, 4).size(), 2u);
}

TEST(CollinearCorners, CornersOnTheLineThroughTheirNeighbours) {
  const Ring outline{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 50}};
  // The neighbours wrap around: {0, 50} is the last corner and lies between {0, 100} and the first
  // corner, {0, 0}. In the next check the range starts at corner 2, so {100, 0} is no longer
  // looked at.
  EXPECT_EQ(collinear_corners(outline, 6, 0, 6), (std::vector<PlanPoint>{{100, 0}, {0, 50}}));
  EXPECT_EQ(collinear_corners(outline, 6, 2, 6), (std::vector<PlanPoint>{{0, 50}}));
  // The wall turns back on itself at {100, 0}. That corner is not between its neighbours, but it
  // is on their line, and that is what counts.
  const Ring back{{0, 0}, {100, 0}, {50, 0}, {50, 50}};
  EXPECT_EQ(collinear_corners(back, 4, 1, 2), (std::vector<PlanPoint>{{100, 0}}));
}

TEST(OtherPlacedDoorOverlaps, OnlyOtherDoorsOfTheRoomOnTheSameWall) {
  std::vector<job::Opening> openings{test_data::solve_opening(0, 1, "3'0"),
                                     test_data::solve_opening(0, 1, "2'0"),
                                     test_data::solve_opening(1, 2, "3'0")};
  // Door 0 covers 0 to 576 and door 1 covers 960 to 1344. The rest must not count: opening 2 is on
  // another wall, R2 is another room, and index 7 has no opening.
  const std::vector<job::PlacedDoor> placed{
      {"R1", 0, "0'0"}, {"R1", 1, "5'0"}, {"R1", 2, "1'0"}, {"R2", 1, "1'0"}, {"R1", 7, "1'0"}};
  const solve::SolvedRoom solved;
  const job::WallPair wall{0, 1};
  struct Case {
    units::Length start;
    units::Length width;
    bool want;
  };
  const Case cases[] = {
      {576, 384, false},  // ends where door 1 starts and starts where door 0 ends
      {500, 100, true},   // over door 0's end
      {1000, 100, true},  // inside door 1
      {1344, 50, false},  // past door 1
  };
  // No placed door has index 9, so none is skipped as the door being asked about.
  for (const Case& c : cases)
    EXPECT_EQ(other_placed_door_overlaps("R1", 9, openings, solved, wall, c.start, c.width, placed),
              c.want)
        << c.start;
  // Door 0 is now the one being asked about, so its own place from 0 to 576 does not block 0 to
  // 100.
  EXPECT_FALSE(other_placed_door_overlaps("R1", 0, openings, solved, wall, 0, 100, placed));
}

TEST(WallSpans, DoorsThenWindowsOnTheWallWhoseTextsRead) {
  job::DrawnDoor a;
  a.wall = 1;
  a.from_corner = "1'0";
  a.width = "3'0";
  job::DrawnDoor other = a;
  other.wall = 0;
  job::DrawnDoor unread = a;
  unread.width = "wide";
  const std::vector<job::DrawnDoor> doors{a, other, unread, a};
  const std::vector<AlongSpan> taken = door_spans_on_wall(doors, 1);
  // 1'0 and a width of 3'0 give 192 to 768. The two equal doors yield two equal spans; they are
  // not joined.
  EXPECT_EQ(taken, (std::vector<AlongSpan>{{192, 768}, {192, 768}}));
  const std::vector<job::Window> windows{{1, "6'0", "2'0"}, {2, "0'0", "2'0"}};
  // The window at 6'0 with a width of 2'0 covers 1152 to 1536, and the one on wall 2 is left out.
  EXPECT_EQ(opening_spans_on_wall({taken[0]}, windows, 1),
            (std::vector<AlongSpan>{{192, 768}, {1152, 1536}}));
}

TEST(RingHoldingPoint, TheFirstRingOfThreeOrMoreCorners) {
  PlanRoom room;
  // {50, 0} lies on the first closet's line, but two corners make no ring, so the second closet is
  // the one found.
  room.closet_outlines = {{{0, 0}, {100, 0}}, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
  const auto held = ring_holding_point(room, {50, 0});
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->size(), 4u);
  room.outline = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  // {50, 20} is on the outline's edge and inside the closet, and the outline is tried first. Equal
  // data pointers show that the result refers to the room's own corners, so it must not outlive
  // them.
  EXPECT_EQ(ring_holding_point(room, {50, 20})->data(), room.outline.data());
  EXPECT_EQ(ring_holding_point(room, {80, 80})->data(), room.closet_outlines[1].data());
  EXPECT_EQ(ring_holding_point(room, {500, 500}), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan::edit
