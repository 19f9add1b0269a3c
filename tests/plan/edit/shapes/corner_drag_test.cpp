/*
 * Runs drag_corner_step with a wall rule that gives a fixed answer, so what is checked is how the
 * step carries that answer out. The fixture opens an editor on one drawn room and keeps its job
 * state and plan outline from before the drag. The tests build a WallMove from that outline, take
 * the step, and read the job back through den(). An accepted drag must be a single undo step that
 * restores the saved state, and a refused one must leave no step.
 */
#include "plan/edit/shapes/corner_drag.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/checks/lookup.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using namespace recompute_fixtures;

// A 12'0 by 10'0 den with a 3'0 door on its wall 1, from corner 1 to 2.
class DragCorner : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before the editor opens, so that no centre remembered from an earlier test can shift
    // this plan.
    clear_centre_memo();
    job::DrawnRoom den = drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0");
    job::DrawnDoor door;
    door.wall = 1;
    door.from_corner = "2'0";
    door.width = "3'0";
    den.doors = std::vector{door};
    editor = editor_fixtures::open_editor(job_of({}, {den}));
    before = job_state_of(editor.job);
    outline = editor.plan.groups[snap::room_ref_by_id(editor.plan, "D1")->group]
                  .rooms[snap::room_ref_by_id(editor.plan, "D1")->room]
                  .outline;
  }

  // A rule that answers `move` whatever it is asked, and remembers the ask.
  CornerDragRule rule(std::expected<walls::WallMove, RefusalCode> move) {
    // `move` is captured by value, so the rule can outlive that argument; `this` is a pointer, so
    // the rule must not outlive the fixture.
    return [this, move](const PlanEditor&, std::string_view id, std::uint64_t corner,
                        geom::PlanPoint point) {
      asked = {std::string(id), corner, point};
      return move;
    };
  }

  const job::DrawnRoom& den() const {
    return (*editor.job.drawn)[*job::find_drawn_room(editor.job, "D1")];
  }

  // Keeps its own copy of the id, since the rule is handed a view that may not last beyond the
  // call.
  struct Ask {
    std::string id;
    std::uint64_t corner = 0;
    geom::PlanPoint point;
  };
  PlanEditor editor;
  JobState before;
  Ring outline;
  Ask asked;
};

TEST_F(DragCorner, CornersThatKeepTheirNumbersAreAPlainReshape) {
  walls::WallMove move;
  move.outline = outline;
  move.outline[3].y += 192;  // the south-west corner a foot further south
  move.origins = {0, 1, 2, 3};
  move.corner_map = {0, 1, 2, 3};
  EXPECT_EQ(drag_corner_step(editor, "D1", 3, move.outline[3], rule(move)), RefusalCode::done);
  EXPECT_EQ(asked.id, "D1");
  EXPECT_EQ(asked.corner, 3u);
  EXPECT_EQ(asked.point, move.outline[3]);
  // Plan y grows southward in sixteenths of an inch while the job's text grows northward, so +192
  // turns -50'0 into -51'0.
  EXPECT_EQ(den().corners[3].y, "-51'0");
  EXPECT_TRUE(den().doors.has_value());  // the east wall did not move
  EXPECT_EQ(editor_fixtures::after_of(editor).last_label, "reshape Den");
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(DragCorner, CornersJoinedTakeTheRefitAndDropTheDoorsLeftOnNoWall) {
  // Corner 1 dragged onto corner 2: the east wall, and its door, go.
  walls::WallMove move;
  move.outline = {outline[0], outline[2], outline[3]};
  // For each new corner, the old one it came from.
  move.origins = {0, 2, 3};
  // The other direction: old corners 1 and 2 both become new corner 1, so old wall 1 between them
  // has no length left.
  move.corner_map = {0, 1, 1, 2};
  move.moved_wall = 0;
  EXPECT_EQ(drag_corner_step(editor, "D1", 1, outline[2], rule(move)), RefusalCode::done);
  EXPECT_EQ(den().corners.size(), 3u);
  EXPECT_FALSE(den().doors.has_value());
  EXPECT_EQ(editor.message, "1 door dropped: it no longer sits on a wall.");
  EXPECT_EQ(editor_fixtures::after_of(editor).last_label, "reshape Den");
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(DragCorner, TheRulesRefusalChangesNothing) {
  EXPECT_EQ(drag_corner_step(editor, "D1", 1, {0, 0},
                             rule(std::unexpected(RefusalCode::walls_would_cross))),
            RefusalCode::walls_would_cross);
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(job_state_of(editor.job), before);
}

}  // namespace
}  // namespace plyfold::plan::edit
