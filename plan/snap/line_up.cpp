/*
 * Finds where a dragged group settles by comparing its doors and walls, shifted to the proposed
 * offset, with those of the groups the filter passes, which stay where they stand. Drawn stairs
 * leave early through the outline snap; otherwise a door match ends the search, and without one
 * each axis takes its closest facing wall by itself. An axis with no match falls back to rounding.
 * The helpers reduce doors and walls to spans in which opposite side signs mean two walls facing
 * each other. Nothing is kept between calls.
 */
#include "plan/snap/line_up.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"
#include "plan/snap/drag_spans.hpp"
#include "plan/snap/snapping.hpp"

namespace plyfold::plan::snap {

namespace {

using base::saturating_add;
using base::saturating_mul;
using base::saturating_sub;
using geom::PlanPoint;
using units::Length;

constexpr Length guide_overhang = 256;  // 16 inches beyond each face

bool is_drawn_or_merged(const PlanGroup& group) {
  return group.kind == PlanGroupKind::drawn || group.kind == PlanGroupKind::merged;
}

bool names_open(const PlanRoom& room, std::string_view other_id) {
  return std::ranges::any_of(room.open_walls,
                             [&](const job::OpenWall& w) { return w.room == other_id; });
}

// Reads both lists, so an opening recorded on just one of the two rooms is enough.
bool open_between(const PlanRoom& a, const PlanRoom& b) {
  return names_open(a, b.id) || names_open(b, a.id);
}

bool wall_open_to(const PlanRoom& room, std::size_t wall, std::string_view other_id) {
  return std::ranges::any_of(room.open_walls, [&](const job::OpenWall& w) {
    return w.wall == wall && w.room == other_id;
  });
}

bool open_to_group(const PlanRoom& room, const PlanGroup& dragged) {
  return std::ranges::any_of(dragged.rooms,
                             [&](const PlanRoom& own) { return open_between(own, room); });
}

// The closest wall match so far on one axis. d is the signed move to add to the proposed offset,
// and size, its magnitude, ranks the matches. gap is reported separately and is not part of d.
struct AxisBest {
  bool flush = false;
  Length d = 0;
  Length size = 0;
  Length gap = 0;
  Length at = 0;
  Length low = 0;
  Length high = 0;
};

}  // namespace

namespace {

// Each door with a span on a square wall whose normal lies across it, in
// door order, with the span's ends moved by the offset: the door wall
// spans and the door line items read the same doors.
template <typename Visit>
void for_each_square_door(std::span<const PlanDoor> doors, Length dx, Length dy, Visit&& visit) {
  for (const PlanDoor& door : doors) {
    if (!door.span) continue;
    const PointPair& s = *door.span;
    const bool vertical = s.start.x == s.end.x && s.start.y != s.end.y;
    const bool level = s.start.y == s.end.y && s.start.x != s.end.x;
    if (!vertical && !level) continue;
    // Exactly one part of the normal may be nonzero; the test after it drops a normal that runs
    // along the wall.
    if ((door.normal.x != 0) == (door.normal.y != 0)) continue;
    const std::int64_t across = vertical ? door.normal.x : door.normal.y;
    if (across == 0) continue;
    // The side is opposite to the normal. A vertical door at x = 100 with normal x = 3 and dx = 5
    // is visited with side -1 at 105, while dy moves it along its wall.
    visit(s, vertical, -sign_of(across), vertical ? dy : dx,
          vertical ? saturating_add(s.start.x, dx) : saturating_add(s.start.y, dy));
  }
}

}  // namespace

std::vector<WallSpan> door_wall_spans(std::span<const PlanDoor> doors, Length dx, Length dy) {
  std::vector<WallSpan> spans;
  for_each_square_door(
      doors, dx, dy,
      [&](const PointPair& s, bool vertical, std::int64_t side, Length along, Length at) {
        const Length a = saturating_add(vertical ? s.start.y : s.start.x, along);
        const Length b = saturating_add(vertical ? s.end.y : s.end.x, along);
        spans.push_back({at, std::min(a, b), std::max(a, b), side,
                         static_cast<std::uint8_t>(vertical ? 1 : 0), 0});
      });
  return spans;
}

std::vector<DoorLineItem> door_line_items(std::span<const PlanDoor> doors, Length dx, Length dy) {
  std::vector<DoorLineItem> items;
  for_each_square_door(
      doors, dx, dy,
      [&](const PointPair& s, bool vertical, std::int64_t side, Length along, Length at) {
        const Length ends =
            vertical ? saturating_add(s.start.y, s.end.y) : saturating_add(s.start.x, s.end.x);
        // Twice the middle stays whole where the middle may not: ends 10 and 15 moved by 4 give 25
        // + 8 = 33, the sum of 14 and 19.
        items.push_back({vertical, at, saturating_add(ends, saturating_mul(2, along)), side});
      });
  return items;
}

bool line_up_room_filter(const PlanGroup& dragged, const PlanRoom& candidate) {
  if (!is_drawn_or_merged(dragged)) return false;
  if (candidate.stairs) return true;
  const bool reached = std::ranges::any_of(dragged.rooms, [&](const PlanRoom& own) {
    return own.stairs.has_value() || open_between(own, candidate);
  });
  if (!reached) return false;
  // Both sides are measured at offset zero, so the answer does not change with how far the group
  // is being dragged.
  const std::vector<WallSpan> theirs = room_wall_spans(candidate, 0, 0);
  for (const PlanRoom& own : dragged.rooms) {
    for (const WallSpan& mine : room_wall_spans(own, 0, 0)) {
      for (const WallSpan& other : theirs) {
        if (face_to_face(mine, other)) return true;
      }
    }
  }
  return false;
}

std::vector<DoorLineItem> open_room_spans(const PlanGroup& group, const PlanGroup& dragged) {
  std::vector<DoorLineItem> items;
  for (const PlanRoom& room : group.rooms) {
    if (line_up_room_filter(dragged, room) || open_to_group(room, dragged)) continue;
    const std::vector<DoorLineItem> own = door_line_items(room.doors, 0, 0);
    items.insert(items.end(), own.begin(), own.end());
  }
  return items;
}

std::vector<LineSpan> lined_up_room_spans(const PlanGroup& group, const PlanGroup& dragged) {
  std::vector<LineSpan> spans;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    const bool joined = line_up_room_filter(dragged, group.rooms[r]);
    for (const WallSpan& span : room_wall_spans(group.rooms[r], 0, 0)) {
      spans.push_back({span, r, joined});
    }
  }
  return spans;
}

