/*
 * Builds the lists a before-and-after check of a merge compares, and lines up copies of records so
 * that a difference the merge is meant to cause doesn't show. Rooms are found by id with the first
 * match in plan order winning, and door lists are filtered, sorted and then cancelled against each
 * other. Wall lookups give one answer per door, and align_room_with_merge reads two such answers,
 * before and after, by door index. No function keeps state between calls; results are new values,
 * apart from drop_matching_doors and align_room_with_merge, which change their arguments in place.
 */
#include "plan/merge/preview_lists.hpp"

#include <algorithm>

#include "geom/boolean.hpp"
#include "job/checks/compare.hpp"
#include "plan/rooms/doors_between.hpp"

namespace plyfold::plan::merge {

namespace {

bool listed(std::span<const std::string> ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

const PlanRoom* first_room(std::span<const PlanGroup> groups, std::string_view id) {
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room.id == id) return &room;
    }
  }
  return nullptr;
}

// Gives indices where first_room gives a pointer, because room_wall_under_span takes the room's
// own group and room numbers.
std::optional<RoomRef> first_ref(std::span<const PlanGroup> groups, std::string_view id) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      if (groups[g].rooms[r].id == id) return RoomRef{g, r};
    }
  }
  return std::nullopt;
}

// Open floor walls toward picked rooms that are not parts of the merged
// room now point at it; a repeat of an entry already listed goes.
std::vector<job::OpenWall> aligned_open_walls(std::span<const job::OpenWall> walls,
                                              std::span<const std::string> picked,
                                              std::string_view merged_id,
                                              std::span<const std::string> merged_parts) {
  std::vector<job::OpenWall> out;
  for (job::OpenWall wall : walls) {
    // The id is rewritten before the repeat check, since the rewrite itself can make repeats:
    // walls toward picked r1 and r2, otherwise alike, both point at the merged room and one is
    // kept.
    if (listed(picked, wall.room) && !listed(merged_parts, wall.room))
      wall.room = std::string(merged_id);
    if (!job::open_wall_listed(out, wall)) out.push_back(std::move(wall));
  }
  return out;
}

std::size_t union_count(std::span<const geom::Shape> shapes) {
  const geom::BooleanAnswer united = geom::union_shapes(shapes);
  // A union that fails counts as no pieces.
  return united ? united->size() : 0;
}

}  // namespace

const PlanRoom* first_plan_room(const Plan& plan, std::string_view id, const PlanGroup** group) {
  for (const PlanGroup& g : plan.groups) {
    for (const PlanRoom& room : g.rooms) {
      if (room.id == id) {
        // Written only on a hit; when no room has the id, the caller's pointer keeps the value it
        // had.
        if (group) *group = &g;
        return &room;
      }
    }
  }
  return nullptr;
}

bool MergeIds::holds(std::string_view id) const {
  return id == merged || listed(picked, id) || listed(picked_parts, id);
}

std::vector<OutwardDoor> outward_doors(std::span<const PlanGroup> groups,
                                       std::span<const std::string> ids) {
  std::vector<OutwardDoor> out;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string& id = ids[i];
    // A room picked twice leads out by its doors once: counted twice, its
    // doors would seem lost from the merged room, which has them once.
    if (listed(ids.first(i), id)) continue;
    const PlanRoom* room = first_room(groups, id);
    if (!room) continue;
    for (const PlanDoor& door : room->doors) {
      // A door between two rooms of the set is inside it. Run over the picked rooms before and the
      // merged room after, such doors drop out of the first list and aren't taken for lost ones.
      if (door.across_room && listed(ids, *door.across_room)) continue;
      const bool named = door.touching_room.has_value();
      // With neither a joined wall nor a touching room's name, the door leads nowhere that a merge
      // could alter.
      if (!door.across_wall && !named) continue;
      out.push_back(OutwardDoor{door.across_room, door.across_wall, named, door.width});
    }
  }
  stable_sort_small(out, outward_opening_order);
  return out;
}

// Each match uses up its partner, so counts matter and not just presence: before A, A, B and after
// A, C leave before A, B and after C. What is left keeps its order in both lists, so sorted lists
// stay sorted.
void drop_matching_doors(std::vector<OutwardDoor>& before, std::vector<OutwardDoor>& after) {
  std::vector<OutwardDoor> kept;
  for (OutwardDoor& door : before) {
    const auto partner = std::ranges::find(after, door);
    if (partner != after.end()) {
      after.erase(partner);
    } else {
      kept.push_back(std::move(door));
    }
  }
  before = std::move(kept);
}

