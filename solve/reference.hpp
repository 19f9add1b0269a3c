#pragma once
// Reading one corner or door-side reference of the measure sheet into a
// coordinate along one axis, recording on the room's state what the
// reading used and what did not agree.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "solve/problem.hpp"
#include "solve/state.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// What a reading works out, used only to word a disagreement: a corner
// index (of the room or of a closet) or a closet door's side word.
using WorkedOut = std::variant<std::uint64_t, std::string>;

// A coordinate and the start point it counts from.
struct Coordinate {
  units::Length value = 0;
  std::string start_point;
  bool operator==(const Coordinate&) const = default;
};

// Nothing when the coordinate can't be worked out; whatever explains it
// has been pushed onto the state.
std::optional<Coordinate> ref_coordinate(RoomSolveState& state, const WorkedOut& what,
                                         job::Axis axis, const job::Ref& ref);

// Appends the problem, made a closet problem while a closet is read.
void push_room_problem(RoomSolveState& state, SolveProblem problem);

// Records a filled-in or approximate mark once each.
void note_mark_used(RoomSolveState& state, const std::string& mark);

// Whether the reference names the mark anywhere, through walls included.
bool ref_names_mark(const job::Ref& ref, std::string_view mark);

// "M3", "[M5, M6]", "through M2 left (4 wall)".
std::string ref_text(const job::Ref& ref);

}  // namespace plyfold::solve
