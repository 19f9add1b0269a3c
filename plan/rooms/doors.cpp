#include "plan/rooms/doors.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/geometry.hpp"
#include "solve/exact_queries.hpp"
#include "solve/floor_code.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;
using units::Length;

// a*b + c*d exactly; nothing in the one corner (every factor at the 64-bit
// minimum) where the sum leaves 128 bits.
std::optional<i128> sum_of_products(std::int64_t a, std::int64_t b, std::int64_t c,
                                    std::int64_t d) {
  return base::checked_add128(static_cast<i128>(a) * b, static_cast<i128>(c) * d);
}

std::optional<i128> difference_of_products(std::int64_t a, std::int64_t b, std::int64_t c,
                                           std::int64_t d) {
  return base::checked_sub128(static_cast<i128>(a) * b, static_cast<i128>(c) * d);
}

// n / length to the nearest whole sixteenth, halves up, as a distance: 0
// when it does not fit.
Length rounded_distance(std::optional<i128> n, i128 length) {
  if (!n) return 0;
  const i128 q = base::div_round_half_up(*n, length);
  return fits_i64(q) ? static_cast<Length>(q) : 0;
}

// One wall of the new outline, as the fitting passes test it.
struct FitWall {
  PlanPoint a;
  PlanPoint b;
  PlanVector e;
  i128 length = 0;  // |e| rounded down; never 0 for a wall the passes use
};

// Whether the door's span leaves the wall's direction by at most two
// sixteenths over its length.
bool runs_along(const FitWall& wall, PlanVector d) {
  const auto cross = difference_of_products(wall.e.x, d.y, wall.e.y, d.x);
  return cross && base::magnitude128(*cross) <= static_cast<u128>(2 * wall.length);
}

// Within about a sixteenth of the wall's line and of the wall's box.
bool holds_point(const FitWall& wall, PlanPoint p) {
  const PlanVector r = held_difference(wall.a, p);
  const auto side = difference_of_products(wall.e.x, r.y, wall.e.y, r.x);
  if (!side || base::magnitude128(*side) > static_cast<u128>(wall.length)) return false;
  const auto within = [](std::int64_t v, std::int64_t end0, std::int64_t end1) {
    const auto [lo, hi] = std::minmax(end0, end1);
    return static_cast<i128>(lo) - 1 <= v && v <= static_cast<i128>(hi) + 1;
  };
  return within(p.x, wall.a.x, wall.b.x) && within(p.y, wall.a.y, wall.b.y);
}

Length projection(const FitWall& wall, PlanPoint p) {
  const PlanVector r = held_difference(wall.a, p);
  return rounded_distance(sum_of_products(wall.e.x, r.x, wall.e.y, r.y), wall.length);
}

std::optional<FitWall> fit_wall(std::span<const PlanPoint> outline, std::size_t i) {
  const PlanPoint a = outline[i];
  const PlanPoint b = outline[(i + 1) % outline.size()];
  const PlanVector e = held_difference(a, b);
  const u128 squared = squared_length(e);
  if (squared == 0) return std::nullopt;
  return FitWall{a, b, e, static_cast<i128>(base::isqrt_floor(squared))};
}

struct WallChoice {
  std::uint64_t wall = 0;
  Length at = 0;
};

// Both ends on one wall first: a door beside a corner may have its middle
// on an earlier wall's box as well, and only the ends say which wall it is.
std::optional<WallChoice> choose_wall(std::span<const PlanPoint> outline, const DoorOnOutline& door,
                                      bool keep_known_wall) {
  const PlanPoint p1 = door.near_end;
  const PlanPoint p2 = door.far_end;
  const PlanVector d = held_difference(p1, p2);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto wall = fit_wall(outline, i);
    if (!wall || !runs_along(*wall, d)) continue;
    if (!holds_point(*wall, p1) || !holds_point(*wall, p2)) continue;
    return WallChoice{i, std::min(projection(*wall, p1), projection(*wall, p2))};
  }
  // A door that now straddles a corner goes to the wall its middle is on.
  const PlanPoint m = midpoint_toward_zero(p1, p2);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto wall = fit_wall(outline, i);
    if (!wall || !runs_along(*wall, d) || !holds_point(*wall, m)) continue;
    const Length at =
        base::saturating_sub(projection(*wall, m), base::div_trunc(door.width, Length{2}));
    return WallChoice{i, at};
  }
  if (keep_known_wall && door.on_known_wall && door.wall < outline.size())
    return WallChoice{door.wall, door.at};
  return std::nullopt;
}

