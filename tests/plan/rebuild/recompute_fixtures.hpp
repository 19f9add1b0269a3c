#pragma once
// Small jobs for the plan's rebuild, solved by the real solver: a section
// of three rooms in a row measured from one start point, a flight of
// stairs, two rooms drawn on the plan and the products and layouts the
// list tests need.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan::recompute_fixtures {

// Section S1, start point A at the north-west corner of the first room:
// three rooms 10'0 wide and 12'0 deep in a row from west to east, with
// 4-inch walls between them. A 3'0 door joins the first two. Rooms are
// known by ids like "LS1"; the first was given a name on the plan.
inline job::Section row_section(std::string id = "S1", std::string origin = "A") {
  using job::Axis;
  using test_data::solve_corner;
  using test_data::solve_mark;
  job::Section s;
  s.id = std::move(id);
  s.origins = {test_data::solve_origin(origin)};
  const std::string& o = s.origins[0].id;
  s.marks = {solve_mark("X1", "10'0", o, Axis::x), solve_mark("X2", "10'4", o, Axis::x),
             solve_mark("X3", "20'4", o, Axis::x), solve_mark("X4", "20'8", o, Axis::x),
             solve_mark("X5", "30'8", o, Axis::x), solve_mark("Y1", "12'0", o, Axis::y)};
  const auto box = [&](std::string name, const char* west, const char* east) {
    job::Room room;
    room.id = name.substr(0, 1) + s.id;
    room.name = std::move(name);
    room.corners = {solve_corner(west, o.c_str()), solve_corner(east, o.c_str()),
                    solve_corner(east, "Y1"), solve_corner(west, "Y1")};
    return room;
  };
  job::Room living = box("Living", o.c_str(), "X1");
  living.named = "Front room";  // the others go by their ids
  living.openings = std::vector<job::Opening>{test_data::solve_opening(1, 2, "3'0")};
  s.rooms = {living, box("Dining", "X2", "X3"), box("Kitchen", "X4", "X5")};
  return s;
}

// Thirteen steps 3'0 wide with 10-inch treads, at the end of the hall.
inline job::Flight hall_flight(std::string id = "ST1") {
  job::Flight flight;
  flight.id = std::move(id);
  flight.at = "end of hall";
  flight.width = "3'0";
  flight.step = "0'10";
  flight.steps = 13;
  return flight;
}

inline job::TextPoint text_point(const char* x, const char* y) { return job::TextPoint{x, y}; }

// A room drawn on the plan as a box, `width` by `depth`, its first corner
// at (x, y) from the plan's centre, y counted upwards.
inline job::DrawnRoom drawn_box(std::string id, std::string name, std::string x, std::string y,
                                std::string east, std::string south) {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.measured_by = "Pat";
  room.corners = {job::TextPoint{x, y}, job::TextPoint{east, y}, job::TextPoint{east, south},
                  job::TextPoint{x, south}};
  return room;
}

// Two rooms drawn well below the section: a 12'0 by 10'0 den and an 8'0
// square study beside it.
inline std::vector<job::DrawnRoom> two_drawn_rooms() {
  return {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
          drawn_box("D2", "Study", "20'0", "-40'0", "28'0", "-48'0")};
}

// A flight drawn on the plan: 3'0 wide, 12 steps of 10 inches.
inline job::DrawnRoom drawn_stairs() {
  job::DrawnRoom room = drawn_box("S9", "Back stairs", "40'0", "0'0", "43'0", "-10'0");
  job::DrawnFlight flight;
  flight.steps = 12;
  flight.tread = "0'10";
  flight.riser = "0'7";
  flight.style = job::StairStyle::hollywood;
  room.flight = flight;
  return room;
}

inline job::Job job_of(std::vector<job::Section> sections, std::vector<job::DrawnRoom> drawn = {}) {
  job::Job job = test_data::solve_job_of(std::move(sections));
  if (!drawn.empty()) job.drawn = std::move(drawn);
  return job;
}

inline job::Product product(std::string name, job::ProductKind kind) {
  job::Product p;
  p.name = std::move(name);
  p.kind = kind;
  return p;
}

// A furniture piece named `name`, w by d, at `at`, its sides typed as
// their lengths.
inline job::Furniture furniture_piece(std::string name, units::Length w, units::Length d,
                                      geom::PlanPoint at, bool turned = false) {
  return job::Furniture{
      std::move(name), {units::length_text(w), w}, {units::length_text(d), d}, at, turned};
}

inline job::RoomLayout room_layout(std::string room) {
  job::RoomLayout entry;
  entry.room = std::move(room);
  return entry;
}

inline job::PlacedOrigin placed_origin(std::string section, std::string origin, std::string x,
                                       std::string y, std::uint16_t turn = 0) {
  return job::PlacedOrigin{std::move(section), std::move(origin), std::move(x), std::move(y), turn};
}

// The job's measure sheet solved under the settings; the test fails when
// it does not solve.
inline solve::SolveSuccess solved_of(
    const job::Job& job, const job::ResolvedSettings& settings = job::default_settings) {
  const solve::SolvedJob solved = solve::solve_job(job, settings);
  if (const solve::SolveSuccess* ok = solved.success()) return *ok;
  return solve::SolveSuccess{};
}

inline Plan plan_of(const job::Job& job,
                    const job::ResolvedSettings& settings = job::default_settings) {
  return recompute_plan(job, solved_of(job, settings), std::nullopt, settings);
}

// An inch and a foot in sixteenths.
inline constexpr units::Length inch = 16;

inline constexpr units::Length foot = 192;

}  // namespace plyfold::plan::recompute_fixtures
