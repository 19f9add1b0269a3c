// Draw by wall on a real editor, typed as a new user types it: a box room
// first, then a room drawn wall by wall against it from one of its
// corners. Keys go through the headless window and the plan's keyboard
// routine, as the job screen's frame runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/by_wall_tool.hpp"
#include "app/commands/plan_typing.hpp"
#include "app/frame_parts.hpp"
#include "app/job_host/job_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/job_dialogs.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"
#include "plan/walls/wall_start.hpp"

namespace plyfold::app::commands {
namespace {

using ui::Key;

// A new job: no rooms yet, the shop's settings (4" walls).
std::optional<plan::PlanEditor> empty_job_editor() {
  job::Job job;
  job.case_text = "2026-10-02_lee";
  return screen::editor_from_job(job, job::Settings{}).editor;
}

struct Typist {
  ui::test::UiHarness ui;
  JobScreen js;
  JobHost host;

  Typist() {
    js.editor = empty_job_editor();
    js.canvas_rect = {100, 50, 900, 650};
    js.view.scale = 0.1f;
  }
  void body(ui::FrameContext& ctx) { (void)plan_typing(js, ctx, host); }
  void type(std::string_view text) {
    for (const char c : text) ui.type(std::string(1, c), [&](ui::FrameContext& ctx) { body(ctx); });
  }
  void key(Key k) {
    ui.key(k, [&](ui::FrameContext& ctx) { body(ctx); });
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { body(ctx); });
  }
  const plan::PlanRoom& room(std::string_view id) const {
    const auto ref = plan::snap::room_ref_by_id(js.editor->plan, id);
    EXPECT_TRUE(ref.has_value()) << id;
    return js.editor->plan.groups[ref->group].rooms[ref->room];
  }
  // The Draw a box tool, the size typed and Enter: the new room's id.
  std::string box(std::string_view size) {
    js.plan_tool = static_cast<std::uint8_t>(PlanTool::box);
    type(size);
    key(Key::enter);
    EXPECT_EQ(js.picked_rooms.ids.size(), 1u);
    return js.picked_rooms.ids.empty() ? std::string() : js.picked_rooms.ids[0];
  }
  // The By wall tool with the pointer resting on a plan point.
  void by_wall_pointing_at(geom::PlanPoint at) {
    js.plan_tool = static_cast<std::uint8_t>(PlanTool::by_wall);
    frame();
    ASSERT_TRUE(js.by_wall);
    js.by_wall->pointer =
        screen::ByWallPointer{plan::snap::to_snap_frame(js.editor->plan.centre, at)};
  }
  void wall(std::string_view length, Key way) {
    type(length);
    key(way);
    key(Key::enter);
  }
};

// Room 1's corners, on the plan (y down).
struct Corners {
  geom::PlanPoint top_left, top_right, bottom_right, bottom_left;
};
Corners corners_of(const plan::PlanRoom& room) {
  const geom::PlanBox b = plan::walls::corner_bounds(room.outline);
  return {{b.min_x, b.min_y}, {b.max_x, b.min_y}, {b.max_x, b.max_y}, {b.min_x, b.max_y}};
}

// From each corner of a walled box room, pointed at as the room shows it,
// a room drawn against either of the corner's walls closes: the start
// sits where the two walls' outer faces meet, so neither wall's thickness
// lies in the way of the new room.
TEST(ByWallAgainstARoom, ARoomFromACornerClosesAgainstEitherWall) {
  struct Case {
    const char* name;
    geom::PlanPoint Corners::*corner;
    Key first, second, third;
  };
  const Case cases[] = {
      {"below, from the bottom-left", &Corners::bottom_left, Key::down, Key::right, Key::up},
      {"left, from the bottom-left", &Corners::bottom_left, Key::left, Key::up, Key::right},
      {"below, from the bottom-right", &Corners::bottom_right, Key::down, Key::left, Key::up},
      {"right, from the top-right", &Corners::top_right, Key::right, Key::down, Key::left},
      {"above, from the top-left", &Corners::top_left, Key::up, Key::right, Key::down},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Typist t;
    const std::string room_1 = t.box("12 x 14");
    ASSERT_EQ(t.room(room_1).name, "Room 1");
    t.by_wall_pointing_at(corners_of(t.room(room_1)).*c.corner);
    const auto preview = by_wall_preview(t.js);
    ASSERT_TRUE(preview && preview->place);
    EXPECT_EQ(plan::walls::start_place_sentence(*preview->place),
              "Past Room 1's wall (4\"), in line with its corner");

    t.wall("6", c.first);
    t.wall("8", c.second);
    t.wall("6", c.third);
    ASSERT_TRUE(t.js.by_wall && t.js.by_wall->drawing);
    EXPECT_FALSE(t.js.by_wall->message) << *t.js.by_wall->message;
    EXPECT_EQ(t.js.by_wall->drawing->corners.size(), 4u);
    t.type("c");
    EXPECT_EQ(t.js.message_text, "Room 2 drawn: 48.00 SF.");
    ASSERT_EQ(t.js.editor->job.drawn->size(), 2u);
    const plan::PlanRoom& room_2 = t.room(t.js.editor->job.drawn->back().id);
    const geom::PlanBox b = plan::walls::corner_bounds(room_2.outline);
    const bool across = c.first == Key::left || c.first == Key::right;
    EXPECT_EQ(b.max_x - b.min_x, across ? 6 * 192 : 8 * 192);
    EXPECT_EQ(b.max_y - b.min_y, across ? 8 * 192 : 6 * 192);
  }
}

// Another tool asked for over walls drawn: the question comes first, in
// the program's dialog; Keep drawing keeps them, Drop them takes the tool.
TEST(ByWallAgainstARoom, LeavingTheToolOverWallsDrawnAsksFirst) {
  EXPECT_EQ(ui::leave_by_wall_text(1), "The 1 wall drawn so far is dropped.");
  EXPECT_EQ(ui::leave_by_wall_text(5), "The 5 walls drawn so far are dropped.");

  ui::test::UiHarness ui;
  ui.own_window = false;
  JobScreen js;
  js.theme = ui::test::built_in_theme();
  js.editor = empty_job_editor();
  js.heading_texts = screen::job_heading_text(js.editor->job);
  const screen::JobFrameParts parts = job_frame_parts();
  const auto body = [&](ui::FrameContext& ctx) {
    screen::job_screen_frame(js, ctx, ui.look, parts);
  };
  const auto node = [&](std::string_view label) -> const ui::AccessNode* {
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.label == label) return &n;
    }
    return nullptr;
  };
  const auto select = static_cast<std::uint8_t>(PlanTool::select);
  const auto by_wall = static_cast<std::uint8_t>(PlanTool::by_wall);

  js.plan_tool = by_wall;
  ui.frame(body);
  ASSERT_TRUE(js.by_wall);
  ASSERT_TRUE(by_wall_start_at(js, {20000, 20000}));
  JobHost host;
  by_wall_click(js, host, {1920, 0});
  by_wall_click(js, host, {0, -1920});
  const plan::walls::ByWallDrawing drawn = *js.by_wall->drawing;

  // As the ribbon's Select button sets it.
  js.plan_tool = select;
  ui.frame(body);
  ui.frame(body);
  EXPECT_EQ(js.plan_tool, by_wall);
  ASSERT_NE(node("Leave Draw by wall?"), nullptr);
  ASSERT_NE(node("The 2 walls drawn so far are dropped."), nullptr);
  ui.click(node("Keep drawing")->rect, body);
  ui.frame(body);
  EXPECT_EQ(node("Leave Draw by wall?"), nullptr);
  EXPECT_EQ(js.plan_tool, by_wall);
  ASSERT_TRUE(js.by_wall && js.by_wall->drawing);
  EXPECT_EQ(*js.by_wall->drawing, drawn);

  js.plan_tool = select;
  ui.frame(body);
  ui.frame(body);
  ASSERT_NE(node("Drop them"), nullptr);
  ui.click(node("Drop them")->rect, body);
  ui.frame(body);
  EXPECT_EQ(js.plan_tool, select);
  EXPECT_FALSE(js.by_wall);
  EXPECT_EQ(node("Leave Draw by wall?"), nullptr);

  // With no wall drawn yet the tool just goes.
  js.plan_tool = by_wall;
  ui.frame(body);
  ASSERT_TRUE(by_wall_start_at(js, {20000, 20000}));
  js.plan_tool = select;
  ui.frame(body);
  ui.frame(body);
  EXPECT_EQ(js.plan_tool, select);
  EXPECT_FALSE(js.by_wall);
}

}  // namespace
}  // namespace plyfold::app::commands
