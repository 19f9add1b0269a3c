/*
 * Builds the room and group that stand for a flight of stairs on the plan, and words the texts on
 * how its carpet is cut. A drawn flight brings its corners along, while a measured one gets a box
 * made from its width and step count; both then go through plan_stairs_of_box, stairs_solved_room
 * and new_plan_group. The order matters: plan_stairs_of_box sets the repeat to 0, so the product's
 * repeat goes in after it, and the corners are moved away once the drawing data is worked out.
 */
#include "plan/rooms/stairs.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/room_product.hpp"
#include "job/settings.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rooms/place_group.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::plan {
inline namespace rooms {

using base::saturating_add;
using base::saturating_mul;
using base::saturating_sub;
using geom::PlanPoint;
using units::Length;

namespace {

// A flight's product and lock are looked up by id, so a new id must clash with nothing in these
// lists. Optional lists that are absent are skipped.
bool id_taken(const job::Job& job, std::string_view id) {
  if (job::find_measured_room(job, id)) return true;
  if (job.drawn) {
    for (const job::DrawnRoom& room : *job.drawn)
      if (room.id == id || room.name == id) return true;
  }
  if (job.merges) {
    for (const job::Merge& merge : *job.merges)
      if (merge.id == id) return true;
  }
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights)
      if (flight.id == id) return true;
  }
  if (job.layout) {
    for (const job::RoomLayout& entry : job.layout->rooms)
      if (entry.room == id) return true;
  }
  return false;
}

std::int64_t sign_of(std::int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Plain negation of the least 64-bit value would overflow; this gives the greatest value instead.
Length magnitude_saturated(Length v) { return v < 0 ? saturating_sub(0, v) : v; }

// p + k·d for a unit step d (each coordinate -1, 0 or 1).
PlanPoint step_by(PlanPoint p, Length k, PlanVector d) {
  return {saturating_add(p.x, saturating_mul(k, d.x)), saturating_add(p.y, saturating_mul(k, d.y))};
}

// Exact: the mean of two 64-bit values always fits.
PlanPoint middle(PlanPoint a, PlanPoint b) {
  const auto half = [](Length p, Length q) {
    // Two large coordinates can pass 64 bits before halving, hence the wider sum. An odd sum is
    // cut toward zero: 0 and 5 give 2, 0 and -5 give -2.
    return static_cast<Length>(base::div_trunc(static_cast<base::i128>(p) + q, base::i128{2}));
  };
  return {half(a.x, b.x), half(a.y, b.y)};
}

// 0 stands for no repeat, whether the layout, the product, the pattern or its length is what is
// lacking. step_cut_size_text then uses the cut step.
Length repeat_module_of(const job::Job& job, std::string_view id) {
  if (!job.layout) return 0;
  const job::Product* product = job::room_product(*job.layout, id);
  if (product == nullptr || product->kind == job::ProductKind::boxed) return 0;
  if (!job::has_pattern_repeat(*product)) return 0;
  return job::length_repeat(*product).value_or(0);
}

std::string steps_text(std::uint32_t steps) {
  if (steps == 1) return "1 step";
  return std::to_string(steps) + " steps";
}

}  // namespace

std::uint64_t next_stairs_id(const job::Job& job) {
  for (std::uint64_t n = 1;; ++n) {
    // Both tests use the same n, so a clash on either passes the number over: with S1 taken and
    // Stairs 2 in use, the flight gets 3.
    if (id_taken(job, stairs_id_text(n))) continue;
    if (room_name_in_use(job, stairs_name_text(n))) continue;
    return n;
  }
}

std::string stairs_id_text(std::uint64_t n) { return "S" + std::to_string(n); }

std::string stairs_name_text(std::uint64_t n) { return "Stairs " + std::to_string(n); }

