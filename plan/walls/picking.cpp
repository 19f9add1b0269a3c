/*
 * Keeps the list of picked room ids and works out what a point on the plan hits. The pick
 * functions change a PickedRooms in place, and the click cycle inside it is only meaningful
 * between clicks at one spot, so whatever replaces the whole set, or picks by list or by box,
 * drops the cycle first. Readers turn ids into RoomRefs against the plan they are given, so refs
 * and indices hold for that plan alone. Hit tests compare squared distances in 128 bits and take
 * no roots. pick_at_point goes through its kinds in a fixed order and the first hit wins;
 * pointer_shape_for_item turns an item code into a pointer shape.
 */
#include "plan/walls/picking.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/transforms.hpp"
#include "plan/snap/room_refs.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::plan::walls {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;

constexpr u128 u128_top = ~u128{0};

// Stops at the top value where the product would wrap, so a huge distance cannot come out small
// and pass a reach test. The test for a zero a also guards the division.
u128 saturating_mul(u128 a, u128 b) {
  if (a != 0 && b > u128_top / a) return u128_top;
  return a * b;
}

// Null when either index is past its list, so a ref kept from an earlier plan is not read out of
// range.
const PlanRoom* room_at(const Plan& plan, RoomRef ref) {
  if (ref.group >= plan.groups.size()) return nullptr;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return nullptr;
  return &group.rooms[ref.room];
}

// A point exactly at the reach counts as within.
bool within(PlanPoint p, PlanPoint q, units::Length reach) {
  const u128 r = base::magnitude(reach);
  return squared_length(held_difference(p, q)) <= r * r;
}

// Whether p is within `reach` of the segment a-b.
bool near_segment(PlanPoint p, PlanPoint a, PlanPoint b, units::Length reach) {
  // The sign and size of the dot product tell where p falls along the segment: before a, beyond b
  // or between them. Only in between does the distance to the line count; otherwise it is the
  // distance to the nearer end.
  const PlanVector e = held_difference(a, b);
  const PlanVector w = held_difference(a, p);
  const u128 length = squared_length(e);
  const i128 dot = static_cast<i128>(w.x) * e.x + static_cast<i128>(w.y) * e.y;
  // A segment of no length is treated as the point a.
  if (length == 0 || dot <= 0) return within(p, a, reach);
  if (static_cast<u128>(dot) >= length) return within(p, b, reach);
  const i128 cross = static_cast<i128>(w.x) * e.y - static_cast<i128>(w.y) * e.x;
  const u128 size = base::magnitude128(cross);
  const u128 r = base::magnitude(reach);
  // The distance to the line is |cross| / sqrt(length); squaring and multiplying out avoids both
  // the root and the division. For a (0,0), b (10,0), p (4,3) and reach 3, cross is -30 and length
  // 100, so 900 <= 9 * 100 holds and p is just within.
  return saturating_mul(size, size) <= saturating_mul(r * r, length);
}

// The shape for dragging along the line a-b. From (0,10) to (10,0) x grows while y shrinks, so the
// line rises and the answer is 5. Two equal points give 3.
std::uint8_t slide_shape(PlanPoint a, PlanPoint b) {
  if (a.y == b.y) return 3;
  if (a.x == b.x) return 4;
  // y grows downward: rising to the right is x up while y goes down.
  const bool rising = (b.x > a.x) != (b.y > a.y);
  return rising ? 5 : 6;
}

// The shape for dragging at right angles to a-b, so each answer is the opposite of slide_shape's:
// an upright wall moves left and right, a rising wall moves along the falling diagonal.
std::uint8_t across_shape(PlanPoint a, PlanPoint b) {
  if (a.x == b.x) return 3;
  if (a.y == b.y) return 4;
  const bool rising = (b.x > a.x) != (b.y > a.y);
  return rising ? 6 : 5;
}

}  // namespace

