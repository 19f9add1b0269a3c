/*
 * Nests room lists through three kinds of job, each with one step function that does the nesting.
 * A worker body hands its step to the shared worker loop, while a fan-out hands the same step to
 * run_in_parallel with the jobs and their environment. Trial options can also run one after
 * another through that same step, so both routes nest an option alike.
 */
#include "layout/trials/search_workers.hpp"

#include "layout/drafts/passes.hpp"

namespace plyfold::layout {
inline namespace trials {

PlacedTrials arrangement_step(const std::vector<LaidRoom>& rooms, const ArrangementEnv& env) {
  return piece_arrangement_trials(rooms, env.rules, env.movable);
}

CarpetLayout threshold_step(const ThresholdJob& job, const LayoutRules& rules) {
  // Both switches are fixed on, so jobs under the same rules differ only in their rooms and seam
  // pay.
  return nest_on_roll_timed(job.rooms, rules, true, true, job.seam_pay, SplitScope{}, true);
}

CarpetLayout option_step(const TrialOption& option, const OptionEnv& env) {
  // The span is shared by every option of the run, so each option fills its own vector, which the
  // nesting call can then take over by the move.
  std::vector<LaidRoom> rooms(env.rooms.begin(), env.rooms.end());
  const bool core = option.try_core != 0;
  const bool stairs = option.stairs_option != 0;
  // The movable pass is given no seam pay, so with movable 1 an option's seam_pay of 25 or 0 makes
  // no difference.
  if (option.movable != 0)
    return nest_with_movable_pieces(std::move(rooms), env.rules, core, stairs);
  return nest_on_roll_timed(std::move(rooms), env.rules, core, stairs, option.seam_pay,
                            SplitScope{}, true);
}

Numbered<PlacedTrials> arrangement_worker(
    const WorkerShare<std::vector<LaidRoom>, ArrangementEnv>& share) {
  auto step = arrangement_step;
  return layout_draft_worker(share, step);
}

Numbered<CarpetLayout> threshold_worker(const WorkerShare<ThresholdJob, LayoutRules>& share) {
  auto step = threshold_step;
  return layout_draft_worker(share, step);
}

Numbered<CarpetLayout> option_worker(const WorkerShare<TrialOption, OptionEnv>& share) {
  auto step = option_step;
  return layout_draft_worker(share, step);
}

Numbered<PlacedTrials> fan_out_room_lists(std::uint64_t workers,
                                          std::span<const std::vector<LaidRoom>> lists,
                                          const ArrangementEnv& env) {
  return run_in_parallel(FanOut::room_lists, lists, workers, env, arrangement_step);
}

Numbered<CarpetLayout> fan_out_threshold_jobs(std::uint64_t workers,
                                              std::span<const ThresholdJob> jobs,
                                              const LayoutRules& rules) {
  return run_in_parallel(FanOut::threshold_jobs, jobs, workers, rules, threshold_step);
}

Numbered<CarpetLayout> fan_out_trial_options(std::uint64_t workers,
                                             std::span<const TrialOption> options,
                                             const OptionEnv& env) {
  return run_in_parallel(FanOut::trial_options, options, workers, env, option_step);
}

std::vector<CarpetLayout> run_trial_options_in_turn(std::span<const TrialOption> options,
                                                    std::span<const LaidRoom> rooms,
                                                    const LayoutRules& rules) {
  const OptionEnv env{rooms, rules};
  std::vector<CarpetLayout> out;
  out.reserve(options.size());
  // No job index is needed here: the loop order makes out[i] the result of options[i].
  for (const TrialOption& option : options) out.push_back(option_step(option, env));
  return out;
}

}  // namespace trials
}  // namespace plyfold::layout
