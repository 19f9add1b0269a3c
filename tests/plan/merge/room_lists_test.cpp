/*
 * Checks the small helpers that turn room ids, references and pointers into one another, put ids
 * in plan order, collect notes and remove records from a job's lists. Most tests run on one plan
 * of four rooms in three groups, where plan order means group by group and then room by room: H,
 * D, B, S. The helpers that sort, drop repeats or remove change their list in place, so the tests
 * read the same list again after the call.
 */
#include "plan/merge/room_lists.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::merge {
namespace {

using Ids = std::vector<std::string>;

// A square of 10 by 10 units whose left side is at x. The plan below spaces them 20 apart, so no
// two touch.
PlanRoom room(std::string id, std::string name, std::int64_t x) {
  PlanRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.outline = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
  return r;
}

// Three groups: Hall; Den and Bath; Study.
Plan three_groups() {
  Plan plan;
  plan.groups.resize(3);
  plan.groups[0].rooms = {room("H", "Hall", 0)};
  plan.groups[1].rooms = {room("D", "Den", 20), room("B", "Bath", 40)};
  plan.groups[2].rooms = {room("S", "Study", 60)};
  return plan;
}

// Names come back in the order picked, without the ids that the plan lacks. Sorting drops nothing:
// unknown ids go to the end in the order they had, so Y stays ahead of X.
TEST(RoomLists, IdsPartlyOffThePlan) {
  const Plan plan = three_groups();
  EXPECT_EQ(picked_room_names(Ids{"S", "X", "H", "Y"}, plan), (Ids{"Study", "Hall"}));
  Ids ids{"Y", "S", "X", "H"};
  sort_ids_in_plan_order(ids, plan);
  EXPECT_EQ(ids, (Ids{"H", "S", "Y", "X"}));
}

TEST(RoomLists, PlanOrderAndRepeats) {
  const Plan plan = three_groups();
  Ids reversed{"S", "B", "D", "H"};
  sort_ids_in_plan_order(reversed, plan);
  EXPECT_EQ(reversed, (Ids{"H", "D", "B", "S"}));
  // Sorting keeps both B entries and brings them together; dropping repeats is a separate step.
  // The last list shows that this step needs no sorted input and keeps the first of each id.
  Ids twice{"B", "H", "B", "D"};
  sort_ids_in_plan_order(twice, plan);
  EXPECT_EQ(twice, (Ids{"H", "D", "B", "B"}));
  dedup_ids(twice);
  EXPECT_EQ(twice, (Ids{"H", "D", "B"}));
  Ids firsts{"B", "H", "B", "D", "H"};
  dedup_ids(firsts);
  EXPECT_EQ(firsts, (Ids{"B", "H", "D"}));
}

TEST(RoomLists, Conversions) {
  const Plan plan = three_groups();
  // A reference is a group index and then a room index: {2, 0} is Study and {1, 1} is Bath.
  const std::vector<RoomRef> refs{{2, 0}, {1, 1}};
  EXPECT_EQ(names_of_refs(refs, plan), (Ids{"Study", "Bath"}));
  EXPECT_EQ(ids_of_refs(refs, plan), (Ids{"S", "B"}));
  const std::vector<const PlanRoom*> rooms = rooms_of_refs(refs, plan);
  ASSERT_EQ(rooms.size(), 2u);
  // The pointers lead to the plan's own rooms, not to copies, so they hold only while the plan is
  // unchanged.
  EXPECT_EQ(rooms[0], &plan.groups[2].rooms[0]);
  EXPECT_EQ(ids_of_rooms(rooms), (Ids{"S", "B"}));
  EXPECT_EQ(ids_of_room_run(plan.groups[1].rooms), (std::vector<std::string_view>{"D", "B"}));
  // Areas are doubled: 10 by 10 gives 200.
  EXPECT_EQ(floor_areas_of_rooms(rooms), (std::vector<base::i128>{200, 200}));
  EXPECT_EQ(floor_shapes_of_refs(refs, plan).size(), 2u);
  EXPECT_EQ(floor_shapes_of_room_run(plan.groups[1].rooms).size(), 2u);
  EXPECT_EQ(floor_shapes_of_rooms(rooms)[0].outline, plan.groups[2].rooms[0].outline);
  // Refs past a group's rooms or past the groups name no room: skipped.
  const std::vector<RoomRef> stale{{1, 2}, {0, 0}, {3, 0}};
  // Group 1 has two rooms, so index 2 is just past its end, and group 3 is just past the last
  // group. The valid reference between them must still be found.
  EXPECT_EQ(rooms_of_refs(stale, plan), (std::vector<const PlanRoom*>{&plan.groups[0].rooms[0]}));
}

// Notes can be given three or four at a time. Absent ones leave no gap, and the others keep their
// order.
TEST(RoomLists, GatherNotes) {
  EXPECT_EQ(gather_notes(std::nullopt, std::nullopt, std::nullopt), Ids{});
  EXPECT_EQ(gather_notes(std::nullopt, std::nullopt, std::nullopt, std::nullopt), Ids{});
  EXPECT_EQ(gather_notes("a", std::nullopt, "c"), (Ids{"a", "c"}));
  EXPECT_EQ(gather_notes(std::nullopt, "b", std::nullopt, "d"), (Ids{"b", "d"}));
}

TEST(RoomLists, RemovalsTakeEveryEntryAndKeepTheOrder) {
  // D stands first, in the middle and last, so a removal that stops at the first match would fail
  // here. The windows below end with two M entries in a row, which a loop that steps on after
  // erasing would miss.
  std::vector<job::Start> starts{{"D", 0, std::nullopt},
                                 {"H", 1, std::nullopt},
                                 {"D", 2, std::nullopt},
                                 {"S", 0, std::nullopt},
                                 {"D", 3, std::nullopt}};
  remove_room_start(starts, "D");
  EXPECT_EQ(starts, (std::vector<job::Start>{{"H", 1, std::nullopt}, {"S", 0, std::nullopt}}));
  std::vector<job::PlacedWindow> windows{{"M", 0, "1'0", "2'0"},
                                         {"N", 0, "1'0", "2'0"},
                                         {"M", 1, "1'0", "2'0"},
                                         {"M", 2, "1'0", "2'0"}};
  remove_room_windows(windows, "M");
  EXPECT_EQ(windows, (std::vector<job::PlacedWindow>{{"N", 0, "1'0", "2'0"}}));
  std::vector<job::Merge> merges(3);
  merges[0].id = "M1";
  merges[1].id = "M2";
  merges[2].id = "M1";
  remove_merge_record(merges, "M1");
  ASSERT_EQ(merges.size(), 1u);
  EXPECT_EQ(merges[0].id, "M2");
  std::vector<job::DrawnRoom> drawn(2);
  drawn[0].id = "D1";
  drawn[1].id = "D2";
  // An id that isn't in the list removes nothing.
  remove_drawn_room_record(drawn, "D9");
  EXPECT_EQ(drawn.size(), 2u);
  remove_drawn_room_record(drawn, "D1");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].id, "D2");
}

}  // namespace
}  // namespace plyfold::plan::merge
