/*
 * Copies each plan room into a flat record that can be compared with one taken at another time.
 * Doors are reduced to text by door_summary, so comparing two records' doors is a plain comparison
 * of strings.
 */
#include "plan/walls/room_outlines.hpp"

namespace plyfold::plan::walls {

namespace {

std::string point_text(geom::PlanPoint p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

RoomOutline outline_record(const PlanRoom& room) {
  RoomOutline out;
  out.id = room.id;
  out.name = room.name;
  out.less_doors_text = room.wall_base_text;
  out.less_doors = room.wall_base;
  out.corners = room.outline;
  out.holes = room.holes;
  out.further = room.closet_outlines;
  // Closet outlines come first and closet openings after them in the one list, so a change in
  // either shows up as a difference in `further`.
  out.further.insert(out.further.end(), room.closet_openings.begin(), room.closet_openings.end());
  out.walls = room.walls;
  out.door_summaries.reserve(room.doors.size());
  for (const PlanDoor& door : room.doors) out.door_summaries.push_back(door_summary(door));
  return out;
}

}  // namespace

std::string door_summary(const PlanDoor& door) {
  // A door without a span reads "none" whatever its width, so a new width shows only once the door
  // has a place. With a span from (0, 0) to (48, 0) and width 48 the text is "0,0 48,0 48".
  if (!door.span) return "none";
  return point_text(door.span->start) + " " + point_text(door.span->end) + " " +
         std::to_string(door.width);
}

std::vector<RoomOutline> room_outline_records(const Plan& plan) {
  std::vector<RoomOutline> out;
  for (const PlanGroup& group : plan.groups)
    for (const PlanRoom& room : group.rooms) out.push_back(outline_record(room));
  return out;
}

}  // namespace plyfold::plan::walls
