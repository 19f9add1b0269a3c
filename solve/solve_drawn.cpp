#include "solve/solve_drawn.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/predicates.hpp"
#include "job/checks/check.hpp"
#include "job/checks/lookup.hpp"
#include "solve/exact_queries.hpp"
#include "solve/flight.hpp"
#include "solve/floor_code.hpp"
#include "solve/holes.hpp"
#include "solve/outline.hpp"
#include "solve/rings.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;
using job::JobProblem;
using Points = std::vector<PlanPoint>;
using JobProblems = std::vector<JobProblem>;
namespace jp = job::problem;

std::unexpected<JobProblems> refuse(JobProblem p) {
  return std::unexpected(JobProblems{std::move(p)});
}

std::unexpected<JobProblems> too_big(const job::DrawnRoom& room) {
  return refuse(jp::TooBigToWorkOut{room.id});
}

std::unexpected<JobProblems> box_mismatch(const job::DrawnRoom& room) {
  return refuse(jp::StairsBoxMismatch{room.id});
}

// Half of |S| rounded down, for a ring whose doubled area fits 64 bits.
std::optional<units::Area> ring_area(const Points& ring) {
  const auto sum = geom::doubled_area_checked(ring);
  if (!sum) return std::nullopt;
  const base::u128 doubled = base::magnitude128(*sum);
  if (doubled >= (static_cast<base::u128>(1) << 64)) return std::nullopt;
  return static_cast<units::Area>(doubled / 2);
}

// The holes' total area, or why the room is refused over one of them: for
// each hole in order, its tests (hole_is_good; too big to tell refuses the
// room), then a hole without corners, its area (worked out before the
// tests' verdict is used), the verdict and an empty area, and the total.
std::expected<units::Area, JobProblems> holes_area(const job::DrawnRoom& room,
                                                   const Points& outline,
                                                   const std::vector<Points>& holes) {
  // The holes' own numbers first, as though every hole were good: the first
  // hole refused whatever its tests say, or whose area the total cannot
  // take, and why.
  enum class Stop { none, no_corners, too_big, no_area, total_too_big };
  Stop why = Stop::none;
  std::size_t stop = holes.size();
  units::Area total = 0;
  for (std::size_t h = 0; h < holes.size() && why == Stop::none; ++h) {
    stop = h;
    if (holes[h].empty()) {
      why = Stop::no_corners;
      break;
    }
    const auto area = ring_area(holes[h]);
    if (!area) {
      why = Stop::too_big;
      break;
    }
    if (*area == 0) {
      why = Stop::no_area;
      break;
    }
    const auto sum = base::checked_add(total, *area);
    if (!sum) {
      why = Stop::total_too_big;
      break;
    }
    total = *sum;
  }
  if (why == Stop::none) stop = holes.size();

  // Then the tests, for every hole up to that one.
  const FirstBadHole bad = first_hole_not_good(outline, holes, stop + 1);
  if (bad.hole < stop) {
    // Its own numbers are fine: only the verdict refuses it.
    if (!bad.good) return too_big(room);
    return refuse(jp::HoleOutside{room.id, bad.hole});
  }
  if (why == Stop::none) return total;
  const bool good = bad.hole != stop;
  if (!good && !bad.good) return too_big(room);
  switch (why) {
    case Stop::too_big:
      return too_big(room);
    case Stop::total_too_big:
      if (good) return too_big(room);
      break;
    case Stop::none:
    case Stop::no_corners:
    case Stop::no_area:
      break;
  }
  return refuse(jp::HoleOutside{room.id, stop});
}

// The doors that fit their walls, and a warning for each that does not.
void place_doors(const job::DrawnRoom& room, const Points& outline,
                 const job::ResolvedSettings& settings, SolvedDrawnRoom& out) {
  if (!room.doors) return;
  for (std::size_t i = 0; i < room.doors->size(); ++i) {
    // The job check reports a door that does not read.
    const auto span = job::drawn_door_span(room, i);
    if (!span) continue;
    const PlanPoint a = outline[span->wall];
    const PlanPoint b = outline[(span->wall + 1) % outline.size()];
    // A wall too long to measure takes no door: each becomes a warning.
    const units::Length wall = point_distance(a.x, a.y, b.x, b.y).value_or(0);
    const units::Length end = base::saturating_add(span->from_corner, span->width);
    if (span->width <= 0 || end > wall) {
      out.warnings.push_back(jp::DoorPastWall{room.id, i, span->from_corner, span->width, wall});
      continue;
    }
    const job::DrawnDoor& door = (*room.doors)[i];
    const bool hard_floor_beyond = settings.flush && hard_floor_code(door.to).has_value();
    out.doors.push_back(SolvedDrawnDoor{
        job::door_into_length(door),
        door.to,
        door.exterior,
        door.heights,
        i,
        span->wall,
        span->from_corner,
        span->width,
        hard_floor_beyond ? 0 : settings.doorway,
        door.kind.value_or(job::DoorKind::door),
    });
  }
}

