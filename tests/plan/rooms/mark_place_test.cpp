/*
 * Checks where a mark, which is a line at one x or y coordinate, is taken to stand among the rooms
 * of a group. locate_plan_item tries an opening named by the mark, then a wall on the line, a
 * corner on it, a wall crossing it, and last the edge of the group's box. place_mark_in_group
 * builds on that by choosing which rooms to search and by flagging weak results in fell_back. The
 * last test compares the indexed search with a plain walk over random groups.
 */
#include "plan/rooms/mark_place.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// Ten inches square, turning the way shape outlines do.
const Ring square{{0, 0}, {160, 0}, {160, 160}, {0, 160}};

PlanRoom walled_room(Ring outline, std::vector<Ring> closets = {}) {
  PlanRoom room;
  room.id = "room";
  // The walls are worked out from the outline and closets before the next lines move both away;
  // the other order would build them from emptied rings.
  room.walls = room_walls(outline, closets);
  room.outline = std::move(outline);
  room.closet_outlines = std::move(closets);
  return room;
}

PlanGroup group_of_rooms(std::vector<PlanRoom> rooms) {
  PlanGroup group;
  // The group's bounds stay at their default, so a test that looks at a spot found nowhere has to
  // set them itself.
  group.rooms = std::move(rooms);
  return group;
}

PlanMark mark_at(job::Axis axis, units::Length coordinate, std::string id = "m1") {
  PlanMark mark;
  mark.id = std::move(id);
  // Both axis fields are given the same value, so the marks in these tests never disagree with
  // themselves.
  mark.axis = axis;
  mark.axis_again = axis;
  mark.coordinate = coordinate;
  return mark;
}

PlanDoor door_on_top_wall(std::optional<std::string> mark_id, bool with_span) {
  PlanDoor door;
  door.wall_start = {0, 0};
  door.wall_end = {160, 0};
  door.normal = {0, 1024};
  // This text is what ties a door to a mark: it is compared with the mark's id, and the door's
  // position plays no part in the match.
  door.edge_text = std::move(mark_id);
  // Without a span the door has only its wall to go by, and the spot then falls back on the wall's
  // ends.
  if (with_span) {
    door.span = PointPair{{40, 0}, {80, 0}};
    door.centre = PlanPoint{60, 0};
  }
  return door;
}

const RoomFilter every_room = [](std::size_t) { return true; };

TEST(PlanMarkPlaceLocate, OpeningNamedByTheMarkWinsOverAWallOnTheLine) {
  PlanRoom room = walled_room(square);
  // The first door names another mark, so the expected index 1 shows that the name is compared and
  // the first door is not simply taken.
  room.doors = {door_on_top_wall("m9", true), door_on_top_wall("m1", true)};
  // x = 0 is the left wall's line too.
  const MarkSpot spot =
      locate_plan_item(group_of_rooms({room}), mark_at(job::Axis::x, 0), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::opening);
  EXPECT_EQ(spot.room, std::optional<std::size_t>(0));
  EXPECT_EQ(spot.door_index, 1u);
  EXPECT_TRUE(spot.span_known);
  EXPECT_EQ(spot.first_end, (PlanPoint{40, 0}));
  EXPECT_EQ(spot.second_end, (PlanPoint{80, 0}));
  EXPECT_EQ(spot.middle, (PlanPoint{60, 0}));
  EXPECT_EQ(spot.direction, (PlanVector{0, 1024}));
  EXPECT_FALSE(spot.fell_back);
}

// The middle of (-3, -5) and (0, 0) is (-1.5, -2.5), which halves to (-1, -2); rounding down would
// give (-2, -3). The mark's coordinate, 77, is nowhere near the door, which shows that a door
// named by the mark needs no match on position.
TEST(PlanMarkPlaceLocate, OpeningWithoutSpanUsesItsWallAndHalvesTowardZero) {
  PlanRoom room = walled_room(square);
  PlanDoor door = door_on_top_wall("m1", false);
  door.wall_start = {-3, -5};
  door.wall_end = {0, 0};
  room.doors = {door};
  const MarkSpot spot =
      locate_plan_item(group_of_rooms({room}), mark_at(job::Axis::y, 77), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::opening);
  EXPECT_FALSE(spot.span_known);
  EXPECT_EQ(spot.first_end, (PlanPoint{-3, -5}));
  EXPECT_EQ(spot.second_end, (PlanPoint{0, 0}));
  EXPECT_EQ(spot.middle, (PlanPoint{-1, -2}));
}

