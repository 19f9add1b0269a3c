/*
 * Sets a plan's numbers down one after another, so that the box and leader of a number placed
 * beside its wall become obstacles for those after it. Measured numbers go through one shared
 * loop, which may start from results kept from an earlier pass; wall lengths have a loop and a
 * list of placed boxes of their own. Order therefore decides who gets a contested spot, and both
 * passes sort before placing. Placed plan marks hold geometry and indices but no text, so turning
 * them into draw items needs the plan those indices belong to. A separate rule can be handed to
 * the search to refuse single spots.
 */
#include "plan/draw/composed/mark_painting.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/label_spots.hpp"
#include "plan/draw/composed/mark_placement.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/mark_orders.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

// Goes into a plan mark's outcome when the search found no spot. The placed mark itself does not
// carry the stage, only its set_at_fallback flag.
constexpr std::uint8_t fallback_stage = 5;

TextStyle style_of(const MarkDrawing& mark) {
  return {mark.size, mark.flag, mark.italic, mark.style};
}

// The swap comes before scaling because a turned text's width runs up the sheet: one measured 40
// by 10 takes up 10 by 40. The result is in plan units, as the layout's boxes are.
HalfSize measured_half(const PlanPainter& painter, const MarkDrawing& mark, DrawScale scale) {
  DrawSize size = measure_label_text(painter, mark.text, style_of(mark));
  if (mark.turned) std::swap(size.width, size.height);
  return scale_plan_point(size, scale.num, scale.den);
}

// Source 6 follows the sheet's wall-label setting: with wall_label_ink 2 it gives 14, the same ink
// as source 1. Source 0 and values above 6 share ink 13.
std::uint8_t source_ink(std::uint8_t source, std::uint8_t wall_label_ink) {
  switch (source) {
    case 1:
      return 14;
    case 2:
      return 15;
    case 3:
      return 16;
    case 4:
      return 17;
    case 5:
      return 18;
    case 6:
      return static_cast<std::uint8_t>(12 + wall_label_ink);
    default:
      return 13;
  }
}

// Saturating, so a drag near the coordinate limit stops at the limit instead of overflowing.
PlanPoint shifted(PlanPoint p, const std::optional<GroupShift>& shift) {
  if (!shift) return p;
  return {base::saturating_add(p.x, shift->dx), base::saturating_add(p.y, shift->dy)};
}

// The first entry wins when a group is listed twice. No entry means the group's numbers are drawn
// where they were placed.
std::optional<GroupShift> shift_of(std::span<const GroupShift> moved, std::size_t group) {
  for (const GroupShift& s : moved) {
    if (s.group == group) return s;
  }
  return std::nullopt;
}

}  // namespace

// The order is also the order of placing, so it settles which number gets first choice. Marks with
// equal keys keep the order measured_mark_drawings gave them, which keeps the result repeatable.
std::vector<MarkDrawing> ordered_drawings(const Plan& plan) {
  std::vector<MarkDrawing> drawings = measured_mark_drawings(plan);
  stable_sort_small(drawings, [](const MarkDrawing& a, const MarkDrawing& b) {
    return mark_draw_order(mark_order_key(a), mark_order_key(b));
  });
  return drawings;
}

bool mark_owner_order(const PlacedPlanMark& a, const PlacedPlanMark& b) {
  return std::pair(a.group, a.item) < std::pair(b.group, b.item);
}

