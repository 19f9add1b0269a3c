#pragma once
// What the measurement solver hands on: a whole job solved (every measured
// room and flight) or failed (only problems). Plain values that refer to
// nothing in the job they came from.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "geom/point.hpp"
#include "solve/assumption.hpp"
#include "solve/placed_closet.hpp"
#include "solve/problem.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// A wall that an on mark lies along.
struct OnMarkWall {
  std::string mark;
  std::uint64_t from_corner = 0;
  std::uint64_t to_corner = 0;  // from_corner + 1, wrapping to 0
  units::Length length = 0;
  bool operator==(const OnMarkWall&) const = default;
};

// How far the floor runs into one doorway.
struct DoorwayRun {
  std::uint64_t opening = 0;
  units::Length run = 0;
  bool operator==(const DoorwayRun&) const = default;
};

// One measured room worked out, in the job's own coordinates.
struct SolvedRoom {
  std::string section;
  std::string name;
  std::string start_point;  // empty when the numbers named none
  std::vector<geom::PlanPoint> outline;
  std::vector<PlacedCloset> closets;
  std::vector<OnMarkWall> on_walls;  // by (from_corner, to_corner), stable
  std::vector<DoorwayRun> doorway_runs;
  std::vector<Assumption> assumptions;
  std::optional<std::string> id;
  units::Area floor_area = 0;
  units::Area outline_area = 0;
  units::Length perimeter = 0;
  units::Length perimeter_less_openings = 0;
  bool operator==(const SolvedRoom&) const = default;
};

// One flight of stairs worked out.
struct SolvedFlight {
  std::string section;  // empty for a drawn flight
  std::string id;
  units::Length width = 0;
  units::Length step = 0;
  units::Length run = 0;
  units::Area area = 0;
  units::Area foot_area = 0;  // a one-foot run per step
  units::Length top_riser_used = 0;
  std::uint32_t steps = 0;
  bool add_riser = false;
  bool operator==(const SolvedFlight&) const = default;
};

struct SolveSuccess {
  std::vector<SolvedRoom> rooms;
  std::vector<SolvedFlight> flights;
  bool operator==(const SolveSuccess&) const = default;
};

struct SolveFailure {
  std::vector<SolveProblem> problems;  // never empty
  bool operator==(const SolveFailure&) const = default;
};

struct SolvedJob {
  std::variant<SolveSuccess, SolveFailure> result;

  bool solved() const { return std::holds_alternative<SolveSuccess>(result); }
  // Null when the job is the other way.
  const SolveSuccess* success() const { return std::get_if<SolveSuccess>(&result); }
  const SolveFailure* failure() const { return std::get_if<SolveFailure>(&result); }
  bool operator==(const SolvedJob&) const = default;
};

}  // namespace plyfold::solve
