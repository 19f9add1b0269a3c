/*
 * Puts refused wall removals and dropped windows into words, and works out in whole units where a
 * door from an old wall falls on a new outline. door_spot_on_new_wall turns a distance along the
 * old wall into one on the new wall, while door_ends_unmoved turns a distance back into two points
 * and compares them with the door's old ends. Both name a wall by the index of its first corner
 * and wrap the last wall round to corner 0. Nothing is kept between calls.
 */
#include "plan/wall_removal.hpp"

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "plan/doors.hpp"
#include "plan/room_floor.hpp"

namespace plyfold::plan {

namespace {

// The slack of one unit is for each coordinate by itself, so points one apart in both x and y
// still match. Subtracting in 128 bits keeps far-apart coordinates from overflowing.
bool near(geom::PlanPoint a, geom::PlanPoint b, bool exact) {
  if (exact) return a == b;
  const auto close = [](units::Length u, units::Length v) {
    return base::magnitude128(base::i128{u} - v) <= 1;
  };
  return close(a.x, b.x) && close(a.y, b.y);
}

}  // namespace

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

units::Length door_spot_on_new_wall(std::span<const geom::PlanPoint> outline, std::size_t wall,
                                    geom::PlanPoint old_a, geom::PlanPoint old_b,
                                    units::Length distance) {
  if (wall >= outline.size()) return distance;
  const geom::PlanPoint a = outline[wall];
  const geom::PlanPoint b = outline[(wall + 1) % outline.size()];
  // The two walls run the same way when their directions' dot product is
  // not negative; one past 128 bits is taken as the same way.
  const auto dx = base::checked_mul128(base::i128{b.x} - a.x, base::i128{old_b.x} - old_a.x);
  const auto dy = base::checked_mul128(base::i128{b.y} - a.y, base::i128{old_b.y} - old_a.y);
  const auto dot = dx && dy ? base::checked_add128(*dx, *dy) : std::nullopt;
  // A new wall going right by 100 and an old one going left by 40 give -4000, so they run opposite
  // ways. Walls square to each other give 0 and count as the same way.
  const bool same_way = !dot || *dot >= 0;
  // With the new wall running from x 0 to 100 and old_a at x 40, a distance of 10 gives 50.
  const units::Length from_first =
      same_way ? distance_along_segment(a, b, old_a) : distance_along_segment(b, a, old_a);
  return base::saturating_add(distance, from_first);
}

bool door_ends_unmoved(std::span<const geom::PlanPoint> outline, std::size_t wall,
                       units::Length distance, units::Length width, PointPair old_ends) {
  if (wall >= outline.size()) return false;
  const geom::PlanPoint a = outline[wall];
  const geom::PlanPoint b = outline[(wall + 1) % outline.size()];
  // On a slanted wall each coordinate of a point may have been rounded, so only there is a
  // difference of one let through.
  const bool exact = a.x == b.x || a.y == b.y;
  const geom::PlanPoint near_end = point_along_segment(a, b, distance);
  const geom::PlanPoint far_end = point_along_segment(a, b, base::saturating_add(distance, width));
  return (near(old_ends.start, near_end, exact) && near(old_ends.end, far_end, exact)) ||
         (near(old_ends.start, far_end, exact) && near(old_ends.end, near_end, exact));
}

std::optional<std::string> window_refit_note(
    std::span<const std::pair<std::string, std::size_t>> dropped) {
  std::string text;
  for (const auto& [room, count] : dropped) {
    if (count == 0) continue;
    // The space goes in only once there is text, so rooms skipped for a zero count leave no stray
    // gaps.
    if (!text.empty()) text += " ";
    text += count == 1 ? "A window on " + room + " no longer fits its wall after the merge."
                       : std::to_string(count) + " windows on " + room +
                             " no longer fit their walls after the merge.";
  }
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace plyfold::plan