namespace {

// The numbers of `kept` that later ones keep off: the boxes of those placed
// beside their walls, and their leaders.
void kept_obstacles(const PlacedMarks& kept, std::vector<PlanBox>& boxes,
                    std::vector<Segment>& leaders) {
  for (const PlacedPlanMark& p : kept.plan_marks) {
    if (p.set_at_fallback) continue;
    boxes.push_back(box_around(p.centre, p.half_width, p.half_height));
    if (p.has_leader) leaders.push_back(p.leader);
  }
  for (const PlacedZeroMark& z : kept.zero_marks) {
    if (z.set_at_fallback) continue;
    boxes.push_back(box_around(z.label.centre, z.label.half_width, z.label.half_height));
    if (z.has_leader) leaders.push_back(z.leader);
  }
}

// `out` comes in holding the kept marks, or empty, and goes back with the new ones added.
// Obstacles among the numbers are rebuilt from it once, then extended mark by mark.
PlacedMarks place_into(const Plan& plan, const PlanDrawing& drawing, const PlanPainter& painter,
                       std::span<const MarkDrawing> marks, const AcceptMark& accept,
                       std::optional<std::span<const geom::PlanBox>> extents, PlacedMarks out) {
  MarkLayout layout = lay_out_all_marks(plan, drawing, extents);
  // An empty `accept` leaves the layout's own in place.
  if (accept) layout.accept = accept;
  const DrawScale scale{drawing.num, drawing.den};
  std::vector<PlanBox> boxes;
  std::vector<Segment> leaders;
  kept_obstacles(out, boxes, leaders);
  for (const MarkDrawing& mark : marks) {
    const HalfSize half = measured_half(painter, mark, scale);
    const units::Length hw = half.half_width;
    const units::Length hh = half.half_height;
    MarkPlacement placement = place_mark_off_handles(layout, mark, hw, hh, boxes, leaders);
    const bool fallback = placement.how == PlacementHow::none;
    if (fallback) {
      // `how` stays none here, so has_leader below comes out false and no leader of the failed
      // search is drawn or recorded as an obstacle.
      placement.centre = fallback_label_spot(layout, mark, hw, hh);
      placement.stage = fallback_stage;
      placement.row = 0;
    }
    const bool has_leader = placement.how == PlacementHow::leader;
    if (mark.id_kind == MarkIdKind::plan_mark) {
      // Plan marks alone get an outcome. The row is capped before narrowing: row 300 is stored as
      // 255, where a bare cast would give 44.
      out.outcomes.push_back(
          {mark.group, mark.item, placement.stage,
           static_cast<std::uint8_t>(std::min<std::uint32_t>(placement.row, 255))});
    }
    // The same rule as in kept_obstacles; the two must agree, or a later place_marks_after would
    // see other obstacles than this pass did.
    if (!fallback) {
      boxes.push_back(box_around(placement.centre, hw, hh));
      if (has_leader) leaders.push_back(placement.leader);
    }
    // A zero mark carries its finished label, since add_mark_label_items copies it. A plan mark
    // carries ids only and has its text, style and ink looked up when drawn.
    if (mark.id_kind == MarkIdKind::zero_mark) {
      LabelItem label;
      label.size = mark.size;
      label.flag = mark.flag;
      label.italic = mark.italic;
      label.style = mark.style;
      label.subject.code = subject_zero_mark;
      label.subject.payload[0] = mark.group;
      label.text = mark.text;
      label.centre = placement.centre;
      label.half_width = hw;
      label.half_height = hh;
      label.ink = 12;
      label.turned = mark.turned ? 1 : 0;
      out.zero_marks.push_back({std::move(label), has_leader, placement.leader, mark.group,
                                fallback, placement.handles_ignored});
    } else if (mark.id_kind == MarkIdKind::plan_mark) {
      out.plan_marks.push_back({has_leader, placement.leader, mark.group, mark.item,
                                placement.centre, hw, hh, mark.other_side, fallback,
                                placement.handles_ignored});
    }
  }
  // Sorted only after the loop, because placing needs the caller's order. Kept and new marks end
  // up in one owner order, a kept one first where ids are equal. The outcomes are not sorted
  // along, so match them by group and item, not by index.
  stable_sort_small(out.plan_marks, mark_owner_order);
  return out;
}

}  // namespace

PlacedMarks paint_measured_marks(const Plan& plan, const PlanDrawing& drawing,
                                 const PlanPainter& painter, std::span<const MarkDrawing> marks,
                                 const AcceptMark& accept,
                                 std::optional<std::span<const geom::PlanBox>> extents) {
  return place_into(plan, drawing, painter, marks, accept, extents, {});
}

