/*
 * Looks for a replacement position when a snapped drag lands on other rooms. Overlaps are handled
 * as ascending lists of positions in the scene's obstacle list, and two places are compared by
 * asking whether one list contains the other. contact_check builds the scene once, tries x, then y
 * from wherever x ended, and tries both together if neither helped alone.
 */
#include "plan/snap/contact_check.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "geom/box.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/overlap_cache.hpp"

namespace plyfold::plan::snap {

namespace {

using geom::PlanPoint;
using units::Length;

// `big` must be ascending for the binary search; overlapped_rooms delivers that. An empty `small`
// is contained in anything.
bool contains_all(const std::vector<std::size_t>& small, const std::vector<std::size_t>& big) {
  return std::ranges::all_of(small,
                             [&](std::size_t i) { return std::ranges::binary_search(big, i); });
}

}  // namespace

std::vector<std::size_t> overlapped_rooms(std::span<const PlanRoom* const> moving,
                                          std::span<const ObstacleFloor> others, Length dx,
                                          Length dy) {
  std::vector<std::vector<geom::Shape>> floors;
  std::vector<std::optional<geom::PlanBox>> boxes;
  for (const PlanRoom* room : moving) {
    floors.push_back(moved_room_floor_shapes(*room, dx, dy));
    boxes.push_back(geom::shapes_bounds(floors.back()));
  }
  std::vector<std::size_t> hit;
  for (std::size_t i = 0; i < others.size(); ++i) {
    for (std::size_t m = 0; m < floors.size(); ++m) {
      // A moving room without floor shapes has no box and hits nothing. The box test spares the
      // exact shape test for rooms far apart.
      if (!boxes[m] || !boxes_overlap_strictly(*boxes[m], others[i].bounds)) continue;
      if (shapes_overlap(floors[m], others[i].shapes)) {
        hit.push_back(i);
        // One hit is enough, so an obstacle is listed once however many moving rooms touch it.
        break;
      }
    }
  }
  return hit;
}

bool no_new_overlap(std::span<const PlanRoom* const> moving, std::span<const ObstacleFloor> others,
                    PlanPoint a, PlanPoint b) {
  if (a == b) return true;
  return contains_all(overlapped_rooms(moving, others, a.x, a.y),
                      overlapped_rooms(moving, others, b.x, b.y));
}

std::vector<Length> axis_candidates(const DragStopScene& scene, const ContactInput& input,
                                    int axis) {
  std::vector<Length> candidates;
  const Length at = axis == 0 ? input.x : input.y;
  // Saturating keeps the smallest possible value from overflowing when negated.
  const Length size = at < 0 ? base::saturating_sub(0, at) : at;
  if (size <= scene.wall_thickness && touching_room(scene, axis, 0, 0, 0)) candidates.push_back(0);
  const Length rounded = axis == 0 ? input.sx : input.sy;
  // A rounded coordinate of 0 may already be listed. Order matters, since the caller takes the
  // first candidate that passes.
  if (std::ranges::find(candidates, rounded) == candidates.end()) candidates.push_back(rounded);
  return candidates;
}

ContactFix contact_check(const Plan& plan, std::span<const std::size_t> picked,
                         const ContactInput& input) {
  ContactFix fix;
  if (!input.shared_x && !input.shared_y) return fix;
  DragStopInput stop_input;
  stop_input.x = input.x;
  stop_input.y = input.y;
  stop_input.sx = input.sx;
  stop_input.sy = input.sy;
  const DragStopScene scene = drag_stop_scene(plan, picked, stop_input);
  const auto overlapped = [&](PlanPoint at) {
    return overlapped_rooms(scene.moving, scene.others, at.x, at.y);
  };
  const std::vector<std::size_t> first = overlapped({input.x, input.y});
  if (first.empty()) return fix;

  PlanPoint current{input.x, input.y};
  std::vector<std::size_t> now = first;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? input.shared_x : input.shared_y)) continue;
    // The fallback drops the snap on this axis alone and keeps the other coordinate as it now
    // stands.
    const PlanPoint fallback =
        axis == 0 ? PlanPoint{input.sx, current.y} : PlanPoint{current.x, input.sy};
    for (const Length t : axis_candidates(scene, input, axis)) {
      const PlanPoint tried = axis == 0 ? PlanPoint{t, current.y} : PlanPoint{current.x, t};
      if (tried == current) continue;
      const std::vector<std::size_t> after = overlapped(tried);
      // If the overlaps go from {1, 4} to {4, 7}, room 1 is cleared, but the move passes only if
      // the fallback overlaps 4 and 7 too.
      const bool clears = !contains_all(now, after);
      if (!clears || !no_new_overlap(scene.moving, scene.others, tried, fallback)) continue;
      (axis == 0 ? fix.fix_x : fix.fix_y) = t;
      // The y pass starts from the corrected x and has to clear something still overlapped there.
      current = tried;
      now = after;
      break;
    }
  }
  if (input.shared_x && input.shared_y && !fix.fix_x && !fix.fix_y) {
    for (const Length v : axis_candidates(scene, input, 0)) {
      for (const Length w : axis_candidates(scene, input, 1)) {
        // Such a pair moves at most one axis, which the loop above has already tried from this
        // same position.
        if (v == input.x || w == input.y) continue;
        const bool clears = !contains_all(first, overlapped({v, w}));
        if (clears && no_new_overlap(scene.moving, scene.others, {v, w}, {input.sx, input.sy})) {
          return {v, w};
        }
      }
    }
  }
  return fix;
}

}  // namespace plyfold::plan::snap
