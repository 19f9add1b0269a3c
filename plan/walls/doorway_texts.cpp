/*
 * Words a doorway between two rooms for the door panels, each function reading only the record it
 * is given. The small helpers hold the wording for the kind and the number of doorways.
 */
#include "plan/walls/doorway_texts.hpp"

#include "plan/model/plan_queries.hpp"

namespace plyfold::plan::walls {

namespace {

std::string kind_word(job::DoorKind kind) {
  return kind == job::DoorKind::doorwall ? "Doorwall" : "Door";
}

std::string doorways_words(std::size_t count) {
  // A count of 0 reads as a single doorway too; 3 gives "all 3 doorways".
  if (count <= 1) return "the doorway";
  if (count == 2) return "both doorways";
  return "all " + std::to_string(count) + " doorways";
}

}  // namespace

std::string door_heading_text(const SharedDoorway& doorway) {
  std::string text =
      kind_word(doorway.kind) + ", " + doorway.first_name + " to " + doorway.second_name;
  if (doorway.on_both_rooms) text += " (drawn on both rooms)";
  return text;
}

std::string doorway_title(const SharedDoorway& doorway) {
  return kind_word(doorway.kind) + ": two rooms";
}

std::string doorway_rooms_line(const SharedDoorway& doorway) {
  return "Between " + doorway.first_name + " and " + doorway.second_name;
}

std::optional<std::string> doorway_merge_line(const SharedDoorway& doorway) {
  if (!doorway.merge_words) return std::nullopt;
  return doorway.first_name + ", " + doorway.second_name + " and " + doorways_words(doorway.count) +
         " become one room, " + *doorway.merge_words + ".";
}

std::string doorways_floor_text(const SharedDoorway& doorway) {
  // The plural needs both a possible merge and at least two doorways. Two doorways that cannot
  // merge still get the line with this doorway's own width and depth.
  if (doorway.merge_words && doorway.count >= 2) {
    return "Floor in the doorways: " + doorway.floor_words + ".";
  }
  return units::length_text(doorway.width) + " x " + length_label_whole_inches(doorway.depth) +
         " of floor in the doorway: " + doorway.floor_words + ".";
}

std::string job_walls_text(const SharedDoorway& doorway) {
  return length_label_whole_inches(doorway.depth) + " (the job's walls)";
}

}  // namespace plyfold::plan::walls
