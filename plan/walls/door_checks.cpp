/*
 * Helps decide whether a door may stand at a spot, and finds the rooms, spans and placements that
 * takes. Some of it works on plan geometry: door_span_clash looks for a room wall under the door,
 * and taken_wall_spans lists what already fills a wall. The rest works on the job:
 * placed_door_overlaps compares openings at their solved widths, placement_with_door_at builds a
 * changed placement, and job_solves runs the solver on a job. The editor and the job are only
 * read, so a change comes back as a return value.
 */
#include "plan/walls/door_checks.hpp"

#include <algorithm>
#include <string>

#include "base/arith.hpp"
#include "job/checks/placement_read.hpp"
#include "job/settings.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rooms/doors_between.hpp"
#include "solve/solve_job.hpp"
#include "solve/solved_queries.hpp"

namespace plyfold::plan::walls {

namespace {

// c + d·t / 1024 toward zero; c itself when the quotient is past 64 bits.
units::Length along_coordinate(units::Length c, std::int64_t d, units::Length t) {
  // A d of 1024 moves one unit for each unit of t. With d 724 and t 10 the product 7240 gives 7,
  // and with d -724 it gives -7. The product is taken in 128 bits because it can pass 64.
  const base::i128 q = base::div_trunc(base::i128(d) * base::i128(t), base::i128(1024));
  if (q > base::i128(INT64_MAX) || q < base::i128(INT64_MIN)) return c;
  return base::saturating_add(c, static_cast<std::int64_t>(q));
}

geom::PlanPoint point_along(geom::PlanPoint a, PlanVector u, units::Length t) {
  return {along_coordinate(a.x, u.x, t), along_coordinate(a.y, u.y, t)};
}

bool same_wall(const geom::PlanPoint& s, const geom::PlanPoint& e, geom::PlanPoint a,
               geom::PlanPoint b) {
  return (s == a && e == b) || (s == b && e == a);
}

// The same wall may be written from either corner, so both orders match.
bool same_corners(const job::WallPair& x, const job::WallPair& y) {
  return (x.from == y.from && x.to == y.to) || (x.from == y.to && x.to == y.from);
}

}  // namespace

RefusalCode door_span_clash(const PlanEditor& editor, RoomRef skipped, geom::PlanPoint a,
                            geom::PlanPoint b, units::Length from, units::Length width) {
  const PlanVector u =
      unit_direction(base::saturating_sub(b.x, a.x), base::saturating_sub(b.y, a.y));
  const geom::PlanPoint start = point_along(a, u, from);
  const geom::PlanPoint end = point_along(a, u, base::saturating_add(from, width));
  // With no wall thickness set, the plan's walls are not looked at and the spot is accepted.
  if (editor.plan.wall_thickness <= 0) return RefusalCode::done;
  const auto wall =
      room_wall_under_span(editor.plan.groups, skipped.group, skipped.room, start, end);
  return wall ? RefusalCode::open_floor : RefusalCode::done;
}

std::optional<SolvedRoomEntry> solved_room_by_name(const job::Job& job,
                                                   std::span<const solve::SolvedRoom> rooms,
                                                   std::string_view key) {
  // The job is searched first to settle which section the room is in; a solved record with the
  // same key in another section is then passed over.
  const auto at = job::find_measured_room(job, key);
  if (!at) return std::nullopt;
  const std::string& section = job.sections[at->section].id;
  for (const solve::SolvedRoom& record : rooms) {
    // A record is matched by its id when it has one, and by its name only otherwise.
    const std::string& record_key = record.id ? *record.id : record.name;
    if (record.section == section && record_key == key)
      return SolvedRoomEntry{at->section, at->room, record};
  }
  return std::nullopt;
}

job::Placement placement_with_door_at(const job::Job& job, std::string_view room,
                                      std::uint64_t opening, units::Length offset) {
  // Works on a copy, so the job keeps its own placement. An entry for the same room and opening
  // has its offset replaced, so a repeated call does not add a second one.
  job::Placement placement = placement_or_default(job);
  const auto entry = std::find_if(
      placement.doors.begin(), placement.doors.end(),
      [&](const job::PlacedDoor& d) { return d.room == room && d.opening == opening; });
  if (entry != placement.doors.end()) {
    entry->room = std::string(room);
    entry->from_corner = units::length_text(offset);
  } else {
    placement.doors.push_back(
        job::PlacedDoor{std::string(room), opening, units::length_text(offset)});
  }
  return placement;
}

std::vector<AlongSpan> taken_wall_spans(const PlanRoom& room, geom::PlanPoint a,
                                        geom::PlanPoint b) {
  std::vector<AlongSpan> spans;
  for (const PlanDoor& door : room.doors) {
    if (!same_wall(door.wall_start, door.wall_end, a, b)) continue;
    // A door whose offset cannot be worked out is left out of the spans, so they do not show its
    // part of the wall as taken.
    const auto at = offset_along_wall(door);
    if (!at) continue;
    spans.push_back(AlongSpan{*at, base::saturating_add(*at, door.width)});
  }
  for (const PlacedSpan& window : room.windows) {
    if (!same_wall(window.wall_start, window.wall_end, a, b)) continue;
    spans.push_back(
        AlongSpan{window.from_corner, base::saturating_add(window.from_corner, window.width)});
  }
  return spans;
}

std::expected<solve::SolveSuccess, RefusalCode> job_solves(const PlanEditor& editor,
                                                           const job::Job& job) {
  solve::SolvedJob solved = solve::solve_job(job, editor_settings_in_force(editor));
  if (solve::SolveSuccess* ok = std::get_if<solve::SolveSuccess>(&solved.result))
    return std::move(*ok);
  // Whatever keeps the solver from succeeding, the caller gets the single code door_does_not_fit.
  return std::unexpected(RefusalCode::door_does_not_fit);
}

bool placed_door_overlaps(const PlanEditor& editor, std::string_view room, std::uint64_t opening,
                          units::Length start, units::Length width) {
  const auto entry = solved_room_by_name(editor.job, editor.solved.rooms, room);
  if (!entry) return false;
  const job::Room& measured = editor.job.sections[entry->section].rooms[entry->room];
  // An opening number past the list answers that nothing overlaps, and this has to come before the
  // number is used as an index below.
  if (!measured.openings || opening >= measured.openings->size()) return false;
  const std::vector<job::Opening>& openings = *measured.openings;
  const units::Length end = base::saturating_add(start, width);
  for (const job::UsableDoor& door : job::placed_doors(editor.job)) {
    if (door.section_position != entry->section || door.room_position != entry->room) continue;
    // The door being tested must not clash with itself, and a placed door whose opening number is
    // past the list is skipped before it is used as an index.
    if (door.opening_position == opening || door.opening_position >= openings.size()) continue;
    if (!same_corners(openings[door.opening_position].wall, openings[opening].wall)) continue;
    const units::Length other_end = base::saturating_add(
        door.from_corner, solve::opening_width(openings[door.opening_position], entry->record,
                                               door.opening_position));
    // Doors that only touch do not overlap: one from 10 to 40 clears a door starting at 40 but
    // clashes with one starting at 39.
    if (start < other_end && door.from_corner < end) return true;
  }
  return false;
}

std::optional<units::Length> placed_door_spot(const PlanEditor& editor, std::string_view room,
                                              std::uint64_t opening) {
  if (!editor.job.placement) return std::nullopt;
  for (const job::PlacedDoor& door : editor.job.placement->doors) {
    if (door.room != room || door.opening != opening) continue;
    // The placement holds the offset as text, the form placement_with_door_at writes. The first
    // entry for this opening settles the answer, even when its text cannot be read.
    const auto at = units::parse_length(door.from_corner);
    if (!at) return std::nullopt;
    return *at;
  }
  return std::nullopt;
}

std::expected<job::RoomPosition, RefusalCode> measured_room_for_edit(const PlanEditor& editor,
                                                                     std::string_view room) {
  // The lock is tested before the lookup, so a locked room answers locked whether or not the job
  // has it as a measured room.
  if (job::is_locked(editor.job, room)) return std::unexpected(RefusalCode::locked);
  const auto at = job::find_measured_room(editor.job, room);
  if (!at) return std::unexpected(RefusalCode::nothing_to_do);
  return *at;
}

}  // namespace plyfold::plan::walls
