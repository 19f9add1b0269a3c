#pragma once
// Questions the editor actions ask of the plan's geometry: how far each
// picked box moves to line up with a target, which corner lies nearest a
// point, and where a window the editor names sits on the plan.
//
// Exact integer arithmetic; nothing here changes the plan. Thread rule:
// pure functions; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/int128.hpp"
#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/rooms/window_fit.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// For each box, the move (dx, dy) that puts its chosen side on the
// target's: side 0 its left (smallest x), 1 its right (largest x), 3 its
// largest y, any other its smallest y. The other axis moves 0; each
// difference saturates.
std::vector<geom::PlanPoint> align_offsets(std::span<const geom::PlanBox> boxes,
                                           const geom::PlanBox& target, std::uint8_t side);

struct NearestCorner {
  std::size_t index = 0;
  base::u128 squared = 0;  // held at the 128-bit top, which no plan reaches

  bool operator==(const NearestCorner&) const = default;
};

// The point of points[first, end) nearest `target` by exact squared
// distance, the lower index on a tie; nothing for an empty range.
std::optional<NearestCorner> nearest_corner(std::span<const geom::PlanPoint> points,
                                            std::size_t first, std::size_t end,
                                            geom::PlanPoint target);

// A window found on the plan: its room and its place in the room's windows.
struct PlanWindowAt {
  RoomRef room;
  std::size_t window = 0;

  bool operator==(const PlanWindowAt&) const = default;
};

// The first of the plan's windows, groups, rooms and windows in order,
// whose stored window is `key`; nothing when none is.
std::optional<PlanWindowAt> find_plan_window(const Plan& plan, const WindowKey& key);

}  // namespace facts
}  // namespace plyfold::plan::edit
