/*
 * Builds the plan record of one measured room, with door_width_sources as the way in. The outline
 * is oriented first, and doors, windows and walls are then laid out against that ring. Doors go
 * through a DoorPass, which refers to the half-built record and gathers the openings already laid,
 * so that each one narrows what is free for the next. Wall directions are whole-number vectors
 * scaled by 1024, so positions along a wall come from a 128-bit dot product divided by 1024.
 */
#include "plan/rooms/measured_room.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rooms/spans.hpp"
#include "solve/assumption.hpp"
#include "solve/exact_queries.hpp"
#include "solve/floor_code.hpp"
#include "solve/solved_queries.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::i128;
using geom::PlanPoint;
using units::Length;

// (p - start).u, exact; nothing only for directions no wall can give.
std::optional<i128> projection(PlanPoint p, PlanPoint start, PlanVector u) {
  // Widened before subtracting, as coordinates at opposite ends of the 64-bit range differ by more
  // than 64 bits can hold. The result is still scaled: 160 along (1024, 0) gives 163840.
  const i128 dx = static_cast<i128>(p.x) - start.x;
  const i128 dy = static_cast<i128>(p.y) - start.y;
  const auto along_x = base::checked_mul128(dx, u.x);
  const auto along_y = base::checked_mul128(dy, u.y);
  if (!along_x || !along_y) return std::nullopt;
  return base::checked_add128(*along_x, *along_y);
}

Length distance_along(PlanPoint p, PlanPoint start, PlanVector u) {
  const auto product = projection(p, start, u);
  if (!product) return 0;
  // Cut toward zero: from the start to (100, 100) along (724, 724) is 144800 / 1024, so 141. A
  // product or distance that does not fit counts as 0, the wall's start.
  const i128 distance = base::div_trunc(*product, i128{1024});
  return fits_i64(distance) ? static_cast<Length>(distance) : 0;
}

// origin + share, where a share too big for 64 bits leaves the origin.
std::int64_t moved_by(std::int64_t origin, i128 share) {
  return fits_i64(share) ? base::saturating_add(origin, static_cast<std::int64_t>(share)) : origin;
}

// The point `distance` along u from `from`, toward zero to the sixteenth.
PlanPoint point_along(PlanPoint from, PlanVector u, Length distance) {
  // Each axis is cut on its own, so a slanted wall loses a little: 100 along (724, 724) moves 70
  // on each axis, not 70.7.
  return {moved_by(from.x, base::div_trunc(static_cast<i128>(u.x) * distance, i128{1024})),
          moved_by(from.y, base::div_trunc(static_cast<i128>(u.y) * distance, i128{1024}))};
}

std::optional<std::string> sheet_name_of(const std::string& name, const solve::SolvedRoom& solved) {
  std::string display = capitalised_or(solved.id, solved.name);
  // A display name that differs from the plan's name wins; if they agree, the solver's plain name
  // is given when that differs, and nothing when all are the same.
  if (name != display) return display;
  if (name == solved.name) return std::nullopt;
  return solved.name;
}

bool width_was_shrunk(const solve::SolvedRoom& solved, std::uint64_t index) {
  return std::ranges::any_of(solved.assumptions, [&](const solve::Assumption& a) {
    const auto* shrunk = std::get_if<solve::assumption::door_width_shrunk>(&a);
    return shrunk != nullptr && shrunk->opening == index;
  });
}

std::string width_words_of(const job::Opening& opening, const solve::SolvedRoom& solved,
                           std::uint64_t index, Length width) {
  // Written text that parses is shown as it stands; the width passed in is put into words just
  // when there is no such text.
  if (opening.width && units::parse_length(*opening.width)) {
    return opening.yours ? *opening.width + " (yours)" : *opening.width;
  }
  const bool shrunk = width_was_shrunk(solved, index);
  const char* source =
      opening.yours ? (shrunk ? "the door width setting, shrunk to fit" : "the door width setting")
                    : (shrunk ? "none measured, shrunk to fit" : "none measured");
  return length_label_whole_inches(width) + " (" + source + ")";
}

// A carpet edge mark as the sheet shows it: its value, and what it meets
// when the sheet says so.
std::string shown_edge_mark(const job::Job& job, std::string_view section_id,
                            const std::string& mark_id) {
  // Without the section or the mark, the id itself is shown. A mark of value 30 with to set to
  // tile reads 30 tile.
  const auto section = std::ranges::find(job.sections, section_id, &job::Section::id);
  if (section == job.sections.end()) return mark_id;
  const auto mark = std::ranges::find(section->marks, mark_id, &job::Mark::id);
  if (mark == section->marks.end()) return mark_id;
  return mark->to ? mark->value + " " + *mark->to : mark->value;
}

