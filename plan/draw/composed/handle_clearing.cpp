/*
 * Finds the numbers whose boxes lie over a handle and runs them through one shared pass loop,
 * place_again, which asks callbacks for the obstacles and for a new place. Both public functions
 * lay the marks out once, before any move, and leave at once when the layout has no handle boxes.
 * Measured marks are reached through Entry, which points into the placements being returned, while
 * wall labels are edited in the drawing itself. New places are written during the passes, so later
 * placements see them; flags are set after the last pass.
 */
#include "plan/draw/composed/handle_clearing.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/composed/mark_layout.hpp"
#include "plan/draw/composed/mark_placement.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using geom::PlanBox;

// One placed number and the drawing it came from.
struct Entry {
  // Exactly one of plan and zero is set, and the methods pick their side by testing plan. The
  // pointers lead into vectors held by the calling function, which must not be resized while
  // entries are in use.
  const MarkDrawing* mark = nullptr;
  PlacedPlanMark* plan = nullptr;
  PlacedZeroMark* zero = nullptr;

  PlanBox box() const {
    return plan ? box_around(plan->centre, plan->half_width, plan->half_height)
                : box_around(zero->label.centre, zero->label.half_width, zero->label.half_height);
  }
  bool at_fallback() const { return plan ? plan->set_at_fallback : zero->set_at_fallback; }
  std::optional<Segment> leader() const {
    const bool has = plan ? plan->has_leader : zero->has_leader;
    if (!has) return std::nullopt;
    return plan ? plan->leader : zero->leader;
  }
  units::Length half_width() const { return plan ? plan->half_width : zero->label.half_width; }
  units::Length half_height() const { return plan ? plan->half_height : zero->label.half_height; }
  // Const because it writes through the pointers, not into the entry. The leader is copied even
  // when the placement has none, so readers must test has_leader first, as leader() does.
  void move_to(const MarkPlacement& p) const {
    const bool has = p.how == PlacementHow::leader;
    if (plan) {
      plan->centre = p.centre;
      plan->has_leader = has;
      plan->leader = p.leader;
    } else {
      zero->label.centre = p.centre;
      zero->has_leader = has;
      zero->leader = p.leader;
    }
  }
  void give_up() const {
    if (plan) {
      plan->over_handles = true;
    } else {
      zero->over_handles = true;
    }
  }
};

// Pairs each drawing with its placement, in drawing order. Zero marks match by position: the third
// zero drawing takes zero_marks[2]. Plan marks match by group and item, and the first hit wins. A
// drawing with no placement gets no entry.
std::vector<Entry> entries_in_order(std::span<const MarkDrawing> marks, PlacedMarks& placed) {
  std::vector<Entry> entries;
  std::size_t next_zero = 0;
  for (const MarkDrawing& mark : marks) {
    if (mark.id_kind == MarkIdKind::zero_mark) {
      if (next_zero < placed.zero_marks.size()) {
        entries.push_back({&mark, nullptr, &placed.zero_marks[next_zero]});
      }
      ++next_zero;
    } else if (mark.id_kind == MarkIdKind::plan_mark) {
      const auto it = std::ranges::find_if(placed.plan_marks, [&](const PlacedPlanMark& p) {
        return p.group == mark.group && p.item == mark.item;
      });
      if (it != placed.plan_marks.end()) entries.push_back({&mark, &*it, nullptr});
    }
  }
  return entries;
}

bool over_handles(const PlanBox& box, std::span<const ObstacleBox> handles) {
  return std::ranges::any_of(
      handles, [&](const ObstacleBox& h) { return boxes_overlap(box, grow_box(h.box, h.margin)); });
}

// Places each noted entry again, pass after pass, until a pass gives up
// none. `place(i, boxes, leaders)` places entry i against the given
// obstacles; the others' obstacles come from `box_of` and `leader_of`.
template <typename Place, typename BoxOf, typename LeaderOf>
std::vector<bool> place_again(std::size_t count, std::span<const std::size_t> noted, Place&& place,
                              BoxOf&& box_of, LeaderOf&& leader_of) {
  // Each repeated pass follows at least one new give-up, so the loop ends after at most one pass
  // more than there are noted entries. With 1 and 4 noted, 1 is placed while 4 is still waiting
  // and may take 4's spot; if 4 then gives up, the next pass places 1 again with 4 as an obstacle.
  std::vector<bool> given_up(count, false);
  for (bool gave_up_some = !noted.empty(); gave_up_some;) {
    gave_up_some = false;
    std::vector<bool> waiting(count, false);
    for (const std::size_t i : noted) waiting[i] = !given_up[i];
    for (const std::size_t i : noted) {
      if (given_up[i]) continue;
      waiting[i] = false;
      std::vector<PlanBox> boxes;
      std::vector<Segment> leaders;
      for (std::size_t j = 0; j < count; ++j) {
        if (j == i || waiting[j]) continue;
        if (const std::optional<Segment> leader = leader_of(j)) leaders.push_back(*leader);
        if (const std::optional<PlanBox> box = box_of(j)) boxes.push_back(*box);
      }
      // A failed place must leave the entry untouched: it then stays where it last stood, which
      // may be the spot an earlier pass gave it.
      if (!place(i, boxes, leaders)) {
        given_up[i] = true;
        gave_up_some = true;
      }
    }
  }
  return given_up;
}

}  // namespace

