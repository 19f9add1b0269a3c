#pragma once
// Why a measured room or flight does not solve: one record per reason,
// worded for people by solve_problem_text. Every kind but the wrapped job
// problem and the closet wrapper names the section and the room label
// (the room's id when it has one, else its name; a flight's id).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "job/checks/problems.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

using units::Length;

// One way of working out a coordinate: the words of the reference read and
// the value it gave.
struct Reading {
  std::string ref;
  Length value = 0;
  bool operator==(const Reading&) const = default;
};

struct SolveProblem;

namespace problem {

// 0: a problem the job check found before anything was solved.
struct FromJobCheck {
  job::JobProblem problem;
  bool operator==(const FromJobCheck&) const = default;
};
// 1: two readings of one corner coordinate disagree.
struct CornerMismatch {
  std::string section, room;
  std::uint64_t corner = 0;
  job::Axis axis{};
  std::vector<Reading> readings;
  bool operator==(const CornerMismatch&) const = default;
};
// 2: the numbers count from more than one start point.
struct ManyStartPoints {
  std::string section, room;
  std::vector<std::string> ids;
  bool operator==(const ManyStartPoints&) const = default;
};
// 3: two walls of the outline cross.
struct WallsCross {
  std::string section, room;
  std::uint64_t first_from = 0, first_to = 0, second_from = 0, second_to = 0;
  bool operator==(const WallsCross&) const = default;
};
// 4: the outline has no floor area.
struct NoFloorArea {
  std::string section, room;
  bool operator==(const NoFloorArea&) const = default;
};
// 5: a door is wider than its wall.
struct DoorWiderThanWall {
  std::string section, room;
  std::uint64_t door = 0;
  Length width = 0, wall_length = 0;
  bool operator==(const DoorWiderThanWall&) const = default;
};
// 6: the doors on one wall add up to more than the wall.
struct DoorsOverfillWall {
  std::string section, room;
  std::uint64_t from_corner = 0, to_corner = 0;
  Length total = 0, wall_length = 0;
  bool operator==(const DoorsOverfillWall&) const = default;
};
// 7: a problem met while a closet was worked out.
struct InCloset {
  job::Box<SolveProblem> problem;
  std::uint64_t closet = 0;
  bool operator==(const InCloset&) const = default;
};
// 8: no wall thickness written where the closet opens.
struct ClosetNoThickness {
  std::string section, room;
  std::uint64_t closet = 0;
  bool operator==(const ClosetNoThickness&) const = default;
};
// 9: the closet's wall has different thicknesses by different numbers.
struct ClosetThicknesses {
  std::string section, room;
  std::vector<Length> thicknesses;
  std::uint64_t closet = 0;
  bool operator==(const ClosetThicknesses&) const = default;
};
// 10: the closet opens through an angled wall.
struct ClosetAngledWall {
  std::string section, room;
  std::uint64_t closet = 0;
  bool operator==(const ClosetAngledWall&) const = default;
};
// 11: the closet overlaps the room.
struct ClosetOverlapsRoom {
  std::string section, room;
  std::uint64_t closet = 0;
  bool operator==(const ClosetOverlapsRoom&) const = default;
};
// 12: two closets overlap.
struct ClosetsOverlap {
  std::string section, room;
  std::uint64_t first = 0, second = 0;
  bool operator==(const ClosetsOverlap&) const = default;
};
// 13: the closet's near side and the wall disagree.
struct ClosetNearSide {
  std::string section, room;
  std::uint64_t closet = 0;
  Length wall_line = 0, wall_puts = 0, near_side = 0;
  bool operator==(const ClosetNearSide&) const = default;
};
// 14: the closet's opening runs past the end of the room's wall.
struct ClosetOpeningPastWall {
  std::string section, room;
  std::uint64_t closet = 0;
  Length low = 0, high = 0, wall_low = 0, wall_high = 0;
  bool operator==(const ClosetOpeningPastWall&) const = default;
};
// 15: the closet's door runs past the closet.
struct ClosetDoorPastCloset {
  std::string section, room;
  std::uint64_t closet = 0;
  Length low = 0, high = 0, closet_low = 0, closet_high = 0;
  bool operator==(const ClosetDoorPastCloset&) const = default;
};
// 16: a closet door side uses a number on the wrong axis.
struct ClosetDoorWrongAxis {
  std::string section, room;
  std::string side;
  std::uint64_t closet = 0;
  job::Axis wall_axis{}, number_axis{};
  bool operator==(const ClosetDoorWrongAxis&) const = default;
};
// 17: the two ways of working out a door side disagree.
struct DoorSideMismatch {
  std::string section, room;
  std::string side;
  std::vector<Reading> readings;
  job::Axis axis{};
  bool operator==(const DoorSideMismatch&) const = default;
};
// 18: a carpet edge on an angled wall.
struct EdgeOnAngledWall {
  std::string section, room;
  std::uint64_t door = 0;
  bool operator==(const EdgeOnAngledWall&) const = default;
};
// 19: a carpet edge number that runs along its wall.
struct EdgeAlongWall {
  std::string section, room;
  bool wall_along_x = false;
  job::Axis edge_axis{};
  std::uint64_t door = 0;
  bool operator==(const EdgeAlongWall&) const = default;
};
// 20: a carpet edge inside the room.
struct EdgeInsideRoom {
  std::string section, room;
  std::string mark;
  std::uint64_t door = 0;
  bool operator==(const EdgeInsideRoom&) const = default;
};
// 21: an on mark that is not on a whole wall.
struct OnMarkOffWall {
  std::string section, room;
  std::string mark;
  bool operator==(const OnMarkOffWall&) const = default;
};
// 22: a closet that is neither bifold nor a door closet.
struct ClosetUnruled {
  std::string section, room;
  std::uint64_t closet = 0;
  bool operator==(const ClosetUnruled&) const = default;
};
// 23: a number too big to work with, or a failure with no better reason.
struct TooBig {
  std::string section, room;
  bool operator==(const TooBig&) const = default;
};

}  // namespace problem