TEST(PlanMarkPlaceLocate, MidpointOfFarEndsDoesNotOverflow) {
  PlanRoom room;
  PlanDoor door;
  door.edge_text = "m1";
  // No centre is set, so the middle has to be worked out from the span. The ends are two apart,
  // which makes the exact answer kMax - 1, and a sum that wrapped before halving would show at
  // once.
  door.span = PointPair{{kMax, kMax}, {kMax - 2, kMax}};
  room.doors = {door};
  const MarkSpot spot =
      locate_plan_item(group_of_rooms({room}), mark_at(job::Axis::x, 0), every_room);
  EXPECT_EQ(spot.middle, (PlanPoint{kMax - 1, kMax}));
}

PlanWall wall(PlanPoint start, PlanPoint end, PlanVector inward) {
  return PlanWall{.label = "", .start = start, .end = end, .inward = inward, .changed = false};
}

struct WallCase {
  const char* name;
  std::vector<std::vector<PlanWall>> rooms;  // walls of each room
  // Index of the room expected to hold the mark; the three points after it are the expected ends
  // and middle.
  std::size_t room;
  PlanPoint first;
  PlanPoint second;
  PlanPoint middle;
};

TEST(PlanMarkPlaceLocate, LongestWallOnTheLineFirstOfEqualOnes) {
  const PlanWall four = wall({32, 0}, {32, 768}, {1, 0});
  // This wall runs from the larger y to the smaller. The spot keeps the wall's own start and end
  // in that order, and the middle is (2000 + 800) / 2 = 1400.
  const PlanWall six = wall({32, 2000}, {32, 800}, {-1, 0});
  const PlanWall other_six = wall({32, 3000}, {32, 4152}, {1, 0});
  // Far longer than the others but one unit off the line at x = 32, so its length must not count.
  const PlanWall off_line = wall({31, 0}, {31, 9000}, {1, 0});
  const std::vector<WallCase> cases = {
      {"longer in a later room", {{four, off_line}, {six}}, 1, six.start, six.end, {32, 1400}},
      {"longer first", {{six, four}}, 0, six.start, six.end, {32, 1400}},
      {"equal: the first stays", {{six}, {other_six}}, 0, six.start, six.end, {32, 1400}},
  };
  for (const WallCase& c : cases) {
    std::vector<PlanRoom> rooms;
    for (const auto& walls : c.rooms) {
      // These rooms have walls but no outline, so no corner can stand in for a wall that was
      // missed.
      PlanRoom room;
      room.walls = walls;
      rooms.push_back(room);
    }
    const MarkSpot spot =
        locate_plan_item(group_of_rooms(rooms), mark_at(job::Axis::x, 32), every_room);
    EXPECT_EQ(spot.kind, MarkSpotKind::wall) << c.name;
    EXPECT_EQ(spot.room, std::optional<std::size_t>(c.room)) << c.name;
    EXPECT_EQ(spot.first_end, c.first) << c.name;
    EXPECT_EQ(spot.second_end, c.second) << c.name;
    EXPECT_EQ(spot.middle, c.middle) << c.name;
  }
}

TEST(PlanMarkPlaceLocate, WallSpotFacesAlongTheWallsInwardDirection) {
  // The right wall of the square, whose stored inward vector is the edge
  // turned, 160 long: the spot gives it as a 1/1024 direction.
  const MarkSpot spot = locate_plan_item(group_of_rooms({walled_room(square)}),
                                         mark_at(job::Axis::x, 160), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::wall);
  EXPECT_EQ(spot.first_end, (PlanPoint{160, 0}));
  EXPECT_EQ(spot.second_end, (PlanPoint{160, 160}));
  EXPECT_EQ(spot.middle, (PlanPoint{160, 80}));
  EXPECT_EQ(spot.direction, (PlanVector{-1024, 0}));
}

