/*
 * Writes the compass degrees into the job as one undoable step; an absent value clears them and
 * picks the other label.
 */
#include "plan/edit/north.hpp"

#include "plan/undo.hpp"

namespace plyfold::plan::edit {

bool set_north_edit(PlanEditor& editor, std::string_view label, std::optional<std::int16_t> north) {
  return edit_job_with_undo(editor, label, [&](job::Job& job) { job.north = north; });
}

bool set_north(PlanEditor& editor, std::optional<std::int16_t> north) {
  return set_north_edit(editor, north ? "set north" : "no compass", north);
}

}  // namespace plyfold::plan::edit
