#pragma once
// The Split tool's pointer snapping on the room being cut: once the first
// point is placed it is the anchor, and the pointer runs along the nearest
// of eight directions from it (onto a wall where that line meets one);
// else the pointer jumps to one of the room's corners, else to the nearest
// point of its walls, else it rounds to whole inches counted from the
// plan's centre. The walls are the edges of the outline, the holes and
// the closet outlines; closet doorways are floor, not walls, and give
// none. Reach is a square of |tolerance| around the pointer, a candidate at
// its edge counting; ties go to the first in ring order. All exact
// integer work; sums saturate. Pure; interface thread by use, any thread
// by nature.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/snap/snapping.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// The eight directions in the order they are tried.
inline constexpr PlanVector compass_directions[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                                     {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// The snapped point, its kind and the line that shows why.
PointSnap snap_to_room_edges(const Plan& plan, const RoomRef& room, units::Length x,
                             units::Length y, const std::optional<geom::PlanPoint>& anchor,
                             units::Length tolerance, bool free);

// The room's wall edges, each ring closed, edges of no length left out.
std::vector<PointPair> shape_wall_segments(const PlanRoom& room);

// Of `best` and the directions after it, the one at the smallest angle to
// v among those with a positive dot product; the earlier on a tie.
PlanVector best_aligned_direction(std::span<const PlanVector> rest, PlanVector best, PlanVector v);

// A candidate with its Manhattan distance to the pointer, and the edge to
// highlight when there is one.
struct EdgeCandidate {
  base::u128 distance = 0;
  geom::PlanPoint point;
  std::optional<PointPair> edge;

  bool operator==(const EdgeCandidate&) const = default;
};

// The nearest start corner within reach, from the best so far.
std::optional<EdgeCandidate> nearest_corner_in_reach(std::span<const PointPair> segments,
                                                     geom::PlanPoint pointer, units::Length reach,
                                                     std::optional<EdgeCandidate> best);
// The nearest wall point within reach: a square wall takes the rounded
// pointer clamped to its ends, a slanted one the foot of the exact
// pointer, truncated.
std::optional<EdgeCandidate> nearest_wall_point_in_reach(std::span<const PointPair> segments,
                                                         geom::PlanPoint pointer,
                                                         geom::PlanPoint rounded,
                                                         units::Length reach,
                                                         std::optional<EdgeCandidate> best);
// Where the line from the anchor along the direction meets an edge near
// the pointer (whole steps of the direction, never the anchor itself).
std::optional<EdgeCandidate> guide_line_wall_crossing(std::span<const PointPair> segments,
                                                      geom::PlanPoint anchor, PlanVector direction,
                                                      geom::PlanPoint pointer, units::Length reach,
                                                      std::optional<EdgeCandidate> best);
// The point of guide_line_wall_crossing alone.
std::optional<geom::PlanPoint> nearest_crossing(std::span<const PointPair> edges,
                                                geom::PlanPoint anchor, PlanVector direction,
                                                geom::PlanPoint pointer, units::Length tolerance);

}  // namespace plyfold::plan::snap
