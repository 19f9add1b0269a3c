/*
 * Works out the job placement that would make one plan group stand, turn or rest where asked, and
 * hands it back without touching the job or the plan. Each route rejects an unsuitable group
 * first, then edits a local placement and replaces the matching entry or appends a new one. Start
 * points and measured flights are written relative to the plan's centre, while a split-out room is
 * written as a bare move. A quarter turn computes no entry itself: it picks new coordinates and
 * passes them to one of the first two routes.
 */
#include "plan/rebuild/placement_edits.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "base/arith.hpp"
#include "job/checks/placement_read.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/model/transforms.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

using base::saturating_add;
using base::saturating_sub;
using units::Length;

// The most negative length would be written with a magnitude the reader
// refuses, so the job would not open again: hold it one above.
std::string placement_length_text(Length v) {
  return units::length_text(std::max(v, std::numeric_limits<Length>::min() + 1));
}

// Stairs that carry a measured_by value do not count, so they pass the refusals below like
// ordinary rooms.
bool is_measured_flight(const PlanRoom& room) { return room.stairs && !room.measured_by; }

}  // namespace

// Takes plan coordinates and writes them as an offset from the plan's centre with y flipped. With
// the centre at (100, 200), a start point at (130, 150) is written as x 30, y 50.
PlacementEdit place_group_start_point(const job::Job& job, const Plan& plan, std::size_t group,
                                      Length x, Length y, job::QuarterTurn turn) {
  if (group >= plan.groups.size()) return std::unexpected(RefusalCode::nothing_to_do);
  const PlanGroup& g = plan.groups[group];
  switch (g.kind) {
    // The rebuild stands the anchor at the centre without looking up an origin entry, so an entry
    // written for it would have no effect.
    case PlanGroupKind::anchor:
      return std::unexpected(RefusalCode::anchors_plan);
    case PlanGroupKind::placed:
    case PlanGroupKind::unplaced:
      break;
    default:
      return std::unexpected(RefusalCode::nothing_to_do);
  }
  // A lone measured flight is moved through its own room entry, which place_one_room_section
  // writes. A section holding a flight together with other rooms still passes.
  if (g.rooms.size() == 1 && is_measured_flight(g.rooms.front())) {
    return std::unexpected(RefusalCode::nothing_to_do);
  }
  job::Placement placement = placement_or_default(job);
  job::PlacedOrigin entry{
      .section = g.section_id,
      .origin = g.source_id,
      .x = placement_length_text(saturating_sub(x, plan.centre.x)),
      .y = placement_length_text(saturating_sub(plan.centre.y, y)),
      .turn = job::quarter_turn_degrees(turn),
  };
  const auto same = [&](const job::PlacedOrigin& o) {
    return o.section == g.section_id && o.origin == g.source_id;
  };
  auto& origins = placement.origins;
  const auto first = std::ranges::find_if(origins, same);
  if (first == origins.end()) {
    origins.push_back(std::move(entry));
    return placement;
  }
  *first = std::move(entry);
  // The search starts after the entry just written, so that one survives. remove_if only moves the
  // kept entries forward; the erase then shortens the list.
  const auto later = std::remove_if(std::next(first), origins.end(), same);
  origins.erase(later, origins.end());
  return placement;
}

// Here (x, y) is a move away from the room's rest position, so the plan's centre plays no part and
// only the sign of y changes: a y of 25 is written as -25.
PlacementEdit place_group_room(const job::Job& job, const Plan& plan, std::size_t group, Length x,
                               Length y, job::QuarterTurn turn) {
  if (group >= plan.groups.size()) return std::unexpected(RefusalCode::nothing_to_do);
  const PlanGroup& g = plan.groups[group];
  if (!g.own_placement) return std::unexpected(RefusalCode::nothing_to_do);
  const GroupPlacement& own = *g.own_placement;
  job::Placement placement;
  // The pin goes in first because the room entry is added to the placement it returns. A refusal
  // from the pin is passed on unchanged, and the pin stays even when the room turns out to be at
  // rest.
  if (g.kind == PlanGroupKind::unplaced) {
    PlacementEdit pinned = place_group_start_point(job, plan, group, own.start_before.x,
                                                   own.start_before.y, job::QuarterTurn::deg0);
    if (!pinned) return pinned;
    placement = std::move(*pinned);
  } else {
    placement = placement_or_default(job);
  }
  const bool at_rest = x == 0 && y == 0 && turn == job::QuarterTurn::deg0;
  job::PlacedRoom entry{
      .room = own.room_id,
      .x = placement_length_text(x),
      .y = placement_length_text(saturating_sub(0, y)),
      .turn = job::quarter_turn_degrees(turn),
  };
  auto& rooms = placement.rooms;
  const auto same = [&](const job::PlacedRoom& r) { return r.room == own.room_id; };
  const auto first = std::ranges::find_if(rooms, same);
  if (first == rooms.end()) {
    // A room at rest that had no entry gets none, so repeating the edit does not grow the list.
    if (!at_rest) rooms.push_back(std::move(entry));
    return placement;
  }
  *first = std::move(entry);
  const auto later = std::remove_if(std::next(first), rooms.end(), same);
  rooms.erase(later, rooms.end());
  // Done after the repeats are gone, so no old entry can take effect again in place of the removed
  // one. The iterator is still valid, since the earlier erase only touched elements behind it.
  if (at_rest) rooms.erase(first);
  return placement;
}

