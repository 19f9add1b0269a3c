#pragma once
// Rooms in rows for the benchmarks of the per-pointer-move queries: 12 by
// 10 feet each, every third an L and every seventh with a slanted corner,
// `gap` apart; and the plan of fifty of them a wall's gap apart.
#include <cstdint>
#include <string>

#include "plan/model/plan.hpp"

namespace plyfold::bench {

inline constexpr std::int64_t foot = 192;

inline plan::Ring room_ring(int i, std::int64_t gap) {
  const std::int64_t x = (i % 10) * (12 * foot + gap);
  const std::int64_t y = (i / 10) * (10 * foot + gap);
  const std::int64_t w = 12 * foot;
  const std::int64_t h = 10 * foot;
  if (i % 3 == 0) {
    return {{x, y},    {x + w, y}, {x + w, y + h / 2}, {x + w / 2, y + h / 2}, {x + w / 2, y + h},
            {x, y + h}};
  }
  if (i % 7 == 0) {
    return {{x, y}, {x + w - 3 * foot, y}, {x + w, y + 3 * foot + 5}, {x + w, y + h}, {x, y + h}};
  }
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

inline plan::Plan fifty_rooms() {
  plan::Plan plan;
  plan.centre = {5 * 12 * foot, 2 * 10 * foot};
  for (int i = 0; i < 50; ++i) {
    plan::PlanGroup group;
    plan::PlanRoom room;
    room.id = "R";
    room.id += std::to_string(i);
    room.name = room.id;
    room.outline = room_ring(i, 64);
    group.rooms.push_back(room);
    plan.groups.push_back(group);
  }
  return plan;
}

}  // namespace plyfold::bench
