#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "plan/walls/wall_removal.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;

// Den, two 5-foot blocks joined along a strip at the top with a 4-inch
// slot between them (x 960..1024, y 64..960, y downwards), drawn well
// below the fixture's measured rooms; Bess, 2'6 by 4'8, is drawn over the
// west block with her east wall on the slot's west face.
constexpr units::Length below = 40 * 192;

job::DrawnRoom drawn(std::string id, std::string name, const std::vector<PlanPoint>& corners) {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.measured_by = "Pat";
  for (const PlanPoint p : corners)
    room.corners.push_back({units::length_text(p.x), units::length_text(-p.y - below)});
  return room;
}

TEST(RemoveWall, AnotherRoomsLessDoorsChangeEndsTheMessage) {
  job::DrawnRoom den = drawn(
      "D1", "Den",
      {{0, 0}, {1984, 0}, {1984, 960}, {1024, 960}, {1024, 64}, {960, 64}, {960, 960}, {0, 960}});
  // A 2'6 door on the slot's east face leads through it onto Bess's east
  // wall, and so comes off her Less doors; with the slot gone it goes.
  job::DrawnDoor door;
  door.wall = 3;
  door.from_corner = "1'0";
  door.width = "2'6";
  den.doors = std::vector{door};
  job::Job job = editor_fixtures::open_job();
  (*job.drawn)[0] = std::move(den);
  job.drawn->push_back(drawn("D3", "Bess", {{480, 64}, {960, 64}, {960, 960}, {480, 960}}));
  PlanEditor editor = editor_fixtures::open_editor(std::move(job));
  const JobState before = job_state_of(editor.job);

  std::optional<LeftoverWall> slot;
  for (std::size_t g = 0; g < editor.plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < editor.plan.groups[g].rooms.size(); ++r) {
      if (editor.plan.groups[g].rooms[r].id != "D1") continue;
      const std::vector<LeftoverWall> walls = leftover_walls(editor.plan, {g, r});
      if (walls.size() == 1) slot = walls.front();
    }
  }
  ASSERT_TRUE(slot.has_value());
  ASSERT_EQ(remove_wall(editor, *slot), RefusalCode::done);
  // Bess: 14'4 round, less the door's 2'6 before; all of it after.
  EXPECT_EQ(editor.message,
            "Wall removed. 1.56 SF added to Den. 1 door dropped: it no longer sits on a wall. "
            "Bess' Less doors went from 11'10 to 14'4.");
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
}

}  // namespace
}  // namespace plyfold::plan::walls
