#pragma once
// A measured room's door made an opening: the two rooms either side of it
// merged as one room, through the Merge command. The door panel asks the
// merge first, recording nothing, what the joined room would measure.
//
// Thread rule: the interface thread, on the editor given.
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/opening_between.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// The merge of the rooms worked out on a throwaway copy: the joined floor
// booked to the first room, nothing to the others; the merge's refusal
// (its code and sentence) when it is refused. `drag_key` is named in the
// merge's refusal words.
walls::JoinPreview merge_join_preview(std::string drag_key);

// When the door qualifies (opening_between_rooms), the merge of its two
// rooms, the earlier of the plan first, as one undo step: the new room's
// id or the merge's refusal. Nothing, and nothing changed, when it does
// not.
std::optional<std::expected<std::string, RefusalCode>> make_opening_one_room(
    PlanEditor& editor, std::string_view room, std::size_t opening, std::string_view drag_key);

}  // namespace shapes
}  // namespace plyfold::plan::edit
