#pragma once
// One change to a room's details (its vents, appliances, fixtures,
// subfloor, wall base, built-ins, joists and planks) as one undo step,
// "details on <room>" unless the editor holds a pending label. The change
// works on a copy of the room's details (the empty details when it has
// none); the result is tidied (its free texts trimmed) and stored where
// the room keeps its details: a drawn room's record, or the job's placed
// details for a measured room.
//
// Refused, with nothing touched: a room the plan doesn't have, or stairs
// (1, no words); a part of a merge that is not itself the merged room
// (6). A change that leaves the details as they were records nothing.
//
// Interface thread, like every edit of the open job.
#include <expected>
#include <functional>
#include <string_view>

#include "job/details.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

using RoomDetailsChange = std::function<void(job::RoomDetails&)>;

// True when a step was recorded.
std::expected<bool, RefusalCode> edit_room_details_change(PlanEditor& editor,
                                                          std::string_view room_id,
                                                          const RoomDetailsChange& change);

}  // namespace facts
}  // namespace plyfold::plan::edit
