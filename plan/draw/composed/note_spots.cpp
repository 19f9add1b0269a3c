/*
 * Moves a note that lies on a flight of stairs to a nearby clear spot and gives it a leader back
 * to the search's face segment. note_keep_off gathers the grown bounds of the rooms with stairs,
 * and moved_note_spot walks a grid of spots ring by ring, testing each box and then its leader.
 * The first box that fits is held as a fallback while the search goes on for one whose leader also
 * avoids the flights.
 */
#include "plan/draw/composed/note_spots.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/figures/room_tags.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

// Rings of the search: far enough to clear a flight beside the door at any
// zoom, the step growing with the note.
constexpr std::int64_t note_rings = 48;

bool overlaps_any(const PlanBox& box, std::span<const PlanBox> boxes) {
  return std::any_of(boxes.begin(), boxes.end(),
                     [&](const PlanBox& other) { return boxes_overlap(box, other); });
}

bool fits_area(const PlanBox& box, const LabelArea& area) {
  return box.min_x >= area.min_x && box.min_y >= area.min_y && box.max_x <= area.max_x &&
         box.max_y <= area.max_y && !overlaps_any(box, area.boxes);
}

units::Length clamped(units::Length v, units::Length lo, units::Length hi) {
  return std::min(std::max(v, lo), hi);
}

// The point of segment a-b nearest p, rounded towards a.
PlanPoint nearest_on_segment(const Segment& s, PlanPoint p) {
  // A segment of zero length returns before the division. For a = (0, 0), b = (3, 1) and p = (1,
  // 1), along is 4 and length is 10, so the result is (1, 0).
  const i128 dx = static_cast<i128>(s.b.x) - s.a.x;
  const i128 dy = static_cast<i128>(s.b.y) - s.a.y;
  const i128 length = dx * dx + dy * dy;
  if (length == 0) return s.a;
  const i128 along = (static_cast<i128>(p.x) - s.a.x) * dx + (static_cast<i128>(p.y) - s.a.y) * dy;
  if (along <= 0) return s.a;
  if (along >= length) return s.b;
  return {base::saturate_to_i64(s.a.x + dx * along / length),
          base::saturate_to_i64(s.a.y + dy * along / length)};
}

PlanPoint moved_by(PlanPoint p, PlanVector along, std::int64_t i, PlanVector out, std::int64_t j,
                   units::Length step) {
  return point_moved(point_moved(p, along, base::saturating_mul(i, step)), out,
                     base::saturating_mul(j, step));
}

}  // namespace

NoteKeepOff note_keep_off(const Plan& plan, units::Length wall, units::Length gap) {
  NoteKeepOff keep;
  // The plan is held by pointer, so it must outlive the returned value.
  keep.plan = &plan;
  const units::Length grow = base::saturating_add(wall, gap);
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (!room.stairs) continue;
      if (const std::optional<PlanBox> bounds = bounds_of_room_rings(room)) {
        keep.flights.push_back(grow_box(*bounds, grow));
      }
    }
  }
  return keep;
}

bool lies_on_flight(const NoteKeepOff& keep, const PlanBox& box) {
  return overlaps_any(box, keep.flights);
}

std::optional<MovedNote> moved_note_spot(const NoteSpotSearch& search, const NoteKeepOff& keep,
                                         std::span<const PlanBox> taken,
                                         const std::optional<LabelArea>& area) {
  const units::Length hw = search.half_width;
  const units::Length hh = search.half_height;
  // An empty result has two meanings: here the note lies on no flight and may stay, while at the
  // end no spot in any ring was clear.
  if (!overlaps_any(box_around(search.centre, hw, hh), keep.flights)) return std::nullopt;
  // The lower bound of 1 keeps the rings spreading even for a tiny note without a gap. A gap of 3
  // and half sizes of 20 and 8 give a step of 4.
  const units::Length step =
      std::max<units::Length>({search.gap, std::min(hw, hh) / 2, units::Length{1}});
  const units::Length reach = base::saturating_add(search.wall, search.gap);
  const auto box_clear = [&](PlanPoint c) {
    const PlanBox box = box_around(c, hw, hh);
    if (overlaps_any(box, keep.flights) || overlaps_any(box, taken)) return false;
    if (area && !fits_area(box, *area)) return false;
    // Only the room test widens the box by wall and gap; the flights were already grown in
    // note_keep_off. Without a plan the rooms are not tested.
    return !keep.plan ||
           box_meets_rooms(*keep.plan, false, 0, 0, c, base::saturating_add(hw, reach),
                           base::saturating_add(hh, reach))
                   .kind == RoomHitKind::none;
  };
  const auto leader_to = [&](PlanPoint c) {
    const PlanBox box = box_around(c, hw, hh);
    const PlanPoint from = nearest_on_segment(search.face, c);
    return Segment{from,
                   {clamped(from.x, box.min_x, box.max_x), clamped(from.y, box.min_y, box.max_y)}};
  };
  // The first clear spot; replaced by, and returned with, the first whose
  // leader runs over no flight.
  std::optional<MovedNote> first;
  const auto tried = [&](std::int64_t i, std::int64_t j) {
    const PlanPoint c = moved_by(search.centre, search.along, i, search.out, j, step);
    if (!box_clear(c)) return false;
    const Segment leader = leader_to(c);
    const bool over_flight = std::any_of(
        keep.flights.begin(), keep.flights.end(),
        [&](const PlanBox& flight) { return segment_meets_box(flight, leader.a, leader.b); });
    // This overwrites a fallback from an earlier spot, so a leader that avoids the flights wins
    // even from a farther ring.
    if (!over_flight) {
      first = MovedNote{c, leader};
      return true;
    }
    if (!first) first = MovedNote{c, leader};
    return false;
  };
  for (std::int64_t k = 1; k <= note_rings; ++k) {
    // Along the wall first, then the ring's sides outwards, then its far row.
    std::vector<std::pair<std::int64_t, std::int64_t>> ring;
    // j is never negative, so no spot lies behind the starting centre, against search.out. Ring 1
    // is (1, 0), (-1, 0), (0, 1), (1, 1), (-1, 1).
    for (std::int64_t j = 0; j < k; ++j) {
      ring.emplace_back(k, j);
      ring.emplace_back(-k, j);
    }
    ring.emplace_back(0, k);
    for (std::int64_t i = 1; i <= k; ++i) {
      ring.emplace_back(i, k);
      ring.emplace_back(-i, k);
    }
    for (const auto& [i, j] : ring) {
      if (tried(i, j)) return first;
    }
  }
  return first;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
