/*
 * Checks how rooms and other plan items are picked by click, by box and by id, and which pointer
 * shape goes with an item. Picks are kept as room ids and turned into refs against a plan when
 * needed, so an id can outlast its room until the picks are pruned. Repeated clicks on one spot
 * step through the rooms stacked there, using a cycle kept beside the ids. For a single point,
 * pick_at_point tries the kinds of item in a fixed order and returns the first that fits, with the
 * room last.
 */
#include "plan/walls/picking.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;

using snap_fixtures::box_room;

// A small room inside a larger one, and a room of its own to the right.
Plan nested() {
  Plan plan;
  // Each room gets a group of its own, so the refs used below are {0, 0} for Big, {1, 0} for Small
  // and {2, 0} for Side. The loop takes a copy of each room, which can then be moved into its
  // group.
  for (PlanRoom room : {box_room("Big", 0, 0, 1920, 1920), box_room("Small", 100, 100, 300, 300),
                        box_room("Side", 3000, 0, 3960, 960)}) {
    PlanGroup group;
    group.kind = PlanGroupKind::placed;
    group.rooms = {std::move(room)};
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

using Ids = std::vector<std::string>;

// The smallest room comes first, then the larger one, then no room, and then the round starts
// again. The second click is 3 points off on both axes and still counts as the same spot, so the
// limit applies to each axis and not to the straight distance, which is about 4.2.
TEST(Picking, ClicksStepThroughStackedRoomsThenNone) {
  const Plan plan = nested();
  PickedRooms picked;
  const PlanPoint spot{200, 200};
  pick_rooms_at_point(picked, plan, 50, 50, spot);
  EXPECT_EQ(picked.ids, Ids{"Small"});
  pick_rooms_at_point(picked, plan, 53, 47, spot);
  EXPECT_EQ(picked.ids, Ids{"Big"});
  pick_rooms_at_point(picked, plan, 50, 50, spot);
  EXPECT_TRUE(picked.ids.empty());
  pick_rooms_at_point(picked, plan, 50, 50, spot);
  EXPECT_EQ(picked.ids, Ids{"Small"});
}

// A fresh start toggles the smallest room under the point. At 54 the click is 4 points away, so
// Small, already picked, is turned off. In the second part Tiny changes the list of candidates, so
// the click adds Tiny and leaves Small picked.
TEST(Picking, AClickFartherThanThreePointsOrOnNewCandidatesStartsFresh) {
  Plan plan = nested();
  PickedRooms picked;
  pick_rooms_at_point(picked, plan, 50, 50, {200, 200});
  pick_rooms_at_point(picked, plan, 54, 50, {200, 200});
  EXPECT_TRUE(picked.ids.empty());  // the small room toggled off

  PickedRooms again;
  pick_rooms_at_point(again, plan, 50, 50, {200, 200});
  plan.groups.push_back(PlanGroup{});
  plan.groups.back().rooms = {box_room("Tiny", 190, 190, 210, 210)};
  pick_rooms_at_point(again, plan, 51, 51, {200, 200});
  EXPECT_EQ(again.ids, (Ids{"Small", "Tiny"}));
}

// Stepping on takes away only what the cycle itself added. Big was picked beforehand, so it stays
// when the cycle moves past it to the step with no room.
TEST(Picking, ARoomPickedBeforeTheCycleStaysPicked) {
  const Plan plan = nested();
  PickedRooms picked;
  add_picked_room(picked, "Big");
  pick_rooms_at_point(picked, plan, 0, 0, {200, 200});
  EXPECT_EQ(picked.ids, (Ids{"Big", "Small"}));
  pick_rooms_at_point(picked, plan, 0, 0, {200, 200});
  EXPECT_EQ(picked.ids, Ids{"Big"});
  pick_rooms_at_point(picked, plan, 0, 0, {200, 200});
  EXPECT_EQ(picked.ids, Ids{"Big"});
  // A click on empty plan clears every pick.
  pick_rooms_at_point(picked, plan, 0, 0, {9000, 9000});
  EXPECT_TRUE(picked.ids.empty());
  EXPECT_FALSE(picked.cycle.has_value());
}

TEST(Picking, ThePickSetByIds) {
  Plan plan = nested();
  PickedRooms picked;
  // The repeated Side is dropped and the unknown Gone is kept. Gone is skipped only when the ids
  // are turned into refs.
  set_picked_rooms(picked, Ids{"Side", "Big", "Side", "Gone"});
  EXPECT_EQ(picked.ids, (Ids{"Side", "Big", "Gone"}));
  EXPECT_EQ(picked_room_refs(picked, plan), (std::vector<RoomRef>{{2, 0}, {0, 0}}));
  EXPECT_EQ(single_picked_room(picked, plan), std::nullopt);
  picked.cycle = Ids{"Big"};
  // Pruning also drops the cycle, even though the room it names is still in the plan.
  prune_picked_rooms(picked, plan);
  EXPECT_EQ(picked.ids, (Ids{"Side", "Big"}));
  EXPECT_FALSE(picked.cycle.has_value());
  set_picked_rooms(picked, Ids{"Small", "Gone"});
  // Only ids found in the plan count, so Small is the single pick although Gone is still in the
  // list.
  EXPECT_EQ(single_picked_room(picked, plan), (RoomRef{1, 0}));
  remove_picked_room(picked, "Small");
  EXPECT_EQ(picked.ids, Ids{"Gone"});
  pick_all_rooms(picked, plan);
  EXPECT_EQ(picked.ids, (Ids{"Big", "Small", "Side"}));
  EXPECT_TRUE(is_room_picked(picked, "Small"));
  add_picked_room_fresh(picked, "Big");
  EXPECT_EQ(picked.ids.size(), 3u);

  MergeComposition merged;
  // The groups of a merged room's parts join the room's own group 2, and the result is sorted
  // without repeats: {1, 0, 1} and 2 give 0, 1, 2.
  merged.part_groups = {1, 0, 1};
  plan.groups[2].rooms[0].merge = merged;
  set_picked_rooms(picked, Ids{"Side"});
  EXPECT_EQ(picked_groups(picked, plan), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(Picking, ABoxPicksEveryRoomItMeets) {
  const Plan plan = nested();
  PickedRooms picked;
  add_picked_room(picked, "Side");
  // The corners may come in either order. This box runs from 250 to 350, so it overlaps Small,
  // which ends at 300, and lies wholly inside Big. Earlier picks stay in front.
  pick_rooms_in_box(picked, plan, {350, 350}, {250, 250});
  EXPECT_EQ(picked.ids, (Ids{"Side", "Big", "Small"}));
}

TEST(Picking, TheItemUnderThePointer) {
  Plan plan = nested();
  PlanDoor door;
  door.span = PointPair{{1920, 500}, {1920, 1076}};
  door.wall_start = {1920, 0};
  door.wall_end = {1920, 1920};
  PlacedSpan window;
  window.start = {1920, 400};
  window.end = {1920, 600};
  window.wall_start = {1920, 1920};
  window.wall_end = {1920, 0};
  PlanRoom& big = plan.groups[0].rooms[0];
  big.doors = {door};
  big.windows = {window};
  PlanFurniture sofa;
  sofa.box = {500, 500, 900, 900};
  PlanFurniture chair = sofa;
  chair.box = {800, 800, 1000, 1000};
  big.furniture = {sofa, chair};

  // One picked room: its corner, then a wall handle.
  const Ids one{"Big"};
  EXPECT_EQ(pick_at_point(plan, one, {5, 5}, 16, 16), (PickedItem{PickedKind::corner, {0, 0}, 0}));
  EXPECT_EQ(pick_at_point(plan, one, {960, 10}, 16, 16),
            (PickedItem{PickedKind::wall_handle, {0, 0}, 0}));
  // Two picked: no handles, but the door still is; the door beats the window.
  const Ids two{"Big", "Side"};
  EXPECT_EQ(pick_at_point(plan, two, {5, 5}, 16, 16).kind, PickedKind::room);
  // At y 550 the point is within both the door, 500 to 1076, and the window, 400 to 600. At y 450
  // only the window is left.
  EXPECT_EQ(pick_at_point(plan, two, {1910, 550}, 16, 16),
            (PickedItem{PickedKind::door, {0, 0}, 0}));
  EXPECT_EQ(pick_at_point(plan, two, {1910, 450}, 16, 16),
            (PickedItem{PickedKind::window, {0, 0}, 0}));
  // Overlapping items: the later wins.
  EXPECT_EQ(pick_at_point(plan, two, {850, 850}, 16, 16),
            (PickedItem{PickedKind::item, {0, 0}, 1}));
  // A picked room under the pointer beats a smaller unpicked one.
  EXPECT_EQ(pick_at_point(plan, two, {200, 200}, 16, 16),
            (PickedItem{PickedKind::room, {0, 0}, 0}));
  EXPECT_EQ(pick_at_point(plan, Ids{}, {200, 200}, 16, 16),
            (PickedItem{PickedKind::room, {1, 0}, 0}));
  // A door without a span, or with a marker, is never picked.
  EXPECT_EQ(pick_at_point(plan, two, {1910, 1000}, 16, 16).kind, PickedKind::door);
  // At y 1000 the window does not reach the point, so once the door is ruled out the answer is the
  // room.
  big.doors[0].marker = 1;
  EXPECT_EQ(pick_at_point(plan, two, {1910, 1000}, 16, 16).kind, PickedKind::room);
  // The marker is reset first, so the missing span alone rules the door out in the next check.
  big.doors[0].marker = 0;
  big.doors[0].span.reset();
  EXPECT_EQ(pick_at_point(plan, two, {1910, 1000}, 16, 16).kind, PickedKind::room);
  EXPECT_EQ(pick_at_point(plan, two, {9000, 9000}, 16, 16), PickedItem{});
}

TEST(Picking, ALeftoverWallWithinTheHandleReachComesBeforeTheRoom) {
  // Two 5-foot rooms merged around the 4-inch slot between them, which
  // runs from y 64 to the outline at y 960, between x 960 and 1024.
  PlanRoom merged;
  merged.id = merged.name = "M1";
  merged.outline = {{0, 0},     {1984, 0}, {1984, 960}, {1024, 960},
                    {1024, 64}, {960, 64}, {960, 960},  {0, 960}};
  PlanGroup group;
  group.kind = PlanGroupKind::placed;
  group.rooms = {merged};
  Plan plan;
  plan.wall_thickness = 64;
  plan.groups = {group};
  const PickedItem wall{PickedKind::leftover_wall, {0, 0}, 0};
  EXPECT_EQ(pick_at_point(plan, Ids{}, {990, 500}, 16, 16), wall);
  // The reach widens the wall across: (128 - 64) / 2 on each side.
  EXPECT_EQ(pick_at_point(plan, Ids{}, {928, 500}, 128, 16), wall);
  EXPECT_EQ(pick_at_point(plan, Ids{}, {927, 500}, 128, 16),
            (PickedItem{PickedKind::room, {0, 0}, 0}));
  // Only the first of the two reaches widens the wall. With 16 there, less than the wall's own 64,
  // nothing is added, and the point at 928 falls to the room.
  EXPECT_EQ(pick_at_point(plan, Ids{}, {928, 500}, 16, 128),
            (PickedItem{PickedKind::room, {0, 0}, 0}));
}

TEST(Picking, PointerShapes) {
  Plan plan = nested();
  // Big and Small are both in anchor groups, but Small's group has a placement of its own. That
  // alone changes its shape for code 1 from 8 to 2, the same as for a placed group or a group
  // index out of range.
  plan.groups[0].kind = PlanGroupKind::anchor;
  plan.groups[1].kind = PlanGroupKind::anchor;
  plan.groups[1].own_placement = GroupPlacement{};
  PlanRoom& big = plan.groups[0].rooms[0];
  const auto door_between = [](PlanPoint a, PlanPoint b) {
    PlanDoor door;
    door.wall_start = a;
    door.wall_end = b;
    return door;
  };
  big.doors = {door_between({0, 0}, {100, 0}), door_between({0, 0}, {0, 100}),
               door_between({0, 100}, {100, 0}), door_between({0, 0}, {100, 100})};
  big.outline = {{0, 0}, {0, 960}, {960, 960}, {1920, 0}};
  struct Case {
    std::uint8_t code;
    RoomRef room;
    std::size_t index;
    std::uint8_t shape;
  };
  // A door's shape follows its wall, while an outline wall's shape goes across it: the level door
  // 0 gives 3 under code 3, but the level wall 1 gives 4 under code 5. Wall 2 slants the same way
  // as door 2 and gets 6 where the door gets 5. Wall 3 runs from the last corner back to the
  // first.
  const Case cases[] = {
      {0, {0, 0}, 0, 0}, {1, {0, 0}, 0, 8},  {1, {1, 0}, 0, 2},   {1, {2, 0}, 0, 2},
      {1, {9, 0}, 0, 2}, {2, {0, 0}, 0, 8},  {3, {0, 0}, 0, 3},   {3, {0, 0}, 1, 4},
      {3, {0, 0}, 2, 5}, {3, {0, 0}, 3, 6},  {9, {0, 0}, 1, 4},   {4, {0, 0}, 0, 7},
      {5, {0, 0}, 0, 3}, {5, {0, 0}, 1, 4},  {5, {0, 0}, 2, 6},   {5, {0, 0}, 3, 4},
      {6, {0, 0}, 0, 9}, {11, {0, 0}, 0, 2}, {13, {0, 0}, 0, 10}, {40, {0, 0}, 0, 10},
  };
  for (const Case& c : cases) {
    // The cast prints the code as a number; an 8-bit value would be written as a character.
    EXPECT_EQ(pointer_shape_for_item(plan, c.code, c.room, c.index, false), c.shape)
        << int(c.code) << " " << c.index;
  }
  // For code 12 the final flag alone picks between the two slanted shapes.
  EXPECT_EQ(pointer_shape_for_item(plan, 12, {}, 0, true), 5);
  EXPECT_EQ(pointer_shape_for_item(plan, 12, {}, 0, false), 6);
}

}  // namespace
}  // namespace plyfold::plan::walls
