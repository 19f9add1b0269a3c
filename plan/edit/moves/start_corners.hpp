#pragma once
// Where a room's numbers count from: the start moved on to the next place
// in turn, put on a given corner or on a corner of the room's box, or given
// back to the measured start. A room keeps at most one start entry: writing
// its start leaves exactly one. A locked room is left as it is (its
// callers ask lock_refusal first and say so). Each change is one undo
// step; nothing is recorded when nothing changed.
//
// Thread rule: the editor's thread only.
#include <cstddef>
#include <optional>
#include <string_view>

#include "job/placement.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

// The start-corner command: a drawn room's start steps round its corners
// and then the box corners off its outline, another room's round its
// corners and back to the measured start, a merged room's along the
// corners it takes from its parts.
void set_start_corner(PlanEditor& editor, std::string_view room);

// The start mark let go on corner `corner`: a plain measured room's own
// start corner gives its measured start back.
void set_start_corner_at(PlanEditor& editor, std::string_view room, std::size_t corner);

// The start on a corner of the room's box: on that outline corner when the
// box corner is one, else on the nearest corner counting from the box
// corner. Refused as corner_edit_refusal refuses (a measured room 5,
// stairs 18, a merged room 13, ...), or 1 for no outline.
RefusalCode set_start_box_corner(PlanEditor& editor, std::string_view room,
                                 job::BoxCorner box_corner);

// "start corner on <room>": the room's first start entry set, the others
// of the room removed, or a new one appended.
void put_room_start(PlanEditor& editor, std::string_view room, std::size_t corner,
                    std::optional<job::BoxCorner> box_corner);

// "measured start on <room>": every start entry of the room removed.
void set_measured_start(PlanEditor& editor, std::string_view room);

}  // namespace moves
}  // namespace plyfold::plan::edit
