/*
 * Refits windows to a changed outline, gathers the windows of merged parts, and finds which
 * stretches of a wall are taken. A refit runs from job window to door-form record, through
 * doors_to_openings, and back to a job window. Merging works on placed spans instead and trims
 * their wall pieces. The two move functions write to the plan passed in, while the others return
 * new values. Positions on a wall are lengths from one of its ends, so it matters which end a
 * caller names first.
 */
#include "plan/rooms/window_fit.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/exact_products.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::i128;
using geom::PlanPoint;

// A text length that does not parse becomes 0, so one unreadable measure does not discard the
// record, which still carries its two end points. The wall number counts just when on_known_wall
// is set, because the 0 filled in for a missing wall is also the number of a real one.
DoorOnOutline record_of(const FitRecord& fit) {
  DoorOnOutline record;
  record.on_known_wall = fit.wall.has_value();
  record.wall = fit.wall.value_or(0);
  record.at = units::parse_length(fit.from_corner).value_or(0);
  record.width = units::parse_length(fit.width).value_or(0);
  record.near_end = fit.start;
  record.far_end = fit.end;
  return record;
}

job::Window window_of(const job::DrawnDoor& door) {
  return job::Window{door.wall, door.from_corner, door.width};
}

units::Length distance(PlanPoint a, PlanPoint b) {
  return solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
}

// The window carried onto merged wall a-b: its piece cut to the stretch
// the old piece shares with the wall.
PlacedSpan carried(PlacedSpan w, PlanPoint a, PlanPoint b, bool positive) {
  w.inward = inward_normal(a, b, positive);
  const PlanPoint s = w.wall_start;
  const PlanPoint e = w.wall_end;
  // A piece without length gives no direction to measure along, so it keeps its wall fields and
  // gets just the new inward normal.
  if (s == e) return w;
  // Wall a-b may run against the old piece, so its ends are ranked by distance along s-e before
  // trimming. If s-e is 100 long and the wall reaches from 30 to past e, the piece becomes near to
  // e.
  const units::Length pa = distance_along_segment(s, e, a);
  const units::Length pb = distance_along_segment(s, e, b);
  const bool a_near = pa <= pb;
  const PlanPoint near = a_near ? a : b;
  const PlanPoint far = a_near ? b : a;
  const units::Length p_near = a_near ? pa : pb;
  const units::Length p_far = a_near ? pb : pa;
  const units::Length old_length = distance_along_segment(s, e, e);
  const PlanPoint start = p_near >= 1 ? near : s;
  const PlanPoint end = p_far < old_length ? far : e;
  // What is cut from the front passes from from_corner to shift, so their sum stays the same
  // unless a value saturates. Cutting 30 turns from_corner 50 and shift 0 into 20 and 30.
  const units::Length c = p_near >= 1 ? p_near : 0;
  w.from_corner = base::saturating_sub(w.from_corner, c);
  w.shift = base::saturating_add(w.shift, c);
  w.wall_start = start;
  w.wall_end = end;
  w.wall_length = distance(start, end);
  return w;
}

}  // namespace

RefittedWindows windows_on_outline(const job::Job& job, std::string_view id,
                                   std::span<const PlanPoint> old_outline,
                                   std::span<const PlanPoint> new_outline,
                                   const PointRule& point_map, const WallNamingRule& wall_map) {
  RefittedWindows out;
  const auto at = job::find_drawn_room(job, id);
  if (!at) return out;
  const job::DrawnRoom& room = (*job.drawn)[*at];
  if (!room.windows) return out;
  std::vector<DoorOnOutline> records;
  for (const job::Window& window : *room.windows) {
    if (auto fit = window_span_on_wall(old_outline, point_map, wall_map, window)) {
      records.push_back(record_of(*fit));
    } else {
      ++out.dropped;
    }
  }
  // The readable windows go to the fitter in one call, unlike in doors_each_to_openings, so they
  // may compete for a wall. Those it turns away are added to the unreadable ones already counted.
  const FittedDoors fitted = doors_to_openings(new_outline, records, true);
  out.dropped += fitted.dropped;
  if (!fitted.doors.empty()) {
    out.windows.emplace();
    for (const job::DrawnDoor& door : fitted.doors) out.windows->push_back(window_of(door));
  }
  return out;
}

