#pragma once
// The answer every plan edit gives: done, or why not. The interface words
// each refusal; the edits only pick the code, so the same reason always
// reads the same.
#include <cstdint>
#include <optional>
#include <string>

namespace plyfold::plan {
inline namespace model {

enum class RefusalCode : std::uint8_t {
  anchors_plan = 0,          // the start point anchors the plan, so it stays put
  nothing_to_do = 1,         // nothing there to act on; no words
  spot_measured = 2,         // the door's spot was measured
  walls_would_cross = 3,     // the room's walls would cross or enclose nothing
  locked = 4,                // a room in it is locked
  measured_room = 5,         // measured rooms can't be deleted
  part_of_merge = 6,         // it's part of a merge
  select_two_rooms = 7,      // the edit takes two rooms
  not_one_room = 8,          // the floors would not unite into one room
  hole_not_kept = 9,         // a hole would be lost, cut into or made
  more_than_one_piece = 10,  // it would leave a room in more than one piece
  no_overlap = 11,           // they don't overlap
  not_placed_yet = 12,       // a measured room here isn't placed on the plan yet
  merged_room = 13,          // a merged room that keeps its parts
  door_does_not_fit = 14,
  window_does_not_fit = 15,
  split_not_across = 16,  // the split line must run from wall to wall inside the room
  split_crosses_hole = 17,
  stairs = 18,               // stairs aren't merged, split, cut into or given doors
  flight_out_of_range = 19,  // a flight needs 1 to 99 steps, some width and a tread
  numbers_refuse = 20,       // the measured numbers can't take it
  name_needed = 22,          // a room or piece needs a name: the old one is back
  open_floor = 23,           // no wall here: open floor needs no door
  not_nailed = 24,           // only a nailed or stapled hard surface asks about joists
  wall_between = 25,         // two of them are a wall apart with no door to open in it
  changes_outside = 26,      // it would change a room outside the edit
  done = 255,                // also when nothing changed
};

// A refusal as an edit gives it back: the code, and for the refusals that
// word themselves (code 20, and the merge's "Not merged: …" sentences) the
// sentence to show in place of the code's general wording.
struct Refusal {
  RefusalCode code = RefusalCode::nothing_to_do;
  std::optional<std::string> sentence;

  bool operator==(const Refusal&) const = default;
};

}  // namespace model
}  // namespace plyfold::plan
