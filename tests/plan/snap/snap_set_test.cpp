#include "plan/snap/snap_set.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using geom::PlanPoint;
using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

using snap_fixtures::wall;

// A 10-foot room whose plan corner (0, 0) is the centre: in the snapping
// frame it spans x 0..1920 and y -1920..0.
using snap_fixtures::den_plan;

TEST(SnapSet, WallsOfASquareRoomPointOutward) {
  const std::vector<SnapRoom> set = wall_snap_set(den_plan(), wall);
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].rings[0], (Ring{{0, 0}, {1920, 0}, {1920, -1920}, {0, -1920}}));
  std::vector<PlanVector> offsets;
  for (const WallRun& w : set[0].walls) offsets.push_back(w.offset);
  EXPECT_EQ(offsets, (std::vector<PlanVector>{{0, 64}, {64, 0}, {0, -64}, {-64, 0}}));
  EXPECT_EQ(set[0].thickness, wall);
  EXPECT_EQ(wall_snap_set(den_plan(), -5)[0].thickness, 0);
}

TEST(SnapSet, SlantedOffsetsRoundHalfUpExactlyEvenNearTheEnds) {
  const Ring small{{0, 0}, {4, 3}};
  EXPECT_EQ(wall_run_of_edge(small, true, 64, 0)->offset, (PlanVector{38, -51}));
  EXPECT_EQ(wall_run_of_edge(small, false, 64, 0)->offset, (PlanVector{-38, 51}));
  EXPECT_EQ(wall_run_of_edge(small, true, 0, 0)->offset, (PlanVector{0, 0}));
  const std::int64_t a = (std::int64_t{1} << 62) + 1;
  const std::int64_t b = (std::int64_t{1} << 62) - 3;
  const Ring far{{0, 0}, {a, b}};
  // 4 t² nx² is near 2^143 here: worked out in 256 bits.
  EXPECT_EQ(wall_run_of_edge(far, true, 384, 0)->offset, (PlanVector{272, -272}));
  EXPECT_FALSE(wall_run_of_edge(Ring{{5, 5}, {5, 5}}, true, 64, 0));
  EXPECT_FALSE(wall_run_of_edge(small, true, 64, 2));
}

// One convex turn between two hand-made walls (offsets 0, so the quads
// are flat): the face lines y = 0 and the one through (28, -8) along
// (3, 16) meet at (29 1/2, 0), which rounds away from zero to 30, not back
// towards the previous wall's end at 40.
TEST(SnapSet, AWedgesMeetingPointRoundsHalfAwayFromZero) {
  const std::vector<std::vector<WallRun>> walls{{
      {{48, 0}, {40, 0}, {0, 0}},
      {{28, -8}, {31, 8}, {0, 0}},
      {{0, 0}, {-1, 0}, {0, 0}},
  }};
  const std::vector<geom::Shape> footprint = room_footprint({}, walls, 1);
  // Inside the wedge (28, -8), (40, 0), (30, 0); outside it had its tip
  // landed on 29.
  EXPECT_EQ(region_test(footprint, {30, -1}), RegionAnswer::inside);
  EXPECT_EQ(region_test(footprint, {29, -1}), RegionAnswer::outside);
}

TEST(SnapSet, PointsInTheWallBandTheFloorAndOnTheFace) {
  const std::vector<SnapRoom> set = wall_snap_set(den_plan(), wall);
  struct Case {
    const char* what;
    PlanPoint p;
    std::optional<bool> in_ring;  // none: no room
  };
  const Case cases[] = {
      {"floor", {100, -100}, true},
      {"left wall band", {-32, -100}, false},
      {"corner wedge", {-32, 32}, false},
      {"on the outer face", {-64, -100}, std::nullopt},
      {"outside", {-65, -100}, std::nullopt},
      {"on the room's own edge: still in the wall band", {0, -100}, false},
  };
  for (const Case& c : cases) {
    const auto found = room_containing_point(set, c.p);
    ASSERT_EQ(found.has_value(), c.in_ring.has_value()) << c.what;
    if (found) {
      EXPECT_EQ(found->name, "Den") << c.what;
      EXPECT_EQ(found->in_ring, *c.in_ring) << c.what;
    }
  }
  const auto on = point_on_room_wall(set, {-64, -100});
  ASSERT_TRUE(on.has_value());
  EXPECT_EQ(on->id, "Den");
  // The wall runs from (0, -1920) to (0, 0); its face end (-64, 0) is nearer.
  EXPECT_EQ(on->near_corner, (PlanPoint{0, 0}));
  EXPECT_EQ(on->far_corner, (PlanPoint{0, -1920}));
  EXPECT_EQ(on->offset, (PlanVector{-64, 0}));
  EXPECT_FALSE(point_on_room_wall(set, {-65, -100}));
  EXPECT_FALSE(point_on_room_wall(set, {-32, -100}));
  // 964 and 956 from the two face ends, both 5'0 to the whole inch: a tie,
  // so the wall's first corner stays first.
  const auto tie = point_on_room_wall(set, {-64, -956});
  ASSERT_TRUE(tie.has_value());
  EXPECT_EQ(tie->near_corner, (PlanPoint{0, -1920}));
  EXPECT_EQ(tie->far_corner, (PlanPoint{0, 0}));
}

