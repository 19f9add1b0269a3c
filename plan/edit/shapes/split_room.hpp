#pragma once
// Splitting one room of the plan in two along a straight line, and taking
// a merged room apart again.
//
// A split always leaves two new drawn rooms, whatever the room was: its
// doors and windows go to the new room whose walls they still fit, its
// details to the first (the second gets only its subfloor, wall base,
// joists and planks), its furniture to the room it stands in, its product
// choices to both; the old room's records go and no start is carried.
// Unmerge removes the merge record, so its parts stand on the plan again,
// and hands the merged room's details and furniture back to them; what
// belonged to the merged room alone (products, carpet, windows, start)
// goes with it.
//
// Both work on a copy of the job and land as one undo step, or change
// nothing. Thread rule: the interface thread, on the editor given.
#include <expected>
#include <string>
#include <string_view>
#include <utility>

#include "geom/point.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

using SplitIds = std::pair<std::string, std::string>;

// The split itself as one undo step labelled "split <room>"; the message
// becomes the dropped-doors note or is cleared. Refuses 1 (no such room),
// 4 (locked), 18 (stairs), 6 (a part of a merge), 12 (not placed yet),
// 11, 17, 16, 10 (the line does not cut it in two) or 3 (a new room does
// not work out).
std::expected<SplitIds, RefusalCode> split_room_step(PlanEditor& editor, std::string_view room_id,
                                                     geom::PlanPoint p, geom::PlanPoint q);

// The Split command: the step, and "Split." with a sentence when the split
// changed another room's Less doors.
std::expected<SplitIds, RefusalCode> split_room(PlanEditor& editor, std::string_view room_id,
                                                geom::PlanPoint p, geom::PlanPoint q);

// 1 when the id is no merge of the job (nothing changes), else 255. The
// message is left as it was.
RefusalCode unmerge(PlanEditor& editor, std::string_view merged_id);

}  // namespace shapes
}  // namespace plyfold::plan::edit
