/*
 * Gathers lookups and conversions over room refs, ids, rings and groups. A RoomRef holds positions
 * in plan.groups and in that group's rooms, so it is meaningful only for a plan with the same
 * layout. The functions share no state: they read their arguments and return new values, with
 * lists following the order of their input. rings_relative_to produces 128-bit rings, which the
 * two extent functions can then measure along one axis.
 */
#include "plan/snap/room_refs.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "plan/snap/drag_snap.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using geom::PlanPoint;

// Returns null when either index is past its list, so callers can pass refs taken from an earlier
// state of the plan.
const PlanRoom* room_of(const Plan& plan, RoomRef ref) {
  if (ref.group >= plan.groups.size()) return nullptr;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return nullptr;
  return &group.rooms[ref.room];
}

// The box only grows, so it must start either as a real box or as an inverted one that the first
// point replaces. An empty ring leaves it unchanged.
void widen(geom::PlanBox& box, const Ring& ring) {
  for (const PlanPoint& p : ring) {
    box.min_x = std::min(box.min_x, p.x);
    box.min_y = std::min(box.min_y, p.y);
    box.max_x = std::max(box.max_x, p.x);
    box.max_y = std::max(box.max_y, p.y);
  }
}

}  // namespace

// The refs come out by group and then by room. Rooms that overlap at the point are all listed.
std::vector<RoomRef> refs_holding_point(const Plan& plan, PlanPoint point) {
  std::vector<RoomRef> refs;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (room_floor_holds_point(rooms[r], point)) refs.push_back({g, r});
    }
  }
  return refs;
}

std::vector<std::string> room_ids_of_refs(const Plan& plan, std::span<const RoomRef> refs) {
  std::vector<std::string> ids;
  ids.reserve(refs.size());
  for (const RoomRef& ref : refs) {
    // A ref that no longer fits the plan is skipped, so the result can be shorter than refs and
    // must not be matched to it by index.
    if (const PlanRoom* room = room_of(plan, ref)) ids.push_back(room->id);
  }
  return ids;
}

// Order and repeated ids are kept; an id is dropped when no room in the plan has it.
std::vector<std::string> keep_rooms_on_plan(std::span<const std::string> ids, const Plan& plan) {
  std::vector<std::string> kept;
  for (const std::string& id : ids) {
    const bool on_plan = std::ranges::any_of(plan.groups, [&](const PlanGroup& group) {
      return std::ranges::any_of(group.rooms, [&](const PlanRoom& room) { return room.id == id; });
    });
    if (on_plan) kept.push_back(id);
  }
  return kept;
}

std::vector<std::size_t> groups_of_refs(const Plan& plan, std::span<const RoomRef> refs) {
  std::vector<std::size_t> groups;
  for (const RoomRef& ref : refs) {
    groups.push_back(ref.group);
    // The ref is used here without a range check, so the caller must pass refs that fit this plan.
    const PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
    if (room.merge) {
      // A merged room also brings in the groups its parts came from. Repeats are not removed, so a
      // group can appear more than once.
      groups.insert(groups.end(), room.merge->part_groups.begin(), room.merge->part_groups.end());
    }
  }
  return groups;
}

// Gives (i + k) mod n for each i from a up to but not including b. With a 3, b 6, k 2 and n 5, the
// result is 0, 1, 2. If b is not above a, it is empty.
std::vector<std::uint64_t> corner_indices_from(std::uint64_t a, std::uint64_t b, std::uint64_t k,
                                               std::uint64_t n) {
  std::vector<std::uint64_t> indices;
  // An n of zero counts as one, which avoids dividing by zero and makes each index 0.
  const std::uint64_t count = std::max<std::uint64_t>(n, 1);
  // k and i are each taken mod n first, so the sum never wraps.
  const std::uint64_t shift = k % count;
  for (std::uint64_t i = a; i < b; ++i) {
    const std::uint64_t at = i % count;
    // Subtracting count - shift does the wrap without forming at + shift first. In the example
    // above, at = 3 meets 5 - 2 = 3 and becomes 0.
    indices.push_back(at >= count - shift ? at - (count - shift) : at + shift);
  }
  return indices;
}

std::vector<std::uint8_t> box_corner_codes(std::span<const TaggedCorner> corners) {
  std::vector<std::uint8_t> codes;
  codes.reserve(corners.size());
  for (const TaggedCorner& corner : corners) codes.push_back(corner.box_corner);
  return codes;
}

// Gives one step fewer than there are corners, as the last corner is not joined back to the first.
// The y difference is taken the other way round from x: from (0, 0) to (16, 32) the step is 16 and
// -32.
std::vector<PlanVector> wall_steps(std::span<const PlanPoint> corners) {
  std::vector<PlanVector> steps;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    steps.push_back({base::saturating_sub(corners[i].x, corners[i - 1].x),
                     base::saturating_sub(corners[i - 1].y, corners[i].y)});
  }
  return steps;
}

