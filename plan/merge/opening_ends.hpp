#pragma once
// Where a door or window that stood on a wall of an old outline goes on
// the wall of a new outline it was fitted to: its distance from the new
// wall's first corner worked out from the old wall, so that an opening
// whose wall only grew or kept its place keeps its exact spot, with the
// fitting's own distance as the fallback when the two disagree, and
// whether the opening laid there still has its old ends.
//
// Thread rule: pure functions; any thread.
#include <cstddef>
#include <span>

#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/walls/wall_removal.hpp"
#include "units/length.hpp"

namespace plyfold::plan::merge {

// The distance from the first corner of wall `wall` of `outline` for an
// opening `from` along the old wall a-b, `width` wide, that the fitting
// put at `fitted`: the old wall's start (or, when the walls run opposite
// ways, its far end less the opening) projected onto the new wall, plus
// the old distance. `fitted` when that is negative, more than a sixteenth
// from `fitted`, or leaves the opening past the wall's end.
units::Length distance_on_new_wall(std::span<const geom::PlanPoint> outline, std::size_t wall,
                                   geom::PlanPoint a, geom::PlanPoint b, units::Length from,
                                   units::Length width, units::Length fitted);

// Whether the opening laid `from` along wall `wall`, `width` wide, has the
// ends it had before, in either order. It is the very check wall removal
// makes of the doors it carries, so the two stay one.
inline bool same_opening_ends(std::span<const geom::PlanPoint> outline, std::size_t wall,
                              units::Length from, units::Length width, PointPair ends) {
  return walls::door_ends_unmoved(outline, wall, from, width, ends);
}

}  // namespace plyfold::plan::merge
