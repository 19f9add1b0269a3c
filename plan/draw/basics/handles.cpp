/*
 * Places a room's handles and start marks, turns them into hit boxes and tests other boxes against
 * those. One check, offers_handles, decides for handles and marks alike whether a room has any.
 * The rules for a mark live in entry_start_mark alone, so the full list, the single lookup and the
 * hit boxes agree on which marks exist. Two exact geometry tests, for empty shapes and for doors
 * on a segment, stand apart from this path.
 */
#include "plan/draw/basics/handles.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using geom::PlanBox;
using geom::PlanPoint;

constexpr std::int64_t corner_half = 6;
constexpr std::int64_t middle_half = 5;
constexpr std::array<std::uint8_t, 4> handle_codes{0, 3, 2, 1};

// The sum is taken in 128 bits so that two far coordinates cannot overflow it; the result lies
// between the two ends, so the cast back fits. Ends at -3 and 0 give -1.
PlanPoint middle_of(PlanPoint a, PlanPoint b) {
  return {static_cast<units::Length>((static_cast<base::i128>(a.x) + b.x) / 2),
          static_cast<units::Length>((static_cast<base::i128>(a.y) + b.y) / 2)};
}

bool offers_handles(const PlanRoom& room) { return !room.locked && !room_keeps_parts(room); }

PlanPoint step(PlanPoint p, PlanVector d, units::Length k) {
  return {base::saturating_add(p.x, base::saturating_mul(d.x, k)),
          base::saturating_add(p.y, base::saturating_mul(d.y, k))};
}

// Sorts the coordinates because an arm may run toward smaller x or y, which would otherwise give a
// box with its sides reversed.
PlanBox spanned(PlanPoint a, PlanPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// Only the merged room of a merge that keeps its parts carries a merge record: a merge
// into one drawn room leaves a plain room, and the parts shown while a merge is open for
// editing carry none either, so they keep their handles.
bool room_keeps_parts(const PlanRoom& room) { return room.merge.has_value(); }

std::vector<BoxCornerValue> box_corner_values(std::span<const PlanPoint> corners,
                                              std::span<const std::uint8_t> codes,
                                              std::span<const PlanPoint> excluded) {
  std::vector<BoxCornerValue> values;
  const PlanBox box = points_bounds(corners);
  for (const std::uint8_t code : codes) {
    PlanPoint at;
    switch (code) {
      case 0:
        at = {box.min_x, box.max_y};
        break;
      case 1:
        at = {box.max_x, box.max_y};
        break;
      case 2:
        at = {box.max_x, box.min_y};
        break;
      case 3:
        at = {box.min_x, box.min_y};
        break;
      default:
        // Inside the switch this still continues the loop over codes, so an unknown code skips
        // both the exclusion test and the push.
        continue;
    }
    if (std::find(excluded.begin(), excluded.end(), at) != excluded.end()) continue;
    values.push_back({code, at});
  }
  return values;
}

std::vector<HandleSpot> room_handle_spots(const PlanRoom& room) {
  std::vector<HandleSpot> spots;
  if (!offers_handles(room)) return spots;
  const std::size_t n = room.outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    spots.push_back({room.outline[i], corner_half});
    // The remainder joins the last corner back to the first, so the closing wall gets its middle
    // handle too.
    spots.push_back({middle_of(room.outline[i], room.outline[(i + 1) % n]), middle_half});
  }
  // The outline serves as both the points and the exclusions. A rectangle therefore adds nothing,
  // while the L-shape (0,0), (10,0), (10,4), (4,4), (4,10), (0,10) adds only (10,10). An empty
  // outline is kept away from the bounds.
  if (room.start_corner && n > 0) {
    for (const BoxCornerValue& corner :
         box_corner_values(room.outline, handle_codes, room.outline)) {
      spots.push_back({corner.at, corner_half});
    }
  }
  return spots;
}