PlacedMarks clear_labels_from_handles(const Plan& plan, const PlanDrawing& drawing,
                                      PlacedMarks placed, std::span<const RoomRef> picked) {
  const MarkLayout layout = lay_out_marks(plan, drawing, picked);
  if (layout.handle_boxes.empty()) return placed;
  const std::vector<MarkDrawing> marks = ordered_drawings(plan);
  const std::vector<Entry> entries = entries_in_order(marks, placed);

  std::vector<std::size_t> noted;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].at_fallback() && over_handles(entries[i].box(), layout.handle_boxes)) {
      noted.push_back(i);
    }
  }
  const std::vector<bool> given_up = place_again(
      entries.size(), noted,
      [&](std::size_t i, std::span<const PlanBox> boxes, std::span<const Segment> leaders) {
        const MarkPlacement p = place_mark_line(layout, *entries[i].mark, entries[i].half_width(),
                                                entries[i].half_height(), boxes, leaders, true);
        if (p.how == PlacementHow::none) return false;
        entries[i].move_to(p);
        return true;
      },
      [&](std::size_t j) -> std::optional<PlanBox> {
        // A number at its fallback spot lends no box to the obstacles, though its leader, if it
        // has one, still counts.
        if (entries[j].at_fallback()) return std::nullopt;
        return entries[j].box();
      },
      [&](std::size_t j) { return entries[j].leader(); });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (given_up[i]) entries[i].give_up();
  }
  return placed;
}

std::size_t move_wall_labels_off_handles(const Plan& plan, PlanDrawing& drawing,
                                         std::span<const RoomRef> picked) {
  // With picked given, the layout leaves the wall-length labels out of its own label boxes; they
  // come in through box_of instead. Otherwise a label would be blocked by its own old box.
  const MarkLayout layout = lay_out_marks(plan, drawing, picked);
  if (layout.handle_boxes.empty()) return 0;
  const units::Length m4 = scale_round_up(drawing.num, drawing.den, 4);
  const units::Length m12 = scale_round_up(drawing.num, drawing.den, 12);
  std::vector<PlacedWallLabel>& labels = drawing.wall_labels;
  const auto box_of = [&](std::size_t i) {
    return box_around(labels[i].centre, labels[i].half_width, labels[i].half_height);
  };
  // Gives null when the label's group, room or wall index is out of range. Such a label is never
  // noted or moved but still counts as an obstacle for the others.
  const auto room_of = [&](const PlacedWallLabel& l) -> const PlanRoom* {
    if (l.group >= plan.groups.size() || l.room >= plan.groups[l.group].rooms.size()) {
      return nullptr;
    }
    const PlanRoom& room = plan.groups[l.group].rooms[l.room];
    return l.wall < room.walls.size() ? &room : nullptr;
  };
  std::vector<std::size_t> noted;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (room_of(labels[i]) != nullptr && over_handles(box_of(i), layout.handle_boxes)) {
      noted.push_back(i);
    }
  }
  const std::vector<bool> given_up = place_again(
      labels.size(), noted,
      [&](std::size_t i, std::span<const PlanBox> boxes, std::span<const Segment> leaders) {
        PlacedWallLabel& l = labels[i];
        const PlanRoom& room = *room_of(l);
        const bool is_picked = std::ranges::find(picked, RoomRef{l.group, l.room}) != picked.end();
        const bool far =
            is_picked && !room.locked && !room_keeps_parts(room) && l.wall < room.outline.size();
        const MarkDrawing mark =
            wall_mark_drawing(l.group, l.room, room, room.walls[l.wall], far ? m12 : m4);
        const MarkPlacement p =
            place_mark_line(layout, mark, l.half_width, l.half_height, boxes, leaders, true);
        if (p.how == PlacementHow::none) return false;
        // The drawn item is found by the label's old centre and sizes, so this must run before
        // l.centre changes; otherwise the search would miss it and the text would stay at its old
        // spot.
        for (PlanDrawItem& item : drawing.items) {
          auto* label = std::get_if<LabelItem>(&item);
          if (label != nullptr && label->subject.code == subject_wall_length &&
              label->centre == l.centre && label->half_width == l.half_width &&
              label->half_height == l.half_height) {
            label->centre = p.centre;
            break;
          }
        }
        l.centre = p.centre;
        return true;
      },
      [&](std::size_t j) -> std::optional<PlanBox> { return box_of(j); },
      [](std::size_t) { return std::optional<Segment>{}; });
  // A label moved in one pass and given up in a later one gets the flag and is not counted.
  std::size_t moved = 0;
  for (const std::size_t i : noted) {
    if (given_up[i]) {
      labels[i].flag = 1;
    } else {
      ++moved;
    }
  }
  return moved;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
