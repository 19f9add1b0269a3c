/*
 * Works out where an opening lands on a new wall by projecting one end of the old wall onto it and
 * adding the old distance. The fitted distance stands in whenever that result can't be relied on.
 */
#include "plan/merge/opening_ends.hpp"

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "plan/rooms/doors.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::plan::merge {

using base::saturating_add;
using base::saturating_sub;
using units::Length;

Length distance_on_new_wall(std::span<const geom::PlanPoint> outline, std::size_t wall,
                            geom::PlanPoint a, geom::PlanPoint b, Length from, Length width,
                            Length fitted) {
  if (wall >= outline.size()) return fitted;
  const geom::PlanPoint s = outline[wall];
  const geom::PlanPoint e = outline[(wall + 1) % outline.size()];
  // Past 128 bits the walls are taken to run the same way.
  const auto dx = base::checked_mul128(base::i128{e.x} - s.x, base::i128{b.x} - a.x);
  const auto dy = base::checked_mul128(base::i128{e.y} - s.y, base::i128{b.y} - a.y);
  const auto dot = dx && dy ? base::checked_add128(*dx, *dy) : std::nullopt;
  Length d = 0;
  if (!dot || *dot > 0) {
    d = saturating_add(from, distance_along_segment(s, e, a));
  } else {
    // On a wall running the other way, distances count from b: an old wall 160 long with a 48 wide
    // opening at 20 leaves 92 beyond it.
    const Length old_length = solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
    d = saturating_add(distance_along_segment(s, e, b),
                       saturating_sub(saturating_sub(old_length, from), width));
  }
  if (d < 0) return fitted;
  const Length new_length = solve::point_distance(s.x, s.y, e.x, e.y).value_or(0);
  const Length off = saturating_sub(fitted, d);
  // With 92 worked out, a fitted 93 gives 92 but a fitted 95 stays 95.
  if (off > 1 || off < -1 || saturating_sub(new_length, width) < d) return fitted;
  return d;
}

}  // namespace plyfold::plan::merge
