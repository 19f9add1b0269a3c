#pragma once
// Whether a run of corners makes walls a room can have: no wall of no
// length, none turning straight back over the one before, and no two
// walls crossing, touching or overlapping. Exact in 128 bits; a product
// that does not fit cannot tell, which every caller takes as no. Pure and
// allocation-free; any thread.
#include <cstdint>
#include <span>

#include "geom/point.hpp"

namespace plyfold::plan::walls {

enum class PathCheck : std::uint8_t { no = 0, yes = 1, cannot_tell = 2 };

// A closed path has a wall from its last corner back to its first.
PathCheck path_is_simple(std::span<const geom::PlanPoint> corners, bool closed);

}  // namespace plyfold::plan::walls
