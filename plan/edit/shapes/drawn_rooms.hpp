#pragma once
// Editor actions on drawn rooms as a whole: a room added from the corners
// the drawing tools end with, and a room flipped side to side or top to
// bottom with its holes, doors, windows, furniture and corner numbers.
// Each is one undoable step; a refused one changes nothing.
//
// Thread rule: the editor's thread only.
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// Appends the room to the job's drawn rooms; `without_product` gives it a
// layout entry saying it has no product (the layout made when absent).
void store_new_drawn_room(job::Job& job, job::DrawnRoom room, bool without_product);

// A new drawn room "D<n>" on the corners (plan points), named "Room <n>"
// when no name is given; its corners turned, after the first, to run the
// way that gives a positive area, so one room drawn either way round is
// stored alike. Corners that cross or enclose nothing give 3 and no trace.
std::expected<std::string, RefusalCode> add_drawn_room(PlanEditor& editor,
                                                       const std::vector<geom::PlanPoint>& corners,
                                                       const std::optional<std::string>& name);

// The drawn room of plan group `group` mirrored across the middle of its
// box: a merged room 13, stairs or any other group 1, locked 4, a mirror
// that does not solve 3. Doors left on no wall are dropped and said so.
RefusalCode flip_room_edit(PlanEditor& editor, std::size_t group, bool top_to_bottom);

// Drawn room `hole` cut out of the room under the middle of its box and
// then taken off, in one undo step labelled "cut a hole in <room>": the id
// of the room that took the hole (a measured room cut becomes a new drawn
// room), the cut-out's words left in the editor's message. No drawn room or
// not on the plan (1), locked (4), no other room there (11), larger than
// that room (3), or the cut-out's refusal.
std::expected<std::string, RefusalCode> cut_hole_edit(PlanEditor& editor, const std::string& hole);

}  // namespace shapes
}  // namespace plyfold::plan::edit
