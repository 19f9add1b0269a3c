/*
 * Checks the small helpers that find rooms and groups on a plan and do the ring and corner
 * arithmetic behind snapping. The tests share no state: they build their own plans or rings and
 * compare whole results, so order and duplicates count as much as content. A RoomRef is a group
 * index followed by a room index within that group, and plan_of_rooms gives each box room a group
 * of its own, which is why the second room is {1, 0}.
 */
#include "plan/snap/room_refs.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/rooms/sort_orders.hpp"
#include "plan/snap/drag_snap.hpp"
#include "plan/snap/snap_fixtures.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;
using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

TEST(RoomRefs, ARoomInsideAnotherIsHeldByBothAndComesFirstBySize) {
  const Plan plan =
      plan_of_rooms({box_room("Big", 0, 0, 1920, 1920), box_room("Small", 100, 100, 300, 300)});
  EXPECT_EQ(snap::refs_holding_point(plan, {200, 200}), (std::vector<RoomRef>{{0, 0}, {1, 0}}));
  // The same two rooms as above, but the smaller comes first: Small is 200 by 200, Big 1920 by
  // 1920, so {1, 0} leads although its group comes later on the plan.
  EXPECT_EQ(snap::rooms_at_point(plan, {200, 200}), (std::vector<RoomRef>{{1, 0}, {0, 0}}));
  EXPECT_TRUE(snap::refs_holding_point(plan, {-1, 0}).empty());
  // An edge of the outline is floor.
  EXPECT_EQ(snap::refs_holding_point(plan, {1920, 5}), (std::vector<RoomRef>{{0, 0}}));
}

TEST(RoomRefs, AHoleEdgeIsFloorItsInsideIsNotAndItLeavesTheSizeKeyAlone) {
  PlanRoom plain = box_room("Den", 0, 0, 1920, 1920);
  PlanRoom holed = plain;
  holed.holes = {{{500, 500}, {900, 500}, {900, 900}, {500, 900}}};
  const Plan plan = plan_of_rooms({holed});
  struct Case {
    PlanPoint point;
    bool held;
  };
  // In turn: on the hole's west edge, on its corner, well inside it, and on floor away from it.
  // Only the point strictly inside the hole is off the floor.
  for (const Case& c : {Case{{500, 700}, true}, Case{{900, 900}, true}, Case{{700, 700}, false},
                        Case{{100, 100}, true}}) {
    EXPECT_EQ(snap::refs_holding_point(plan, c.point).size(), c.held ? 1u : 0u)
        << c.point.x << "," << c.point.y;
  }
  // The 400 by 400 hole doesn't lower the key, while the 100 by 100 closet below raises it, so
  // sorting by size counts closets but not holes.
  EXPECT_EQ(room_size_key(holed), room_size_key(plain));
  PlanRoom closeted = plain;
  closeted.closet_outlines = {{{1920, 0}, {2020, 0}, {2020, 100}, {1920, 100}}};
  EXPECT_GT(room_size_key(closeted), room_size_key(plain));
}

TEST(RoomRefs, IdsGroupsAndThePickSetsKeptRooms) {
  Plan plan = plan_of_rooms(
      {box_room("A", 0, 0, 10, 10), box_room("B", 20, 0, 30, 10), box_room("M", 0, 20, 30, 30)});
  MergeComposition merge;
  merge.part_groups = {0, 1};
  plan.groups[2].rooms[0].merge = merge;
  const std::vector<RoomRef> refs{{2, 0}, {9, 0}, {0, 0}, {0, 7}};
  // {9, 0} names no group and {0, 7} no room in group 0. Both are passed over, and the ids that
  // remain keep the order of the refs.
  EXPECT_EQ(snap::room_ids_of_refs(plan, refs), (std::vector<std::string>{"M", "A"}));
  const std::vector<RoomRef> on_plan{{2, 0}, {1, 0}};
  // The merged room brings its own group and then its part groups, 2, 0, 1. Group 1 is then named
  // again by {1, 0} and stays in twice: repeats are not taken out.
  EXPECT_EQ(snap::groups_of_refs(plan, on_plan), (std::vector<std::size_t>{2, 0, 1, 1}));

  const std::vector<std::string> picked{"B", "Gone", "A", "b"};
  // The order is that of the pick, not of the plan, and ids match by exact case, so "b" is not B.
  EXPECT_EQ(snap::keep_rooms_on_plan(picked, plan), (std::vector<std::string>{"B", "A"}));

  std::vector<std::string> locked{"A", "B", "A", "AA"};
  // Both entries of "A" go, and only whole ids match, so "AA" stays.
  remove_picked_room(locked, "A");
  EXPECT_EQ(locked, (std::vector<std::string>{"B", "AA"}));
}

