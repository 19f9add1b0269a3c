/*
 * Hands each comparison to the records' own equality, so a field that operator leaves out would go
 * unnoticed here too.
 */
#include "job/checks/compare.hpp"

#include <algorithm>

namespace plyfold::job {
inline namespace checks {

bool drawn_room_differs(const DrawnRoom& a, const DrawnRoom& b) { return !(a == b); }

bool section_eq(const Section& a, const Section& b) { return a == b; }

bool open_wall_listed(std::span<const OpenWall> list, const OpenWall& wall) {
  return std::ranges::find(list, wall) != list.end();
}

}  // namespace checks
}  // namespace plyfold::job
