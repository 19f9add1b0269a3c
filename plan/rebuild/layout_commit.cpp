/*
 * Runs a layout edit on a job value, either directly or as the change inside an undo step.
 */
#include "plan/rebuild/layout_commit.hpp"

#include <utility>

#include "job/derived/room_product.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan {
inline namespace rebuild {

void edit_job_layout(job::Job& job, const LayoutEdit& edit) {
  job::Layout layout = job.layout ? std::move(*job.layout) : job::Layout{};
  // A moved-from optional still holds a value, so without this reset a layout edited down to
  // nothing would stay in the job as a hollow one.
  job.layout.reset();
  edit(layout);
  job::prune_empty_room_layouts(layout.rooms);
  if (!job::layout_empty(layout)) job.layout = std::move(layout);
}

bool commit_layout_edit(PlanEditor& editor, std::optional<std::string_view> label,
                        const LayoutEdit& edit) {
  return edit_job_with_undo(editor, label, [&](job::Job& job) { edit_job_layout(job, edit); });
}

}  // namespace rebuild
}  // namespace plyfold::plan
