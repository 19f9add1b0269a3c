/*
 * Both queries work from their arguments alone and keep no state.
 */
#include "solve/exact_queries.hpp"

#include "solve/distance.hpp"

namespace plyfold::solve {

std::optional<units::Length> point_distance(units::Length x1, units::Length y1, units::Length x2,
                                            units::Length y2) {
  return rounded_distance(abs_difference(x2, x1), abs_difference(y2, y1));
}

std::optional<std::string> opening_carpet_edge(const job::Room& room, std::size_t opening) {
  if (!room.openings || opening >= room.openings->size()) return std::nullopt;
  // Points into the opening itself; the callers below copy the string before returning it.
  const auto single_mark = [](const job::Opening& o) -> const std::string* {
    return o.edge ? o.edge->as_name() : nullptr;
  };
  const job::Opening& asked = (*room.openings)[opening];
  if (const std::string* own = single_mark(asked)) return *own;
  // The scan visits the asked opening again, harmlessly, since it has no single mark by now. With
  // several marked openings on the wall, list order decides.
  for (const job::Opening& other : *room.openings) {
    if (other.wall != asked.wall) continue;
    if (const std::string* mark = single_mark(other)) return *mark;
  }
  return std::nullopt;
}

}  // namespace plyfold::solve
