#pragma once
// Where a dragged group settles at a proposed offset: a door facing a door
// of a neighbour across one wall, walls one wall thickness apart from a
// neighbour's (or flush where the two share open floor), and otherwise on
// whole inches from the plan's centre; with the guide lines to draw. The
// plan is only read; interface thread, inside the canvas's frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/drag_spans.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// A door on a square wall with a square normal, as the line-up compares
// doors: which way its wall runs, the wall line's coordinate, twice the
// middle along the wall, and the side of its wall's far face.
struct DoorLineItem {
  bool vertical = false;  // the wall runs along y
  units::Length coordinate = 0;
  units::Length doubled_middle = 0;
  std::int64_t side = 0;

  bool operator==(const DoorLineItem&) const = default;
};

// A wall span of another group's room, with its room and whether that
// room already touches the dragged group (it then lines up flush).
struct LineSpan {
  WallSpan span;
  std::size_t room = 0;  // in its group
  bool joined = false;

  bool operator==(const LineSpan&) const = default;
};

struct LineUpOptions {
  std::uint8_t mode = 0;  // 2: no door line-up, and gaps kept for pushes
  PlanVector reference;   // the canvas passes the proposed offset

  bool operator==(const LineUpOptions&) const = default;
};

inline constexpr std::uint8_t line_up_door = 0;
inline constexpr std::uint8_t line_up_apart = 2;
inline constexpr std::uint8_t line_up_flush = 5;
inline constexpr std::uint8_t line_up_none = 255;

struct GroupLineUp {
  std::vector<PointPair> guides;
  PlanVector offset;
  std::uint8_t code = line_up_none;
  units::Length x_gap = 0;
  units::Length y_gap = 0;
  bool x_lined_up = false;
  bool y_lined_up = false;
  std::uint8_t x_code = line_up_none;
  std::uint8_t y_code = line_up_none;

  bool operator==(const GroupLineUp&) const = default;
};

using GroupFilter = std::function<bool(std::size_t, const PlanGroup&)>;

// The spans of the doors on square walls, moved by the offset, as wall
// spans: the wall line's coordinate, the door's stretch along it, the side
// against the normal and the way the wall runs; doors without a span or on
// slanted walls give none. A door span names no wall of its room (0).
std::vector<WallSpan> door_wall_spans(std::span<const PlanDoor> doors, units::Length dx,
                                      units::Length dy);

// The door items of the doors at the offset, in door order.
std::vector<DoorLineItem> door_line_items(std::span<const PlanDoor> doors, units::Length dx,
                                          units::Length dy);
// Whether another room counts as already touching the dragged group: only
// for a drawn or merged dragged group; always for a flight; otherwise when
// a room of the group is a flight or open to it, and one of its walls
// meets one of the group's walls face to face where the group stands.
bool line_up_room_filter(const PlanGroup& dragged, const PlanRoom& candidate);
// The door items of a group's rooms that neither touch the dragged group
// nor are open to it, where they stand.
std::vector<DoorLineItem> open_room_spans(const PlanGroup& group, const PlanGroup& dragged);
// Every wall span of a group's rooms where they stand, each tagged with
// whether its room touches the dragged group.
std::vector<LineSpan> lined_up_room_spans(const PlanGroup& group, const PlanGroup& dragged);

// The line-up of group `group` dragged to (dx, dy) against the groups the
// filter passes (never the group itself), within reach.
GroupLineUp line_up_dragged_group(const Plan& plan, std::size_t group, units::Length dx,
                                  units::Length dy, units::Length reach, const GroupFilter& filter,
                                  const LineUpOptions& options);

}  // namespace plyfold::plan::snap