TEST(RoomRefs, CornerIndicesWrapFromTheStartCorner) {
  struct Case {
    std::uint64_t a, b, k, n;
    std::vector<std::uint64_t> want;
  };
  // The result is (k + i) mod n for i from a up to but not including b. With a = 1, b = 4, k = 2,
  // n = 4 that is 3, 4, 5 mod 4, or 3, 0, 1. UINT64_MAX mod 5 is 0, giving 0, 1; added unreduced,
  // i = 1 would wrap to 0 and give 0, 0.
  const std::vector<Case> cases{
      {1, 4, 2, 4, {3, 0, 1}}, {0, 3, 0, 3, {0, 1, 2}},       {2, 2, 1, 4, {}}, {3, 1, 1, 4, {}},
      {1, 3, 0, 1, {0, 0}},    {0, 2, UINT64_MAX, 5, {0, 1}},  // k is taken mod n before it is
                                                               // added
  };
  for (const Case& c : cases) {
    EXPECT_EQ(snap::corner_indices_from(c.a, c.b, c.k, c.n), c.want) << c.a << " " << c.b;
  }
  const std::vector<snap::TaggedCorner> corners{{{0, 0}, 0}, {{5, 0}, 255}, {{5, 5}, 2}};
  EXPECT_EQ(box_corner_codes(corners), (std::vector<std::uint8_t>{0, 255, 2}));
}

TEST(RoomRefs, WallStepsCountYTheOtherWayRound) {
  const std::vector<PlanPoint> three{{0, 0}, {100, 0}, {100, 50}};
  // Three points give two steps, with none back to the start. The second goes from y 0 to y 50 and
  // comes out as -50.
  EXPECT_EQ(snap::wall_steps(three), (std::vector<PlanVector>{{100, 0}, {0, -50}}));
  EXPECT_TRUE(snap::wall_steps(std::vector<PlanPoint>{{1, 1}}).empty());
  const std::vector<PlanPoint> far{{INT64_MIN, INT64_MAX}, {INT64_MAX, INT64_MIN}};
  // Both steps are really 2^64 - 1, once y is turned round, and are held at INT64_MAX instead of
  // wrapping.
  EXPECT_EQ(snap::wall_steps(far), (std::vector<PlanVector>{{INT64_MAX, INT64_MAX}}));
}

TEST(RoomRefs, ExactRingsAboutAPointAndTheirExtent) {
  geom::Shape shape;
  shape.outline = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  shape.holes = {{{10, 10}, {20, 10}}, {{40, 40}, {60, 40}, {60, 60}}};
  geom::Shape far;
  far.outline = {{INT64_MIN, 0}, {0, 0}, {0, INT64_MAX}};
  const std::vector<geom::Shape> shapes{shape, far};
  // The rings come out shape by shape, outline before holes. They need 128 bits because a
  // difference such as INT64_MIN - INT64_MAX doesn't fit in 64.
  const std::vector<WideRing> rings = snap::rings_relative_to(shapes, {INT64_MAX, 10});
  ASSERT_EQ(rings.size(), 3u);  // the two-point hole is left out
  EXPECT_EQ(rings[0][0], (WidePoint{-base::i128{INT64_MAX}, -10}));
  const base::i128 least = snap::ring_extent_min(rings, 0, 0);
  EXPECT_EQ(least, base::i128{INT64_MIN} - INT64_MAX);
  EXPECT_EQ(snap::ring_extent_max(rings, 1, 0), base::i128{INT64_MAX} - 10);
  // The second argument picks the axis, 0 for x and 1 for y, and the third is a starting value
  // that takes part in the result. Here the x values all lie far below zero, so the 5 passed in is
  // the greatest.
  EXPECT_EQ(snap::ring_extent_max(rings, 0, 5), 5);
}

