#pragma once
// The job screen's pick set and what lies under the pointer. Rooms are
// picked by id, in pick order, so a pick survives every rebuild of the
// plan; ids that no longer name a room are skipped by every reader. A
// click on a spot where rooms are stacked picks the smallest, and further
// clicks on the same spot step through the others and then none. Plain
// values and functions; the screen owns the set. Interface thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

struct PickedRooms {
  std::vector<std::string> ids;  // in pick order, no repeats
  // The ids under the last click, smallest room first; none when no click
  // cycle is running.
  std::optional<std::vector<std::string>> cycle;
  std::int64_t last_click_x = 0;  // whole screen points
  std::int64_t last_click_y = 0;
  std::size_t cycle_index = 0;  // the candidate count when the click took none
  bool cycle_added = false;     // the last click added its candidate

  bool operator==(const PickedRooms&) const = default;
};

void clear_picked_rooms(PickedRooms& picked);
void add_picked_room(PickedRooms& picked, std::string_view id);
// Picking from a list: the click cycle is forgotten first.
void add_picked_room_fresh(PickedRooms& picked, std::string_view id);
void set_picked_rooms(PickedRooms& picked, std::span<const std::string> ids);
void pick_all_rooms(PickedRooms& picked, const Plan& plan);
bool is_room_picked(const PickedRooms& picked, std::string_view id);
// Every entry equal to the id goes; the rest keep their order. The list
// form serves any id list, the job's locked list among them.
void remove_picked_room(std::vector<std::string>& ids, std::string_view id);
void remove_picked_room(PickedRooms& picked, std::string_view id);
// Keeps the ids that name a room of the plan; the cycle is forgotten when
// any was dropped.
void prune_picked_rooms(PickedRooms& picked, const Plan& plan);
std::vector<RoomRef> picked_room_refs(const PickedRooms& picked, const Plan& plan);
std::optional<RoomRef> single_picked_room(const PickedRooms& picked, const Plan& plan);
// The groups of the picked rooms and of their merged parts, ascending.
std::vector<std::size_t> picked_groups(const PickedRooms& picked, const Plan& plan);
// A click at the screen position (x, y) over the plan point.
void pick_rooms_at_point(PickedRooms& picked, const Plan& plan, std::int64_t x, std::int64_t y,
                         geom::PlanPoint point);
// Adds every room with a ring meeting the box the two points span.
void pick_rooms_in_box(PickedRooms& picked, const Plan& plan, geom::PlanPoint a, geom::PlanPoint b);
// The first room under the point whose id is listed, else the smallest.
std::optional<RoomRef> picked_room_at_point(const Plan& plan, std::span<const std::string> ids,
                                            geom::PlanPoint point);

// What lies under the pointer, with the item codes the canvas shares:
// nothing 0, room 1, stairs 2, door 3, corner 4, wall handle 5, window 8,
// placed item 11, leftover wall 13. The canvas's own states use the codes
// between.
enum class PickedKind : std::uint8_t {
  nothing = 0,
  room = 1,
  stairs = 2,
  door = 3,
  corner = 4,
  wall_handle = 5,
  window = 8,
  item = 11,
  leftover_wall = 13,
};

struct PickedItem {
  PickedKind kind = PickedKind::nothing;
  RoomRef room;
  std::size_t index = 0;  // door, corner, wall, window or placed item

  bool operator==(const PickedItem&) const = default;
};

// Handles of the one picked plain room within `handle_reach`, then doors
// and windows within `item_reach`, then placed items (the last drawn
// first), then a leftover wall within `handle_reach` (its index is its
// number among the room's leftover walls), then the picked or smallest
// room under the point.
PickedItem pick_at_point(const Plan& plan, std::span<const std::string> picked_ids,
                         geom::PlanPoint point, units::Length handle_reach,
                         units::Length item_reach);
// The pointer shape code for an item code and its indices: 0 grab, 1
// grabbing, 2 move, 3 left-right, 4 up-down, 5 rising diagonal, 6 falling
// diagonal, 7 crosshair, 8 arrow, 9 not allowed, 10 pointing hand.
std::uint8_t pointer_shape_for_item(const Plan& plan, std::uint8_t item_code, RoomRef room,
                                    std::size_t index, bool flag);

}  // namespace plyfold::plan::walls
