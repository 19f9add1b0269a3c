/*
 * Works out one drag step in stages. The group snap seeds one slot per axis, a scan of the other
 * groups' walls may replace a slot with a closer line-up, and the stop, contact and
 * clear-placement checks then settle or drop it. The hint is built from what is left in the slots,
 * so a check that rejects an axis also has to empty its slot. Rounding under free and a door snap
 * both return before the slots are used. Nothing is stored between calls.
 */
#include "plan/snap/line_up_drag.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/snap/contact_check.hpp"
#include "plan/snap/drag_hint.hpp"
#include "plan/snap/drag_snap.hpp"
#include "plan/snap/drag_spans.hpp"
#include "plan/snap/drag_stop.hpp"
#include "plan/snap/overlap_clear.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using base::saturating_add;
using base::saturating_sub;
using units::Length;

constexpr Length farthest_along = 1536;  // 8 feet between the two walls' ends

std::uint64_t size_of(Length v) { return base::magnitude(v); }

bool picked_has(std::span<const std::size_t> picked, std::size_t g) {
  return std::ranges::find(picked, g) != picked.end();
}

}  // namespace

// The segment and the door's middle are both doubled, so a door from 3 to 6 compares as 9 instead
// of 4.5. A zero cross product puts the middle on the segment's line, and the two range tests then
// keep it between the ends.
bool room_door_on_segment(const PlanRoom& room, const PointPair& segment) {
  const i128 ax = 2 * static_cast<i128>(segment.start.x);
  const i128 ay = 2 * static_cast<i128>(segment.start.y);
  const i128 bx = 2 * static_cast<i128>(segment.end.x);
  const i128 by = 2 * static_cast<i128>(segment.end.y);
  for (const PlanDoor& door : room.doors) {
    if (!door.span) continue;
    const i128 mx = static_cast<i128>(door.span->start.x) + door.span->end.x;
    const i128 my = static_cast<i128>(door.span->start.y) + door.span->end.y;
    // Doubled coordinates stay below 2^65, so the products fit.
    const i128 cross = (bx - ax) * (my - ay) - (by - ay) * (mx - ax);
    if (cross != 0) continue;
    if (mx < std::min(ax, bx) || mx > std::max(ax, bx)) continue;
    if (my < std::min(ay, by) || my > std::max(ay, by)) continue;
    return true;
  }
  return false;
}

LineUpResult line_up_drag(const Plan& plan, std::span<const std::size_t> picked, Length dx,
                          Length dy, Length reach, bool free, bool no_wall) {
  return line_up_search(plan, picked, dx, dy, reach, free, no_wall);
}

