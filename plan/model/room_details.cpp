/*
 * Looks a room up by id among the job's drawn rooms first and falls back to its list entry, so
 * reads, writes and takes settle on the same one of the two homes. Writes to a list entry end in
 * drop_if_empty, which may erase it and so has to run last. Merging works on plain values and
 * touches no job; add_room_details and gather_room_details build on it by reading or taking
 * details, merging them, then storing or returning the result.
 */
#include "plan/model/room_details.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "job/checks/lookup.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

// The position of the room's entry in the job's list.
std::optional<std::size_t> entry_index(const job::Job& job, std::string_view room_id) {
  // An absent list and a list without the id give the same answer, so callers need a single test
  // before they index.
  if (!job.details) return std::nullopt;
  for (std::size_t i = 0; i < job.details->size(); ++i)
    if ((*job.details)[i].room == room_id) return i;
  return std::nullopt;
}

// Drops the entry when it holds nothing, and the list once it is empty.
void drop_if_empty(job::Job& job, std::size_t index) {
  // The list must be present and the index inside it, as neither is checked. Erasing moves later
  // entries down one place, so indices found before this call may no longer hold after it.
  if (!job::placed_details_empty((*job.details)[index])) return;
  job.details->erase(job.details->begin() + static_cast<std::ptrdiff_t>(index));
  if (job.details->empty()) job.details.reset();
}

// Adds in 32 bits and leaves the range to clamp_count afterwards: 60 and 50 are passed on as 110
// and come back as 99, while two unset counts add to 0 and come back unset.
std::optional<job::DetailCount> add_counts(std::optional<job::DetailCount> a,
                                           std::optional<job::DetailCount> b) {
  return job::clamp_count(std::uint32_t{job::flag_or_zero(a)} +
                          std::uint32_t{job::flag_or_zero(b)});
}

// The elements are moved one by one, so `from` keeps its length but holds moved-from values and
// should not be read again. The two must be different vectors.
template <typename T>
void append(std::vector<T>& to, std::vector<T>&& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

void merge_appliances(std::optional<job::Appliances>& first,
                      std::optional<job::Appliances>&& second) {
  // Leaving before first is given a value keeps two rooms without appliances unset instead of
  // producing an empty record.
  if (!second) return;
  if (!first) first = job::Appliances{};
  first->oven = add_counts(first->oven, second->oven);
  first->refrigerator = add_counts(first->refrigerator, second->refrigerator);
  first->washer = add_counts(first->washer, second->washer);
  first->dryer = add_counts(first->dryer, second->dryer);
  // Joined with "or" instead of added: one room's is enough, and having it in both changes
  // nothing.
  first->dishwasher = first->dishwasher || second->dishwasher;
  append(first->other, std::move(second->other));
}

void merge_fixtures(std::optional<job::Fixtures>& first, std::optional<job::Fixtures>&& second) {
  if (!second) return;
  if (!first) first = job::Fixtures{};
  first->toilet = add_counts(first->toilet, second->toilet);
  first->pedestal_sink = add_counts(first->pedestal_sink, second->pedestal_sink);
  first->laundry_tub = add_counts(first->laundry_tub, second->laundry_tub);
  first->floor_drain = add_counts(first->floor_drain, second->floor_drain);
  append(first->other, std::move(second->other));
}

}  // namespace

job::RoomDetails room_details_of(const job::Job& job, std::string_view room_id) {
  if (const auto index = job::find_drawn_room(job, room_id)) {
    return (*job.drawn)[*index].details.value_or(job::RoomDetails{});
  }
  if (const job::PlacedDetails* placed = job::find_room_details(job, room_id)) {
    return job::details_from_placed(*placed);
  }
  return job::RoomDetails{};
}

bool has_subfloor_problems(const job::Job& job, std::string_view room_id) {
  // Follows the same drawn-first rule by asking room_details_of, at the price of copying the
  // details on each call.
  return !room_details_of(job, room_id).subfloor_problems.empty();
}

