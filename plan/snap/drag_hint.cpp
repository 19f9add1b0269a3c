/*
 * Turns a decided landing into what the canvas draws and names. describe_landing lays the walls of
 * the picked groups at the landing offset and takes those of the other groups where the plan has
 * them. It then works in three steps that build on one another: it checks which snaps have a wall
 * behind them, picks one hint code from the result, and gathers lines, bands and names per axis to
 * suit that code. In the last step x comes before y, so a name found on x is kept.
 */
#include "plan/snap/drag_hint.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "plan/snap/drag_spans.hpp"

namespace plyfold::plan::snap {

namespace {

using base::saturating_add;
using base::saturating_mul;
using base::saturating_sub;
using units::Length;

// Keeps a room that stays put with its spans, so they are worked out once and read by each later
// search. The pointer borrows from the plan.
struct OtherRoom {
  const PlanRoom* room = nullptr;
  std::vector<WallSpan> spans;
};

std::uint8_t orientation(int axis) { return axis == 0 ? 1 : 0; }

// Strict at both ends, so walls that only meet end to end do not count: 0 to 10 and 10 to 20 fail
// because 10 < 10 is false.
bool overlaps(const WallSpan& a, const WallSpan& b) { return a.from < b.to && b.from < a.to; }

template <typename T>
void push_once(std::vector<T>& list, const T& item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

DragHint describe_landing(const Plan& plan, std::span<const std::size_t> picked,
                          const LandingFacts& facts) {
  DragHint answer;
  const Length t = plan.wall_thickness;
  const std::vector<WallSpan> moved =
      moved_wall_spans(plan, picked, facts.offset.x, facts.offset.y);
  std::vector<OtherRoom> others;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (std::ranges::find(picked, g) != picked.end()) continue;
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const PlanRoom& room = plan.groups[g].rooms[r];
      others.push_back({&room, room_wall_spans(room, 0, 0)});
    }
  }
  const AxisSlot* slots[2] = {&facts.x, &facts.y};
  const bool snapped[2] = {facts.snapped_x, facts.snapped_y};
  const Length changes[2] = {facts.change_x, facts.change_y};
  const std::optional<Length> stop_lines[2] = {facts.stop.x_line, facts.stop.y_line};

  // True unless the search below fails. An axis whose slot is no snap, was not snapped, or has no
  // extra and a code other than 2 or 5 is not searched and stays true.
  bool backed[2] = {true, true};
  for (int a = 0; a < 2; ++a) {
    const AxisSlot& slot = *slots[a];
    if (slot.kind != SlotKind::snap || !snapped[a]) continue;
    Length spacing = 0;
    // With an extra, or with code 5, the two faces must lie on one line. Code 2 without an extra
    // leaves a wall between them, so the other face is looked for one thickness away.
    if (slot.has_extra || slot.code == 5) {
      spacing = 0;
    } else if (slot.code == 2) {
      spacing = t;
    } else {
      continue;
    }
    bool found = false;
    for (const WallSpan& m : moved) {
      if (m.vertical != orientation(a) || found) continue;
      // `side` points out of the room, so the other face lies that way: a wall at 100 with side 1
      // and a spacing of 5 needs a wall of side -1 at 105.
      const Length expected = saturating_add(m.at, saturating_mul(m.side, spacing));
      for (const OtherRoom& other : others) {
        for (const WallSpan& s : other.spans) {
          if (s.vertical == m.vertical && s.side == -m.side && s.at == expected && overlaps(m, s)) {
            found = true;
          }
        }
      }
    }
    backed[a] = found;
  }
  const auto backed_snap = [&](int a) { return slots[a]->kind == SlotKind::snap && backed[a]; };

  // The order of the branches is the ranking. A floor-to-floor contact on either axis beats code 2
  // on either axis, which beats any other code, with x before y. A snap that is not backed falls
  // through, so a line-up on the other axis can still give the hint; if no branch holds, hint_none
  // stays.
  if (facts.x.kind == SlotKind::empty && facts.y.kind == SlotKind::empty) {
    answer.hint = hint_none;
  } else if ((backed_snap(0) && facts.x.has_extra) || (backed_snap(1) && facts.y.has_extra)) {
    answer.hint = hint_floor_to_floor;
  } else if ((backed_snap(0) && facts.x.code == 2) || (backed_snap(1) && facts.y.code == 2)) {
    answer.hint = 2;
  } else if (backed_snap(0) && facts.x.code != 255) {
    answer.hint = facts.x.code;
  } else if (backed_snap(1) && facts.y.code != 255) {
    answer.hint = facts.y.code;
  } else if (facts.x.kind == SlotKind::line_up || facts.y.kind == SlotKind::line_up) {
    answer.hint = hint_lined_up;
  }

