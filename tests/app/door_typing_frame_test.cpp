// The picked door's panel in the whole frame: its Width typed in place,
// then Delete door.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_frame.hpp"
#include "app/home_host/open_job.hpp"
#include "app_harness.hpp"
#include "den_with_a_door.hpp"
#include "job/file/write.hpp"
#include "os/temp_folder.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;

class DoorTypingFrame : public AppTest {
 protected:
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { app_update(app, ctx); });
  }
  void click(std::string_view label) {
    const ui::AccessNode* node = ui.ctx.find_node(ui::AccessRole::button, label);
    ASSERT_NE(node, nullptr) << label;
    const ui::Rect rect = node->rect;
    ui.click(rect, [&](ui::FrameContext& ctx) { app_update(app, ctx); });
    frame();  // what the click asked for, drawn
  }
};

// Pick Den, click its door's row, click the door's Width so that the
// typing card shows, click Delete door: the door goes as it does with no
// field open, and nothing stays picked or open.
TEST_F(DoorTypingFrame, DeleteDoorWhileItsWidthIsTypedDeletesTheDoor) {
  app.getting_started.guide_state = 2;  // seen before
  const fs::path path = app.jobs_folder / "2026-10-02_den.json";
  os::testing::put_file_making_folders(path, job::write_job_text(den_with_a_door()).value());
  std::optional<std::string> message_without_field;
  for (const bool typing : {false, true}) {
    SCOPED_TRACE(typing ? "the Width typed" : "no field open");
    ui.frame([&](ui::FrameContext& ctx) {
      ASSERT_TRUE(open_job_screen(app, ctx, path, std::nullopt, false));
    });
    ASSERT_TRUE(app.job_screen && app.job_screen->editor);
    screen::JobScreen& js = *app.job_screen;
    plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{"D1"});
    frame();
    click("Door 1: 3'0");
    ASSERT_TRUE(js.picked_door);
    if (typing) {
      click("Width: 3'0");
      ASSERT_TRUE(js.door_typing) << "the typing card shows";
      ASSERT_NE(ui.ctx.find_node(ui::AccessRole::label, "Width: \u258f"), nullptr);
    }
    click("Delete door");
    EXPECT_FALSE(js.editor->job.drawn->front().doors) << "the door is gone";
    ASSERT_EQ(js.editor->undo_steps.size(), 1u);
    EXPECT_EQ(js.editor->undo_steps.back().label, "delete door on Den");
    EXPECT_FALSE(js.picked_door);
    EXPECT_TRUE(js.picked_rooms.ids.empty());
    EXPECT_FALSE(js.door_typing) << "no field open";
    if (!typing) message_without_field = js.message_text;
    EXPECT_EQ(js.message_text, message_without_field);
  }
}

}  // namespace
}  // namespace plyfold::app::test
