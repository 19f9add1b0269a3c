/*
 * Answers questions about measured rooms and flights: how wide an opening is, how a flight's steps
 * read, which flights can be worked out, and which placed doors run past their walls. The door
 * test takes its widths from opening_width and its walls from the solved outlines, so it needs the
 * solved rooms beside the job. solved_flights needs the job alone and gives flights even where
 * solve_job fails over a room.
 */
#include "solve/solved_queries.hpp"

#include <variant>

#include "base/arith.hpp"
#include "job/checks/placement_read.hpp"
#include "solve/exact_queries.hpp"
#include "solve/flight.hpp"

namespace plyfold::solve {

// index must be the opening's position in its own room's list, because the assumptions name
// openings by it.
units::Length opening_width(const job::Opening& opening, const SolvedRoom& room,
                            std::uint64_t index) {
  if (opening.width) {
    // A written width that does not parse falls through to the assumed one, then to the fallback,
    // as if none were written.
    if (const auto written = units::parse_length(*opening.width)) return *written;
  }
  for (const Assumption& a : room.assumptions) {
    const auto* assumed = std::get_if<assumption::door_width_assumed>(&a);
    if (assumed && assumed->opening == index) return assumed->width;
  }
  return opening.double_door.value_or(false) ? fallback_double_door_width : fallback_door_width;
}

std::string flight_steps_text(const SolvedFlight& flight) {
  std::string text = std::to_string(flight.steps) + " steps";
  if (flight.top_riser_used > 0)
    text += " + top riser " + units::length_text(flight.top_riser_used);
  return text;
}

std::vector<SolvedFlight> solved_flights(const job::Job& job,
                                         const job::ResolvedSettings& settings) {
  std::vector<SolvedFlight> out;
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      // A flight that can't be worked out is left out without a word, so positions here need not
      // match the job's list.
      if (auto solved = solve_flight(section.id, flight, settings.step_cut))
        out.push_back(std::move(*solved));
    }
  }
  return out;
}

std::vector<job::JobProblem> placed_door_problems(const job::Job& job,
                                                  const std::vector<SolvedRoom>& rooms) {
  std::vector<job::JobProblem> problems = job::placement_problems(job);
  std::vector<std::size_t> first_room;
  std::size_t count = 0;
  for (const job::Section& section : job.sections) {
    // Sections of 3, 0 and 2 rooms give 0, 3 and 3, so room 1 of the last section is at 4 in
    // rooms. This holds only while rooms has every room in sheet order.
    first_room.push_back(count);
    count += section.rooms.size();
  }
  for (const job::UsableDoor& door : job::placed_doors(job)) {
    if (door.section_position >= job.sections.size()) continue;
    const job::Section& section = job.sections[door.section_position];
    if (door.room_position >= section.rooms.size()) continue;
    const job::Room& room = section.rooms[door.room_position];
    const std::size_t at = first_room[door.section_position] + door.room_position;
    // A shorter or empty list of rooms skips the doors it doesn't reach; the placement problems
    // are still returned.
    if (at >= rooms.size()) continue;
    const SolvedRoom& solved = rooms[at];
    if (!room.openings || door.opening_position >= room.openings->size()) continue;
    const job::Opening& opening = (*room.openings)[door.opening_position];
    if (opening.wall.from >= solved.outline.size() || opening.wall.to >= solved.outline.size())
      continue;
    const geom::PlanPoint& a = solved.outline[opening.wall.from];
    const geom::PlanPoint& b = solved.outline[opening.wall.to];
    const auto wall = point_distance(a.x, a.y, b.x, b.y);
    if (!wall) continue;
    const units::Length width = opening_width(opening, solved, door.opening_position);
    // A door may end exactly at the corner: from 100 with width 92 fits a wall of 192 but not one
    // of 191. The saturating sum stays at the limit where a plain one would overflow.
    if (*wall < base::saturating_add(door.from_corner, width)) {
      problems.push_back(job::problem::DoorPastWallMoved{door.room, door.opening_position,
                                                         door.from_corner, width, *wall});
    }
  }
  return problems;
}

}  // namespace plyfold::solve
