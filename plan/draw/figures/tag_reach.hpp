#pragma once
// Where a room tag's leader can get from its room. A tag set well off its
// room is joined to it by a leader from the floor edge point nearest a
// point of the tag: a corner of the floor, or the foot of a line square
// off an edge. A clean leader meets no other room's floor and no text
// (edges counted) and runs over its own floor nowhere past its start. So
// from each corner only the directions that no obstacle near the room
// stops, and from each edge only the square lines that none stops, can
// carry a clean leader out of the window round the room; a tag past the
// window that none of those ways meets has no clean leader. Many rooms of
// a large plan drawn small are shut in by their neighbours and the lengths
// between them, and their tag search asks no far spot it can't reach.
//
// Exact integer geometry, and only ever too wide: an obstacle it can't
// take exactly (a slanted edge running out of the window, points far off
// the origin) is left out, which can only open more ways. A room with a
// slanted edge of its own gets no bound. Pure, any thread.
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/shape.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// Whether both coordinates lie within 2^30 of the origin: differences of
// two such fit 31 bits, their products and the sum of two squares 63.
bool plan_sized(geom::PlanPoint p);

// Where a clean leader from a room may reach a tag.
struct TagReach {
  bool bounded = false;
  // Tags whose boxes meet the window, grown a little, are near; tags not
  // wholly inside the extent the ways were drawn over are never ruled out.
  geom::PlanBox near;
  geom::PlanBox extent;
  // The box over the near window and every way.
  geom::PlanBox all;
  // The ways out of the window that no obstacle stops: each the box over
  // it and, for the directions out of a corner, that corner and the
  // directions' first and last (turning the positive way).
  struct Way {
    geom::PlanBox box;
    bool cone = false;
    geom::PlanPoint corner;
    geom::PlanPoint first;
    geom::PlanPoint last;
    bool last_is_end = false;
  };
  std::vector<Way> ways;
  // The directions still open out of a corner that lie wholly outside the
  // quarter turned away from its floor: no tag's point nearest the corner
  // lies along them, so only a leader's own direction is asked of them.
  std::vector<Way> side_ways;
  // The corners and edges the ways were worked out for: a leader from one
  // of them to a far tag runs clean only along one of its ways.
  std::vector<geom::PlanPoint> corners;
  struct EdgeWays {
    bool along_x = false;
    units::Length at = 0;
    units::Length lo = 0;
    units::Length hi = 0;
    int way = 0;  // -1 or 1 across the edge
    std::vector<std::pair<units::Length, units::Length>> open;
  };
  std::vector<EdgeWays> edges;

  // Whether a tag whose box is `tag` may have a clean leader from a corner
  // to its point nearest the corner or square off an edge: the leaders
  // aimed at it.
  bool may_reach(const geom::PlanBox& tag) const;
  // Whether the tag stands far: past the window and inside the extent.
  bool far(const geom::PlanBox& tag) const;
  // For a far tag, whether its leader from the floor point `from` to `to`
  // may run clean; false only where the corner or edge it starts from has
  // no way out along it.
  bool may_lead(geom::PlanPoint from, geom::PlanPoint to) const;
};

// The room's floor as boxes (edges counted) whose union is the floor, its
// rings' edges included: each ring, every edge of it along an axis, cut
// across at each corner's y, and any stretch of an edge the cut leaves out
// (a ring running out and back along one line) as a box of no width. None
// for a room with holes or a slanted edge, or with a corner far off the
// origin.
std::optional<std::vector<geom::PlanBox>> floor_boxes(const PlanRoom& room);

// What stops a leader near its room: the other rooms' floors (as
// floor_boxes gives them) and the texts' boxes; each is taken as far as it
// lies in the window.
struct LeaderStops {
  std::span<const geom::PlanBox> floors;
  std::span<const geom::PlanBox> texts;
};

// The reach of the leaders from a room whose floor rings are `rings` and
// whose floor_boxes are `own`, with the obstacles in `window` (which holds
// the room) and the ways out drawn as far as `extent` (which holds the
// window and every tag box asked).
TagReach leader_reach(std::span<const geom::Ring> rings, std::span<const geom::PlanBox> own,
                      const geom::PlanBox& window, const geom::PlanBox& extent,
                      const LeaderStops& stops);

}  // namespace figures
}  // namespace plyfold::plan::draw
