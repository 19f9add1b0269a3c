#pragma once
// The Duplicate and Delete commands on the picked rooms. Duplicate copies
// each picked drawn room or drawn flight one foot right of and below
// itself under a fresh number, with its doors, windows, furniture, holes
// and start, its walls all closed and its subfloor problems left behind;
// Delete takes the picked drawn rooms off and says how the Less doors
// figures of the rooms left changed. One undo step each.
//
// Thread rule: the editor's thread only.
#include <span>
#include <string>
#include <vector>

#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/room_steps.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

// The copies' ids in pick order; empty, and nothing recorded, when no
// picked id is a drawn room whose copy works out. "duplicate <names>",
// naming every picked room, those skipped too.
std::vector<std::string> duplicate_picked(PlanEditor& editor, std::span<const std::string> ids);

// The deletion's outcome; the message "Deleted. " and the Less doors note
// (or the deletion's own sentence and the note) when the note has words.
DeletedRooms delete_picked_items(PlanEditor& editor, std::span<const std::string> ids);

}  // namespace moves
}  // namespace plyfold::plan::edit
