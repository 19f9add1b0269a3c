// The Properties panel's scroll area in the whole job frame at the
// default window (1500 x 920, Normal text): scrolled to its end, the last
// row of what is picked shows whole, its bottom at or above the area's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/frame_parts.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "den_with_a_door.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app {
namespace {

class PropertiesScroll : public ::testing::Test {
 protected:
  void open(screen::EditorResult opened) {
    js.theme = ui::test::built_in_theme();
    js.editor = std::move(opened.editor);
    ASSERT_TRUE(js.editor);
    js.heading_texts = screen::job_heading_text(js.editor->job);
    // The carpet laid out in the frame that asks for it.
    js.layout_hooks.start_thread = [](std::string, std::function<void()> run) {
      run();
      return true;
    };
    ui.own_window = false;
  }
  // Den's door picked from its room's panel.
  void pick_dens_door() {
    job::Job den = test::den_with_a_door();
    den.layout = job::Layout{};
    den.layout->carpet = true;
    open(screen::editor_from_job(den, job::Settings{}));
    plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{"D1"});
    frames();
    click(ui::AccessRole::button, "Door 1: 3'0");
  }
  void frames(int n = 3) {
    for (int i = 0; i < n; ++i) {
      ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    }
  }
  void click(ui::AccessRole role, std::string_view label) {
    const ui::AccessNode* node = ui.ctx.find_node(role, label);
    ASSERT_NE(node, nullptr) << label;
    const ui::Rect rect = node->rect;
    ui.click(rect,
             [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    frames();
  }
  // The wheel turned down over the area until it scrolls no further.
  ui::Rect scrolled_to_end() {
    const ui::AccessNode* area = ui.ctx.find_node(ui::AccessRole::group, "picked details");
    EXPECT_NE(area, nullptr);
    if (!area) return {};
    const ui::Rect rect = area->rect;
    ui.move_to((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    for (int i = 0; i < 40; ++i) {
      ui.wheel = -3;
      frames(1);
    }
    frames();
    return rect;
  }
  // Scrolled to the end, the named last row shows whole, and nothing of
  // the panel runs past the area's bottom.
  void expect_last_row_whole(ui::AccessRole role, std::string_view last) {
    SCOPED_TRACE(std::string(last));
    const ui::Rect area = scrolled_to_end();
    const ui::AccessNode* row = ui.ctx.find_node(role, last);
    ASSERT_NE(row, nullptr);
    EXPECT_LE(row->rect.bottom, area.bottom);
    EXPECT_GE(row->rect.top, area.top);
    for (const ui::AccessNode& node : ui.ctx.log) {
      const ui::Rect& r = node.rect;
      const bool in_column = r.left >= area.left - 1 && r.right <= area.right + 1;
      EXPECT_FALSE(in_column && r.top < area.bottom && r.bottom > area.bottom + 0.5f)
          << "\"" << node.label << "\" runs from " << r.top << " to " << r.bottom
          << " past the area's bottom at " << area.bottom;
    }
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

// The door's panel: its room's name and Delete door, then its heights
// down to the Molding row.
TEST_F(PropertiesScroll, ThePickedDoorsLastRowScrollsWhollyIntoView) {
  pick_dens_door();
  ASSERT_TRUE(js.picked_door);
  expect_last_row_whole(ui::AccessRole::label, "Molding");
}

// With the door's Width card open the panel grows by the card: scrolled to
// its end, the Molding row still shows whole, and the room's name and
// Delete door above it too.
TEST_F(PropertiesScroll, ThePickedDoorsLastRowShowsWholeWithItsWidthCardOpen) {
  pick_dens_door();
  ASSERT_TRUE(js.picked_door);
  js.door_typing = screen::TypedDoorValue{};
  frames();
  expect_last_row_whole(ui::AccessRole::label, "Molding");
}

// Each pick's details open at their top, whatever the last pick's were
// scrolled to: the door's panel scrolled to its end, then its room picked,
// then the door again.
TEST_F(PropertiesScroll, ANewPickOpensItsDetailsAtTheirTop) {
  pick_dens_door();
  ASSERT_TRUE(js.picked_door);
  const screen::OpeningRef door = *js.picked_door;
  const ui::Rect area = scrolled_to_end();
  const auto first_row_top = [&](ui::AccessRole role, std::string_view label) {
    const ui::AccessNode* row = ui.ctx.find_node(role, label);
    EXPECT_NE(row, nullptr) << label;
    return row ? row->rect.top : -1.0f;
  };
  ASSERT_LT(first_row_top(ui::AccessRole::label, "Door"), area.top);

  js.picked_door.reset();
  plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{"D1"});
  frames();
  EXPECT_GE(first_row_top(ui::AccessRole::text_field, "Room name"), area.top);
  scrolled_to_end();
  click(ui::AccessRole::button, "Door 1: 3'0");
  ASSERT_EQ(js.picked_door, door);
  EXPECT_GE(first_row_top(ui::AccessRole::label, "Door"), area.top);
}

// Lopez's Bedroom 2 in the Cuts view ends with its narrow strip's
// "1 | 2 | 3", with the job summary folded and open.
TEST_F(PropertiesScroll, ARoomsNarrowStripChoiceInTheCutsViewScrollsWhollyIntoView) {
  for (const bool summary_open : {false, true}) {
    SCOPED_TRACE(summary_open ? "the job summary open" : "the job summary folded");
    js = screen::JobScreen{};
    open(screen::test::opened_sample("2026-06-22_whole-house.json"));
    js.seams_view = js.cuts_view = true;
    js.job_summary_open_picked = summary_open;
    frames();
    plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{"BR2"});
    frames(6);
    expect_last_row_whole(ui::AccessRole::segment, "3");
  }
}

}  // namespace
}  // namespace plyfold::app
