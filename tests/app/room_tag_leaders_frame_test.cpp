// The room names set off their rooms as tags, in the whole job frame at the
// default window (1500 x 920) with the Contents and the Properties open:
// Lopez in the Plan view with its wall lengths, zoomed out notch by notch
// with the pointer on the plan's middle. At six and seven notches out the
// names of the rooms under the Living, Dining and Kitchen go above the
// house, and each leader reaches its name over no other room's floor and
// across no other label (the Bath's shows that such spots exist there).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/canvas/scene/plan_painting.hpp"
#include "app/frame_parts.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/leader_fixtures.hpp"

namespace plyfold::app {
namespace {

class RoomTagLeadersFrame : public ::testing::Test {
 protected:
  RoomTagLeadersFrame() {
    ui.own_window = false;
    js.theme = ui::test::built_in_theme();
    js.editor = screen::test::opened_sample("2026-06-22_whole-house.json").editor;
    if (!js.editor) return;
    js.editor->job.numbers = job::Numbers::walls;
    js.heading_texts = screen::job_heading_text(js.editor->job);
    js.layout_hooks.start_thread = [](std::string, std::function<void()> run) {
      run();
      return true;
    };
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    }
  }
  // One notch of the wheel out, the pointer on the plan's middle.
  void notch_out() {
    ui.move_to((js.canvas_rect.left + js.canvas_rect.right) / 2,
               (js.canvas_rect.top + js.canvas_rect.bottom) / 2);
    ui.wheel = -1.0f;
    frames(1);
    frames(2);
  }
  std::size_t leaders() const {
    std::size_t n = 0;
    for (const plan::draw::PlanDrawItem& item : js.canvas_caches->painted.items) {
      if (plan::draw::is_room_tag_leader(item)) ++n;
    }
    return n;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(RoomTagLeadersFrame, ZoomedOutEveryLeaderReachesItsNameOverNoOtherRoomOrLabel) {
  ASSERT_TRUE(js.editor);
  frames(3);
  ASSERT_NE(ui.ctx.find_node(ui::AccessRole::group, "contents"), nullptr);
  ASSERT_NE(ui.ctx.find_node(ui::AccessRole::group, "inspector"), nullptr);
  for (int notch = 1; notch <= 7; ++notch) {
    notch_out();
    if (notch < 6) continue;
    SCOPED_TRACE(std::to_string(notch) + " notches out");
    ASSERT_TRUE(js.canvas_caches);
    EXPECT_GE(leaders(), 2u);
    EXPECT_EQ(plan::draw::test::leaders_across(js.editor->plan, js.canvas_caches->painted.items),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace plyfold::app
