#pragma once
// Den, drawn 10'0 by 15'0, with one door on its first wall: 2'0 from the
// corner, 3'0 wide. The job of the door panel's frame tests.
#include <vector>

#include "job/job.hpp"

namespace plyfold::app::test {

inline job::Job den_with_a_door() {
  job::DrawnRoom den;
  den.id = "D1";
  den.name = "Den";
  den.corners = {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "-15'0"}, {"0'0", "-15'0"}};
  job::DrawnDoor door;
  door.wall = 0;
  door.from_corner = "2'0";
  door.width = "3'0";
  door.kind = job::DoorKind::door;
  den.doors = std::vector{door};
  job::Job job;
  job.case_text = "den";
  job.drawn = std::vector{den};
  return job;
}

}  // namespace plyfold::app::test