// A negative reach is negated with saturation, since plain negation of the lowest value would
// overflow.
LineUpResult line_up_search(const Plan& plan, std::span<const std::size_t> picked, Length dx,
                            Length dy, Length signed_reach, bool free, bool no_wall) {
  // Only the reach's size counts, for the snaps and the stop as for the
  // wall scan: the snaps below compare against it as given.
  const Length reach = signed_reach < 0 ? saturating_sub(0, signed_reach) : signed_reach;
  LineUpResult result;
  const LineUpOptions options{static_cast<std::uint8_t>(no_wall ? 2 : 1), {dx, dy}};
  if (free) {
    const GroupLineUp rounded = snap_dragged_group(plan, picked, dx, dy, true, reach, options);
    result.offset_x = rounded.offset.x;
    result.offset_y = rounded.offset.y;
    result.guide_lines = rounded.guides;
    result.hint = rounded.code;
    return result;
  }
  const GroupLineUp chosen = snap_dragged_group(plan, picked, dx, dy, false, reach, options);
  const std::size_t first = picked.empty() ? 0 : picked.front();
  const geom::PlanPoint rounded = snap_group_point(plan, first, {dx, dy});
  const Length sx = rounded.x;
  const Length sy = rounded.y;

  if (chosen.code == 0) {
    if (!no_wall) {
      const ClearPlacement placed =
          place_group_clear(plan, picked, dx, dy, {chosen.offset.x, chosen.offset.y, sx, sy}, 0);
      if (placed.x_dropped != clear_no_objection) {
        // The clear landing replaces the door snap, so no guides are returned and the hint keeps
        // its default of 255.
        result.offset_x = placed.x;
        result.offset_y = placed.y;
        return result;
      }
    }
    result.guide_lines = chosen.guides;
    result.offset_x = chosen.offset.x;
    result.offset_y = chosen.offset.y;
    result.hint = 0;
    if (!chosen.guides.empty()) {
      for (std::size_t g = 0; g < plan.groups.size() && !result.lined_up_with; ++g) {
        if (picked_has(picked, g)) continue;
        for (const PlanRoom& room : plan.groups[g].rooms) {
          if (room_door_on_segment(room, chosen.guides.front())) {
            result.lined_up_with = room.name;
            break;
          }
        }
      }
    }
    return result;
  }

  // Seed the slots with the snap; a snap on the plain rounding is kept
  // aside to be put back over a line-up landing on its own value.
  AxisSlot slots[2];
  std::optional<AxisSlot> aside[2];
  const Length asked[2] = {dx, dy};
  const Length plain[2] = {sx, sy};
  if (chosen.code != 255) {
    const Length values[2] = {chosen.offset.x, chosen.offset.y};
    const Length extras[2] = {chosen.x_gap, chosen.y_gap};
    const bool snapped[2] = {chosen.x_lined_up, chosen.y_lined_up};
    const std::uint8_t codes[2] = {chosen.x_code, chosen.y_code};
    for (int a = 0; a < 2; ++a) {
      // A value that merely equals the rounding is not a snap, so the slot stays empty and the
      // wall scan can fill it.
      if (values[a] == plain[a] && !snapped[a]) continue;
      AxisSlot& slot = slots[a];
      slot.kind = SlotKind::snap;
      slot.value = values[a];
      slot.extra = extras[a];
      slot.has_extra = extras[a] != 0 ? 1 : 0;
      slot.code = codes[a];
      if (values[a] != plain[a]) {
        slot.distance = size_of(saturating_sub(asked[a], values[a]));
      } else {
        // The slot takes slot_plain_rounding here in place of a measured distance, and the copy
        // lets the snap return after the scan.
        slot.distance = slot_plain_rounding;
        aside[a] = slot;
      }
    }
  }
  // Code 2 is line_up_apart, a shared wall, which the scan may not replace however close another
  // line is.
  const bool blocked[2] = {slots[0].kind == SlotKind::snap && slots[0].code == 2,
                           slots[1].kind == SlotKind::snap && slots[1].code == 2};

  // Walls are taken at the asked offset and not at the snapped one, so their distances compare
  // with the snap's, which is measured from the same place.
  const std::vector<WallSpan> moved = moved_wall_spans(plan, picked, dx, dy);
  const std::uint64_t limit = size_of(reach);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (picked_has(picked, g)) continue;
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      for (const WallSpan& other : room_wall_spans(plan.groups[g].rooms[r], 0, 0)) {
        for (const WallSpan& m : moved) {
          // Equal sides mean walls facing the same way, one continuing the other;
          // line_up_dragged_group pairs opposite sides instead.
          if (other.vertical != m.vertical || other.side != m.side) continue;
          const Length shift = saturating_sub(other.at, m.at);
          const std::uint64_t distance = size_of(shift);
          if (distance > limit) continue;
          // Negative when the walls overlap along their length: 0 to 100 against 50 to 200 gives
          // -50, while 0 to 100 against 400 to 500 gives 300. Both pass, as does exactly 1536.
          const Length gap = saturating_sub(std::max(other.from, m.from), std::min(other.to, m.to));
          if (gap > farthest_along) continue;
          const int a = m.vertical ? 0 : 1;
          if (blocked[a]) continue;
          AxisSlot& slot = slots[a];
          // Only a strictly closer line replaces a filled slot, so on a tie the snap or the
          // earlier wall stays.
          if (slot.kind != SlotKind::empty && distance >= slot.distance) continue;
          slot = AxisSlot{};
          slot.kind = SlotKind::line_up;
          slot.group = g;
          slot.room = r;
          slot.at = other.at;
          slot.distance = distance;
          slot.value = saturating_add(asked[a], shift);
        }
      }
    }
  }
  for (int a = 0; a < 2; ++a) {
    // The value is the same either way, but the restored slot brings back the snap's code and
    // extra.
    if (aside[a] && slots[a].kind == SlotKind::line_up && slots[a].value == aside[a]->value) {
      slots[a] = *aside[a];
    }
  }

  const auto candidate = [&](int a) {
    return slots[a].kind == SlotKind::empty ? plain[a] : slots[a].value;
  };
  const auto snap_extra = [&](int a) {
    return slots[a].kind == SlotKind::snap ? slots[a].extra : Length{0};
  };
  const auto shared = [&](int a) { return slots[a].kind == SlotKind::snap && slots[a].code == 2; };
  DragStopInput stop_input;
  stop_input.x = candidate(0);
  stop_input.y = candidate(1);
  stop_input.sx = sx;
  stop_input.sy = sy;
  stop_input.extra_x = snap_extra(0);
  stop_input.extra_y = snap_extra(1);
  stop_input.dx = dx;
  stop_input.dy = dy;
  stop_input.reach = reach;
  stop_input.flag_x = no_wall && shared(0);
  stop_input.flag_y = no_wall && shared(1);
  const DragStop stop = drag_stop_check(plan, picked, stop_input);
  ContactFix fix;
  if (!no_wall) {
    fix = contact_check(plan, picked, {candidate(0), candidate(1), sx, sy, shared(0), shared(1)});
  }
  const std::optional<Length> fixes[2] = {fix.fix_x, fix.fix_y};
  const std::uint8_t refused[2] = {stop.refuse_x, stop.refuse_y};
  const Length stop_extra[2] = {stop.extra_x, stop.extra_y};
  const std::uint8_t stop_has[2] = {stop.has_extra_x, stop.has_extra_y};
  Length change[2] = {0, 0};
  Length land[2] = {sx, sy};
  for (int a = 0; a < 2; ++a) {
    // A fix outranks a refusal, and a refusal without a fix falls back to the rounding; both empty
    // the slot.
    if (fixes[a] || refused[a] != 0) {
      slots[a] = AxisSlot{};
      land[a] = fixes[a].value_or(plain[a]);
    } else if (slots[a].kind != SlotKind::empty) {
      // The stop has the last word on the extra. A snap at 100 with extra 8 that the stop cuts to
      // 3 records a change of 5 and lands at 103.
      change[a] = saturating_sub(slots[a].extra, stop_extra[a]);
      slots[a].extra = stop_extra[a];
      slots[a].has_extra = stop_has[a];
      land[a] = saturating_add(slots[a].value, slots[a].extra);
    }
  }
  if (!no_wall) {
    std::uint16_t flags = 0;
    // An axis held by a fix counts as lined up too, although its slot was emptied above.
    if (slots[0].kind != SlotKind::empty || fixes[0]) flags |= clear_x_lined_up;
    if (slots[1].kind != SlotKind::empty || fixes[1]) flags |= clear_y_lined_up;
    const ClearPlacement placed =
        place_group_clear(plan, picked, dx, dy, {land[0], land[1], sx, sy}, flags);
    if (placed.x_dropped != clear_no_objection) {
      land[0] = placed.x;
      land[1] = placed.y;
      // Both coordinates take the clear landing, but only an axis reported as dropped loses its
      // slot, and with it its say in the hint.
      if (placed.x_dropped == 1) slots[0] = AxisSlot{};
      if (placed.y_dropped == 1) slots[1] = AxisSlot{};
    }
  }

  LandingFacts facts;
  facts.x = slots[0];
  facts.y = slots[1];
  facts.snapped_x = chosen.x_lined_up;
  facts.snapped_y = chosen.y_lined_up;
  facts.snap_guides = chosen.guides;
  facts.offset = {land[0], land[1]};
  facts.stop = stop;
  facts.change_x = change[0];
  facts.change_y = change[1];
  facts.no_wall = no_wall;
  const DragHint hint = describe_landing(plan, picked, facts);
  result.hint = hint.hint;
  result.guide_lines = hint.guide_lines;
  result.moved_walls_on_line = hint.moved_walls_on_line;
  result.shared_wall_boxes = hint.shared_wall_boxes;
  result.lined_up_with = hint.lined_up_with;
  result.shared_wall_alternative = hint.shared_wall_alternative;
  result.offset_x = land[0];
  result.offset_y = land[1];
  if (hint.hint == hint_floor_to_floor && stop.gap_room && stop.gap_room != hint.lined_up_with) {
    result.gap_room = stop.gap_room;
    result.gap = stop.gap;
  }
  if (no_wall && hint.hint == hint_floor_to_floor) {
    // The rerun passes no_wall as false, so it cannot enter this branch again and the recursion
    // ends after one step. Its hint of 2 is not enough alone: it must also have boxes, and its
    // landing must overlap no room.
    const LineUpResult rerun = line_up_search(plan, picked, dx, dy, reach, false, false);
    if (rerun.hint == 2 && !rerun.shared_wall_boxes.empty()) {
      const std::vector<const PlanRoom*> moving = moving_rooms(plan, picked);
      const std::vector<ObstacleFloor> others = other_room_floors(plan, picked);
      result.ctrl_release_shares_wall =
          overlapped_rooms(moving, others, rerun.offset_x, rerun.offset_y).empty();
    }
  }
  return result;
}

}  // namespace plyfold::plan::snap
