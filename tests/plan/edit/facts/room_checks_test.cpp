/*
 * Checks the questions asked before a room is edited: whether an id has a drawn group of its own,
 * where its corners and holes lie on the plan, what refuses the edit, and which number a new room
 * gets. The editor tests open on checked_job, whose merge, stairs, measured room and holed hall
 * give the refusals their subjects. The plan is built from the job and does not follow later
 * changes to editor.job until refresh_plan runs. Some tests change only one of the two to show
 * which one a function reads.
 */
#include "plan/edit/facts/room_checks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plan/edit/facts/room_numbers.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using geom::PlanPoint;
using recompute_fixtures::drawn_box;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// The open job with drawn stairs, Den and a study moved against it merged as
// one room, and a drawn hall with a hole.
job::Job checked_job() {
  job::Job job = open_job();
  (*job.drawn)[1] = drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  job::DrawnRoom hall = drawn_box("D3", "Hall", "12'0", "10'0", "20'0", "0'0");
  hall.holes =
      std::vector<std::vector<job::TextPoint>>{{{"14'0", "8'0"}, {"16'0", "8'0"}, {"16'0", "6'0"}}};
  job.drawn->push_back(hall);
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
  return job;
}

TEST(GroupIndexById, OnlyDrawnGroupsMatch) {
  const PlanEditor editor = open_editor(checked_job());
  // The group's position is looked up rather than assumed, so the test does not depend on the
  // order in which the plan lists its groups.
  const auto hall = group_index_by_id(editor, "D3");
  ASSERT_TRUE(hall.has_value());
  EXPECT_EQ(hall->room, 0u);
  EXPECT_EQ(editor.plan.groups[hall->group].rooms[0].id, "D3");
  EXPECT_EQ(group_index_by_id(editor, "M1"), std::nullopt);
  EXPECT_EQ(group_index_by_id(editor, "LS1"), std::nullopt);
  EXPECT_EQ(group_index_by_id(editor, "D1"), std::nullopt);  // a part: no group of its own
}

TEST(DrawnRoomCorners, StoredPointsStandAboutThePlansCentreYTurnedOver) {
  PlanEditor editor = open_editor(checked_job());
  const PlanPoint c = editor.plan.centre;
  // At 192 units to the foot, 12'0 lies 2304 from the centre in x, and 10'0 lies 1920 from it in y
  // with the sign turned over.
  EXPECT_EQ(drawn_room_corners(editor, "D3"), (Ring{{c.x + 2304, c.y - 1920},
                                                    {c.x + 3840, c.y - 1920},
                                                    {c.x + 3840, c.y},
                                                    {c.x + 2304, c.y}}));
  // Holes go through the same conversion and keep their stored order: {14'0, 8'0} becomes {c.x +
  // 2688, c.y - 1536}.
  EXPECT_EQ(drawn_room_holes(editor, "D3"),
            (std::vector<Ring>{
                {{c.x + 2688, c.y - 1536}, {c.x + 3072, c.y - 1536}, {c.x + 3072, c.y - 1152}}}));
  EXPECT_EQ(drawn_room_corners(editor, "LS1"), std::nullopt);
  // An empty list stands for a room without holes and, further down, for holes that do not read.
  EXPECT_TRUE(drawn_room_holes(editor, "D1").empty());

  // A hole corner that does not read loses the holes, not the corners; a
  // corner past the 64-bit range holds at its end.
  job::DrawnRoom& hall = (*editor.job.drawn)[3];
  (*hall.holes)[0][1].x = "wide";
  EXPECT_TRUE(drawn_room_holes(editor, "D3").empty());
  // Corner 1 lies 3840 from the centre in x and -1920 in y. From here both sums would pass the
  // range, x at the top and y at the bottom, so each axis stops at its own end.
  editor.plan.centre = {kMax - 100, kMin + 100};
  const auto corners = drawn_room_corners(editor, "D3");
  ASSERT_TRUE(corners.has_value());
  EXPECT_EQ((*corners)[1], (PlanPoint{kMax, kMin}));
  // One corner text that does not read loses the whole ring, whereas a corner out of range is only
  // held at the limit.
  hall.corners[0].y = "tall";
  EXPECT_EQ(drawn_room_corners(editor, "D3"), std::nullopt);
}

TEST(LockRefusal, ThePlanRoomsFlagDecidesElseTheJobsList) {
  PlanEditor editor = open_editor(checked_job());
  editor.job.locked = std::vector<std::string>{"D3", "Z9"};  // the plan has not seen it
  // RefusalCode::done means that nothing refuses the edit. D3 has a plan room whose flag is still
  // clear, so the job's new list is not used for it. Z9 has no plan room, so there the list
  // decides.
  EXPECT_EQ(lock_refusal(editor, "D3"), RefusalCode::done);
  EXPECT_EQ(lock_refusal(editor, "Z9"), RefusalCode::locked);
  EXPECT_EQ(lock_refusal(editor, "Z8"), RefusalCode::done);
  refresh_plan(editor);
  EXPECT_EQ(lock_refusal(editor, "D3"), RefusalCode::locked);
  // Without another refresh the plan's flag stays set, so D3 is still refused after the job's list
  // is gone.
  editor.job.locked.reset();
  EXPECT_EQ(lock_refusal(editor, "D3"), RefusalCode::locked);
}

