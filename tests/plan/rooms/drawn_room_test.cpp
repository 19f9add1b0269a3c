/*
 * Checks how plan_room_from_drawn turns a solved drawn room and its job into a plan group holding
 * one room. Corners come in with y growing up and are laid from an anchor on a plan where y grows
 * down; doors, windows, open walls and the start point are then placed on that laid outline. The
 * solved room supplies the geometry, doors and figures, while windows, open walls, starts and
 * locks are looked up in the job by room id. Lengths are sixteenths of an inch, so the one-foot
 * test square has sides of 192. Several tests also call the window and open-wall helpers directly,
 * to show that an empty result has the intended cause.
 */
#include "plan/rooms/drawn_room.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/door.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/drawn_lists.hpp"
#include "solve/solve_drawn.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
using units::Length;

// A one-foot square drawn with y growing up, turning counter-clockwise as
// drawn: on the plan (y down) its ring has a negative cross sum.
solve::SolvedDrawnRoom square_room(std::string id) {
  solve::SolvedDrawnRoom room;
  room.id = std::move(id);
  room.name = "Den";
  room.measured_by = "Pat";
  room.corners = {{0, 0}, {192, 0}, {192, 192}, {0, 192}};
  // Area and perimeter are set by hand because the builder takes them over as given. A test that
  // changes the corners or adds a hole has to set them too if it checks figures derived from them.
  room.area = 192 * 192;
  room.perimeter = 4 * 192;
  return room;
}

// The index is the door's place in the room's own door list and the wall is the side it stands on.
// They are separate arguments so that tests can make them differ.
solve::SolvedDrawnDoor door_on(std::uint64_t index, std::uint64_t wall, Length from, Length width) {
  solve::SolvedDrawnDoor door;
  door.index = index;
  door.wall = wall;
  door.from_corner = from;
  door.width = width;
  door.doorway_run = 16;
  return door;
}

// Its window and open-wall lists stay absent, which is a case of its own: tests that need either
// list add it.
job::DrawnRoom job_room(std::string id) {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.name = "Den";
  return room;
}

job::Job job_with(std::vector<job::DrawnRoom> drawn) {
  job::Job job;
  job.drawn = std::move(drawn);
  return job;
}

// The anchor is added to x, and y is subtracted from it: (10, 20) from (100, 200) becomes (110,
// 180). The corner order is kept, so the ring's sense of turning is reversed by the flip.
TEST(PlanDrawnRoomCorners, LaidFromTheAnchorWithYFlipped) {
  solve::SolvedDrawnRoom room = square_room("D1");
  room.corners = {{0, 0}, {10, 20}, {-30, 40}};
  const PlanGroup group = plan_room_from_drawn(job::Job{}, room, 100, 200);
  ASSERT_EQ(group.rooms.size(), 1u);
  EXPECT_EQ(group.rooms[0].outline, (Ring{{100, 200}, {110, 180}, {70, 160}}));
}

TEST(PlanDrawnRoomCorners, SaturateAtTheIntegerRange) {
  constexpr Length top = std::numeric_limits<Length>::max();
  constexpr Length bottom = std::numeric_limits<Length>::min();
  solve::SolvedDrawnRoom room = square_room("D1");
  // The first corner would pass both limits by 5 and is held at them. The second moves back into
  // the range and must come out exact, and the third lands on the lower limit with nothing to cut
  // off.
  room.corners = {{10, 10}, {-10, -10}, {0, 5}};
  const PlanGroup group = plan_room_from_drawn(job::Job{}, room, top - 5, bottom + 5);
  ASSERT_EQ(group.rooms.size(), 1u);
  EXPECT_EQ(group.rooms[0].outline[0], (PlanPoint{top, bottom}));
  EXPECT_EQ(group.rooms[0].outline[1], (PlanPoint{top - 15, bottom + 15}));
  EXPECT_EQ(group.rooms[0].outline[2], (PlanPoint{top - 5, bottom}));
}

