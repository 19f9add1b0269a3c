/*
 * Turns a reference into a coordinate by recursion: ref_coordinate picks the reader for a name, a
 * list or a wall crossing, and the last two call it again for the references they hold. The
 * readers share the room's state, reading marks, start points and settings through state.marks and
 * adding what they used, assumed or found in conflict. A value keeps the start point of the name
 * it came from, since that decides which way a wall crossing moves it. The remaining functions
 * search a reference for a mark or write it out as text for problems and assumptions.
 */
#include "solve/reference.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/arith.hpp"

namespace plyfold::solve {

namespace {

// Searches linearly and appends at the end, so the list keeps the order of first use.
void add_once(std::vector<std::string>& used, const std::string& id) {
  if (std::find(used.begin(), used.end(), id) == used.end()) used.push_back(id);
}

// Whether crossing a wall toward this side makes the coordinate grow.
bool crossing_grows(job::Toward toward, const job::Origin& start) {
  // Both axes depend on the start point: with grows_x set to left, crossing toward the left adds
  // the wall and crossing toward the right subtracts it.
  switch (toward) {
    case job::Toward::right:
      return start.grows_x == job::GrowsX::right;
    case job::Toward::left:
      return start.grows_x != job::GrowsX::right;
    case job::Toward::down:
      return start.grows_y == job::GrowsY::down;
    case job::Toward::up:
      return start.grows_y != job::GrowsY::down;
  }
  return false;
}

std::string_view toward_text(job::Toward toward) {
  switch (toward) {
    case job::Toward::left:
      return "left";
    case job::Toward::right:
      return "right";
    case job::Toward::up:
      return "up";
    case job::Toward::down:
      return "down";
  }
  return "";
}

// Never comes back empty: a name that is no mark is taken as a start point without a lookup here.
// read_through does look it up, because it needs the directions of growth.
std::optional<Coordinate> read_name(RoomSolveState& state, const std::string& name) {
  Coordinate coordinate;
  const auto found = state.marks->mark_values.find(name);
  if (found != state.marks->mark_values.end()) {
    coordinate = {found->second.value, found->second.start_point};
  } else {
    // Not a mark: the name is a start point, which sits at 0 of itself.
    coordinate = {0, name};
  }
  state.start_points_used.insert(coordinate.start_point);
  // Called for start points too; note_mark_used ignores names in neither of its sets.
  note_mark_used(state, name);
  return coordinate;
}

std::optional<Coordinate> read_list(RoomSolveState& state, const WorkedOut& what, job::Axis axis,
                                    const std::vector<job::Ref>& refs) {
  // Every element is read, even after one fails, so that each one's start
  // points and marks are recorded.
  std::vector<std::optional<Coordinate>> read;
  read.reserve(refs.size());
  for (const job::Ref& ref : refs) read.push_back(ref_coordinate(state, what, axis, ref));
  if (read.empty()) return std::nullopt;
  // A disagreement is reported only when every element has a value, so one failed element ends the
  // reading here.
  for (const auto& coordinate : read) {
    if (!coordinate) return std::nullopt;
  }
  const bool agree = std::all_of(read.begin(), read.end(), [&](const auto& coordinate) {
    return coordinate->value == read.front()->value;
  });
  if (agree) return read.front();

  // read holds one entry per reference in the same order, so index i pairs each text with its own
  // value.
  std::vector<Reading> readings;
  readings.reserve(refs.size());
  for (std::size_t i = 0; i < refs.size(); ++i)
    readings.push_back({ref_text(refs[i]), read[i]->value});
  if (const auto* side = std::get_if<std::string>(&what)) {
    push_room_problem(state, SolveProblem{problem::DoorSideMismatch{
                                 state.section, state.label, *side, std::move(readings), axis}});
  } else {
    push_room_problem(state, SolveProblem{problem::CornerMismatch{state.section, state.label,
                                                                  std::get<std::uint64_t>(what),
                                                                  axis, std::move(readings)}});
  }
  return std::nullopt;
}

std::optional<Coordinate> read_through(RoomSolveState& state, const WorkedOut& what, job::Axis axis,
                                       const job::Through& through) {
  // The inner reference is resolved first, so nested crossings add up from the innermost wall
  // outward.
  const std::optional<Coordinate> inner = ref_coordinate(state, what, axis, *through.through);
  if (!inner) return std::nullopt;

  units::Length thickness = 0;
  if (through.wall) {
    const auto read = units::parse_length(*through.wall);
    if (!read) return std::nullopt;  // the job check has reported it
    thickness = *read;
  } else {
    // No thickness was given, so the room setting is used and noted as an assumption. The search
    // keeps a reference that is read repeatedly from listing the same assumption twice.
    thickness = state.marks->settings.wall;
    const Assumption assumed{
        assumption::wall_thickness{ref_text(*through.through), thickness, axis}};
    if (std::find(state.assumptions.begin(), state.assumptions.end(), assumed) ==
        state.assumptions.end()) {
      state.assumptions.push_back(assumed);
    }
  }

  // An unknown name that read_name let through as a start point stops here.
  const auto start = state.marks->start_points.find(inner->start_point);
  if (start == state.marks->start_points.end()) return std::nullopt;

  // With an inner value of 100, a wall of 4 and x growing right, crossing toward the right gives
  // 104 and toward the left 96.
  const auto value = crossing_grows(through.toward, start->second)
                         ? base::checked_add(inner->value, thickness)
                         : base::checked_sub(inner->value, thickness);
  if (!value) {
    push_room_problem(state, too_big_problem(state.section, state.label));
    return std::nullopt;
  }
  return Coordinate{*value, inner->start_point};
}

}  // namespace

// The through case is dereferenced unchecked, so a reference must be a name, a list or a through.
std::optional<Coordinate> ref_coordinate(RoomSolveState& state, const WorkedOut& what,
                                         job::Axis axis, const job::Ref& ref) {
  if (const std::string* name = ref.as_name()) return read_name(state, *name);
  if (const auto* list = ref.as_list()) return read_list(state, what, axis, *list);
  return read_through(state, what, axis, *ref.as_through());
}

void push_room_problem(RoomSolveState& state, SolveProblem problem) {
  const bool in_closet = state.closet.has_value();
  // The 0 is only a filler for when no closet is set; in_closet tells the two cases apart.
  state.problems.push_back(
      problem_in_closet(in_closet, state.closet.value_or(0), std::move(problem)));
}

// The two sets are checked independently, so a mark in both is recorded in both lists.
void note_mark_used(RoomSolveState& state, const std::string& mark) {
  if (state.marks->filled_marks.contains(mark)) add_once(state.filled_marks_used, mark);
  if (state.marks->approx_marks.contains(mark)) add_once(state.approx_marks_used, mark);
}

// Compares names as text, descending into lists and crossings and stopping at the first match; an
// empty list gives false.
bool ref_names_mark(const job::Ref& ref, std::string_view mark) {
  if (const std::string* name = ref.as_name()) return *name == mark;
  if (const auto* list = ref.as_list()) {
    return std::any_of(list->begin(), list->end(),
                       [&](const job::Ref& element) { return ref_names_mark(element, mark); });
  }
  return ref_names_mark(*ref.as_through()->through, mark);
}

std::string ref_text(const job::Ref& ref) {
  if (const std::string* name = ref.as_name()) return *name;
  if (const auto* list = ref.as_list()) {
    std::string out = "[";
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i != 0) out += ", ";
      out += ref_text((*list)[i]);
    }
    return out + "]";
  }
  const job::Through& through = *ref.as_through();
  std::string out =
      "through " + ref_text(*through.through) + " " + std::string(toward_text(through.toward));
  // The thickness appears as the sheet wrote it, and only if it was given there; a crossing that
  // relies on the room setting ends after the direction.
  if (through.wall) out += " (" + *through.wall + " wall)";
  return out;
}

}  // namespace plyfold::solve
