#pragma once
// Where a dragged pick may land without sharing floor with another room.
// The line-up works out a landing offset; this says whether it may stand,
// gives up the line-up on one axis, then on both, and last searches, in
// whole inches around the plain rounded drag offset, for the nearest
// offset at which the moved rooms overlap nothing. Holes (drawn rooms
// named "Hole" or "Hole ..."), a target that is free, and a pick that
// already overlapped before the pointer moved are never objected to. Every
// overlap question goes through plan/overlap's tiers; the entries and
// their caches live for one call. Interface thread; nothing shared.
#include <cstddef>
#include <cstdint>
#include <span>

#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// The landing asked for: (x, y), and (sx, sy), the plain drag offset
// rounded to whole inches for the first picked group.
struct ClearTarget {
  units::Length x = 0;
  units::Length y = 0;
  units::Length sx = 0;
  units::Length sy = 0;

  bool operator==(const ClearTarget&) const = default;
};

// Set in the flags when the target's x (y) comes from a line-up, a snap
// or a contact fix rather than from plain rounding.
inline constexpr std::uint16_t clear_x_lined_up = 0x0001;
inline constexpr std::uint16_t clear_y_lined_up = 0x0100;

// x_dropped 2 means no objection: the rest says nothing then.
inline constexpr std::uint8_t clear_no_objection = 2;

struct ClearPlacement {
  units::Length x = 0;
  units::Length y = 0;
  std::uint8_t x_dropped = clear_no_objection;
  std::uint8_t y_dropped = 0;

  bool operator==(const ClearPlacement&) const = default;
};

// The offset the picked groups (indices past the plan add nothing) land
// at; (dx, dy) is the raw drag, read only for whether it is zero. When
// nothing within 200 feet is free the answer is (0, 0): the pick stays.
ClearPlacement place_group_clear(const Plan& plan, std::span<const std::size_t> picked,
                                 units::Length dx, units::Length dy, const ClearTarget& target,
                                 std::uint16_t flags);

// Whether the room is a hole meant to sit over other rooms: a drawn room,
// neither merged nor stairs, named "Hole" or "Hole " and more.
bool room_is_hole(const PlanRoom& room);

}  // namespace plyfold::plan::snap
