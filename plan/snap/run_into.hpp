#pragma once
// Which room of the snapping set a new wall would run into first, and how
// far along the wall: exact fractions over the rooms' footprints, so that
// the wall tool can refuse the wall or offer to stop it at the room.
// Arithmetic that does not fit never lets a wall through: such a room
// counts as run into at the wall's start. Pure; any thread.
#include <cstddef>
#include <optional>
#include <span>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::snap {

// num / den with den > 0, reduced.
struct Fraction {
  base::i128 num = 0;
  base::i128 den = 1;

  bool operator==(const Fraction&) const = default;
};

struct RoomRunInto {
  std::size_t room = 0;  // into the snapping set
  Fraction t;            // 0 <= t <= 1: the wall enters at start + t (end - start)

  bool operator==(const RoomRunInto&) const = default;
};

// The room whose footprint the wall from `start` to `end` (snapping frame)
// enters first; of two at one t, the earlier in the set.
std::optional<RoomRunInto> first_room_run_into(std::span<const SnapRoom> set, geom::PlanPoint start,
                                               geom::PlanPoint end);

}  // namespace plyfold::plan::snap
