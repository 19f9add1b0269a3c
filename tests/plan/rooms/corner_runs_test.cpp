#include "plan/rooms/corner_runs.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "geom/shape.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rooms/doors_between.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

TEST(CornerRuns, AMirroredRunKeepsItsTurn) {
  const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const geom::PlanBox box{0, 0, 10, 10};
  EXPECT_EQ(reversed_corner_run(square, 0, 4, box, false),
            (std::vector<PlanPoint>{{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
  EXPECT_GT(geom::shoelace_sum(reversed_corner_run(square, 0, 4, box, false)), 0);
  EXPECT_EQ(reversed_corner_run(square, 1, 3, box, true),
            (std::vector<PlanPoint>{{0, 0}, {10, 0}}));
  EXPECT_TRUE(reversed_corner_run(square, 2, 2, box, false).empty());
  EXPECT_TRUE(reversed_corner_run({}, 0, 2, box, false).empty());
}

TEST(CornerRuns, ExtentAlongALineTakesNearbyPointsOfTheSecondList) {
  const PlanPoint at{0, 0};
  const PlanVector along_x{1024, 0};
  const std::vector<PlanPoint> a{{10, 0}, {50, 0}};
  EXPECT_EQ(run_along_line(at, along_x, a, std::vector<PlanPoint>{{-30, 1}}), (AlongSpan{-30, 50}));
  EXPECT_EQ(run_along_line(at, along_x, a, std::vector<PlanPoint>{{-30, 2}}), (AlongSpan{10, 50}));
  EXPECT_EQ(run_along_line(at, along_x, {}, std::vector<PlanPoint>{{1, 0}}), std::nullopt);
  // The band is the farthest point of the first list.
  EXPECT_EQ(run_along_line(at, along_x, std::vector<PlanPoint>{{0, 5}},
                           std::vector<PlanPoint>{{90, -6}, {95, 7}}),
            (AlongSpan{0, 90}));
}

TEST(CornerRuns, FarPointsAreMeasuredFromHeldDifferences) {
  // A point's offset from the line's point is held at the 64-bit ends
  // before it is projected; a position that still does not fit is 0.
  constexpr units::Length top = std::numeric_limits<units::Length>::max();
  struct Case {
    PlanPoint at;
    PlanVector direction;
    PlanPoint point;
    AlongSpan want;
  };
  const std::vector<Case> cases{
      {{-10, 0}, {1024, 0}, {top, 0}, {top, top}},
      {{10, 0}, {-1024, 0}, {-top - 1, 0}, {0, 0}},
      {{-10, -10}, {724, 724}, {top, top}, {0, 0}},
      {{0, -10}, {0, 1024}, {5, top}, {top, top}},
  };
  for (const Case& c : cases) {
    const std::vector<PlanPoint> a{c.point};
    EXPECT_EQ(run_along_line(c.at, c.direction, a, {}), c.want) << c.at.x << " " << c.point.x;
  }
}

TEST(CornerRuns, OneDoorKeepsOneEntryInThePlaceGiven) {
  const std::vector<job::PlacedDoor> doors{
      {"Den", 1, "1'0"}, {"Hall", 1, "2'0"}, {"Den", 1, "3'0"}, {"Den", 2, "4'0"}};
  EXPECT_EQ(
      replace_placed_door(doors, 0, {"Den", 1, "5'0"}, "Den", 1),
      (std::vector<job::PlacedDoor>{{"Den", 1, "5'0"}, {"Hall", 1, "2'0"}, {"Den", 2, "4'0"}}));
  EXPECT_EQ(
      replace_placed_door(doors, 2, {"Den", 1, "5'0"}, "Den", 1),
      (std::vector<job::PlacedDoor>{{"Hall", 1, "2'0"}, {"Den", 1, "5'0"}, {"Den", 2, "4'0"}}));
}

TEST(CornerRuns, AFloorThatOnlyTouchesRunsIntoNothing) {
  PlanRoom den;
  den.id = "D1";
  den.outline = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const geom::Shape touching =
      geom::shape_from_outline(Ring{{100, 0}, {200, 0}, {200, 100}, {100, 100}});
  const geom::Shape into = geom::shape_from_outline(Ring{{90, 0}, {200, 0}, {200, 100}, {90, 100}});
  EXPECT_FALSE(rooms_overlapping_floor(den, {}, touching));
  EXPECT_TRUE(rooms_overlapping_floor(den, {}, into));
  const std::vector<std::string> skipped{"D1"};
  EXPECT_FALSE(rooms_overlapping_floor(den, skipped, into));
}

TEST(CornerRuns, TheWallUnderASpanOfAnotherRoom) {
  // The door's own room (0, 0); walls of another room along y = 0.
  std::vector<ListedWall> walls{
      {0, 0, {0, 0}, {500, 0}, false},    // own room
      {1, 0, {0, 1}, {500, 1}, false},    // parallel, a sixteenth away
      {1, 0, {200, 0}, {300, 0}, false},  // touches the span's end only
      {2, 0, {0, 0}, {500, 0}, true},     // stairs
      {3, 0, {150, 0}, {50, 0}, false},   // the one
  };
  EXPECT_EQ(room_wall_under_span(walls, 0, 0, {100, 0}, {200, 0}), (PointPair{{150, 0}, {50, 0}}));
  walls.pop_back();
  EXPECT_EQ(room_wall_under_span(walls, 0, 0, {100, 0}, {200, 0}), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan
