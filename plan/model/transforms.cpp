/*
 * Turns, moves and mirrors plan points, carries them between the plan and a drawn room's own axes,
 * and answers box and line questions about rings. Ring lists go through map_points with a small
 * function per point, which keeps rings and corners in order and number. Called with the plan's
 * centre, drawn_points_to_plan reverses what plan_point_to_drawn_corner does as long as nothing
 * saturates. Room references are checked in room_of, and the two box functions answer a bad one
 * differently: room_rings_box skips it, room_outline_boxes keeps its place.
 */
#include "plan/model/transforms.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/job_words.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;
using units::Length;

PlanPoint moved(PlanPoint p, PlanPoint offset) {
  return PlanPoint{saturating_add(p.x, offset.x), saturating_add(p.y, offset.y)};
}

// Gives one ring for each ring passed in, empty ones included, so indices into the input also fit
// the result.
template <typename F>
std::vector<Ring> map_points(std::span<const Ring> rings, F&& f) {
  std::vector<Ring> out;
  out.reserve(rings.size());
  for (const Ring& ring : rings) {
    Ring& mapped = out.emplace_back();
    mapped.reserve(ring.size());
    for (const PlanPoint p : ring) mapped.push_back(f(p));
  }
  return out;
}

// The group is checked before the room, as a room index has meaning only inside its group. The
// pointer is borrowed from the plan.
const PlanRoom* room_of(const Plan& plan, RoomRef ref) {
  if (ref.group >= plan.groups.size()) return nullptr;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return nullptr;
  return &group.rooms[ref.room];
}

bool in_box(PlanPoint p, const geom::PlanBox& box) {
  return box.min_x <= p.x && p.x <= box.max_x && box.min_y <= p.y && p.y <= box.max_y;
}

void add_crossings(std::span<const PlanPoint> ring, Length y, std::vector<Length>& out) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % n];
    // The strict test also drops level edges, so the height divided by below is never zero.
    if (!(std::min(a.y, b.y) < y && y < std::max(a.y, b.y))) continue;
    const auto rise = base::checked_sub(y, a.y);
    const auto run = base::checked_sub(b.x, a.x);
    const auto height = base::checked_sub(b.y, a.y);
    if (!rise || !run || !height) continue;
    // The product of two 64-bit numbers needs 128 bits. The edge (0, 0) to (10, 4) at y 3 gives 3
    // * 10 / 4, cut to 7, so x is 7. Listed the other way, from (10, 4) to (0, 0), it gives -1 *
    // -10 / -4, cut to -2, so x is 8: the corner order can shift the answer by one.
    const base::i128 step =
        base::div_trunc(base::i128{*rise} * base::i128{*run}, base::i128{*height});
    const base::i128 x = base::i128{a.x} + step;
    if (x < base::i128{std::numeric_limits<Length>::min()} ||
        x > base::i128{std::numeric_limits<Length>::max()}) {
      continue;
    }
    out.push_back(static_cast<Length>(x));
  }
}

}  // namespace

// A zero offset leaves just the turn, so turning alone and turning with a move share one rule.
PlanPoint quarter_turn(PlanPoint p, unsigned turns) {
  return turn_then_move_point(turns, PlanPoint{0, 0}, p);
}

PlanVector quarter_turn(PlanVector v, unsigned turns) {
  const PlanPoint p = quarter_turn(PlanPoint{v.x, v.y}, turns);
  return PlanVector{p.x, p.y};
}

// turn_then_move_point takes the offset before the point. Both are PlanPoints, so swapping them
// would still compile.
PlanPoint turn_move_point(PlanPoint p, unsigned turns, PlanPoint offset) {
  return turn_then_move_point(turns, offset, p);
}

// Changes the room in place, so a second call turns it further. The offset is applied after the
// turn and is not turned itself: one turn with offset (10, 0) takes (2, 3) to (-3, 2), then to (7,
// 2).
void turn_move_room_points(PlanRoom& room, unsigned turns, PlanPoint offset) {
  const auto apply = [&](Ring& ring) {
    for (PlanPoint& p : ring) p = turn_move_point(p, turns, offset);
  };
  apply(room.outline);
  for (Ring& ring : room.closet_outlines) apply(ring);
  for (Ring& ring : room.closet_openings) apply(ring);
}

// With centre (10, 10), the point (13, 11) lies (3, 1) from it; turned, that is (-1, 3), which
// gives (9, 13).
std::vector<Ring> quarter_turn_point_lists(std::span<const Ring> rings, PlanPoint centre) {
  return map_points(rings, [&](PlanPoint p) {
    return PlanPoint{saturating_sub(centre.x, saturating_sub(p.y, centre.y)),
                     saturating_add(centre.y, saturating_sub(p.x, centre.x))};
  });
}

std::vector<Ring> move_point_lists(std::span<const Ring> rings, PlanPoint offset) {
  return map_points(rings, [&](PlanPoint p) { return moved(p, offset); });
}

// With offset (100, 100), the drawn point (5, 20) lands at (105, 80). Taking it back from a plan
// centred there gives 105 - 100 = 5 and 100 - 80 = 20.
std::vector<Ring> drawn_points_to_plan(std::span<const Ring> rings, PlanPoint offset) {
  return map_points(rings, [&](PlanPoint p) {
    return PlanPoint{saturating_add(offset.x, p.x), saturating_sub(offset.y, p.y)};
  });
}

std::vector<job::TextPoint> plan_point_to_drawn_corner(std::span<const PlanPoint> points,
                                                       const Plan& plan) {
  std::vector<job::TextPoint> out;
  out.reserve(points.size());
  // The reader takes no magnitude of 2^63, so the lowest value written is
  // one above the 64-bit bottom: a job saved at the edge still reopens.
  const auto held = [](std::int64_t v) {
    return std::max(v, -std::numeric_limits<std::int64_t>::max());
  };
  for (const PlanPoint p : points) {
    out.push_back(job::TextPoint{units::length_text(held(saturating_sub(p.x, plan.centre.x))),
                                 units::length_text(held(saturating_sub(plan.centre.y, p.y)))});
  }
  return out;
}

DrawnCorners outline_to_drawn_corners(const Plan& plan, const geom::Shape& outline) {
  DrawnCorners out{plan_point_to_drawn_corner(outline.outline, plan), std::nullopt};
  if (!outline.holes.empty()) {
    out.holes.emplace();
    for (const geom::Ring& hole : outline.holes)
      out.holes->push_back(plan_point_to_drawn_corner(hole, plan));
  }
  return out;
}

std::vector<Ring> drawn_holes_on_plan(const job::Job& job, const Plan& plan, std::string_view id) {
  const std::optional<std::size_t> at = job::find_drawn_room(job, id);
  if (!at) return {};
  // An index from find_drawn_room means the job has a drawn list, so it can be dereferenced here.
  const std::optional<std::vector<Ring>> holes = job::drawn_hole_points((*job.drawn)[*at]);
  if (!holes) return {};
  return drawn_points_to_plan(*holes, plan.centre);
}

// Uses the sum of the two ends and never halves it, so a middle line between whole units stays
// exact: with a.x 2 and b.x 9, x 3 becomes 8, and 8 becomes 3 again. Swapping a and b changes
// nothing.
PlanPoint MirrorAcross::operator()(PlanPoint p) const {
  if (across_y) return PlanPoint{p.x, saturating_sub(saturating_add(a.y, b.y), p.y)};
  return PlanPoint{saturating_sub(saturating_add(a.x, b.x), p.x), p.y};
}

MirrorAcross mirror_point_across(PlanPoint a, PlanPoint b, bool across_y) {
  return MirrorAcross{a, b, across_y};
}

std::vector<geom::Shape> outlines_to_shapes(std::span<const Ring> first,
                                            std::span<const Ring> second) {
  std::vector<geom::Shape> shapes;
  shapes.reserve(first.size() + second.size());
  for (const Ring& ring : first) shapes.push_back(geom::shape_from_outline(ring));
  for (const Ring& ring : second) shapes.push_back(geom::shape_from_outline(ring));
  return shapes;
}

std::vector<geom::Shape> moved_outlines_to_shapes(std::span<const Ring> first,
                                                  std::span<const Ring> second, PlanPoint offset) {
  return outlines_to_shapes(move_point_lists(first, offset), move_point_lists(second, offset));
}

std::vector<geom::PlanBox> room_rings_box(const Plan& plan, std::span<const RoomRef> refs) {
  std::vector<geom::PlanBox> boxes;
  for (const RoomRef ref : refs) {
    const PlanRoom* room = room_of(plan, ref);
    if (room == nullptr) continue;
    // Starting from the first point found in ring order and widening by
    // every point is the same as taking the least and greatest of them.
    std::optional<geom::PlanBox> box;
    for_each_floor_ring(*room, [&](std::span<const PlanPoint> ring) {
      for (const PlanPoint p : ring) geom::widen_box(box, p);
    });
    boxes.push_back(box.value_or(geom::PlanBox{}));
  }
  return boxes;
}

