#pragma once
// The small questions picking, the wall tools and the plan copies ask of
// the plan through room references: which rooms hold a point (in plan
// order; plan/snap_set's rooms_at_point puts them smallest first), the ids
// and groups of a list of references, the corners after a given one, the
// steps between corners in the drawing tools' frame, exact rings taken
// about a point and their extent, the box of a room's rings, the Less
// doors changes of an edit, a plan copy that keeps only some rooms, and
// the snap of several dragged groups at once. Every function reads only
// what it is given and changes nothing; a reference outside the plan is
// skipped where the comment says so. Pure; any thread.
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
#include "plan/model/geometry.hpp"
#include "plan/model/plan.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/snap/line_up.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// The rooms whose floor holds the point (a hole's edge is floor), in plan
// order.
std::vector<RoomRef> refs_holding_point(const Plan& plan, geom::PlanPoint point);
// The ids of the referenced rooms in the order of the refs; a ref outside
// the plan is skipped.
std::vector<std::string> room_ids_of_refs(const Plan& plan, std::span<const RoomRef> refs);
// The ids that name some room of the plan, byte for byte, in their order.
std::vector<std::string> keep_rooms_on_plan(std::span<const std::string> ids, const Plan& plan);
// For each ref: its group, then the groups of a merged room's parts as the
// room lists them. Every ref must lie inside the plan.
std::vector<std::size_t> groups_of_refs(const Plan& plan, std::span<const RoomRef> refs);

// (i + k) mod n for i from a up to b - 1; nothing when b <= a. n is at
// least 1.
std::vector<std::uint64_t> corner_indices_from(std::uint64_t a, std::uint64_t b, std::uint64_t k,
                                               std::uint64_t n);

// A room corner tagged with the box corner it is (no_box_corner for none).
struct TaggedCorner {
  geom::PlanPoint point;
  std::uint8_t box_corner = 255;

  bool operator==(const TaggedCorner&) const = default;
};
std::vector<std::uint8_t> box_corner_codes(std::span<const TaggedCorner> corners);

// The step from each corner to the next in the drawing tools' frame:
// (next x - x, y - next y), saturating; n corners give n - 1 steps.
std::vector<PlanVector> wall_steps(std::span<const geom::PlanPoint> corners);

// Each shape's outline, then its holes, less the origin, exactly; rings of
// two points or fewer are left out.
std::vector<WideRing> rings_relative_to(std::span<const geom::Shape> shapes,
                                        geom::PlanPoint origin);
// The least / greatest coordinate on axis 0 (x) or 1 (y) over every point,
// starting from `start`.
base::i128 ring_extent_min(std::span<const WideRing> rings, std::uint8_t axis, base::i128 start);
base::i128 ring_extent_max(std::span<const WideRing> rings, std::uint8_t axis, base::i128 start);

// The box widened to hold every point of the ring and both lists.
geom::PlanBox rings_bounds(const Ring* ring, std::span<const Ring> first,
                           std::span<const Ring> second, geom::PlanBox box);
// The same points in the same order, ring by ring (lists of equal length).
bool ring_lists_equal(std::span<const Ring> a, std::span<const Ring> b);

// Every room after the edit whose Less doors value changed, in the order
// of `after`, as less_doors_changed_room reports it against the room's
// record before (the rooms in `changed` skipped).
std::vector<LessDoorsChange> less_doors_changes(
    std::span<const RoomOutline> before, std::span<const RoomOutline> after,
    const std::optional<std::vector<std::string>>& changed);

// Every group of the plan, in order, holding only the listed rooms (in
// their order); no measured marks and no start marks. A group with none
// of its rooms listed stays, empty.
std::vector<PlanGroup> groups_keeping_rooms(const Plan& plan, std::span<const RoomRef> refs);
// One shape per ring, each turned to a positive area, no holes.
std::vector<geom::Shape> shapes_of_rings(std::span<const Ring> rings);

// snap_dragged_group of each group by itself, with one offset and options.
std::vector<GroupLineUp> group_snaps(const Plan& plan, std::span<const std::size_t> groups,
                                     units::Length dx, units::Length dy, bool free_drag,
                                     units::Length reach, const LineUpOptions& options);

}  // namespace plyfold::plan::snap
