#pragma once
// The plan's wall snapping set and the room queries built on it. The set
// holds every room of the plan with its walls given a thickness and its
// footprint (floor and walls united), all in the set's own frame: x to
// the right and y up, counted from the plan's centre. Plan points cross
// into and out of that frame only through to_snap_frame and
// from_snap_frame. The set is built once per plan change; the per-pointer
// queries only run exact region tests and segment sums on it. Besides,
// the room queries in plan coordinates: a room by id, the rooms under a
// point smallest first, the start corner of a room and the next one when
// the start is stepped, and whether a room's box meets a list of boxes.
// Nothing here uses floating point or keeps state; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int128.hpp"
#include "geom/box.hpp"
#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "plan/model/door.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// A wall of a ring and the thickness along its outward normal: the outer
// face runs from wall_start + offset to wall_end + offset.
struct WallRun {
  geom::PlanPoint wall_start;
  geom::PlanPoint wall_end;
  PlanVector offset;

  bool operator==(const WallRun&) const = default;
};

// One room of the plan as the wall tools see it.
struct SnapRoom {
  std::string id;
  std::string name;
  std::vector<Ring> rings;  // outline, closets, closet doorways; 3 corners or more
  std::vector<geom::Shape> footprint;
  std::vector<WallRun> walls;  // of the outline, then of each closet outline
  units::Length thickness = 0;
  bool is_flight = false;  // no walls; its footprint is its rings

  bool operator==(const SnapRoom&) const = default;
};

struct ContainingRoom {
  std::string name;
  units::Length thickness = 0;
  bool in_ring = false;  // on the floor itself, not in the walls

  bool operator==(const ContainingRoom&) const = default;
};

struct RoomOnWall {
  std::string id;
  std::string name;
  geom::PlanPoint near_corner;  // the corner whose face end is nearer the point
  geom::PlanPoint far_corner;
  units::Length thickness = 0;
  PlanVector offset;
  geom::PlanPoint point;

  bool operator==(const RoomOnWall&) const = default;
};

struct WallFaceSnap {
  std::string id;
  std::string name;
  geom::PlanPoint from_corner;  // the snapped distance counts from this corner
  geom::PlanPoint other_corner;
  units::Length thickness = 0;
  PlanVector offset;
  geom::PlanPoint point;

  bool operator==(const WallFaceSnap&) const = default;
};

// An outline corner, or a box corner code (0 to 3, as start_box_corner
// numbers them); neither for nothing.
struct StartCornerStep {
  std::optional<std::size_t> corner;
  std::optional<std::uint8_t> box_corner;

  bool operator==(const StartCornerStep&) const = default;
};

// An outer wall face parallel to an axis with no room at its middle.
struct OpenWallFace {
  std::size_t room = 0;  // into the snapping set
  geom::PlanPoint start;
  geom::PlanPoint end;

  bool operator==(const OpenWallFace&) const = default;
};

enum class RegionAnswer : std::uint8_t { outside = 0, inside = 1, cannot_tell = 2 };

// (x - cx, cy - y) from the plan's centre, saturating; and back.
geom::PlanPoint to_snap_frame(geom::PlanPoint centre, geom::PlanPoint plan_point);
geom::PlanPoint from_snap_frame(geom::PlanPoint centre, geom::PlanPoint snap_point);

// One snap room per plan room in plan order; walls get max(thickness, 0),
// flights none.
std::vector<SnapRoom> wall_snap_set(const Plan& plan, units::Length thickness);
std::vector<WallRun> wall_runs_of_outline(std::span<const geom::PlanPoint> ring,
                                          units::Length thickness);
// The wall on edge `index` (corner index to the next), its offset each
// coordinate rounded to the nearest sixteenth, halves up in magnitude,
// exactly; nothing for an edge of no length or an index past the ring.
std::optional<WallRun> wall_run_of_edge(std::span<const geom::PlanPoint> ring, bool positive,
                                        units::Length thickness, std::size_t index);
// The rings as shapes, with the wall pieces and the wedges at convex
// corners when the thickness is above 0, united.
std::vector<geom::Shape> room_footprint(std::span<const Ring> rings,
                                        std::span<const std::vector<WallRun>> walls,
                                        units::Length thickness);

// Whether the point is strictly inside the rings together (even-odd); a
// point on an edge is outside. A product past 128 bits cannot tell.
RegionAnswer region_test(std::span<const Ring> rings, geom::PlanPoint point);
RegionAnswer region_test(std::span<const geom::Shape> shapes, geom::PlanPoint point);
// The general form: rings already moved so that a wall's start is the
// origin, and the point t·d for t = num / den (den > 0), compared with the
// corners by cross-multiplication.
RegionAnswer region_test(std::span<const WideRing> rings, WidePoint d, base::i128 num,
                         base::i128 den);

// The first snap room whose footprint holds the point strictly inside.
std::optional<ContainingRoom> room_containing_point(std::span<const SnapRoom> set,
                                                    geom::PlanPoint point);
// The first wall whose outer face the point lies on exactly, when the
// point is in no room or wall.
std::optional<RoomOnWall> point_on_room_wall(std::span<const SnapRoom> set, geom::PlanPoint point);
// The nearest outer wall face within reach and the point on it to snap
// to: whole steps from the nearer corner on a square face, a lattice
// point of a slanted one. A point inside a room or wall is never offered.
std::optional<WallFaceSnap> nearest_wall_face_snap(std::span<const SnapRoom> set,
                                                   geom::PlanPoint point, units::Length reach,
                                                   units::Length step);
std::vector<OpenWallFace> open_wall_faces(std::span<const SnapRoom> set);

// The first room of the plan whose id is the text, byte for byte.
std::optional<RoomRef> room_ref_by_id(const Plan& plan, std::string_view id);
// Every room whose floor holds the plan point, smallest first, rooms of
// one size in plan order.
std::vector<RoomRef> rooms_at_point(const Plan& plan, geom::PlanPoint point);
// The corner on the group's start point, for a room neither drawn nor
// merged.
std::optional<std::size_t> start_corner_index(const Plan& plan, RoomRef ref);
// Where the room's start goes when stepped: the next outline corner, then
// the free box corners, then corner 0.
StartCornerStep next_start_corner(const Plan& plan, RoomRef ref);
// Whether the room's box, its far sides grown by the margin, overlaps a
// box of the list grown the same way (closed on both axes).
bool room_bounds_meet(const PlanRoom& room, std::span<const geom::PlanBox> boxes,
                      units::Length margin);

}  // namespace plyfold::plan::snap
