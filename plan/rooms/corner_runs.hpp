#pragma once
// Small exact routines the plan's edits share: a run of an outline's
// corners walked backwards and mirrored (so that a flipped outline keeps
// its turning direction), the extent of a wall's points along its line,
// the rewrite of the job's saved spots for one door, and the room a
// changed floor runs into. Pure functions; any thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "job/placement.hpp"
#include "plan/model/door.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
inline namespace rooms {

// Corners (n - k) mod n for k in [start, end), each mirrored across the
// middle of the box: in x, or in y when `in_y` is set. Empty when end is
// not above start or the ring has no corners.
std::vector<geom::PlanPoint> reversed_corner_run(std::span<const geom::PlanPoint> ring,
                                                 std::size_t start, std::size_t end,
                                                 const geom::PlanBox& box, bool in_y);
// The lowest and highest positions along the line (a point and a
// direction in 1/1024 units) of every point of `a`, and of each point of
// `b` no farther from the line than the farthest of `a` plus a sixteenth.
// Nothing when `a` is empty.
std::optional<AlongSpan> run_along_line(geom::PlanPoint at, PlanVector direction,
                                        std::span<const geom::PlanPoint> a,
                                        std::span<const geom::PlanPoint> b);
// The list with the entry at `index` replaced and every other entry for
// the same room and opening dropped.
std::vector<job::PlacedDoor> replace_placed_door(std::span<const job::PlacedDoor> doors,
                                                 std::size_t index, job::PlacedDoor entry,
                                                 const std::string& room_id, std::uint64_t opening);
// The room, when it is not one of the listed ids and its floor shares
// area with the shape; touching along an edge does not count.
std::optional<PlanRoom> rooms_overlapping_floor(const PlanRoom& room,
                                                std::span<const std::string> ids,
                                                const geom::Shape& shape);

}  // namespace rooms
}  // namespace plyfold::plan
