#pragma once
// The tests of a drawn room's holes: a hole is good when it is a
// clean ring lying strictly inside the outline and strictly outside every
// other hole, touching none of them. The plan's rebuild runs them on open
// and after every edit, so a room of thousands of holes is tested with one
// sweep over the walls of the outline and all holes together.
#include <cstddef>
#include <optional>
#include <vector>

#include "geom/point.hpp"

namespace plyfold::solve {

// Whether hole h is good, one pair of walls at a time: its own
// walls by ring_crossings, then ring by ring (the outline, then every other
// hole in order) every wall of the hole against every wall of that ring,
// and whether the hole's first corner lies inside it. Nothing when a
// product leaves 128 bits before an answer is found. Checking only the
// first corner is enough once no walls meet; a hole around another is
// caught when the inner one is tested. The work grows with the hole's
// corners times everyone else's.
std::optional<bool> hole_is_good(const std::vector<geom::PlanPoint>& outline,
                                 const std::vector<std::vector<geom::PlanPoint>>& holes,
                                 std::size_t h);

// The first hole before `limit` (in the room's order) that hole_is_good
// does not find good, with what it answers for that hole: false, or
// nothing when too big to tell. {limit, true} when every one is good (a
// limit past the holes counts as their number).
struct FirstBadHole {
  std::size_t hole = 0;
  std::optional<bool> good;

  bool operator==(const FirstBadHole&) const = default;
};

// The same answers as hole_is_good for each hole in turn. Within the sweep
// bound (within_sweep_bound, solve/sweep.hpp), where no test can be too big
// and a hole's answer is the same whichever test fails first: the holes'
// own walls by ring_crossings; the walls of the outline and all holes in
// one sweep along x, each wall tried only against open walls of other
// rings whose y ranges meet its own (and only while one of the two holes
// may still be the first one not good); the holes' first corners against
// the outline in one winding pass; and each first corner only against the
// holes whose boxes hold it. O(n log n) for n corners in all, plus the
// pairs of walls of two rings whose boxes overlap and of a first corner and
// a hole's box holding it. Beyond the bound, hole_is_good for each hole.
FirstBadHole first_hole_not_good(const std::vector<geom::PlanPoint>& outline,
                                 const std::vector<std::vector<geom::PlanPoint>>& holes,
                                 std::size_t limit);

}  // namespace plyfold::solve
