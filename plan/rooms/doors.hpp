#pragma once
// A drawn room's doors put back onto its outline after the outline changed
// (a flip, a reshape, a wall taken out or moved, a merge): each door is
// held by its two end points while the walls move, then matched to the new
// wall it lies along. Also the plan's own door record of a drawn room's
// door, the wall nearest to a point, and the notes an edit leaves about
// doors. Exact integer arithmetic throughout: a wrong guess here would
// move a door the customer paid for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/sheet.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "solve/solve_drawn.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// One door on its way from the old outline to the new one.
struct DoorOnOutline {
  // `wall` and `at` are where the door really stood, so an edit that keeps
  // the walls may fall back on them.
  bool on_known_wall = false;
  std::uint64_t wall = 0;
  units::Length at = 0;
  std::optional<units::Length> into;  // the run into the doorway, 0 or more
  std::optional<std::string> to;
  std::optional<job::Threshold> exterior;
  std::optional<job::Heights> heights;
  geom::PlanPoint near_end;  // at `at` along the old wall
  geom::PlanPoint far_end;   // at `at` + `width`
  units::Length width = 0;
  bool doorwall = false;

  bool operator==(const DoorOnOutline&) const = default;
};

struct FittedDoors {
  std::vector<job::DrawnDoor> doors;  // in input order, fitted ones only
  std::size_t dropped = 0;

  bool operator==(const FittedDoors&) const = default;
};

// Each door onto the wall of `outline` that holds both its ends, else the
// one that holds its middle, else (with `keep_known_wall`, for an outline
// that kept its corner count) its old wall; a door on none of them, or too
// wide for its wall, is dropped and counted. The distance is measured anew
// from the chosen wall's first corner and held inside the wall.
FittedDoors doors_to_openings(std::span<const geom::PlanPoint> outline,
                              std::span<const DoorOnOutline> doors, bool keep_known_wall);

// Door `door` of the room with its ends laid on `outline`, the outline its
// doors were placed on. Nothing when the door's texts do not read or its
// wall is not on either outline.
std::optional<DoorOnOutline> door_on_outline_from_drawn(const job::DrawnRoom& room,
                                                        std::span<const geom::PlanPoint> outline,
                                                        std::size_t door);

// Every door of the room that door_on_outline_from_drawn gives, in order.
std::vector<DoorOnOutline> drawn_doors_on_outline(const job::DrawnRoom& room,
                                                  std::span<const geom::PlanPoint> outline);

// A door taken from the plan, held by its span; nothing without one. Its
// run is kept only when it was carried and differs from the default run.
std::optional<DoorOnOutline> door_on_outline_from_plan(const PlanDoor& door);

// The plan's record of one worked-out door of a drawn room whose placed
// outline is `outline`; `positive` is the outline's sense (positive
// shoelace sum), which says which side of the wall the floor is on.
// Nothing when the door's wall is not on the outline.
std::optional<PlanDoor> plan_door_for_drawn_room(std::span<const geom::PlanPoint> outline,
                                                 bool positive, std::string_view room_id,
                                                 const solve::SolvedDrawnDoor& door);

// The point `t` from `a` toward `b`, to the nearest sixteenth (halves
// up); `a` when the segment has no length.
geom::PlanPoint point_along_segment(geom::PlanPoint a, geom::PlanPoint b, units::Length t);

// How far from `a` the foot of `p` on the line a-b is, to the nearest
// sixteenth (halves up); 0 when the segment has no length.
units::Length distance_along_segment(geom::PlanPoint a, geom::PlanPoint b, geom::PlanPoint p);

struct WallSpot {
  RoomRef room;
  std::size_t wall = 0;     // of the room's outline
  units::Length along = 0;  // from the wall's first corner

  bool operator==(const WallSpot&) const = default;
};

// The outline wall of any room of the plan within `reach` of `point` whose
// line runs nearest to it, and the point's foot on it. On a tie the first
// found stays, unless a drawn room's wall ties with another room's: the
// drawn room is where a pointed door usually goes.
std::optional<WallSpot> nearest_wall_spot(const Plan& plan, geom::PlanPoint point,
                                          units::Length reach);

// The far end of the first door other than the one at `skip` on `wall`
// whose stretch overlaps [start, start + width); doors whose texts do not
// read are passed over.
std::optional<units::Length> overlapping_opening_end(std::span<const job::DrawnDoor> doors,
                                                     std::size_t skip, std::uint64_t wall,
                                                     units::Length start, units::Length width);

// Whether no door of the list has the same wall and the same offset and
// width texts.
bool opening_not_listed(std::span<const job::DrawnDoor> doors, const job::DrawnDoor& door);

// "1 door dropped: it no longer sits on a wall." and the plural; nothing
// for none.
std::optional<std::string> dropped_doors_note(std::size_t dropped);

// A room's outline as an edit compares it before and after; built from
// the plan by room_outline_records (plan/room_outlines.hpp).
struct RoomOutline {
  std::string id;
  std::string name;
  std::string less_doors_text;
  units::Length less_doors = 0;  // the perimeter less its doors and openings
  Ring corners;
  std::vector<Ring> holes;
  std::vector<Ring> further;  // the room's other floor rings
  std::vector<PlanWall> walls;
  std::vector<std::string> door_summaries;

  bool operator==(const RoomOutline&) const = default;
};

struct LessDoorsChange {
  std::string name;
  std::string before_text;
  std::string after_text;

  bool operator==(const LessDoorsChange&) const = default;
};

// The change of `before`'s Less doors value that the note words, if any.
// A room in `changed` is the edit's own and is left out. Without such a
// list, a room whose shape or doors also changed is left out too: its new
// figure is no surprise to whoever made that change.
std::optional<LessDoorsChange> less_doors_changed_room(
    const RoomOutline& before, std::span<const RoomOutline> after,
    const std::optional<std::vector<std::string>>& changed);

// "Den's Less doors went from 12'0 to 9'0." naming the first room that
// changed, with ", and 1 more room's changed too" or ", and <n> more
// rooms' changed too" before the full stop; nothing when none did.
std::optional<std::string> less_doors_change_note(
    std::span<const RoomOutline> before, std::span<const RoomOutline> after,
    const std::optional<std::vector<std::string>>& changed);

}  // namespace rooms
}  // namespace plyfold::plan