namespace {

// The mark of one start-corner entry of group `g`, by the rules of
// room_start_marks; `k` is 24 units at the scale.
std::optional<StartMark> entry_start_mark(const PlanGroup& group, std::size_t g,
                                          const StartMarkRecord& entry, units::Length k,
                                          DrawScale scale) {
  // The index must be checked before the room is read; callers rely on this and do not check it
  // themselves.
  if (entry.room_index >= group.rooms.size()) return std::nullopt;
  const PlanRoom& room = group.rooms[entry.room_index];
  if (room.outline.empty() || !offers_handles(room)) return std::nullopt;
  // The mark starts out at the corner itself. When that corner is not on the outline, it stays
  // there and the size and floor tests below are skipped.
  StartMark mark{entry.x_direction, entry.y_direction, g, entry.room_index, entry.corner};
  const bool on_outline =
      std::find(room.outline.begin(), room.outline.end(), entry.corner) != room.outline.end();
  if (on_outline) {
    const PlanBox box = points_bounds(room.outline);
    const base::i128 shorter = std::min(static_cast<base::i128>(box.max_x) - box.min_x,
                                        static_cast<base::i128>(box.max_y) - box.min_y);
    // The scale is cross-multiplied in 128 bits instead of divided, so the limit is not blurred by
    // rounding. With equal scale factors, a shorter side of 109 gives no mark and 110 does.
    if (shorter * scale_factor(scale.num) < base::i128{110} * scale_factor(scale.den)) {
      return std::nullopt;
    }
    // Adding the two arm directions gives the diagonal: (1, 0) and (0, -1) make (1, -1), so a
    // corner at (100, 100) with k = 24 puts the mark at (124, 76).
    const PlanVector diagonal{base::saturating_add(entry.x_direction.x, entry.y_direction.x),
                              base::saturating_add(entry.x_direction.y, entry.y_direction.y)};
    mark.at = step(entry.corner, diagonal, k);
    // In a room that is not a plain rectangle the diagonal step can land off the floor, and then
    // no mark is given.
    if (!room_floor_holds_point(room, mark.at)) return std::nullopt;
  }
  return mark;
}

units::Length mark_inset(DrawScale scale) { return scale_round_up(scale.num, scale.den, 24); }

}  // namespace

std::vector<StartMark> room_start_marks(const Plan& plan, DrawScale scale) {
  std::vector<StartMark> marks;
  const units::Length k = mark_inset(scale);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const PlanGroup& group = plan.groups[g];
    for (const StartMarkRecord& entry : group.start_marks) {
      if (auto mark = entry_start_mark(group, g, entry, k, scale)) marks.push_back(*mark);
    }
  }
  return marks;
}

std::optional<StartMark> room_start_mark(const Plan& plan, RoomRef ref, DrawScale scale) {
  if (ref.group >= plan.groups.size()) return std::nullopt;
  const PlanGroup& group = plan.groups[ref.group];
  const units::Length k = mark_inset(scale);
  for (const StartMarkRecord& entry : group.start_marks) {
    if (entry.room_index != ref.room) continue;
    // An entry that yields no mark does not end the search; a later entry for the same room may
    // still give one.
    if (auto mark = entry_start_mark(group, ref.group, entry, k, scale)) return mark;
  }
  return std::nullopt;
}

// With sizes left unscaled, a mark at (0, 0) and direction (1, 0) gives an arm box from 3 to 28 in
// x and -5 to 5 in y. It overlaps the centre square, which ends at 10, so there is no gap between
// them.
std::array<PlanBox, 3> start_mark_boxes(const StartMark& mark, DrawScale scale) {
  const auto s = [&](std::int64_t v) { return scale_round_up(scale.num, scale.den, v); };
  const auto arm = [&](PlanVector d) {
    return grow_box(spanned(step(mark.at, d, s(8)), step(mark.at, d, s(23))), s(5));
  };
  return {box_around(mark.at, s(10), s(10)), arm(mark.dir_x), arm(mark.dir_y)};
}

