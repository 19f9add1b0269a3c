/*
 * Both lookups stop at the first store that knows the id: once a drawn room matches, its record
 * decides, even when it holds nothing, and the list keyed by id is not consulted.
 */
#include "plan/room_details.hpp"

#include "job/lookup.hpp"

namespace plyfold::plan {

job::RoomDetails room_details_of(const job::Job& job, std::string_view room_id) {
  if (const auto index = job::find_drawn_room(job, room_id)) {
    // The index points into *job.drawn, so the dereference relies on a match implying that the
    // list is present.
    return (*job.drawn)[*index].details.value_or(job::RoomDetails{});
  }
  if (const job::PlacedDetails* placed = job::find_room_details(job, room_id)) {
    return job::details_from_placed(*placed);
  }
  return job::RoomDetails{};
}

std::optional<units::TypedThickness> stair_tread_thickness(const job::Job& job,
                                                           std::string_view room_id) {
  if (const auto index = job::find_drawn_room(job, room_id)) {
    const auto& flight = (*job.drawn)[*index].flight;
    if (!flight) return std::nullopt;
    return flight->tread_thickness;
  }
  if (const job::PlacedDetails* placed = job::find_room_details(job, room_id)) {
    return placed->tread_thickness;
  }
  return std::nullopt;
}

}  // namespace plyfold::plan
