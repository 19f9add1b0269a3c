#pragma once
// The drag-stop check: when a group snapped to share a wall is pushed
// further so the rooms meet floor to floor, the push may run into a third
// room. This keeps the pushes when the pushed position is clear, else
// finds the nearest position on either axis where a wall of the group
// meets another room's wall face to face with nothing overlapping, else
// drops the push of one axis; and it names a room facing the group across
// a gap narrower than a wall. The plan is only read. Interface thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/snap/drag_spans.hpp"
#include "plan/snap/overlap.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

struct DragStopInput {
  units::Length x = 0;  // the candidate offset
  units::Length y = 0;
  units::Length sx = 0;  // the rounded offset
  units::Length sy = 0;
  units::Length extra_x = 0;  // the extra shifts, 0 for none
  units::Length extra_y = 0;
  units::Length dx = 0;  // the raw drag offset
  units::Length dy = 0;
  units::Length reach = 0;
  bool flag_x = false;  // Ctrl is held and the axis's snap shares a wall
  bool flag_y = false;
};

struct DragStop {
  std::optional<units::Length> x_line;
  std::optional<units::Length> y_line;
  std::optional<std::string> contact_room;
  std::optional<std::string> gap_room;
  units::Length gap = 0;
  units::Length extra_x = 0;
  units::Length extra_y = 0;
  std::uint8_t has_extra_x = 0;
  std::uint8_t has_extra_y = 0;
  std::uint8_t refuse_x = 0;
  std::uint8_t refuse_y = 0;

  bool operator==(const DragStop&) const = default;
};

struct StopCandidate {
  units::Length shift = 0;  // further shift on the axis from the candidate offset
  std::int64_t side = 0;    // of the moving wall that would meet
  units::Length line = 0;   // the other wall's `at`

  bool operator==(const StopCandidate&) const = default;
};

// What one check works over: the moving rooms, the other rooms' floors
// and their spans where they stand, the input and the wall thickness.
// Borrows the plan's rooms.
struct DragStopScene {
  std::vector<const PlanRoom*> moving;
  std::vector<ObstacleFloor> others;
  std::vector<std::vector<WallSpan>> other_spans;  // per other room
  DragStopInput input;
  units::Length wall_thickness = 0;
};

// Axis 0 is x (the vertical spans), 1 is y (the horizontal ones). Has
// bytes, signs and flags are per axis, x first.
using AxisBytes = std::array<std::uint8_t, 2>;
using AxisSigns = std::array<std::int64_t, 2>;

DragStopScene drag_stop_scene(const Plan& plan, std::span<const std::size_t> picked,
                              const DragStopInput& input);
DragStop drag_stop_check(const Plan& plan, std::span<const std::size_t> picked,
                         const DragStopInput& input);
// The moving walls across the axis meeting another room's wall, nearest
// the axis's extra first; none when the axis has no has byte.
std::vector<StopCandidate> stop_candidates(const DragStopScene& scene, int axis, AxisBytes has);
// The first candidate whose position touches a room face to face and is
// clear, with `keep_x` / `keep_y` the extras kept on the other axis.
std::optional<DragStop> first_stop(const DragStopScene& scene,
                                   std::span<const StopCandidate> candidates, int axis,
                                   units::Length keep_x, units::Length keep_y, AxisBytes has);
// The first other room with a span face to face with a moving span across
// the axis of that side, the moving rooms moved by (ox, oy).
const PlanRoom* touching_room(const DragStopScene& scene, int axis, units::Length ox,
                              units::Length oy, std::int64_t side);
// The room facing the group across a gap under the wall thickness, and
// the gap; the x axis first.
std::optional<std::pair<std::string, units::Length>> gap_to_nearest_room(const DragStopScene& scene,
                                                                         AxisSigns signs,
                                                                         AxisBytes flags,
                                                                         units::Length ox,
                                                                         units::Length oy);

}  // namespace plyfold::plan::snap
