#pragma once
// Drags scripted through the canvas harness on a small job: section S1
// of three rooms (LS1, DS1, KS1) that anchors the plan, section S2 of three
// more (LS2, DS2, KS2) placed from its own start B, Den drawn (D1) and Study
// drawn and locked (D2). Presses land on whole points, as a mouse gives
// them.
#include <cmath>
#include <string>
#include <vector>

#include "app/canvas/gestures/canvas_drags.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "canvas_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::canvas::drag_fixtures {

inline job::Job drag_job() {
  job::Job job = plan::editor_fixtures::open_job();
  job.sections.push_back(plan::recompute_fixtures::row_section("S2", "B"));
  job.placement = job::Placement{};
  job.placement->origins = {plan::recompute_fixtures::placed_origin("S2", "B", "0'0", "30'0")};
  job.locked = std::vector<std::string>{"D2"};
  return job;
}

struct DragHarness : CanvasHarness {
  DragHarness() : CanvasHarness(plan::editor_fixtures::open_editor(drag_job())) { frame(); }

  plan::RoomRef ref(std::string_view id) const {
    return *plan::snap::room_ref_by_id(screen.editor->plan, id);
  }
  geom::PlanPoint middle(std::string_view id) const {
    const plan::RoomRef r = ref(id);
    return screen.editor->plan.groups[r.group].rooms[r.room].label_point;
  }
  ScreenPoint on_screen(geom::PlanPoint p) const {
    const ScreenPoint at = plan_to_screen(screen.view, screen.canvas_rect, p);
    return {std::round(at.x), std::round(at.y)};
  }
  // A spot of floor that no room holds, left of every room.
  geom::PlanPoint open_floor() const {
    const geom::PlanBox box = plan_fit_box(screen.editor->plan);
    return {box.min_x - 96, box.min_y + 96};
  }
  // A zoom of `scale` points per sixteenth with the plan point at the
  // canvas's middle, the view no longer fitted: whole points then land on
  // whole sixteenths as the scale allows.
  void zoom_at(float scale, geom::PlanPoint p) {
    const ui::Rect& c = screen.canvas_rect;
    screen.view.exact_ratio.reset();
    screen.view.fitted_area.reset();
    screen.view.scale = scale;
    screen.view.offset = {std::round((c.right - c.left) / 2 - static_cast<float>(p.x) * scale),
                          std::round((c.bottom - c.top) / 2 - static_cast<float>(p.y) * scale)};
    frame();
  }
  void pick(std::vector<std::string> ids) {
    plan::walls::set_picked_rooms(screen.picked_rooms, ids);
  }
  // Hover, then the button goes down there.
  void press(geom::PlanPoint p) {
    const ScreenPoint at = on_screen(p);
    ui.move_to(at.x, at.y);
    frame();
    ui.mouse_down[0] = true;
    frame();
  }
  // The pointer moves by (dx, dy) points, the button held, over `steps`
  // frames.
  void move_by(float dx, float dy, int steps = 1) {
    const ImVec2 from = ui.mouse;
    for (int i = 1; i <= steps; ++i) {
      ui.move_to(from.x + dx * static_cast<float>(i) / static_cast<float>(steps),
                 from.y + dy * static_cast<float>(i) / static_cast<float>(steps));
      frame();
    }
  }
  void move_to_plan(geom::PlanPoint p) {
    const ScreenPoint at = plan_to_screen(screen.view, screen.canvas_rect, p);
    ui.move_to(at.x, at.y);
    frame();
  }
  screen::CanvasAction release() {
    ui.mouse_down[0] = false;
    frame();
    return screen.canvas_action;
  }
  std::optional<std::uint8_t> drag_kind() const {
    if (!screen.canvas_drag) return std::nullopt;
    return screen::canvas_drag_kind(*screen.canvas_drag);
  }
};

}  // namespace plyfold::app::canvas::drag_fixtures
