#pragma once
// Small builders of layout records for the layout tests and benchmarks:
// rectangles, strip pieces, flight pieces, laid rooms and plain rules.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "geom/shape.hpp"
#include "job/derived/room_product.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "layout/drafts/cut_shapes.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/door.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "solve/solved.hpp"

namespace plyfold::layout::fixtures {

inline constexpr Length inch = 16;
inline constexpr Length foot = 192;

// The ends of a length, for the cases that must not overflow.
inline constexpr Length kMax = std::numeric_limits<Length>::max();
inline constexpr Length kMin = std::numeric_limits<Length>::min();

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

// The same roll without trim: usable 12'0.
inline LayoutRules twelve_foot(Length repeat = 0) {
  LayoutRules rules = plain_rules(repeat);
  rules.roll = 2352;
  return rules;
}

// A piece to nest with no shape, `width` across the roll.
inline NestPiece plain(Length width, Length length, bool own_cut = false) {
  return {std::nullopt, length, width, own_cut};
}

// The nested lengths measured (memo hits and misses) since `before`.
inline std::uint64_t measurements(const LayoutCounters& before) {
  const LayoutCounters after = layout_counters();
  return after.nested_length_hits + after.nested_length_misses -
         (before.nested_length_hits + before.nested_length_misses);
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

// Whole jobs for the search, the known-layout table and the benchmark,
// built the same way every time. Rooms stand apart in rows; a job's
// layout has one carpet and the entries it names.
struct LayoutJob {
  std::string name;
  plan::Plan plan;
  std::vector<solve::SolvedFlight> flights;
  std::optional<job::Layout> layout;
  job::ResolvedSettings settings;
};

// Places rooms left to right in rows `row_width` wide.
struct RoomRow {
  Length x = 0;
  Length y = 0;
  Length row_height = 0;
  Length row_width = 80 * foot;

  // The corner where a room w × h goes, moving on past it.
  PlanPoint place(Length w, Length h) {
    if (x > 0 && x + w > row_width) {
      x = 0;
      y += row_height + 4 * foot;
      row_height = 0;
    }
    const PlanPoint at{x, y};
    x += w + 4 * foot;
    row_height = std::max(row_height, h);
    return at;
  }
};

inline void add_room(LayoutJob& job, plan::PlanRoom room) {
  job.plan.groups.push_back(group_with(std::move(room)));
}

// A rectangle w × h at the row's next place.
inline plan::PlanRoom row_rect(RoomRow& row, std::string id, Length w, Length h) {
  const PlanPoint at = row.place(w, h);
  plan::PlanRoom room = rect_room(std::move(id), at.x, at.y, at.x + w, at.y + h);
  room.name = room.id;
  return room;
}

// w × h less the notch nw × nh at its top right corner.
inline plan::PlanRoom row_notched(RoomRow& row, std::string id, Length w, Length h, Length nw,
                                  Length nh) {
  const PlanPoint at = row.place(w, h);
  plan::PlanRoom room = plan_room(std::move(id), {{at.x, at.y},
                                                  {at.x + w, at.y},
                                                  {at.x + w, at.y + h - nh},
                                                  {at.x + w - nw, at.y + h - nh},
                                                  {at.x + w - nw, at.y + h},
                                                  {at.x, at.y + h}});
  room.name = room.id;
  return room;
}

// A doorway `width` wide on the room's bottom wall from `from` along it,
// the floor running 4 inches out.
inline void bottom_doorway(plan::PlanRoom& room, Length from, Length width) {
  const PlanPoint a{room.outline[0].x + from, room.outline[0].y};
  room.doors.push_back(doorway(a, {a.x + width, a.y}, {0, 1024}, 4 * inch, "Hall"));
}

inline void set_lay(LayoutJob& job, const std::string& id, job::Axis lay) {
  job::RoomLayout entry = job::new_room_layout(id);
  entry.lay = lay;
  job.layout->rooms.push_back(std::move(entry));
}

inline void furnish(plan::PlanRoom& room, Length w, Length h) {
  const PlanPoint at = room.outline.front();
  room.furniture.push_back(furniture_box(
      "Bed", PlanBox{at.x + 2 * foot, at.y + 2 * foot, at.x + 2 * foot + w, at.y + 2 * foot + h}));
}

inline job::Layout plain_carpet_layout() {
  job::Layout layout;
  layout.products.push_back(roll_product("Plush", "12'0"));
  return layout;
}

// J5: one plain carpet, default settings.
inline LayoutJob j5() {
  LayoutJob job;
  job.name = "J5";
  job.layout = plain_carpet_layout();
  RoomRow row;
  add_room(job, row_rect(row, "living", 15 * foot + 4 * inch, 18 * foot));
  add_room(job, row_rect(row, "bed1", 11 * foot + 6 * inch, 12 * foot));
  add_room(job, row_rect(row, "bed2", 10 * foot, 11 * foot + 3 * inch));
  plan::PlanRoom hall = row_rect(row, "hall", 3 * foot + 6 * inch, 14 * foot);
  for (int k = 0; k < 3; ++k) {
    const PlanPoint a{hall.outline[0].x, hall.outline[0].y + (1 + 4 * k) * foot};
    hall.doors.push_back(doorway(a, {a.x, a.y + 3 * foot}, {1024, 0}, 4 * inch, "Bedroom"));
  }
  add_room(job, std::move(hall));
  plan::PlanRoom closet = row_rect(row, "closet", 2 * foot + 2 * inch, 6 * foot);
  bottom_doorway(closet, 1 * inch, 2 * foot);
  add_room(job, std::move(closet));
  return job;
}

// J20: two storeys, an L living room, furniture in six rooms, lays set on
// three, a fill edit on one and a 14-step flight; patterned, a 2'0
// half-drop repeat.
inline LayoutJob j20(bool patterned = false) {
  LayoutJob job;
  job.name = patterned ? "J20p" : "J20";
  job.layout = plain_carpet_layout();
  if (patterned) {
    job.layout->products.front() = roll_product("Berber", "12'0", job::Match::half_drop, "24");
  }
  RoomRow row;
  plan::PlanRoom living = row_notched(row, "living", 16 * foot, 20 * foot, 6 * foot, 8 * foot);
  furnish(living, 7 * foot, 3 * foot);
  add_room(job, std::move(living));
  const struct {
    const char* id;
    Length w, h;
    bool furnished;
  } rooms[] = {
      {"dining", 12 * foot, 14 * foot, true}, {"family", 18 * foot, 16 * foot, true},
      {"bonus", 22 * foot, 13 * foot, false}, {"den", 11 * foot, 10 * foot, false},
      {"bed1", 14 * foot, 16 * foot, true},   {"bed2", 12 * foot, 11 * foot, true},
      {"bed3", 10 * foot, 13 * foot, false},  {"bed4", 11 * foot, 12 * foot, true},
      {"bed5", 10 * foot, 10 * foot, false},  {"hall1", 3 * foot + 6 * inch, 18 * foot, false},
      {"hall2", 3 * foot, 12 * foot, false},  {"landing", 6 * foot, 8 * foot, false}};
  for (const auto& r : rooms) {
    plan::PlanRoom room = row_rect(row, r.id, r.w, r.h);
    bottom_doorway(room, 1 * foot, std::min<Length>(r.w - 2 * foot, 3 * foot));
    if (r.furnished) furnish(room, 5 * foot, 6 * foot);
    add_room(job, std::move(room));
  }
  for (int k = 1; k <= 6; ++k) {
    plan::PlanRoom closet =
        row_rect(row, "closet" + std::to_string(k), (2 + k % 3) * foot, (5 + k % 2) * foot);
    bottom_doorway(closet, 2 * inch, 2 * foot);
    add_room(job, std::move(closet));
  }
  plan::PlanRoom flight = flight_plan_room("stairs", 14, 10 * inch + 8 * inch, 3 * foot);
  job.plan.groups.push_back(group_with(std::move(flight)));
  job.flights.push_back(solved_flight("stairs", 14, 10 * inch + 8 * inch, 3 * foot));
  set_lay(job, "family", job::Axis::x);
  set_lay(job, "bonus", job::Axis::y);
  set_lay(job, "hall1", job::Axis::y);
  job::RoomLayout fill = job::new_room_layout("bed3");
  fill.fills.push_back(job::FillEdit{1, 2, {"6'0"}});
  job.layout->rooms.push_back(std::move(fill));
  return job;
}

// J60: six units of ten rooms, furniture in twenty, lays set on five.
inline LayoutJob j60() {
  LayoutJob job;
  job.name = "J60";
  job.layout = plain_carpet_layout();
  RoomRow row;
  row.row_width = 120 * foot;
  int furnished = 0;
  for (int u = 1; u <= 6; ++u) {
    const std::string p = "u" + std::to_string(u) + ".";
    const Length grow = (u % 3) * 6 * inch;
    const struct {
      std::string id;
      Length w, h;
    } rooms[] = {{p + "living", 15 * foot + grow, 17 * foot},
                 {p + "dining", 11 * foot, 12 * foot + grow},
                 {p + "den", 10 * foot + grow, 10 * foot},
                 {p + "bed1", 13 * foot, 14 * foot},
                 {p + "bed2", 10 * foot + grow, 11 * foot},
                 {p + "hall", 3 * foot + 6 * inch, 12 * foot + grow},
                 {p + "closet1", 2 * foot + 6 * inch, 5 * foot},
                 {p + "closet2", 3 * foot, 6 * foot},
                 {p + "closet3", 2 * foot, 4 * foot + grow},
                 {p + "walkin", 6 * foot, 7 * foot}};
    for (std::size_t i = 0; i < std::size(rooms); ++i) {
      plan::PlanRoom room = row_rect(row, rooms[i].id, rooms[i].w, rooms[i].h);
      bottom_doorway(room, 3 * inch, std::min<Length>(rooms[i].w - 6 * inch, 3 * foot));
      if (i < 5 && furnished < 20 && (i + static_cast<std::size_t>(u)) % 3 != 0) {
        furnish(room, 4 * foot, 5 * foot);
        ++furnished;
      }
      add_room(job, std::move(room));
    }
    if (u <= 5) set_lay(job, p + (u % 2 ? "living" : "bed1"), u % 2 ? job::Axis::x : job::Axis::y);
  }
  return job;
}

// A fixed-seed generator with its own mapping onto ranges, the same on
// every standard library.
struct SplitMix {
  std::uint64_t state = 0;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // In [lo, hi].
  std::int64_t in(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // True with probability per_mille / 1000.
  bool chance(std::uint64_t per_mille) { return next() % 1000 < per_mille; }
};

// A seeded job of `rooms` rooms: 70 % rectangles of 3'–20' sides in whole
// inches, 20 % L shapes, 10 % closets, one doorway each, furniture with
// probability 0.3; lays set on about one room in five when asked.
inline LayoutJob seeded_job(std::size_t rooms, std::uint64_t seed, bool lays = false) {
  LayoutJob job;
  job.name = "seed" + std::to_string(seed) + "x" + std::to_string(rooms);
  job.layout = plain_carpet_layout();
  SplitMix rng{seed};
  RoomRow row;
  row.row_width = 100 * foot;
  for (std::size_t i = 0; i < rooms; ++i) {
    const std::string id = "r" + std::to_string(i + 1);
    const std::int64_t kind = rng.in(0, 9);
    plan::PlanRoom room;
    if (kind < 7) {
      room = row_rect(row, id, rng.in(36, 240) * inch, rng.in(36, 240) * inch);
    } else if (kind < 9) {
      const Length w = rng.in(96, 240) * inch;
      const Length h = rng.in(96, 240) * inch;
      room = row_notched(row, id, w, h, w / 2, h / 2);
    } else {
      room = row_rect(row, id, rng.in(24, 48) * inch, rng.in(36, 84) * inch);
    }
    const Length wall = room.outline[1].x - room.outline[0].x;
    bottom_doorway(room, 2 * inch, std::min<Length>(wall - 4 * inch, 3 * foot));
    if (rng.chance(300)) furnish(room, 3 * foot, 4 * foot);
    add_room(job, std::move(room));
    if (lays && rng.chance(200)) set_lay(job, id, rng.chance(500) ? job::Axis::x : job::Axis::y);
  }
  return job;
}

// The lay the program picks for the room when the user sets none, as an
// axis of the job file (lay_unset: none).
inline std::uint8_t drafted_lay(const LayoutJob& job, const std::string& id) {
  const CarpetDraft draft = lay_out_rooms(job.plan, job.flights, job.layout, job.settings, true);
  for (const LaidRoom& room : draft.rooms) {
    if (room.id == id) return room.lay;
  }
  return lay_unset;
}
inline job::Axis axis_of(std::uint8_t lay) {
  return lay == lay_along_y ? job::Axis::y : job::Axis::x;
}

// Every room moved by (dx, dy): outlines, doorways, furniture, label spots.
inline void move_rooms(plan::Plan& plan, Length dx, Length dy) {
  const auto move = [&](PlanPoint& p) {
    p.x += dx;
    p.y += dy;
  };
  for (plan::PlanGroup& group : plan.groups) {
    for (plan::PlanRoom& room : group.rooms) {
      for (PlanPoint& p : room.outline) move(p);
      for (plan::PlanDoor& door : room.doors) {
        if (door.span) {
          move(door.span->start);
          move(door.span->end);
        }
        if (door.centre) move(*door.centre);
        move(door.wall_start);
        move(door.wall_end);
      }
      for (plan::PlanFurniture& item : room.furniture) {
        item.box = {item.box.min_x + dx, item.box.min_y + dy, item.box.max_x + dx,
                    item.box.max_y + dy};
      }
      if (room.stairs) {
        plan::StairArrow& arrow = room.stairs->arrow;
        for (plan::StairLine* line : {&arrow.shaft, &arrow.first_barb, &arrow.second_barb}) {
          move(line->from);
          move(line->to);
        }
        for (plan::StairLine& line : room.stairs->step_lines) {
          move(line.from);
          move(line.to);
        }
      }
      move(room.label_point);
    }
  }
}

// A layout of just these rooms.
inline CarpetLayout layout_of(std::vector<LaidRoom> rooms) {
  CarpetLayout layout;
  layout.rooms = std::move(rooms);
  return layout;
}

// A layout of these rooms `length` long, its second length the same, in
// `cuts` cuts.
inline CarpetLayout layout_of(std::vector<LaidRoom> rooms, Length length, std::size_t cuts = 1) {
  CarpetLayout layout;
  layout.rooms = std::move(rooms);
  layout.length = length;
  layout.second_length = length;
  layout.cuts.resize(cuts);
  return layout;
}

}  // namespace plyfold::layout::fixtures
