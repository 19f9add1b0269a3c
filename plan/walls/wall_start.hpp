#pragma once
// Where a room drawn wall by wall may start: in free floor, or on the outer
// face of another room's wall at a typed distance from one of its corners,
// never inside a room or a wall's thickness. Also the words for where a
// start sits, and the step of a room's start to its next corner. Points
// are in the snapping set's frame. Pure; any thread.
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/by_wall_drawing.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// A drawing holding the one corner, the set moved into it; or the refusal
// for the room the point is in.
std::expected<ByWallDrawing, std::string> start_at_point(std::vector<snap::SnapRoom> set,
                                                         geom::PlanPoint point);
// The start on the wall's outer face `distance` from its nearer corner,
// or the refusal: a wall that is not square, a distance past either end.
std::expected<geom::PlanPoint, std::string> typed_start_on_wall(const snap::RoomOnWall& wall,
                                                                units::Length distance);
// A start snapped to the end of a wall's outer face, in line with the
// wall's corner, taken out to where that face meets the other wall's at
// the corner: a room drawn from there along either wall meets neither
// wall's thickness. Every other snap comes back as it was.
snap::WallFaceSnap start_snap_at_corner(std::span<const snap::SnapRoom> set,
                                        snap::WallFaceSnap snap);
// "past Den's wall (4")", "on Den's corner", "on Den's wall".
std::string start_point_place_text(const snap::RoomOnWall& wall);
// The panel's sentence for the same place.
std::string start_place_sentence(const snap::RoomOnWall& wall);
// "Inside Den", "In Den's wall (4")".
std::string point_place_text(const snap::ContainingRoom& room);
std::string start_refusal_text(const snap::ContainingRoom& room);
// The outline corner the room's start moves to next, or nothing.
std::optional<std::size_t> step_start_corner_index(const Plan& plan, RoomRef ref);

}  // namespace plyfold::plan::walls