TEST(SnapSet, WithoutThicknessOnlyTheFloorHoldsAPoint) {
  const std::vector<SnapRoom> set = wall_snap_set(den_plan(), 0);
  for (const WallRun& w : set[0].walls) EXPECT_EQ(w.offset, (PlanVector{0, 0}));
  EXPECT_FALSE(room_containing_point(set, {0, -100}));
  EXPECT_FALSE(room_containing_point(set, {-1, -100}));
  const auto found = room_containing_point(set, {1, -100});
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(found->in_ring);
  EXPECT_EQ(found->thickness, 0);
}

TEST(SnapSet, AFlightHasNoWallsAndIsNeverSnappedTo) {
  PlanRoom flight = box_room("Stairs", 0, 0, 576, 1920);
  flight.stairs = PlanStairs{};
  const std::vector<SnapRoom> set = wall_snap_set(plan_of_rooms({flight}), wall);
  EXPECT_TRUE(set[0].is_flight);
  EXPECT_EQ(set[0].thickness, 0);
  EXPECT_TRUE(set[0].walls.empty());
  EXPECT_TRUE(room_containing_point(set, {100, -100}).has_value());
  EXPECT_FALSE(room_containing_point(set, {-10, -100}).has_value());
  EXPECT_FALSE(point_on_room_wall(set, {0, -100}));
  EXPECT_FALSE(nearest_wall_face_snap(set, {-10, -100}, 1000, 16));
}

TEST(SnapSet, ASquareFaceSnapsToWholeInchesFromTheNearerCorner) {
  const std::vector<SnapRoom> set = wall_snap_set(den_plan(), wall);
  // The top face runs from (0, 64) to (1920, 64); the pointer is 36 above
  // it, 920 from the far end, which is the nearer: 57.5 inches rounds up.
  const auto snap = nearest_wall_face_snap(set, {1000, 100}, 192, 16);
  ASSERT_TRUE(snap.has_value());
  EXPECT_EQ(snap->point, (PlanPoint{1920 - 928, 64}));
  EXPECT_EQ(snap->from_corner, (PlanPoint{1920, 0}));
  EXPECT_EQ(snap->other_corner, (PlanPoint{0, 0}));
  EXPECT_EQ(snap->offset, (PlanVector{0, 64}));
  // From the start corner when it is the nearer; step 1 keeps the foot.
  EXPECT_EQ(nearest_wall_face_snap(set, {300, 100}, 192, 16)->point, (PlanPoint{304, 64}));
  EXPECT_EQ(nearest_wall_face_snap(set, {301, 100}, 192, 1)->point, (PlanPoint{301, 64}));
  // Out of reach.
  EXPECT_FALSE(nearest_wall_face_snap(set, {1000, 100}, 35, 16));
}

TEST(SnapSet, ASlantedFaceSnapsToALatticePointWhateverTheStep) {
  PlanRoom tri;
  tri.id = tri.name = "Nook";
  // Plan y down: in the snapping frame the slanted edge runs (0,0)-(960,-1280)
  // one way or the other.
  tri.outline = {{0, 0}, {960, 1280}, {0, 1280}};
  const std::vector<SnapRoom> set = wall_snap_set(plan_of_rooms({tri}), wall);
  for (const units::Length step : {1, 16, 100}) {
    const auto snap = nearest_wall_face_snap(set, {560, -600}, 400, step);
    ASSERT_TRUE(snap.has_value());
    const PlanPoint s{snap->from_corner.x + snap->offset.x, snap->from_corner.y + snap->offset.y};
    const PlanPoint e{snap->other_corner.x + snap->offset.x, snap->other_corner.y + snap->offset.y};
    const std::int64_t ex = e.x - s.x;
    const std::int64_t ey = e.y - s.y;
    ASSERT_TRUE(ex != 0 && ey != 0);
    const std::int64_t g = std::gcd(ex, ey);
    const std::int64_t px = snap->point.x - s.x;
    const std::int64_t py = snap->point.y - s.y;
    EXPECT_EQ(px % (ex / g), 0) << step;
    EXPECT_EQ(px / (ex / g), py / (ey / g)) << step;
  }
}

