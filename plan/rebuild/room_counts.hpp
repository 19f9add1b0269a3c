#pragma once
// The plan's rooms and flights of stairs counted, overall and per product
// of the job, and such counts in words ("2 rooms and 1 flight"). The floor
// rows, the product editor and library, the job panel and the commands all
// count through here, so their numbers agree.
//
// A plan room is a flight when the plan holds stairs for it; the measured
// flights the plan lists count too, once each. Ids compare byte for byte.
// Nothing is kept between calls; interface thread only, like the editor.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/rebuild/editor.hpp"

namespace plyfold::plan {
inline namespace rebuild {

struct PlanItem {
  std::string id;
  bool flight = false;

  bool operator==(const PlanItem&) const = default;
};

struct RoomsAndFlights {
  std::uint64_t rooms = 0;
  std::uint64_t flights = 0;

  bool operator==(const RoomsAndFlights&) const = default;
};

// Rooms and flights counted, with those whose carpet is turned off counted
// apart (only when asked for).
struct RoomFlightCount {
  std::uint64_t rooms = 0;
  std::uint64_t flights = 0;
  std::uint64_t carpet_off = 0;

  bool operator==(const RoomFlightCount&) const = default;
};

struct PickedRoomsSummary {
  std::vector<std::string> names;  // one per picked id
  std::vector<bool> flight_flags;  // one per picked id
  std::uint64_t rooms = 0;
  std::uint64_t flights = 0;

  bool operator==(const PickedRoomsSummary&) const = default;
};

// Every group's rooms in plan order, then the measured flights no room of
// the plan already stands for.
std::vector<PlanItem> plan_room_list(const PlanEditor& editor);

// The first plan room with the id decides; else a measured flight's id.
bool is_flight_id(const PlanEditor& editor, std::string_view id);

PickedRoomsSummary picked_rooms_summary(const PlanEditor& editor, std::span<const std::string> ids);

// The plan's rooms and flights. Those whose layout entry turns carpet off
// are left out, or, with `include_carpet_off`, counted and also counted in
// `carpet_off`.
RoomFlightCount count_rooms_and_flights(const PlanEditor& editor, bool include_carpet_off);

// One pair per product of the job in list order, at least one (the first
// stands for the main carpet when the list is empty): each room counts for
// the product it is laid with; a room left without a product counts for
// none.
std::vector<RoomsAndFlights> room_and_flight_counts_per_product(const PlanEditor& editor);

// As above, but a room whose carpet is turned off stays only in a hard
// surface's count.
std::vector<RoomsAndFlights> counted_rooms_per_product(const PlanEditor& editor);

// The carpet-off rooms and flights on the product at the index; 0 past the
// list.
std::uint64_t carpet_off_rooms_of_product(const PlanEditor& editor, std::size_t product);

// "1 room", "2 rooms and 1 flight", "2 flights"; "0 rooms" for none.
std::string rooms_and_flights_text(std::uint64_t rooms, std::uint64_t flights);
// The same joined by a comma: "2 rooms, 1 flight".
std::string rooms_flights_list_text(std::uint64_t rooms, std::uint64_t flights);

}  // namespace rebuild
}  // namespace plyfold::plan
