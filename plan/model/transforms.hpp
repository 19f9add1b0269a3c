#pragma once
// Moving, turning and mirroring rings of plan points, and the small
// questions asked of a room's rings: their box, whether any of them meets a
// box. Plan edits, the plan builders, picking, dragging and the overlap
// tests all go through these so they agree on the rules. Every sum,
// difference and negation saturates at the 64-bit ends.
//
// A room's "room rings" are its outline, then each closet outline, then
// each closet doorway ring; a drawn room's holes are not among them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

// (x, y) turned `turns` quarter turns about (0, 0): one quarter turn gives
// (-y, x), clockwise on the screen where y grows downwards. Only turns mod 4
// counts.
geom::PlanPoint quarter_turn(geom::PlanPoint p, unsigned turns);
PlanVector quarter_turn(PlanVector v, unsigned turns);

// p turned about (0, 0), then moved by the offset.
geom::PlanPoint turn_move_point(geom::PlanPoint p, unsigned turns, geom::PlanPoint offset);

// Turns every point of the room rings, then moves it. Everything else the
// room carries (walls, doors, holes, labels) is left to the caller.
void turn_move_room_points(PlanRoom& room, unsigned turns, geom::PlanPoint offset);

// Each point turned a quarter about the centre.
std::vector<Ring> quarter_turn_point_lists(std::span<const Ring> rings, geom::PlanPoint centre);

std::vector<Ring> move_point_lists(std::span<const Ring> rings, geom::PlanPoint offset);

// A drawn room counts y upwards from its placed position; the plan counts
// it downwards: (x, y) becomes (offset.x + x, offset.y - y).
std::vector<Ring> drawn_points_to_plan(std::span<const Ring> rings, geom::PlanPoint offset);

// The other way, for edits that write points back into a drawn room's
// corners: each point relative to the plan's centre, y counted upwards, as
// length texts without inch marks.
std::vector<job::TextPoint> plan_point_to_drawn_corner(std::span<const geom::PlanPoint> points,
                                                       const Plan& plan);

// A shape's rings written as a drawn room stores them: the outline as its
// corners, the holes as its holes (absent without one).
struct DrawnCorners {
  std::vector<job::TextPoint> corners;
  std::optional<std::vector<std::vector<job::TextPoint>>> holes;

  bool operator==(const DrawnCorners&) const = default;
};
DrawnCorners outline_to_drawn_corners(const Plan& plan, const geom::Shape& outline);

// The holes of the drawn room with the id, moved onto the plan as the
// drawn points are about the plan's centre; empty when no drawn room has
// the id or one of its texts does not read.
std::vector<Ring> drawn_holes_on_plan(const job::Job& job, const Plan& plan, std::string_view id);

// Mirrors points across the middle line between a and b: across the
// vertical line (x becomes a.x + b.x - x) with the flag clear, across the
// horizontal one with it set.
struct MirrorAcross {
  geom::PlanPoint a;
  geom::PlanPoint b;
  bool across_y = false;

  geom::PlanPoint operator()(geom::PlanPoint p) const;
};
MirrorAcross mirror_point_across(geom::PlanPoint a, geom::PlanPoint b, bool across_y);

// One filled shape per ring, the first list's rings first.
std::vector<geom::Shape> outlines_to_shapes(std::span<const Ring> first,
                                            std::span<const Ring> second);
std::vector<geom::Shape> moved_outlines_to_shapes(std::span<const Ring> first,
                                                  std::span<const Ring> second,
                                                  geom::PlanPoint offset);

// The box of each valid reference's room rings, in order; references that
// name no room are skipped, so the result can be shorter than the list. A
// room whose rings hold no point gives (0, 0, 0, 0).
std::vector<geom::PlanBox> room_rings_box(const Plan& plan, std::span<const RoomRef> refs);

// One box per reference: that room's outline's, (0, 0, 0, 0) for an empty
// outline or a reference that names no room.
std::vector<geom::PlanBox> room_outline_boxes(const Plan& plan, std::span<const RoomRef> refs);

// Whether the ring touches the closed box: a corner in the box, a box
// corner in the ring, or an edge crossing or touching a box edge. An empty
// ring meets nothing.
bool ring_meets_box(std::span<const geom::PlanPoint> ring, const geom::PlanBox& box);

// Whether any room ring meets the box; holes are not asked.
bool room_rings_meet_box(const PlanRoom& room, const geom::PlanBox& box);

// The edges of the ring that start at corners first..last-1, each closing
// round to corner 0 after the last corner. Indices outside the ring give
// no edge.
std::vector<PointPair> ring_edge_pairs(std::span<const geom::PlanPoint> ring, std::size_t first,
                                       std::size_t last);

// Where the edges of the outline, then of each hole, cross the line at
// height y, in that order and unsorted. Only edges reaching strictly above
// and below y count, so a corner on the line gives nothing; an edge whose
// numbers would not fit 64 bits is left out. x is rounded toward zero from
// the edge's first corner.
std::vector<units::Length> ring_crossings_at_y(std::span<const geom::PlanPoint> outline,
                                               std::span<const Ring> holes, units::Length y);

// The filter the line-up of a dragged group applies to the other groups.
// The dragged groups themselves pass only as the one being lined up, and
// only when placed; every other group passes when unplaced groups are
// allowed or it is not unplaced.
struct LineUpGroupFilter {
  std::vector<std::size_t> dragged;
  std::size_t given = 0;
  bool allow_unplaced = false;

  bool operator()(std::size_t index, const PlanGroup& group) const;
};
LineUpGroupFilter line_up_group_filter(std::vector<std::size_t> dragged, std::size_t given,
                                       bool allow_unplaced);

}  // namespace model
}  // namespace plyfold::plan