// The spot is a single point, so both ends and the middle are the same. The two normals add up to
// (724, -300), and negating that gives the expected direction. The sum is not scaled again, so a
// corner's direction can be shorter than the 1024 of a straight wall.
TEST(PlanMarkPlaceLocate, CornerOnTheLineFacesIntoTheFloor) {
  // No wall stands on x = 160; the corner (160, 0) does.
  const Ring triangle{{0, 0}, {160, 0}, {0, 160}};
  const MarkSpot spot = locate_plan_item(group_of_rooms({walled_room(triangle)}),
                                         mark_at(job::Axis::x, 160), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::corner);
  EXPECT_EQ(spot.room, std::optional<std::size_t>(0));
  EXPECT_EQ(spot.first_end, (PlanPoint{160, 0}));
  EXPECT_EQ(spot.second_end, (PlanPoint{160, 0}));
  EXPECT_EQ(spot.middle, (PlanPoint{160, 0}));
  // Outward normals (0, -1024) and (724, 724), their sum negated.
  EXPECT_EQ(spot.direction, (PlanVector{-724, 300}));
}

TEST(PlanMarkPlaceLocate, CornerDirectionDoesNotDependOnTurningOrder) {
  // The triangle of the test before with its corners in reverse. Outward has to be worked out from
  // the way the ring turns, or the direction would flip here.
  const Ring triangle{{0, 160}, {160, 0}, {0, 0}};
  const MarkSpot spot = locate_plan_item(group_of_rooms({walled_room(triangle)}),
                                         mark_at(job::Axis::x, 160), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::corner);
  EXPECT_EQ(spot.direction, (PlanVector{-724, 300}));
}

TEST(PlanMarkPlaceLocate, CornerFallbacksWhenNormalsCancel) {
  struct Case {
    const char* name;
    Ring ring;
    PlanVector direction;
  };
  // With no usable sum of normals there still has to be a direction. The lone corner has no edge
  // to take one from and gets the fixed (0, 1), which is not scaled to 1024.
  const std::vector<Case> cases = {
      // Both edges of a flat ring run along the line, their normals opposite.
      {"flat ring: the incoming normal negated", {{0, 0}, {10, 0}}, {0, 1024}},
      {"one corner: straight down", {{0, 0}}, {0, 1}},
  };
  for (const Case& c : cases) {
    PlanRoom room;
    room.outline = c.ring;  // no walls, so no wall stands on the line
    const MarkSpot spot =
        locate_plan_item(group_of_rooms({room}), mark_at(job::Axis::y, 0), every_room);
    EXPECT_EQ(spot.kind, MarkSpotKind::corner) << c.name;
    EXPECT_EQ(spot.middle, (PlanPoint{0, 0})) << c.name;
    EXPECT_EQ(spot.direction, c.direction) << c.name;
  }
}

TEST(PlanMarkPlaceLocate, CornerRingsAreOutlineThenClosetsThenDoorways) {
  PlanRoom room;
  // Both the closet and the doorway have a corner on x = 9, at y 50 and 41, and the outline has
  // none. Getting (9, 50) shows that the closets are searched before the doorways and that the
  // smaller y does not decide.
  room.closet_outlines = {{{5, 40}, {9, 50}, {1, 60}}};
  room.closet_openings = {{{7, 40}, {9, 41}, {1, 42}}};
  room.outline = {{0, 0}, {3, 7}, {1, 40}};
  const MarkSpot spot =
      locate_plan_item(group_of_rooms({room}), mark_at(job::Axis::x, 9), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::corner);
  EXPECT_EQ(spot.middle, (PlanPoint{9, 50}));
}

// A wall that merely passes through the line gives a crossing, and the spot keeps that whole wall
// as its ends. The direction divides by a length cut to a whole number: (50, 160) is 167.6 long,
// taken as 167, so 50 * 1024 / 167 gives 306 and 160 * 1024 / 167 gives 981.
TEST(PlanMarkPlaceLocate, CrossingOfASlantedWallTruncatesTowardZero) {
  // The top wall climbs from (0, 0) to (160, -50); at x = 7 it stands at
  // y = -350 / 160 = -2.19, which truncates to -2.
  const Ring slanted{{0, 0}, {160, -50}, {160, 160}, {0, 160}};
  const PlanRoom room = walled_room(slanted);
  const MarkSpot spot =
      locate_plan_item(group_of_rooms({room}), mark_at(job::Axis::x, 7), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::crossing);
  EXPECT_EQ(spot.room, std::optional<std::size_t>(0));
  EXPECT_EQ(spot.first_end, (PlanPoint{0, 0}));
  EXPECT_EQ(spot.second_end, (PlanPoint{160, -50}));
  EXPECT_EQ(spot.middle, (PlanPoint{7, -2}));
  // The wall turned into the room, (50, 160), as a 1/1024 direction.
  EXPECT_EQ(spot.direction, (PlanVector{306, 981}));
}