// The corner order carries the geometry: c1 to c2 gives the across direction and c2 to c3 the down
// direction, and both must lie along an axis to give unit steps. Step lines are spaced by the
// tread, not by dividing the box, so they fill it evenly when its run is steps times tread.
PlanStairs plan_stairs_of_box(std::span<const PlanPoint> corners, const solve::SolvedFlight& facts,
                              Length tread, Length riser, job::StairStyle style) {
  const auto corner = [&](std::size_t i) { return i < corners.size() ? corners[i] : PlanPoint{}; };
  const PlanPoint c1 = corner(0);
  const PlanPoint c2 = corner(1);
  const PlanPoint c3 = corner(2);
  const PlanPoint c4 = corner(3);
  const Length run_dx = saturating_sub(c3.x, c2.x);
  const Length run_dy = saturating_sub(c3.y, c2.y);
  const PlanVector down{sign_of(run_dx), sign_of(run_dy)};
  const PlanVector across{sign_of(saturating_sub(c2.x, c1.x)), sign_of(saturating_sub(c2.y, c1.y))};
  const Length run = std::max(magnitude_saturated(run_dx), magnitude_saturated(run_dy));

  PlanStairs stairs;
  stairs.flight = facts;
  // The count is unsigned, so a flight of no steps would wrap to a huge reserve without this test.
  // Three steps of 160 give two lines, at 160 and 320.
  if (facts.steps > 1) stairs.step_lines.reserve(facts.steps - 1);
  for (std::uint32_t k = 1; k < facts.steps; ++k) {
    const Length along = saturating_mul(k, tread);
    stairs.step_lines.push_back({step_by(c1, along, down), step_by(c2, along, down)});
  }

  // Half a tread keeps the arrow off both ends, and a quarter of the run caps that when the tread
  // is long for the box. With c1 at (0, 0), width 576, run 480 and tread 160, the inset is 80 and
  // the shaft goes from (288, 80) to (288, 400).
  const Length inset = std::min(base::div_trunc(run, 4), base::div_trunc(tread, 2));
  // In that box a third of the shaft is 106 and a quarter of the width 144, so the head is 106 and
  // the barbs end at (394, 294) and (182, 294).
  Length head = std::min(base::div_trunc(saturating_sub(run, saturating_mul(2, inset)), 3),
                         base::div_trunc(facts.width, 4));
  // Division can leave 0 in a tiny box, which would fold both barbs onto the tip.
  if (head < 2) head = 1;
  const PlanPoint tail = step_by(middle(c1, c2), inset, down);
  const PlanPoint tip = step_by(middle(c3, c4), saturating_sub(0, inset), down);
  const PlanPoint barb_root = step_by(tip, saturating_sub(0, head), down);
  stairs.arrow.shaft = {tail, tip};
  stairs.arrow.first_barb = {tip, step_by(barb_root, head, across)};
  stairs.arrow.second_barb = {tip, step_by(barb_root, saturating_sub(0, head), across)};

  stairs.tread = tread;
  stairs.riser = riser;
  stairs.cut_step = stair_cut_step;
  stairs.repeat_module = 0;
  stairs.style = style;
  stairs.run_along_y = c2.x == c3.x;
  return stairs;
}

// Edges between equal corners are skipped, so a wall's index need not be its corner's index. The
// inward vector is as long as the wall, not a unit: on a positive ring the edge (0, 0) to (192, 0)
// gets (0, 192).
std::vector<PlanWall> ring_wall_labels(std::span<const PlanPoint> ring, bool positive) {
  std::vector<PlanWall> walls;
  const std::size_t n = ring.size();
  walls.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint start = ring[i];
    const PlanPoint end = ring[(i + 1) % n];
    if (start == end) continue;
    const Length dx = saturating_sub(end.x, start.x);
    const Length dy = saturating_sub(end.y, start.y);
    const PlanVector inward =
        positive ? PlanVector{saturating_sub(0, dy), dx} : PlanVector{dy, saturating_sub(0, dx)};
    const auto length = solve::point_distance(start.x, start.y, end.x, end.y);
    walls.push_back(PlanWall{
        .label = length ? units::length_text_whole_inches(*length) : std::string("?"),
        .start = start,
        .end = end,
        .inward = inward,
        .changed = false,
    });
  }
  return walls;
}

// The corners are moved into the outline first, so the label point and walls must be worked out
// from room.outline and not from the spent argument.
PlanRoom stairs_solved_room(std::string id, std::string name, PlanStairs stairs,
                            std::vector<PlanPoint> corners, bool locked) {
  PlanRoom room;
  const units::Area area = stairs.flight.foot_area;
  room.id = std::move(id);
  room.name = std::move(name);
  room.area_text = units::fmt_area(area);
  room.label = room.name + " " + room.area_text;
  room.outline = std::move(corners);
  room.label_point = outline_interior_point(room.outline);
  room.walls = ring_wall_labels(room.outline, ring_cross_sum(room.outline, 0) > 0);
  room.area_hundredths = units::area_hundredths_sf(area);
  room.area = area;
  room.stairs = std::move(stairs);
  room.locked = locked;
  return room;
}

PlanGroup drawn_stairs_room(const job::Job& job, const solve::SolvedDrawnRoom& solved,
                            std::vector<PlanPoint> corners) {
  Length tread = default_stair_tread;
  Length riser = default_stair_riser;
  job::StairStyle style = job::StairStyle::hollywood;
  if (const auto index = job::find_drawn_room(job, solved.id)) {
    if (const auto& flight = (*job.drawn)[*index].flight) {
      // Tread and riser go together: one that doesn't read drops both.
      if (const auto read = job::flight_tread_riser(*flight)) {
        tread = read->tread;
        riser = read->riser;
      }
      style = flight->style;
    }
  }
  solve::SolvedFlight facts = solved.flight.value_or(solve::SolvedFlight{});
  // Without solved facts the id is the one field filled in; the rest keep their defaults.
  if (!solved.flight) facts.id = solved.id;
  PlanStairs stairs = plan_stairs_of_box(corners, facts, tread, riser, style);
  stairs.repeat_module = repeat_module_of(job, solved.id);
  PlanRoom room = stairs_solved_room(solved.id, solved.name, std::move(stairs), std::move(corners),
                                     job::is_locked(job, solved.id));
  room.measured_by = solved.measured_by;
  return new_plan_group("stairs " + solved.id, solved.id, PlanGroupKind::drawn,
                        job::QuarterTurn::deg0, std::move(room), std::nullopt);
}

