/*
 * Both public texts go through one joiner and differ only in what stands between the two parts.
 */
#include "app/props/rooms_flights_words.hpp"

#include <string_view>

namespace plyfold::app::props {

namespace {

std::string counted(std::uint64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string joined(std::uint64_t rooms, std::uint64_t flights, std::string_view between) {
  const std::string room_part = counted(rooms, "room", "rooms");
  // Flights are tested before rooms, so 0 and 0 stops here with the room wording, while 0 rooms
  // and 2 flights goes on to "2 flights".
  if (flights == 0) return room_part;
  const std::string flight_part = counted(flights, "flight", "flights");
  if (rooms == 0) return flight_part;
  return room_part + std::string(between) + flight_part;
}

}  // namespace

std::string rooms_and_flights_text(std::uint64_t rooms, std::uint64_t flights) {
  return joined(rooms, flights, " and ");
}

std::string rooms_flights_list_text(std::uint64_t rooms, std::uint64_t flights) {
  return joined(rooms, flights, ", ");
}

}  // namespace plyfold::app::props