// The line y = 100 crosses the right wall at x = 160 and the left wall at x = 0. The right wall
// comes earlier in the ring, yet the left one is chosen, so position decides and not wall order.
// The left wall starts at (0, 160), which is why that is the first end.
TEST(PlanMarkPlaceLocate, CrossingOfAYMarkTakesTheSmallestX) {
  const Ring slanted{{0, 0}, {160, -50}, {160, 160}, {0, 160}};
  const MarkSpot spot = locate_plan_item(group_of_rooms({walled_room(slanted)}),
                                         mark_at(job::Axis::y, 100), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::crossing);
  EXPECT_EQ(spot.middle, (PlanPoint{0, 100}));
  EXPECT_EQ(spot.first_end, (PlanPoint{0, 160}));
}

TEST(PlanMarkPlaceLocate, CrossingSkipsAWallTooLongToWorkOut) {
  PlanRoom room;
  // The first wall would cross x = 10 at a negative y and so win as the smallest, if its huge
  // extent were not a reason to pass it over. The second rises one for one from (0, 500) and
  // crosses at (10, 510).
  room.walls = {wall({kMin + 1, -100}, {kMax, -90}, {0, 1}), wall({0, 500}, {20, 520}, {0, 1})};
  const MarkSpot spot =
      locate_plan_item(group_of_rooms({room}), mark_at(job::Axis::x, 10), every_room);
  EXPECT_EQ(spot.kind, MarkSpotKind::crossing);
  EXPECT_EQ(spot.middle, (PlanPoint{10, 510}));
}

TEST(PlanMarkPlaceLocate, NowhereStandsAtTheGroupBoxEdge) {
  PlanGroup group = group_of_rooms({walled_room(square)});
  // The bounds read left, top, right, bottom. A mark found nowhere keeps its own coordinate, even
  // far outside the box, and takes the other one from the top edge for an x mark or the left edge
  // for a y mark.
  group.bounds = {-5, -7, 160, 160};
  const MarkSpot x_spot = locate_plan_item(group, mark_at(job::Axis::x, 1000), every_room);
  EXPECT_EQ(x_spot.kind, MarkSpotKind::nowhere);
  EXPECT_EQ(x_spot.room, std::nullopt);
  EXPECT_EQ(x_spot.middle, (PlanPoint{1000, -7}));
  EXPECT_EQ(x_spot.first_end, x_spot.middle);
  EXPECT_EQ(x_spot.second_end, x_spot.middle);
  // A fixed unit step along the mark's line, not a direction scaled to 1024 as walls and openings
  // give.
  EXPECT_EQ(x_spot.direction, (PlanVector{0, 1}));
  const MarkSpot y_spot = locate_plan_item(group, mark_at(job::Axis::y, -300), every_room);
  EXPECT_EQ(y_spot.kind, MarkSpotKind::nowhere);
  EXPECT_EQ(y_spot.middle, (PlanPoint{-5, -300}));
  EXPECT_EQ(y_spot.direction, (PlanVector{1, 0}));
}

TEST(PlanMarkPlaceLocate, RoomsFailingTheFilterAreNotSearched) {
  PlanRoom with_door = walled_room(square);
  // Room 0 would win twice over, by its door and by its wall on x = 0. Once filtered out it offers
  // neither, and the same wall in room 1 is found, reported under its index in the whole group.
  with_door.doors = {door_on_top_wall("m1", true)};
  const PlanGroup group = group_of_rooms({with_door, walled_room(square)});
  const MarkSpot spot =
      locate_plan_item(group, mark_at(job::Axis::x, 0), [](std::size_t r) { return r != 0; });
  EXPECT_EQ(spot.kind, MarkSpotKind::wall);
  EXPECT_EQ(spot.room, std::optional<std::size_t>(1));
  const MarkSpot none =
      locate_plan_item(group, mark_at(job::Axis::x, 0), [](std::size_t) { return false; });
  EXPECT_EQ(none.kind, MarkSpotKind::nowhere);
}