TEST(PlanDrawnRoomRecord, CarriesTheRoomsTextsAndFigures) {
  solve::SolvedDrawnRoom solved = square_room("D2");
  solved.holes = {{{48, 48}, {48, 96}, {96, 96}, {96, 48}}};
  solved.area = 192 * 192 - 48 * 48;
  // The hole's four sides of 48 count toward the perimeter, giving 768 + 192 = 960. The door of 96
  // then leaves a wall base of 864.
  solved.perimeter = 4 * 192 + 4 * 48;
  solved.doors = {door_on(0, 0, 32, 96)};

  const PlanGroup group = plan_room_from_drawn(job::Job{}, solved, 0, 0);
  EXPECT_EQ(group.name, "drawn D2");
  EXPECT_EQ(group.source_id, "D2");
  EXPECT_EQ(group.kind, PlanGroupKind::drawn);
  // The size is asserted before the reference is taken, since indexing an empty vector would be
  // undefined.
  ASSERT_EQ(group.rooms.size(), 1u);
  const PlanRoom& room = group.rooms[0];

  // With the anchor at (0, 0) only the sign of y changes, for the hole's corners as for the
  // outline's.
  const Ring outline{{0, 0}, {192, 0}, {192, -192}, {0, -192}};
  const Ring hole{{48, -48}, {48, -96}, {96, -96}, {96, -48}};
  EXPECT_EQ(room.outline, outline);
  EXPECT_EQ(room.holes, std::vector<Ring>{hole});
  EXPECT_EQ(room.id, "D2");
  EXPECT_EQ(room.name, "Den");
  EXPECT_EQ(room.area_text, units::fmt_area(solved.area));
  EXPECT_EQ(room.label, "Den " + units::fmt_area(solved.area));
  EXPECT_EQ(room.perimeter_text, units::length_text_whole_inches(solved.perimeter));
  EXPECT_EQ(room.wall_base, solved.perimeter - 96);
  EXPECT_EQ(room.wall_base_text, units::length_text_whole_inches(solved.perimeter - 96));
  EXPECT_EQ(room.area, solved.area);
  EXPECT_EQ(room.perimeter, solved.perimeter);
  EXPECT_EQ(room.area_hundredths, units::area_hundredths_sf(solved.area));
  // Walls are made from the laid rings, four from the outline and four from the hole, and not from
  // the solved corners with y up.
  EXPECT_EQ(room.walls, room_walls(outline, std::vector<Ring>{hole}));
  EXPECT_EQ(room.walls.size(), 8u);
  EXPECT_EQ(room.label_point, interior_point(outline, std::vector<Ring>{hole}));
  EXPECT_EQ(room.measured_by, std::optional<std::string>("Pat"));
  // The job has no start entry for the room, so the start falls to corner 0, here the anchor
  // itself.
  EXPECT_EQ(room.start_corner, std::optional<std::size_t>(0));
  EXPECT_EQ(group.start_point.at, (PlanPoint{0, 0}));
  // A plain drawn room leaves these fields empty. Code that fills one of them for drawn rooms will
  // fail here and should change the expectation on purpose.
  EXPECT_TRUE(room.closet_outlines.empty());
  EXPECT_TRUE(room.closet_openings.empty());
  EXPECT_TRUE(room.closet_area_texts.empty());
  EXPECT_TRUE(room.furniture.empty());
  EXPECT_TRUE(room.assumption_texts.empty());
  EXPECT_TRUE(room.on_walls.empty());
  EXPECT_FALSE(room.sheet_name.has_value());
  EXPECT_FALSE(room.merge.has_value());
  EXPECT_FALSE(room.stairs.has_value());
  EXPECT_EQ(room.doors_between, 0);
  EXPECT_FALSE(room.locked);
  EXPECT_EQ(room_kind(room), RoomKind::drawn);
}

