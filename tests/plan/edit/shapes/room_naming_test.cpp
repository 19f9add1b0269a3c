/*
 * Checks the naming of rooms, the test for a drawn hole, the finishing of a drawn room and the
 * scale that fits a box into a view. The rename and drawing tests run a whole edit on a fixture
 * job, compare the recorded step, and where they undo it expect the starting job back exactly. The
 * hole and scale tests call plain functions on values and need no editor.
 */
#include "plan/edit/shapes/room_naming.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

TEST(RenameRoom, AMeasuredRoomGivenItsBaseNameLosesItsOwn) {
  const job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(rename_room(editor, "LS1", "  Parlour "), true);
  EXPECT_EQ(editor.job.sections[0].rooms[0].named, "Parlour");
  // The step's label uses the name the room had before the change, so the later return to "LS1" is
  // labelled "rename Parlour".
  EXPECT_EQ(after_of(editor), (After{1, "rename Front room", 0, 1}));
  EXPECT_EQ(rename_room(editor, "LS1", "Parlour"), false);
  EXPECT_EQ(rename_room(editor, "LS1", "LS1"), true);
  // Typing the base name clears `named` instead of storing "LS1" as a name of its own.
  EXPECT_FALSE(editor.job.sections[0].rooms[0].named.has_value());
  EXPECT_EQ(after_of(editor), (After{2, "rename Parlour", 0, 2}));
  EXPECT_EQ(rename_room(editor, "D2", "Office"), true);
  EXPECT_EQ((*editor.job.drawn)[1].name, "Office");
  // Four calls succeeded but the repeated "Parlour" returned false and left no step, so three
  // undos reach the start.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(RenameRoom, BlankNamesAndUnknownIds) {
  job::Job job = open_job();
  (*job.drawn)[1] = recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(rename_room(editor, "M1", " "), std::unexpected(RefusalCode::name_needed));
  // An unknown id is reported before a blank name: D9 with an empty name gives `nothing_to_do`,
  // not `name_needed`.
  EXPECT_EQ(rename_room(editor, "D9", ""), std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(rename_room(editor, "D1", "\t"), std::unexpected(RefusalCode::name_needed));
  EXPECT_EQ(rename_room(editor, "M1", "Family room"), true);
  EXPECT_EQ(editor.job.merges->front().name, "Family room");
  EXPECT_EQ(after_of(editor), (After{1, "rename Great room", 0, 1}));
}

TEST(IsDrawnHole, TheNameDecidesLetterCaseAndAll) {
  const auto drawn = [](std::string name) {
    PlanRoom room;
    room.name = std::move(name);
    // Having `measured_by` set is what makes these rooms count as drawn; the last case leaves it
    // unset and is no hole despite its name.
    room.measured_by = "Pat";
    return room;
  };
  // The name must be "Hole" alone or "Hole" followed by a space. "Holes" and "Hole-2" go on with
  // another character and fail, while "Hole " passes.
  EXPECT_TRUE(is_drawn_hole(drawn("Hole")));
  EXPECT_TRUE(is_drawn_hole(drawn("Hole 2")));
  EXPECT_FALSE(is_drawn_hole(drawn("Holes")));
  EXPECT_FALSE(is_drawn_hole(drawn("Hole-2")));
  EXPECT_FALSE(is_drawn_hole(drawn("hole")));
  EXPECT_TRUE(is_drawn_hole(drawn("Hole ")));
  PlanRoom stairs = drawn("Hole");
  stairs.stairs = PlanStairs{};
  EXPECT_FALSE(is_drawn_hole(stairs));
  PlanRoom merged = drawn("Hole");
  merged.merge = MergeComposition{};
  EXPECT_FALSE(is_drawn_hole(merged));
  PlanRoom measured;
  measured.name = "Hole";
  EXPECT_FALSE(is_drawn_hole(measured));
}

// A snapping set that carries no wall thickness.
std::vector<snap::SnapRoom> bare_set() { return {snap::SnapRoom{}}; }

TEST(FinishDrawnRoom, WallsAlongANeighbourAreLeftOpenInTheSameStep) {
  // The front room's north wall runs from (0, 0) to (10'0, 0) about the
  // plan's centre; the new room sits on part of it.
  const job::Job job = door_edit_fixtures::two_room_job();
  PlanEditor editor = open_editor(job);
  // Lengths are in sixteenths of an inch, 192 to the foot, so this room spans 2'0 to 8'0 along the
  // neighbour's 10'0 wall.
  const std::vector<geom::PlanPoint> corners{{384, 960}, {1536, 960}, {1536, 0}, {384, 0}};
  const auto id = finish_drawn_room(editor, corners, bare_set());
  ASSERT_EQ(id, "D1");
  const job::DrawnRoom& added = editor.job.drawn->front();
  // Wall 2 runs from corner 2 at (1536, 0) to corner 3 at (384, 0), the one side lying on the
  // neighbour's wall.
  EXPECT_EQ(added.open, (std::vector<job::OpenWall>{{2, "LS1"}}));
  // The open walls join the drawing's step: one step, two rebuilds.
  EXPECT_EQ(after_of(editor), (After{1, "draw Room 1", 0, 2}));
  // A single undo must take back both the room and its open walls.
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(FinishDrawnRoom, NothingOpenAtACornerBesideStairsWithAWallInTheSetOrNoWalls) {
  struct Case {
    const char* what;
    std::vector<geom::PlanPoint> corners;
    std::vector<snap::SnapRoom> set;
    std::optional<units::Length> wall;
  };
  snap::SnapRoom walled;
  walled.thickness = 64;
  // Each case breaks one condition for an open wall. In the first, the rooms share only the point
  // (0, 0), so no length of wall is shared. The last two reuse the corners that did open a wall in
  // the test above, so only the set's thickness or the job's zero wall can make the difference.
  const Case cases[] = {
      {"corner only", {{-960, 960}, {0, 960}, {0, 0}, {-960, 0}}, bare_set(), std::nullopt},
      {"beside stairs",
       {{43 * 192, 0}, {46 * 192, 0}, {46 * 192, -10 * 192}, {43 * 192, -10 * 192}},
       bare_set(),
       std::nullopt},
      {"a wall in the set", {{384, 960}, {1536, 960}, {1536, 0}, {384, 0}}, {walled}, std::nullopt},
      {"no walls", {{384, 960}, {1536, 960}, {1536, 0}, {384, 0}}, bare_set(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    job::Job job = door_edit_fixtures::two_room_job();
    job.drawn = std::vector<job::DrawnRoom>{recompute_fixtures::drawn_stairs()};
    // Settings are added only for the case that gives a wall, so the others run with the fixture's
    // own.
    if (c.wall) {
      job.settings = job::Settings{};
      job.settings->wall = *c.wall;
    }
    PlanEditor editor = open_editor(job);
    const auto id = finish_drawn_room(editor, c.corners, c.set);
    ASSERT_EQ(id, "D1");
    // With nothing to open the list is absent, not empty. The new room is at the back because the
    // stairs were in `drawn` first.
    EXPECT_FALSE(editor.job.drawn->back().open.has_value());
  }
}

TEST(FitScale, TheSmallerFractionTheWidthsOnATie) {
  // The view loses 180 of its width and 100 of its height before the box is fitted. Here nothing
  // is left, and in the next case less than nothing, and both fall back to 1/1.
  EXPECT_EQ(fit_scale(0, 0, 1, 1, 180, 100), (std::pair<std::uint64_t, std::uint64_t>{1, 1}));
  EXPECT_EQ(fit_scale(0, 0, 1, 1, 100, 50), (std::pair<std::uint64_t, std::uint64_t>{1, 1}));
  // The width gives (480 - 180) / 400 and the height (400 - 100) / 200, so the smaller, 300/400,
  // is returned unreduced.
  EXPECT_EQ(fit_scale(0, 0, 400, 200, 480, 400),
            (std::pair<std::uint64_t, std::uint64_t>{300, 400}));
  EXPECT_EQ(fit_scale(0, 0, 200, 400, 480, 400),
            (std::pair<std::uint64_t, std::uint64_t>{300, 400}));
  EXPECT_EQ(fit_scale(0, 0, 300, 300, 480, 400),
            (std::pair<std::uint64_t, std::uint64_t>{300, 300}));
  const std::int64_t big = std::numeric_limits<std::int64_t>::max();
  // The box is twice `big` across, more than 64 signed bits hold. The span is held at `big`, and
  // the width's `big - 180` is less than the height's `big - 100`.
  EXPECT_EQ(fit_scale(-big, -big, big, big, big, big),
            (std::pair<std::uint64_t, std::uint64_t>{static_cast<std::uint64_t>(big - 180),
                                                     static_cast<std::uint64_t>(big)}));
}

}  // namespace
}  // namespace plyfold::plan::edit
