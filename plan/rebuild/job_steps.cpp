/*
 * Wraps single changes of the job as labelled undo steps. The layout edits pass no label to the
 * commit because with_undo_label already supplies it around them; the others give theirs straight
 * to edit_job_with_undo.
 */
#include "plan/rebuild/job_steps.hpp"

#include <algorithm>
#include <utility>

#include "job/derived/room_product.hpp"
#include "job/product.hpp"
#include "plan/rebuild/layout_commit.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan {
inline namespace rebuild {

bool job_carpet_step(PlanEditor& editor, std::string_view label, bool on) {
  return with_undo_label(editor, label, [&] {
    return commit_layout_edit(editor, std::nullopt, [on](job::Layout& layout) {
      if (on) {
        // Carpet on is stored as an unset switch, not as true, so a layout that held only the off
        // switch becomes empty and is removed by the commit.
        layout.carpet.reset();
      } else {
        layout.carpet = false;
      }
    });
  });
}

bool room_layout_step(PlanEditor& editor, std::string_view label, std::string_view room,
                      const std::function<void(job::RoomLayout&)>& change) {
  return with_undo_label(editor, label, [&] {
    return commit_layout_edit(editor, std::nullopt, [&](job::Layout& layout) {
      // The change must not keep the entry it is given: the layout is pruned and moved right
      // after.
      change(job::find_or_add_room_layout(layout.rooms, room));
    });
  });
}

bool plan_numbers_step(PlanEditor& editor, std::string_view label, bool walls) {
  return edit_job_with_undo(editor, label, [walls](job::Job& job) {
    job.numbers = walls ? std::optional(job::Numbers::walls) : std::nullopt;
  });
}

bool set_north_edit(PlanEditor& editor, std::string_view label, std::optional<std::int16_t> north) {
  return edit_job_with_undo(editor, label, [north](job::Job& job) { job.north = north; });
}

}  // namespace rebuild
}  // namespace plyfold::plan
