#pragma once
// The editor fixtures' open job with the den (D1) holding a 3'0 door 2'0
// along its first wall, and a drawn flight S9 (12 steps, "Back stairs"):
// the job of the tests that type a picked door's or a flight's values.
#include <vector>

#include "job/job.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::test {

inline job::Job door_and_flight_job() {
  job::Job job = plan::editor_fixtures::open_job();
  job::DrawnDoor door;
  door.wall = 0;
  door.from_corner = "2'0";
  door.width = "3'0";
  (*job.drawn)[0].doors = std::vector{door};
  job.drawn->push_back(plan::recompute_fixtures::drawn_stairs());
  return job;
}

}  // namespace plyfold::app::test
