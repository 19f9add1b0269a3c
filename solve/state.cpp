/*
 * Turns one section's marks and origins into look-up tables, then gives a room its starting solve
 * state, which keeps a pointer to those tables, so the tables must outlive the state.
 */
#include "solve/state.hpp"

namespace plyfold::solve {

SectionMarks section_marks(const job::Section& section, const job::ResolvedSettings& settings) {
  SectionMarks marks;
  marks.settings = settings;
  for (const job::Mark& mark : section.marks) {
    if (mark.on) marks.on_marks.push_back(mark.id);
    // A value that does not read leaves an earlier reading under the same id in place, though the
    // axis below is still replaced by the later mark's.
    if (const auto value = units::parse_length(mark.value)) {
      marks.mark_values.insert_or_assign(mark.id, MarkValue{*value, mark.origin});
    }
    marks.mark_axes.insert_or_assign(mark.id, mark.axis);
    if (mark.filled) marks.filled_marks.insert(mark.id);
    if (mark.approx) marks.approx_marks.insert(mark.id);
  }
  for (const job::Origin& origin : section.origins) {
    marks.start_points.insert_or_assign(origin.id, origin);
  }
  return marks;
}

RoomSolveState room_solve_state(const job::Section& section, const job::Room& room,
                                const SectionMarks& marks) {
  RoomSolveState state;
  state.section = section.id;
  state.label = room.id ? *room.id : room.name;
  state.settings = marks.settings;
  state.marks = &marks;
  return state;
}

RoomLabels room_labels(const RoomSolveState& state) { return {state.section, state.label}; }

}  // namespace plyfold::solve
