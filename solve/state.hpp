#pragma once
// The working records of the measured-room solver: the look-up tables of
// one section, and the state of the one room being solved.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "job/settings.hpp"
#include "job/sheet.hpp"
#include "solve/assumption.hpp"
#include "solve/problem.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// A mark's measured value and the start point it counts from.
struct MarkValue {
  units::Length value = 0;
  std::string start_point;
  bool operator==(const MarkValue&) const = default;
};

// Read-only while the section's rooms are solved. Where two marks or start
// points share an id the later one wins, except that a mark whose value
// does not read never enters mark_values.
struct SectionMarks {
  std::vector<std::string> on_marks;
  job::ResolvedSettings settings;
  std::map<std::string, MarkValue> mark_values;
  std::map<std::string, job::Axis> mark_axes;
  std::set<std::string> filled_marks;
  std::set<std::string> approx_marks;
  std::map<std::string, job::Origin> start_points;
};

SectionMarks section_marks(const job::Section& section, const job::ResolvedSettings& settings);

struct RoomSolveState {
  // Set while a closet's numbers are read, so problems found there name it.
  std::optional<std::uint64_t> closet;
  std::string section;
  std::string label;
  job::ResolvedSettings settings;
  std::vector<Assumption> assumptions;
  std::vector<std::string> filled_marks_used;
  std::vector<std::string> approx_marks_used;
  std::vector<SolveProblem> problems;
  const SectionMarks* marks = nullptr;  // the section's tables, not owned
  // Ordered as byte strings, which std::string's comparison gives.
  std::set<std::string> start_points_used;
};

// A fresh state for one room: no closet set, empty lists. The label is the
// room's id when it has one, else its name.
RoomSolveState room_solve_state(const job::Section& section, const job::Room& room,
                                const SectionMarks& marks);

// The names every problem of the room carries.
struct RoomLabels {
  std::string section;
  std::string label;
};
RoomLabels room_labels(const RoomSolveState& state);

}  // namespace plyfold::solve
