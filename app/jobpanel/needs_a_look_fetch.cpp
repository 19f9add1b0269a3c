/*
 * Fetches the open job's review items through a cache in the job screen, and builds the job's
 * progress on that same list. The items are worked out again only when the key made from the plan,
 * settings and layout differs.
 */
#include "app/jobpanel/needs_a_look_fetch.hpp"

#include <algorithm>
#include <optional>
#include <span>

#include "app/screen/actions/carpet_layout.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::app::jobpanel {

std::vector<store::ReviewItem> needs_a_look_items(screen::JobScreen& screen) {
  // This comes before the key is made, so the key carries the revision of the layout in use now.
  screen::update_carpet_layout(screen);
  if (!screen.editor) return {};
  const plan::PlanEditor& editor = *screen.editor;
  const std::optional<layout::CarpetLayout>& laid = screen.applied_layout.layout;
  screen::NeedsALookKey key{editor.change_count, plan::editor_settings_in_force(editor),
                            std::nullopt};
  // Without a layout the revision stays empty, so the first layout to arrive also changes the key.
  if (laid) key.layout_revision = screen.applied_layout.revision;

  screen::NeedsALookCache& cache = screen.needs_a_look;
  if (cache.key == key) return cache.items;
  std::optional<std::span<const layout::LaidRoom>> rooms;
  if (laid) rooms = laid->rooms;
  cache.items = store::review_items_from_plan(editor, rooms);
  cache.key = std::move(key);
  ++cache.recomputed;
  return cache.items;
}

store::JobProgress job_progress_now(screen::JobScreen& screen) {
  const std::size_t open = store::keep_open_review_items(needs_a_look_items(screen)).size();
  if (!screen.editor) {
    store::JobProgress stopped;
    // A stopped job reports at least one problem, even when the solver's count is 0.
    stopped.numbers_off = std::max<std::uint64_t>(screen.solver_problem_count, 1);
    return stopped;
  }
  const plan::PlanEditor& editor = *screen.editor;
  store::JobProgress progress = store::job_progress_of_editor(editor);
  progress.drawn =
      !editor.plan.groups.empty() || !editor.solved.rooms.empty() || !editor.solved.flights.empty();
  progress.open_items = open;
  return progress;
}

}  // namespace plyfold::app::jobpanel
