#pragma once
// Snapping while something is dragged on the plan: the whole outline of
// moved stairs, one point (a point being placed, or a dragged corner with
// its two neighbours as anchors) and a straight wall dragged sideways. Each
// jumps onto the square walls and corners of the other rooms when one is
// within reach, else moves in whole inches counted from the plan's centre,
// and gives back the lines the canvas draws to show what it snapped to and
// a kind for its hint. A wall attracts along its whole line, however far
// its ends are; the ends only shape the line drawn. Every sum saturates at
// the 64-bit ends. Pure functions of the plan; they change nothing and
// keep nothing between calls. Any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/line_up.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// One candidate line: a square wall (line is its x when upright, its y when
// level), or a corner as a wall of no length on one axis.
struct SnapWall {
  geom::PlanPoint start;
  units::Length line = 0;
  geom::PlanPoint end;

  bool operator==(const SnapWall&) const = default;
};

// What the other rooms offer, in the order gathered.
struct SnapCandidates {
  std::vector<geom::PlanPoint> corners;
  std::vector<SnapWall> vertical;
  std::vector<SnapWall> horizontal;

  bool operator==(const SnapCandidates&) const = default;
};

// What a position snapped to; the canvas picks its hint by it. The edge
// snapping of the Split tool answers the same codes.
enum class SnapKind : std::uint8_t {
  corner = 4,  // another room's corner
  wall = 5,    // another room's wall line, on at least one axis
  anchor = 6,  // lined up with an anchor only: same x, same y or 45 degrees
  none = 255,  // rounded to whole inches
};

struct SnapLine {
  geom::PlanPoint from;
  geom::PlanPoint to;

  bool operator==(const SnapLine&) const = default;
};

struct OutlineSnap {
  std::vector<SnapLine> lines;  // the x line, then the y line
  units::Length dx = 0;
  units::Length dy = 0;
  SnapKind kind = SnapKind::none;

  bool operator==(const OutlineSnap&) const = default;
};

struct PointSnap {
  std::vector<SnapLine> lines;  // x line, y line, diagonal; at most three
  geom::PlanPoint point;
  SnapKind kind = SnapKind::none;

  bool operator==(const PointSnap&) const = default;
};

struct WallSnap {
  std::optional<SnapLine> line;
  units::Length position = 0;
  SnapKind kind = SnapKind::none;

  bool operator==(const WallSnap&) const = default;
};

// Every corner and square wall of the rooms of the groups the filter lets
// through, the left-out room passed over: outline, holes, then closets and
// closet doorways. Slanted walls and walls of no length give none.
SnapCandidates collect_snap_walls(std::span<const PlanGroup> groups, const GroupFilter& filter,
                                  const std::optional<RoomRef>& leave_out);

// The nearest line to the coordinate within |reach| (a candidate at the
// reach counts): the walls first, then the corners as walls of no length;
// a later one wins only when strictly nearer, so a wall wins a tie.
std::optional<SnapWall> nearest_snap_wall(std::span<const SnapWall> walls,
                                          std::span<const SnapWall> corners,
                                          units::Length coordinate, units::Length reach);

// The offset of an outline moved by (dx, dy), each axis snapped by the
// moved corner nearest a line (the earlier corner on a tie), else rounded
// through the first corner. An outline with no corners keeps the offset.
OutlineSnap snap_moved_outline(const Plan& plan, const RoomRef& leave_out,
                               std::span<const geom::PlanPoint> corners, units::Length dx,
                               units::Length dy, units::Length reach, const GroupFilter& filter);

// A point: another room's corner within the square reach first; else per
// axis a wall line, or an anchor's coordinate; then 45-degree lines through
// the anchors for a free axis; else whole inches. Unplaced sections never
// attract.
PointSnap snap_point_to_plan(const Plan& plan, const std::optional<RoomRef>& leave_out,
                             units::Length x, units::Length y, units::Length reach,
                             std::span<const geom::PlanPoint> anchors);

// A straight wall from (x1, y1) to (x2, y2) dragged to `position` (its x
// when upright, else its y): onto a wall line or a corner's coordinate
// (the corner only when strictly nearer), else whole inches.
WallSnap snap_dragged_wall(const Plan& plan, const std::optional<RoomRef>& leave_out,
                           units::Length x1, units::Length y1, units::Length x2, units::Length y2,
                           units::Length position, units::Length reach);

}  // namespace plyfold::plan::snap
