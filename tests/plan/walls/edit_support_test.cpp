/*
 * Checks small helpers used when rooms, walls and marks of a plan are edited. They cover clearing
 * a drawn room out of the job, finding start points and box corners, choosing the part and merge
 * that carry on after a split, and giving out mark ids. Most of them just return an answer;
 * forget_drawn_room changes the job it is given, and next_free_mark_id moves the caller's counter
 * on.
 */
#include "plan/walls/edit_support.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/rooms/corner_runs.hpp"
#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;
using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

job::DrawnRoom drawn(std::string id) {
  job::DrawnRoom room;
  room.id = std::move(id);
  return room;
}

// A list that loses its last entry is reset, not left as an empty list. What belongs to other
// rooms stays, such as the start of R1.
TEST(EditSupport, ForgettingADrawnRoomEmptiesOnlyWhatItHeld) {
  job::Job job;
  job.drawn = std::vector<job::DrawnRoom>{drawn("D1")};
  job.starts = std::vector<job::Start>{{"R1", 2, std::nullopt}};
  job.layout = job::Layout{};
  // The roll is a setting of its own, so the layout has to outlive the room. Further down it is
  // reset, leaving the entry for D2 as the last content, and then the layout goes too.
  job.layout->roll = "12'0";
  forget_drawn_room(job, "D1");
  EXPECT_FALSE(job.drawn);
  ASSERT_TRUE(job.starts);
  EXPECT_EQ(job.starts->size(), 1u);
  ASSERT_TRUE(job.layout);

  job.drawn = std::vector<job::DrawnRoom>{drawn("D1"), drawn("D2"), drawn("D1")};
  job.starts->push_back({"D2", 0, std::nullopt});
  job.layout->roll.reset();
  job::RoomLayout entry;
  entry.room = "D2";
  job.layout->rooms.push_back(entry);
  forget_drawn_room(job, "D2");
  EXPECT_EQ(job.drawn->size(), 2u);
  EXPECT_EQ(job.starts->size(), 1u);
  EXPECT_FALSE(job.layout);  // nothing left set in it
}

// A point passed in wins over everything. Without one, the measured room takes its group's start
// point, while the room with measured_by set gets none.
TEST(EditSupport, TheKeptStartPointFallsBackToAMeasuredRoomsGroup) {
  Plan plan = plan_of_rooms({box_room("R1", 0, 0, 100, 100), box_room("D1", 0, 0, 10, 10)});
  plan.groups[0].start_point.at = {0, 100};
  const PlanRoom& measured = plan.groups[0].rooms[0];
  PlanRoom drawn_room = plan.groups[1].rooms[0];
  drawn_room.measured_by = "Pat";
  EXPECT_EQ(kept_start_point(PlanPoint{5, 5}, measured, plan.groups, 0), (PlanPoint{5, 5}));
  EXPECT_EQ(kept_start_point(std::nullopt, measured, plan.groups, 0), (PlanPoint{0, 100}));
  EXPECT_EQ(kept_start_point(std::nullopt, drawn_room, plan.groups, 1), std::nullopt);
}

TEST(EditSupport, TheBoxCornerOfAStart) {
  // An L: (0,0) (200,0) (200,100) (100,100) (100,200) (0,200).
  PlanRoom ell;
  ell.outline = {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}};
  struct Case {
    std::size_t corner;
    std::uint8_t code;
  };
  // The bounding box runs from (0, 0) to (200, 200). Corners 5, 0 and 1 lie on box corners and get
  // their codes; the rest get 255, even (200, 100), which lies on a side of the box. The code 254
  // passed in means not worked out yet, and so it is replaced.
  for (const Case& c : std::vector<Case>{{5, 0}, {0, 3}, {1, 2}, {2, 255}, {3, 255}, {4, 255}}) {
    ell.start_corner = c.corner;
    EXPECT_EQ(box_corner_of(StartBoxCorner{{7, 7}, 254}, ell),
              (StartBoxCorner{ell.outline[c.corner], c.code}))
        << c.corner;
  }
  // A remembered code stands; a start that is no corner stays unworked.
  EXPECT_EQ(box_corner_of(StartBoxCorner{{7, 7}, 1}, ell), (StartBoxCorner{{7, 7}, 1}));
  ell.start_corner.reset();
  EXPECT_EQ(box_corner_of(StartBoxCorner{{7, 7}, 254}, ell), (StartBoxCorner{{7, 7}, 254}));
  // A box of no depth: the order of the tests decides.
  const std::vector<PlanPoint> flat{{0, 0}, {100, 0}};
  EXPECT_EQ(box_corner_of(flat, 0), 0);
  EXPECT_EQ(box_corner_of(flat, 1), 2);
  const std::vector<PlanPoint> one{{3, 3}};
  EXPECT_EQ(box_corner_of(one, 0), 0);
}