TEST(SnapSet, ASnapInsideANeighbourIsRefusedForTheNextFace) {
  // A hall stands on the den's top wall: the den's top face near the
  // pointer lies inside the hall's footprint.
  Plan plan =
      plan_of_rooms({box_room("Den", 0, 0, 1920, 1920), box_room("Hall", 900, -300, 1100, -70)});
  const std::vector<SnapRoom> set = wall_snap_set(plan, wall);
  const auto snap = nearest_wall_face_snap(set, {1000, 100}, 400, 16);
  if (snap) {
    EXPECT_FALSE(room_containing_point(set, snap->point).has_value());
    EXPECT_NE(snap->point, (PlanPoint{992, 64}));
  }
  const std::vector<SnapRoom> alone = wall_snap_set(den_plan(), wall);
  EXPECT_EQ(nearest_wall_face_snap(alone, {1000, 100}, 400, 16)->point, (PlanPoint{992, 64}));
}

TEST(SnapSet, TwoFacesAtOneDistanceTheFirstWins) {
  // Two rooms side by side 2'0 apart; the pointer midway between faces.
  const Plan plan =
      plan_of_rooms({box_room("West", 0, 0, 960, 960), box_room("East", 1344, 0, 2304, 960)});
  const std::vector<SnapRoom> set = wall_snap_set(plan, wall);
  const auto snap = nearest_wall_face_snap(set, {1152, -480}, 400, 1);
  ASSERT_TRUE(snap.has_value());
  EXPECT_EQ(snap->id, "West");
}

TEST(SnapSet, TheFramesRoundTripAndMeetAtARoomRightOfAndBelowTheCentre) {
  const PlanPoint centre{1000, 1000};
  const Plan plan = plan_of_rooms({box_room("Den", 2000, 2000, 3920, 3920)}, centre);
  for (const PlanPoint p : {PlanPoint{0, 0}, PlanPoint{-7, 12345}, PlanPoint{2000, 2500}}) {
    EXPECT_EQ(from_snap_frame(centre, to_snap_frame(centre, p)), p);
  }
  EXPECT_EQ(to_snap_frame(centre, {2000, 2500}), (PlanPoint{1000, -1500}));
  const std::vector<SnapRoom> set = wall_snap_set(plan, wall);
  // On the left wall's outer face, 4 inches left of the room in the plan.
  const auto on = point_on_room_wall(set, to_snap_frame(centre, {1936, 2500}));
  ASSERT_TRUE(on.has_value());
  EXPECT_EQ(on->id, "Den");
  EXPECT_FALSE(point_on_room_wall(set, to_snap_frame(centre, {1935, 2500})));
  EXPECT_TRUE(room_containing_point(set, to_snap_frame(centre, {2100, 2100}))->in_ring);
}

TEST(SnapSet, OpenFacesAreTheSquareOnesWithNoRoomAtTheirMiddle) {
  const Plan plan =
      plan_of_rooms({box_room("West", 0, 0, 960, 960), box_room("East", 1024, 0, 1984, 960)});
  const std::vector<OpenWallFace> faces = open_wall_faces(wall_snap_set(plan, wall));
  // West's east face lies inside East's wall band, and East's west face
  // inside West's; the other six are open.
  EXPECT_EQ(faces.size(), 6u);
  for (const OpenWallFace& f : faces) EXPECT_FALSE(f.room == 0 && f.start.x == 1024);
}

