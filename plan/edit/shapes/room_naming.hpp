#pragma once
// Room names, cut-out rooms, rooms finished by the drawing tools, and the
// zoom at which a box of the plan fits the view. A rename changes only the
// name: ids stay, so every record that points at the room still does. A
// room drawn with a snapping set that carries no wall thickness, while
// the plan's walls have one, gets the walls it shares with its neighbours
// stored as open floor, in the same undo step that added it.
//
// Thread rule: the editor's thread for the edits; is_drawn_hole and
// fit_scale are pure.
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/refusal.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/snap/snap_set.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// The measured room, drawn room or merge with the id given the trimmed
// name, "rename <old name>"; a measured room given its base name again
// loses its own. True when a step was recorded.
std::expected<bool, RefusalCode> rename_room(PlanEditor& editor, std::string_view id,
                                             std::string_view name);

// A drawn room (not stairs, not merged) named "Hole" or "Hole <more>",
// letter case as written.
bool is_drawn_hole(const PlanRoom& room);

// A room from the drawing tool's corners (drawn frame: about the plan's
// centre, y up); its id, or add_drawn_room's refusal.
std::expected<std::string, RefusalCode> finish_drawn_room(PlanEditor& editor,
                                                          std::span<const geom::PlanPoint> corners,
                                                          std::span<const snap::SnapRoom> set);

// The scale (numerator, denominator) at which the box fits the view less
// its margins (180 across, 100 down): the smaller of the two, the width's
// on a tie.
std::pair<std::uint64_t, std::uint64_t> fit_scale(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                                  std::int64_t y1, std::int64_t view_width,
                                                  std::int64_t view_height);

}  // namespace shapes
}  // namespace plyfold::plan::edit
