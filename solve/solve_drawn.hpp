#pragma once
// Rooms and stairs drawn on the plan, worked out: their corners are plain
// lengths already, so this only checks and measures them, places the doors
// that fit their walls and cuts a drawn flight. Refusals are the job's own
// problem records, listed with the plan; a door that does not fit is a
// warning and the room still solves.
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/checks/problems.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "job/sheet.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// A door placed on a wall of a drawn room.
struct SolvedDrawnDoor {
  std::optional<units::Length> into;  // how far the new floor runs in, 0 or more
  std::optional<std::string> to;
  std::optional<job::Threshold> exterior;
  std::optional<job::Heights> heights;
  std::uint64_t index = 0;  // in the drawn room's own list of doors
  std::uint64_t wall = 0;   // runs from this corner to the next, wrapping
  units::Length from_corner = 0;
  units::Length width = 0;
  units::Length doorway_run = 0;
  job::DoorKind kind = job::DoorKind::door;
  bool operator==(const SolvedDrawnDoor&) const = default;
};

struct SolvedDrawnRoom {
  std::string id;
  std::string name;
  std::string measured_by;
  std::vector<geom::PlanPoint> corners;             // as drawn, never re-oriented
  std::vector<std::vector<geom::PlanPoint>> holes;  // as drawn
  std::vector<SolvedDrawnDoor> doors;               // those that fit, in the room's order
  std::vector<job::JobProblem> warnings;            // one per door that does not fit
  std::optional<SolvedFlight> flight;               // drawn stairs only
  units::Area area = 0;                             // outline less holes
  units::Length perimeter = 0;                      // every wall of outline and holes
  bool operator==(const SolvedDrawnRoom&) const = default;
};

using DrawnRoomSolve = std::expected<SolvedDrawnRoom, std::vector<job::JobProblem>>;

// Fails with exactly the reader's problems when a number does not read.
DrawnRoomSolve solve_room(const job::DrawnRoom& room, const job::ResolvedSettings& settings);
// With every setting at its built-in default: the test an edit of a drawn
// room must pass.
DrawnRoomSolve solve_room_with_defaults(const job::DrawnRoom& room);

struct SolvedDrawnRooms {
  std::vector<SolvedDrawnRoom> rooms;     // in job order
  std::vector<job::JobProblem> problems;  // the job check's first
  bool operator==(const SolvedDrawnRooms&) const = default;
};

// Every drawn room of the job whose id no measured room, measured flight
// or earlier drawn room has taken.
SolvedDrawnRooms solve_drawn_rooms(const job::Job& job, const job::ResolvedSettings& settings);

struct BoxSides {
  units::Length first = 0;   // corner 0 to corner 1
  units::Length second = 0;  // corner 1 to corner 2
  bool operator==(const BoxSides&) const = default;
};

// For four corners whose walls run alternately across and along, none of
// them of no length; nothing for any other ring.
std::optional<BoxSides> box_sides(std::span<const geom::PlanPoint> ring);

// Nothing when a wall is too long to measure or the sum overflows.
std::optional<units::Length> rings_perimeter(
    const std::vector<geom::PlanPoint>& outline,
    const std::vector<std::vector<geom::PlanPoint>>& holes);

}  // namespace plyfold::solve
