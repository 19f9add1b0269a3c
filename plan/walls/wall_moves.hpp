#pragma once
// The outline arithmetic of moving one wall sideways and of mirroring a
// room for Flip: the plain move (the neighbouring walls stretch or tilt),
// the move of drawn rooms (a short wall is added where a neighbour ran
// straight on, and corners that meet become one), the snap that keeps a
// dragged wall from leaving a sliver behind, and which new corner came
// from which old one.
//
// Outlines are closed lists of plan points: wall i runs from corner i to
// corner (i + 1) mod n. The arithmetic is exact; what cannot be worked out
// gives the unmoved wall, or nothing where the answer says so. Nothing here
// changes the job or the plan; storing the change, with its doors, windows
// and corner numbers, is the editor's.
//
// Thread rule: pure functions; any thread may call them at once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// What a wall move made of an outline.
struct WallMove {
  std::vector<geom::PlanPoint> outline;
  // Per new corner: the old corner it (and the wall starting at it)
  // continues, none for a corner the move put in.
  std::vector<std::optional<std::uint64_t>> origins;
  // Per old corner, in old order: the new corner it now sits at.
  std::vector<std::uint64_t> corner_map;
  std::uint64_t moved_wall = 0;  // in the new outline

  bool operator==(const WallMove&) const = default;
};

// The offset a drag used and what it made.
struct WallDrag {
  units::Length dx = 0;
  units::Length dy = 0;
  WallMove move;

  bool operator==(const WallDrag&) const = default;
};

// A dragged wall snaps shut a neighbouring sliver shorter than this.
inline constexpr units::Length max_snap_reach = 48;

// The no-change move: a copy, every corner its own origin and place.
WallMove unmoved_wall(std::span<const geom::PlanPoint> corners, std::uint64_t wall);

// Wall i moved by the part of (dx, dy) across it: a vertical wall by dx, a
// horizontal one by dy, a slanted one along its normal, rounded to whole
// sixteenths with halves away from zero. Only its two corners move.
WallMove move_wall(std::span<const geom::PlanPoint> corners, std::uint64_t i, units::Length dx,
                   units::Length dy);

// The move of drawn rooms: where the wall before or after ran straight
// into the moved one, the old corner stays and a short wall joins it to
// the moved end; a moved end that lands on its neighbour becomes one
// corner with it. Corner 0 stays first.
WallMove move_wall_outline(std::span<const geom::PlanPoint> corners, std::uint64_t i,
                           units::Length dx, units::Length dy);

// Whether p1 lies on the straight run from p0 to p2 (within about a
// sixteenth, and not at its ends); nothing when the arithmetic would not
// fit.
std::optional<bool> corner_in_line(geom::PlanPoint p0, geom::PlanPoint p1, geom::PlanPoint p2);

// A corner on its neighbour, or one where the walls fold straight back.
bool has_degenerate_corner(std::span<const geom::PlanPoint> corners);

// The further offset that closes a neighbouring wall of the moved one when
// the move left it shorter than `reach` (a wall that got longer never
// snaps), first the wall before, then the wall after; nothing otherwise.
std::optional<PlanVector> short_wall_snap(std::span<const geom::PlanPoint> old_corners,
                                          const WallMove& move, units::Length reach);

// The drawn room's wall i dragged by (dx, dy): the move, snapped shut
// where it leaves a sliver (reach at most 48 sixteenths), and where that
// leaves a bad corner nudged by up to 2 sixteenths each way. Nothing when
// no offset gives a sound outline.
std::optional<WallDrag> drag_wall_outline(std::span<const geom::PlanPoint> corners, std::uint64_t i,
                                          units::Length dx, units::Length dy, units::Length reach);

// No corner was added, removed or renumbered.
bool wall_move_keeps_corners(const WallMove& move);

// The first new corner continuing old corner k.
std::optional<std::size_t> find_tagged_index(std::span<const std::optional<std::uint64_t>> origins,
                                             std::uint64_t k);
std::optional<std::size_t> find_tagged_index_ref(
    const std::vector<std::optional<std::uint64_t>>& origins, std::uint64_t k);

// The smallest box around the points; all zero for none.
geom::PlanBox corner_bounds(std::span<const geom::PlanPoint> points);

enum class FlipDirection : std::uint8_t { left_to_right = 0, top_to_bottom = 1 };

// The corners mirrored across the middle of the box and reversed, so that
// new corner k is old corner (n - k) mod n: corner 0 stays first and the
// ring keeps its turning sense.
std::vector<geom::PlanPoint> flip_corners(std::span<const geom::PlanPoint> corners,
                                          const geom::PlanBox& bounds, FlipDirection direction);

}  // namespace plyfold::plan::walls
