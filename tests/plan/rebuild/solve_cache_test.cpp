/*
 * Checks when a stored key still fits a job and its settings. A key is taken once from a job with
 * two sections, a placement and a saved door spot, and is then matched against changed copies.
 * Changes to sections, anchor, door spots or wall thickness must break the match, while overrides
 * and drawn rooms must not. A second test reads the fields of the key itself.
 */
#include "plan/rebuild/solve_cache.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/settings.hpp"
#include "recompute_fixtures.hpp"

namespace plyfold::plan {
namespace {

using namespace recompute_fixtures;

// Two sections, the second placed, and one saved door spot.
job::Job keyed_job() {
  job::Job job = job_of({row_section("S1", "A"), row_section("S2", "B")});
  job::Placement placement;
  placement.frame = job::OriginId{"S1", "A"};
  placement.origins = {placed_origin("S2", "B", "0'0", "-20'0")};
  placement.doors = {job::PlacedDoor{"LS1", 0, "2'0"}};
  job.placement = placement;
  return job;
}

// The change is applied to a fresh copy of the job and the settings, and matches says whether the
// old key must still fit.
struct KeyCase {
  const char* what;
  std::function<void(job::Job&, job::ResolvedSettings&)> change;
  bool matches;
};

TEST(PlanSolveCache, AKeyFitsOnlyTheJobAndSettingsItWasMadeFor) {
  const KeyCase cases[] = {
      {"the same job and settings", [](job::Job&, job::ResolvedSettings&) {}, true},
      {"changed numbers are not part of it",
       [](job::Job& j, job::ResolvedSettings&) {
         // An override lies beside the sections and leaves their measured text alone, so the
         // sections in the key still compare equal.
         j.overrides = std::vector<job::Override>{{"S1", "X1", "11'0"}};
       },
       true},
      {"a drawn room is not part of it",
       [](job::Job& j, job::ResolvedSettings&) { j.drawn = two_drawn_rooms(); }, true},
      {"another wall thickness", [](job::Job&, job::ResolvedSettings& s) { s.wall = 80; }, false},
      {"another anchor",
       [](job::Job& j, job::ResolvedSettings&) {
         // Nothing but the frame changes here; the anchor alone is enough to make the key unfit.
         j.placement->frame = job::OriginId{"S2", "B"};
       },
       false},
      {"a measured number changed",
       [](job::Job& j, job::ResolvedSettings&) { j.sections[1].marks[0].value = "9'0"; }, false},
      {"a section more",
       [](job::Job& j, job::ResolvedSettings&) { j.sections.push_back(row_section("S3", "C")); },
       false},
      {"a door spot moved",
       [](job::Job& j, job::ResolvedSettings&) { j.placement->doors[0].from_corner = "3'0"; },
       false},
      {"the door spot gone",
       [](job::Job& j, job::ResolvedSettings&) { j.placement->doors.clear(); }, false},
  };
  const job::Job job = keyed_job();
  // Taken before any change, so every case is held against the same key.
  const SolveCacheKey key = solve_cache_key(job, job::default_settings);
  for (const KeyCase& c : cases) {
    // Copied anew for each case, otherwise one case's change would carry over and make the
    // following ones fail to match for the wrong reason.
    job::Job changed = job;
    job::ResolvedSettings settings = job::default_settings;
    c.change(changed, settings);
    EXPECT_EQ(solve_cache_matches(key, changed, settings), c.matches) << c.what;
  }
}

TEST(PlanSolveCache, TheKeyHoldsWhatTheJobSays) {
  const job::Job job = keyed_job();
  const SolveCacheKey key = solve_cache_key(job, job::default_settings);
  EXPECT_EQ(key.sections, job.sections);
  ASSERT_EQ(key.placed_doors.size(), 1u);
  EXPECT_EQ(key.placed_doors[0].room, "LS1");
  // The key holds the door's distance as a number, not as the job's text: 2'0 is 2 x 192 = 384.
  EXPECT_EQ(key.placed_doors[0].from_corner, 384);
  EXPECT_EQ(key.anchor, (AnchorKey{"S1", "A"}));
  EXPECT_EQ(key.settings, job::default_settings);

  // Without a placement the anchor is the first start point of the first
  // section; without sections there is none.
  EXPECT_EQ(solve_cache_key(job_of({row_section("S7", "Q")}), job::default_settings).anchor,
            (AnchorKey{"S7", "Q"}));
  // An empty job has no start point to fall back on, so the anchor stays unset and no made-up id
  // is stored.
  EXPECT_FALSE(solve_cache_key(job::Job{}, job::default_settings).anchor.has_value());
}

}  // namespace
}  // namespace plyfold::plan