PlacedMarks place_marks_after(const Plan& plan, const PlanDrawing& drawing,
                              const PlanPainter& painter, std::span<const MarkDrawing> marks,
                              PlacedMarks kept) {
  kept.outcomes.clear();
  PlacedMarks placed = place_into(plan, drawing, painter, marks, {}, std::nullopt, std::move(kept));
  // place_into has recorded outcomes for the new marks only; a list covering part of the result is
  // not handed on.
  placed.outcomes.clear();
  return placed;
}

PlacedMarks measured_marks_without_outcomes(const Plan& plan, const PlanDrawing& drawing,
                                            const PlanPainter& painter) {
  PlacedMarks placed = paint_measured_marks(plan, drawing, painter, ordered_drawings(plan));
  placed.outcomes.clear();
  return placed;
}

PlacedMarks measured_marks_with_results(const Plan& plan, const PlanDrawing& drawing,
                                        const PlanPainter& painter,
                                        std::optional<std::span<const geom::PlanBox>> extents) {
  return paint_measured_marks(plan, drawing, painter, ordered_drawings(plan), {}, extents);
}

PlacedMarks measured_marks_with_accept(const Plan& plan, const PlanDrawing& drawing,
                                       const PlanPainter& painter, const AcceptMark& accept,
                                       std::optional<std::span<const geom::PlanBox>> extents) {
  return paint_measured_marks(plan, drawing, painter, ordered_drawings(plan), accept, extents);
}

void add_mark_label_items(DrawList& list, const Plan& plan, const PlanDrawOptions& options,
                          const PlacedMarks& placed, std::span<const GroupShift> moved) {
  const bool all = options.no_size_floors != 0;
  for (const PlacedPlanMark& p : placed.plan_marks) {
    if (p.set_at_fallback && !all) continue;
    // The placed marks may be older than the plan. One whose indices are out of range is left out
    // together with its leader; otherwise text and ink are those of the mark now at that index.
    if (p.group >= plan.groups.size() || p.item >= plan.groups[p.group].marks.size()) continue;
    const PlanGroup& group = plan.groups[p.group];
    const PlanMarkView view = plan_mark_view(group, group.marks[p.item]);
    const std::optional<GroupShift> shift = shift_of(moved, p.group);
    // The leader goes into the list before its label, and both take the same shift, so they stay
    // joined while the group is dragged.
    if (p.has_leader) {
      list.push_back(
          LineItem{shifted(p.leader.a, shift), shifted(p.leader.b, shift), class_mark_leader, 0});
    }
    LabelItem label;
    label.flag = 1;
    label.italic = view.source == source_filled_in ? 1 : 0;
    label.style = dimension_style;
    // The subject code tells how to read the payload: group, room, item for a room's mark, but
    // group, item for any other. Slot 1 thus has two meanings.
    label.subject.code = view.room ? subject_room_mark : subject_mark;
    label.subject.payload[0] = p.group;
    if (view.room) {
      label.subject.payload[1] = *view.room;
      label.subject.payload[2] = p.item;
    } else {
      label.subject.payload[1] = p.item;
    }
    label.text = std::string(view.text);
    label.centre = shifted(p.centre, shift);
    // Taken as measured: measured_half has already swapped them for a turned mark, so they must
    // not be swapped again.
    label.half_width = p.half_width;
    label.half_height = p.half_height;
    label.ink = source_ink(view.source, options.wall_label_ink);
    label.turned = view.axis == job::Axis::y ? 1 : 0;
    list.push_back(std::move(label));
  }
  for (const PlacedZeroMark& z : placed.zero_marks) {
    if (z.set_at_fallback && !all) continue;
    const std::optional<GroupShift> shift = shift_of(moved, z.group);
    if (z.has_leader) {
      list.push_back(
          LineItem{shifted(z.leader.a, shift), shifted(z.leader.b, shift), class_mark_leader, 0});
    }
    // A copy, so the placed mark keeps its unshifted centre and can be drawn again with another
    // shift.
    LabelItem label = z.label;
    label.centre = shifted(label.centre, shift);
    // place_into gives zero marks ink 12; a sheet with any wall_label_ink other than 0 shows them
    // in 13.
    if (label.ink == 12 && options.wall_label_ink != 0) label.ink = 13;
    list.push_back(std::move(label));
  }
}