// The box is laid at the origin, turned, then slid so that its least corner lands on the spot.
PlanGroup measured_stairs_room(const job::Job& job, const solve::SolvedFlight& facts,
                               const std::optional<job::UsableRoom>& placed,
                               PlanPoint plan_centre) {
  const Length width = facts.width;
  const Length run = saturating_mul(facts.steps, default_stair_tread);
  std::vector<PlanPoint> corners{{0, 0}, {width, 0}, {width, run}, {0, run}};

  // 80 is half the default tread, so this is the middle of the box. The slide below takes out
  // whatever offset the turns leave.
  const PlanPoint pivot{base::div_trunc(width, 2), saturating_mul(facts.steps, 80)};
  const unsigned quarters = placed ? static_cast<unsigned>(placed->quarter_turns) : 0u;
  for (unsigned q = 0; q < quarters; ++q) {
    for (PlanPoint& p : corners) {
      // Each turn takes an offset (x, y) from the pivot to (-y, x), both worked out from the old
      // p. Corners keep their order, so the first two stay the first step's edge. With width 576
      // and three steps the pivot is (288, 240), and (0, 0) goes to (528, -48).
      p = {saturating_sub(pivot.x, saturating_sub(p.y, pivot.y)),
           saturating_add(pivot.y, saturating_sub(p.x, pivot.x))};
    }
  }
  Length least_x = corners[0].x;
  Length least_y = corners[0].y;
  for (const PlanPoint& p : corners) {
    least_x = std::min(least_x, p.x);
    least_y = std::min(least_y, p.y);
  }
  const PlanPoint spot = placed ? PlanPoint{saturating_add(plan_centre.x, placed->x),
                                            saturating_sub(plan_centre.y, placed->y)}
                                : PlanPoint{};
  // After that one turn the least corner is (48, -48), so a spot of (1000, 500) shifts the box by
  // 952 and 548.
  const Length dx = saturating_sub(spot.x, least_x);
  const Length dy = saturating_sub(spot.y, least_y);
  for (PlanPoint& p : corners) p = {saturating_add(p.x, dx), saturating_add(p.y, dy)};

  PlanStairs stairs =
      plan_stairs_of_box(corners, facts, default_stair_tread, 0, job::StairStyle::hollywood);
  stairs.repeat_module = repeat_module_of(job, facts.id);
  std::string name = facts.id + " \u00b7 " + steps_text(facts.steps);
  PlanRoom room = stairs_solved_room(facts.id, std::move(name), std::move(stairs),
                                     std::move(corners), job::is_locked(job, facts.id));

  PlanGroup group =
      new_plan_group("", facts.id, placed ? PlanGroupKind::stairs : PlanGroupKind::unplaced,
                     job::QuarterTurn::deg0, std::move(room), std::nullopt);
  group.name = facts.section;
  const Ring& outline = group.rooms.front().outline;
  group.start_point.at = outline.empty() ? PlanPoint{} : outline.front();
  const auto box = bounds_of_rooms(std::nullopt, group.rooms, std::nullopt);
  group.bounds = box.value_or(geom::PlanBox{});
  group.centre = box ? box_middle(*box) : PlanPoint{};
  return group;
}

std::string short_length_text(Length length) {
  // Rounding comes before the under-a-foot test: 188 sixteenths rounds to 192 and is worded in
  // feet and inches, not as 12 inches.
  const Length rounded = round_to_inch(length);
  if (rounded > -units::sixteenths_per_foot && rounded < units::sixteenths_per_foot) {
    return std::to_string(base::div_trunc(rounded, units::sixteenths_per_inch)) + "\"";
  }
  return units::length_text(rounded);
}

std::string step_cut_text(const PlanStairs& stairs) {
  // A tread of 160 and a riser of 128 make 288, below 336, so the threshold is named. The cut
  // length comes from the flight's solved step, not from this sum.
  const Length sum = saturating_add(stairs.tread, stairs.riser);
  std::string text = short_length_text(stairs.tread) + " + " + short_length_text(stairs.riser) +
                     " = " + short_length_text(sum);
  if (sum < step_cut_threshold) text += ", under " + units::length_text(step_cut_threshold);
  text += ": each step cuts at " + short_length_text(stairs.flight.step) + ".";
  return text;
}

std::string step_cut_size_text(const PlanStairs& stairs) {
  const Length module = stairs.repeat_module;
  Length total = stairs.flight.run;
  job::ResolvedSettings rounding;
  // A repeat takes the place of the cut step. With a repeat of 288, a total of 1008 goes up to
  // 1152, four whole repeats.
  if (module >= 1) {
    total = std::max<Length>(total, 0);
    rounding.cut_step = module;
  } else {
    rounding.cut_step = stairs.cut_step;
  }
  const Length piece = job::round_up_to_step(rounding, total);
  return units::length_text_whole_inches(stairs.flight.width) + " x " +
         units::length_text_whole_inches(piece);
}

}  // namespace rooms
}  // namespace plyfold::plan