// The alternatives in kind order: the index of the held alternative is the
// problem's kind number.
using SolveProblemKind = std::variant<
    problem::FromJobCheck, problem::CornerMismatch, problem::ManyStartPoints, problem::WallsCross,
    problem::NoFloorArea, problem::DoorWiderThanWall, problem::DoorsOverfillWall, problem::InCloset,
    problem::ClosetNoThickness, problem::ClosetThicknesses, problem::ClosetAngledWall,
    problem::ClosetOverlapsRoom, problem::ClosetsOverlap, problem::ClosetNearSide,
    problem::ClosetOpeningPastWall, problem::ClosetDoorPastCloset, problem::ClosetDoorWrongAxis,
    problem::DoorSideMismatch, problem::EdgeOnAngledWall, problem::EdgeAlongWall,
    problem::EdgeInsideRoom, problem::OnMarkOffWall, problem::ClosetUnruled, problem::TooBig>;

// A plain value: a closet problem owns its own copy of what it wraps.
struct SolveProblem {
  SolveProblemKind value;

  // Copies, moves and comparison are compiled once, in problem.cpp, as the
  // job problem's are: the variant is costly to generate in every file.
  SolveProblem(SolveProblemKind kind);  // NOLINT: stands for its kind
  SolveProblem(const SolveProblem& other);
  SolveProblem(SolveProblem&& other) noexcept;
  // The source may sit inside this problem's own closet wrapper, so it is
  // taken whole before the old value is let go.
  SolveProblem& operator=(const SolveProblem& other);
  SolveProblem& operator=(SolveProblem&& other) noexcept;
  ~SolveProblem();

  std::size_t kind() const { return value.index(); }
  friend bool operator==(const SolveProblem& a, const SolveProblem& b);
};

// The problem itself, or, while a closet is worked out, the closet
// wrapper around it.
SolveProblem problem_in_closet(bool in_closet, std::uint64_t closet, SolveProblem problem);
SolveProblem too_big_problem(std::string section, std::string room);
std::vector<SolveProblem> closet_too_big_problem(std::uint64_t closet, std::string section,
                                                 std::string room);

}  // namespace plyfold::solve
