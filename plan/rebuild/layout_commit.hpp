#pragma once
// The commit every edit of the job's carpet layout and products goes
// through: the layout is taken out of a copy of the job (an empty one when
// the job has none), changed, cleared of room entries left with no choice,
// and put back unless nothing at all is set in it. One undo step under the
// label (a pending label wins), or none when the job came out equal; the
// answer says whether a step was recorded.
//
// Interface thread only, like the editor.
#include <functional>
#include <optional>
#include <string_view>

#include "job/product.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// Changes the working layout in place; it may fill values its caller
// captured.
using LayoutEdit = std::function<void(job::Layout&)>;

bool commit_layout_edit(PlanEditor& editor, std::optional<std::string_view> label,
                        const LayoutEdit& edit);

// The layout form on a job value: what commit_layout_edit does to its copy.
void edit_job_layout(job::Job& job, const LayoutEdit& edit);

}  // namespace rebuild
}  // namespace plyfold::plan
