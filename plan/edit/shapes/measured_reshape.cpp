/*
 * Works out which measured numbers must change for a measured room to take new corners, and
 * returns a changed copy of the job without touching the one given. The path runs in steps: corner
 * moves on the plan become moves along the section's own axes, those become new values for marks,
 * and the values are written as overrides. A step that can't go on returns a Refusal, which ends
 * the whole change. The drag preview takes the same path and then solves the copy, so it follows
 * the same rules as the real edit.
 */
#include "plan/edit/shapes/measured_reshape.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/number_edits.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

// A refusal by code alone has no sentence; the overload below is for the ones that explain
// themselves, and those share the code numbers_refuse.
Refusal refused(RefusalCode code) { return Refusal{code, std::nullopt}; }

Refusal refused(std::string_view sentence) {
  return Refusal{RefusalCode::numbers_refuse, std::string(sentence)};
}

const job::Section* find_section(std::span<const job::Section> sections, std::string_view id) {
  // The first section with the id is taken, and null stands for none.
  const auto it = std::ranges::find(sections, id, &job::Section::id);
  return it == sections.end() ? nullptr : &*it;
}

const job::Mark* find_mark(const job::Section& section, std::string_view id) {
  const auto it = std::ranges::find(section.marks, id, &job::Mark::id);
  return it == section.marks.end() ? nullptr : &*it;
}

// The first start point of that id among the sections of that id.
const job::Origin* find_origin(std::span<const job::Section> sections, std::string_view section_id,
                               std::string_view id) {
  for (const job::Section& s : sections) {
    if (s.id != section_id) continue;
    const auto it = std::ranges::find(s.origins, id, &job::Origin::id);
    if (it != s.origins.end()) return &*it;
  }
  return nullptr;
}

// One row of the axis matrix times a plan move. The sums stop at the ends of the 64-bit range
// instead of overflowing.
std::int64_t turned(std::int64_t p, std::int64_t q, std::int64_t dx, std::int64_t dy) {
  return base::saturating_add(base::saturating_mul(p, dx), base::saturating_mul(q, dy));
}

// Lists the move unless an equal reference on the same axis is listed:
// the same move adds nothing, a different one is refused.
std::optional<Refusal> add_coordinate_move(std::vector<CoordinateMove>& moves, const job::Ref& ref,
                                           job::Axis axis, units::Length move) {
  if (move == 0) return std::nullopt;
  for (const CoordinateMove& m : moves) {
    // The axis is compared as well as the reference, so equal references used for x and for y are
    // kept as separate moves.
    if (m.axis != axis || !(m.ref == ref)) continue;
    if (m.move == move) return std::nullopt;
    return refused(corners_move_together_text);
  }
  moves.push_back(CoordinateMove{ref, axis, move});
  return std::nullopt;
}

}  // namespace

// The rows are the section's x and y directions as seen on the plan, so a row times a plan move
// gives the move along that section axis; this holds for unit directions at right angles. With
// x_direction (0, 1) and y_direction (-1, 0), a plan move of (0, 50) gives 50 along the section's
// x and 0 along its y.
AxisMatrix group_axis_matrix(const PlanGroup& group) {
  const PlanVector& x = group.start_point.x_direction;
  const PlanVector& y = group.start_point.y_direction;
  return AxisMatrix{x.x, x.y, y.x, y.y};
}

std::string start_line_text(std::string_view start_id) {
  std::string text = "That wall is on the measured start line (";
  text += start_id;
  text +=
      "), so it stays put. Move the other end (F flips which end moves when you type), or drag "
      "the room.";
  return text;
}