TEST(PlanDrawnRoomDoors, CarryTheRoomAsTheirDrawnSource) {
  solve::SolvedDrawnRoom solved = square_room("D7");
  solved.doors = {door_on(0, 0, 32, 48), door_on(2, 3, 16, 32)};
  const PlanGroup group = plan_room_from_drawn(job::Job{}, solved, 100, 200);
  const PlanRoom& room = group.rooms.at(0);
  ASSERT_EQ(room.doors.size(), 2u);

  const PlanDoor& first = room.doors[0];
  // The source names the room by id and is marked as drawn, which ties the plan door to its entry
  // in the drawn room.
  EXPECT_EQ(first.source, (DoorSource{"D7", 0, 0, true, false}));
  EXPECT_EQ(first.placed_offset, std::optional<Length>(32));
  ASSERT_TRUE(first.span.has_value());
  // Wall 0 starts at (100, 200), so an offset of 32 and a width of 48 give x 132 to 180, with the
  // centre at 156.
  EXPECT_EQ(first.span->start, (PlanPoint{132, 200}));
  EXPECT_EQ(first.span->end, (PlanPoint{180, 200}));
  EXPECT_EQ(first.centre, std::optional<PlanPoint>(PlanPoint{156, 200}));
  EXPECT_TRUE(first.wall_spans.empty());
  EXPECT_FALSE(first.touching_room.has_value());
  EXPECT_FALSE(first.edge_text.has_value());
  EXPECT_FALSE(first.across_room.has_value());
  EXPECT_FALSE(first.kept_edge.has_value());
  // The floor lies above the wall at y = 200 on the plan.
  EXPECT_EQ(first.normal.x, 0);
  EXPECT_LT(first.normal.y, 0);

  // The second door keeps its own index 2 although it is at position 1 in the plan room's list.
  EXPECT_EQ(room.doors[1].source->opening, 2u);
  // Wall 3 runs from (100, 8) down to (100, 200): the floor is to its right.
  EXPECT_GT(room.doors[1].normal.x, 0);
  // Both doors come off the perimeter: 768 - 48 - 32 = 688.
  EXPECT_EQ(room.wall_base, 4 * 192 - 48 - 32);
}

TEST(PlanDrawnRoomDoors, NormalsFollowTheRingsSense) {
  // The same square drawn the other way round.
  solve::SolvedDrawnRoom solved = square_room("D7");
  // Wall 3 now runs from (192, 0) back to (0, 0), along the same side that wall 0 covers in the
  // usual square. On the plan it starts at x 292, so an offset of 32 gives 260.
  solved.corners = {{0, 0}, {0, 192}, {192, 192}, {192, 0}};
  solved.doors = {door_on(0, 3, 32, 48)};
  const PlanRoom room = plan_room_from_drawn(job::Job{}, solved, 100, 200).rooms.at(0);
  ASSERT_EQ(room.doors.size(), 1u);
  EXPECT_EQ(room.doors[0].span->start, (PlanPoint{260, 200}));
  EXPECT_EQ(room.doors[0].normal.x, 0);
  // The floor is on the same side as before although the wall runs the other way, so the normal
  // has to depend on the ring's sense as well as on the wall's direction.
  EXPECT_LT(room.doors[0].normal.y, 0);
}

TEST(PlanDrawnRoomDoors, ADoorOffTheRingIsLeftOutAndTakesNoWall) {
  solve::SolvedDrawnRoom solved = square_room("D3");
  // Wall 9 does not exist on four corners. The door on wall 1 must still be laid, and only its
  // width of 48 may come off the perimeter.
  solved.doors = {door_on(0, 9, 0, 48), door_on(1, 1, 0, 48)};
  const PlanRoom room = plan_room_from_drawn(job::Job{}, solved, 0, 0).rooms.at(0);
  ASSERT_EQ(room.doors.size(), 1u);
  // The remaining door keeps index 1. Renumbering it by its place in the plan list would point it
  // at the door that was left out.
  EXPECT_EQ(room.doors[0].source->opening, 1u);
  EXPECT_EQ(room.wall_base, 4 * 192 - 48);
}

