#pragma once
// The words and small exact tests of taking a leftover wall out of a drawn
// room: the sentence of each refusal, the corners that
// sat in the middle of a straight wall before (which stay corners where
// the new outline still runs through them), whether a door or window
// carried onto a new wall still stands where it stood, and the note on
// windows that no longer fit. Pure; any thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "plan/door.hpp"
#include "plan/refusal.hpp"
#include "units/length.hpp"

namespace plyfold::plan {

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

}  // namespace plyfold::plan