RefittedWindows windows_on_new_outline(const job::Job& job, std::string_view id,
                                       std::span<const PlanPoint> old_outline,
                                       std::span<const PlanPoint> new_outline,
                                       const PointRule& point_map) {
  // With an equal corner count, wall k is taken to be wall k still. Once 4 corners become 5, old
  // wall 2 may be a different wall, so the rule gives no number and the window is placed by its
  // ends.
  const bool same_count = old_outline.size() == new_outline.size();
  return windows_on_outline(job, id, old_outline, new_outline, point_map,
                            [same_count](std::uint64_t wall) -> std::optional<std::uint64_t> {
                              if (same_count) return wall;
                              return std::nullopt;
                            });
}

RefittedRecords doors_each_to_openings(std::span<const PlanPoint> outline,
                                       std::span<const DoorOnOutline> records,
                                       std::span<const std::size_t> leave_out) {
  RefittedRecords out;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (std::ranges::find(leave_out, i) != leave_out.end()) continue;
    // `kept` grows in step with the windows, so kept[j] is the position in `records` of window j.
    // With three records and record 1 left out, it is 0, 2 if both others fit.
    const FittedDoors fitted = doors_to_openings(outline, records.subspan(i, 1), false);
    if (fitted.doors.empty()) continue;
    if (!out.windows) out.windows.emplace();
    out.windows->push_back(window_of(fitted.doors.front()));
    out.kept.push_back(i);
  }
  return out;
}

// Records come out in window order, so a position in the result is also a position in
// room.windows. The wall and offset fields are not filled in.
std::vector<DoorOnOutline> drawn_doors_from_openings(const PlanRoom& room) {
  std::vector<DoorOnOutline> out;
  for (const PlacedSpan& w : room.windows) {
    DoorOnOutline record;
    record.near_end = w.start;
    record.far_end = w.end;
    record.width = w.width;
    out.push_back(std::move(record));
  }
  return out;
}

std::vector<PlacedSpan> windows_on_merged_outline(const job::Job& job, std::string_view merged_id,
                                                  std::span<const PlanRoom> parts,
                                                  std::span<const PlanPoint> outline) {
  std::vector<SpanRecord> own;
  if (job.windows) {
    for (std::size_t i = 0; i < job.windows->size(); ++i) {
      // The record gets the window's position in the whole job list, not its position among those
      // picked here.
      if ((*job.windows)[i].room == merged_id) own.push_back(span_record_of((*job.windows)[i], i));
    }
  }
  std::vector<PlacedSpan> out = doors_onto_ring(outline, std::move(own));
  // The sign of the cross sum tells which way round the outline runs, which decides the inward
  // side of its walls.
  const bool positive = ring_cross_sum(outline, 0) > 0;
  const std::size_t n = outline.size();
  for (const PlanRoom& part : parts) {
    for (const PlacedSpan& w : part.windows) {
      for (std::size_t k = 0; k < n; ++k) {
        const PlanPoint a = outline[k];
        const PlanPoint b = outline[(k + 1) % n];
        // Both ends must lie on the same wall, and the first match ends the search, so a part's
        // window is placed at most once. The modulo pairs the last corner with corner 0.
        if (!point_on_segment(a, b, w.start) || !point_on_segment(a, b, w.end)) continue;
        PlacedSpan moved = carried(w, a, b, positive);
        // The number from the part's own outline has no meaning on the merged one.
        moved.wall = k;
        out.push_back(std::move(moved));
        break;
      }
    }
  }
  return out;
}

