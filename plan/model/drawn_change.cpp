/*
 * Overwrites one drawn room where it stands, so it keeps its index and the rest of the list is
 * untouched.
 */
#include "plan/model/drawn_change.hpp"

#include <utility>

#include "job/checks/lookup.hpp"

namespace plyfold::plan {
inline namespace model {

void replace_drawn_room(job::Job& job, std::string_view id, job::DrawnRoom room) {
  const std::optional<std::size_t> index = job::find_drawn_room(job, id);
  if (!index) return;
  (*job.drawn)[*index] = std::move(room);
}

}  // namespace model
}  // namespace plyfold::plan
