/*
 * Filters and shifts small job lists for the editor's actions. The start removals rewrite the
 * caller's vector, the id filters look each id up in the job, and the furniture copies come in by
 * value and go back changed.
 */
#include "plan/edit/facts/list_edits.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

void remove_room_starts(std::vector<job::Start>& starts, std::string_view room) {
  std::erase_if(starts, [&](const job::Start& s) { return s.room == room; });
}

// `keep` counts in the list as passed in, so the loop goes by index. With rooms A, B, A, A and
// keep 2, B and the second A remain; a `keep` past the end drops all of the room's starts.
void keep_one_start(std::vector<job::Start>& starts, std::string_view room, std::size_t keep) {
  std::vector<job::Start> kept;
  kept.reserve(starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i)
    if (i == keep || starts[i].room != room) kept.push_back(std::move(starts[i]));
  starts = std::move(kept);
}

void drawn_room_ids(std::vector<std::string>& out, std::span<const std::string> ids,
                    const job::Job& job) {
  for (const std::string& id : ids)
    if (job::find_drawn_room(job, id)) out.push_back(id);
}

bool room_has_furniture(const job::Job& job, std::string_view room) {
  return !job::furniture_in_room(job, room).empty();
}

std::vector<std::string> rooms_with_furniture(std::span<const std::string> ids,
                                              const job::Job& job) {
  std::vector<std::string> out;
  for (const std::string& id : ids)
    if (room_has_furniture(job, id)) out.push_back(id);
  return out;
}

std::vector<job::PlacedFurniture> shift_duplicate_furniture(
    std::vector<job::PlacedFurniture> copies) {
  for (job::PlacedFurniture& piece : copies) {
    // A copy at (100, 50) lands at (292, -142).
    piece.at.x = base::saturating_add(piece.at.x, 192);
    piece.at.y = base::saturating_sub(piece.at.y, 192);
  }
  return copies;
}

}  // namespace facts
}  // namespace plyfold::plan::edit