TEST(EditSupport, ASplitPartKeepsTheDetailsSubfloorAndWallBaseOrTheDefault) {
  job::RoomDetails details;
  details.subfloor = job::Subfloor::other("Cork");
  const std::pair<std::optional<job::Subfloor>, std::optional<job::WallBase>> fallback{
      job::Subfloor::of(job::SubfloorKind::plywood), job::WallBase::of(job::WallBaseKind::cove)};
  const auto kept = subfloor_and_wall_base(details, fallback);
  ASSERT_TRUE(kept.first);
  EXPECT_EQ(kept.first->text(), "Cork");
  // Details without a wall base leave it empty and do not borrow the cove. The fallback is used as
  // a whole, and only when there are no details.
  EXPECT_FALSE(kept.second);
  EXPECT_EQ(subfloor_and_wall_base(std::nullopt, fallback), fallback);
}

TEST(EditSupport, TheLargestPartKeepsTheFirstOnATieAndItsMerge) {
  const Plan plan = plan_of_rooms(
      {box_room("A", 0, 0, 100, 100), box_room("B", 0, 0, 100, 100), box_room("C", 0, 0, 50, 50)});
  // A and B have the same area, so the part passed first is kept; another part must be strictly
  // larger to replace it, as A does when the search starts from the smaller C.
  const std::vector<RoomRef> refs{{1, 0}, {2, 0}};
  EXPECT_EQ(largest_floor_part({0, 0}, refs, plan.groups), (RoomRef{0, 0}));
  const std::vector<RoomRef> bigger{{0, 0}};
  EXPECT_EQ(largest_floor_part({2, 0}, bigger, plan.groups), (RoomRef{0, 0}));

  std::vector<job::Merge> merges(2);
  merges[0].id = "M1";
  merges[1].id = "A";
  merges[1].name = "Great";
  // The merge is found by its own id being equal to the room's id, wherever it stands in the list.
  EXPECT_EQ(merge_for_room_id(merges, plan.groups[0].rooms[0])->name, "Great");
  EXPECT_FALSE(merge_for_room_id(merges, plan.groups[1].rooms[0]));
  EXPECT_FALSE(merge_for_room_id(std::nullopt, plan.groups[0].rooms[0]));
}

TEST(EditSupport, TheFirstRoomAndWallAMergeMeets) {
  Plan plan = plan_of_rooms(
      {box_room("A", 0, 0, 1, 1), box_room("B", 0, 0, 1, 1), box_room("C", 0, 0, 1, 1)});
  // The predicate accepts A too, so skipping the unplaced group is what makes B the first room
  // met.
  plan.groups[0].kind = PlanGroupKind::unplaced;
  const auto named = [](const PlanRoom& room) -> std::optional<std::string> {
    if (room.id == "B" || room.id == "A" || room.id == "C") return room.id;
    return std::nullopt;
  };
  EXPECT_EQ(first_room_meeting(plan.groups, named), "B");
  // Index 0 is ruled out by the second test and 1 by the first, which leaves 2. In the next call
  // the second test rules out the whole range, so there is no answer.
  EXPECT_EQ(first_unpaired_wall(
                0, 5, [](std::size_t i) { return i == 1; }, [](std::size_t i) { return i == 0; }),
            std::optional<std::size_t>{2});
  EXPECT_EQ(first_unpaired_wall(
                0, 2, [](std::size_t) { return false; }, [](std::size_t) { return true; }),
            std::nullopt);
}

TEST(EditSupport, AWindowOnAnOpenWallOnlyTheWayItRuns) {
  PlanRoom room = box_room("A", 0, 0, 100, 100);
  room.open_walls = {job::OpenWall{1, "B"}};
  EXPECT_TRUE(window_on_open_wall(0, 4, room, 4, {100, 0}, {100, 100}));
  // The same wall with its ends swapped does not count: the direction has to agree as well as the
  // place.
  EXPECT_FALSE(window_on_open_wall(0, 4, room, 4, {100, 100}, {100, 0}));
  EXPECT_FALSE(window_on_open_wall(2, 4, room, 4, {100, 0}, {100, 100}));
  EXPECT_FALSE(window_on_open_wall(0, 4, room, 4, {0, 0}, {100, 0}));
}

// Origins and marks share one set of ids, so m1, m2 and m3 are all taken. The counter ends one
// past the id it gave out, which is why the second call returns m5 although m4 was never added to
// either list.
TEST(EditSupport, TheNextFreeMarkIdSkipsOriginsAndMarks) {
  std::vector<job::Origin> origins(1);
  origins[0].id = "m2";
  std::vector<job::Mark> marks(2);
  marks[0].id = "m1";
  marks[1].id = "m3";
  std::uint64_t counter = 1;
  EXPECT_EQ(next_free_mark_id(counter, origins, marks), "m4");
  EXPECT_EQ(counter, 5u);
  EXPECT_EQ(next_free_mark_id(counter, origins, marks), "m5");
}

TEST(EditSupport, TheFirstReversedCorner) {
  const std::vector<PlanPoint> box{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  const geom::PlanBox bounds{0, 0, 100, 50};
  // The expected corner is the front of the full run, which ties the shortcut to
  // reversed_corner_run; front() relies on that run not being empty for this box. The call below
  // finds no reversed corner and returns nothing.
  EXPECT_EQ(first_reversed_corner(box, 0, 4, bounds, false),
            reversed_corner_run(box, 0, 4, bounds, false).front());
  EXPECT_EQ(first_reversed_corner(box, 2, 2, bounds, false), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan::walls