std::size_t hidden_label_count(std::span<const PlacedPlanMark> placed) {
  return static_cast<std::size_t>(std::count_if(
      placed.begin(), placed.end(), [](const PlacedPlanMark& p) { return p.set_at_fallback; }));
}

bool keeps_close_number(const CloseNumber& n, DrawScale scale) {
  // The exemptions come first, so the limits below concern only a close number with a leader,
  // under option 3 or above.
  if (n.option < 3 || n.closeness != 2 || n.source_flag || !n.leader) return true;
  // Option 4 alone has conditions to meet; any other value that gets here refuses the spot.
  if (n.option != 4) return false;
  // All three must hold. A leader of exactly the limit found at stage 2 passes; the same leader
  // found at stage 3 does not.
  return segment_length(n.leader) <= scale_round_up(scale.num, scale.den, 9) && n.stage <= 2 &&
         !n.meets_other_room;
}

AcceptMark second_pass_accept(std::uint8_t option, const MarkRunEntry& entry, const Plan& plan,
                              DrawScale scale) {
  // `entry` is copied but the plan is held by reference, so it must outlive the returned function.
  // The answer is worked out from `entry`, whichever group and item the query names, so it suits a
  // run for that one mark.
  return [option, entry, &plan, scale](const MarkPlacementQuery& q) {
    std::optional<std::size_t> room;
    if (entry.group < plan.groups.size() && entry.mark < plan.groups[entry.group].marks.size()) {
      room = plan.groups[entry.group].marks[entry.mark].room_index;
    }
    // Without a room the index 0 is only a filler; the flag before it tells that no room is meant.
    const RoomHit hit = box_meets_rooms(plan, room.has_value(), entry.group, room.value_or(0),
                                        q.centre, q.half_width, q.half_height);
    return keeps_close_number({option, entry.closeness, entry.source_flag, q.leader, q.stage,
                               hit.kind == RoomHitKind::other_room},
                              scale);
  };
}

