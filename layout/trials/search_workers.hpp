#pragma once
// What the placement steps run on the "layout-draft" workers: the three
// worker bodies (room lists, stairs re-runs, trial options), each the
// worker loop over one kind of job, and the fan-outs that run them, thin
// callers of run_in_parallel, with the in-turn twin of the option fan-out.
//
// Jobs and environments are read in place; every step nests a copy of its
// rooms with a copy of the rules, so no job sees another's changes. The
// fan-outs give the calling thread's (job index, result) pairs, then each
// started thread's; sort_by_job_index puts them in job order.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "layout/drafts/arrangement_trials.hpp"
#include "layout/nesting/parallel.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace trials {

// One independent nesting of a room list.
struct TrialOption {
  std::uint8_t try_core = 0;
  std::uint8_t stairs_option = 0;
  std::uint16_t seam_pay = 0;  // tenths of a percent
  std::uint8_t movable = 0;    // 1: the sweeping pass over every movable strip

  friend bool operator==(const TrialOption&, const TrialOption&) = default;
};

// A stairs re-run: both switches on, from the rooms of the shorter
// threshold trial of its seam pay.
struct ThresholdJob {
  std::uint16_t seam_pay = 0;
  std::vector<LaidRoom> rooms;

  friend bool operator==(const ThresholdJob&, const ThresholdJob&) = default;
};

struct ArrangementEnv {
  const LayoutRules& rules;
  bool movable = false;  // the movable trials are asked for
};

struct OptionEnv {
  std::span<const LaidRoom> rooms;
  const LayoutRules& rules;
};

template <typename T>
using Numbered = std::vector<std::pair<std::uint64_t, T>>;

// The step of each body for one job.
PlacedTrials arrangement_step(const std::vector<LaidRoom>& rooms, const ArrangementEnv& env);
CarpetLayout threshold_step(const ThresholdJob& job, const LayoutRules& rules);
CarpetLayout option_step(const TrialOption& option, const OptionEnv& env);

// The worker bodies: the loop over the share's jobs, then the thread's
// memos emptied.
Numbered<PlacedTrials> arrangement_worker(
    const WorkerShare<std::vector<LaidRoom>, ArrangementEnv>& share);
Numbered<CarpetLayout> threshold_worker(const WorkerShare<ThresholdJob, LayoutRules>& share);
Numbered<CarpetLayout> option_worker(const WorkerShare<TrialOption, OptionEnv>& share);

// The fan-outs, for two workers or more.
Numbered<PlacedTrials> fan_out_room_lists(std::uint64_t workers,
                                          std::span<const std::vector<LaidRoom>> lists,
                                          const ArrangementEnv& env);
Numbered<CarpetLayout> fan_out_threshold_jobs(std::uint64_t workers,
                                              std::span<const ThresholdJob> jobs,
                                              const LayoutRules& rules);
Numbered<CarpetLayout> fan_out_trial_options(std::uint64_t workers,
                                             std::span<const TrialOption> options,
                                             const OptionEnv& env);

// Every option in order on the calling thread, as option_worker runs it.
std::vector<CarpetLayout> run_trial_options_in_turn(std::span<const TrialOption> options,
                                                    std::span<const LaidRoom> rooms,
                                                    const LayoutRules& rules);

}  // namespace trials
}  // namespace plyfold::layout