TEST(SnapSet, OutsideWallsSkipFlightsSlantsAndWallsWhoseMiddleIsOnAnotherFloor) {
  PlanRoom flight = box_room("Stairs", 3000, 0, 3576, 1920);
  flight.stairs = PlanStairs{};
  PlanRoom wedge;
  wedge.id = wedge.name = "Wedge";
  wedge.outline = {{6000, 0}, {7000, 0}, {6000, 1000}};
  // Den's east wall band reaches into Hall, whose west face lies on Den's
  // outer face: neither of those two faces is open.
  const Plan plan = plan_of_rooms(
      {box_room("Den", 0, 0, 960, 960), box_room("Hall", 1024, 0, 1984, 960), flight, wedge});
  const std::vector<SnapRoom> set = wall_snap_set(plan, wall);
  const std::vector<OpenWallFace> faces = open_wall_faces(set);
  for (const OpenWallFace& f : faces) {
    EXPECT_NE(f.room, 2u);
    EXPECT_TRUE(f.start.x == f.end.x || f.start.y == f.end.y);
  }
  // Den's three open faces, Hall's three, and the wedge's two square ones.
  EXPECT_EQ(faces.size(), 8u);
}

TEST(SnapSet, RoomQueriesOfThePlan) {
  Plan plan =
      plan_of_rooms({box_room("Big", 0, 0, 1920, 1920), box_room("Small", 100, 100, 300, 300)});
  EXPECT_EQ(room_ref_by_id(plan, "Small"), (RoomRef{1, 0}));
  EXPECT_EQ(room_ref_by_id(plan, "small"), std::nullopt);
  EXPECT_EQ(rooms_at_point(plan, {200, 200}), (std::vector<RoomRef>{{1, 0}, {0, 0}}));
  EXPECT_EQ(rooms_at_point(plan, {1000, 1000}), (std::vector<RoomRef>{{0, 0}}));
  EXPECT_TRUE(rooms_at_point(plan, {5000, 5000}).empty());

  plan.groups[0].start_point.at = {1920, 1920};
  EXPECT_EQ(start_corner_index(plan, {0, 0}), std::optional<std::size_t>{2});
  EXPECT_EQ(start_corner_index(plan, {1, 0}), std::nullopt);
  plan.groups[0].rooms[0].measured_by = "Pat";
  EXPECT_EQ(start_corner_index(plan, {0, 0}), std::nullopt);
  EXPECT_EQ(start_corner_index(plan, {3, 0}), std::nullopt);

  const PlanRoom& small = plan.groups[1].rooms[0];
  const std::vector<geom::PlanBox> near{{310, 100, 400, 200}};
  EXPECT_FALSE(room_bounds_meet(small, near, 0));
  EXPECT_TRUE(room_bounds_meet(small, near, 10));
  EXPECT_TRUE(room_bounds_meet(small, std::vector<geom::PlanBox>{{300, 300, 400, 400}}, 0));
  PlanRoom cornerless;
  EXPECT_TRUE(room_bounds_meet(cornerless, std::vector<geom::PlanBox>{{0, 0, 0, 0}}, 0));
}

TEST(SnapSet, SteppingTheStartGoesThroughCornersThenFreeBoxCorners) {
  PlanRoom ell;
  ell.id = "L";
  ell.outline = {{0, 0}, {1920, 0}, {1920, 960}, {960, 960}, {960, 1920}, {0, 1920}};
  ell.start_corner = 5;
  Plan plan = plan_of_rooms({ell, box_room("R", 3000, 0, 4000, 1000)});
  // The L leaves its box's lower right corner (code 1) free.
  EXPECT_EQ(next_start_corner(plan, {0, 0}), (StartCornerStep{std::nullopt, 1}));
  StartMarkRecord on_box;
  on_box.corner = {1920, 1920};
  plan.groups[0].start_marks = {on_box};
  EXPECT_EQ(next_start_corner(plan, {0, 0}), (StartCornerStep{0, std::nullopt}));
  plan.groups[0].start_marks.clear();
  plan.groups[0].rooms[0].start_corner = 2;
  EXPECT_EQ(next_start_corner(plan, {0, 0}), (StartCornerStep{3, std::nullopt}));
  plan.groups[1].rooms[0].start_corner = 3;
  EXPECT_EQ(next_start_corner(plan, {1, 0}), (StartCornerStep{0, std::nullopt}));
  plan.groups[1].rooms[0].start_corner.reset();
  EXPECT_EQ(next_start_corner(plan, {1, 0}), (StartCornerStep{1, std::nullopt}));
  EXPECT_EQ(next_start_corner(plan, {2, 0}), StartCornerStep{});
}

}  // namespace
}  // namespace plyfold::plan::snap
