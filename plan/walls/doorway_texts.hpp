#pragma once
// The lines of the door panels for a doorway that joins two rooms: the
// room properties panel's heading of its door section, and the doorway
// panel's title, rooms, floor and merge lines. Each takes the few fields of
// the doorway it words and gives one text; nothing is changed or fails.
// Any thread.
#include <cstddef>
#include <optional>
#include <string>

#include "job/sheet.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// What these lines read of a doorway between two rooms; the door panel's
// record of the doorway fills it.
struct SharedDoorway {
  std::string first_name;  // the rooms' shown names, in the record's order
  std::string second_name;
  job::DoorKind kind = job::DoorKind::door;
  bool on_both_rooms = false;  // drawn on both rooms
  std::size_t count = 0;       // doorways that join the two rooms
  units::Length width = 0;     // along the wall
  units::Length depth = 0;     // through the wall
  std::string floor_words;     // what floor lies in the doorway
  // The closing words of the merge line, when the rooms can be merged
  // through the doorway.
  std::optional<std::string> merge_words = std::nullopt;

  bool operator==(const SharedDoorway&) const = default;
};

// "Doorwall, Kitchen to Hall (drawn on both rooms)".
std::string door_heading_text(const SharedDoorway& doorway);
// "Door: two rooms".
std::string doorway_title(const SharedDoorway& doorway);
// "Between Kitchen and Hall".
std::string doorway_rooms_line(const SharedDoorway& doorway);
// "Kitchen, Hall and both doorways become one room, <merge words>.";
// nothing when the rooms cannot be merged through it.
std::optional<std::string> doorway_merge_line(const SharedDoorway& doorway);
// "Floor in the doorways: <words>." for several doorways that merge, else
// "2'6 1/2 x 4\" of floor in the doorway: <words>." (the width to the
// sixteenth, the depth to the whole inch).
std::string doorways_floor_text(const SharedDoorway& doorway);
// "4\" (the job's walls)".
std::string job_walls_text(const SharedDoorway& doorway);

}  // namespace plyfold::plan::walls