// The counts are of united pieces, so shapes that overlap within one floor don't pass for contact.
// With a in two pieces and b in one, b against one piece of a gives 2 < 3, touching; b apart gives
// 3 < 3, not touching. An empty floor touches nothing.
bool floors_touch(std::span<const geom::Shape> a, std::span<const geom::Shape> b) {
  std::vector<geom::Shape> both(a.begin(), a.end());
  both.insert(both.end(), b.begin(), b.end());
  const geom::BooleanAnswer joint = geom::union_shapes(both);
  if (!joint) return false;
  return joint->size() < union_count(a) + union_count(b);
}

// An id picked twice gives its room twice; repeats are not dropped here.
std::vector<const PlanRoom*> picked_plan_rooms(std::span<const std::string> picked,
                                               const Plan& plan) {
  std::vector<const PlanRoom*> out;
  for (const std::string& id : picked) {
    if (const PlanRoom* room = first_room(plan.groups, id)) out.push_back(room);
  }
  return out;
}

std::vector<std::string> picked_merged_parts(std::span<const PlanRoom* const> rooms) {
  std::vector<std::string> out;
  for (const PlanRoom* room : rooms) {
    if (room->merge) out.insert(out.end(), room->merge->parts.begin(), room->merge->parts.end());
  }
  return out;
}

// Makes the plan's wall list afresh on each call; for many rooms of one plan, make it once and use
// the other overload.
std::vector<std::optional<std::string>> door_wall_rooms(const PlanRoom& room, const Plan& plan) {
  return door_wall_rooms(room, plan.groups, plan_wall_list(plan.groups));
}

// The answer has one slot per door, in door order. The walls must be made of these same groups, as
// their group and room numbers index straight into them.
std::vector<std::optional<std::string>> door_wall_rooms(const PlanRoom& room,
                                                        std::span<const PlanGroup> groups,
                                                        std::span<const ListedWall> walls) {
  std::vector<std::optional<std::string>> out(room.doors.size());
  const std::optional<RoomRef> self = first_ref(groups, room.id);
  // A room the plan does not hold has no walls of its own to pass over.
  const std::size_t g = self ? self->group : groups.size();
  const std::size_t r = self ? self->room : 0;
  for (std::size_t d = 0; d < room.doors.size(); ++d) {
    const std::optional<PointPair>& span = room.doors[d].span;
    if (!span) continue;
    for (const ListedWall& wall : walls) {
      // Walls are tried one at a time so that a hit tells which wall it was; the first in list
      // order wins, even if others lie along the span too.
      if (!room_wall_under_span(std::span<const ListedWall>(&wall, 1), g, r, span->start,
                                span->end))
        continue;
      out[d] = groups[wall.group].rooms[wall.room].id;
      break;
    }
  }
  return out;
}

void align_room_with_merge(PlanRoom& copy, const PlanRoom& after,
                           std::span<const std::optional<std::string>> sides_before,
                           std::span<const std::optional<std::string>> sides_after,
                           std::span<const std::string> picked, std::string_view merged_id,
                           std::span<const std::string> merged_parts) {
  // Doors are paired by index. Surplus doors on either side are left alone, so a changed door
  // count still shows when the copy is compared with the room after.
  const std::size_t n = std::min(copy.doors.size(), after.doors.size());
  for (std::size_t k = 0; k < n; ++k) {
    PlanDoor& door = copy.doors[k];
    if (door.across_room && listed(picked, *door.across_room))
      door.across_room = std::string(merged_id);
    // The side lists may be shorter than the door lists; a missing slot counts as no wall, as an
    // empty one does.
    const bool was_on_picked =
        k < sides_before.size() && sides_before[k] && listed(picked, *sides_before[k]);
    const bool now_on_merged = k < sides_after.size() && sides_after[k] == merged_id;
    // The name is taken over only when the wall went from a picked room to the merged one. In
    // other cases the old name stays, and a change of name remains a difference to report.
    if (was_on_picked && now_on_merged) door.touching_room = after.doors[k].touching_room;
  }
  copy.open_walls = aligned_open_walls(copy.open_walls, picked, merged_id, merged_parts);
}

AlignedDrawnRoom align_drawn_room_with_merge(const job::DrawnRoom& room,
                                             std::span<const std::string> picked,
                                             std::string_view merged_id,
                                             std::span<const std::string> merged_parts) {
  // An absent open list leaves the set-apart list empty, so absent and empty compare as equal.
  AlignedDrawnRoom out{room, {}};
  if (out.room.open) {
    out.open = aligned_open_walls(*out.room.open, picked, merged_id, merged_parts);
    // Cleared so that drawn_room_differs compares the rest of the record, while the lined-up walls
    // are compared on their own.
    out.room.open.reset();
  }
  return out;
}

bool aligned_drawn_rooms_equal(const AlignedDrawnRoom& a, const AlignedDrawnRoom& b) {
  return !job::drawn_room_differs(a.room, b.room) && a.open == b.open;
}

bool solved_room_equal(const PlanRoom& a, const PlanRoom& b) { return a == b; }

}  // namespace plyfold::plan::merge