// Room 0 counts from its own corner and has a wall on x = 0; room 1, to
// its right, counts from the section's start.
PlanGroup own_start_then_section_start(Ring second_outline) {
  PlanRoom own = walled_room(square);
  // A set start corner, even corner 0, is what makes this an own-start room; the second room
  // leaves it unset.
  own.start_corner = 0;
  return group_of_rooms({own, walled_room(std::move(second_outline))});
}

const Ring right_square{{200, 0}, {360, 0}, {360, 160}, {200, 160}};
// Its top wall climbs across x = 0 without a corner or wall on that line.
const Ring slanted_across{{-100, 0}, {100, -40}, {100, 160}, {-100, 160}};

TEST(PlanMarkPlaceInGroup, MarkNamingItsRoomSearchesOnlyThatRoom) {
  PlanMark mark = mark_at(job::Axis::x, 0);
  // Room 0 has a wall on x = 0, but a mark that names room 1 does not go looking there. It ends up
  // nowhere, and without the flag, because no second choice was made.
  mark.room_index = 1;
  const MarkSpot spot = place_mark_in_group(own_start_then_section_start(right_square), mark);
  EXPECT_EQ(spot.kind, MarkSpotKind::nowhere);
  EXPECT_FALSE(spot.fell_back);
  mark.room_index = 0;
  const MarkSpot own = place_mark_in_group(own_start_then_section_start(right_square), mark);
  EXPECT_EQ(own.kind, MarkSpotKind::wall);
  EXPECT_EQ(own.room, std::optional<std::size_t>(0));
  EXPECT_FALSE(own.fell_back);
}

// With the skip flag on, own-start rooms are left out of the search altogether. A wall in a
// remaining room is a firm result, while a mere crossing or nothing at all comes back with
// fell_back set.
TEST(PlanMarkPlaceInGroup, OwnStartSkipSearchesSectionStartRoomsAndFlagsWeakSpots) {
  struct Case {
    const char* name;
    Ring second;
    units::Length coordinate;
    MarkSpotKind kind;
    bool fell_back;
  };
  // The right square has its left wall on x = 200. The slanted room only crosses x = 0, at y =
  // -20. In the last case room 0 does have a wall on x = 0, but it is skipped, so the mark stands
  // nowhere.
  const std::vector<Case> cases = {
      {"wall in the second room", right_square, 200, MarkSpotKind::wall, false},
      {"crossing only", slanted_across, 0, MarkSpotKind::crossing, true},
      {"only the own-start room has it", right_square, 0, MarkSpotKind::nowhere, true},
  };
  for (const Case& c : cases) {
    PlanMark mark = mark_at(job::Axis::x, c.coordinate);
    mark.own_start_skip = true;
    const MarkSpot spot = place_mark_in_group(own_start_then_section_start(c.second), mark);
    EXPECT_EQ(spot.kind, c.kind) << c.name;
    EXPECT_EQ(spot.fell_back, c.fell_back) << c.name;
    // A spot found nowhere has no room to compare.
    if (c.kind != MarkSpotKind::nowhere) {
      EXPECT_EQ(spot.room, std::optional<std::size_t>(1)) << c.name;
    }
  }
}

TEST(PlanMarkPlaceInGroup, MarkFoundInAnOwnStartRoomMovesWhenAnotherRoomHoldsIt) {
  // Room 1, below room 0, has a wall as long on x = 0: the first of equal
  // walls is room 0's, whose numbers count from its own corner.
  const Ring touching{{0, 200}, {160, 200}, {160, 360}, {0, 360}};
  // The search over both rooms stops at room 0. As that room counts from its own corner, the rooms
  // counting from the section's start get a second look, and room 1's wall is good enough to take
  // the mark over without a flag.
  const MarkSpot spot =
      place_mark_in_group(own_start_then_section_start(touching), mark_at(job::Axis::x, 0));
  EXPECT_EQ(spot.kind, MarkSpotKind::wall);
  EXPECT_EQ(spot.room, std::optional<std::size_t>(1));
  EXPECT_FALSE(spot.fell_back);
}

