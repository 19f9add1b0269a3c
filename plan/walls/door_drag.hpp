#pragma once
// A door slid along its wall on the canvas: where it would land (4 inches
// from a wall end, at a closet corner on the wall, centred on a door on
// the wall's other face, else on whole inches), refused where it would
// overlap something already on that wall; the door shown there in the
// canvas's plan copy; and the box a picked door draws across its wall.
// Products with a direction or normal come down by 1024 toward zero, in
// 128 bits; sums saturate. Interface thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

inline constexpr std::uint8_t door_snap_centred = 0;
inline constexpr std::uint8_t door_snap_closet = 1;
inline constexpr std::uint8_t door_no_door = 2;
inline constexpr std::uint8_t door_snap_wall_end = 3;
inline constexpr std::uint8_t door_snap_none = 255;

struct DoorDragResult {
  bool snapped = false;
  PointPair guide;  // meaningful only when snapped
  units::Length at = 0;
  std::uint8_t kind = door_snap_none;  // door_no_door when the door is not found

  bool operator==(const DoorDragResult&) const = default;
};

struct DoorSnapCandidate {
  units::Length position = 0;  // the door's distance from the wall's first end
  std::uint8_t kind = door_snap_none;
  units::Length source = 0;  // the point along the wall that caused it

  bool operator==(const DoorSnapCandidate&) const = default;
};

// u is the dragged distance, `fallback` where the door was, r the reach.
DoorDragResult drag_door_along_wall(const Plan& plan, RoomRef room, std::size_t opening,
                                    units::Length u, units::Length fallback, units::Length r);
// Whether another door of the room on the same wall overlaps [start,
// start + width) along it.
bool door_overlaps_opening(std::span<const PlanDoor> doors, std::size_t own,
                           geom::PlanPoint wall_start, geom::PlanPoint wall_end,
                           PlanVector direction, units::Length start, units::Length width);
// The eligible candidate (0 ≤ position ≤ room, within |r| of u) nearest
// u, the smaller kind and then the earlier one on a tie.
std::optional<DoorSnapCandidate> nearest_door_snap(std::span<const DoorSnapCandidate> candidates,
                                                   units::Length room, units::Length u,
                                                   units::Length r);
// Moves the door to distance d along its wall, then relinks every door and
// refreshes the base total. Any index out of range changes nothing.
void slide_door_in_plan(Plan& plan, RoomRef room, std::size_t opening, units::Length d);
// The picked door's box: one foot into the room to the wall's far face.
std::optional<std::array<geom::PlanPoint, 4>> door_box_polygon(const Plan& plan,
                                                               std::string_view room_id,
                                                               std::size_t opening);

}  // namespace plyfold::plan::walls