void set_room_details(job::Job& job, std::string_view room_id,
                      std::optional<job::RoomDetails> details) {
  if (const auto drawn = job::find_drawn_room(job, room_id)) {
    (*job.drawn)[*drawn].details = std::move(details);
    return;
  }
  std::optional<std::size_t> index = entry_index(job, room_id);
  // placed_from_details needs an entry to write into, so one is made even for an unset value. The
  // clean-up at the end takes it away again, along with a list created just for it.
  if (!index) {
    if (!job.details) job.details.emplace();
    job.details->push_back(job::new_room_details(std::string(room_id)));
    index = job.details->size() - 1;
  }
  job::placed_from_details((*job.details)[*index], std::move(details));
  // Has to follow the write, because emptiness is judged on what the entry holds now.
  drop_if_empty(job, *index);
}

std::optional<job::RoomDetails> take_room_details(job::Job& job, std::string_view room_id) {
  if (const auto drawn = job::find_drawn_room(job, room_id)) {
    std::optional<job::RoomDetails> old = std::exchange((*job.drawn)[*drawn].details, std::nullopt);
    if (!old) return std::nullopt;
    return job::tidy_details(std::move(*old));
  }
  const std::optional<std::size_t> index = entry_index(job, room_id);
  if (!index) return std::nullopt;
  // Converts and tidies a copy, so the unset answer below is given before anything in the entry
  // has been written.
  std::optional<job::RoomDetails> taken =
      job::tidy_details(job::details_from_placed((*job.details)[*index]));
  if (!taken) return std::nullopt;
  job::placed_from_details((*job.details)[*index], std::nullopt);
  drop_if_empty(job, *index);
  return taken;
}

job::RoomDetails merge_room_details(job::RoomDetails first, job::RoomDetails second) {
  if (!first.subfloor) first.subfloor = std::move(second.subfloor);
  if (!first.wall_base) first.wall_base = std::move(second.wall_base);
  // The planks say which way they run against the joists, so they only
  // come across with the joists they were noted against.
  if (!first.joists) {
    first.joists = second.joists;
    // For example, joists only in first and planks only in second give first's joists and no
    // planks.
    if (!first.planks) first.planks = second.planks;
  }
  append(first.subfloor_problems, std::move(second.subfloor_problems));
  append(first.built_ins, std::move(second.built_ins));
  append(first.vents, std::move(second.vents));
  merge_appliances(first.appliances, std::move(second.appliances));
  merge_fixtures(first.fixtures, std::move(second.fixtures));
  return first;
}

void add_room_details(job::Job& job, std::string_view room_id,
                      std::optional<job::RoomDetails> extra) {
  // Going on without extras would still tidy the room's own details and store them again.
  if (!extra) return;
  // room_details_of gives a copy, so the merge never works on the record it is about to replace. A
  // result that tidies to nothing arrives as unset and clears the room.
  set_room_details(
      job, room_id,
      job::tidy_details(merge_room_details(room_details_of(job, room_id), std::move(*extra))));
}

std::optional<job::RoomDetails> gather_room_details(job::Job& job,
                                                    std::span<const std::string> room_ids) {
  std::optional<job::RoomDetails> gathered;
  // An id listed twice adds its details once, since the first take has already removed them;
  // counts are not doubled.
  for (const std::string& id : room_ids) {
    std::optional<job::RoomDetails> taken = take_room_details(job, id);
    if (!taken) continue;
    if (gathered) {
      gathered = merge_room_details(std::move(*gathered), std::move(*taken));
    } else {
      gathered = std::move(taken);
    }
  }
  return gathered;
}

// The thickness is kept beside the detail fields, not among them, so this looks the room up itself
// instead of asking room_details_of.
std::optional<units::TypedThickness> stair_tread_thickness(const job::Job& job,
                                                           std::string_view room_id) {
  if (const auto index = job::find_drawn_room(job, room_id)) {
    const std::optional<job::DrawnFlight>& flight = (*job.drawn)[*index].flight;
    if (!flight) return std::nullopt;
    return flight->tread_thickness;
  }
  if (const job::PlacedDetails* placed = job::find_room_details(job, room_id)) {
    return placed->tread_thickness;
  }
  return std::nullopt;
}

}  // namespace model
}  // namespace plyfold::plan
