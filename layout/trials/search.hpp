#pragma once
// The search over one carpet when no known layout fits: the rooms drafted
// and finished with the lays as set (the base), and once more for every
// room whose lay the user set with that lay left to the program (a
// candidate). A candidate replaces the base only when the program's own
// pick for its room is the user's lay, the rooms whose lays typed edits
// hold keep them, and it is shorter, or as long without more seams (a
// patterned carpet never takes more seams). Every such room is told the
// program's own pick, and the replay record is made when asked.
//
// Nothing fails: the results always hold the base and one result per
// candidate. The search keeps nothing between calls. Its jobs run on
// "layout-draft" workers, one per job with no cap (the calling thread is
// one of them), or in turn on the calling thread for thread setting 1;
// each job works on its own copies and the results are put back in job
// order, so the outcome never depends on thread timing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/product.hpp"
#include "job/settings.hpp"
#include "layout/nesting/parallel.hpp"
#include "layout/nesting/records.hpp"
#include "layout/trials/candidate.hpp"
#include "layout/trials/known.hpp"
#include "layout/trials/search_workers.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"

namespace plyfold::layout {
inline namespace trials {

// None: the base; else the candidate room's id.
struct SearchJob {
  std::optional<std::string> room;

  friend bool operator==(const SearchJob&, const SearchJob&) = default;
};

struct SearchOutcome {
  CarpetLayout layout;
  std::optional<KnownLayout> known;

  friend bool operator==(const SearchOutcome&, const SearchOutcome&) = default;
};

// What every search job reads in place.
struct SearchEnv {
  const plan::Plan& plan;
  std::span<const solve::SolvedFlight> flights;
  const std::optional<job::Layout>& settings;
  const job::ResolvedSettings& resolved;
  const CarpetDraft& base_draft;
  const std::optional<CarpetDraft>& base_alternative;
  std::uint64_t threads = 0;
};

SearchOutcome search_layout(const plan::Plan& plan, std::span<const solve::SolvedFlight> flights,
                            const std::optional<job::Layout>& settings,
                            const job::ResolvedSettings& resolved, std::uint64_t threads,
                            bool want_known);

// A copy with every entry of the room (byte for byte) left without a lay;
// none gives an empty layout.
job::Layout layout_without_room_lay(const std::optional<job::Layout>& settings,
                                    std::string_view room);

// The ids, in room order, of the rooms that are no flight and whose entry
// sets a lay.
std::vector<std::string> set_lay_rooms(std::span<const LaidRoom> rooms,
                                       const std::optional<job::Layout>& settings);

// The base first, then one job per id.
std::vector<SearchJob> search_jobs(std::span<const std::string> ids);

// One job: the base finished keeping its first-stage pick, or the room's
// lay cleared, drafted again and finished.
DraftResult search_step(const SearchJob& job, const SearchEnv& env);

// The worker body: the worker loop over the jobs, then the thread's memos
// emptied.
Numbered<DraftResult> search_worker(const WorkerShare<SearchJob, SearchEnv>& share);

// The jobs on `workers` workers: the calling thread's pairs first.
Numbered<DraftResult> fan_out_search_jobs(std::uint64_t workers, std::span<const SearchJob> jobs,
                                          const SearchEnv& env);
// Every job in order on the calling thread.
std::vector<DraftResult> search_jobs_in_turn(std::span<const SearchJob> jobs, const SearchEnv& env);

// The candidate that replaces the base, by position among the results
// (which follow the base, one per candidate id): its room's free pick is
// the set lay, it is no longer than the base's first-stage pick and (as
// long, or patterned) has no more seams, the base's pinned lays hold, and
// it is the shortest, then the one with fewest seams, then the first.
std::optional<std::size_t> best_candidate(const DraftResult& base,
                                          std::span<const DraftResult> results,
                                          std::span<const std::string> candidates,
                                          const std::optional<job::Layout>& settings,
                                          bool patterned);

// Each candidate room of the layout told the program's own pick: the
// result's free pick and reason where the lays agree, else the result's
// lay as the free pick and the user's lay as the reason.
void write_free_picks(CarpetLayout& layout, std::span<const DraftResult> results,
                      std::span<const std::string> candidates);

// How many searches have run in this process, for tests and benchmarks.
std::uint64_t searches_run();

}  // namespace trials
}  // namespace plyfold::layout
