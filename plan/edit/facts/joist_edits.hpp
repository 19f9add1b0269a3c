#pragma once
// Which way a room's floor joists run and whether its planks run along
// them, for a room laid with a hard surface that is nailed or stapled down.
// Each is one undo step; a room that asks neither is refused: no such room
// or stairs (1), a part of a merge (6), any other floor or a job with no
// layout (24).
//
// Thread rule: the editor's thread only.
#include <expected>
#include <optional>
#include <string_view>

#include "job/details.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// "joists in <room>"; true when a step was recorded.
std::expected<bool, RefusalCode> set_joists(PlanEditor& editor, std::string_view room,
                                            std::optional<job::Joists> joists);

// Planks along, or (unwritten) across: "planks in <room>".
std::expected<bool, RefusalCode> set_planks(PlanEditor& editor, std::string_view room, bool along);

}  // namespace facts
}  // namespace plyfold::plan::edit