// The second look finds just a crossing in room 1, which is too weak to move the mark. The wall in
// room 0 is kept, and the flag records that no better room was found.
TEST(PlanMarkPlaceInGroup, MarkStaysInItsOwnStartRoomFlaggedWhenOthersOnlyCrossIt) {
  const MarkSpot spot =
      place_mark_in_group(own_start_then_section_start(slanted_across), mark_at(job::Axis::x, 0));
  EXPECT_EQ(spot.kind, MarkSpotKind::wall);
  EXPECT_EQ(spot.room, std::optional<std::size_t>(0));
  EXPECT_TRUE(spot.fell_back);
}

// The second look is for marks that land in an own-start room. A wall in room 1 stands as found,
// and a mark on no wall, corner or crossing stays nowhere with fell_back off, unlike the same
// outcome under the skip flag.
TEST(PlanMarkPlaceInGroup, MarkFoundInASectionStartRoomOrNowhereIsTakenAsFound) {
  const PlanGroup group = own_start_then_section_start(right_square);
  const MarkSpot in_second = place_mark_in_group(group, mark_at(job::Axis::x, 360));
  EXPECT_EQ(in_second.kind, MarkSpotKind::wall);
  EXPECT_EQ(in_second.room, std::optional<std::size_t>(1));
  EXPECT_FALSE(in_second.fell_back);
  const MarkSpot nowhere = place_mark_in_group(group, mark_at(job::Axis::x, 5000));
  EXPECT_EQ(nowhere.kind, MarkSpotKind::nowhere);
  EXPECT_FALSE(nowhere.fell_back);
}

// The door, wall or corner spot looked for the plain way, every room and
// every wall in turn; nothing when the mark is on none of them.
std::optional<MarkSpot> first_spot_by_walking(const PlanGroup& group, const PlanMark& mark,
                                              const RoomFilter& filter) {
  const bool x = mark.axis == job::Axis::x;
  const auto along = [x](PlanPoint p) { return x ? p.x : p.y; };
  // The doors of every accepted room are tried before any wall, so a door in a late room beats a
  // wall in an early one. When two doors bear the same id, the first is returned.
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (!filter(r)) continue;
    const std::vector<PlanDoor>& doors = group.rooms[r].doors;
    for (std::size_t d = 0; d < doors.size(); ++d) {
      if (doors[d].edge_text != mark.id) continue;
      MarkSpot spot;
      spot.room = r;
      spot.kind = MarkSpotKind::opening;
      spot.door_index = d;
      return spot;
    }
  }
  std::optional<MarkSpot> best;
  std::int64_t best_length = 0;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (!filter(r)) continue;
    for (const PlanWall& wall : group.rooms[r].walls) {
      if (along(wall.start) != mark.coordinate || along(wall.end) != mark.coordinate) continue;
      // Both ends share the mark's coordinate, so one of the two terms is zero and the sum is the
      // wall's true length.
      const std::int64_t length =
          std::abs(wall.end.x - wall.start.x) + std::abs(wall.end.y - wall.start.y);
      // An equally long wall does not replace the one already held, which keeps the first. Testing
      // best as well lets a wall of length 0 be taken when there is nothing else.
      if (best && length <= best_length) continue;
      best = MarkSpot{};
      best->room = r;
      best->kind = MarkSpotKind::wall;
      best->first_end = wall.start;
      best->second_end = wall.end;
      best_length = length;
    }
  }
  if (best) return best;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (!filter(r)) continue;
    std::optional<MarkSpot> found;
    for_each_floor_ring(group.rooms[r], [&](std::span<const PlanPoint> ring) {
      // The callback still runs for the rings after a match, so the test on found is what keeps a
      // later ring from replacing the first corner.
      for (std::size_t i = 0; i < ring.size() && !found; ++i) {
        if (along(ring[i]) != mark.coordinate) continue;
        found = MarkSpot{};
        found->room = r;
        found->kind = MarkSpotKind::corner;
        found->middle = ring[i];
      }
    });
    if (found) return found;
  }
  return std::nullopt;
}

