#pragma once
// The words and small exact tests of taking a leftover wall out of a drawn
// room: the sentence of a removal and of each refusal, the corners that
// sat in the middle of a straight wall before (which stay corners where
// the new outline still runs through them), whether a door or window
// carried onto a new wall still stands where it stood, and the note on
// windows that no longer fit. Pure; any thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "plan/door.hpp"
#include "plan/refusal.hpp"
#include "units/length.hpp"

namespace plyfold::plan {

// "Wall removed. 2.25 SF added to Den."
std::string wall_removed_text(units::Area area, std::string_view room);

// The sentence a refused removal leaves in the message: for nothing_to_do,
// walls_would_cross, locked, measured_room and merged_room; nothing for
// any other code.
std::optional<std::string> wall_not_removed_text(RefusalCode code, std::string_view room);

// The outline's corners that lie on the straight line through their two
// neighbours, in outline order.
std::vector<geom::PlanPoint> straight_run_corners(std::span<const geom::PlanPoint> outline);

// Whether the carried span's ends are the old ends, in either order:
// exactly on a new wall along an axis, within a sixteenth in each
// coordinate on a slanted one.
bool door_ends_unmoved(PointPair old_ends, PointPair new_ends, geom::PlanPoint wall_start,
                       geom::PlanPoint wall_end);

// "A window on Den no longer fits its wall after the merge." and the
// plural; nothing for none.
std::optional<std::string> window_refit_note(std::string_view room, std::size_t dropped);

}  // namespace plyfold::plan
