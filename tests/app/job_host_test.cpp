// The program's command host forwards the Start corner command to the
// canvas's start corner edit on the one picked room.
#include "app/job_host.hpp"

#include <gtest/gtest.h>

#include "plan/editor_fixtures.hpp"
#include "plan/history.hpp"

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

}  // namespace
}  // namespace plyfold::app
