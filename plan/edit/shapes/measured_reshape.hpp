#pragma once
// Reshaping a measured room by changing its measured numbers. A measured
// room has no corners of its own: each corner coordinate names marks of its
// section, and the solver turns those into the outline. Given the outline
// the user wants (a dragged corner or wall, a typed wall length), these
// functions work back to the marks each moved coordinate depends on, give
// each mark its new value and write the values into the job's changed
// numbers (`overrides`). The measured marks themselves are never rewritten,
// and a changed number equal to the measured one is taken out instead of
// stored. The solver then moves every room that shares a changed mark.
//
// Nothing here changes the job or the plan it is given: the answer is a
// changed copy, or the refusal that stops the edit. A changed job that the
// solver cannot solve is not refused here; the editor action that applies
// it words that.
//
// Thread rule: pure functions; any thread may call them at once.
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/ref.hpp"
#include "job/settings.hpp"
#include "job/sheet.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// Takes an offset on the plan (dx, dy) to the offset along the section's
// own axes (a·dx + b·dy, c·dx + d·dy), as the group's start point grows.
struct AxisMatrix {
  std::int64_t a = 1;
  std::int64_t b = 0;
  std::int64_t c = 0;
  std::int64_t d = 1;

  bool operator==(const AxisMatrix&) const = default;
};

// (a, b) is the start point's x direction and (c, d) its y direction as
// the plan holds them after placing, so the matrix turns with the group.
AxisMatrix group_axis_matrix(const PlanGroup& group);

// One corner coordinate that has to move: a copy of its reference, its
// axis and the move along the section's axis.
struct CoordinateMove {
  job::Ref ref;
  job::Axis axis = job::Axis::x;
  units::Length move = 0;

  bool operator==(const CoordinateMove&) const = default;
};

// One measured number with the value it is to take.
struct MarkMove {
  std::string mark;
  units::Length value = 0;

  bool operator==(const MarkMove&) const = default;
};

// A mark a coordinate depends on, and whether it moves with the
// coordinate (+1) or against it (-1).
struct MarkFactor {
  std::string mark;
  int factor = 1;

  bool operator==(const MarkFactor&) const = default;
};

// The sentences of the refusals that word themselves.
inline constexpr std::string_view corner_count_fixed_text =
    "A measured room's corners come from its measured numbers: corners can't be added or taken "
    "away.";
inline constexpr std::string_view corners_move_together_text =
    "Not done: those corners sit on one measured number, so they move together.";
inline constexpr std::string_view two_ways_text =
    "Not done: that would ask one measured number to move two ways.";
inline constexpr std::string_view past_start_line_text =
    "Not done: that would put the wall past the measured start line.";

// "That wall is on the measured start line (A), so it stays put. …" for
// the start point with that id.
std::string start_line_text(std::string_view start_id);

// The coordinates the new corners move, in order of first appearance:
// each corner's x, then its y, turned into the section's axes by the
// matrix, a coordinate whose move is 0 left out, and a coordinate shared by
// corners listed once. `old_corners` are the room's corners on the plan and
// `corners` the job room's references; all three lists have one entry per
// corner. Two corners on one reference that are asked to move differently
// are refused (code 20).
std::expected<std::vector<CoordinateMove>, Refusal> coordinate_moves(
    std::span<const geom::PlanPoint> old_corners, std::span<const geom::PlanPoint> new_corners,
    std::span<const job::Corner> corners, const AxisMatrix& matrix);

// The marks of section `section_id` that the move's reference names, in
// order, each with its factor: +1 when the mark's start point grows the
// same way along the move's axis as the group's start point `start_id`,
// -1 when it grows the other way, and +1 when either start point is not
// found. An id that is no mark of the section (a start point's line, or a
// name that points nowhere) is given back instead.
std::expected<std::vector<MarkFactor>, std::string> ref_mark_factors(
    std::span<const job::Section> sections, std::string_view section_id, std::string_view start_id,
    const CoordinateMove& move);

// Each mark the moves touch with its new value (its current value, the
// job's changed number when one reads, plus move × factor), in order of
// first appearance. Refused: a coordinate on a start line (code 20 naming
// it), a mark missing or a value that does not read (code 1), one mark
// asked to take two values (code 20).
std::expected<std::vector<MarkMove>, Refusal> mark_moves(const job::Job& job,
                                                         std::string_view section_id,
                                                         std::string_view start_id,
                                                         std::span<const CoordinateMove> moves);

// A copy of the job, given a placement when it had none, with each mark
// move written into its changed numbers: any earlier change of that mark
// taken out, and a new one written as a length text unless the value is
// the measured one. A value below 0 refuses the whole copy (code 20). An
// emptied `overrides` becomes absent.
std::expected<job::Job, Refusal> write_mark_moves(const job::Job& job, std::string_view section_id,
                                                  std::span<const MarkMove> moves);

// The job with the room `room_key` reshaped to `new_corners` (in the order
// of the room's corners) through its measured numbers, or the first
// refusal: locked (code 4); not a measured room of the plan and the job
// (code 1); a corner count that differs (code 20); then those of the three
// steps above.
std::expected<job::Job, Refusal> measured_reshape_change(
    const job::Job& job, const Plan& plan, std::string_view room_key,
    std::span<const geom::PlanPoint> new_corners);

// The plan as it would stand after the reshape, for the canvas to show
// while the user drags: the changed job solved and its plan rebuilt under
// the settings in force. Nothing when the reshape is refused or the changed
// numbers do not solve.
std::optional<Plan> measured_drag_preview(const job::Job& job, const Plan& plan,
                                          std::string_view room_key,
                                          std::span<const geom::PlanPoint> new_corners,
                                          const job::ResolvedSettings& settings);

}  // namespace shapes
}  // namespace plyfold::plan::edit
