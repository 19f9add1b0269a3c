// A click on a room in the Seams and Cuts views picks as the same click on
// the Plan view does, in the frame with the App's parts: the hit test and
// the view under the pointer are the carpet views' own, and the click
// toggles the room under it. Nguyen's practice job: one cut covers the
// upstairs hall and the flight ST1 beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/frame_parts.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app {
namespace {

enum class View { plan, seams, cuts };

class CarpetViewClicks : public ::testing::Test {
 protected:
  CarpetViewClicks() { ui.own_window = false; }

  // Nguyen's job open in the view, its layout made on this thread, the
  // pointer resting on the hall, two thirds of the way down its left part.
  void open(View view) {
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    js.editor = screen::test::opened_sample("2026-09-22_stairs-hall.json").editor;
    ASSERT_TRUE(js.editor);
    js.heading_texts = screen::job_heading_text(js.editor->job);
    js.layout_hooks.start_thread = [](std::string, std::function<void()> body) {
      body();
      return true;
    };
    js.seams_view = view != View::plan;
    js.cuts_view = view == View::cuts;
    frame();
    frame();
    ASSERT_TRUE(screen::carpet_layout_current(js));

    const plan::Plan& plan = js.editor->plan;
    const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, "HL");
    ASSERT_TRUE(ref);
    hall = *ref;
    const plan::Ring& outline = plan.groups[ref->group].rooms[ref->room].outline;
    const auto [x0, x1] = std::ranges::minmax(outline, {}, &geom::PlanPoint::x);
    const auto [y0, y1] = std::ranges::minmax(outline, {}, &geom::PlanPoint::y);
    spot = {x0.x + (x1.x - x0.x) / 4, y0.y + (y1.y - y0.y) * 2 / 3};
    ASSERT_EQ(plan::snap::rooms_at_point(plan, spot), std::vector{hall});
    const canvas::ScreenPoint at = canvas::plan_to_screen(js.view, js.canvas_rect, spot);
    ASSERT_TRUE(js.canvas_rect.contains(at.x, at.y));
    ui.move_to(at.x, at.y);
    frame();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }
  void click() {
    ui.click(ui.mouse.x, ui.mouse.y,
             [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }
  std::vector<std::string> picked() const {
    std::vector<std::string> ids = js.picked_rooms.ids;
    std::ranges::sort(ids);
    return ids;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
  plan::RoomRef hall;
  geom::PlanPoint spot;
};

struct ViewCase {
  View view;
  const char* name;
};
const ViewCase views[] = {{View::plan, "Plan"}, {View::seams, "Seams"}, {View::cuts, "Cuts"}};

TEST_F(CarpetViewClicks, AClickOnTheHallWithNothingPickedPicksTheHall) {
  for (const ViewCase& v : views) {
    SCOPED_TRACE(v.name);
    open(v.view);
    ASSERT_TRUE(js.picked_rooms.ids.empty());
    click();
    EXPECT_EQ(picked(), std::vector<std::string>{"HL"});
  }
}

// The cut's pick holds the hall and the flight. Under the pointer lies the
// picked hall, not the flight, and the click takes the hall out of the
// pick, so the flight is left picked: the flight was never clicked.
TEST_F(CarpetViewClicks, AClickOnTheHallOfTheCutsPickTakesTheHallOutAndLeavesTheFlight) {
  for (const ViewCase& v : views) {
    SCOPED_TRACE(v.name);
    open(v.view);
    if (v.view == View::plan) {
      plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{"ST1", "HL"});
    } else {
      screen::pick_cut_rooms(js, 0);
      ASSERT_EQ(js.cuts_view, v.view == View::cuts);
    }
    ASSERT_EQ(picked(), (std::vector<std::string>{"HL", "ST1"}));
    frame();
    ASSERT_TRUE(js.hovered_hit);
    EXPECT_EQ(*js.hovered_hit,
              (screen::CanvasHit{screen::hit_kinds::hit_room, 0, {hall.group, hall.room, 0}}));
    click();
    EXPECT_EQ(picked(), std::vector<std::string>{"ST1"});
    // A second click further down the hall, away from the first, puts the
    // hall back beside the flight.
    ui.move_to(ui.mouse.x, ui.mouse.y + 8);
    click();
    EXPECT_EQ(picked(), (std::vector<std::string>{"HL", "ST1"}));
  }
}

}  // namespace
}  // namespace plyfold::app