TEST(PlanDrawnRoomDoors, AWallTakesNoMoreThanItsLength) {
  solve::SolvedDrawnRoom solved = square_room("D3");
  // The door is wider than its wall: 300 against 192. The wall base loses only the 192, leaving
  // 576, while the door itself stays in the list.
  solved.doors = {door_on(0, 0, 0, 300)};
  const PlanRoom room = plan_room_from_drawn(job::Job{}, solved, 0, 0).rooms.at(0);
  ASSERT_EQ(room.doors.size(), 1u);
  EXPECT_EQ(room.wall_base, 3 * 192);
}

TEST(PlanDrawnRoomDoors, WallBaseSaturates) {
  solve::SolvedDrawnRoom solved = square_room("D3");
  // Ten above the lowest value, so taking off 48 would overflow a signed integer, which is
  // undefined. The result is held at the lower limit instead.
  solved.perimeter = std::numeric_limits<Length>::min() + 10;
  solved.doors = {door_on(0, 0, 0, 48)};
  const PlanRoom room = plan_room_from_drawn(job::Job{}, solved, 0, 0).rooms.at(0);
  EXPECT_EQ(room.wall_base, std::numeric_limits<Length>::min());
}

TEST(PlanDrawnRoomWindows, TwoCornersGiveNoWindowsButKeepDoors) {
  solve::SolvedDrawnRoom solved = square_room("D4");
  // Two corners enclose no floor but still have walls to stand a door on, so doors and windows are
  // treated differently here.
  solved.corners = {{0, 0}, {192, 0}};
  solved.area = 0;
  solved.perimeter = 384;
  solved.doors = {door_on(0, 0, 16, 32)};
  job::DrawnRoom drawn = job_room("D4");
  drawn.windows = std::vector<job::Window>{{0, R"(1")", R"(2")"}};
  const PlanRoom room = plan_room_from_drawn(job_with({drawn}), solved, 0, 0).rooms.at(0);
  EXPECT_TRUE(room.windows.empty());
  // The window itself would fit the wall: only the ring's two corners keep it off.
  const Ring three{room.outline[0], room.outline[1], {0, 192}};
  EXPECT_EQ(drawn_windows_fitted(std::vector<job::DrawnRoom>{drawn}, "D4", three, false).size(),
            1u);
  EXPECT_TRUE(
      drawn_windows_fitted(std::vector<job::DrawnRoom>{drawn}, "D4", room.outline, false).empty());
  ASSERT_EQ(room.doors.size(), 1u);
  EXPECT_EQ(room.doors[0].source->room_id, "D4");
}

// Every drawn room of the id gives its windows, in the job's order, and
// the count runs on past those that do not fit: the later record's two
// windows come after the first's four, as numbers 4 and 5.
TEST(PlanDrawnRoomWindows, ThoseThatFitAreLaidOnTheRing) {
  // This record has another id, so its window, which would fit, must neither appear nor move the
  // count.
  job::DrawnRoom other = job_room("D9");
  other.windows = std::vector<job::Window>{{1, R"(0")", R"(1")"}};
  job::DrawnRoom drawn = job_room("D5");
  // Offset and width are read along the named wall. The first window would run from 176 to 208 on
  // a wall of 192, so only the second of these four fits, and it keeps number 1.
  drawn.windows = std::vector<job::Window>{
      {0, R"(11")", R"(2")"},  // runs past the wall's end
      {2, R"(2")", R"(3")"},
      {7, R"(0")", R"(1")"},  // no such wall
      {1, "x", R"(1")"},      // does not read
  };
  job::DrawnRoom later = job_room("D5");
  later.windows = std::vector<job::Window>{{0, R"(0")", R"(1")"}, {1, R"(0")", R"(1")"}};

  const PlanRoom room =
      plan_room_from_drawn(job_with({other, drawn, later}), square_room("D5"), 100, 200)
          .rooms.at(0);
  ASSERT_EQ(room.windows.size(), 3u);
  // The number is the window's place in the joined lists and not among those laid, so it still
  // leads back to the job's entry after others have been left out.
  EXPECT_EQ(room.windows[1].number, 4u);
  EXPECT_EQ(room.windows[1].wall, 0u);
  EXPECT_EQ(room.windows[2].number, 5u);
  EXPECT_EQ(room.windows[2].wall, 1u);
  const PlacedSpan& window = room.windows[0];
  EXPECT_EQ(window.number, 1u);
  EXPECT_EQ(window.wall, 2u);
  // Wall 2 runs from (292, 8) to (100, 8).
  EXPECT_EQ(window.start, (PlanPoint{260, 8}));
  EXPECT_EQ(window.end, (PlanPoint{212, 8}));
  EXPECT_EQ(window.inward.x, 0);
  EXPECT_GT(window.inward.y, 0);
}

