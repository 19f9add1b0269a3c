#include "plan/walls/wall_removal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/checks/lookup.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;

TEST(WallRemovalWords, TheRefusals) {
  struct Case {
    RefusalCode code;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {RefusalCode::nothing_to_do, "Wall not removed: that wall isn't there any more."},
      {RefusalCode::walls_would_cross,
       "Wall not removed: without it the room's outline would touch or cross itself."},
      {RefusalCode::locked, "Wall not removed: Bess is locked. Unlock it first."},
      {RefusalCode::measured_room,
       "Wall not removed: Bess is a measured room, and its measured numbers would no longer "
       "describe it."},
      {RefusalCode::merged_room,
       "Wall not removed: Bess is a merged room that keeps its parts, and this wall is the space "
       "between two of them. Draw a box over the wall, pick it with Bess and merge."},
      {RefusalCode::done, std::nullopt},
      {RefusalCode::open_floor, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wall_not_removed_text(c.code, "Bess"), c.want) << static_cast<int>(c.code);
}

TEST(WallRemovalWords, WindowsThatNoLongerFit) {
  using Dropped = std::vector<std::pair<std::string, std::size_t>>;
  EXPECT_FALSE(window_refit_note(Dropped{}));
  EXPECT_FALSE(window_refit_note(Dropped{{"Den", 0}}));
  EXPECT_EQ(window_refit_note(Dropped{{"Den", 1}}),
            "A window on Den no longer fits its wall after the merge.");
  EXPECT_EQ(window_refit_note(Dropped{{"Den", 3}, {"Hall", 0}, {"Bess", 1}}),
            "3 windows on Den no longer fit their walls after the merge. A window on Bess no "
            "longer fits its wall after the merge.");
}

TEST(StraightRunCorners, CornersInTheMiddleOfAStraightWall) {
  // A box whose north wall has a corner in its middle and whose east wall
  // runs down, back up to (192, 100) and down again: the corners at both
  // ends of that fold count too.
  const std::vector<geom::PlanPoint> outline{{0, 0},     {96, 0},    {192, 0}, {192, 192},
                                             {192, 100}, {192, 192}, {0, 192}};
  EXPECT_EQ(straight_run_corners(outline),
            (std::vector<geom::PlanPoint>{{96, 0}, {192, 192}, {192, 100}}));
  const std::vector<geom::PlanPoint> box{{0, 0}, {192, 0}, {192, 192}, {0, 192}};
  EXPECT_TRUE(straight_run_corners(box).empty());
}

// The west wall of a box grown north: the old wall ran from (0, 1920) up
// to (0, 960); the new one runs from (0, 1920) up to (0, 0).
const std::vector<geom::PlanPoint> grown{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};

TEST(DoorSpotOnNewWall, TheDoorStaysWhereItStood) {
  // The new wall 3 runs from (0, 1920) to (0, 0); the old one started at
  // the same corner: the distance stays.
  EXPECT_EQ(door_spot_on_new_wall(grown, 3, {0, 1920}, {0, 960}, 192), 192);
  // An old wall that started 2'0 further along.
  EXPECT_EQ(door_spot_on_new_wall(grown, 3, {0, 1536}, {0, 960}, 192), 192 + 384);
  // The old wall ran the other way, from (0, 960) down to (0, 1920): its
  // first corner is counted from the new wall's far end.
  EXPECT_EQ(door_spot_on_new_wall(grown, 3, {0, 960}, {0, 1920}, 0), 960);
  EXPECT_EQ(door_spot_on_new_wall(grown, 9, {0, 960}, {0, 1920}, 77), 77);
  EXPECT_EQ(door_spot_on_new_wall(grown, 3, {0, 1536}, {0, 960}, INT64_MAX), INT64_MAX);
}

TEST(DoorEndsUnmoved, ExactOnAxisWallsWithinASixteenthOnSlantedOnes) {
  // Wall 3 of the grown box, 6 inches to 3'6 up from its first corner.
  EXPECT_TRUE(door_ends_unmoved(grown, 3, 96, 576, PointPair{{0, 1824}, {0, 1248}}));
  EXPECT_TRUE(door_ends_unmoved(grown, 3, 96, 576, PointPair{{0, 1248}, {0, 1824}}));
  EXPECT_FALSE(door_ends_unmoved(grown, 3, 97, 576, PointPair{{0, 1824}, {0, 1248}}));
  EXPECT_FALSE(door_ends_unmoved(grown, 4, 96, 576, PointPair{{0, 1824}, {0, 1248}}));
  // A slanted wall: the ends may be off by one sixteenth each way.
  const std::vector<geom::PlanPoint> slanted{{0, 0}, {960, 960}, {0, 960}};
  const geom::PlanPoint near_end = point_along_segment(slanted[0], slanted[1], 100);
  const geom::PlanPoint far_end = point_along_segment(slanted[0], slanted[1], 600);
  EXPECT_TRUE(door_ends_unmoved(slanted, 0, 100, 500,
                                PointPair{{near_end.x + 1, near_end.y - 1}, far_end}));
  EXPECT_FALSE(
      door_ends_unmoved(slanted, 0, 100, 500, PointPair{{near_end.x + 2, near_end.y}, far_end}));
}

// Den, drawn as two 5-foot blocks joined along a strip at the top: the
// 4-inch slot between them, x 960..1024 and y 64..960 from the plan's
// centre, is a leftover wall. Corners given on the plan, y downwards, and
// drawn `below_measured`, 40 feet below the fixture's measured rooms.
constexpr units::Length below_measured = 40 * 192;
std::vector<PlanPoint> den_on_plan() {
  return {{0, 0}, {1984, 0}, {1984, 960}, {1024, 960}, {1024, 64}, {960, 64}, {960, 960}, {0, 960}};
}

job::DrawnRoom den_room(std::vector<PlanPoint> corners = den_on_plan()) {
  job::DrawnRoom room;
  room.id = "D1";
  room.name = "Den";
  room.measured_by = "Pat";
  for (const PlanPoint p : corners)
    room.corners.push_back({units::length_text(p.x), units::length_text(-p.y - below_measured)});
  return room;
}

job::DrawnDoor door_on(std::uint64_t wall, std::string from, std::string width = "2'6") {
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = std::move(from);
  door.width = std::move(width);
  return door;
}

PlanEditor editor_with_den(job::DrawnRoom den, bool locked = false) {
  job::Job job = editor_fixtures::open_job();
  (*job.drawn)[0] = std::move(den);
  if (locked) job.locked = std::vector<std::string>{"D1"};
  return editor_fixtures::open_editor(std::move(job));
}

std::optional<LeftoverWall> slot_of(const PlanEditor& editor) {
  for (std::size_t g = 0; g < editor.plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < editor.plan.groups[g].rooms.size(); ++r) {
      if (editor.plan.groups[g].rooms[r].id != "D1") continue;
      const std::vector<LeftoverWall> walls = leftover_walls(editor.plan, {g, r});
      if (walls.size() == 1) return walls.front();
    }
  }
  return std::nullopt;
}

