#pragma once
// The Measure tool's clicks and drags: two points that snap to the plan's
// walls and corners and say what they line up with, kept on the job
// screen between frames, and the wall snapping set they snap against,
// built once per plan revision. Also the two walks over the plan's doors
// that the painters resume frame by frame.
//
// Interface thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/screen/session/canvas_press.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/snap_set.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

using SnapRooms = std::shared_ptr<const std::vector<plan::snap::SnapRoom>>;

// Empties both points; whether either held one.
bool clear_tool_drafts(screen::MeasurePoints& points);

// The plan's snapping set for the revision, built only when the one held
// was made for another.
SnapRooms cached_measure_snaps(screen::MeasurePoints& points, const plan::Plan& plan,
                               std::uint64_t revision);

// The point snapped for the Measure tool: the line-up's answer brought
// back into plan points, its hint as a "\tlined up …" line.
plan::walls::SnappedPoint measure_note(const plan::Plan& plan,
                                       const std::vector<plan::snap::SnapRoom>& set,
                                       units::Length reach, std::optional<geom::PlanPoint> previous,
                                       geom::PlanPoint point, bool alt);

// A click: the second point after a first alone (unless it snaps onto the
// first), else a new first point.
void measure_click(screen::MeasurePoints& points, const plan::Plan& plan,
                   const std::vector<plan::snap::SnapRoom>& set, units::Length reach,
                   geom::PlanPoint point, bool alt);
// A drag let go: both points at once.
void measure_drag(screen::MeasurePoints& points, const plan::Plan& plan,
                  const std::vector<plan::snap::SnapRoom>& set, units::Length reach,
                  geom::PlanPoint from, geom::PlanPoint to, bool alt);

struct DoorPlace {
  std::size_t group = 0, room = 0, door = 0;
  friend bool operator==(const DoorPlace&, const DoorPlace&) = default;
};

// Each door of the plan placed on a wall, groups, rooms and doors in
// order; `next` resumes after the last one given. With a filter, merged
// rooms are passed over and only doors the filter takes are given.
class PlacedDoorWalk {
 public:
  using Filter = std::function<bool(const plan::PlanRoom&, const plan::PlanDoor&)>;
  explicit PlacedDoorWalk(const plan::Plan& plan, Filter filter = {});
  std::optional<DoorPlace> next();

 private:
  const plan::Plan* plan_;
  Filter filter_;
  DoorPlace at_{};
};

// The doorway height walk: merged rooms passed over, doors with an id
// whose height label `has_label` says exists.
PlacedDoorWalk doorway_height_walk(
    const plan::Plan& plan,
    std::function<bool(const plan::PlanRoom&, const plan::PlanDoor&)> has_label);

}  // namespace gestures
}  // namespace plyfold::app::canvas
