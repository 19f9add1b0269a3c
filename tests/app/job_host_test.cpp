// The program's command host: the Start corner command reaches the canvas's
// start corner edit on the one picked room; Merge and Duplicate run the
// plan's commands on the pick and pick what they made.
#include "app/job_host.hpp"

#include <gtest/gtest.h>

#include "app/commands/refusal_text.hpp"
#include "app/commands/run_command.hpp"
#include "app/ui/frame_context.hpp"
#include "plan/by_wall_drawing.hpp"
#include "plan/door_edit_fixtures.hpp"
#include "plan/edit/door_placing.hpp"
#include "plan/edit/room_checks.hpp"
#include "plan/editor_fixtures.hpp"
#include "plan/history.hpp"
#include "plan/recompute_fixtures.hpp"

namespace plyfold::app {
namespace {

TEST(JobHost, TheStartCornerCommandMovesThePickedRoomsStartAsOneStep) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  const job::Job before = js.editor->job;
  const plan::editor_fixtures::After start = plan::editor_fixtures::after_of(*js.editor);
  JobHost host;
  js.picked_rooms.ids = {"D1", "D2"};
  host.set_picked_start_corner(js);
  EXPECT_EQ(plan::editor_fixtures::after_of(*js.editor), start);

  js.picked_rooms.ids = {"D1"};
  host.set_picked_start_corner(js);
  EXPECT_EQ(plan::editor_fixtures::after_of(*js.editor),
            (plan::editor_fixtures::After{start.undo_steps + 1, "start corner on Den", 0,
                                          start.change_count + 1}));
  ASSERT_TRUE(js.message_text);
  EXPECT_TRUE(js.message_text->starts_with("Den: its numbers now count from corner "))
      << *js.message_text;
  ASSERT_TRUE(plan::undo_edit(*js.editor));
  EXPECT_EQ(js.editor->job, before);
}

TEST(JobHost, MergeJoinsThePickedRoomsAsOneStepAndPicksTheMergedRoom) {
  job::Job job = plan::editor_fixtures::open_job();
  // The study moved against the den's east wall.
  (*job.drawn)[1] =
      plan::recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor(job);
  JobHost host;
  js.message_text = "an old message";
  js.picked_rooms.ids = {"D1", "D2"};
  host.run_merge(js);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "merge Den and Study");
  EXPECT_EQ(js.message_text, std::nullopt);
  ASSERT_EQ(js.picked_rooms.ids.size(), 1u);
  // Two plain drawn rooms become one new drawn room.
  const std::string& merged = js.picked_rooms.ids.front();
  ASSERT_EQ(js.editor->job.drawn->size(), 1u);
  EXPECT_EQ(js.editor->job.drawn->front().id, merged);
  ASSERT_TRUE(plan::undo_edit(*js.editor));
  EXPECT_EQ(js.editor->job, job);
}

TEST(JobHost, AMergeRefusedSaysWhyAndChangesNothing) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  const job::Job before = js.editor->job;
  JobHost host;
  host.run_merge(js);  // nothing picked
  EXPECT_EQ(js.message_text, std::nullopt);
  js.picked_rooms.ids = {"D1", "ST1"};  // a room and the measured flight
  host.run_merge(js);
  EXPECT_TRUE(js.message_text.has_value());
  EXPECT_TRUE(js.editor->undo_steps.empty());
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"D1", "ST1"}));
  EXPECT_EQ(js.editor->job, before);
}

TEST(JobHost, FlipTurnsAwayAllButOnePlainDrawnRoomInWords) {
  job::Job job = plan::editor_fixtures::open_job();
  job.drawn->push_back(plan::recompute_fixtures::drawn_stairs());
  job::Job merged = job;
  (*merged.drawn)[1] =
      plan::recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  merged.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
  struct Case {
    const job::Job* job;
    std::vector<std::string> picked;
    const char* message;
  };
  const std::vector<Case> cases = {
      {&job, {"D1", "D2"}, "Flip works on one room at a time: select one."},
      {&job, {"S9"}, "Stairs turn (R) but don't flip: the arrow runs down the steps."},
      {&job, {"ST1"}, "Stairs turn (R) but don't flip: the arrow runs down the steps."},
      {&merged, {"M1"}, "A merged room flips by its parts: Edit parts first."},
      {&job,
       {"LS1"},
       "Measured rooms turn (R) but don't flip: their numbers run from their start point."},
  };
  JobHost host;
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = plan::editor_fixtures::open_editor(*c.job);
    js.picked_rooms.ids = c.picked;
    host.flip_picked(js, 0);
    EXPECT_EQ(js.message_text, c.message) << c.picked.front();
    EXPECT_EQ(js.editor->job, *c.job) << c.picked.front();
  }

  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor(job);
  host.flip_picked(js, 0);
  EXPECT_EQ(js.message_text, std::nullopt) << "nothing picked: nothing";
  js.picked_rooms.ids = {"D1"};
  host.flip_picked(js, 1);
  EXPECT_EQ(js.message_text, std::nullopt);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "flip Den");
}

