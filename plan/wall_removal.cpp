#include "plan/wall_removal.hpp"

#include "base/arith.hpp"
#include "plan/room_floor.hpp"

namespace plyfold::plan {

namespace {

bool near(geom::PlanPoint a, geom::PlanPoint b, bool exact) {
  if (exact) return a == b;
  const auto close = [](units::Length u, units::Length v) {
    return base::magnitude128(base::i128{u} - v) <= 1;
  };
  return close(a.x, b.x) && close(a.y, b.y);
}

}  // namespace

std::string wall_removed_text(units::Area area, std::string_view room) {
  return "Wall removed. " + units::fmt_area(area) + " added to " + std::string(room) + ".";
}

std::optional<std::string> wall_not_removed_text(RefusalCode code, std::string_view room) {
  const std::string name(room);
  switch (code) {
    case RefusalCode::nothing_to_do:
      return "Wall not removed: that wall isn't there any more.";
    case RefusalCode::walls_would_cross:
      return "Wall not removed: without it the room's outline would touch or cross itself.";
    case RefusalCode::locked:
      return "Wall not removed: " + name + " is locked. Unlock it first.";
    case RefusalCode::measured_room:
      return "Wall not removed: " + name +
             " is a measured room, and its measured numbers would no longer describe it.";
    case RefusalCode::merged_room:
      return "Wall not removed: " + name +
             " is a merged room that keeps its parts, and this wall is the space between two of "
             "them. Draw a box over the wall, pick it with " +
             name + " and merge.";
    default:
      return std::nullopt;
  }
}

std::vector<geom::PlanPoint> straight_run_corners(std::span<const geom::PlanPoint> outline) {
  std::vector<geom::PlanPoint> corners;
  for (std::size_t i = 0; i < outline.size(); ++i)
    if (corner_is_straight(outline, outline.size(), i)) corners.push_back(outline[i]);
  return corners;
}

bool door_ends_unmoved(PointPair old_ends, PointPair new_ends, geom::PlanPoint wall_start,
                       geom::PlanPoint wall_end) {
  const bool exact = wall_start.x == wall_end.x || wall_start.y == wall_end.y;
  return (near(old_ends.start, new_ends.start, exact) && near(old_ends.end, new_ends.end, exact)) ||
         (near(old_ends.start, new_ends.end, exact) && near(old_ends.end, new_ends.start, exact));
}

std::optional<std::string> window_refit_note(std::string_view room, std::size_t dropped) {
  if (dropped == 0) return std::nullopt;
  const std::string name(room);
  if (dropped == 1) return "A window on " + name + " no longer fits its wall after the merge.";
  return std::to_string(dropped) + " windows on " + name +
         " no longer fit their walls after the merge.";
}

}  // namespace plyfold::plan
