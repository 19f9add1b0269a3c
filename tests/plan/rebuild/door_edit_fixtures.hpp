#pragma once
// A measured section of two rooms sharing a wall, for the door edits: the
// front room (LS1, 10'0 by 12'0) and the dining room (DS1) east of it
// behind a 4-inch wall, measured from start point A. The front room keeps
// the sheet's 3'0 door on the shared wall; the tests add doors of their
// own, which the user put in.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor_fixtures.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rebuild/editor.hpp"
#include "recompute_fixtures.hpp"

namespace plyfold::plan::door_edit_fixtures {

inline job::Job two_room_job() {
  job::Section section = recompute_fixtures::row_section();
  section.rooms.pop_back();  // no kitchen
  return recompute_fixtures::job_of({section});
}

// The dining room narrowed to `width` across (its north wall that long),
// 12'0 deep as before.
inline job::Job narrow_dining_job(const std::string& width_mark_value) {
  job::Job job = two_room_job();
  job::Section& s = job.sections[0];
  s.marks.push_back(test_data::solve_mark("XN", width_mark_value, "A", job::Axis::x));
  s.rooms[1].corners = {test_data::solve_corner("X2", "A"), test_data::solve_corner("XN", "A"),
                        test_data::solve_corner("XN", "Y1"), test_data::solve_corner("X2", "Y1")};
  return job;
}

// A room drawn flush against the front room's north wall, with no wall
// between them: the wall there stands on open floor.
inline job::DrawnRoom porch_on_the_north_wall() {
  return recompute_fixtures::drawn_box("D1", "Porch", "0'0", "10'0", "10'0", "0'0");
}

// A door the user put on wall (from, to) of the room, `width` wide.
inline job::Opening your_door(std::uint64_t from, std::uint64_t to, std::string width = "3'0") {
  job::Opening o;
  o.wall = {from, to};
  o.width = std::move(width);
  o.yours = true;
  return o;
}

inline job::Room& front_room(job::Job& job) { return job.sections[0].rooms[0]; }
inline job::Room& dining_room(job::Job& job) { return job.sections[0].rooms[1]; }

// The room's door entry for the opening, written into the job's placement.
inline void place_door(job::Job& job, std::string room, std::uint64_t opening, std::string at) {
  if (!job.placement) job.placement = placement_or_default(job);
  job.placement->doors.push_back(job::PlacedDoor{std::move(room), opening, std::move(at)});
}

// A door of the user's (1), 3'0 at the start of the front room's 12'0 east
// wall, beside the sheet's 3'0 door there: grown to 10'0, the two written
// widths overfill the wall and the measure sheet no longer solves.
inline job::Job east_door_job() {
  job::Job job = two_room_job();
  front_room(job).openings->push_back(your_door(1, 2));
  place_door(job, "LS1", 1, "0'0");
  return job;
}

// The job's door entries, none without a placement.
inline std::vector<job::PlacedDoor> placed(const PlanEditor& editor) {
  return editor.job.placement ? editor.job.placement->doors : std::vector<job::PlacedDoor>{};
}

inline PlanEditor editor_of(job::Job job) { return editor_fixtures::open_editor(std::move(job)); }

// A drawn door on the wall, `from` the corner and `width` wide as typed.
inline job::DrawnDoor door_on(std::uint64_t wall, const char* from, const char* width = "3'0") {
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = from;
  door.width = width;
  return door;
}

}  // namespace plyfold::plan::door_edit_fixtures