struct EdgeWords {
  std::string words;
  bool written = false;
};

EdgeWords edge_words_of(const job::Job& job, const job::Room& room, const solve::SolvedRoom& solved,
                        std::size_t index, Length run) {
  const job::Opening& opening = (*room.openings)[index];
  const std::string label = length_label_whole_inches(run);
  // A mark comes before the run words, even for a run of 0, and it alone sets written. When the
  // opening's own edge is not a plain name, the words say the mark came from the other door.
  if (const auto mark = solve::opening_carpet_edge(room, index)) {
    const std::string shown = shown_edge_mark(job, solved.section, *mark);
    const bool own = opening.edge && opening.edge->as_name() != nullptr;
    return {label + " (" + shown + (own ? ")" : ", from the other door on this wall)"), true};
  }
  if (run != 0) {
    return {opening.yours ? label + " (the doorway setting)" : label + " (none measured)", false};
  }
  if (!opening.yours) return {"Flush at the wall (one number on that wall)", false};
  if (!opening.to) return {"Flush at the wall", false};
  return {"Flush at the wall (onto " + *opening.to + ")", false};
}

Length doorway_run_of(const job::Opening& opening, const solve::SolvedRoom& solved,
                      std::uint64_t index) {
  // A run the solver recorded stands even when it is 0; the default applies just when there is no
  // entry.
  const auto found = std::ranges::find(solved.doorway_runs, index, &solve::DoorwayRun::opening);
  if (found != solved.doorway_runs.end()) return found->run;
  return solve::default_doorway_run(opening.to);
}

// Where the k-th of n doors on a wall sits unless something moves it:
// evenly spaced, k/(n + 1) of the way along.
PlanPoint default_centre(PlanPoint p0, PlanPoint p1, std::uint64_t k, std::uint64_t n) {
  // On a wall from 0 to 900 two doors ask for 300 and 600, and a lone door for 450. The product is
  // taken in 128 bits so that a long wall times k does not overflow.
  const auto share = [&](std::int64_t from, std::int64_t to) {
    const i128 difference = base::saturating_sub(to, from);
    return moved_by(from,
                    base::div_trunc(difference * static_cast<i128>(k), static_cast<i128>(n) + 1));
  };
  return {share(p0.x, p1.x), share(p0.y, p1.y)};
}

// An end pushed past a corner by the truncated direction comes back onto
// the wall.
PlanPoint held_on_wall(PlanPoint end, PlanPoint p0, PlanPoint p1, PlanVector u) {
  // Both projections carry the same factor of 1024, so they compare without dividing. Returning
  // the corner itself puts the end exactly on the wall's end.
  const auto at_end = projection(end, p0, u);
  const auto wall_end = projection(p1, p0, u);
  if (!at_end || !wall_end) return end;
  if (*at_end > *wall_end) return p1;
  if (*at_end < 0) return p0;
  return end;
}

// What the room-wide parts of the door pass share.
struct DoorPass {
  const job::Job& job;
  const job::Room& room;
  const solve::SolvedRoom& solved;
  // This and room_id refer to fields of the record being built, so the record must stay in place
  // while the pass runs.
  const Ring& outline;
  const std::string& room_id;
  std::vector<ClosetRings> closets;
  bool positive = false;
  std::vector<PlacedOpeningSpan> placed;  // in the order laid
};

