#pragma once
// Editor actions on measured rooms. A measured room's corners come from
// its section's marks, so a reshape becomes changed numbers (`overrides`)
// that the solver then turns into the new corners, and every room sharing
// a changed mark moves with it. Also the corners the canvas may drag, the
// list of a room's changed numbers, putting a measured number back, and
// the tread thickness of stairs. Each change is one undoable step; a
// refused one changes nothing but may leave a sentence in `message`.
//
// Thread rule: the editor's thread only.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/sheet.hpp"
#include "plan/model/refusal.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/thick.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// A drawn room's corners on the plan, or a plain measured room's solved
// outline; anything else (merged rooms, stairs, no room) is code 1.
std::expected<Ring, RefusalCode> room_corners_for_edit(const PlanEditor& editor,
                                                       std::string_view id);

// One changed number of a measured room.
struct RoomMark {
  std::string section;
  std::string mark;
  std::string measured;
  std::string changed;
  job::Axis axis = job::Axis::x;

  bool operator==(const RoomMark&) const = default;
};

// The marks the room stands on that hold a changed number reading as a
// length, in the section's order; empty for a room that is not measured.
std::vector<RoomMark> room_marks(const PlanEditor& editor, std::string_view id);

// The room given those corners through its changed numbers.
RefusalCode reshape_measured_room(PlanEditor& editor, std::string_view id,
                                  const std::vector<geom::PlanPoint>& corners);

// Records `changed` (the job with other changed numbers) as one step when
// it solves; else code 20 and "Not done: the other measured numbers don't
// fit that. " with the solver's first problem. Labelled for the room, or
// "put back a measured number" with no room; names the other rooms that
// moved with the change in `message`.
RefusalCode apply_measured_change(PlanEditor& editor, job::Job changed, std::string_view id);

// The mark's measured number in force again.
RefusalCode put_back_measured_number(PlanEditor& editor, std::string_view section,
                                     std::string_view mark);

// The tread thickness of a measured flight or of drawn stairs; code 1 for
// any other id.
std::expected<bool, RefusalCode> set_tread_thickness(
    PlanEditor& editor, std::string_view id, const std::optional<units::TypedThickness>& thickness);

// The flight's entry in the job's details gets the thickness; an entry
// left holding nothing is taken out, and an emptied list made absent.
void store_tread_thickness(job::Job& job, std::string_view id,
                           const std::optional<units::TypedThickness>& thickness);

}  // namespace shapes
}  // namespace plyfold::plan::edit