GroupLineUp line_up_dragged_group(const Plan& plan, std::size_t group, Length dx, Length dy,
                                  Length reach, const GroupFilter& filter,
                                  const LineUpOptions& options) {
  GroupLineUp answer;
  answer.offset = {dx, dy};
  if (group >= plan.groups.size()) return answer;
  const PlanGroup& dragged = plan.groups[group];
  const Length t = plan.wall_thickness;

  // Drawn stairs line up as an outline: with the walls and corners around
  // them, not by doors and wall thicknesses.
  const bool drawn_kind =
      dragged.kind == PlanGroupKind::drawn || dragged.kind == PlanGroupKind::merged;
  if (drawn_kind && !dragged.rooms.empty() && dragged.rooms.front().stairs) {
    const OutlineSnap snap = snap_moved_outline(
        plan, RoomRef{group, 0}, dragged.rooms.front().outline, dx, dy, reach, filter);
    for (const SnapLine& line : snap.lines) answer.guides.push_back({line.from, line.to});
    answer.offset = {snap.dx, snap.dy};
    // The outline snap's kind serves as the code for both axes, while the lined-up flags stay
    // false and the gaps zero.
    answer.code = answer.x_code = answer.y_code = static_cast<std::uint8_t>(snap.kind);
    return answer;
  }

  std::vector<std::size_t> others;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (g != group && filter(g, plan.groups[g])) others.push_back(g);
  }

  if (options.mode != 2) {
    std::vector<DoorLineItem> own;
    for (const PlanRoom& room : dragged.rooms) {
      const std::vector<DoorLineItem> items = door_line_items(room.doors, dx, dy);
      own.insert(own.end(), items.begin(), items.end());
    }
    std::optional<Length> best_score;
    DoorLineItem best_own;
    DoorLineItem best_other;
    Length best_across = 0;
    Length best_along = 0;
    for (const DoorLineItem& d : own) {
      for (std::size_t g : others) {
        for (const DoorLineItem& e : open_room_spans(plan.groups[g], dragged)) {
          if (d.vertical != e.vertical || d.side + e.side != 0) continue;
          // The dragged door is to end one wall thickness short of the other. With d at 100 and
          // side 1, e at 120 and t = 8, across is 120 - 8 - 100 = 12, which settles it at 112.
          const Length across =
              saturating_sub(saturating_sub(e.coordinate, saturating_mul(d.side, t)), d.coordinate);
          if (saturating_magnitude(across) > reach) continue;
          // Floor division rounds the same way on both sides of zero: a doubled difference of 3
          // gives 1, and -3 gives -2.
          const Length along =
              base::div_floor(saturating_sub(e.doubled_middle, d.doubled_middle), 2);
          if (saturating_magnitude(along) > reach) continue;
          // Each part had to be within reach by itself; the sum only ranks the pairs, and on a tie
          // the earlier one stays.
          const Length score =
              saturating_add(saturating_magnitude(across), saturating_magnitude(along));
          if (best_score && score >= *best_score) continue;
          best_score = score;
          best_own = d;
          best_other = e;
          best_across = across;
          best_along = along;
        }
      }
    }
    if (best_score) {
      const bool vertical = best_own.vertical;
      answer.offset =
          vertical ? PlanVector{saturating_add(dx, best_across), saturating_add(dy, best_along)}
                   : PlanVector{saturating_add(dx, best_along), saturating_add(dy, best_across)};
      answer.code = answer.x_code = answer.y_code = line_up_door;
      const Length middle = base::div_floor(best_other.doubled_middle, 2);
      // The guide runs past both faces of the wall. With the other door at 120, side 1 and t = 8,
      // near is 120 + 256 = 376 and far is 120 - 8 - 256 = -144.
      const Length near =
          saturating_add(best_other.coordinate, saturating_mul(guide_overhang, best_own.side));
      const Length far =
          saturating_sub(saturating_sub(best_other.coordinate, saturating_mul(best_own.side, t)),
                         saturating_mul(guide_overhang, best_own.side));
      answer.guides.push_back(vertical ? PointPair{{near, middle}, {far, middle}}
                                       : PointPair{{middle, near}, {middle, far}});
      return answer;
    }
  }

  std::vector<LineSpan> theirs;
  std::vector<const PlanRoom*> their_rooms;
  for (std::size_t g : others) {
    for (const LineSpan& s : lined_up_room_spans(plan.groups[g], dragged)) {
      theirs.push_back(s);
      their_rooms.push_back(&plan.groups[g].rooms[s.room]);
    }
  }
  // Index 0 moves x and is fed by vertical walls; index 1 moves y and is fed by level ones.
  std::optional<AxisBest> best[2];
  for (std::size_t r = 0; r < dragged.rooms.size(); ++r) {
    const PlanRoom& own_room = dragged.rooms[r];
    for (const WallSpan& s : room_wall_spans(own_room, dx, dy)) {
      const std::size_t axis = s.vertical ? 0 : 1;
      const Length offset_here = axis == 0 ? dx : dy;
      const Length reference = axis == 0 ? options.reference.x : options.reference.y;
      for (std::size_t k = 0; k < theirs.size(); ++k) {
        const WallSpan& w = theirs[k].span;
        if (s.vertical != w.vertical || s.side + w.side != 0) continue;
        // The comparison is strict, so walls that only meet end to end, such as 0 to 10 and 10 to
        // 20, do not count.
        if (!(s.from < w.to && w.from < s.to)) continue;
        const PlanRoom& other = *their_rooms[k];
        // A room that already touches the group is flush on all its walls; otherwise this very
        // wall has to be listed as open to the other room, on either side.
        const bool flush = theirs[k].joined || wall_open_to(own_room, s.wall, other.id) ||
                           wall_open_to(other, w.wall, own_room.id);
        const Length target = flush ? w.at : saturating_sub(w.at, saturating_mul(s.side, t));
        const Length d = saturating_sub(target, s.at);
        Length cost = saturating_magnitude(d);
        // A wall that has gone past its target gets up to t of that forgiven. With side 1, target
        // 112, t = 8 and the wall at 118, d is -6 but the cost is 0. Only the reach test uses the
        // cost; ranking still uses the full 6.
        if (options.mode != 0 && !flush && sign_of(d) * s.side < 0) {
          cost = std::max<Length>(saturating_sub(cost, t), 0);
        }
        Length gap = 0;
        if (options.mode == 2 && !flush) {
          // The gap is the further move that would close the wall thickness. If the pushed offset
          // leads towards the neighbour, the gap survives only when the reference does too, by
          // more than a quarter of reach: with reach 40, a reference of 10 drops it and 11 keeps
          // it.
          gap = saturating_mul(s.side, t);
          const Length pushed = saturating_add(saturating_add(offset_here, d), gap);
          const bool inward = sign_of(pushed) * s.side > 0;
          const bool reference_away = sign_of(reference) != s.side ||
                                      saturating_mul(4, saturating_magnitude(reference)) <= reach;
          if (inward && reference_away) gap = 0;
        }
        if (cost > reach) continue;
        std::optional<AxisBest>& kept = best[axis];
        const Length size = saturating_magnitude(d);
        // The smaller move wins and the first stays on a tie, except that a match with a gap
        // replaces an equal move kept apart without one.
        const bool replace = !kept || size < kept->size ||
                             (!kept->flush && kept->gap == 0 && kept->d == d && gap != 0);
        if (!replace) continue;
        kept = AxisBest{flush, d, size, gap, w.at, std::min(s.from, w.from), std::max(s.to, w.to)};
      }
    }
  }

  PlanVector offset{dx, dy};
  if (best[0]) offset.x = saturating_add(offset.x, best[0]->d);
  if (best[1]) offset.y = saturating_add(offset.y, best[1]->d);
  if (!best[0] || !best[1]) {
    PlanPoint snapped{offset.x, offset.y};
    // A drawn or merged group rounds its first corner; one with no corner
    // to round rounds as any other group does.
    const bool has_corner = !dragged.rooms.empty() && !dragged.rooms.front().outline.empty();
    if (is_drawn_or_merged(dragged) && has_corner) {
      snapped = snap_group_point(plan, group, snapped);
    } else {
      const std::uint16_t axes =
          static_cast<std::uint16_t>((best[0] ? 0 : snap_axis_x) | (best[1] ? 0 : snap_axis_y));
      snapped = group_snap_point(plan.centre, dragged, snapped, axes);
    }
    // The rounding may have changed both axes, so it is copied only to an unmatched one; otherwise
    // the wall match would be lost.
    if (!best[0]) offset.x = snapped.x;
    if (!best[1]) offset.y = snapped.y;
  }
  answer.offset = offset;
  if (best[0]) answer.guides.push_back({{best[0]->at, best[0]->low}, {best[0]->at, best[0]->high}});
  if (best[1]) answer.guides.push_back({{best[1]->low, best[1]->at}, {best[1]->high, best[1]->at}});
  const auto axis_code = [](const std::optional<AxisBest>& b) {
    if (!b) return line_up_none;
    return b->flush ? line_up_flush : line_up_apart;
  };
  answer.x_code = axis_code(best[0]);
  answer.y_code = axis_code(best[1]);
  if (!best[0] && !best[1]) {
    answer.code = line_up_none;
  } else {
    // A single matched axis standing one thickness apart makes the whole answer line_up_apart; an
    // unmatched axis has no say.
    const bool all_flush = (!best[0] || best[0]->flush) && (!best[1] || best[1]->flush);
    answer.code = all_flush ? line_up_flush : line_up_apart;
  }
  // The gaps travel beside the offset and are not added to it, so a caller has to apply them
  // itself.
  answer.x_gap = best[0] ? best[0]->gap : 0;
  answer.y_gap = best[1] ? best[1]->gap : 0;
  answer.x_lined_up = best[0].has_value();
  answer.y_lined_up = best[1].has_value();
  return answer;
}

}  // namespace plyfold::plan::snap