// A split-out room keeps its saved position and only its turn changes. Any other group needs a new
// start point, because turning about the start point alone would swing its centre away.
PlacementEdit turn_group_quarter(const job::Job& job, const Plan& plan, std::size_t group) {
  if (group >= plan.groups.size()) return std::unexpected(RefusalCode::nothing_to_do);
  const PlanGroup& g = plan.groups[group];
  if (g.own_placement) {
    const GroupPlacement& own = *g.own_placement;
    return place_group_room(job, plan, group, own.saved.x, own.saved.y,
                            job::quarter_turn_added(own.turn, 1));
  }
  const job::QuarterTurn turn = g.kind == PlanGroupKind::placed ? g.turn : job::QuarterTurn::deg0;
  const auto t = static_cast<unsigned>(turn);
  // The centre as built is measured from the start point before any turn. With the start at (10,
  // 10), no turn yet and a centre of (4, 2), the pivot is (14, 12). A clockwise quarter takes (4,
  // 2) to (-2, 4), so the new start is (16, 8) and the centre is still at (14, 12).
  const geom::PlanPoint v = g.centre;
  const geom::PlanPoint now = quarter_turn(v, t);
  const geom::PlanPoint next = quarter_turn(v, t + 1);
  const geom::PlanPoint pivot{saturating_add(g.start_point.at.x, now.x),
                              saturating_add(g.start_point.at.y, now.y)};
  return place_group_start_point(job, plan, group, saturating_sub(pivot.x, next.x),
                                 saturating_sub(pivot.y, next.y), job::quarter_turn_added(turn, 1));
}

std::optional<job::Placement> place_one_room_section(const PlanEditor& editor, const job::Job& job,
                                                     std::size_t group, Length x, Length y,
                                                     bool quarter_turn) {
  const Plan& plan = editor.plan;
  if (group >= plan.groups.size()) return std::nullopt;
  const PlanGroup& g = plan.groups[group];
  if (g.rooms.size() != 1 || !is_measured_flight(g.rooms.front())) return std::nullopt;
  const PlanRoom& room = g.rooms.front();

  // The turn already saved for the flight is carried into the new entry; without it, a plain move
  // would set the flight back to no turn.
  job::QuarterTurn present = job::QuarterTurn::deg0;
  for (const job::UsableRoom& placed : job::placed_rooms(job)) {
    if (placed.room == room.id) {
      present = placed.quarter_turns;
      break;
    }
  }

  // An empty outline leaves the corner at (0, 0) and both halves at zero, so the entry is then
  // worked out from (x, y) alone.
  geom::PlanPoint low{0, 0};
  Length hx = 0;
  Length hy = 0;
  if (!room.outline.empty()) {
    geom::PlanPoint high = room.outline.front();
    low = high;
    for (const geom::PlanPoint& p : room.outline) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    hx = saturating_sub(high.x, low.x) / 2;
    hy = saturating_sub(high.y, low.y) / 2;
  }
  // Despite the names, cx and cy hold the low corner of the moved box, not its centre.
  Length cx = saturating_add(low.x, x);
  Length cy = saturating_add(low.y, y);
  // A quarter swaps width and height, so the corner shifts to keep the middle still. A box 40 wide
  // and 20 high at (0, 0) has halves 20 and 10; its corner goes to (10, -10), and the turned box,
  // 20 by 40, is still centred on (20, 10). Halves are whole numbers, so an odd side is rounded
  // down.
  if (quarter_turn) {
    cx = saturating_sub(saturating_add(cx, hx), hy);
    cy = saturating_sub(saturating_add(cy, hy), hx);
  }

  job::Placement placement = placement_or_default(job);
  job::PlacedRoom entry{
      .room = room.id,
      .x = placement_length_text(saturating_sub(cx, plan.centre.x)),
      .y = placement_length_text(saturating_sub(plan.centre.y, cy)),
      .turn = job::quarter_turn_degrees(job::quarter_turn_added(present, quarter_turn ? 1 : 0)),
  };
  const auto same = std::ranges::find_if(
      placement.rooms, [&](const job::PlacedRoom& r) { return r.room == room.id; });
  if (same == placement.rooms.end()) {
    placement.rooms.push_back(std::move(entry));
  } else {
    *same = std::move(entry);
  }
  return placement;
}

}  // namespace rebuild
}  // namespace plyfold::plan