std::expected<std::vector<CoordinateMove>, Refusal> coordinate_moves(
    std::span<const geom::PlanPoint> old_corners, std::span<const geom::PlanPoint> new_corners,
    std::span<const job::Corner> corners, const AxisMatrix& matrix) {
  std::vector<CoordinateMove> moves;
  // The shortest list sets the count, so no index runs past an end. measured_reshape_change has
  // already refused lists of unequal length.
  const std::size_t n = std::min({old_corners.size(), new_corners.size(), corners.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t dx = base::saturating_sub(new_corners[i].x, old_corners[i].x);
    const std::int64_t dy = base::saturating_sub(new_corners[i].y, old_corners[i].y);
    // A corner has one reference for x and one for y, so its move is split along the section's
    // axes before either is listed.
    const units::Length mx = turned(matrix.a, matrix.b, dx, dy);
    const units::Length my = turned(matrix.c, matrix.d, dx, dy);
    if (auto r = add_coordinate_move(moves, corners[i].x, job::Axis::x, mx)) {
      return std::unexpected(std::move(*r));
    }
    if (auto r = add_coordinate_move(moves, corners[i].y, job::Axis::y, my)) {
      return std::unexpected(std::move(*r));
    }
  }
  return moves;
}

// Finds the marks behind a moved coordinate and which way each number must go. The error is not a
// sentence but the id that is no mark of the section; mark_moves puts it into the start line text.
std::expected<std::vector<MarkFactor>, std::string> ref_mark_factors(
    std::span<const job::Section> sections, std::string_view section_id, std::string_view start_id,
    const CoordinateMove& move) {
  const job::Section* section = find_section(sections, section_id);
  const job::Origin* start = find_origin(sections, section_id, start_id);
  std::vector<MarkFactor> factors;
  for (std::string& id : ref_ids(move.ref)) {
    const job::Mark* mark = section ? find_mark(*section, id) : nullptr;
    // A start point has no number that could be changed, so one such id refuses the whole move.
    if (!mark) return std::unexpected(std::move(id));
    int factor = 1;
    const job::Origin* from = find_origin(sections, section_id, mark->origin);
    // A number counts away from its own start point, which may grow the opposite way to the
    // group's. A move of 50 then takes 50 off the number: 3000 becomes 2950. When either start
    // point can't be found the factor stays 1.
    if (start && from) {
      const bool same = move.axis == job::Axis::x ? start->grows_x == from->grows_x
                                                  : start->grows_y == from->grows_y;
      factor = same ? 1 : -1;
    }
    // Each mark of a reference takes the whole move. With marks at 1000 and 1400 and a move of 50,
    // they go to 1050 and 1450.
    factors.push_back(MarkFactor{std::move(id), factor});
  }
  return factors;
}

// Turns coordinate moves into the new value of each mark, listed once per mark. These are full
// values, not differences.
std::expected<std::vector<MarkMove>, Refusal> mark_moves(const job::Job& job,
                                                         std::string_view section_id,
                                                         std::string_view start_id,
                                                         std::span<const CoordinateMove> moves) {
  std::vector<MarkMove> out;
  const job::Section* section = find_section(job.sections, section_id);
  for (const CoordinateMove& move : moves) {
    auto factors = ref_mark_factors(job.sections, section_id, start_id, move);
    if (!factors) return std::unexpected(refused(start_line_text(factors.error())));
    for (const MarkFactor& f : *factors) {
      const job::Mark* mark = section ? find_mark(*section, f.mark) : nullptr;
      if (!mark) return std::unexpected(refused(RefusalCode::nothing_to_do));
      // A number changed earlier is the one in force, so the move starts from it; the measured
      // text is read only when there is none.
      std::optional<units::Length> current = job::mark_override(job, section_id, f.mark);
      if (!current) {
        const auto measured = units::parse_length(mark->value);
        if (!measured) return std::unexpected(refused(RefusalCode::nothing_to_do));
        current = *measured;
      }
      // The sum starts from the job's number, not from a value already listed, so two references
      // that ask the same of a mark agree instead of adding up. From 2400, two moves of 50 both
      // give 2450, while 50 and 30 give 2450 and 2430 and are refused.
      const units::Length value =
          base::saturating_add(*current, base::saturating_mul(move.move, f.factor));
      const auto listed = std::ranges::find(out, f.mark, &MarkMove::mark);
      if (listed == out.end()) {
        out.push_back(MarkMove{f.mark, value});
      } else if (listed->value != value) {
        return std::unexpected(refused(two_ways_text));
      }
    }
  }
  return out;
}

std::expected<job::Job, Refusal> write_mark_moves(const job::Job& job, std::string_view section_id,
                                                  std::span<const MarkMove> moves) {
  // All writing goes to this copy, so a refusal halfway through the list leaves no trace.
  job::Job copy = job;
  // The placement is read from the job as it was, before any number changes, and is stored along
  // with the change.
  if (!copy.placement) copy.placement = placement_or_default(job);
  const job::Section* section = find_section(job.sections, section_id);
  for (const MarkMove& move : moves) {
    // Zero is allowed and puts the mark right on its start line; below that the mark would pass to
    // the other side.
    if (move.value < 0) return std::unexpected(refused(past_start_line_text));
    const job::Mark* mark = section ? find_mark(*section, move.mark) : nullptr;
    bool differs = true;
    if (mark) {
      const auto measured = units::parse_length(mark->value);
      // A value back at the measured number needs no override. A mark measured 2400 and changed to
      // 2450 that is dragged back by 50 only loses its entry. A measured text that can't be read
      // counts as different.
      differs = !measured || *measured != move.value;
    }
    if (!copy.overrides) copy.overrides.emplace();
    // The old entry goes first in either case, so a mark never ends up with two.
    remove_changed_number(*copy.overrides, section_id, move.mark);
    if (differs) {
      copy.overrides->push_back(
          job::Override{std::string(section_id), move.mark, units::length_text(move.value)});
    }
  }
  if (copy.overrides && copy.overrides->empty()) copy.overrides.reset();
  return copy;
}

std::expected<job::Job, Refusal> measured_reshape_change(
    const job::Job& job, const Plan& plan, std::string_view room_key,
    std::span<const geom::PlanPoint> new_corners) {
  // The lock is tested before the room is looked for, so a locked room is answered as locked
  // whatever else would stop the change.
  if (job::is_locked(job, room_key)) return std::unexpected(refused(RefusalCode::locked));
  const PlanGroup* group = nullptr;
  const PlanRoom* room = nullptr;
  for (const PlanGroup& g : plan.groups) {
    const auto it = std::ranges::find(g.rooms, room_key, &PlanRoom::id);
    // The group is kept with the room because it supplies the directions and the start point that
    // the steps below need.
    if (it != g.rooms.end()) {
      group = &g;
      room = &*it;
      break;
    }
  }
  if (!room || room_kind(*room) != RoomKind::measured || group->kind == PlanGroupKind::drawn ||
      group->kind == PlanGroupKind::merged) {
    return std::unexpected(refused(RefusalCode::nothing_to_do));
  }
  const auto at = job::find_measured_room(job, room_key);
  if (!at) return std::unexpected(refused(RefusalCode::nothing_to_do));
  const job::Section& section = job.sections[at->section];
  const job::Room& measured = section.rooms[at->room];
  // Corner i must be the same corner in the new list, the solved outline and the measured room, as
  // they are paired by position. A reshape can therefore move corners but not add or remove any.
  if (new_corners.size() != room->outline.size() || new_corners.size() != measured.corners.size()) {
    return std::unexpected(refused(corner_count_fixed_text));
  }
  const auto coordinates =
      coordinate_moves(room->outline, new_corners, measured.corners, group_axis_matrix(*group));
  if (!coordinates) return std::unexpected(coordinates.error());
  // The group's source_id serves as the start point against which the growth of the marks is
  // compared.
  const auto marks = mark_moves(job, section.id, group->source_id, *coordinates);
  if (!marks) return std::unexpected(marks.error());
  return write_mark_moves(job, section.id, *marks);
}

// Gives the plan as it would look with the corners there, for use while dragging. A refused change
// and one that doesn't solve both come back empty, without a reason; the real edit is what tells
// the user why.
std::optional<Plan> measured_drag_preview(const job::Job& job, const Plan& plan,
                                          std::string_view room_key,
                                          std::span<const geom::PlanPoint> new_corners,
                                          const job::ResolvedSettings& settings) {
  const auto changed = measured_reshape_change(job, plan, room_key, new_corners);
  if (!changed) return std::nullopt;
  const solve::SolvedJob solved = solve::solve_job(*changed, settings);
  const solve::SolveSuccess* success = solved.success();
  if (!success) return std::nullopt;
  return recompute_plan(*changed, *success, std::nullopt, settings);
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
