#pragma once
// Rooms built from bare rings and a ten-inch square, for the overlap and
// geometry tests.
#include <cstdint>
#include <utility>
#include <vector>

#include "plan/model/room.hpp"

namespace plyfold::plan::test {

inline PlanRoom room_of(Ring outline, std::vector<Ring> holes = {}, std::vector<Ring> closets = {},
                        std::vector<Ring> doorways = {}) {
  PlanRoom room;
  room.outline = std::move(outline);
  room.holes = std::move(holes);
  room.closet_outlines = std::move(closets);
  room.closet_openings = std::move(doorways);
  return room;
}

inline Ring rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A ten-inch square.
inline const Ring kSquare{{0, 0}, {160, 0}, {160, 160}, {0, 160}};

}  // namespace plyfold::plan::test
