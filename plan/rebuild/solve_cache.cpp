/*
 * Builds a key holding its own copies of what a solve depends on, and compares a later job against
 * it, so editing the job leaves the key unchanged.
 */
#include "plan/rebuild/solve_cache.hpp"

#include <algorithm>

#include "job/checks/compare.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

// Copies both names out of the anchor's views; two jobs without an anchor compare equal here.
std::optional<AnchorKey> anchor_key(const job::Job& job) {
  const std::optional<job::AnchorOrigin> anchor = job::anchor_origin(job);
  if (!anchor) return std::nullopt;
  return AnchorKey{std::string(anchor->section), std::string(anchor->origin)};
}

}  // namespace

SolveCacheKey solve_cache_key(const job::Job& job, const job::ResolvedSettings& settings) {
  return SolveCacheKey{
      .sections = job.sections,
      .placed_doors = job::placed_doors(job),
      .anchor = anchor_key(job),
      .settings = settings,
  };
}

bool solve_cache_matches(const SolveCacheKey& key, const job::Job& job,
                         const job::ResolvedSettings& settings) {
  if (key.settings != settings) return false;
  if (key.anchor != anchor_key(job)) return false;
  // Order and count matter: the same sections rearranged, or one more, miss the cache.
  if (!std::ranges::equal(key.sections, job.sections, job::section_eq)) return false;
  // Reading the placement is the dearest test, so it comes last.
  return key.placed_doors == job::placed_doors(job);
}

}  // namespace rebuild
}  // namespace plyfold::plan