// The click position, index and added flag may stay stale, since pick_rooms_at_point reads them
// only while a cycle is set.
void clear_picked_rooms(PickedRooms& picked) {
  picked.ids.clear();
  picked.cycle.reset();
}

// The test keeps the list free of repeats. The cycle is left alone; callers that must end it do so
// themselves.
void add_picked_room(PickedRooms& picked, std::string_view id) {
  if (!is_room_picked(picked, id)) picked.ids.emplace_back(id);
}

void add_picked_room_fresh(PickedRooms& picked, std::string_view id) {
  picked.cycle.reset();
  add_picked_room(picked, id);
}

// The ids must not be a view of picked.ids, which is emptied before they are read.
void set_picked_rooms(PickedRooms& picked, std::span<const std::string> ids) {
  clear_picked_rooms(picked);
  for (const std::string& id : ids) add_picked_room(picked, id);
}

void pick_all_rooms(PickedRooms& picked, const Plan& plan) {
  clear_picked_rooms(picked);
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) add_picked_room(picked, room.id);
  }
}

bool is_room_picked(const PickedRooms& picked, std::string_view id) {
  return std::ranges::find(picked.ids, id) != picked.ids.end();
}

// The id must not view a string inside the list: erasing moves the entries while later ones are
// still being compared with it.
void remove_picked_room(std::vector<std::string>& ids, std::string_view id) {
  std::erase_if(ids, [&](const std::string& entry) { return entry == id; });
}

void remove_picked_room(PickedRooms& picked, std::string_view id) {
  remove_picked_room(picked.ids, id);
}

void prune_picked_rooms(PickedRooms& picked, const Plan& plan) {
  std::vector<std::string> kept = snap::keep_rooms_on_plan(picked.ids, plan);
  // Comparing sizes is enough because ids are only dropped, never swapped for others. It has to
  // happen before kept is moved from.
  if (kept.size() != picked.ids.size()) picked.cycle.reset();
  picked.ids = std::move(kept);
}

std::vector<RoomRef> picked_room_refs(const PickedRooms& picked, const Plan& plan) {
  std::vector<RoomRef> refs;
  for (const std::string& id : picked.ids) {
    if (auto ref = snap::room_ref_by_id(plan, id)) refs.push_back(*ref);
  }
  return refs;
}

// Counts the ids that still name a room, not the entries: with two ids picked and one of them gone
// from the plan, the other is the single room.
std::optional<RoomRef> single_picked_room(const PickedRooms& picked, const Plan& plan) {
  const std::vector<RoomRef> refs = picked_room_refs(picked, plan);
  if (refs.size() != 1) return std::nullopt;
  return refs.front();
}

std::vector<std::size_t> picked_groups(const PickedRooms& picked, const Plan& plan) {
  std::vector<std::size_t> groups = snap::groups_of_refs(plan, picked_room_refs(picked, plan));
  // unique only removes neighbours that are equal, so the sort must come first.
  std::ranges::sort(groups);
  groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
  return groups;
}

