#pragma once
// Measure sheets written as a salesperson takes them on site, for the
// solver's tests and benchmark. What each one solves to is worked out by
// hand in the tests that use it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"

namespace plyfold::test_data {

inline job::Origin solve_origin(std::string id, job::GrowsX x = job::GrowsX::right,
                                job::GrowsY y = job::GrowsY::down) {
  job::Origin o;
  o.id = std::move(id);
  o.at = "door jamb";
  o.grows_x = x;
  o.grows_y = y;
  return o;
}

inline job::Mark solve_mark(std::string id, std::string value, std::string origin, job::Axis axis) {
  job::Mark m;
  m.id = std::move(id);
  m.value = std::move(value);
  m.origin = std::move(origin);
  m.axis = axis;
  return m;
}

inline job::Corner solve_corner(job::Ref x, job::Ref y) {
  return job::Corner{std::move(x), std::move(y)};
}
inline job::Corner solve_corner(const char* x, const char* y) {
  return solve_corner(job::ref_name(x), job::ref_name(y));
}

inline job::Opening solve_opening(std::uint64_t from, std::uint64_t to,
                                  std::optional<std::string> width = std::nullopt) {
  job::Opening o;
  o.wall = {from, to};
  o.width = std::move(width);
  return o;
}

// Section S1, start point A at the living room's north-west corner. An L:
// 14'0 across the north, 12'0 down the east side, then in to 8'0 and down
// to 18'0 on the west. A 5'0 closet behind the east wall with a measured
// door from 3'0 to 5'6; a 2'8 door to the vinyl hall on the south wall and
// an unmeasured door on the inside corner's wall, carpet to the edge strip
// at 12'6. The 8'0 was marked ISH.
inline job::Section living_room_section() {
  using job::Axis;
  job::Section s;
  s.id = "S1";
  s.origins = {solve_origin("A")};
  s.marks = {
      solve_mark("X1", "14'0", "A", Axis::x), solve_mark("X2", "8'0", "A", Axis::x),
      solve_mark("X3", "16'4", "A", Axis::x), solve_mark("Y1", "12'0", "A", Axis::y),
      solve_mark("Y2", "18'0", "A", Axis::y), solve_mark("Y3", "2'0", "A", Axis::y),
      solve_mark("Y4", "7'0", "A", Axis::y),  solve_mark("Y5", "3'0", "A", Axis::y),
      solve_mark("Y6", "5'6", "A", Axis::y),  solve_mark("E1", "12'6", "A", Axis::y),
  };
  s.marks[1].approx = true;
  s.marks[9].transition = true;

  job::Room room;
  room.id = "LR";
  room.name = "Living";
  room.corners = {solve_corner("A", "A"),   solve_corner("X1", "A"),  solve_corner("X1", "Y1"),
                  solve_corner("X2", "Y1"), solve_corner("X2", "Y2"), solve_corner("A", "Y2")};
  job::Opening hall = solve_opening(4, 5, "2'8");
  hall.to = "VP";
  job::Opening dining = solve_opening(2, 3);
  dining.edge = job::ref_name("E1");
  room.openings = std::vector<job::Opening>{hall, dining};

  const job::Ref east_face = job::ref_through(job::ref_name("X1"), job::Toward::right);
  job::Closet closet;
  closet.corners = {solve_corner(east_face, job::ref_name("Y3")), solve_corner("X3", "Y3"),
                    solve_corner("X3", "Y4"), solve_corner(east_face, job::ref_name("Y4"))};
  closet.wall = {1, 2};
  closet.door = job::Door{job::ref_name("Y5"), job::ref_name("Y6")};
  room.closets = std::vector<job::Closet>{closet};
  s.rooms = {room};
  return s;
}

// Section S2, start point K at the kitchen's north-west corner. The east
// wall was taken along the north wall as 12'0 and along the south wall as
// 12'0 3/4; both numbers are written for the south-east corner. The dining
// room beside it measured clean.
inline job::Section kitchen_section() {
  using job::Axis;
  job::Section s;
  s.id = "S2";
  s.origins = {solve_origin("K")};
  s.marks = {solve_mark("X1", "12'0", "K", Axis::x), solve_mark("X2", "12'0 3/4", "K", Axis::x),
             solve_mark("X3", "24'0", "K", Axis::x), solve_mark("Y1", "10'0", "K", Axis::y)};
  job::Room kitchen;
  kitchen.name = "Kitchen";
  kitchen.corners = {
      solve_corner("K", "K"), solve_corner("X1", "K"),
      solve_corner(job::ref_list({job::ref_name("X1"), job::ref_name("X2")}), job::ref_name("Y1")),
      solve_corner("K", "Y1")};
  kitchen.openings = std::vector<job::Opening>{solve_opening(1, 2)};
  job::Room dining;
  dining.name = "Dining";
  dining.corners = {solve_corner("X2", "K"), solve_corner("X3", "K"), solve_corner("X3", "Y1"),
                    solve_corner("X2", "Y1")};
  s.rooms = {kitchen, dining};
  return s;
}

// Section S3, start point H at the hall's north-west corner: a 3'6 by 12'0
// hall with an open doorway at its south end, where the stairs go down over
// a nose (the on mark Y1). Thirteen steps 3'0 wide, treads 10" and risers
// 7 1/2".
inline job::Section hall_section() {
  using job::Axis;
  job::Section s;
  s.id = "S3";
  s.origins = {solve_origin("H")};
  s.marks = {solve_mark("X1", "3'6", "H", Axis::x), solve_mark("Y1", "12'0", "H", Axis::y)};
  s.marks[1].on = true;
  job::Room hall;
  hall.name = "Hall";
  hall.corners = {solve_corner("H", "H"), solve_corner("X1", "H"), solve_corner("X1", "Y1"),
                  solve_corner("H", "Y1")};
  hall.openings = std::vector<job::Opening>{solve_opening(2, 3)};
  s.rooms = {hall};
  job::Flight flight;
  flight.id = "ST1";
  flight.at = "end of hall";
  flight.width = "3'0";
  flight.step = "0'10";
  flight.steps = 13;
  flight.riser = "0'7 1/2";
  s.flights = std::vector<job::Flight>{flight};
  return s;
}

inline job::Job solve_job_of(std::vector<job::Section> sections) {
  job::Job job;
  job.case_text = "2026-12-16_solver";
  job.sections = std::move(sections);
  return job;
}

// The living room section again and again, each copy with its own section
// and room ids: a big house of `rooms` measured rooms.
inline job::Job many_rooms_job(int rooms) {
  std::vector<job::Section> sections;
  for (int i = 0; i < rooms; ++i) {
    job::Section s = living_room_section();
    s.id = "S" + std::to_string(i + 1);
    s.rooms[0].id = "R" + std::to_string(i + 1);
    s.rooms[0].name = "Room " + std::to_string(i + 1);
    sections.push_back(std::move(s));
  }
  return solve_job_of(std::move(sections));
}

}  // namespace plyfold::test_data
