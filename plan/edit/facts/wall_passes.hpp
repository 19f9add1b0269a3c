#pragma once
// Small passes over the plan that the wall code, the reshaping actions and
// the door symbols lean on: the area a removed wall's box gives back, the
// rooms near some boxes, the order of door-spot candidates, a drawn room's
// doors as placed on its outline, the corners on a straight line, whether
// a placed door overlaps another on its wall, and the ring of a room that
// holds a point. What a wall already has taken is `spans_on_wall`
// (plan/rooms/window_fit.hpp).
//
// Pure functions over what they are given, exact or saturating; none
// changes the job or the plan. Thread rule: any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/placement.hpp"
#include "job/sheet.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/rooms/doors.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// The box between the two corners: the product of its two extents (second
// minus first), saturated.
units::Area rect_area(geom::PlanPoint first, geom::PlanPoint second);

// Copies of the rooms, in plan order and not at a place left out, whose
// box meets one of the boxes within the margin (touching counts). A room
// without corners takes the box of its further rings; with neither, a box
// of zeros.
std::vector<PlanRoom> rooms_near_boxes(std::span<const PlanGroup> groups,
                                       std::span<const RoomRef> left_out,
                                       std::span<const geom::PlanBox> boxes, units::Length margin);

// A measured spot near a door.
struct DoorSpotCandidate {
  std::string id;
  std::string first;
  std::string second;
  units::Length distance = 0;

  bool operator==(const DoorSpotCandidate&) const = default;
};

// By distance, then id (byte order, a prefix first); stable.
std::vector<DoorSpotCandidate> sort_by_distance_then_id(std::vector<DoorSpotCandidate> candidates);

// The drawn room's doors [first, end) laid on its outline, in order; a
// door whose wall is not on the outline or whose texts do not read is
// left out.
std::vector<DoorOnOutline> placed_openings(const job::DrawnRoom& room,
                                           std::span<const geom::PlanPoint> outline,
                                           std::size_t first, std::size_t end);

// Corners [first, end) that lie on the line through their neighbours, the
// outline wrapping at `count` corners; a corner that turns straight back
// counts.
std::vector<geom::PlanPoint> collinear_corners(std::span<const geom::PlanPoint> outline,
                                               std::size_t count, std::size_t first,
                                               std::size_t end);

// Whether another placed door of the measured room, on the same wall as
// opening `opening`, overlaps [start, start + width); doors that only
// touch do not.
bool other_placed_door_overlaps(std::string_view room, std::uint64_t opening,
                                std::span<const job::Opening> openings,
                                const solve::SolvedRoom& solved, const job::WallPair& wall,
                                units::Length start, units::Length width,
                                std::span<const job::PlacedDoor> placed);

// The stretches (offset, offset + width) that the drawn room's doors on
// wall `wall` take, in order, those whose texts read; sums saturate.
std::vector<AlongSpan> door_spans_on_wall(std::span<const job::DrawnDoor> doors,
                                          std::uint64_t wall);

// `spans`, then the stretches of the windows on wall `wall` whose texts
// read, in order.
std::vector<AlongSpan> opening_spans_on_wall(std::vector<AlongSpan> spans,
                                             std::span<const job::Window> openings,
                                             std::uint64_t wall);

// The first ring of the room (its outline, then its closets, then its
// closet doorways) with more than two corners that holds the point, inside
// or on an edge.
std::optional<std::span<const geom::PlanPoint>> ring_holding_point(const PlanRoom& room,
                                                                   geom::PlanPoint point);

}  // namespace facts
}  // namespace plyfold::plan::edit