// With rooms A and B stacked and nothing picked, four clicks on one spot pick A, then B instead of
// A, then neither, then A again. A first click on a room that is already picked takes it out
// instead.
void pick_rooms_at_point(PickedRooms& picked, const Plan& plan, std::int64_t x, std::int64_t y,
                         PlanPoint point) {
  std::vector<std::string> candidates =
      snap::room_ids_of_refs(plan, snap::rooms_at_point(plan, point));
  if (candidates.empty()) {
    clear_picked_rooms(picked);
    return;
  }
  std::optional<std::vector<std::string>> old = std::move(picked.cycle);
  // Moving from an optional leaves it holding a value, so it is emptied explicitly.
  picked.cycle.reset();
  const auto near = [](std::int64_t a, std::int64_t b) {
    return base::magnitude(base::saturating_sub(a, b)) <= 3;
  };
  // The click goes on with the cycle only if it lies within 3 screen points on both axes and the
  // same rooms are underneath in the same order; a plan change that alters the stack starts
  // afresh.
  const bool goes_on =
      old && near(x, picked.last_click_x) && near(y, picked.last_click_y) && *old == candidates;
  if (goes_on) {
    // Only a room the previous click itself added is taken out, so rooms picked before the cycle
    // began stay picked.
    if (picked.cycle_added && picked.cycle_index < candidates.size()) {
      remove_picked_room(picked, candidates[picked.cycle_index]);
    }
    // There is one place more than there are candidates, and that last place stands for none. With
    // two candidates the index runs 0, 1, 2, 0.
    const std::size_t next = (picked.cycle_index + 1) % (candidates.size() + 1);
    picked.cycle_added = false;
    // A room already picked uses up its step without a change, and the flag stays false so that
    // the next click does not remove it.
    if (next < candidates.size() && !is_room_picked(picked, candidates[next])) {
      add_picked_room(picked, candidates[next]);
      picked.cycle_added = true;
    }
    picked.cycle_index = next;
  } else {
    const std::string& first = candidates.front();
    picked.cycle_added = !is_room_picked(picked, first);
    if (picked.cycle_added) {
      add_picked_room(picked, first);
    } else {
      remove_picked_room(picked, first);
    }
    picked.cycle_index = 0;
  }
  // Moved last, because the code above still reads the candidates. The position is renewed with
  // each click, so nearness is measured from the latest click, not the first.
  picked.cycle = std::move(candidates);
  picked.last_click_x = x;
  picked.last_click_y = y;
}

void pick_rooms_in_box(PickedRooms& picked, const Plan& plan, PlanPoint a, PlanPoint b) {
  picked.cycle.reset();
  // The two points may be any opposite corners, so a drag in any direction gives a proper box.
  const geom::PlanBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                          std::max(a.y, b.y)};
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      bool meets = false;
      for_each_floor_ring(room, [&](std::span<const PlanPoint> ring) {
        meets = meets || ring_meets_box(ring, box);
      });
      if (meets) add_picked_room(picked, room.id);
    }
  }
}

// The rooms arrive smallest first, so among several listed rooms the smallest wins as well.
std::optional<RoomRef> picked_room_at_point(const Plan& plan, std::span<const std::string> ids,
                                            PlanPoint point) {
  const std::vector<RoomRef> under = snap::rooms_at_point(plan, point);
  if (under.empty()) return std::nullopt;
  for (const RoomRef& ref : under) {
    if (std::ranges::find(ids, plan.groups[ref.group].rooms[ref.room].id) != ids.end()) return ref;
  }
  return under.front();
}