std::optional<PlanDoor> door_of_opening(const DoorPass& pass, std::size_t index,
                                        std::optional<Length> offset) {
  const std::vector<job::Opening>& openings = *pass.room.openings;
  const job::Opening& opening = openings[index];
  const Ring& outline = pass.outline;
  if (opening.wall.from >= outline.size() || opening.wall.to >= outline.size()) return std::nullopt;
  const PlanPoint p0 = outline[opening.wall.from];
  const PlanPoint p1 = outline[opening.wall.to];

  // Doors with a saved spot are counted too, so a door's default share does not depend on which
  // others were moved or laid first. For openings on walls A, B, A the last has n = 2, k = 2 and
  // asks for two thirds.
  std::uint64_t n = 0;
  std::uint64_t k = 1;
  for (std::size_t i = 0; i < openings.size(); ++i) {
    if (openings[i].wall != opening.wall) continue;
    ++n;
    if (i < index) ++k;
  }
  const PlanPoint centre_asked = default_centre(p0, p1, k, n);

  const Length width = solve::opening_width(opening, pass.solved, index);
  const PlanVector u =
      unit_direction(base::saturating_sub(p1.x, p0.x), base::saturating_sub(p1.y, p0.y));

  const WallLine line{p0, u};
  std::vector<AlongSpan> closet_spans = closet_spans_on_wall(opening.wall, pass.closets, line);
  const std::vector<AlongSpan> taken =
      taken_spans_on_wall(closet_spans, pass.placed, opening.wall, line);

  const auto length = solve::point_distance(p0.x, p0.y, p1.x, p1.y);
  if (!length) return std::nullopt;

  PlanDoor door;
  // An odd width does not halve evenly: 33 gives 16 before the centre and width - half = 17 after
  // it, so the span still adds up to 33.
  const Length half = base::div_trunc(width, Length{2});
  // A saved offset has already been tested against the wall's length and is used as it stands,
  // without a search among the taken spans.
  if (offset) {
    door.placed_offset = *offset;
    door.centre = point_along(p0, u, base::saturating_add(*offset, half));
    door.span = PointPair{point_along(p0, u, *offset),
                          point_along(p0, u, base::saturating_add(*offset, width))};
  } else {
    // The search works with the door's first end, not its centre: a lone door 360 wide on a wall
    // of 960 has its centre at 480 and asks for 300.
    const Length asked = base::saturating_sub(distance_along(centre_asked, p0, u), half);
    // With no free stretch the door is still returned with its words and width, but its centre and
    // span are not set.
    if (const auto start = wall_run_spot_for_door(asked, width, *length, taken)) {
      // An unmoved door keeps the centre as asked, since going through the cut distance and
      // direction could shift it on a slanted wall.
      const PlanPoint centre =
          *start == asked ? centre_asked : point_along(p0, u, base::saturating_add(*start, half));
      door.centre = centre;
      door.span =
          PointPair{held_on_wall(point_along(centre, u, base::saturating_sub(0, half)), p0, p1, u),
                    held_on_wall(point_along(centre, u, width - half), p0, p1, u)};
    }
  }

  const Length run = doorway_run_of(opening, pass.solved, index);
  EdgeWords edge = edge_words_of(pass.job, pass.room, pass.solved, index, run);

  door.wall_spans = std::move(closet_spans);
  door.width_words = width_words_of(opening, pass.solved, index, width);
  door.edge_words = std::move(edge.words);
  if (opening.edge) {
    if (const std::string* mark = opening.edge->as_name()) door.edge_text = *mark;
  }
  door.leads_to = opening.to;
  door.source = DoorSource{.room_id = pass.room_id,
                           .opening = index,
                           .offset_base = 0,
                           .drawn = false,
                           .yours = opening.yours};
  door.exterior = opening.exterior;
  door.heights = opening.heights;
  door.wall_start = p0;
  door.wall_end = p1;
  door.wall_length = *length;
  door.width = width;
  // The direction turned a quarter: (1024, 0) gives (0, 1024) for a positive ring and (0, -1024)
  // otherwise. Tying the side to the ring's turn makes a mirrored room's normals mirror too.
  door.normal = pass.positive ? PlanVector{base::saturating_sub(0, u.y), u.x}
                              : PlanVector{u.y, base::saturating_sub(0, u.x)};
  door.edge_run = run;
  door.at_measured = opening.at.has_value();
  door.edge_written = edge.written;
  door.kind = opening.kind.value_or(job::DoorKind::door);
  return door;
}

std::vector<PlanDoor> measured_doors(DoorPass& pass, std::span<const PlacedOffset> placed) {
  if (!pass.room.openings) return {};
  const std::vector<job::Opening>& openings = *pass.room.openings;
  // Slots go by opening number, so the doors come out in that order however they were laid.
  std::vector<std::optional<PlanDoor>> slots(openings.size());
  // Doors the user put somewhere claim their stretch of wall before the
  // others look for a free spot.
  for (const std::size_t i : opening_placement_order(openings, placed, pass.outline, pass.solved)) {
    const std::optional<Length> offset =
        fitting_placed_offset(placed, i, openings[i], pass.outline, pass.solved);
    slots[i] = door_of_opening(pass, i, offset);
    if (slots[i] && slots[i]->span) {
      pass.placed.push_back(
          PlacedOpeningSpan{openings[i].wall, slots[i]->span->start, slots[i]->span->end});
    }
  }

  std::vector<PlanDoor> doors;
  // Openings that gave no door are skipped, so a place in this list need not be the opening's
  // number; source.opening keeps that.
  for (std::optional<PlanDoor>& slot : slots) {
    if (slot) doors.push_back(std::move(*slot));
  }
  return doors;
}

