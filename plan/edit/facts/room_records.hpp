#pragma once
// The records of rooms that a cut-out, a split or a merge rebuilds: a new
// drawn room made from an outline with the doors and windows that still
// fit it, an old room's records taken out of the job by its kind (a
// measured room baked, a drawn room's records removed, a merged room
// forgotten and its parts taken off too), the product choices carried to
// the room that replaces it, a start kept on a new outline, and the names,
// measured-by texts and areas these steps compare.
//
// Each changes only the job it is given (the caller's copy) or reads the
// plan; every list emptied is made absent. Thread rule: any thread, over
// values the caller owns.
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/doors.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

struct FittingDoors {
  std::optional<std::vector<job::DrawnDoor>> doors;  // absent when none is kept
  std::vector<std::size_t> kept;

  bool operator==(const FittingDoors&) const = default;
};

// Each door fitted by itself to the outline, so that no door's overlap
// with another drops either; one that fits no wall is left out.
FittingDoors doors_that_still_fit(std::span<const geom::PlanPoint> outline,
                                  std::span<const DoorOnOutline> doors);

struct NewDrawnRoom {
  std::string id;
  std::vector<std::size_t> kept_doors;
  std::vector<std::size_t> kept_windows;

  bool operator==(const NewDrawnRoom&) const = default;
};

// A drawn room "D<n>" on the shape, with the doors and the windows (in
// door form, those at `leave_out` skipped) that still fit its outline,
// appended to the job; 3 when it does not solve, and then the job is as
// it was.
std::expected<NewDrawnRoom, RefusalCode> drawn_room_from_outline(
    job::Job& job, const Plan& plan, std::string name, std::string measured_by,
    const geom::Shape& outline, std::span<const DoorOnOutline> doors,
    std::span<const DoorOnOutline> windows, std::span<const std::size_t> leave_out);

// The room's layout entries out; a layout then left with nothing at all
// set is made absent.
void drop_layout_entry(job::Job& job, std::string_view id);
// Its layout entries out and its id in `baked` (once).
void bake_measured_room(job::Job& job, std::string_view id);
// Its layout entries, drawn record, starts and lock out.
void remove_drawn_room_records(job::Job& job, std::string_view id);
// Its layout entries, merge record and the job's windows of it out.
void forget_room(job::Job& job, std::string_view id);
// The room off the job by its kind: measured rooms are baked, drawn rooms'
// records removed, a merged room forgotten and each part taken off by its
// own kind.
void remove_room_from_job(job::Job& job, const PlanRoom& room);

// The old room's product, carpet and no-product choices given to the new
// room in place of any entry it had; nothing when the old room has none.
void carry_layout_choices(job::Job& job, std::string_view old_id, std::string_view new_id);

// The measured-by text a new room inherits: a merged room's, a drawn
// room's, or none for a measured room.
std::string room_measured_by(const PlanRoom& room);

// A drawn room's own stored name; any other room's name on the plan.
std::string solved_room_name(const job::Job& job, const PlanRoom& room);

// The room of the larger floor; `a` on a tie.
RoomRef larger_room(const Plan& plan, RoomRef a, RoomRef b);

// Twice the area the two lists of shapes share; 0 when they do not
// overlap or the working does not fit.
base::i128 overlap_area(std::span<const geom::Shape> a, std::span<const geom::Shape> b);

}  // namespace facts
}  // namespace plyfold::plan::edit
