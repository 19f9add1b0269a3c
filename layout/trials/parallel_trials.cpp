/*
 * Places room lists under a set of trial options, spreading the work over threads when at least
 * two workers are due. Results are put back into job order after each fan-out, because the code
 * that gathers them finds each layout by its index. Options run first, then the threshold reruns
 * that are built from their layouts, and then both are sorted into main and movable trials.
 */
#include "layout/trials/parallel_trials.hpp"

#include <utility>

#include "layout/drafts/passes.hpp"
#include "layout/drafts/steps.hpp"
#include "layout/nesting/orders.hpp"
#include "layout/nesting/parallel.hpp"

namespace plyfold::layout {
inline namespace trials {

// The order is relied on by piece_arrangement_trials_parallel: one block of two or three options
// per pay, then the movable ones. With two pays, mixing and movable, indexes 0 to 5 are the blocks
// and 6 and 7 the movable options.
std::vector<TrialOption> trial_options(std::span<const LaidRoom> rooms, const LayoutRules& rules,
                                       bool movable) {
  const bool mix = stairs_may_mix(rooms, rules);
  std::vector<TrialOption> options;
  for (const std::uint16_t pay : trial_seam_pays(rules)) {
    options.push_back({0, 0, pay, 0});
    options.push_back({1, 0, pay, 0});
    if (mix) options.push_back({1, 1, pay, 0});
  }
  if (movable) {
    options.push_back({1, 0, 0, 1});
    if (mix) options.push_back({1, 1, 0, 1});
  }
  return options;
}

std::uint64_t placement_workers(std::uint64_t thread_count, std::uint64_t jobs) {
  // The processor count is asked for only when the thread count is automatic.
  const std::uint64_t processors = thread_count == 0 ? available_processors() : 1;
  return automatic_worker_count(thread_count, processors, jobs);
}

PlacedTrials piece_arrangement_trials_parallel(std::span<const LaidRoom> rooms,
                                               const LayoutRules& rules, std::uint64_t thread_count,
                                               bool movable) {
  if (thread_count == 1) return piece_arrangement_trials(rooms, rules, movable);
  const bool stairs = rooms_have_stairs(rooms);
  const bool mix = stairs_may_mix(rooms, rules);
  const std::vector<std::uint16_t> pays = trial_seam_pays(rules);
  const std::vector<TrialOption> options = trial_options(rooms, rules, movable);
  const std::size_t per_pay = mix ? 3 : 2;

  std::vector<CarpetLayout> layouts;
  const std::uint64_t option_workers = placement_workers(thread_count, options.size());
  if (option_workers >= 2) {
    layouts = sort_by_job_index(fan_out_trial_options(option_workers, options, {rooms, rules}));
  } else {
    layouts = run_trial_options_in_turn(options, rooms, rules);
  }

  std::vector<CarpetLayout> reruns;
  if (mix) {
    std::vector<ThresholdJob> jobs;
    // Must run before the layouts are moved out below, since it reads them to choose what to
    // rerun.
    for (auto& [pay, layout] : shorter_threshold_trial(layouts, per_pay, pays)) {
      jobs.push_back({pay, std::move(layout.rooms)});
    }
    const std::uint64_t rerun_workers = placement_workers(thread_count, jobs.size());
    if (rerun_workers >= 2) {
      reruns = sort_by_job_index(fan_out_threshold_jobs(rerun_workers, jobs, rules));
    } else {
      for (const ThresholdJob& job : jobs) reruns.push_back(threshold_step(job, rules));
    }
  }

  PlacedTrials out;
  // The nesting without passes comes first in main, ahead of the blocks for each pay.
  out.main.push_back(
      {nest_without_passes({rooms.begin(), rooms.end()}, rules, true, stairs), true, stairs});
  for (std::size_t p = 0; p < pays.size(); ++p) {
    const std::size_t first = p * per_pay;
    out.main.push_back({std::move(layouts[first]), false, false});
    out.main.push_back({std::move(layouts[first + 1]), true, false});
    if (mix) {
      out.main.push_back({std::move(layouts[first + 2]), true, true});
      // Counts on one rerun per pay, in the order of pays.
      out.main.push_back({std::move(reruns[p]), true, true});
    }
  }
  for (std::size_t i = pays.size() * per_pay; i < options.size(); ++i) {
    out.movable.push_back(
        {std::move(layouts[i]), options[i].try_core != 0, options[i].stairs_option != 0});
  }
  return out;
}

std::vector<PlacedTrials> arrange_room_lists(std::span<const std::vector<LaidRoom>> lists,
                                             const LayoutRules& rules, std::uint64_t thread_count,
                                             bool movable) {
  // A single list gives the workers to its options; several lists are shared out among the workers
  // instead.
  if (lists.size() == 1) {
    return {piece_arrangement_trials_parallel(lists.front(), rules, thread_count, movable)};
  }
  const std::uint64_t workers = placement_workers(thread_count, lists.size());
  if (workers >= 2) {
    return sort_by_job_index(fan_out_room_lists(workers, lists, {rules, movable}));
  }
  std::vector<PlacedTrials> out;
  out.reserve(lists.size());
  for (const std::vector<LaidRoom>& rooms : lists) {
    out.push_back(piece_arrangement_trials(rooms, rules, movable));
  }
  return out;
}

}  // namespace trials
}  // namespace plyfold::layout
