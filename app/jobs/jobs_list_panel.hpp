#pragma once
// The middle of the Jobs screen: a notice card when the jobs folder can't be
// reached or there is a Jobs message; then either the empty folder's
// invitation (a dashed drop zone with New job) or the jobs that match the
// search text in two groups, "Needs you" first and "With someone else"
// second (a line says so when none matches); and last a line saying a job
// file can be dropped. The groups are stable splits of the list's order,
// made afresh every frame; they borrow the entries.
//
// The panel never opens anything itself: a click stores the new pick, a
// double-click on the picked row leaves the path in the open request.
//
// Interface thread only, inside the screen's scroll area.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/jobs/group_table.hpp"
#include "app/store/work/job_entry.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::jobs {

struct StatusGroups {
  std::vector<const store::JobListEntry*> needs_you;
  std::vector<const store::JobListEntry*> others;
  friend bool operator==(const StatusGroups&, const StatusGroups&) = default;
};

// The fields of the App the panel reads and writes, gathered each frame.
struct JobsListState {
  std::span<const store::JobListEntry> jobs;  // in list order
  std::string_view search;
  bool folder_unreachable = false;
  const std::optional<std::string>& folder_problem;
  const std::optional<std::string>& message;
  std::optional<std::filesystem::path>& selected_job;
  std::span<const store::UnsavedWorkNote> unsaved_work;
  bool& new_job_asked;      // set to whether New job was clicked this frame
  bool& folder_pick_asked;  // set, never cleared, by Change folder...
  bool files_hovering = false;
  // The groups of `jobs` for `search`, when the screen has split them for
  // this frame already; none: the panel splits them.
  const StatusGroups* groups = nullptr;
};

// The entries that match the search, in order, split by whether the job
// still needs the shop.
StatusGroups split_jobs_by_status(std::span<const store::JobListEntry> jobs,
                                  std::string_view search);
// The same split of a list already chosen, keeping its order.
StatusGroups partition_jobs_by_status(std::span<const store::JobListEntry* const> jobs);

// The 300-high dashed drop zone with the empty folder's card; its New job
// button is left out while the folder can't be reached. Whether New job was
// clicked.
bool empty_jobs_list(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                     bool folder_unreachable, bool files_hovering);

// No job's last name has "<search, trimmed>".
void no_match_line(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                   std::string_view search);
void drop_job_hint(ui::FrameContext& ctx, const ListLook& look, ui::UiId id);

// The panel at the cursor; a pick is stored in selected_job, an open
// request replaces `open_request`.
void jobs_list_panel(ui::FrameContext& ctx, const ListLook& look, JobsListState& state,
                     bool pick_moved_by_keys, std::optional<std::filesystem::path>& open_request);

}  // namespace plyfold::app::jobs
