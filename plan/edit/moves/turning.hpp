#pragma once
// The Turn command's edit: one group of the plan turned a quarter
// clockwise (as seen on the plan) about its centre, written into the job
// and recorded as one undo step.
//
// What a turn writes: the placement entries of measured sections, measured
// rooms and flights placed by themselves; a drawn room's corners and holes
// and the box corner of its start entries; the furniture marks of the
// turned drawn and merged rooms. Doors and windows are stored by wall and
// distance, so they turn with the walls. North is never touched.
//
// A refusal changes nothing: not the job, the undo or redo lists, nor the
// pending label. A turn that leaves the job as it was records no step and
// still answers done.
//
// Thread rule: the editor's thread only.
#include <cstddef>
#include <string_view>

#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

// Turns group `group` a quarter clockwise. Refusals: nothing_to_do for a
// group index outside the plan or a drawn room (or part) whose corners are
// missing or do not read; anchors_plan for the section that anchors the
// plan; locked for a group holding a locked room; walls_would_cross when a
// turned drawn room would no longer solve; any code the placement writers
// give.
RefusalCode turn_plan_group(PlanEditor& editor, std::size_t group);

// The same with `label` lent as the pending undo label for the turn,
// unless an outer edit's label is pending already (that one is kept).
// Afterwards the pending label is exactly what it was.
RefusalCode turn_with_label(PlanEditor& editor, std::string_view label, std::size_t group);

}  // namespace moves
}  // namespace plyfold::plan::edit
