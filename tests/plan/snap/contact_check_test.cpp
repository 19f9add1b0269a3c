#include "plan/snap/contact_check.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

using snap_fixtures::first_group;

// A (picked) at the origin, B one wall thickness to its right.
Plan row(std::vector<PlanRoom> more) {
  std::vector<PlanRoom> rooms{box_room("A", 0, 0, 960, 960), box_room("B", 1024, 0, 1984, 960)};
  rooms.insert(rooms.end(), more.begin(), more.end());
  for (PlanRoom& room : rooms) room.walls = room_walls(room.outline, {});
  Plan plan = plan_of_rooms(std::move(rooms));
  plan.wall_thickness = 64;
  return plan;
}

TEST(ContactCheck, NoSharedWallSnapOrNoOverlapGivesNoFix) {
  const Plan plan = row({box_room("C", 1100, 0, 1200, 100)});
  EXPECT_EQ(contact_check(plan, first_group, {150, 0, 96, 0, false, false}), ContactFix{});
  EXPECT_EQ(contact_check(plan, first_group, {0, 0, 0, 0, true, true}), ContactFix{});
}

TEST(ContactCheck, TheRoundedCoordinateClearsARoomTheSnapPushedInto) {
  // At x 150 A runs into B and C; at the rounded 96 only into B.
  const Plan plan = row({box_room("C", 1100, 0, 1200, 100)});
  EXPECT_EQ(contact_check(plan, first_group, {150, 0, 96, 0, true, false}),
            (ContactFix{96, std::nullopt}));
  // A candidate equal to the current coordinate is never tried.
  EXPECT_EQ(contact_check(plan, first_group, {150, 0, 150, 0, true, false}), ContactFix{});
  // A room of a group not placed on the plan yet takes no part.
  Plan unplaced = row({box_room("C", 1100, 0, 1200, 100)});
  unplaced.groups[2].kind = PlanGroupKind::unplaced;
  unplaced.groups[1].kind = PlanGroupKind::unplaced;
  EXPECT_EQ(contact_check(unplaced, first_group, {150, 0, 96, 0, true, false}), ContactFix{});
}

TEST(ContactCheck, BackToZeroOnlyNearItForAGroupThatTouchedARoom) {
  // W touches A face to face before the drag; at x 40 A runs into C.
  const PlanRoom w = box_room("W", -960, 0, 0, 960);
  const PlanRoom c = box_room("C", 970, 0, 1010, 100);
  EXPECT_EQ(contact_check(row({w, c}), first_group, {40, 0, 48, 0, true, false}),
            (ContactFix{0, std::nullopt}));
  // Without W, only the rounded coordinate is tried, and it overlaps C.
  EXPECT_EQ(contact_check(row({c}), first_group, {40, 0, 48, 0, true, false}), ContactFix{});
  // Farther than a wall thickness from 0: no 0 candidate either.
  const PlanRoom far_c = box_room("C", 1030, 0, 1070, 100);
  EXPECT_EQ(contact_check(row({w, far_c}), first_group, {100, 0, 112, 0, true, false}),
            ContactFix{});
  // 0 would run into D, which the fallback at 48 does not: not taken.
  const PlanRoom d = box_room("D", 5, 500, 40, 600);
  EXPECT_EQ(contact_check(row({w, c, d}), first_group, {40, 0, 48, 0, true, false}), ContactFix{});
}

TEST(ContactCheck, WithBothFlagsAPairChangesBothCoordinates) {
  PlanRoom ell;
  ell.id = ell.name = "L";
  ell.outline = {{500, 980}, {980, 980}, {980, 500}, {1020, 500}, {1020, 1020}, {500, 1020}};
  Plan plan = plan_of_rooms({box_room("A", 0, 0, 960, 960), ell});
  plan.wall_thickness = 64;
  EXPECT_EQ(contact_check(plan, first_group, {100, 100, 0, 0, true, true}), (ContactFix{0, 0}));
  EXPECT_EQ(contact_check(plan, first_group, {100, 100, 0, 0, true, false}), ContactFix{});
}

TEST(ContactCheck, OverlappedSetsAndNewOverlaps) {
  const Plan plan = row({box_room("C", 1100, 0, 1200, 100)});
  DragStopInput input;
  const DragStopScene scene = drag_stop_scene(plan, first_group, input);
  EXPECT_EQ(overlapped_rooms(scene.moving, scene.others, 150, 0), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(overlapped_rooms(scene.moving, scene.others, 65, 0), (std::vector<std::size_t>{0}));
  EXPECT_TRUE(overlapped_rooms(scene.moving, scene.others, 64, 0).empty());  // touching B
  EXPECT_TRUE(no_new_overlap(scene.moving, scene.others, {65, 0}, {150, 0}));
  EXPECT_FALSE(no_new_overlap(scene.moving, scene.others, {150, 0}, {65, 0}));
  EXPECT_TRUE(no_new_overlap(scene.moving, scene.others, {150, 0}, {150, 0}));
}

}  // namespace
}  // namespace plyfold::plan::snap
