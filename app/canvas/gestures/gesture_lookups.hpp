#pragma once
// The small look-ups the canvas's clicks, drags, hints and overlays share:
// the plan tool the screen holds (Select for a byte past the last tool), a
// room by group and index (none out of range), whether a layer is shown,
// the cursor that runs across a wall from a to b, and the distance between
// two lengths (saturated, never overflowing).
//
// Pure; any thread.
#include <cstdint>

#include "app/canvas/painters/layers.hpp"
#include "app/commands/command.hpp"
#include "app/screen/session/job_screen.hpp"
#include "base/arith.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

inline commands::PlanTool tool_of(const screen::JobScreen& screen) {
  return screen.plan_tool <= 10 ? static_cast<commands::PlanTool>(screen.plan_tool)
                                : commands::PlanTool::select;
}

inline const plan::PlanRoom* room_at(const plan::Plan& plan, std::uint64_t g, std::uint64_t r) {
  if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size()) return nullptr;
  return &plan.groups[g].rooms[r];
}

inline bool shown(Layers hidden, Layers layer) { return (hidden & layer) == 0; }

// The cursor across a wall from a to b: left-right (3) for an upright
// wall, up-down (4) for a level one, else the diagonal square to it (5
// north-east, 6 north-west).
inline std::uint8_t across_wall(geom::PlanPoint a, geom::PlanPoint b) {
  if (a.x == b.x) return 3;
  if (a.y == b.y) return 4;
  const bool rising = (a.x < b.x) != (a.y < b.y);  // up and to the right on the screen
  return rising ? 6 : 5;
}

inline units::Length abs_difference(units::Length a, units::Length b) {
  const base::i128 d = base::i128(a) - b;
  return base::saturate_to_i64(d < 0 ? -d : d);
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
