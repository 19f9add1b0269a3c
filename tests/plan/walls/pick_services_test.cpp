/*
 * Checks the set of picked rooms against a plan from the editor fixtures: the order of picks, ids
 * the plan does not have, clearing, and picking every room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::plan::walls {
namespace {

// Built on first use and shared by the tests, so the reference stays valid between them; it is
// const because a change would leak into other tests.
const Plan& fixture_plan() {
  static const PlanEditor editor = editor_fixtures::open_editor();
  return editor.plan;
}

// The refs must come from this same plan, as they index its groups and rooms without a check.
std::vector<std::string> ids_of(const Plan& plan, const std::vector<RoomRef>& refs) {
  std::vector<std::string> ids;
  for (const RoomRef& ref : refs) ids.push_back(plan.groups[ref.group].rooms[ref.room].id);
  return ids;
}

TEST(PickedRooms, RefsKeepPickOrderAndSkipStaleIds) {
  PickedRooms picked;
  add_picked_room(picked, "D2");
  add_picked_room(picked, "gone");
  add_picked_room(picked, "D1");
  add_picked_room(picked, "D2");  // a repeat falls away
  EXPECT_EQ(picked.ids, (std::vector<std::string>{"D2", "gone", "D1"}));
  EXPECT_EQ(ids_of(fixture_plan(), picked_room_refs(picked, fixture_plan())),
            (std::vector<std::string>{"D2", "D1"}));
  EXPECT_TRUE(picked_room_refs(PickedRooms{}, fixture_plan()).empty());
}

TEST(PickedRooms, ClearingForgetsTheCycle) {
  PickedRooms picked;
  add_picked_room(picked, "D1");
  picked.cycle = std::vector<std::string>{"D1", "D2"};
  add_picked_room(picked, "D2");
  EXPECT_TRUE(picked.cycle);  // adding leaves the cycle alone
  clear_picked_rooms(picked);
  EXPECT_TRUE(picked.ids.empty());
  EXPECT_FALSE(picked.cycle);
}

TEST(PickedRooms, EveryRoomGroupByGroup) {
  const Plan& plan = fixture_plan();
  PickedRooms picked;
  add_picked_room(picked, "gone");
  picked.cycle = std::vector<std::string>{"gone"};
  // Picking all replaces the earlier picks instead of adding to them, so the unknown id and the
  // old cycle both go.
  pick_all_rooms(picked, plan);
  std::vector<std::string> want;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) want.push_back(room.id);
  }
  // Keeps the comparison from passing on a nearly empty fixture.
  EXPECT_GE(want.size(), 5u);
  EXPECT_EQ(picked.ids, want);
  EXPECT_FALSE(picked.cycle);
  EXPECT_EQ(picked_room_refs(picked, plan).size(), want.size());
}

}  // namespace
}  // namespace plyfold::plan::walls
