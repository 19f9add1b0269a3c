#pragma once
// Rooms whose walls cross themselves a great many times, made by small
// generators, for the solver's tests and benchmark: a drawn star whose
// every wall crosses most others, a drawn round room of many corners that
// crosses nowhere, and a measured room whose walls run to and fro across
// each other like a woven grid; and a long drawn room with thousands of
// small holes.
#include <cstdint>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/sheet.hpp"
#include "tests/data/solve_fixtures.hpp"
#include "tests/data/star_points.hpp"
#include "units/length.hpp"

namespace plyfold::test_data {

inline job::DrawnRoom drawn_room_of(const std::vector<geom::PlanPoint>& corners,
                                    std::string id = "d1") {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.name = "Star";
  for (const geom::PlanPoint p : corners) {
    room.corners.push_back({units::length_text(p.x), units::length_text(p.y)});
  }
  return room;
}

// A drawn room 4" deep per hole and 10" long per hole (a 4,000-hole room
// is 40,000" long, 12" deep), with a 4" x 4" hole every 10" along its
// middle: every hole lies inside the room and apart from the others.
inline job::DrawnRoom room_with_holes(std::int64_t count) {
  constexpr std::int64_t inch = 16;
  const std::int64_t length = count * 10 * inch;
  job::DrawnRoom room = drawn_room_of({{0, 0}, {length, 0}, {length, 12 * inch}, {0, 12 * inch}});
  room.name = "Holes";
  room.holes.emplace();
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t x = i * 10 * inch + 3 * inch;
    const std::int64_t y = 4 * inch;
    std::vector<job::TextPoint> hole;
    for (const geom::PlanPoint p : std::vector<geom::PlanPoint>{
             {x, y}, {x + 4 * inch, y}, {x + 4 * inch, y + 4 * inch}, {x, y + 4 * inch}}) {
      hole.push_back({units::length_text(p.x), units::length_text(p.y)});
    }
    room.holes->push_back(std::move(hole));
  }
  return room;
}

// A measured room of 4m + 1 corners, an inch apart: m walls running down
// and up across the room, then m walls running across and back over them,
// so that each of the second crosses each of the first (m * m crossings).
// Start point A is the room's north-west corner; marks X1… and Y1… stand
// every inch east and south of it.
inline job::Section crossing_grid_section(std::int64_t m) {
  constexpr std::int64_t inch = 16;
  job::Section s;
  s.id = "S1";
  s.origins = {solve_origin("A")};
  const auto mark_name = [](char axis, std::int64_t k) {
    return k == 0 ? std::string("A") : std::string(1, axis) + std::to_string(k);
  };
  for (std::int64_t k = 1; k <= m + 1; ++k) {
    s.marks.push_back(
        solve_mark(mark_name('X', k), units::length_text(k * inch), "A", job::Axis::x));
    s.marks.push_back(
        solve_mark(mark_name('Y', k), units::length_text(k * inch), "A", job::Axis::y));
  }
  job::Room room;
  room.id = "G";
  room.name = "Grid";
  const auto corner = [&](std::int64_t x, std::int64_t y) {
    room.corners.push_back(
        solve_corner(job::ref_name(mark_name('X', x)), job::ref_name(mark_name('Y', y))));
  };
  // Down and up at x = 1 … m, between the room's north and south edges.
  for (std::int64_t i = 1; i <= m; ++i) {
    corner(i, i % 2 == 1 ? 0 : m + 1);
    corner(i, i % 2 == 1 ? m + 1 : 0);
  }
  // Across and back at y = 1 … m, from beyond the east edge to the west.
  corner(m + 1, m % 2 == 1 ? m + 1 : 0);
  for (std::int64_t j = 1; j <= m; ++j) {
    corner(j % 2 == 1 ? m + 1 : 0, j);
    corner(j % 2 == 1 ? 0 : m + 1, j);
  }
  s.rooms = {room};
  return s;
}

inline job::Job crossing_grid_job(std::int64_t m) {
  return solve_job_of({crossing_grid_section(m)});
}

}  // namespace plyfold::test_data