// Box i belongs to reference i, which room_rings_box does not promise. A bad reference cannot be
// told from a room whose only point is (0, 0), as both give the same box.
std::vector<geom::PlanBox> room_outline_boxes(const Plan& plan, std::span<const RoomRef> refs) {
  std::vector<geom::PlanBox> boxes;
  boxes.reserve(refs.size());
  for (const RoomRef ref : refs) {
    std::optional<geom::PlanBox> box;
    if (const PlanRoom* room = room_of(plan, ref)) {
      for (const PlanPoint p : room->outline) geom::widen_box(box, p);
    }
    boxes.push_back(box.value_or(geom::PlanBox{}));
  }
  return boxes;
}

// Each test covers what the others miss: a ring inside the box, a box inside the ring, and a ring
// passing over the box with no corner of either inside the other. For the last, take a box from 0
// to 10 both ways and a ring from x -5 to 15 and y 4 to 6: only the edge test finds it.
bool ring_meets_box(std::span<const PlanPoint> ring, const geom::PlanBox& box) {
  if (ring.empty()) return false;
  for (const PlanPoint p : ring) {
    if (in_box(p, box)) return true;
  }
  // Listed going round the box, so that neighbours in the array, with the last joined to the
  // first, are its sides; another order would test diagonals.
  const PlanPoint corners[4] = {{box.min_x, box.min_y},
                                {box.max_x, box.min_y},
                                {box.max_x, box.max_y},
                                {box.min_x, box.max_y}};
  for (const PlanPoint c : corners) {
    if (point_in_ring(ring, c)) return true;
  }
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % n];
    for (std::size_t k = 0; k < 4; ++k) {
      if (segments_intersect(a, b, corners[k], corners[(k + 1) % 4])) return true;
    }
  }
  return false;
}

bool room_rings_meet_box(const PlanRoom& room, const geom::PlanBox& box) {
  // The visitor returns nothing, so the walk goes on after a hit; with the flag on the left of the
  // "or", later rings are not tested again.
  bool meets = false;
  for_each_floor_ring(
      room, [&](std::span<const PlanPoint> ring) { meets = meets || ring_meets_box(ring, box); });
  return meets;
}

std::vector<PointPair> ring_edge_pairs(std::span<const PlanPoint> ring, std::size_t first,
                                       std::size_t last) {
  std::vector<PointPair> pairs;
  const std::size_t n = ring.size();
  // On a ring of 4 corners, first 2 and last 6 give the edges 2 to 3 and 3 to 0, then the ring's
  // size ends the loop.
  for (std::size_t i = first; i < last && i < n; ++i) {
    pairs.push_back(PointPair{ring[i], ring[(i + 1) % n]});
  }
  return pairs;
}

// Crossings need not come in pairs when a corner lies at y: the triangle (0, 0), (10, 5), (0, 10)
// at y 5 gives only x 0, from its closing edge.
std::vector<Length> ring_crossings_at_y(std::span<const PlanPoint> outline,
                                        std::span<const Ring> holes, Length y) {
  std::vector<Length> crossings;
  add_crossings(outline, y, crossings);
  for (const Ring& hole : holes) add_crossings(hole, y, crossings);
  return crossings;
}

bool LineUpGroupFilter::operator()(std::size_t index, const PlanGroup& group) const {
  const bool placed = group.kind != PlanGroupKind::unplaced;
  // Dragged groups are settled first, so allow_unplaced has no say over them. With groups 1 and 3
  // dragged and 1 given, 1 passes if it is placed and 3 does not pass.
  if (std::find(dragged.begin(), dragged.end(), index) != dragged.end()) {
    return index == given && placed;
  }
  return allow_unplaced || placed;
}

// The filter owns its list of dragged groups, so it can be kept after the caller's list is gone.
LineUpGroupFilter line_up_group_filter(std::vector<std::size_t> dragged, std::size_t given,
                                       bool allow_unplaced) {
  return LineUpGroupFilter{std::move(dragged), given, allow_unplaced};
}

}  // namespace model
}  // namespace plyfold::plan