TEST(CornerEditRefusal, InItsOrder) {
  job::Job job = checked_job();
  // S9, D1 and DS1 are locked as well, yet the table expects stairs, part_of_merge and
  // measured_room for them. This shows that the kind of room is answered before its lock.
  job.locked = std::vector<std::string>{"S9", "D1", "DS1", "D3"};
  job::Job unlocked = checked_job();
  // D4 exists, but one of its corner texts does not read. It has no usable corners and ends as
  // nothing_to_do, the same answer as for the unknown id Z9.
  unlocked.drawn->push_back(drawn_box("D4", "Porch", "zero", "0'0", "4'0", "-4'0"));
  const PlanEditor editor = open_editor(job);
  const PlanEditor open = open_editor(unlocked);
  struct Case {
    // The cases refer to the editors instead of copying them, so both editors must outlive the
    // table.
    const PlanEditor& editor;
    const char* id;
    RefusalCode want;
  };
  const Case cases[] = {
      {editor, "M1", RefusalCode::merged_room},
      {editor, "S9", RefusalCode::stairs},
      {editor, "D1", RefusalCode::part_of_merge},
      {editor, "D3", RefusalCode::locked},
      {editor, "DS1", RefusalCode::measured_room},
      {editor, "Z9", RefusalCode::nothing_to_do},
      {open, "D3", RefusalCode::done},
      {open, "D4", RefusalCode::nothing_to_do},
  };
  for (const Case& c : cases) EXPECT_EQ(corner_edit_refusal(c.editor, c.id), c.want) << c.id;
}

TEST(FindPlanFurniture, AllThreePartsOfTheReference) {
  Plan plan;
  plan.groups.resize(2);
  plan.groups[1].rooms.resize(2);
  const auto piece = [](std::string room, std::size_t index, bool own) {
    PlanFurniture p;
    p.ref = FurnitureRef{std::move(room), index, own};
    return p;
  };
  plan.groups[1].rooms[0].furniture = {piece("D1", 0, false), piece("D1", 1, true)};
  // D1 with index 0 now occurs in two rooms, and only the own flag tells them apart. A match on
  // room and index alone would stop at the first and give the wrong position.
  plan.groups[1].rooms[1].furniture = {piece("D1", 0, true)};
  EXPECT_EQ(find_plan_furniture(plan, FurnitureRef{"D1", 0, true}), (PlanFurnitureAt{{1, 1}, 0}));
  EXPECT_EQ(find_plan_furniture(plan, FurnitureRef{"D1", 0, false}), (PlanFurnitureAt{{1, 0}, 0}));
  EXPECT_EQ(find_plan_furniture(plan, FurnitureRef{"D2", 0, true}), std::nullopt);
}

// The id is optional because a measured room without one is known by its name, which decides
// whether that name can block a number.
job::Room measured(std::optional<std::string> id, std::string name) {
  job::Room room;
  room.id = std::move(id);
  room.name = std::move(name);
  return room;
}

TEST(NextDrawnRoomNumber, TheFirstNumberWhoseIdAndNameAreFree) {
  const auto with_drawn = [](std::vector<std::pair<const char*, const char*>> rooms) {
    job::Job job;
    std::vector<job::DrawnRoom> drawn;
    for (const auto& [id, name] : rooms) drawn.push_back(drawn_box(id, name, "0", "0", "1", "1"));
    job.drawn = drawn;
    return job;
  };
  const auto with_measured = [](job::Room room) {
    job::Job job;
    job.sections.resize(1);
    job.sections[0].rooms = {std::move(room)};
    return job;
  };
  // No drawn room D1 exists here, only a layout entry for it. The id still counts as taken, so a
  // new room does not pick up what was left for D1.
  job::Job layout_left;
  layout_left.layout = job::Layout{};
  layout_left.layout->rooms = {recompute_fixtures::room_layout("D1")};
  job::Job open_wall = with_drawn({{"D7", "Porch"}});
  (*open_wall.drawn)[0].open = std::vector<job::OpenWall>{{0, "D1"}};
  job::Job merge_named = with_drawn({});
  // Room 1 blocks 1, the merge id D2 blocks 2 and Room 3 blocks 3, which leaves 4.
  merge_named.merges = std::vector<job::Merge>{{"M1", "Room 3", {}, std::nullopt},
                                               {"M2", "Room 1", {}, std::nullopt},
                                               {"D2", "Big", {}, std::nullopt}};
  struct Case {
    const char* what;
    job::Job job;
    std::uint64_t want;
  };
  // A number is free when neither D with that number nor Room with that number is taken. A
  // measured room counts by its key, which is its id if it has one and otherwise its name: R1
  // named D1 leaves 1 free, while D1 without an id takes it. The lowest free number wins, so D1
  // and D3 give 2, not 4.
  const Case cases[] = {
      {"empty job", job::Job{}, 1},
      {"D1 Room 1", with_drawn({{"D1", "Room 1"}}), 2},
      {"a layout entry left for D1", layout_left, 2},
      {"an open wall naming D1", open_wall, 2},
      {"merges named Room 1 and Room 3, one with the id D2", merge_named, 4},
      {"gaps are filled", with_drawn({{"D1", "Den"}, {"D3", "Hall"}}), 2},
      {"a drawn room named Room 1", with_drawn({{"X", "Room 1"}}), 2},
      {"a measured room whose id is D1, with a name", with_measured(measured("D1", "Den")), 2},
      {"an unnamed measured room whose key is D1", with_measured(measured(std::nullopt, "D1")), 2},
      {"a measured room of another id named D1", with_measured(measured("R1", "D1")), 1},
      {"a measured room whose id is Room 1", with_measured(measured("Room 1", "Den")), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(next_drawn_room_number(c.job), c.want) << c.what;
}

}  // namespace
}  // namespace plyfold::plan::edit