std::optional<job::DrawnDoor> fitted_door(std::span<const PlanPoint> outline,
                                          const DoorOnOutline& door, bool keep_known_wall) {
  const auto choice = choose_wall(outline, door, keep_known_wall);
  if (!choice) return std::nullopt;
  const PlanPoint a = outline[choice->wall];
  const PlanPoint b = outline[(choice->wall + 1) % outline.size()];
  const Length wall_length = solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
  const auto room = base::checked_sub(wall_length, door.width);
  if (!room || *room < 0 || door.width <= 0) return std::nullopt;
  const Length at = std::clamp(choice->at, Length{0}, *room);

  job::DrawnDoor out;
  out.wall = choice->wall;
  out.from_corner = units::length_text(at);
  out.width = units::length_text(door.width);
  out.to = door.to;
  if (door.into) out.into = units::length_text(*door.into);
  if (door.doorwall) out.kind = job::DoorKind::doorwall;
  out.exterior = door.exterior;
  out.heights = door.heights;
  return out;
}

}  // namespace

PlanPoint point_along_segment(PlanPoint a, PlanPoint b, Length t) {
  const PlanVector e = held_difference(a, b);
  const i128 length = base::isqrt_floor(squared_length(e));
  if (length == 0) return a;
  const auto along = [&](std::int64_t origin, std::int64_t axis) {
    const i128 share = base::div_round_half_up(static_cast<i128>(t) * axis, length);
    if (!fits_i64(share)) return origin;
    return base::saturating_add(origin, static_cast<std::int64_t>(share));
  };
  return {along(a.x, e.x), along(a.y, e.y)};
}

Length distance_along_segment(PlanPoint a, PlanPoint b, PlanPoint p) {
  const PlanVector e = held_difference(a, b);
  const i128 length = base::isqrt_floor(squared_length(e));
  if (length == 0) return 0;
  const PlanVector r = held_difference(a, p);
  return rounded_distance(sum_of_products(e.x, r.x, e.y, r.y), length);
}

FittedDoors doors_to_openings(std::span<const PlanPoint> outline,
                              std::span<const DoorOnOutline> doors, bool keep_known_wall) {
  FittedDoors fitted;
  for (const DoorOnOutline& door : doors) {
    if (auto out = fitted_door(outline, door, keep_known_wall))
      fitted.doors.push_back(std::move(*out));
    else
      ++fitted.dropped;
  }
  return fitted;
}

std::optional<DoorOnOutline> door_on_outline_from_drawn(const job::DrawnRoom& room,
                                                        std::span<const PlanPoint> outline,
                                                        std::size_t door) {
  const auto span = job::drawn_door_span(room, door);
  if (!span || span->wall >= outline.size()) return std::nullopt;
  const job::DrawnDoor& record = (*room.doors)[door];
  const PlanPoint a = outline[span->wall];
  const PlanPoint b = outline[(span->wall + 1) % outline.size()];

  DoorOnOutline out;
  out.on_known_wall = true;
  out.wall = span->wall;
  out.at = span->from_corner;
  // A negative run reads as a length but means nothing for a doorway.
  if (const auto into = job::door_into_length(record); into && *into >= 0) out.into = *into;
  out.to = record.to;
  out.exterior = record.exterior;
  out.heights = record.heights;
  out.near_end = point_along_segment(a, b, span->from_corner);
  out.far_end = point_along_segment(a, b, base::saturating_add(span->from_corner, span->width));
  out.width = span->width;
  out.doorwall = record.kind == job::DoorKind::doorwall;
  return out;
}

std::vector<DoorOnOutline> drawn_doors_on_outline(const job::DrawnRoom& room,
                                                  std::span<const PlanPoint> outline) {
  std::vector<DoorOnOutline> out;
  if (!room.doors) return out;
  for (std::size_t i = 0; i < room.doors->size(); ++i) {
    if (auto door = door_on_outline_from_drawn(room, outline, i)) out.push_back(std::move(*door));
  }
  return out;
}

std::optional<DoorOnOutline> door_on_outline_from_plan(const PlanDoor& door) {
  if (!door.span) return std::nullopt;
  DoorOnOutline out;
  out.near_end = door.span->start;
  out.far_end = door.span->end;
  out.width = door.width;
  out.to = door.leads_to;
  out.exterior = door.exterior;
  out.heights = door.heights;
  out.doorwall = door.kind == job::DoorKind::doorwall;
  // A run that is only the default follows the door code wherever the door
  // goes; writing it down would pin it.
  if (door.edge_written && door.edge_run != solve::default_doorway_run(door.leads_to))
    out.into = door.edge_run;
  return out;
}

}  // namespace rooms
}  // namespace plyfold::plan