TEST(RoomRefs, BoundsEqualityAndShapesOfRings) {
  const Ring outline{{0, 0}, {10, 0}, {10, 10}};
  const std::vector<Ring> closets{{{-5, 3}, {0, 3}, {0, 4}}};
  const std::vector<Ring> doorways{{{2, 20}, {3, 20}, {3, 21}}};
  // The closet sets the left side at -5 and the doorway the bottom at 21. The box passed last is
  // used only when there are no rings, as the next check shows.
  EXPECT_EQ(snap::rings_bounds(&outline, closets, doorways, {0, 0, 0, 0}),
            (geom::PlanBox{-5, 0, 10, 21}));
  EXPECT_EQ(snap::rings_bounds(nullptr, {}, {}, {1, 2, 3, 4}), (geom::PlanBox{1, 2, 3, 4}));

  const std::vector<Ring> a{outline, closets[0]};
  std::vector<Ring> b = a;
  EXPECT_TRUE(snap::ring_lists_equal(a, b));
  b[1][2] = {0, 5};
  EXPECT_FALSE(snap::ring_lists_equal(a, b));
  // A ring that is a shorter copy of the other must differ too, so the corner counts have to be
  // compared and not just the corners both have.
  b[1] = {{-5, 3}, {0, 3}};
  EXPECT_FALSE(snap::ring_lists_equal(a, b));

  // A clockwise ring comes out turned to a positive area.
  const std::vector<Ring> rings{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};
  const std::vector<geom::Shape> shapes = snap::shapes_of_rings(rings);
  ASSERT_EQ(shapes.size(), 1u);
  // By the usual shoelace formula the ring as given sums to -200.
  EXPECT_GT(geom::shoelace_sum(shapes[0].outline), 0);
  EXPECT_TRUE(shapes[0].holes.empty());
}

TEST(RoomRefs, GroupsKeepingRoomsDropTheRestAndTheMarks) {
  Plan plan = plan_of_rooms({box_room("A", 0, 0, 10, 10)});
  plan.groups[0].rooms.push_back(box_room("A2", 20, 0, 30, 10));
  plan.groups[0].marks.emplace_back();
  plan.groups[0].start_marks.emplace_back();
  plan.groups[0].name = "North";
  plan.groups.push_back(plan_of_rooms({box_room("B", 0, 20, 10, 30)}).groups[0]);
  const std::vector<RoomRef> keep{{0, 1}};
  const std::vector<PlanGroup> groups = snap::groups_keeping_rooms(plan, keep);
  // Group 1 loses its only room but stays as an empty group, so the group indices in existing refs
  // still point at the same groups.
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_EQ(groups[0].rooms.size(), 1u);
  EXPECT_EQ(groups[0].rooms[0].id, "A2");
  EXPECT_EQ(groups[0].name, "North");
  EXPECT_TRUE(groups[0].marks.empty());
  EXPECT_TRUE(groups[0].start_marks.empty());
  EXPECT_TRUE(groups[1].rooms.empty());
}

TEST(RoomRefs, LessDoorsChangesComeInTheOrderOfTheRoomsAfter) {
  const auto outline = [](std::string id, units::Length less, std::string text) {
    RoomOutline o;
    // The name has to be built before the next line moves id away.
    o.name = id + " room";
    o.id = std::move(id);
    o.less_doors = less;
    o.less_doors_text = std::move(text);
    return o;
  };
  const std::vector<RoomOutline> before{outline("A", 100, "8 1/4"), outline("B", 200, "16 3/4"),
                                        outline("C", 300, "25")};
  const std::vector<RoomOutline> after{outline("C", 250, "20 7/8"), outline("A", 50, "4 1/8"),
                                       outline("B", 200, "16 3/4")};
  const std::vector<LessDoorsChange> changes =
      snap::less_doors_changes(before, after, std::nullopt);
  // B has the same length before and after and so is not reported. C comes first because it leads
  // the list after the edit, though it was last before.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], (LessDoorsChange{"C room", "25", "20 7/8"}));
  EXPECT_EQ(changes[1], (LessDoorsChange{"A room", "8 1/4", "4 1/8"}));
  // The last argument lists room ids to leave out; nullopt leaves out none.
  const std::vector<LessDoorsChange> skipped =
      snap::less_doors_changes(before, after, std::vector<std::string>{"A"});
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_EQ(skipped[0].name, "C room");
  // A room new after the edit has nothing to compare with.
  std::vector<RoomOutline> grown = after;
  grown.insert(grown.begin(), outline("D", 10, "5/8"));
  EXPECT_EQ(snap::less_doors_changes(before, grown, std::nullopt), changes);
}

TEST(RoomRefs, GroupSnapsSnapEachGroupByItself) {
  const Plan plan =
      plan_of_rooms({box_room("A", 0, 0, 960, 960), box_room("B", 2000, 0, 2960, 960)});
  const std::vector<std::size_t> groups{1, 0};
  const std::vector<snap::GroupLineUp> snaps = snap::group_snaps(plan, groups, 5, 3, true, 48, {});
  ASSERT_EQ(snaps.size(), 2u);
  const std::vector<std::size_t> one{1};
  // The snaps follow the order of the groups asked for, so the first belongs to group 1 and equals
  // what dragging that group alone gives.
  EXPECT_EQ(snaps[0], snap::snap_dragged_group(plan, one, 5, 3, true, 48, {}));
  EXPECT_TRUE(snap::group_snaps(plan, {}, 5, 3, false, 48, {}).empty());
}

}  // namespace
}  // namespace plyfold::plan::walls
