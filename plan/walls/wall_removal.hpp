#pragma once
// Taking a leftover wall out of a drawn room, as one undo step: the floor
// joined across the wall, the new outline written into the drawn room with
// its doors, windows and open walls carried onto the new walls (or dropped
// and counted) and its start kept. Here too its words and small exact
// tests: the sentence of each refusal, the corners that sat in the middle
// of a straight wall before (which stay corners where the new outline
// still runs through them), whether a door or window carried onto a new
// wall still stands where it stood, and the note on windows that no longer
// fit.
//
// Thread rule: remove_wall belongs to the editor's thread; the rest is
// pure and any thread may call it.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "plan/model/door.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// Takes the wall out of its room. Refusals, checked in this order, change
// nothing but `message`: the room or the wall no longer on the plan
// (nothing_to_do), the room locked (locked), a merged room or a part of a
// merge (merged_room), a measured room (measured_room), the joined floor
// not one simple outline or the changed room not solving
// (walls_would_cross). Done always words the outcome in `message`: "Wall
// removed. <area> added to <room>.", then what was dropped, then the first
// other room whose Less doors changed; and records a step "remove a wall
// in <room>" (or the pending label) unless the job came out the same.
RefusalCode remove_wall(PlanEditor& editor, const LeftoverWall& wall);

// The rectangle the wall covers, the floor its removal adds.
inline geom::Shape wall_rectangle_shape(const LeftoverWall& wall) {
  return leftover_wall_shape(wall);
}

// The sentence a refused removal leaves in the message: for nothing_to_do,
// walls_would_cross, locked, measured_room and merged_room; nothing for
// any other code.
std::optional<std::string> wall_not_removed_text(RefusalCode code, std::string_view room);

// The outline's corners that lie on the straight line through their two
// neighbours, in outline order.
std::vector<geom::PlanPoint> straight_run_corners(std::span<const geom::PlanPoint> outline);

// How far from the first corner of wall `wall` of the new outline a door
// that stood `distance` along the old wall a→b stands: the distance plus
// where a falls along the new wall (its exact foot, to the nearest
// sixteenth), counted from the new wall's far end when the two walls run
// opposite ways; saturating. The old distance itself for a wall the
// outline does not have.
units::Length door_spot_on_new_wall(std::span<const geom::PlanPoint> outline, std::size_t wall,
                                    geom::PlanPoint old_a, geom::PlanPoint old_b,
                                    units::Length distance);

// Whether the points `distance` and `distance + width` along wall `wall`
// of the outline are the door's old ends, in either order: exactly on a
// wall along an axis, within a sixteenth in each coordinate on a slanted
// one. False for a wall the outline does not have.
bool door_ends_unmoved(std::span<const geom::PlanPoint> outline, std::size_t wall,
                       units::Length distance, units::Length width, PointPair old_ends);

// For each room with windows dropped: "A window on Den no longer fits its
// wall after the merge." or "<n> windows on Den no longer fit their walls
// after the merge.", joined by single spaces; nothing when none was.
std::optional<std::string> window_refit_note(
    std::span<const std::pair<std::string, std::size_t>> dropped);
// Those sentences one by one, for each room whose count is not 0, in order.
std::vector<std::string> window_fit_notes(
    std::span<const std::pair<std::string, std::size_t>> counts);

}  // namespace plyfold::plan::walls