std::vector<WideRing> rings_relative_to(std::span<const geom::Shape> shapes, PlanPoint origin) {
  std::vector<WideRing> rings;
  const auto add = [&](const Ring& ring) {
    // A ring of two points or fewer encloses no area and is left out.
    if (ring.size() <= 2) return;
    WideRing wide;
    wide.reserve(ring.size());
    for (const PlanPoint& p : ring) {
      // Widening before the subtraction means that it cannot overflow, however far apart the point
      // and the origin are.
      wide.push_back({static_cast<i128>(p.x) - origin.x, static_cast<i128>(p.y) - origin.y});
    }
    rings.push_back(std::move(wide));
  };
  for (const geom::Shape& shape : shapes) {
    add(shape.outline);
    for (const Ring& hole : shape.holes) add(hole);
  }
  return rings;
}

// start takes part in the minimum and is returned as it is when there are no points. Axis 0 reads
// x; any other value reads y.
i128 ring_extent_min(std::span<const WideRing> rings, std::uint8_t axis, i128 start) {
  for (const WideRing& ring : rings) {
    for (const WidePoint& p : ring) start = std::min(start, axis == 0 ? p.x : p.y);
  }
  return start;
}

i128 ring_extent_max(std::span<const WideRing> rings, std::uint8_t axis, i128 start) {
  for (const WideRing& ring : rings) {
    for (const WidePoint& p : ring) start = std::max(start, axis == 0 ? p.x : p.y);
  }
  return start;
}

// ring may be null and is then skipped. The given box is the starting value, so the result
// contains it as well.
geom::PlanBox rings_bounds(const Ring* ring, std::span<const Ring> first,
                           std::span<const Ring> second, geom::PlanBox box) {
  if (ring) widen(box, *ring);
  for (const Ring& r : first) widen(box, r);
  for (const Ring& r : second) widen(box, r);
  return box;
}

bool ring_lists_equal(std::span<const Ring> a, std::span<const Ring> b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

std::vector<LessDoorsChange> less_doors_changes(
    std::span<const RoomOutline> before, std::span<const RoomOutline> after,
    const std::optional<std::vector<std::string>>& changed) {
  std::vector<LessDoorsChange> changes;
  // Walked in the order the rooms stand after the edit; each is compared
  // with the first record before it that has its id.
  for (const RoomOutline& room : after) {
    const auto old = std::ranges::find(before, room.id, &RoomOutline::id);
    // A room with no earlier record is new and has nothing to be compared with, so it yields no
    // change.
    if (old == before.end()) continue;
    if (auto change = less_doors_changed_room(*old, std::span(&room, 1), changed)) {
      changes.push_back(std::move(*change));
    }
  }
  return changes;
}

// Groups left without rooms are still returned, so group indices keep matching the plan's. Room
// indices do not, because the kept rooms close up.
std::vector<PlanGroup> groups_keeping_rooms(const Plan& plan, std::span<const RoomRef> refs) {
  std::vector<PlanGroup> groups;
  groups.reserve(plan.groups.size());
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const PlanGroup& source = plan.groups[g];
    // The fields are copied one by one to avoid copying the whole room list first. A field not
    // named here keeps its default value.
    PlanGroup copy;
    copy.section_id = source.section_id;
    copy.source_id = source.source_id;
    copy.name = source.name;
    copy.own_placement = source.own_placement;
    copy.start_point = source.start_point;
    copy.centre = source.centre;
    copy.bounds = source.bounds;
    copy.kind = source.kind;
    copy.turn = source.turn;
    copy.start_hidden = source.start_hidden;
    for (std::size_t r = 0; r < source.rooms.size(); ++r) {
      if (std::ranges::find(refs, RoomRef{g, r}) != refs.end()) {
        copy.rooms.push_back(source.rooms[r]);
      }
    }
    groups.push_back(std::move(copy));
  }
  return groups;
}

// Each ring becomes the outline of its own shape; none is treated as a hole in another.
std::vector<geom::Shape> shapes_of_rings(std::span<const Ring> rings) {
  std::vector<geom::Shape> shapes;
  shapes.reserve(rings.size());
  for (const Ring& ring : rings) shapes.push_back(geom::shape_from_outline(ring));
  return shapes;
}

std::vector<GroupLineUp> group_snaps(const Plan& plan, std::span<const std::size_t> groups,
                                     units::Length dx, units::Length dy, bool free_drag,
                                     units::Length reach, const LineUpOptions& options) {
  std::vector<GroupLineUp> snaps;
  snaps.reserve(groups.size());
  for (const std::size_t group : groups) {
    // Each group is snapped as if dragged alone, through a span over the loop variable, so result
    // i belongs to groups[i] and the groups may get different line-ups.
    snaps.push_back(snap_dragged_group(plan, std::span<const std::size_t>(&group, 1), dx, dy,
                                       free_drag, reach, options));
  }
  return snaps;
}

}  // namespace plyfold::plan::snap