PickedItem pick_at_point(const Plan& plan, std::span<const std::string> picked_ids, PlanPoint point,
                         units::Length handle_reach, units::Length item_reach) {
  std::vector<RoomRef> picked;
  for (const std::string& id : picked_ids) {
    if (auto ref = snap::room_ref_by_id(plan, id)) picked.push_back(*ref);
  }
  // Handles are offered only when exactly one entry resolves to a room.
  if (picked.size() == 1) {
    const RoomRef ref = picked.front();
    const PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
    if (!room.stairs && !room.merge) {
      const Ring& outline = room.outline;
      // All corners are tested before any wall middle, so where both are in reach the corner wins.
      for (std::size_t i = 0; i < outline.size(); ++i) {
        if (within(point, outline[i], handle_reach)) return {PickedKind::corner, ref, i};
      }
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const PlanPoint a = outline[i];
        const PlanPoint b = outline[(i + 1) % outline.size()];
        // Summed in 128 bits, since two large coordinates could overflow 64.
        const PlanPoint middle{
            static_cast<std::int64_t>(base::div_trunc(static_cast<i128>(a.x) + b.x, i128{2})),
            static_cast<std::int64_t>(base::div_trunc(static_cast<i128>(a.y) + b.y, i128{2}))};
        if (within(point, middle, handle_reach)) return {PickedKind::wall_handle, ref, i};
      }
    }
  }
  // Doors come before windows only within one room. Across rooms the plan order decides, so a
  // window of an earlier room wins over a door of a later one.
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const PlanRoom& room = rooms[r];
      if (room.stairs) continue;
      for (std::size_t d = 0; d < room.doors.size(); ++d) {
        const PlanDoor& door = room.doors[d];
        if (!door.span || door.marker != 0) continue;
        // A merged room that keeps its parts picks only the doors that say
        // which part they belong to.
        if (room.merge && (!door.source || door.source->room_id.empty())) continue;
        if (near_segment(point, door.span->start, door.span->end, item_reach)) {
          return {PickedKind::door, {g, r}, d};
        }
      }
      for (std::size_t w = 0; w < room.windows.size(); ++w) {
        const PlacedSpan& window = room.windows[w];
        if (near_segment(point, window.start, window.end, item_reach)) {
          return {PickedKind::window, {g, r}, w};
        }
      }
    }
  }
  // The index is tested and then lowered, which lets an unsigned counter run down to 0 without
  // wrapping. Points on the edge of a box count as inside.
  for (std::size_t g = plan.groups.size(); g-- > 0;) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = rooms.size(); r-- > 0;) {
      const std::vector<PlanFurniture>& items = rooms[r].furniture;
      for (std::size_t i = items.size(); i-- > 0;) {
        const geom::PlanBox& box = items[i].box;
        if (point.x >= box.min_x && point.x <= box.max_x && point.y >= box.min_y &&
            point.y <= box.max_y) {
          return {PickedKind::item, {g, r}, i};
        }
      }
    }
  }
  if (const std::optional<LeftoverWall> wall = leftover_wall_at(plan, point, handle_reach)) {
    return {PickedKind::leftover_wall, wall->room_ref, wall->number};
  }
  if (const auto ref = picked_room_at_point(plan, picked_ids, point)) {
    const bool stairs = plan.groups[ref->group].rooms[ref->room].stairs.has_value();
    return {stairs ? PickedKind::stairs : PickedKind::room, *ref, 0};
  }
  return {};
}

std::uint8_t pointer_shape_for_item(const Plan& plan, std::uint8_t item_code, RoomRef room,
                                    std::size_t index, bool flag) {
  constexpr std::uint8_t arrow = 8;
  switch (item_code) {
    case 0:
      return 0;
    case 1: {
      if (room.group >= plan.groups.size()) return 2;
      const PlanGroup& group = plan.groups[room.group];
      // An anchor group without a placement of its own gets the plain arrow instead of the move
      // shape.
      return group.kind == PlanGroupKind::anchor && !group.own_placement ? arrow : 2;
    }
    case 2:
      return arrow;
    case 3:
    case 9: {
      // A door or room that is no longer there gives the arrow, not a failure.
      const PlanRoom* r = room_at(plan, room);
      if (!r || index >= r->doors.size()) return arrow;
      return slide_shape(r->doors[index].wall_start, r->doors[index].wall_end);
    }
    case 4:
      return 7;
    case 5: {
      const PlanRoom* r = room_at(plan, room);
      if (!r || index >= r->outline.size()) return arrow;
      return across_shape(r->outline[index], r->outline[(index + 1) % r->outline.size()]);
    }
    case 6:
    case 7:
      return 9;
    case 8:
    case 10: {
      const PlanRoom* r = room_at(plan, room);
      if (!r || index >= r->windows.size()) return arrow;
      return slide_shape(r->windows[index].wall_start, r->windows[index].wall_end);
    }
    case 11:
      return 2;
    case 12:
      return flag ? 5 : 6;
    // Code 13, the leftover wall, ends up here and gets the pointing hand.
    default:
      return 10;
  }
}

}  // namespace plyfold::plan::walls
