#include "app/canvas/gestures/measure_points.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
namespace {

plan::PlanDoor door(bool placed, bool with_id, std::size_t opening = 0) {
  plan::PlanDoor d;
  if (placed) d.span = plan::PointPair{{0, 0}, {32, 0}};
  if (with_id) d.source = plan::DoorSource{"R", opening, 0, false, false};
  return d;
}

// Two groups: a plain room with a door left off its wall, a door with no
// id and a placed door; a merged room with a placed door; then a room in
// the second group with two placed doors.
plan::Plan door_plan() {
  plan::Plan plan;
  plan.groups.resize(2);
  plan::PlanRoom plain;
  plain.id = "R";
  plain.doors = {door(false, true), door(true, false), door(true, true, 2)};
  plan::PlanRoom merged;
  merged.id = "M";
  merged.merge = plan::MergeComposition{};
  merged.doors = {door(true, true)};
  plan::PlanRoom other;
  other.id = "S";
  other.doors = {door(true, true, 0), door(true, true, 1)};
  plan.groups[0].rooms = {plain, merged};
  plan.groups[1].rooms = {other};
  return plan;
}

std::vector<DoorPlace> walk_all(PlacedDoorWalk walk) {
  std::vector<DoorPlace> out;
  while (const std::optional<DoorPlace> next = walk.next()) out.push_back(*next);
  EXPECT_FALSE(walk.next());  // it stays at its end
  return out;
}

TEST(DoorWalks, PlacedDoorsInPlanOrderResumingWhereTheyStopped) {
  const plan::Plan plan = door_plan();
  EXPECT_EQ(walk_all(PlacedDoorWalk(plan)),
            (std::vector<DoorPlace>{{0, 0, 1}, {0, 0, 2}, {0, 1, 0}, {1, 0, 0}, {1, 0, 1}}));
  // The height walk passes over merged rooms and doors with no id, and
  // gives only doors whose label exists.
  EXPECT_EQ(walk_all(doorway_height_walk(plan, {})),
            (std::vector<DoorPlace>{{0, 0, 2}, {1, 0, 0}, {1, 0, 1}}));
  EXPECT_EQ(walk_all(doorway_height_walk(plan,
                                         [](const plan::PlanRoom&, const plan::PlanDoor& d) {
                                           return d.source->opening == 1;
                                         })),
            (std::vector<DoorPlace>{{1, 0, 1}}));
}

TEST(MeasuredOpeningRef, OnlyForADoorWithAnIdInRange) {
  const plan::Plan plan = door_plan();
  const std::optional<screen::OpeningRef> got = measured_opening_ref(plan.groups, 0, 0, 2);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->room_id, "R");
  EXPECT_EQ(got->number, 2U);
  EXPECT_EQ(got->kind, door_measured);
  EXPECT_EQ(find_opening_by_ref(plan, *got), (DoorAt{0, 0, 2}));
  struct Case {
    std::size_t group, room, door;
  };
  for (const Case c : {Case{0, 0, 1}, Case{0, 0, 3}, Case{0, 2, 0}, Case{2, 0, 0}}) {
    EXPECT_FALSE(measured_opening_ref(plan.groups, c.group, c.room, c.door))
        << c.group << " " << c.room << " " << c.door;
  }
}

TEST(CachedMeasureSnaps, KeptForItsRevisionAndMadeAgainForANewOne) {
  const plan::Plan plan = door_plan();
  screen::MeasurePoints points;
  const SnapRooms first = cached_measure_snaps(points, plan, 4);
  EXPECT_EQ(cached_measure_snaps(points, plan, 4), first);
  const SnapRooms next = cached_measure_snaps(points, plan, 5);
  EXPECT_NE(next, first);
  EXPECT_EQ(points.snaps_revision, 5U);
}

// A drag sets both points at once, over whatever was measured before;
// with Alt they are the whole-inch points under the press and release.
TEST(MeasureDrag, BothPointsAtOnce) {
  const plan::Plan plan = door_plan();
  screen::MeasurePoints points;
  const SnapRooms set = cached_measure_snaps(points, plan, 0);
  measure_click(points, plan, *set, 16, {480, 480}, true);
  measure_drag(points, plan, *set, 16, {1, -2}, {161, 3}, true);
  ASSERT_TRUE(points.first && points.second);
  EXPECT_EQ(points.first->point, (geom::PlanPoint{0, 0}));
  EXPECT_EQ(points.second->point, (geom::PlanPoint{160, 0}));
  EXPECT_TRUE(clear_tool_drafts(points));
  EXPECT_FALSE(points.first || points.second);
  EXPECT_FALSE(clear_tool_drafts(points));
}

}  // namespace
}  // namespace plyfold::app::canvas
