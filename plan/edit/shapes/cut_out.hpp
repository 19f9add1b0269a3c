#pragma once
// Cutting one room out of another: of two picked rooms that overlap, the
// smaller is cut out of the larger. The smaller is left as it is; the
// larger loses the floor the smaller covers (a hole when it lies wholly
// inside, an outline that gives way round it when it covers an edge). A
// drawn room cut from is changed in place; a measured or merged room is
// replaced by a new drawn room that takes its name, details, furniture,
// start and product choices, and its own records leave the job.
//
// All or nothing: the work is done on a copy of the job, recorded as one
// undo step at the end. Thread rule: the editor's thread only.
#include <expected>
#include <string>
#include <vector>

#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// The id of the room cut from (a replaced room's new id), with `message`
// set to the dropped-doors sentence or cleared; or, in this order: an id
// not on the plan (1); not two rooms (7); the room cut from locked (4),
// stairs (18), part of a merge (6), or either room measured and not yet
// placed (12); no overlap (11); nothing left (3); more than one piece left
// (10); a room that does not work out (3). Labelled "punch <inner> out of
// <outer>" unless a label is pending.
std::expected<std::string, RefusalCode> punch_out(PlanEditor& editor,
                                                  const std::vector<std::string>& picked);

}  // namespace shapes
}  // namespace plyfold::plan::edit