// Rooms of upright and level walls on a small grid, overlapping and
// sharing lines, with closets and doors (two with the same mark id).
PlanGroup random_group(std::mt19937_64& rng) {
  // Coordinates are multiples of 16 from a small range, which makes rooms share lines often; at(8)
  // gives 0 to 112.
  const auto at = [&](std::int64_t grid) { return static_cast<std::int64_t>(rng() % grid) * 16; };
  std::vector<PlanRoom> rooms;
  const int count = 1 + static_cast<int>(rng() % 5);
  for (int r = 0; r < count; ++r) {
    const std::int64_t x = at(8);
    const std::int64_t y = at(8);
    const std::int64_t w = 16 + at(6);
    const std::int64_t h = 16 + at(6);
    std::vector<Ring> closets;
    if (rng() % 2 == 0)
      closets.push_back({{x + w, y}, {x + w + 32, y}, {x + w + 32, y + 32}, {x + w, y + 32}});
    PlanRoom room =
        walled_room({{x, y}, {x + w, y}, {x + w, y + h}, {x + w / 2, y + h}, {x, y + h}}, closets);
    for (int d = 0; d < 2; ++d) {
      // Ids run from m0 to m2 while the marks below use m0 to m5, so some marks name a door and
      // others have to be found by position. The door's own coordinates do not follow the room.
      PlanDoor door = door_on_top_wall("m" + std::to_string(rng() % 3), d == 0);
      room.doors.push_back(door);
    }
    rooms.push_back(room);
  }
  return group_of_rooms(rooms);
}

TEST(PlanMarkPlaceLocate, TheIndexFindsWhatWalkingEveryWallFinds) {
  // The seed is fixed, so a failure comes back on the next run of the same build.
  std::mt19937_64 rng(209);
  int compared = 0;
  for (int g = 0; g < 200; ++g) {
    const PlanGroup group = random_group(rng);
    // One index serves all the marks and filters of a group. It is built without a filter, so the
    // filter has to be applied at each lookup.
    const PlanItemIndex index = plan_item_index(group);
    const std::vector<RoomFilter> filters{every_room, [](std::size_t r) { return r == 1; },
                                          [](std::size_t r) { return r % 2 == 0; }};
    for (int m = 0; m < 40; ++m) {
      const job::Axis axis = m % 2 == 0 ? job::Axis::x : job::Axis::y;
      // The remainder is turned into a signed number before 8 is taken away, giving -8 to 231;
      // done unsigned, the small values would wrap to huge ones.
      const PlanMark mark = mark_at(axis, static_cast<std::int64_t>(rng() % 240) - 8,
                                    "m" + std::to_string(rng() % 6));
      for (const RoomFilter& filter : filters) {
        const MarkSpot spot = locate_plan_item(group, index, mark, filter);
        const std::optional<MarkSpot> walked = first_spot_by_walking(group, mark, filter);
        // The walk does not look for crossings, so when it finds nothing the index may report only
        // a crossing or nowhere.
        if (!walked) {
          EXPECT_TRUE(spot.kind == MarkSpotKind::crossing || spot.kind == MarkSpotKind::nowhere);
          continue;
        }
        ++compared;
        EXPECT_EQ(spot.kind, walked->kind);
        EXPECT_EQ(spot.room, walked->room);
        // Just the fields that the walk fills in for each kind are compared; it leaves the
        // direction alone, for instance.
        if (walked->kind == MarkSpotKind::opening) {
          EXPECT_EQ(spot.door_index, walked->door_index);
        }
        if (walked->kind == MarkSpotKind::wall) {
          EXPECT_EQ(spot.first_end, walked->first_end);
          EXPECT_EQ(spot.second_end, walked->second_end);
        }
        if (walked->kind == MarkSpotKind::corner) {
          EXPECT_EQ(spot.middle, walked->middle);
        }
      }
    }
  }
  // Guards against a run that passes because hardly anything was compared: of 200 * 40 * 3 = 24000
  // lookups, more than 5000 must have ended on a door, wall or corner.
  EXPECT_GT(compared, 5'000);
}

}  // namespace
}  // namespace plyfold::plan
