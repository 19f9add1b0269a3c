#pragma once
// Counts of rooms and flights of stairs in words: "1 room", "3 rooms",
// "2 flights", "2 rooms and 1 flight"; the list form joins the two with a
// comma. Zero of both reads "0 rooms".
//
// Pure; any thread.
#include <cstdint>
#include <string>

namespace plyfold::app::props {

std::string rooms_and_flights_text(std::uint64_t rooms, std::uint64_t flights);
std::string rooms_flights_list_text(std::uint64_t rooms, std::uint64_t flights);

}  // namespace plyfold::app::props
