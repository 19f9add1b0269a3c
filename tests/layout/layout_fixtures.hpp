#pragma once
// Small builders of layout records for the layout tests and benchmarks:
// rectangles, strip pieces, flight pieces, laid rooms and plain rules.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geom/shape.hpp"
#include "job/product.hpp"
#include "layout/pieces.hpp"
#include "layout/records.hpp"
#include "plan/door.hpp"
#include "plan/merge_parts.hpp"
#include "plan/plan.hpp"
#include "plan/room.hpp"
#include "solve/solved.hpp"

namespace plyfold::layout::fixtures {

inline constexpr Length inch = 16;
inline constexpr Length foot = 192;

// The axis-parallel rectangle [x0, x1] × [y0, y1].
inline Shape rect(Length x0, Length y0, Length x1, Length y1) {
  const PlanPoint corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return geom::shape_from_outline(corners);
}

// An L: the rectangle [x0, x0 + w] × [y0, y0 + h] less its top right
// quarter [x0 + w/2, x0 + w] × [y0 + h/2, y0 + h].
inline Shape l_shape(Length x0, Length y0, Length w, Length h) {
  const PlanPoint corners[] = {{x0, y0},
                               {x0 + w, y0},
                               {x0 + w, y0 + h / 2},
                               {x0 + w / 2, y0 + h / 2},
                               {x0 + w / 2, y0 + h},
                               {x0, y0 + h}};
  return geom::shape_from_outline(corners);
}

// A 12-foot roll with 3 inches of trim, no gaps, a 3-inch cut step and a
// 3-inch narrowest piece; plain carpet unless a repeat is given.
inline LayoutRules plain_rules(Length repeat = 0) {
  LayoutRules rules;
  rules.roll = 12 * foot;
  rules.length_repeat = repeat;
  rules.settings.trim = 3 * inch;
  rules.settings.cut_step = 3 * inch;
  rules.settings.min_piece = 3 * inch;
  rules.settings.gap = false;
  rules.gap_in_force = false;
  return rules;
}

// A strip piece over a rectangle, made as the strips make pieces.
inline LaidPiece strip_piece(std::string name, const Shape& shape, std::uint8_t lay = lay_along_x,
                             const LayoutRules& rules = plain_rules()) {
  return laid_piece_from_shape(shape, std::move(name), lay, rules, 0, 0);
}

// A flight piece of `steps` steps from `first_step`, no shape.
inline LaidPiece flight_piece(std::string name, Length length, Length width,
                              std::uint32_t first_step = 1, std::uint32_t steps = 4) {
  LaidPiece piece;
  piece.name = std::move(name);
  piece.length = length;
  piece.cut_length = length;
  piece.width = width;
  piece.steps = StairSteps{first_step, steps, false};
  return piece;
}

// A room laid along x with the given pieces, one strip per piece shape.
inline LaidRoom strip_room(std::uint64_t number, std::vector<LaidPiece> pieces,
                           std::uint8_t lay = lay_along_x) {
  LaidRoom room;
  room.room_ref = plan::RoomRef{0, number - 1};
  room.id = "r" + std::to_string(number);
  room.name = "Room " + std::to_string(number);
  room.number = number;
  room.lay = lay;
  room.free_lay = lay;
  room.lay_reason = reason_pick;
  for (const LaidPiece& piece : pieces) {
    if (piece.shape) room.strips.push_back(*piece.shape);
  }
  room.pieces = std::move(pieces);
  return room;
}

// A flight of stairs laid as one room with its pieces.
inline LaidRoom flight_room(std::uint64_t number, std::vector<LaidPiece> pieces) {
  LaidRoom room;
  room.id = "s" + std::to_string(number);
  room.name = "Stairs";
  room.number = number;
  room.lay = lay_along_y;
  room.free_lay = lay_along_y;
  room.lay_reason = reason_flight;
  room.pieces = std::move(pieces);
  room.stairs = StairLayout{};
  room.stairs->step_count = 12;
  return room;
}

// Plan rooms for the draft: a room with an outline and its label spot.
inline plan::PlanRoom plan_room(std::string id, plan::Ring outline) {
  plan::PlanRoom room;
  room.id = id;
  room.name = "Room " + id;
  room.outline = std::move(outline);
  if (!room.outline.empty()) room.label_point = room.outline.front();
  return room;
}

// The rectangle [x0, x1] × [y0, y1], corners counter-clockwise.
inline plan::PlanRoom rect_room(std::string id, Length x0, Length y0, Length x1, Length y1) {
  return plan_room(std::move(id), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The L of l_shape: w × h less its top right quarter.
inline plan::PlanRoom l_room(std::string id, Length x0, Length y0, Length w, Length h) {
  return plan_room(std::move(id), l_shape(x0, y0, w, h).outline);
}

// A doorway on the wall stretch a–b, its normal (1/1024 units) into the
// room, the floor running `run` into it; a name when it leads somewhere.
inline plan::PlanDoor doorway(PlanPoint a, PlanPoint b, plan::PlanVector normal, Length run,
                              std::optional<std::string> leads_to = std::nullopt) {
  plan::PlanDoor door;
  door.span = plan::PointPair{a, b};
  door.centre = PlanPoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
  door.wall_start = a;
  door.wall_end = b;
  door.normal = normal;
  door.edge_run = run;
  door.width = std::max(b.x - a.x, b.y - a.y);
  door.leads_to = std::move(leads_to);
  return door;
}

// An edge the measure sheet marks as carpeted over the nose.
inline plan::PointPair marked_edge(PlanPoint a, PlanPoint b) { return {a, b}; }

// A furniture box standing in a room.
inline plan::PlanFurniture furniture_box(std::string name, PlanBox box) {
  plan::PlanFurniture item;
  item.piece.name = std::move(name);
  item.box = box;
  return item;
}

// A flight of stairs as the plan holds it: a room `width` across running
// along y from 0, with a step line at every step boundary.
inline plan::PlanRoom flight_plan_room(std::string id, std::uint32_t steps, Length step_length,
                                       Length width) {
  const Length run = static_cast<Length>(steps) * step_length;
  plan::PlanRoom room = rect_room(id, 0, 0, width, run);
  plan::PlanStairs stairs;
  stairs.flight.id = std::move(id);
  stairs.flight.width = width;
  stairs.flight.step = step_length;
  stairs.flight.run = run;
  stairs.flight.steps = steps;
  stairs.run_along_y = true;
  for (std::uint32_t k = 1; k < steps; ++k) {
    const Length y = static_cast<Length>(k) * step_length;
    stairs.step_lines.push_back({{0, y}, {width, y}});
  }
  room.stairs = std::move(stairs);
  room.label_point = {width / 2, run / 2};
  return room;
}

// A laid flight of `steps` steps running along y from 0, `width` across,
// with a step line at every step boundary (line k at y = k × step_length).
inline LaidRoom laid_flight(std::uint64_t number, std::uint32_t steps, Length step_length,
                            Length width, std::vector<std::uint32_t> splits = {},
                            Length top_length = 0) {
  LaidRoom room = flight_room(number, {});
  StairLayout& stairs = *room.stairs;
  stairs.splits = std::move(splits);
  stairs.step_length = step_length;
  stairs.top_length = top_length;
  stairs.step_count = steps;
  stairs.most_parts = std::min<std::uint64_t>(steps, 3);
  for (std::uint32_t k = 0; k <= steps; ++k) {
    const Length y = static_cast<Length>(k) * step_length;
    stairs.step_lines.push_back({0, y, width, y});
  }
  return room;
}

// A roll product, optionally patterned, and a carton product.
inline job::Product roll_product(std::string name, std::string roll,
                                 std::optional<job::Match> match = std::nullopt,
                                 std::optional<std::string> repeat = std::nullopt) {
  job::Product p;
  p.name = std::move(name);
  p.roll = std::move(roll);
  p.match = match;
  p.length_repeat = std::move(repeat);
  p.kind = job::ProductKind::roll;
  return p;
}
inline job::Product carton_product(std::string name) {
  job::Product p;
  p.name = std::move(name);
  p.roll = "15'0";
  p.match = job::Match::half_drop;
  p.length_repeat = "24";
  p.kind = job::ProductKind::boxed;
  return p;
}

// A layout with a carton product first, then a 13'6 half-drop carpet with
// a 2'0 repeat and a plain 12'0 carpet.
inline job::Layout two_roll_layout() {
  job::Layout layout;
  layout.products = {carton_product("Oak"),
                     roll_product("Berber", "13'6", job::Match::half_drop, "24"),
                     roll_product("Plush", "12'0")};
  return layout;
}

// A plan group holding one room.
inline plan::PlanGroup group_with(plan::PlanRoom room,
                                  plan::PlanGroupKind kind = plan::PlanGroupKind::placed) {
  plan::PlanGroup group;
  group.kind = kind;
  group.rooms.push_back(std::move(room));
  return group;
}

// Two unplaced section groups sharing their two name texts, the first with
// its start hidden, the second starting at (96, 192).
inline std::vector<plan::PlanGroup> shared_start_groups(plan::PlanRoom first,
                                                        plan::PlanRoom second) {
  std::vector<plan::PlanGroup> groups = {
      group_with(std::move(first), plan::PlanGroupKind::unplaced),
      group_with(std::move(second), plan::PlanGroupKind::unplaced)};
  for (plan::PlanGroup& g : groups) {
    g.section_id = "A";
    g.source_id = "S1";
  }
  groups[0].start_hidden = true;
  groups[0].start_point.at = {48, 48};
  groups[1].start_point.at = {96, 192};
  return groups;
}

// A room drawn on the plan.
inline plan::PlanRoom drawn_room(std::string id, Length x0, Length y0, Length x1, Length y1) {
  plan::PlanRoom room = rect_room(std::move(id), x0, y0, x1, y1);
  room.measured_by = "drawn";
  return room;
}

// A flight from the measure sheet: its record and its plan room.
inline solve::SolvedFlight solved_flight(std::string id, std::uint32_t steps, Length step,
                                         Length width) {
  solve::SolvedFlight flight;
  flight.id = std::move(id);
  flight.steps = steps;
  flight.step = step;
  flight.width = width;
  flight.run = static_cast<Length>(steps) * step;
  return flight;
}

// Stairs drawn on the plan: a flight room with the drawn mark.
inline plan::PlanRoom drawn_stairs(std::string id, std::uint32_t steps, Length step, Length width) {
  plan::PlanRoom room = flight_plan_room(std::move(id), steps, step, width);
  room.measured_by = "drawn";
  room.name = "Back stairs";
  return room;
}

// A carpet to draft: a 16'0 × 10'0 room (wider than the roll, so seamed),
// a 10'0 × 10'0 L beside it and a 6-step flight 3'0 wide, with the flight
// listed from the measure sheet.
struct DraftInputs {
  plan::Plan plan;
  std::vector<solve::SolvedFlight> flights;
};
inline DraftInputs rooms_and_flight() {
  DraftInputs in;
  in.plan.groups.push_back(group_with(rect_room("r1", 0, 0, 16 * foot, 10 * foot)));
  in.plan.groups.push_back(group_with(l_room("r2", 20 * foot, 0, 10 * foot, 10 * foot)));
  in.plan.groups.push_back(group_with(flight_plan_room("f1", 6, 18 * inch, 3 * foot)));
  in.flights.push_back(solved_flight("f1", 6, 18 * inch, 3 * foot));
  return in;
}

// `count` rooms whose lay the program picks (each 8'0 by 6'0 and more, in
// a row), with a 4-step flight when asked.
inline DraftInputs free_rooms(std::size_t count, bool flight = false) {
  DraftInputs in;
  for (std::size_t i = 0; i < count; ++i) {
    const Length x0 = static_cast<Length>(i) * 12 * foot;
    const Length extra = static_cast<Length>(i) * 6 * inch;
    in.plan.groups.push_back(group_with(
        rect_room("r" + std::to_string(i + 1), x0, 0, x0 + 8 * foot + extra, 6 * foot + extra)));
  }
  if (flight) {
    in.plan.groups.push_back(group_with(flight_plan_room("f1", 4, 18 * inch, 3 * foot)));
    in.flights.push_back(solved_flight("f1", 4, 18 * inch, 3 * foot));
  }
  return in;
}

}  // namespace plyfold::layout::fixtures