HandleBoxes room_handle_boxes(const Plan& plan, RoomRef ref, DrawScale scale) {
  HandleBoxes handles;
  // Set before the reference is checked, so even an empty result carries the tolerance for its
  // scale.
  handles.tolerance = scale_round_up(scale.num, scale.den, 1);
  if (ref.group >= plan.groups.size() || ref.room >= plan.groups[ref.group].rooms.size()) {
    return handles;
  }
  const PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
  for (const HandleSpot& spot : room_handle_spots(room)) {
    const units::Length half = scale_round_up(scale.num, scale.den, spot.half_size);
    handles.boxes.push_back(box_around(spot.at, half, half));
  }
  // Saves a useless walk over the entries: entry_start_mark would refuse each one for such a room
  // anyway.
  if (!offers_handles(room)) return handles;
  const PlanGroup& group = plan.groups[ref.group];
  const units::Length k = mark_inset(scale);
  // Unlike room_start_mark, this takes the mark of every matching entry, not just the first.
  for (const StartMarkRecord& entry : group.start_marks) {
    if (entry.room_index != ref.room) continue;
    const std::optional<StartMark> mark = entry_start_mark(group, ref.group, entry, k, scale);
    if (!mark) continue;
    for (const PlanBox& box : start_mark_boxes(*mark, scale)) handles.boxes.push_back(box);
  }
  return handles;
}

// Adding the tolerance to the far side in both directions has the effect of growing the handle all
// round. With tolerance 1 and a handle ending at 10, a box starting at 10 overlaps it and one
// starting at 11 does not.
bool box_overlaps_handle(const HandleBoxes& handles, const PlanBox& box) {
  const units::Length t = handles.tolerance;
  return std::any_of(handles.boxes.begin(), handles.boxes.end(), [&](const PlanBox& h) {
    return box.min_x < base::saturating_add(h.max_x, t) &&
           h.min_x < base::saturating_add(box.max_x, t) &&
           box.min_y < base::saturating_add(h.max_y, t) &&
           h.min_y < base::saturating_add(box.max_y, t);
  });
}

std::optional<geom::Shape> drop_empty_shape(geom::Shape shape) {
  if (geom::shape_area(shape) == 0) return std::nullopt;
  return shape;
}

bool opening_on_segment(const PlanRoom& room, PlanPoint a, PlanPoint b) {
  using base::i128;
  for (const PlanDoor& door : room.doors) {
    // A door without a span has no place on the outline, so it cannot match.
    if (!door.span) continue;
    // The sum of the two ends is twice the middle, which avoids halving: ends at 2 and 5 give 7,
    // standing for 3.5. The segment's coordinates are doubled below to match.
    const i128 mx = base::saturating_add(door.span->start.x, door.span->end.x);
    const i128 my = base::saturating_add(door.span->start.y, door.span->end.y);
    // Equal products mean the door's middle lies on the infinite line through a and b. The
    // differences can each pass 64 bits, so their product needs more than 128.
    const Wide lhs =
        Wide::of(static_cast<i128>(a.x) - b.x) * Wide::of(2 * static_cast<i128>(b.y) - my);
    const Wide rhs =
        Wide::of(static_cast<i128>(a.y) - b.y) * Wide::of(2 * static_cast<i128>(b.x) - mx);
    if (compare(lhs, rhs) != 0) continue;
    // Being on the line is not enough, so the middle must also fall within the segment's range on
    // both axes, ends included. For a segment of zero length the products are always equal, and
    // this test alone decides.
    if (2 * static_cast<i128>(std::min(a.x, b.x)) <= mx &&
        mx <= 2 * static_cast<i128>(std::max(a.x, b.x)) &&
        2 * static_cast<i128>(std::min(a.y, b.y)) <= my &&
        my <= 2 * static_cast<i128>(std::max(a.y, b.y))) {
      return true;
    }
  }
  return false;
}

}  // namespace basics
}  // namespace plyfold::plan::draw