PlanRoom& den_on(PlanEditor& editor) {
  for (PlanGroup& group : editor.plan.groups) {
    for (PlanRoom& room : group.rooms) {
      if (room.id == "D1") return room;
    }
  }
  return editor.plan.groups.front().rooms.front();
}

const job::DrawnRoom& den_of(const job::Job& job) {
  return (*job.drawn)[*job::find_drawn_room(job, "D1")];
}

std::vector<PlanPoint> den_corners_on_plan(const PlanEditor& editor) {
  std::vector<PlanPoint> out;
  const std::optional<std::vector<PlanPoint>> stored = job::drawn_corner_points(den_of(editor.job));
  for (const PlanPoint p : *stored) out.push_back({p.x, -p.y - below_measured});
  return out;
}

TEST(RemoveWall, TheFloorJoinsAcrossTheSlotAsOneStep) {
  PlanEditor editor = editor_with_den(den_room());
  const std::optional<LeftoverWall> slot = slot_of(editor);
  ASSERT_TRUE(slot.has_value());
  const JobState before = job_state_of(editor.job);
  const std::uint64_t count = editor.change_count;

  ASSERT_EQ(remove_wall(editor, *slot), RefusalCode::done);
  // 64 by 896 sixteenths: 224 square inches.
  EXPECT_EQ(editor.message, std::optional<std::string>("Wall removed. 1.56 SF added to Den."));
  std::vector<PlanPoint> corners = den_corners_on_plan(editor);
  std::ranges::sort(
      corners, [](PlanPoint a, PlanPoint b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
  EXPECT_EQ(corners, (std::vector<PlanPoint>{{0, 0}, {0, 960}, {1984, 0}, {1984, 960}}));
  EXPECT_EQ(editor_fixtures::after_of(editor),
            (editor_fixtures::After{1, "remove a wall in Den", 0, count + 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
}

TEST(RemoveWall, RefusalsWordThemselvesAndChangeNothing) {
  PlanEditor plain = editor_with_den(den_room());
  PlanEditor locked = editor_with_den(den_room(), true);
  LeftoverWall gone = *slot_of(plain);
  gone.high.y -= 16;  // picked before another edit moved it
  LeftoverWall elsewhere = gone;
  elsewhere.room_id = "nowhere";
  // Den as the plan would show it were it measured (no drawing behind it),
  // locked as well, or drawn but a part of a merged room that keeps its
  // parts.
  PlanEditor measured = editor_with_den(den_room());
  den_on(measured).measured_by.reset();
  PlanEditor locked_measured = editor_with_den(den_room(), true);
  den_on(locked_measured).measured_by.reset();
  PlanEditor part = editor_with_den(den_room());
  part.job.merges = std::vector<job::Merge>{job::Merge{"M1", "Den and Hall", {"D1", "D2"}, {}}};
  struct Case {
    PlanEditor* editor;
    LeftoverWall wall;
    RefusalCode code;
    const char* message;
  };
  const Case cases[] = {
      {&plain, gone, RefusalCode::nothing_to_do,
       "Wall not removed: that wall isn't there any more."},
      {&plain, elsewhere, RefusalCode::nothing_to_do,
       "Wall not removed: that wall isn't there any more."},
      {&locked, *slot_of(locked), RefusalCode::locked,
       "Wall not removed: Den is locked. Unlock it first."},
      {&locked_measured, *slot_of(locked_measured), RefusalCode::locked,
       "Wall not removed: Den is locked. Unlock it first."},
      {&measured, *slot_of(measured), RefusalCode::measured_room,
       "Wall not removed: Den is a measured room, and its measured numbers would no longer "
       "describe it."},
      {&part, *slot_of(part), RefusalCode::merged_room,
       "Wall not removed: Den is a merged room that keeps its parts, and this wall is the space "
       "between two of them. Draw a box over the wall, pick it with Den and merge."},
  };
  for (const Case& c : cases) {
    const JobState before = job_state_of(c.editor->job);
    EXPECT_EQ(remove_wall(*c.editor, c.wall), c.code);
    EXPECT_EQ(c.editor->message, std::optional<std::string>(c.message));
    EXPECT_TRUE(jobs_equal(job_state_of(c.editor->job), before));
    EXPECT_TRUE(c.editor->undo_steps.empty());
  }
}

TEST(RemoveWall, ARemovalThatLeavesTheJobAsItWasStillReports) {
  // The wall taken out once; then asked again over a plan from before,
  // whose slot the job's Den no longer has: the job comes out the same.
  PlanEditor first = editor_with_den(den_room());
  const Plan slotted = first.plan;
  const LeftoverWall slot = *slot_of(first);
  ASSERT_EQ(remove_wall(first, slot), RefusalCode::done);
  PlanEditor again = editor_fixtures::open_editor(job::clone_job(first.job));
  again.plan = slotted;
  const JobState before = job_state_of(again.job);
  const std::uint64_t count = again.change_count;
  ASSERT_EQ(remove_wall(again, slot), RefusalCode::done);
  EXPECT_EQ(again.message, std::optional<std::string>("Wall removed. 1.56 SF added to Den."));
  EXPECT_TRUE(jobs_equal(job_state_of(again.job), before));
  EXPECT_EQ(editor_fixtures::after_of(again), (editor_fixtures::After{0, std::nullopt, 0, count}));
}

TEST(RemoveWall, AFloorThatWouldNotBeOneSimpleShapeIsRefused) {
  // Den's floor given a further ring of its own: far off it leaves the
  // joined floor in two pieces; at Den's south-east corner the joined floor
  // touches itself at that point.
  struct Case {
    const char* what;
    units::Length gap;
  };
  for (const Case& c : {Case{"two pieces", 1000}, Case{"touching at a point", 0}}) {
    PlanEditor editor = editor_with_den(den_room());
    const std::optional<LeftoverWall> slot = slot_of(editor);
    ASSERT_TRUE(slot.has_value());
    PlanRoom& den = den_on(editor);
    PlanPoint corner = den.outline.front();
    for (const PlanPoint p : den.outline)
      corner = {std::max(corner.x, p.x), std::max(corner.y, p.y)};
    const PlanPoint at{corner.x + c.gap, corner.y};
    den.closet_outlines.push_back(
        {at, {at.x + 100, at.y}, {at.x + 100, at.y + 100}, {at.x, at.y + 100}});
    const JobState before = job_state_of(editor.job);
    EXPECT_EQ(remove_wall(editor, *slot), RefusalCode::walls_would_cross) << c.what;
    EXPECT_EQ(editor.message,
              std::optional<std::string>(
                  "Wall not removed: without it the room's outline would touch or cross itself."))
        << c.what;
    EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before)) << c.what;
    EXPECT_TRUE(editor.undo_steps.empty()) << c.what;
  }
}

TEST(RemoveWall, DoorsOnTheRemovedWallAreDroppedAndCounted) {
  struct Case {
    std::vector<job::DrawnDoor> doors;
    const char* message;
  };
  // Walls 3 and 5 are the slot's faces.
  const Case cases[] = {
      {{door_on(3, "1'0")},
       "Wall removed. 1.56 SF added to Den. 1 door dropped: it no longer sits on a wall."},
      {{door_on(3, "1'0"), door_on(5, "1'0")},
       "Wall removed. 1.56 SF added to Den. 2 doors dropped: they no longer sit on a wall."},
  };
  for (const Case& c : cases) {
    job::DrawnRoom den = den_room();
    den.doors = c.doors;
    PlanEditor editor = editor_with_den(std::move(den));
    ASSERT_EQ(remove_wall(editor, *slot_of(editor)), RefusalCode::done);
    EXPECT_EQ(editor.message, std::optional<std::string>(c.message));
    EXPECT_FALSE(den_of(editor.job).doors.has_value());
  }
}

TEST(RemoveWall, ADoorThatStaysKeepsItsSpotAndItsTextAsTyped) {
  job::DrawnRoom den = den_room();
  // On the west wall, 1'0 up from its first corner at the bottom; and on
  // the north wall 1'6 from its first corner.
  den.doors = std::vector<job::DrawnDoor>{door_on(7, "1'0"), door_on(0, "18\"")};
  PlanEditor editor = editor_with_den(std::move(den));
  ASSERT_EQ(remove_wall(editor, *slot_of(editor)), RefusalCode::done);
  EXPECT_EQ(editor.message, std::optional<std::string>("Wall removed. 1.56 SF added to Den."));
  const std::vector<PlanPoint> corners = den_corners_on_plan(editor);
  const auto& doors = *den_of(editor.job).doors;
  ASSERT_EQ(doors.size(), 2u);
  for (const job::DrawnDoor& door : doors) {
    // Each door's first end is where it stood before.
    const PlanPoint a = corners[door.wall];
    const PlanPoint b = corners[(door.wall + 1) % corners.size()];
    const PlanPoint near_end = point_along_segment(a, b, *units::parse_length(door.from_corner));
    const bool west =
        near_end == PlanPoint{0, 960 - 192} || near_end == PlanPoint{0, 960 - 192 - 480};
    const bool north = near_end == PlanPoint{288, 0} || near_end == PlanPoint{288 + 480, 0};
    EXPECT_TRUE(west || north) << door.wall << " " << door.from_corner;
  }
  // The north wall still starts at the same corner: its door's distance is
  // unchanged and keeps its text as it was typed.
  EXPECT_EQ(doors[1].from_corner, "18\"");
}

TEST(RemoveWall, ACornerInTheMiddleOfAStraightWallStaysWhereTheOutlineStillRunsThroughIt) {
  // (480, 0) sits in the middle of the north wall, (960, 500) in the middle
  // of the slot's west face, which goes.
  std::vector<PlanPoint> corners = den_on_plan();
  corners.insert(corners.begin() + 1, PlanPoint{480, 0});
  corners.insert(corners.begin() + 7, PlanPoint{960, 500});
  PlanEditor editor = editor_with_den(den_room(corners));
  ASSERT_EQ(remove_wall(editor, *slot_of(editor)), RefusalCode::done);
  const std::vector<PlanPoint> after = den_corners_on_plan(editor);
  EXPECT_EQ(after.size(), 5u);
  EXPECT_NE(std::ranges::find(after, PlanPoint{480, 0}), after.end());
  EXPECT_EQ(std::ranges::find(after, PlanPoint{960, 500}), after.end());
}

}  // namespace
}  // namespace plyfold::plan::walls
