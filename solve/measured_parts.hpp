#pragma once
// The pieces of a measured room's solve that have a life of their own: the
// closets as first read, the carpet edges of the openings, and the widths
// and doorway runs of the openings.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "job/sheet.hpp"
#include "solve/closet.hpp"
#include "solve/outline.hpp"
#include "solve/solved.hpp"
#include "solve/state.hpp"
#include "units/length.hpp"

namespace plyfold::solve::measured {

// A closet as read from its numbers, before it is checked and placed.
struct ClosetRecord {
  std::optional<Ring> outline;  // nothing when a corner did not work out
  const job::Closet* closet = nullptr;
  std::uint64_t index = 0;
  // Nothing for a closet without a door, else the door's span when it was
  // worked out.
  bool door_worked_out = true;
  std::optional<ClosetDoorSpan> door;
  units::Area area = 0;
};

// Works out one corner list; nothing when any coordinate did not work out,
// though every coordinate is read so that all their problems are noted.
std::optional<Ring> read_corners(RoomSolveState& state, const std::vector<job::Corner>& corners);

// Every closet of the room in order, except those neither bifold nor with
// a door, which go straight into the room's list.
std::vector<ClosetRecord> read_closets(RoomSolveState& state, const job::Room& room,
                                       const std::optional<Ring>& outline, Problems& room_list);

// The carpet-edge mark of an opening, its value and its axis.
struct OpeningEdge {
  std::string mark;
  units::Length value = 0;
  job::Axis axis = job::Axis::x;
};

std::vector<std::optional<OpeningEdge>> read_edges(RoomSolveState& state, const job::Room& room);

// What the openings give the room: the doorway runs and each wall's
// total of the widths used.
struct OpeningsWorked {
  std::vector<DoorwayRun> runs;
  WallTally total;
};

// Widths, shares and doorway runs. Problems that let the work go on are
// appended to the room's list; a returned failure replaces that list.
std::expected<OpeningsWorked, Problems> work_openings(
    RoomSolveState& state, const job::Room& room, const Ring& outline, int orientation,
    const std::vector<std::optional<OpeningEdge>>& edges, Problems& room_list);

}  // namespace plyfold::solve::measured
