#pragma once
// The plain answers of the read-only host entries that the menus and the
// ribbon ask of the services above the commands: the job's open review
// items and stopping problems, rooms and flights counted, and why Align
// can't move a picked room. Plain data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "plan/refusal.hpp"
#include "plan/room_counts.hpp"

namespace plyfold::app::commands {

struct JobProgressNow {
  std::uint64_t open_items = 0;         // review items still open
  std::uint64_t stopping_problems = 0;  // problems that stop the plan
  friend bool operator==(const JobProgressNow&, const JobProgressNow&) = default;
};

using RoomsAndFlights = plan::RoomsAndFlights;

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