void move_opening_on_plan(Plan& plan, RoomRef ref, std::size_t opening, units::Length offset,
                          units::Length width) {
  // The checks all come before the first write, so a bad position cannot leave a door half
  // updated.
  if (ref.group >= plan.groups.size()) return;
  PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return;
  PlanRoom& room = group.rooms[ref.room];
  if (opening >= room.doors.size()) return;
  PlanDoor& door = room.doors[opening];
  door.width = width;
  door.width_words = units::length_text(width);
  door.placed_offset = offset;
  const PlanPoint a = door.wall_start;
  const PlanPoint b = door.wall_end;
  // Halving drops an odd unit: offset 10 and width 5 put the middle at 12 and the span from 10 to
  // 15.
  door.centre = point_along_segment(a, b, base::saturating_add(offset, width / 2));
  door.span = PointPair{point_along_segment(a, b, offset),
                        point_along_segment(a, b, base::saturating_add(offset, width))};
}

void move_window_on_plan(Plan& plan, RoomRef ref, std::size_t window, units::Length from,
                         units::Length width) {
  if (ref.group >= plan.groups.size()) return;
  PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return;
  PlanRoom& room = group.rooms[ref.room];
  if (window >= room.windows.size()) return;
  PlacedSpan& w = room.windows[window];
  // The new position counts from the start of the window's own wall piece, which may be shorter
  // than the wall; shift stays as it is.
  w.from_corner = from;
  w.width = width;
  w.start = point_along_segment(w.wall_start, w.wall_end, from);
  w.end = point_along_segment(w.wall_start, w.wall_end, base::saturating_add(from, width));
}

bool item_on_wall(const PointPair& wall, PlanPoint own_start, PlanPoint own_end, PlanPoint a,
                  PlanPoint b) {
  // An item whose own wall is this one counts without a test of its ends. On a slanted wall, ends
  // in whole units can sit just off the exact line, and the point test alone would miss them.
  const bool same_wall = (own_start == wall.start && own_end == wall.end) ||
                         (own_start == wall.end && own_end == wall.start);
  return same_wall ||
         (point_on_segment(wall.start, wall.end, a) && point_on_segment(wall.start, wall.end, b));
}

namespace {

// An item may run against the wall: ends at 40 and 10 give the stretch 10 to 40.
AlongSpan span_along(const PointPair& wall, PlanPoint p, PlanPoint q) {
  const units::Length dp = distance_along_segment(wall.start, wall.end, p);
  const units::Length dq = distance_along_segment(wall.start, wall.end, q);
  return AlongSpan{std::min(dp, dq), std::max(dp, dq)};
}

}  // namespace

std::optional<AlongSpan> door_span_on_wall(const PointPair& wall, const PlanDoor& door) {
  // The span is tested first because the rest of the condition dereferences it.
  if (!door.span ||
      !item_on_wall(wall, door.wall_start, door.wall_end, door.span->start, door.span->end)) {
    return std::nullopt;
  }
  return span_along(wall, door.span->start, door.span->end);
}

std::vector<AlongSpan> spans_on_wall(const PlanRoom& room, const PointPair& wall,
                                     const std::optional<WindowKey>& leave_out) {
  std::vector<AlongSpan> out;
  for (const PlanDoor& door : room.doors) {
    if (auto span = door_span_on_wall(wall, door)) out.push_back(*span);
  }
  for (const PlacedSpan& w : room.windows) {
    // Room, number and kind must all match, so a window with the same number in another room is
    // still listed. Doors are not affected by the key.
    if (leave_out && w.room == leave_out->room && w.number == leave_out->number &&
        w.of_drawn_room == leave_out->of_drawn_room) {
      continue;
    }
    if (item_on_wall(wall, w.wall_start, w.wall_end, w.start, w.end)) {
      out.push_back(span_along(wall, w.start, w.end));
    }
  }
  // Stretches stand in item order, not by position along the wall, and are not joined where they
  // overlap.
  return out;
}

}  // namespace rooms
}  // namespace plyfold::plan
