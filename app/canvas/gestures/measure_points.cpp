/*
 * Snaps the Measure tool's points and walks the plan's doors one call at a time. A click or a drag
 * goes through the same snapping step, which takes the cached wall set and, for a second point,
 * the first point already snapped. The door walk keeps its place between calls, so a painter can
 * stop and carry on later.
 */
#include "app/canvas/gestures/measure_points.hpp"

#include <utility>

#include "base/arith.hpp"
#include "plan/model/room.hpp"
#include "plan/walls/wall_line_up.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {
namespace {}  // namespace

bool clear_tool_drafts(screen::MeasurePoints& points) {
  const bool held = points.first || points.second;
  points.first.reset();
  points.second.reset();
  return held;
}

SnapRooms cached_measure_snaps(screen::MeasurePoints& points, const plan::Plan& plan,
                               std::uint64_t revision) {
  // Only the revision is compared, so a changed plan needs a new number. Callers share ownership,
  // so a set they still hold outlives its replacement here.
  if (!points.snaps || points.snaps_revision != revision) {
    points.snaps = std::make_shared<const std::vector<plan::snap::SnapRoom>>(
        plan::snap::wall_snap_set(plan, 0));
    points.snaps_revision = revision;
  }
  return points.snaps;
}

plan::walls::SnappedPoint measure_note(const plan::Plan& plan,
                                       const std::vector<plan::snap::SnapRoom>& set,
                                       units::Length reach, std::optional<geom::PlanPoint> previous,
                                       geom::PlanPoint point, bool alt) {
  std::optional<geom::PlanPoint> before;
  if (previous) before = plan::snap::to_snap_frame(plan.centre, *previous);
  plan::walls::SnappedPoint snapped =
      plan::walls::wall_line_up_note(plan, set, reach, before, point, alt);
  snapped.point = plan::snap::from_snap_frame(plan.centre, snapped.point);
  // The guides come back in the same snapping frame as the point, so both must be converted to
  // stay together.
  for (geom::PlanPoint& guide : snapped.guides)
    guide = plan::snap::from_snap_frame(plan.centre, guide);
  if (snapped.hint) snapped.hint = "\t" + *snapped.hint;
  return snapped;
}

void measure_click(screen::MeasurePoints& points, const plan::Plan& plan,
                   const std::vector<plan::snap::SnapRoom>& set, units::Length reach,
                   geom::PlanPoint point, bool alt) {
  if (points.first && !points.second) {
    plan::walls::SnappedPoint second =
        measure_note(plan, set, reach, points.first->point, point, alt);
    // Compared after snapping: a click that lands on the first point leaves it waiting for
    // another.
    if (second.point != points.first->point) points.second = std::move(second);
    return;
  }
  points.first = measure_note(plan, set, reach, std::nullopt, point, alt);
  points.second.reset();
}

void measure_drag(screen::MeasurePoints& points, const plan::Plan& plan,
                  const std::vector<plan::snap::SnapRoom>& set, units::Length reach,
                  geom::PlanPoint from, geom::PlanPoint to, bool alt) {
  plan::walls::SnappedPoint first = measure_note(plan, set, reach, std::nullopt, from, alt);
  // Measured from the snapped first point, not from the raw press.
  plan::walls::SnappedPoint second = measure_note(plan, set, reach, first.point, to, alt);
  points.first = std::move(first);
  points.second = std::move(second);
}

// Keeps a pointer to the plan, which must outlive the walk.
PlacedDoorWalk::PlacedDoorWalk(const plan::Plan& plan, Filter filter)
    : plan_(&plan), filter_(std::move(filter)) {}

std::optional<DoorPlace> PlacedDoorWalk::next() {
  const std::vector<plan::PlanGroup>& groups = plan_->groups;
  // No loop sets a starting index, so a call resumes at the kept place; inner indices return to 0
  // only on moving on. After door 2 of room 1 the place is door 3; if the room has just three
  // doors, room 2 starts at door 0.
  for (; at_.group < groups.size(); ++at_.group, at_.room = 0, at_.door = 0) {
    const std::vector<plan::PlanRoom>& rooms = groups[at_.group].rooms;
    for (; at_.room < rooms.size(); ++at_.room, at_.door = 0) {
      const plan::PlanRoom& room = rooms[at_.room];
      if (filter_ && room.merge) continue;
      for (; at_.door < room.doors.size(); ++at_.door) {
        const plan::PlanDoor& door = room.doors[at_.door];
        if (!door.span) continue;
        if (filter_ && !filter_(room, door)) continue;
        const DoorPlace found = at_;
        // Returning skips the loop's own step, so without this the same door would come again.
        ++at_.door;
        return found;
      }
    }
  }
  return std::nullopt;
}

PlacedDoorWalk doorway_height_walk(
    const plan::Plan& plan,
    std::function<bool(const plan::PlanRoom&, const plan::PlanDoor&)> has_label) {
  // This filter is never empty, so merged rooms are skipped even when `has_label` is.
  return PlacedDoorWalk(plan, [has_label = std::move(has_label)](const plan::PlanRoom& room,
                                                                 const plan::PlanDoor& door) {
    return door.source.has_value() && (!has_label || has_label(room, door));
  });
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