  for (int a = 0; a < 2; ++a) {
    const AxisSlot& slot = *slots[a];
    const bool is_snap = slot.kind == SlotKind::snap;
    if (slot.kind == SlotKind::empty) continue;
    // A snap without a wall behind it, or without a code, adds no line, band or name, in keeping
    // with the hint.
    if (is_snap && (slot.code == 255 || !backed[a])) continue;

    Length line = 0;
    const PlanRoom* other_room = nullptr;
    if (!is_snap) {
      line = slot.at;
      // A slot whose numbers are out of range leaves no other room, and the guide then covers the
      // dragged walls alone.
      if (slot.group < plan.groups.size() && slot.room < plan.groups[slot.group].rooms.size()) {
        other_room = &plan.groups[slot.group].rooms[slot.room];
      }
    } else {
      const auto segment = std::ranges::find_if(facts.snap_guides, [&](const PointPair& s) {
        return a == 0 ? (s.start.x == s.end.x && s.start.y != s.end.y) : s.start.x != s.end.x;
      });
      if (segment == facts.snap_guides.end()) continue;
      line = a == 0 ? segment->start.x : segment->start.y;
      // The guide belongs to the snap before the stop cut its extra. The stop's own line is used
      // when it has one; otherwise the line moves back by the change, so 120 with a change of 3
      // becomes 117.
      if (changes[a] != 0) line = stop_lines[a].value_or(saturating_sub(line, changes[a]));
    }

    // The dragged walls on the line, or a wall thickness off it.
    std::optional<std::pair<Length, Length>> extent;
    // Saturating, so that the most negative thickness has a magnitude and the negation below
    // cannot overflow.
    const Length thickness = t < 0 ? saturating_sub(0, t) : t;
    for (const WallSpan& m : moved) {
      if (m.vertical != orientation(a)) continue;
      const Length off = saturating_sub(m.at, line);
      const bool on =
          m.at == line || (is_snap && !slot.has_extra && (off == thickness || off == -thickness));
      if (!on) continue;
      answer.moved_walls_on_line.push_back(a == 0 ? PointPair{{m.at, m.from}, {m.at, m.to}}
                                                  : PointPair{{m.from, m.at}, {m.to, m.at}});
      // One stretch over all the walls on the line, gaps included: 0 to 10 and 30 to 40 give 0 to
      // 40.
      extent = extent ? std::pair{std::min(extent->first, m.from), std::max(extent->second, m.to)}
                      : std::pair{m.from, m.to};
    }

    if (is_snap) {
      std::optional<Length> best_gap;
      for (const OtherRoom& other : others) {
        for (const WallSpan& s : other.spans) {
          if (s.vertical != orientation(a) || s.at != line) continue;
          if (!extent) {
            if (!other_room) other_room = other.room;
            continue;
          }
          // The free distance along the line between the dragged stretch and this wall, negative
          // when they overlap and then taken as 0. For 0 to 40 and 50 to 60 it is 50 - 40 = 10.
          // The smallest wins and the first found keeps a tie.
          Length gap =
              saturating_sub(std::max(s.from, extent->first), std::min(s.to, extent->second));
          gap = std::max<Length>(gap, 0);
          if (!best_gap || gap < *best_gap) {
            best_gap = gap;
            other_room = other.room;
          }
        }
      }
      if ((!facts.no_wall || (slot.code == 2 && !slot.has_extra)) && t > 0) {
        for (const WallSpan& m : moved) {
          if (m.vertical != orientation(a)) continue;
          // The band lies between the dragged face and the face one thickness outside it, over the
          // length both walls share. A wall at x 100 from 0 to 40 and one at 105 from 20 to 60
          // give the box 100 to 105 by 20 to 40.
          const Length e = saturating_add(m.at, saturating_mul(m.side, t));
          for (const OtherRoom& other : others) {
            for (const WallSpan& s : other.spans) {
              if (s.vertical != m.vertical || s.at != e || s.side != -m.side) continue;
              const Length lo = std::max(m.from, s.from);
              const Length hi = std::min(m.to, s.to);
              if (lo >= hi) continue;
              const Length near = std::min(m.at, e);
              const Length far = std::max(m.at, e);
              push_once(answer.shared_wall_boxes, a == 0 ? geom::PlanBox{near, lo, far, hi}
                                                         : geom::PlanBox{lo, near, hi, far});
            }
          }
        }
      }
    }

    if (!answer.lined_up_with) {
      // The name has to match the hint: a snap names its room unless the hint is the lined-up one,
      // and a line-up does so only under that hint.
      bool qualifies = is_snap ? answer.hint != hint_lined_up : answer.hint == hint_lined_up;
      if (is_snap && slot.code == 2 && !slot.has_extra && answer.hint == hint_floor_to_floor &&
          facts.no_wall) {
        qualifies = false;
      }
      if (qualifies) {
        // When the stop changed this axis, the room it ran into decided the landing, so that room
        // is named before the one found on the line.
        if (changes[a] != 0 && facts.stop.contact_room) {
          answer.lined_up_with = facts.stop.contact_room;
        } else if (other_room) {
          answer.lined_up_with = other_room->name;
        }
      }
    }
    if (facts.no_wall && !answer.shared_wall_alternative && is_snap && slot.code == 2 &&
        !slot.has_extra && other_room) {
      answer.shared_wall_alternative = other_room->name;
    }
    // A snap that landed unchanged adds no guide here, since its segments are already in the
    // snap_guides handed in.
    if (!is_snap || changes[a] != 0) {
      std::optional<std::pair<Length, Length>> span = extent;
      if (other_room) {
        for (const WallSpan& s : room_wall_spans(*other_room, 0, 0)) {
          if (s.vertical != orientation(a) || s.at != line) continue;
          span = span ? std::pair{std::min(span->first, s.from), std::max(span->second, s.to)}
                      : std::pair{s.from, s.to};
        }
      }
      if (span) {
        push_once(answer.guide_lines, a == 0
                                          ? PointPair{{line, span->first}, {line, span->second}}
                                          : PointPair{{span->first, line}, {span->second, line}});
      }
    }
  }
  return answer;
}

}  // namespace plyfold::plan::snap
