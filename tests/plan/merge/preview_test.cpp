/*
 * Runs the whole merge preview on small drawn jobs and checks which effects it lists. The fixture
 * holds a job before and a job after; preview() builds a plan from each, lets a test alter the
 * plan after, and compares the two. Tests therefore edit the jobs first and call preview()
 * afterwards, and an edit to the job before has to be carried over by rebuilding the job after
 * from it. Changes that the merge itself explains must list nothing, while changes to rooms, doors
 * or records outside it must be listed.
 */
#include "plan/merge/preview.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geom/shape.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/merge/preview_lists.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rooms/place_group.hpp"

namespace plyfold::plan::merge {
namespace {

using namespace recompute_fixtures;
using Effects = std::vector<MergeEffect>;

// A den and a study side by side, the merge's two rooms, and a hall beside
// the study; all 10'0 deep. Merged, the den and study become one drawn
// room D4 in their place.
std::vector<job::DrawnRoom> row_of_three() {
  // The rooms meet with no gap, at 12'0 and at 20'0, so neighbours touch along their full 10'0
  // side.
  return {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
          drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0"),
          drawn_box("D3", "Hall", "20'0", "-40'0", "24'0", "-50'0")};
}

// D4 covers exactly the two floors it replaces, 12'0 plus 8'0 wide and 10'0 deep, so by default
// the floor adds up.
job::DrawnRoom merged_room() { return drawn_box("D4", "Den", "0'0", "-40'0", "20'0", "-50'0"); }

job::DrawnDoor door_on(std::uint64_t wall, const char* from, const char* width = "3'0") {
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = from;
  door.width = width;
  return door;
}

// Needs job.drawn to be set. The pointer goes into that list, so it must not be kept across a
// push_back or an erase; the tests use it at once, with ids the job has.
job::DrawnRoom* drawn(job::Job& job, std::string_view id) {
  for (job::DrawnRoom& room : *job.drawn) {
    if (room.id == id) return &room;
  }
  return nullptr;
}

// The job with the den and study taken out and D4 drawn over both.
job::Job merged(job::Job job) {
  // D4 ends up last, behind D3, rather than in the den's old place in the list. The preview must
  // not take that order for a change.
  std::erase_if(*job.drawn, [](const job::DrawnRoom& r) { return r.id == "D1" || r.id == "D2"; });
  job.drawn->push_back(merged_room());
  return job;
}

// Points into the plan, so the result is stale once preview() has rebuilt that plan. It is null
// for an id the plan lacks.
PlanRoom* room_of(Plan& plan, std::string_view id) {
  for (PlanGroup& g : plan.groups) {
    for (PlanRoom& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

class MergePreview : public ::testing::Test {
 protected:
  // The memo lives outside the fixture; clearing it keeps one test's centres from reaching the
  // next.
  void SetUp() override { clear_centre_memo(); }

  // Builds both plans and runs the preview of merging D1 and D2 into D4.
  Effects preview(std::vector<geom::Shape> join = {}) {
    // Both plans are rebuilt on each call, so a change made straight to before or after is lost
    // here. edit_after runs between building and comparing for that reason, and it stays set for
    // later calls in the same test.
    before = plan_of(job_before);
    after = plan_of(job_after);
    if (edit_after) edit_after(after);
    return merge_preview(before, job_before, after, job_after, picked, merged_id, {}, join);
  }

  job::Job job_before = job_of({}, row_of_three());
  // Made from a fresh row, not from job_before: a test that gives job_before doors or sections
  // must assign merged(job_before) again, or the preview would list them as lost.
  job::Job job_after = merged(job_of({}, row_of_three()));
  std::vector<std::string> picked{"D1", "D2"};
  std::string merged_id = "D4";
  std::function<void(Plan&)> edit_after;
  Plan before;
  Plan after;
};

// Counts by kind of effect whatever its contents, for tests that need to know something was
// reported just once.
template <typename T>
std::size_t count_of(const Effects& effects) {
  return static_cast<std::size_t>(std::ranges::count_if(
      effects, [](const MergeEffect& e) { return std::holds_alternative<T>(e); }));
}

TEST_F(MergePreview, TheMergedRoomMissingIsTheOneEffectWhateverElseDiffers) {
  job_after.notes = std::vector<std::string>{"changed"};
  // D9 is drawn in neither job. The changed notes are there to show that the missing room ends the
  // comparison before other differences are listed.
  merged_id = "D9";
  EXPECT_EQ(preview(), (Effects{MergedRoomMissing{}}));
}

TEST_F(MergePreview, AMergeThatChangesNothingOutsideListsNothing) {
  EXPECT_EQ(preview(), Effects{});
}

TEST_F(MergePreview, ADoorThatLedIntoAPickedRoomAndNowLeadsIntoTheMergedRoomIsNoChange) {
  // Wall 3 of the hall is the one shared with the study, and the door runs from 4'0 to 7'0 along
  // it. The two name checks below prove that the door's neighbour really changed from Study to
  // Den, so the empty result is not for want of a difference.
  drawn(job_before, "D3")->doors = std::vector{door_on(3, "4'0")};
  job_after = merged(job_before);
  const Effects effects = preview();
  ASSERT_EQ(room_of(before, "D3")->doors.size(), 1u);
  EXPECT_EQ(room_of(before, "D3")->doors[0].touching_room, std::optional<std::string>("Study"));
  EXPECT_EQ(room_of(after, "D3")->doors[0].touching_room, std::optional<std::string>("Den"));
  EXPECT_EQ(effects, Effects{});
}

TEST_F(MergePreview, OpenWallsTowardPickedRoomsNowTowardTheMergedRoomCollapseIntoOne) {
  // Toward D4, the two entries on wall 3 become the same entry and count once, while the one on
  // wall 1 stays separate. Three entries before thus match two after.
  drawn(job_before, "D3")->open = std::vector<job::OpenWall>{{3, "D2"}, {3, "D1"}, {1, "D2"}};
  job_after = merged(job_before);
  drawn(job_after, "D3")->open = std::vector<job::OpenWall>{{3, "D4"}, {1, "D4"}};
  EXPECT_EQ(preview(), Effects{});
}

TEST_F(MergePreview, AnUnplacedSectionLaidOutElsewhereGivesNothingForTheMoveAlone) {
  // Only the plan after is moved, by 160 and -320 units with no turn, and the points of its marks
  // are shifted by the same amount. Both jobs hold the same sections.
  job_before.sections = {row_section("S1", "A"), row_section("S2", "B")};
  job_after = merged(job_before);
  edit_after = [](Plan& plan) {
    for (PlanGroup& group : plan.groups) {
      if (group.kind != PlanGroupKind::unplaced) continue;
      turn_and_move_group(group, 0, 160, -320);
      for (PlanMark& mark : group.marks) {
        for (geom::PlanPoint* p : {&mark.drawing.first, &mark.drawing.second, &mark.drawing.third})
          *p = {p->x + 160, p->y - 320};
      }
    }
  };
  const Effects effects = preview();
  // Without an unplaced group the edit above would move nothing and the test would pass without
  // checking anything.
  ASSERT_TRUE(std::ranges::any_of(
      before.groups, [](const PlanGroup& g) { return g.kind == PlanGroupKind::unplaced; }));
  EXPECT_EQ(effects, Effects{});
}

TEST_F(MergePreview,
       ADoorsWallMovingFromAPickedRoomToTheMergedRoomIsExpectedAnyOtherMoveReportedOnce) {
  // The doors take 1'0 to 4'0 and 6'0 to 9'0 of the 10'0 wall, so they don't overlap. They share a
  // width on purpose: their effects would read the same, which is what the single report below
  // depends on.
  drawn(job_before, "D3")->doors = std::vector{door_on(3, "1'0"), door_on(3, "6'0")};
  job_after = merged(job_before);
  EXPECT_EQ(count_of<DoorOtherSide>(preview()), 0u);

  // A room the plan after puts first along the same wall, the doors still
  // naming the room they named before: both doors of one width now lie on
  // a wall that is neither the picked room's nor the merged room's.
  edit_after = [](Plan& plan) {
    for (PlanDoor& door : room_of(plan, "D3")->doors) door.touching_room = "Study";
    PlanGroup stranger = *std::ranges::find_if(
        plan.groups, [](const PlanGroup& g) { return !g.rooms.empty() && g.rooms[0].id == "D4"; });
    stranger.rooms[0].id = "Z1";
    plan.groups.insert(plan.groups.begin(), stranger);
  };
  // Z1 is a copy of D4's group put at the front, so a search along the wall meets it before D4.
  // Both doors then give {"Hall", "3'0"}, and the list holds that effect once.
  const Effects effects = preview();
  EXPECT_EQ(count_of<DoorOtherSide>(effects), 1u);
  EXPECT_TRUE(std::ranges::find(effects, MergeEffect{DoorOtherSide{"Hall", "3'0"}}) !=
              effects.end());
}

// The flag in Contact tells the direction: true for contact gained, here with the join pieces, and
// false for contact lost.
TEST_F(MergePreview, ContactWithTheJoinPiecesAwayFromTheMergedRoomAndFarRooms) {
  // Touching the study before and the merged room after, over the join
  // pieces: a square inch at the hall's first corner.
  const geom::PlanPoint c = room_of(before = plan_of(job_before), "D3")->outline[0];
  // c is a copy of the corner, because preview() rebuilds the plan it was read from. At 16 units
  // to the inch the square is one inch each way.
  const std::vector<geom::PlanPoint> square{
      {c.x, c.y}, {c.x + 16, c.y}, {c.x + 16, c.y + 16}, {c.x, c.y + 16}};
  const std::vector<geom::Shape> join{geom::shape_from_outline(square)};
  EXPECT_EQ(preview(join), (Effects{Contact{"Hall", true}}));

  // The merged room no longer reaches the hall: pulled away.
  drawn(job_after, "D4")->corners = drawn_box("D4", "Den", "0'0", "-40'0", "12'0", "-50'0").corners;
  // D4 now stops at 12'0, 8'0 short of the hall. Its smaller floor is a difference as well, so the
  // test looks for the contact among the effects instead of expecting it alone.
  const Effects away = preview();
  EXPECT_TRUE(std::ranges::find(away, MergeEffect{Contact{"Hall", false}}) != away.end());
}

TEST_F(MergePreview, ADoorOutOfTheMergeNamingNoRoomIsTheStairs) {
  edit_after = nullptr;
  // merge_preview is called directly here, since preview() would rebuild the plan before and lose
  // the door added to it.
  before = plan_of(job_before);
  after = plan_of(job_after);
  // The door has no across_room, and its "Landing" is not what the effect shows. The false in the
  // expected effect goes with a door that only the plan before has.
  PlanDoor door;
  door.width = 48;
  door.touching_room = "Landing";
  room_of(before, "D1")->doors.push_back(door);
  const Effects effects =
      merge_preview(before, job_before, after, job_after, picked, merged_id, {}, {});
  EXPECT_EQ(effects, (Effects{OutsideDoor{"the stairs", false}}));
}

// Two separate lists differ, yet both fall under start_or_lock, so the effect must not be listed
// twice.
TEST_F(MergePreview, StartsAndLocksChangedOutsideTogetherGiveOneJobPart) {
  job_after.starts = std::vector<job::Start>{{"D3", 2, std::nullopt}};
  job_after.locked = std::vector<std::string>{"D3"};
  const Effects effects = preview();
  EXPECT_EQ(count_of<JobPart>(effects), 1u);
  EXPECT_TRUE(std::ranges::find(effects, MergeEffect{JobPart{JobWhat::start_or_lock}}) !=
              effects.end());
  EXPECT_EQ(job_what_words(JobWhat::start_or_lock),
            "the start corner or the lock of a room that isn't in the merge");
}

TEST_F(MergePreview, JobRecordsInsideTheMergeAndHeadersInAnotherKeyOrderAreNoChange) {
  job_before.header =
      base::JsonValue(base::JsonObject{{"a", base::JsonValue(1)}, {"b", base::JsonValue("x")}});
  job_after.header =
      base::JsonValue(base::JsonObject{{"b", base::JsonValue("x")}, {"a", base::JsonValue(1)}});
  // These records belong to D4, the merged room, and so are part of the merge. They stay in the
  // job for the second preview below, which must still pass over them.
  job_after.starts = std::vector<job::Start>{{"D4", 1, std::nullopt}};
  job_after.windows = std::vector<job::PlacedWindow>{{"D4", 0, "1'0", "3'0"}};
  EXPECT_EQ(preview(), Effects{});

  // The keys are back in their first order and only the number differs, 1 against 1.0. The two are
  // not equal as JSON values here, so the header counts as changed.
  job_after.header =
      base::JsonValue(base::JsonObject{{"a", base::JsonValue(1.0)}, {"b", base::JsonValue("x")}});
  EXPECT_EQ(preview(), (Effects{JobPart{JobWhat::header_or_notes}}));
}

TEST_F(MergePreview, AFloorThatDoesNotAddUpAndAnOutsideRoomChanged) {
  // The hall grows from 4'0 to 5'0 wide, and D4 becomes 11'0 deep where the rooms it replaces were
  // 10'0.
  drawn(job_after, "D3")->corners =
      drawn_box("D3", "Hall", "20'0", "-40'0", "25'0", "-50'0").corners;
  drawn(job_after, "D4")->corners = drawn_box("D4", "Den", "0'0", "-40'0", "20'0", "-51'0").corners;
  const Effects effects = preview();
  ASSERT_FALSE(effects.empty());
  ASSERT_TRUE(std::holds_alternative<FloorSum>(effects[0]));
  // Areas are kept doubled: the den and study together are 20'0 by 10'0, or 3840 by 1920 units,
  // and the expected figure is twice that product. FloorSum is looked for at the front, ahead of
  // the effects on the hall.
  EXPECT_EQ(std::get<FloorSum>(effects[0]).expected, base::i128{2} * 3840 * 1920);
  EXPECT_TRUE(std::ranges::find(effects, MergeEffect{RoomPart{"Hall", RoomWhat::outline}}) !=
              effects.end());
  EXPECT_TRUE(std::ranges::find(effects, MergeEffect{JobPart{JobWhat::drawn_room}}) !=
              effects.end());
}

}  // namespace
}  // namespace plyfold::plan::merge