std::vector<PlacedSpan> measured_windows(const job::Job& job, const std::string& room_id,
                                         const Ring& outline) {
  std::vector<SpanRecord> records;
  for (const WindowOnRoom& window : measured_room_windows(job.windows, room_id))
    records.push_back(span_record_of(window));
  return doors_onto_ring(outline, std::move(records));
}

}  // namespace

AlongSpan extent_along_direction(std::span<const PlanPoint> points, PlanPoint start, PlanVector u) {
  return extent_along_direction(points, start, u, std::nullopt).value_or(AlongSpan{});
}

// A given range is widened, not replaced: 100 to 200 with points at 150 and 260 becomes 100 to
// 260. With no points it comes back as it was, which may be nothing.
std::optional<AlongSpan> extent_along_direction(std::span<const PlanPoint> points, PlanPoint start,
                                                PlanVector u, std::optional<AlongSpan> range) {
  for (const PlanPoint& p : points) {
    const Length d = distance_along(p, start, u);
    if (!range) {
      range = AlongSpan{d, d};
    } else {
      range->from = std::min(range->from, d);
      range->to = std::max(range->to, d);
    }
  }
  return range;
}

PlanRoom door_width_sources(const job::Job& job, const job::Room& room,
                            const solve::SolvedRoom& solved, std::span<const PlacedOffset> placed) {
  const GrowthFlags flags = room_growth_flags(job, solved);
  PlanRoom out;
  out.outline = oriented_ring(solved.outline, flags);
  out.closet_outlines = closet_outlines_oriented(solved.closets, flags);
  out.closet_area_texts = closet_area_texts(solved.closets);
  std::vector<ClosetRings> closets = closet_rings_oriented(room.closets, solved.closets, flags);
  out.closet_openings = closet_doorway_rings(closets);
  out.on_walls = on_mark_wall_segments(solved.on_walls, solved.outline, flags);

  out.walls = room_walls(out.outline, out.closet_outlines);
  const std::vector<bool> changed =
      walls_on_changed_numbers(job, room.corners, room.closets, solved.section);
  // Flags come from the job's corners and walls from the solver's rings, so the counts can differ;
  // the shorter one sets the limit.
  for (std::size_t i = 0; i < std::min(changed.size(), out.walls.size()); ++i)
    out.walls[i].changed = changed[i];

  // Also the key for windows, start corner and lock below, so it has to be set before them.
  out.id = room.id.value_or(room.name);
  out.name = measured_room_name(room);
  out.sheet_name = sheet_name_of(out.name, solved);

  out.area_text = units::fmt_area(solved.floor_area);
  out.label = out.name + " " + out.area_text;
  out.perimeter_text = units::length_text_whole_inches(solved.perimeter);
  out.wall_base_text = units::length_text_whole_inches(solved.perimeter_less_openings);
  out.area = solved.floor_area;
  out.area_hundredths = units::area_hundredths_sf(solved.floor_area);
  out.perimeter = solved.perimeter;
  out.wall_base = solved.perimeter_less_openings;
  out.doors_between = 0;
  out.label_point = interior_point(out.outline, {});

  // Made after the outline and id are filled in, since it refers to both; the turn is read from
  // the outline as mirrored.
  DoorPass pass{job,
                room,
                solved,
                out.outline,
                out.id,
                std::move(closets),
                ring_cross_sum(out.outline, 0) > 0,
                {}};
  out.doors = measured_doors(pass, placed);
  out.windows = measured_windows(job, out.id, out.outline);

  out.assumption_texts = assumption_text_list(job, solved.section, solved.assumptions);
  // A start corner past the outline is left out, so a stored one can index the outline.
  if (const auto corner = job::start_corner_of(job, out.id); corner && *corner < out.outline.size())
    out.start_corner = static_cast<std::size_t>(*corner);
  out.locked = job::is_locked(job, out.id);
  return out;
}

}  // namespace rooms
}  // namespace plyfold::plan
