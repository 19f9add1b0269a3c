#pragma once
// The key under which the plan's rebuild remembers what it worked out from
// a solve of the measure sheet, and the test whether a job still fits that
// key. A job fits when everything the solve and the anchor's rooms read is
// the same: the settings in force, the start point that anchors the plan,
// the sections and the saved door spots. Overrides are not part of it: the
// rebuild keys on the job as given and solves it without them. Plain values
// and pure functions: any thread.
#include <optional>
#include <string>
#include <vector>

#include "job/checks/placement_read.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// The anchoring start point, held by value so that the key outlives the job.
struct AnchorKey {
  std::string section;
  std::string origin;

  bool operator==(const AnchorKey&) const = default;
};

struct SolveCacheKey {
  std::vector<job::Section> sections;
  std::vector<job::UsableDoor> placed_doors;
  std::optional<AnchorKey> anchor;
  job::ResolvedSettings settings;

  bool operator==(const SolveCacheKey&) const = default;
};

SolveCacheKey solve_cache_key(const job::Job& job, const job::ResolvedSettings& settings);

// True when the key was made for these settings, this anchor, these
// sections and these saved door spots, tested in that order (the cheap
// tests first).
bool solve_cache_matches(const SolveCacheKey& key, const job::Job& job,
                         const job::ResolvedSettings& settings);

}  // namespace rebuild
}  // namespace plyfold::plan