TEST(PlanDrawnRoomWindows, NoneWithoutADrawnRoomOrList) {
  // Three ways to get no windows: no drawn rooms at all, a room without a window list, and a list
  // that belongs to another id.
  EXPECT_TRUE(
      drawn_windows_fitted(std::nullopt, "D1", Ring{{0, 0}, {160, 0}, {0, 160}}, true).empty());
  EXPECT_TRUE(drawn_windows_fitted(std::vector<job::DrawnRoom>{job_room("D1")}, "D1",
                                   Ring{{0, 0}, {160, 0}, {0, 160}}, true)
                  .empty());
  // The same ring with a window under the right id gives one, which shows that the ring is not
  // what keeps the other calls empty.
  job::DrawnRoom own = job_room("D1");
  own.windows = std::vector<job::Window>{{0, R"(0")", R"(1")"}};
  EXPECT_EQ(drawn_windows_fitted(std::vector<job::DrawnRoom>{own}, "D1",
                                 Ring{{0, 0}, {160, 0}, {0, 160}}, true)
                .size(),
            1u);
  job::DrawnRoom other = job_room("D2");
  other.windows = std::vector<job::Window>{{0, R"(0")", R"(1")"}};
  EXPECT_TRUE(drawn_windows_fitted(std::vector<job::DrawnRoom>{other}, "D1",
                                   Ring{{0, 0}, {160, 0}, {0, 160}}, true)
                  .empty());
}

// Unlike windows, which are gathered from each record with the id, open walls come from the first
// record alone, so the entry of the later one must not show up.
TEST(PlanDrawnRoomOpenWalls, TakenFromTheFirstDrawnRoomWithTheId) {
  job::DrawnRoom drawn = job_room("D6");
  // Wall 4 is past the last wall of a square, so it is dropped and the other two keep their order.
  drawn.open = std::vector<job::OpenWall>{{1, "Hall"}, {4, "Gone"}, {3, "Den"}};
  job::DrawnRoom later = job_room("D6");
  later.open = std::vector<job::OpenWall>{{0, "Later"}};
  const PlanRoom room =
      plan_room_from_drawn(job_with({drawn, later}), square_room("D6"), 0, 0).rooms.at(0);
  EXPECT_EQ(room.open_walls, (std::vector<job::OpenWall>{{1, "Hall"}, {3, "Den"}}));
}

