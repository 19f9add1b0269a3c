#pragma once
// A drawn room's corner dragged to a new point, as one undo step. Where the
// drag takes the outline is the drag's own rule, handed in: it answers the
// new outline with, per corner, the old corner it comes from. When every
// corner keeps its number the room is simply reshaped; when corners were
// added, taken out or joined, the doors are refitted to the new walls
// (those left on no wall dropped and counted in `message`) and the room's
// starts, merge starts and open walls follow the corners.
//
// Thread rule: the editor's thread only.
#include <cstdint>
#include <expected>
#include <functional>
#include <string_view>

#include "geom/point.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/wall_moves.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// The outline a corner dragged to a point makes, or why not.
using CornerDragRule = std::function<std::expected<walls::WallMove, RefusalCode>(
    const PlanEditor& editor, std::string_view id, std::uint64_t corner, geom::PlanPoint point)>;

// The drag recorded as "reshape <room>"; the rule's refusal, or the
// reshape's, is given back and nothing changes.
RefusalCode drag_corner_step(PlanEditor& editor, std::string_view id, std::uint64_t corner,
                             geom::PlanPoint point, const CornerDragRule& rule);

}  // namespace shapes
}  // namespace plyfold::plan::edit