TEST(JobHost, DuplicateCopiesDrawnRoomsAndPicksTheCopies) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  JobHost host;
  js.picked_rooms.ids = {"LS1"};
  host.run_duplicate_rooms(js);
  EXPECT_EQ(js.message_text,
            std::optional<std::string>("Only rooms you drew are duplicated, not measured ones."));
  EXPECT_TRUE(js.editor->undo_steps.empty());
  js.picked_rooms.ids = {"D1"};
  host.run_duplicate_rooms(js);
  EXPECT_EQ(js.message_text, std::nullopt);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  ASSERT_EQ(js.picked_rooms.ids.size(), 1u);
  EXPECT_NE(js.picked_rooms.ids.front(), "D1");
  EXPECT_EQ(js.editor->job.drawn->size(), 3u);
}

// Drawn by wall on open floor (a snapping set with no wall thickness)
// against the front room's north wall while the plan's walls are 4" thick:
// the wall the two share is stored open, in the step that drew the room.
TEST(JobHost, ARoomDrawnByWallOnOpenFloorLeavesItsSharedWallOpen) {
  const job::Job job = plan::door_edit_fixtures::two_room_job();
  plan::PlanEditor editor = plan::editor_fixtures::open_editor(job);
  ASSERT_GT(editor.plan.wall_thickness, 0);
  const plan::ByWallDrawing drawing{{{384, 960}, {1536, 960}, {1536, 0}, {384, 0}},
                                    {plan::SnapRoom{}}};
  JobHost host;
  ASSERT_EQ(host.finish_drawn_room(editor, drawing), "D1");
  ASSERT_TRUE(editor.job.drawn.has_value());
  EXPECT_EQ(editor.job.drawn->front().open, (std::vector<job::OpenWall>{{2, "LS1"}}));
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "draw Room 1");
  ASSERT_TRUE(plan::undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// The porch's door sits on the front room's north wall; deleting the porch
// changes the front room's Less doors figure, and the editor says so.
TEST(JobHost, DeleteSaysHowTheRoomsLeftChanged) {
  job::Job job = plan::door_edit_fixtures::two_room_job();
  job.drawn = std::vector<job::DrawnRoom>{plan::door_edit_fixtures::porch_on_the_north_wall()};
  job.settings = job::Settings{};
  job.settings->wall = 0;
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor(job);
  ASSERT_EQ(
      plan::edit::put_door_on_wall(*js.editor, "D1", 2, 5 * 192, 3 * 192, job::DoorKind::door), 0u);
  js.editor->message.reset();
  JobHost host;
  js.picked_rooms.ids = {"D1", "LS1"};
  host.delete_picked(js);
  ASSERT_TRUE(js.editor->message.has_value());
  EXPECT_TRUE(js.editor->message->starts_with("Deleted. Front room's Less doors went from "))
      << *js.editor->message;
  EXPECT_TRUE(js.editor->message->ends_with(" Measured rooms can't be deleted."))
      << *js.editor->message;
  EXPECT_EQ(js.editor->undo_steps.back().label, "delete Porch");
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"LS1"}));
}

// A typed wall length keeps the wall's first corner while the edit keeps
// its start, and its second corner once F has flipped the end that moves.
TEST(JobHost, ATypedWallLengthMovesTheEndThatIsNotKept) {
  for (const bool keep_start : {true, false}) {
    plan::PlanEditor editor = plan::editor_fixtures::open_editor();
    const auto before = plan::edit::drawn_room_corners(editor, "D1");
    ASSERT_TRUE(before.has_value());
    JobHost host;
    ASSERT_EQ(host.set_wall_length(editor, "D1", 0, 192, keep_start), plan::RefusalCode::done)
        << keep_start;
    const auto after = plan::edit::drawn_room_corners(editor, "D1");
    ASSERT_TRUE(after.has_value());
    const std::size_t kept = keep_start ? 0 : 1;
    const std::size_t moved = keep_start ? 1 : 0;
    EXPECT_EQ((*after)[kept], (*before)[kept]) << keep_start;
    EXPECT_NE((*after)[moved], (*before)[moved]) << keep_start;
    EXPECT_EQ(editor.undo_steps.back().label, "wall length on Den");
  }
}

// The Quote, asked for from the View menu or the Work order, shows:
// the plan's picks and half-typed values go, a picked leftover wall stays.
TEST(JobHost, ShowingTheQuoteLeavesThePlanEditing) {
  screen::JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  js.work_order_view = true;
  js.picked_rooms.ids = {"D1"};
  js.picked_door = screen::OpeningRef{"D1", "1", 1, 0, 0};
  js.picked_leftover_wall = screen::LeftoverWallPick{"D1", {0, 0}, {16, 0}};
  js.room_wall_edit = {{screen::WallEditState::Kind::Wall, 0}, "D1", "9'", true};
  const std::optional<screen::LeftoverWallPick> wall = js.picked_leftover_wall;
  ui::FrameContext ctx;
  JobHost host;
  commands::run_command(
      js, ctx, host,
      commands::command_with(commands::CommandCode::ShowView, commands::JobView::quote));
  EXPECT_TRUE(js.quote_view);
  EXPECT_FALSE(js.work_order_view);
  EXPECT_TRUE(js.picked_rooms.ids.empty());
  EXPECT_FALSE(js.picked_door);
  EXPECT_EQ(js.room_wall_edit, screen::RoomWallEdit{});
  EXPECT_EQ(js.picked_leftover_wall, wall);
}

}  // namespace
}  // namespace plyfold::app