WallMarkLabels lay_marks_along_walls(const Plan& plan, const PlanDrawing& drawing,
                                     const PlanPainter& painter) {
  const MarkLayout layout = lay_out_all_marks(plan, drawing);
  const DrawScale scale{drawing.num, drawing.den};
  const units::Length m4 = scale_round_up(scale.num, scale.den, 4);
  const units::Length m12 = scale_round_up(scale.num, scale.den, 12);
  struct Entry {
    MarkDrawing mark;
    bool changed = false;
    std::size_t group = 0;
    std::size_t room = 0;
    std::size_t wall = 0;
  };
  std::vector<Entry> entries;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const PlanRoom& room = plan.groups[g].rooms[r];
      for (std::size_t w = 0; w < room.walls.size(); ++w) {
        const PlanWall& wall = room.walls[w];
        // A wall with equal ends has no direction to lay a number along. Walls skipped here are
        // not counted as unplaced.
        if (wall.label.empty() || wall.start == wall.end) continue;
        // No room carries the two markers that would take every wall to 4 units.
        const units::Length offset = w < room.outline.size() ? m12 : m4;
        entries.push_back({wall_mark_drawing(g, r, room, wall, offset), wall.changed, g, r, w});
      }
    }
  }
  // Length here is the sum of both spans: a wall going 3 across and 4 up counts as 7 and comes
  // after a straight one of 6. Ties keep group, room and wall order.
  stable_sort_small(entries, [](const Entry& a, const Entry& b) {
    return manhattan_length(a.mark.from, a.mark.to) < manhattan_length(b.mark.from, b.mark.to);
  });
  WallMarkLabels out;
  std::vector<PlanBox> placed;
  for (Entry& e : entries) {
    // A turned mark's size is not swapped here, and the label built below does not set `turned`
    // either. Change the two together.
    const HalfSize half = scale_plan_point(
        measure_label_text(painter, e.mark.text, style_of(e.mark)), scale.num, scale.den);
    const units::Length hw = half.half_width;
    const units::Length hh = half.half_height;
    bool first_attempt = true;
    std::optional<PlanPoint> centre;
    MarkPlacement p = place_mark_line(layout, e.mark, hw, hh, placed, {}, true);
    if (p.how == PlacementHow::none) {
      first_attempt = false;
      // Overwrites the entry's own offset. For a wall that was at 4 units already, only the
      // handles make this attempt differ from the first.
      e.mark.offset = m4;
      p = place_mark_line(layout, e.mark, hw, hh, placed, {}, false);
    }
    if (p.how != PlacementHow::none) {
      centre = p.centre;
    } else {
      const PlanRoom& room = plan.groups[e.group].rooms[e.room];
      const PlanVector n = unit_direction(e.mark.normal.x, e.mark.normal.y);
      // Half the box's reach along the normal, rounded up, with the direction in 1024ths. For n =
      // (724, 724), hw = 100 and hh = 50 it is (108600 + 1023) / 1024 = 107. The wide type keeps
      // the products from overflowing.
      const i128 j = (static_cast<i128>(base::magnitude(n.x)) * base::magnitude(hw) +
                      static_cast<i128>(base::magnitude(n.y)) * base::magnitude(hh) + 1023) /
                     1024;
      // Adding the box's reach puts its near edge, not its centre, 4 units from the wall's middle,
      // plus wall_shift on a flipped mark.
      const i128 distance = static_cast<i128>(m4) + (e.mark.flipped ? layout.wall_shift : 0) + j;
      const PlanPoint inside{
          base::saturate_to_i64(static_cast<i128>(e.mark.middle.x) + n.x * distance / 1024),
          base::saturate_to_i64(static_cast<i128>(e.mark.middle.y) + n.y * distance / 1024)};
      const PlanBox box = box_around(inside, hw, hh);
      // The whole box must lie in the outline or in a single closet; one lying partly in each does
      // not fit.
      bool fits = box_fits_in_ring(room.outline, box, 0);
      for (const Ring& closet : room.closet_outlines)
        fits = fits || box_fits_in_ring(closet, box, 0);
      const std::vector<Ring> runs = open_floor_runs(room);
      // This last attempt looks at open floor, label boxes with their margins, and lengths already
      // placed, without margin. The layout's lines, handles and wall pieces are not tested.
      const bool clear = fits && !box_touches_rings(runs, box) &&
                         std::none_of(layout.label_boxes.begin(), layout.label_boxes.end(),
                                      [&](const ObstacleBox& o) {
                                        return boxes_overlap(grow_box(o.box, o.margin), box);
                                      }) &&
                         std::none_of(placed.begin(), placed.end(),
                                      [&](const PlanBox& b) { return boxes_overlap(b, box); });
      if (clear) centre = inside;
    }
    // An unplaced length leaves no box behind, so it takes no room from the longer walls still to
    // come.
    if (!centre) {
      ++out.unplaced;
      continue;
    }
    placed.push_back(box_around(*centre, hw, hh));
    // Pushed in step with out.labels, so equal indices mean the same wall; the label's subject
    // gets no ids here. The last field is 0 for the first attempt and 1 for both the second one
    // and the spot inside the room.
    out.wall_labels.push_back({e.group, e.room, e.wall, *centre, hw, hh,
                               static_cast<std::uint8_t>(first_attempt ? 0 : 1)});
    LabelItem label;
    label.size = e.mark.size;
    label.flag = e.mark.flag;
    label.italic = e.mark.italic;
    label.style = e.mark.style;
    label.subject.code = subject_wall_length;
    label.text = e.mark.text;
    label.centre = *centre;
    label.half_width = hw;
    label.half_height = hh;
    label.ink = e.changed ? 18 : 12;
    out.labels.push_back(std::move(label));
  }
  return out;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
