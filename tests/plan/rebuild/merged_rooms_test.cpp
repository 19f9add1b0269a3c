/*
 * Rebuilds plans from jobs with merges and checks what the merged rooms contain and which merges
 * are refused. Merges are taken in order: the parts are looked up among the rooms still on the
 * plan, their floors are united, and on success the parts leave their groups and the new room goes
 * into a group of its own at the end. A refused merge leaves its parts in place and usually
 * reports a problem. Measured parts also need a link back to their section, whose group and marks
 * stay. Lengths are in units of 192 to the foot.
 */
#include "plan/rebuild/merged_rooms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan {
namespace {

using namespace recompute_fixtures;
using Problems = std::vector<MergeProblem>;

class MergedRooms : public ::testing::Test {
 protected:
  // The memo outlives a single plan, so it is emptied first to keep one test's centres from
  // reaching the next.
  void SetUp() override { clear_centre_memo(); }
};

// Three rooms drawn in a row, each touching the next: a den 12'0 wide, a
// study 8'0 wide and a hall 4'0 wide, all 10'0 deep.
std::vector<job::DrawnRoom> row_of_three() {
  return {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
          drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0"),
          drawn_box("D3", "Hall", "20'0", "-40'0", "24'0", "-50'0")};
}

// Braces evaluate their values from left to right, so the name reads the first part before the
// list is moved. The list must not be empty, which is why the case without parts builds its merge
// directly.
job::Merge merge(std::string id, std::vector<std::string> parts) {
  return job::Merge{std::move(id), "Merged " + parts.front(), std::move(parts), std::nullopt};
}

// Ids come in plan order, group by group, so a built merge shows up after the rooms that were
// left.
std::vector<std::string> ids_of(const Plan& plan) {
  std::vector<std::string> ids;
  for (const PlanGroup& g : plan.groups) {
    for (const PlanRoom& r : g.rooms) ids.push_back(r.id);
  }
  return ids;
}

// The pointer leads into the plan given and is valid only while that plan lives unchanged; null
// means no room has the id.
const PlanRoom* find(const Plan& plan, const std::string& id) {
  for (const PlanGroup& g : plan.groups) {
    for (const PlanRoom& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

// Without sections, each room comes from the drawn list. A focus names the merge to leave unbuilt.
Plan plan_with(std::vector<job::Merge> merges, std::vector<job::DrawnRoom> drawn = row_of_three(),
               std::optional<std::string> focus = std::nullopt) {
  job::Job job = job_of({}, std::move(drawn));
  job.merges = std::move(merges);
  return recompute_plan(job, solved_of(job), focus, job::default_settings);
}

TEST_F(MergedRooms, WhichMergesAreBuilt) {
  struct Case {
    const char* name;
    std::vector<job::Merge> merges;
    std::vector<std::string> ids;
    Problems problems;
  };
  // A part is used up once named, so the second D1 and the second merge's D2 are not found, and
  // the merge asking for them is dropped whole. A merge whose id is already a room's is left out
  // without a problem. Where the parts as a set are at fault, the part's name in the problem is
  // empty.
  const Case cases[] = {
      {"two parts", {merge("M1", {"D1", "D2"})}, {"D3", "M1"}, {}},
      {"a single part", {merge("M1", {"D2"})}, {"D1", "D3", "M1"}, {}},
      {"one room named twice",
       {merge("M1", {"D1", "D1"})},
       {"D1", "D2", "D3"},
       {{MergeProblemKind::PartNotOnPlan, "D1", "M1"}}},
      {"two merges sharing a part",
       {merge("M1", {"D1", "D2"}), merge("M2", {"D2", "D3"})},
       {"D3", "M1"},
       {{MergeProblemKind::PartNotOnPlan, "D2", "M2"}}},
      {"a part no room has",
       {merge("M1", {"D1", "Nowhere"})},
       {"D1", "D2", "D3"},
       {{MergeProblemKind::PartNotOnPlan, "Nowhere", "M1"}}},
      {"an id a drawn room has", {merge("D3", {"D1", "D2"})}, {"D1", "D2", "D3"}, {}},
      {"parts that do not touch",
       {merge("M1", {"D1", "D3"})},
       {"D1", "D2", "D3"},
       {{MergeProblemKind::PartsDontTouch, "", "M1"}}},
      {"no parts",
       {job::Merge{"M1", "None", {}, std::nullopt}},
       {"D1", "D2", "D3"},
       {{MergeProblemKind::PartsDontTouch, "", "M1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Plan plan = plan_with(c.merges);
    EXPECT_EQ(ids_of(plan), c.ids);
    EXPECT_EQ(plan.merge_results, c.problems);
  }
}

TEST_F(MergedRooms, TheFocusMergeIsNotBuilt) {
  const Plan plan = plan_with({merge("M1", {"D1", "D2"})}, row_of_three(), "M1");
  EXPECT_EQ(ids_of(plan), (std::vector<std::string>{"D1", "D2", "D3"}));
  // Leaving the focus merge unbuilt is no failure, so no problem is listed, and its parts stay on
  // the plan.
  EXPECT_TRUE(plan.merge_results.empty());
  ASSERT_TRUE(plan.focus_merge);
  ASSERT_EQ(plan.focus_merge->floor.size(), 1u);
  // The united floor still has to be available: den and study make one plain rectangle, with the
  // ends of their shared wall gone.
  EXPECT_EQ(plan.focus_merge->floor[0].size(), 4u);
}

TEST_F(MergedRooms, PartsMeetingAtOneCorner) {
  // The rooms share only the point (10'0, -10'0). A shared corner gives no common wall, so it does
  // not count as touching.
  std::vector<job::DrawnRoom> drawn{drawn_box("D1", "Den", "0'0", "0'0", "10'0", "-10'0"),
                                    drawn_box("D2", "Study", "10'0", "-10'0", "20'0", "-20'0")};
  const Plan plan = plan_with({merge("M1", {"D1", "D2"})}, drawn);
  EXPECT_EQ(plan.merge_results, (Problems{{MergeProblemKind::PartsDontTouch, "", "M1"}}));
}

TEST_F(MergedRooms, PartsEnclosingASpace) {
  // The four rooms surround a space 10'0 by 10'0, from 10'0 to 20'0 across and from -10'0 to
  // -20'0. They do touch, so the refusal is for the hole alone.
  std::vector<job::DrawnRoom> drawn{drawn_box("D1", "Top", "0'0", "0'0", "30'0", "-10'0"),
                                    drawn_box("D2", "Left", "0'0", "-10'0", "10'0", "-30'0"),
                                    drawn_box("D3", "Right", "20'0", "-10'0", "30'0", "-30'0"),
                                    drawn_box("D4", "Bottom", "10'0", "-20'0", "20'0", "-30'0")};
  const Plan plan =
      plan_with({job::Merge{"M1", "Ring", {"D1", "D2", "D3", "D4"}, std::nullopt}}, drawn);
  EXPECT_EQ(plan.merge_results, (Problems{{MergeProblemKind::HoleInside, "", "M1"}}));
  EXPECT_EQ(ids_of(plan).size(), 4u);
}

TEST_F(MergedRooms, TheMergedRoomAndItsGroup) {
  job::Job job = job_of({}, row_of_three());
  (*job.drawn)[0].measured_by = " Pat ";
  (*job.drawn)[1].measured_by = "Sam";
  job.merges = std::vector<job::Merge>{merge("M1", {"D1", "D2"})};
  // Only one of the two parts is locked, and that is enough to lock the merged room.
  job.locked = std::vector<std::string>{"D2"};
  const Plan plan = recompute_plan(job, solved_of(job), std::nullopt, job::default_settings);
  const PlanRoom* room = find(plan, "M1");
  ASSERT_TRUE(room);
  // The merged group is added after the existing ones, so it is the last.
  const PlanGroup& group = plan.groups.back();
  EXPECT_EQ(group.name, "merged M1");
  EXPECT_EQ(group.source_id, "M1");
  EXPECT_EQ(group.kind, PlanGroupKind::merged);
  EXPECT_EQ(room->name, "Merged D1");
  EXPECT_EQ(room->outline.size(), 4u);
  // The den's 12'0 and the study's 8'0 make 20'0 by 10'0. The room's area is the plain product,
  // unlike the doubled areas of shapes.
  EXPECT_EQ(room->area, std::int64_t{20 * 192} * (10 * 192));
  EXPECT_EQ(room->area_text, "200.00 SF");
  EXPECT_EQ(room->label, "Merged D1 200.00 SF");
  EXPECT_EQ(room->perimeter, 2 * (20 + 10) * 192);
  EXPECT_EQ(room->perimeter_text, "60'0");
  EXPECT_TRUE(room->locked);
  ASSERT_TRUE(room->merge);
  EXPECT_EQ(room->merge->parts, (std::vector<std::string>{"D1", "D2"}));
  EXPECT_EQ(room->merge->part_labels, (std::vector<std::pair<std::string, std::string>>{
                                          {"Den", "120.00 SF"}, {"Study", "80.00 SF"}}));
  // Names are trimmed and joined in the order of the parts.
  EXPECT_EQ(room->merge->measured_by, "Pat, Sam");
  EXPECT_FALSE(room->merge->has_measured_part);
  EXPECT_TRUE(room->merge->part_sources.empty());
  // The merge names no start, so there was none to miss, and the flag is true.
  EXPECT_TRUE(room->merge->start_found);
  // Every merged corner is a corner of one of the parts.
  EXPECT_EQ(room->merge->corner_sources.size(), 4u);
  ASSERT_TRUE(room->start_corner);
  // Each drawn part's group went with it.
  EXPECT_EQ(plan.groups.size(), 2u);
}

TEST_F(MergedRooms, AStartNamingNoPart) {
  job::Merge m = merge("M1", {"D1", "D2"});
  m.start = job::MergeStart{"D9", 1};
  const Plan plan = plan_with({m});
  const PlanRoom* room = find(plan, "M1");
  ASSERT_TRUE(room && room->merge);
  // An unknown start part does not stop the merge. The start falls back to corner 0 and the flag
  // records that the wanted one was not found.
  EXPECT_EQ(room->start_corner, 0u);
  EXPECT_FALSE(room->merge->start_found);
}

TEST_F(MergedRooms, DoorsOnOutsideWallsAreCarried) {
  std::vector<job::DrawnRoom> drawn = row_of_three();
  // The den's door on its north wall, and one on the wall it shares with
  // the study.
  job::DrawnDoor north;
  // Wall 0 runs along the north side and stays on the outside; wall 1 is the den's side towards
  // the study and disappears in the merge.
  north.wall = 0;
  north.from_corner = "2'0";
  north.width = "3'0";
  job::DrawnDoor between = north;
  between.wall = 1;
  drawn[0].doors = std::vector<job::DrawnDoor>{north, between};
  const Plan before = plan_with({}, drawn);
  const PlanRoom* den = find(before, "D1");
  ASSERT_TRUE(den);
  // Both doors are on the den before the merge, so the one missing later was lost to the merge and
  // not to a bad position.
  ASSERT_EQ(den->doors.size(), 2u);
  const Plan plan = plan_with({merge("M1", {"D1", "D2"})}, drawn);
  const PlanRoom* room = find(plan, "M1");
  ASSERT_TRUE(room);
  ASSERT_EQ(room->doors.size(), 1u);
  const PlanDoor& door = room->doors[0];
  EXPECT_EQ(door.span, den->doors[0].span);
  // The stretch it keeps is the den's old piece of the longer wall.
  EXPECT_EQ(door.wall_length, 12 * 192);
  EXPECT_EQ(door.placed_offset, den->doors[0].placed_offset);
  // The base runs round the merged room less the 3'0 of its one door: 60'0 - 3'0 = 57'0.
  EXPECT_EQ(room->wall_base, room->perimeter - 3 * 192);
}

// A measured section (S1, start point A) and a porch drawn flush on its
// front room's north wall, so the two can be merged.
job::Job measured_and_porch(std::size_t section_rooms) {
  // Cutting the section to one room leaves only LS1, so the merge can take everything it has. S2
  // is added without a saved origin, for the case of a part not yet placed.
  job::Section section = row_section();
  section.rooms.resize(section_rooms);
  job::Job job = job_of({section, row_section("S2", "B")},
                        {drawn_box("D1", "Porch", "0'0", "10'0", "10'0", "0'0")});
  return job;
}

Plan measured_plan(const job::Job& job) {
  return recompute_plan(job, solved_of(job), std::nullopt, job::default_settings);
}

TEST_F(MergedRooms, AMeasuredPartIsTracedToItsSection) {
  job::Job job = measured_and_porch(3);
  job.merges = std::vector<job::Merge>{merge("M1", {"LS1", "D1"})};
  const Plan plan = measured_plan(job);
  EXPECT_TRUE(plan.merge_results.empty());
  const PlanRoom* merged = find(plan, "M1");
  ASSERT_NE(merged, nullptr);
  ASSERT_TRUE(merged->merge.has_value());
  EXPECT_TRUE(merged->merge->has_measured_part);
  // The source gives the section, its start point and the part's own id. The drawn porch has no
  // section and so no entry.
  EXPECT_EQ(merged->merge->part_sources, (std::vector<PartSource>{{"S1", "A", "LS1"}}));
  ASSERT_EQ(merged->merge->part_groups.size(), 1u);
  // Part groups are indexes into the finished plan, so they must still be right after the drawn
  // parts' groups have been removed.
  const PlanGroup& section = plan.groups[merged->merge->part_groups[0]];
  EXPECT_EQ(section.section_id, "S1");
  EXPECT_EQ(find(plan, "LS1"), nullptr);  // taken off its section
  EXPECT_NE(find(plan, "DS1"), nullptr);
  // In feet this is 10 by 12 plus 10 by 10, or 220 square feet.
  EXPECT_EQ(merged->area, 1920 * 2304 + 1920 * 1920);  // the two floors, nothing between
  // X1 measures the front room's east wall, which went into the merge.
  const auto x1 = std::ranges::find(section.marks, std::string("X1"), &PlanMark::id);
  ASSERT_NE(x1, section.marks.end());
  // The mark stays in its section, since the measurement still belongs there, and is only flagged.
  EXPECT_TRUE(x1->on_removed_room);
}

TEST_F(MergedRooms, ASectionWhoseRoomsAreAllPartsKeepsItsGroup) {
  job::Job job = measured_and_porch(1);
  job.merges = std::vector<job::Merge>{merge("M1", {"LS1", "D1"})};
  const Plan plan = measured_plan(job);
  const PlanRoom* merged = find(plan, "M1");
  ASSERT_NE(merged, nullptr);
  ASSERT_EQ(merged->merge->part_groups.size(), 1u);
  const PlanGroup& section = plan.groups[merged->merge->part_groups[0]];
  EXPECT_EQ(section.section_id, "S1");
  // The group stays although it is empty, because the merged room refers to it and it still
  // carries the section's marks. A drawn part's group has no such use and goes.
  EXPECT_TRUE(section.rooms.empty());
  EXPECT_EQ(find(plan, "D1"), nullptr);  // the drawn part's group is gone
}

TEST_F(MergedRooms, AnAllDrawnMergeHasNoMeasuredPartsAndFlagsNoMark) {
  job::Job job = measured_and_porch(3);
  // The deck shares the porch's east side, so the two can merge without a measured room.
  job.drawn->push_back(drawn_box("D2", "Deck", "10'0", "10'0", "20'0", "0'0"));
  job.merges = std::vector<job::Merge>{merge("M1", {"D1", "D2"})};
  const Plan plan = measured_plan(job);
  const PlanRoom* merged = find(plan, "M1");
  ASSERT_NE(merged, nullptr);
  EXPECT_TRUE(merged->merge->part_sources.empty());
  EXPECT_FALSE(merged->merge->has_measured_part);
  // LS1 and its neighbours are still on the plan, so no mark has lost its room.
  for (const PlanGroup& group : plan.groups) {
    for (const PlanMark& mark : group.marks) EXPECT_FALSE(mark.on_removed_room) << mark.id;
  }
}

// The rule the rebuild keeps: a mark that names no room is flagged when
// the item it stands on lies in a room taken off; one that names its room
// is never looked up.
TEST_F(MergedRooms, MarksOnPartsLooksUpOnlyMarksNamingNoRoom) {
  const Plan plan = measured_plan(measured_and_porch(3));
  const auto section = std::ranges::find(plan.groups, std::string("S1"), &PlanGroup::section_id);
  ASSERT_NE(section, plan.groups.end());
  std::vector<PlanMark> marks = section->marks;
  const auto x1 = std::ranges::find(marks, std::string("X1"), &PlanMark::id);
  ASSERT_NE(x1, marks.end());
  const std::size_t at = static_cast<std::size_t>(x1 - marks.begin());
  // Clearing the index forces the lookup by the item the mark stands on. The iterator stays valid
  // because the copied list is not resized.
  x1->room_index.reset();
  const std::size_t front[] = {0};
  EXPECT_TRUE(marks_on_parts(marks, *section, front)[at]);
  // With no rooms taken off, the same mark has nothing to be flagged for.
  EXPECT_FALSE(marks_on_parts(marks, *section, {})[at]);
  marks[at].room_index = 0;
  // Room 0 is in the list and the answer is still false: here false means the mark was not looked
  // up, not that its room stays.
  EXPECT_FALSE(marks_on_parts(marks, *section, front)[at]);
}

TEST_F(MergedRooms, MeasuredPartRefsNameTheGroupOfEachMeasuredPart) {
  PlanGroup section;
  section.section_id = "S1";
  section.source_id = "A";
  PlanGroup drawn;
  drawn.kind = PlanGroupKind::drawn;
  PlanRoom living;
  living.id = "LS1";
  PlanRoom porch;
  porch.id = "D1";
  porch.measured_by = "Pat";
  // The two lists run in step, with each group at the place of the part it holds. The porch comes
  // first and is skipped, so the answer can be shorter than the lists.
  const PlanRoom* parts[] = {&porch, &living};
  const PlanGroup* groups[] = {&drawn, &section};
  EXPECT_EQ(measured_part_refs(parts, groups), (std::vector<PartSource>{{"S1", "A", "LS1"}}));
}

TEST_F(MergedRooms, MeasuredPartsThatCannotBeMerged) {
  struct Case {
    const char* name;
    std::vector<std::string> parts;
    std::optional<std::vector<std::string>> baked;
    Problems problems;
  };
  // The two refusals differ in kind: a room of an unplaced section is known but has no position,
  // while a baked one counts as not on the plan.
  const Case cases[] = {
      // S2 has no saved origin and is not the anchor: not on the plan yet.
      {"a section not placed yet",
       {"LS2", "D1"},
       std::nullopt,
       {{MergeProblemKind::PartNotPlaced, "LS2", "M1"}}},
      {"a baked room",
       {"LS1", "D1"},
       std::vector<std::string>{"LS1"},
       {{MergeProblemKind::PartNotOnPlan, "LS1", "M1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Job job = measured_and_porch(3);
    job.merges = std::vector<job::Merge>{merge("M1", c.parts)};
    job.baked = c.baked;
    const Plan plan = measured_plan(job);
    EXPECT_EQ(plan.merge_results, c.problems);
    // One unusable measured part stops the whole merge, so the porch must not be swallowed along
    // the way.
    EXPECT_EQ(find(plan, "M1"), nullptr);
    EXPECT_NE(find(plan, "D1"), nullptr);  // the parts stay where they are
  }
}

}  // namespace
}  // namespace plyfold::plan
