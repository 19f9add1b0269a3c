#pragma once
// A measured room as the plan shows it: the solver's outline turned the way
// its section's start point grows, its names and totals in words, its
// closets, walls and windows, and a door for every opening that sits on a
// real wall, with the words that say where its width and carpet edge came
// from. Built again for every measured room after every edit.
#include <cstdint>
#include <optional>
#include <span>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/sheet.hpp"
#include "plan/model/door.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/measured_lists.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// The least and greatest of the points' distances along the direction u
// (1/1024 units) from `start`: (P - start).u / 1024, truncated toward zero,
// a distance that does not fit 64 bits counting as 0. No points give (0, 0).
AlongSpan extent_along_direction(std::span<const geom::PlanPoint> points, geom::PlanPoint start,
                                 PlanVector u);
// The same widened from a start range: no points give the range as it
// came (none for none), and the first point widens it rather than setting it.
std::optional<AlongSpan> extent_along_direction(std::span<const geom::PlanPoint> points,
                                                geom::PlanPoint start, PlanVector u,
                                                std::optional<AlongSpan> range);

// The plan's record of one measured room. `placed` holds the room's saved
// door offsets; the first entry for an opening counts, and one that no
// longer fits its wall is passed over. Never fails: an opening on a wall
// the outline does not have gets no door, and a door with no free spot on
// its wall keeps its entry without a position.
PlanRoom door_width_sources(const job::Job& job, const job::Room& room,
                            const solve::SolvedRoom& solved, std::span<const PlacedOffset> placed);

}  // namespace rooms
}  // namespace plyfold::plan