// The cut of drawn stairs: the box must be exactly the steps' treads deep,
// with nothing cut out of it and no door in it.
std::expected<SolvedFlight, JobProblems> drawn_flight(const job::DrawnRoom& room,
                                                      const Points& outline, bool has_holes,
                                                      const job::ResolvedSettings& settings) {
  const job::DrawnFlight& flight = *room.flight;
  const auto tread_riser = job::flight_tread_riser(flight);
  if (!tread_riser) return box_mismatch(room);
  const auto sides = box_sides(outline);
  if (!sides) return box_mismatch(room);
  const auto needed_run = base::checked_mul(tread_riser->tread, flight.steps);
  if (!needed_run) return too_big(room);
  const bool has_doors = room.doors && !room.doors->empty();
  if (sides->second != *needed_run || has_holes || has_doors) return box_mismatch(room);

  const auto step = base::checked_add(tread_riser->tread, tread_riser->riser);
  if (!step) return too_big(room);
  const bool add_riser = flight.add_riser.value_or(flight.top_riser.has_value());
  const units::Length top_riser_used =
      add_riser ? std::max<units::Length>(job::drawn_top_riser(flight).value_or(0), 0) : 0;
  const auto solved = flight_numbers("", room.id,
                                     FlightCut{sides->first, std::max(*step, settings.step_cut),
                                               flight.steps, top_riser_used, add_riser});
  if (!solved) return too_big(room);
  return *solved;
}

}  // namespace

std::optional<BoxSides> box_sides(std::span<const PlanPoint> ring) {
  if (ring.size() != 4) return std::nullopt;
  // Walls alternate across and along all the way round, so every corner
  // joins one of each.
  const auto across = [](PlanPoint a, PlanPoint b) { return a.y == b.y && a.x != b.x; };
  const auto along = [](PlanPoint a, PlanPoint b) { return a.x == b.x && a.y != b.y; };
  bool first_across = true;
  bool first_along = true;
  for (std::size_t i = 0; i < 4; ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % 4];
    const bool even = i % 2 == 0;
    first_across = first_across && (even ? across(a, b) : along(a, b));
    first_along = first_along && (even ? along(a, b) : across(a, b));
  }
  if (!first_across && !first_along) return std::nullopt;
  const auto first = point_distance(ring[0].x, ring[0].y, ring[1].x, ring[1].y);
  const auto second = point_distance(ring[1].x, ring[1].y, ring[2].x, ring[2].y);
  if (!first || !second) return std::nullopt;
  return BoxSides{*first, *second};
}

std::optional<units::Length> rings_perimeter(const std::vector<PlanPoint>& outline,
                                             const std::vector<std::vector<PlanPoint>>& holes) {
  auto total = outline_perimeter(outline);
  for (const Points& hole : holes) {
    if (!total) return std::nullopt;
    const auto length = outline_perimeter(hole);
    if (!length) return std::nullopt;
    total = base::checked_add(*total, *length);
  }
  return total;
}

DrawnRoomSolve solve_room(const job::DrawnRoom& room, const job::ResolvedSettings& settings) {
  JobProblems unread = job::read_drawn_room(room);
  const auto corners = job::drawn_corner_points(room);
  if (!unread.empty() || !corners) return std::unexpected(std::move(unread));
  const Points& outline = *corners;

  const auto crossings = ring_crossings(outline);
  if (!crossings) return too_big(room);
  if (!crossings->empty()) {
    JobProblems cross;
    for (const WallPair& pair : *crossings) {
      cross.push_back(jp::WallsCross{room.id, pair[0], pair[1], pair[2], pair[3]});
    }
    return std::unexpected(std::move(cross));
  }

  const auto outline_area = ring_area(outline);
  if (!outline_area) return too_big(room);
  if (*outline_area == 0) return refuse(jp::NoFloorArea{room.id});

  // Unreadable hole corners were refused with the reader's problems above.
  std::vector<Points> holes = job::drawn_hole_points(room).value_or(std::vector<Points>{});
  const auto cut_out = holes_area(room, outline, holes);
  if (!cut_out) return std::unexpected(cut_out.error());
  const auto area = base::checked_sub(*outline_area, *cut_out);
  if (!area) return too_big(room);
  if (*area <= 0) return refuse(jp::NoFloorArea{room.id});

  const auto perimeter = rings_perimeter(outline, holes);
  if (!perimeter) return too_big(room);

  SolvedDrawnRoom solved;
  solved.id = room.id;
  solved.name = room.name;
  solved.measured_by = room.measured_by;
  place_doors(room, outline, settings, solved);
  if (room.flight) {
    auto flight = drawn_flight(room, outline, !holes.empty(), settings);
    if (!flight) return std::unexpected(std::move(flight.error()));
    solved.flight = std::move(*flight);
  }
  solved.corners = outline;
  solved.holes = std::move(holes);
  solved.area = *area;
  solved.perimeter = *perimeter;
  return solved;
}

DrawnRoomSolve solve_room_with_defaults(const job::DrawnRoom& room) {
  return solve_room(room, job::default_settings);
}

SolvedDrawnRooms solve_drawn_rooms(const job::Job& job, const job::ResolvedSettings& settings) {
  SolvedDrawnRooms out;
  out.problems = job::check_drawn_rooms(job);
  // A drawn room never stands in for a measured room or flight of its name.
  std::unordered_set<std::string_view> taken;
  for (const job::Section& section : job.sections) {
    for (const job::Room& room : section.rooms) taken.insert(room.id ? *room.id : room.name);
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) taken.insert(flight.id);
  }
  if (!job.drawn) return out;
  for (const job::DrawnRoom& room : *job.drawn) {
    if (!taken.insert(room.id).second) continue;
    auto solved = solve_room(room, settings);
    if (solved) {
      out.problems.insert(out.problems.end(), solved->warnings.begin(), solved->warnings.end());
      out.rooms.push_back(std::move(*solved));
    } else if (job::read_drawn_room(room).empty()) {
      // Otherwise the job check has already said why the room does not read.
      out.problems.insert(out.problems.end(), solved.error().begin(), solved.error().end());
    }
  }
  return out;
}

}  // namespace plyfold::solve
