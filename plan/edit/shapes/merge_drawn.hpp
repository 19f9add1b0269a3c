#pragma once
// Merging plain drawn rooms (drawn, not stairs, not merged, not a part of
// a merge) into one new drawn room: its corners are the outline of their
// united floors and of the openings the merge makes in the walls between
// them. Nothing remembers the old rooms afterwards; their doors, windows,
// walls left open to other rooms, details, furniture, start, lock,
// products and carpet move onto the new room where they still fit, and
// what cannot move is dropped and worded in the editor's message.
//
// All changes are made on a copy of the job and land as one undo step, or
// not at all. Thread rule: the interface thread, on the editor it is
// given.
#include <expected>
#include <span>
#include <string>

#include "geom/shape.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// The picked ids in the order the merge command gives them, the openings
// it works out (each with the doors it replaces) and the rectangles of
// every gap between facing walls. Gives the new room's id; refuses 1 (an
// id on no room), 7 (fewer than two rooms), 8 (no single outline), 9 (a
// hole lost or made, with its sentence in `message` where there is one)
// or 3 (the new room would not solve).
std::expected<std::string, RefusalCode> merge_into_drawn_room(
    PlanEditor& editor, std::span<const std::string> picked,
    std::span<const merge::MergeOpening> openings, std::span<const geom::Shape> gaps);

}  // namespace shapes
}  // namespace plyfold::plan::edit
