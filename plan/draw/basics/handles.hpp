#pragma once
// The drag handles a picked room offers on the canvas: a square on every
// corner, a smaller one in the middle of every wall, one on each corner of
// the room's box that is not a corner of the room (when the room counts
// its numbers from a box corner), and the start mark near the room's start
// corner. This gives their places and hit boxes; the canvas paints them
// and turns drags and clicks into edits, and the measured-number layout
// keeps numbers off them.
//
// Sizes are drawing units made plan units with scale_round_up; every sum
// saturates and every middle is halved toward zero. Pure; reads the plan.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// A handle's place and its half size in drawing units (6 for a corner or a
// box corner, 5 for a wall's middle).
struct HandleSpot {
  geom::PlanPoint at;
  std::int64_t half_size = 0;

  friend bool operator==(const HandleSpot&, const HandleSpot&) = default;
};

// Where a room's start mark is drawn, and which way its two arms go
// (toward the middle of the room's box).
struct StartMark {
  PlanVector dir_x{1, 0};
  PlanVector dir_y{0, 1};
  std::size_t group = 0;
  std::size_t room = 0;
  geom::PlanPoint at;

  friend bool operator==(const StartMark&, const StartMark&) = default;
};

// Whether the room is a merged room that keeps its parts: it has no handles of its
// own and no start mark, since its outline follows its parts. True exactly when the
// room carries a merge record.
bool room_keeps_parts(const PlanRoom& room);

// A corner of a group of points' bounding box by its code: 0 (least x,
// greatest y), 1 (greatest x, greatest y), 2 (greatest x, least y), 3
// (least x, least y).
struct BoxCornerValue {
  std::uint8_t code = 0;
  geom::PlanPoint at;

  friend bool operator==(const BoxCornerValue&, const BoxCornerValue&) = default;
};

// For each code in order, that corner of the points' box, unless it is one
// of the excluded points; codes past 3 give nothing.
std::vector<BoxCornerValue> box_corner_values(std::span<const geom::PlanPoint> corners,
                                              std::span<const std::uint8_t> codes,
                                              std::span<const geom::PlanPoint> excluded);

// A locked room, or one that keeps its parts, has none. Otherwise each
// corner (6) then the middle of the wall after it (5), corner by corner;
// then, for a room with a start corner, its box corners that are not
// outline corners (6), in the code order 0, 3, 2, 1.
std::vector<HandleSpot> room_handle_spots(const PlanRoom& room);

// The start mark of every start-corner entry of every group, in order. An
// entry whose room is missing, empty, locked or keeps its parts has none;
// a start corner off the outline is marked at the corner itself; else the
// room's box must be at least 110 drawing units on its shorter side, and
// the mark stands 24 units in along the diagonal, on the room's floor.
std::vector<StartMark> room_start_marks(const Plan& plan, DrawScale scale);
// Of one room: the first of its entries' marks, by the same rules; none for
// a reference that names no group.
std::optional<StartMark> room_start_mark(const Plan& plan, RoomRef ref, DrawScale scale);

// The start mark's hit boxes: a square of 10 units round it, then its arm
// along x and its arm along y (from 8 to 23 units out, grown by 5).
std::array<geom::PlanBox, 3> start_mark_boxes(const StartMark& mark, DrawScale scale);

// A room's hit boxes and the canvas's tolerance, one drawing unit.
struct HandleBoxes {
  std::vector<geom::PlanBox> boxes;
  units::Length tolerance = 0;

  friend bool operator==(const HandleBoxes&, const HandleBoxes&) = default;
};

// Every hit box of the room's handles: corner and wall-middle squares in
// the order of room_handle_spots, the box corners, then its start marks'
// boxes. A reference that names no room gives none.
HandleBoxes room_handle_boxes(const Plan& plan, RoomRef ref, DrawScale scale);

// Whether the box overlaps one of the hit boxes grown by the tolerance
// (strict: boxes that only touch do not overlap).
bool box_overlaps_handle(const HandleBoxes& handles, const geom::PlanBox& box);

// The shape, unless its exact area is zero.
std::optional<geom::Shape> drop_empty_shape(geom::Shape shape);

// Whether the middle of one of the room's placed doors lies on the segment,
// tested exactly in doubled coordinates.
bool opening_on_segment(const PlanRoom& room, geom::PlanPoint a, geom::PlanPoint b);

}  // namespace basics
}  // namespace plyfold::plan::draw
