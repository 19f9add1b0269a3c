/*
 * Moves placed numbers that overlap a handle's grown box to new spots, and flags as over_handles
 * those for which no spot is found. Each number is tied to its drawing by an entry that points
 * into the placed marks, so moving an entry edits the result directly. Numbers still to be moved
 * do not block the others, while one that gives up blocks from where it stands, so the placing is
 * repeated until a pass in which none gives up.
 */
#include "plan/draw/handle_clearing.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "plan/draw/box_meets.hpp"
#include "plan/draw/mark_layout.hpp"
#include "plan/draw/mark_placement.hpp"

namespace plyfold::plan::draw {

namespace {

using geom::PlanBox;

// One placed number and the drawing it came from.
struct Entry {
  // Exactly one of plan and zero is set, and every method chooses by plan. The pointers reach into
  // the marks and the placed lists, which must not grow or move while entries are in use.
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

std::vector<Entry> entries_in_order(std::span<const MarkDrawing> marks, PlacedMarks& placed) {
  std::vector<Entry> entries;
  std::size_t next_zero = 0;
  for (const MarkDrawing& mark : marks) {
    if (mark.id_kind == MarkIdKind::zero_mark) {
      // Zero marks are paired by position, the first such drawing with the first placed one, so
      // both lists must keep the same order. Plan marks are found by group and item instead.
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

}  // namespace

PlacedMarks clear_labels_from_handles(const Plan& plan, const PlanDrawing& drawing,
                                      PlacedMarks placed, std::span<const RoomRef> picked) {
  const MarkLayout layout = lay_out_marks(plan, drawing, picked);
  if (layout.handle_boxes.empty()) return placed;
  const std::vector<MarkDrawing> marks = ordered_drawings(plan);
  const std::vector<Entry> entries = entries_in_order(marks, placed);

  std::vector<std::size_t> noted;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A number at its fallback is never moved here, and below its box does not block others,
    // though its leader still does.
    if (entries[i].at_fallback()) continue;
    const PlanBox box = entries[i].box();
    if (std::ranges::any_of(layout.handle_boxes, [&](const ObstacleBox& h) {
          return boxes_overlap(box, grow_box(h.box, h.margin));
        })) {
      noted.push_back(i);
    }
  }
  std::vector<bool> given_up(entries.size(), false);
  // If numbers 1 and 4 are noted, 1 is first placed as though 4 were absent. Should 4 then give
  // up, its box stays as an obstacle and the next pass places 1 again around it. Given-up numbers
  // are never retried, so each further pass needs a new one and the loop ends.
  for (bool gave_up_some = !noted.empty(); gave_up_some;) {
    gave_up_some = false;
    std::vector<bool> waiting(entries.size(), false);
    // Spots found in the last pass are disregarded again until their number's turn comes.
    for (const std::size_t i : noted) waiting[i] = !given_up[i];
    for (const std::size_t i : noted) {
      if (given_up[i]) continue;
      waiting[i] = false;
      std::vector<PlanBox> boxes;
      std::vector<Segment> leaders;
      for (std::size_t j = 0; j < entries.size(); ++j) {
        if (j == i || waiting[j]) continue;
        if (const std::optional<Segment> leader = entries[j].leader()) leaders.push_back(*leader);
        if (!entries[j].at_fallback()) boxes.push_back(entries[j].box());
      }
      // The number keeps its size; only its centre and leader can change.
      const MarkPlacement p = place_mark_line(layout, *entries[i].mark, entries[i].half_width(),
                                              entries[i].half_height(), boxes, leaders, true);
      if (p.how == PlacementHow::none) {
        given_up[i] = true;
        gave_up_some = true;
      } else {
        entries[i].move_to(p);
      }
    }
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (given_up[i]) entries[i].give_up();
  }
  return placed;
}

}  // namespace plyfold::plan::draw
