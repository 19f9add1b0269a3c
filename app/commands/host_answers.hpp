#pragma once
// The plain answers of the read-only host entries that the menus and the
// ribbon ask of the services above the commands: rooms and flights counted, and why Align
// can't move a picked room. Plain data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "plan/model/refusal.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::commands {

using RoomsAndFlights = plan::RoomsAndFlights;

// Of the quote's copy rows, how many are ticked off and how many have a
// value to copy.
struct QuoteRowsCount {
  std::uint64_t ticked = 0;
  std::uint64_t with_value = 0;
  friend bool operator==(const QuoteRowsCount&, const QuoteRowsCount&) = default;
};

// Why Align leaves a room where it is: a room not drawn here, or a refusal.
struct AlignRefusal {
  enum class Kind : std::uint8_t { NotDrawn = 0, Refused = 1 };
  Kind kind = Kind::NotDrawn;
  std::string room;
  plan::RefusalCode code = plan::RefusalCode::nothing_to_do;  // Refused only
  friend bool operator==(const AlignRefusal&, const AlignRefusal&) = default;
};

// A door of the plan: its group, its room in the group and its place in
// that room's doors.
struct OpeningAt {
  std::size_t group = 0, room = 0, door = 0;
  friend bool operator==(const OpeningAt&, const OpeningAt&) = default;
};

}  // namespace plyfold::app::commands
