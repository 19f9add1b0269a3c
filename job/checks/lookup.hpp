#pragma once
// Finding a job's records by the names they give each other, and reading
// the numbers that drawn rooms and flights keep as texts. Every look-up is
// a linear scan in list order that takes the first match, compares names
// byte for byte, and gives nothing for a name that points nowhere.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/job.hpp"
#include "units/length.hpp"

namespace plyfold::job {
inline namespace checks {

// Where a measured room stands: its section's position in `sections` and
// its own position in that section's `rooms`.
struct RoomPosition {
  std::size_t section = 0;
  std::size_t room = 0;
  bool operator==(const RoomPosition&) const = default;
};

// A measured room's room name: its id when it has one, else its name.
const std::string& room_id_or_name(const Room& room);

// A measured room is found by its id when it has one, else by its name.
std::optional<RoomPosition> find_measured_room(const Job& job, std::string_view name);
std::optional<std::size_t> find_drawn_room(const Job& job, std::string_view id);
bool drawn_room_has_flight(const Job& job, std::string_view id);
// Whether a section of the measure sheet has a flight with that id.
bool is_measured_flight(const Job& job, std::string_view id);
std::optional<std::size_t> find_merge(const Job& job, std::string_view id);
const Merge* merge_of_part(const Job& job, std::string_view name);
std::optional<std::uint64_t> start_corner_of(const Job& job, std::string_view name);
bool is_locked(const Job& job, std::string_view name);
// The first override of the mark only: a later one never counts.
std::optional<units::Length> mark_override(const Job& job, std::string_view section,
                                           std::string_view mark);
const PlacedDetails* find_room_details(const Job& job, std::string_view name);

struct RoomFurniture {
  std::size_t index = 0;  // position in the job's `furniture`
  Furniture furniture;
  bool operator==(const RoomFurniture&) const = default;
};
std::vector<RoomFurniture> furniture_in_room(const Job& job, std::string_view name);
PlacedFurniture placed_furniture_of(const Furniture& furniture, std::string_view room);
std::optional<std::uint32_t> job_day_number(const Job& job);

// Numbers of drawn rooms and flights: a text that does not read makes the
// whole answer nothing.
std::optional<std::vector<geom::PlanPoint>> drawn_corner_points(const DrawnRoom& room);
std::optional<std::vector<std::vector<geom::PlanPoint>>> drawn_hole_points(const DrawnRoom& room);

struct DoorSpan {
  std::uint64_t wall = 0;
  units::Length from_corner = 0;
  units::Length width = 0;
  bool operator==(const DoorSpan&) const = default;
};
std::optional<DoorSpan> drawn_door_span(const DrawnRoom& room, std::size_t door);
std::optional<units::Length> door_into_length(const DrawnDoor& door);

struct TreadRiser {
  units::Length tread = 0;
  units::Length riser = 0;
  bool operator==(const TreadRiser&) const = default;
};
std::optional<TreadRiser> flight_tread_riser(const DrawnFlight& flight);
std::optional<units::Length> drawn_top_riser(const DrawnFlight& flight);
// The riser when given, else the top riser; a riser that does not read is
// nothing even beside a good top riser.
std::optional<units::Length> flight_riser_height(const Flight& flight);

// Customer texts; first and last names are trimmed and a blank one counts
// as absent.
std::optional<std::string> customer_name_text(const Customer& customer);
std::optional<std::string> customer_sort_name(const Customer& customer);
std::optional<std::string_view> customer_first_name(const Customer& customer);
std::optional<std::string_view> customer_entry_code(const Customer& customer);
std::optional<std::string> customer_address_text(const Customer& customer);
bool customer_is_blank(const Customer& customer);

// The rooms whose floor mentions 9x9 tile, by name; an empty list when the
// tile is noted only elsewhere in the job; nothing when it is not noted.
std::optional<std::vector<std::string>> asbestos_tile_mentions(const Job& job);

}  // namespace checks
}  // namespace plyfold::job