TEST(PlanDrawnRoomOpenWalls, EmptyWithoutADrawnRoomOrList) {
  EXPECT_TRUE(
      plan_room_from_drawn(job::Job{}, square_room("D6"), 0, 0).rooms.at(0).open_walls.empty());
  EXPECT_TRUE(plan_room_from_drawn(job_with({job_room("D6")}), square_room("D6"), 0, 0)
                  .rooms.at(0)
                  .open_walls.empty());
  EXPECT_TRUE(drawn_open_walls(std::nullopt, "D6", 3).empty());
  job::DrawnRoom drawn = job_room("D6");
  // The last argument is the number of corners: with 3 the walls are 0 to 2, so wall 2 is kept and
  // wall 3 is not.
  drawn.open = std::vector<job::OpenWall>{{2, "Hall"}, {3, "Past"}};
  EXPECT_EQ(drawn_open_walls(std::vector<job::DrawnRoom>{drawn}, "D6", 3),
            (std::vector<job::OpenWall>{{2, "Hall"}}));
}

TEST(PlanDrawnRoomStart, FollowsTheJobsStartEntry) {
  job::Job job = job_with({job_room("D8")});
  // Corner 2 is (192, 192) in the drawing. From the anchor (100, 200) it lands on (292, 8), and
  // the start point has to be that laid corner.
  job.starts = std::vector<job::Start>{{"D8", 2, std::nullopt}};
  const PlanGroup group = plan_room_from_drawn(job, square_room("D8"), 100, 200);
  EXPECT_EQ(group.rooms.at(0).start_corner, std::optional<std::size_t>(2));
  EXPECT_EQ(group.start_point.at, (PlanPoint{292, 8}));
}

TEST(PlanDrawnRoomStart, ABoxCornerOffTheOutlineMovesTheStart) {
  // An L: its upper right box corner (plan y down) is no corner of the room.
  solve::SolvedDrawnRoom solved = square_room("D8");
  solved.corners = {{0, 0}, {192, 0}, {192, 96}, {96, 96}, {96, 192}, {0, 192}};
  job::Job job = job_with({job_room("D8")});
  // The entry names corner 0 as well as a corner of the bounding box. The box corner decides the
  // start point, which is (192, -192) and not corner 0 at (0, 0).
  job.starts = std::vector<job::Start>{{"D8", 0, job::BoxCorner::upper_right}};
  const PlanGroup group = plan_room_from_drawn(job, solved, 0, 0);
  EXPECT_EQ(group.start_point.at, (PlanPoint{192, -192}));
}

TEST(PlanDrawnRoomLocked, ReadFromTheJob) {
  job::Job job = job_with({job_room("D8")});
  // Locks are a list of room ids held by the job, apart from the drawn room's own record. Without
  // that list the room counts as unlocked.
  job.locked = std::vector<std::string>{"D8"};
  EXPECT_TRUE(plan_room_from_drawn(job, square_room("D8"), 0, 0).rooms.at(0).locked);
}

TEST(PlanDrawnRoomStairs, AFlightIsHandedToTheStairsBuilder) {
  // A flight on the solved room sends it down the stairs path. The group is then named after the
  // stairs, but its kind stays drawn.
  solve::SolvedDrawnRoom solved = square_room("S1");
  solved.name = "Stairs 1";
  solve::SolvedFlight flight;
  flight.id = "S1";
  flight.steps = 3;
  flight.width = 192;
  solved.flight = flight;
  // This door would fit wall 0 of an ordinary room. It is here to show that a flight's room comes
  // back without doors.
  solved.doors = {door_on(0, 0, 0, 48)};
  const PlanGroup group = plan_room_from_drawn(job::Job{}, solved, 100, 200);
  EXPECT_EQ(group.name, "stairs S1");
  EXPECT_EQ(group.kind, PlanGroupKind::drawn);
  ASSERT_EQ(group.rooms.size(), 1u);
  EXPECT_TRUE(group.rooms[0].stairs.has_value());
  EXPECT_TRUE(group.rooms[0].doors.empty());
  EXPECT_EQ(group.rooms[0].measured_by, std::optional<std::string>("Pat"));
  // The outline is laid from the anchor with y flipped, just as for a room without a flight.
  EXPECT_EQ(group.rooms[0].outline, (Ring{{100, 200}, {292, 200}, {292, 8}, {100, 8}}));
}

}  // namespace
}  // namespace plyfold::plan
