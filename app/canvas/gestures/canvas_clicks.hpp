#pragma once
// What lies under the pointer on the canvas, what a primary press grabs,
// and what a click (a press let go without a drag) does with each tool:
// rooms are picked by click, cycling through the rooms under a click
// repeated on the same spot; a door, window, furniture piece or leftover
// wall is picked; the Split and Measure tools take their points; the
// placing tools report their action, or say which Contents tick hides
// what they would put in.
//
// The canvas never edits the job: a click changes only the picks and the
// tools' drafts and leaves at most one action for the pane. Interface
// thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/commands/command.hpp"
#include "app/screen/session/canvas_press.hpp"
#include "app/screen/session/job_screen.hpp"
#include "geom/point.hpp"
#include "layout/nesting/records.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/model/plan.hpp"
#include "plan/rooms/box_start.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

using commands::PlanTool;

// The single picked room's start: the start point, where its mark is
// drawn, and the corners of its box outside the room its start could go
// to (only for a room whose corners may be edited).
struct StartTargets {
  plan::RoomRef room;
  geom::PlanPoint start;
  geom::PlanPoint mark;
  std::vector<plan::BoxCornerSpot> box_corners;
  friend bool operator==(const StartTargets&, const StartTargets&) = default;
};

// Worked out every frame: only for the Select tool with Rooms and
// Dimensions shown, the Seams view off and one unlocked room picked.
std::optional<StartTargets> start_targets(const screen::JobScreen& screen,
                                          const CanvasTolerances& near);

// Everything the hit test reads besides the point.
struct HitContext {
  PlanTool tool = PlanTool::select;
  Layers hidden = 0;
  const plan::Plan* plan = nullptr;
  std::span<const std::string> picked_ids;
  std::optional<DoorAt> door;  // the picked door, when it offers its ends
  std::optional<WindowAt> window;
  std::optional<plan::edit::PlanFurnitureAt> furniture;
  const StartTargets* start = nullptr;
  CanvasTolerances near;
};

// The context of the screen's picks on its current plan.
HitContext hit_context(const screen::JobScreen& screen, const CanvasTolerances& near,
                       const StartTargets* start);

// The hit under a plan point. A room that is not picked is never a hit.
screen::CanvasHit canvas_hit_at(const HitContext& context, geom::PlanPoint point);

// The pointer shape for what lies under it (0 grab hand, 1 grabbing, 2
// move, 3 left-right, 4 up-down, 5 north-east to south-west, 6 north-west
// to south-east, 7 crosshair, 8 arrow, 9 not allowed, 10 pointing hand):
// a room moves (the arrow for one that anchors the plan or is locked), a
// wall or an opening on it resizes across the wall, a piece's corner
// along its diagonal, a corner of the picked room takes the crosshair.
std::uint8_t cursor_kind_for_hit(const plan::Plan& plan, const screen::CanvasHit& hit);

// The carpet line a Select press grabs: the first fill cut, else the
// first seam between strips, within the seam radius of the point; none
// without a layout, with Seams hidden or with Space held.
std::optional<screen::PressedSeam> seam_under_press(const HitContext& context,
                                                    const layout::CarpetLayout* carpet,
                                                    geom::PlanPoint point, bool space);

// Records a primary press at the screen point over the plan point; unless
// the tool is Measure, the single picks the hit does not keep are cleared.
void press_on_canvas(screen::JobScreen& screen, float x, float y, geom::PlanPoint point, bool shift,
                     bool space, const HitContext& context,
                     const layout::CarpetLayout* carpet = nullptr);

// Where the button came up: the release in screen points and in the plan.
struct CanvasRelease {
  float x = 0, y = 0;
  geom::PlanPoint point;
  bool alt = false;
};

// Takes the pending press as a click and gives the frame's action. A press
// made before the plan last changed is dropped with no action.
screen::CanvasAction click_on_canvas(screen::JobScreen& screen, const CanvasTolerances& near,
                                     const CanvasRelease& release);

}  // namespace gestures
}  // namespace plyfold::app::canvas
