/*
 * Adds the measured numbers and the joists to the plan renderer's drawing and finishes the list.
 * The numbers come from one layout of all marks or, with mark_option set, from a fresh layout for
 * each run tried, where a kept number joins the list before the next run is laid out, so the order
 * of runs decides which numbers win. The list is the shared state: furniture words are redone once
 * the numbers stand, and finishing comes last, over all that was added.
 */
#include "plan/draw/composed/plan_page.hpp"

#include <algorithm>
#include <array>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/draw/composed/mark_layout.hpp"
#include "plan/draw/figures/finish.hpp"
#include "plan/draw/figures/mark_drawing.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using geom::PlanBox;

// The pointer leads into the layout's own vector, so it lasts only until that layout is replaced
// or destroyed. Null means the layout has no entry for the mark.
const PlacedPlanMark* placed_mark(const PlacedMarks& placed, std::size_t group, std::size_t item) {
  for (const PlacedPlanMark& p : placed.plan_marks) {
    if (p.group == group && p.item == item) return &p;
  }
  return nullptr;
}

// A mark without an outcome also gives 0, so the answer alone doesn't tell stage 0 from no record.
std::uint8_t stage_of(const PlacedMarks& placed, std::size_t group, std::size_t item) {
  for (const MarkOutcome& o : placed.outcomes) {
    if (o.group == group && o.item == item) return o.stage;
  }
  return 0;
}

// The entry's indices are used unchecked, so the plan needs the same groups and marks, in the same
// order, as the one the runs came from. A mark without a room passes room 0 as a mere filler
// beside a false flag.
RunNumberPlacement placement_of(const Plan& plan, const MarkRunEntry& entry,
                                const PlacedMarks& placed, const PlacedPlanMark& p) {
  RunNumberPlacement r;
  if (p.has_leader) r.leader = p.leader;
  r.stage = stage_of(placed, entry.group, entry.mark);
  const std::optional<std::size_t> room = plan.groups[entry.group].marks[entry.mark].room_index;
  r.meets_other_room = box_meets_rooms(plan, room.has_value(), entry.group, room.value_or(0),
                                       p.centre, p.half_width, p.half_height)
                           .kind == RoomHitKind::other_room;
  return r;
}

// Whether a shown number would stand on a label already drawn, or lead
// across another number.
bool covers_a_label(const DrawList& list, const PlacedPlanMark& p, units::Length margin) {
  // The margin widens only the box test; the leader is tested against the labels' bare boxes.
  // Furniture words are passed over below because they are worked out again after the numbers.
  const PlanBox box = grow_box(box_around(p.centre, p.half_width, p.half_height), margin);
  for (const PlanDrawItem& item : list) {
    const auto* label = std::get_if<LabelItem>(&item);
    if (!label || label->text.empty() || label->subject.code == subject_furniture) continue;
    const PlanBox other = box_around(label->centre, label->half_width, label->half_height);
    if (boxes_overlap(other, box)) return true;
    if (p.has_leader && label->subject.code <= subject_zero_mark &&
        segment_meets_box(other, p.leader.a, p.leader.b)) {
      return true;
    }
  }
  return false;
}

// The furniture words worked out again against the list as it now stands,
// so that they keep off the numbers.
void place_furniture_words_again(PlanDrawing& drawing, const Plan& plan,
                                 const PlanPainter& painter) {
  const auto is_furniture_words = [](const PlanDrawItem& item) {
    const auto* label = std::get_if<LabelItem>(&item);
    return label && label->subject.code == subject_furniture;
  };
  // With no furniture words on the list nothing is tried, so pieces that the plan drawing left
  // without words don't gain any here.
  if (std::none_of(drawing.items.begin(), drawing.items.end(), is_furniture_words)) return;
  // The old words go first: left on the list they would push each piece's
  // new words off their own old spot.
  std::erase_if(drawing.items, is_furniture_words);
  DrawList words = furniture_labels(
      plan, DrawContext{painter, drawing.num, drawing.den, drawing.options}, drawing.items, {}, {});
  for (PlanDrawItem& item : words) drawing.items.push_back(std::move(item));
}

}  // namespace

bool run_number_kept(std::uint8_t k, const MarkRunEntry& entry, const RunNumberPlacement& placed,
                     std::int64_t num, std::int64_t den) {
  return keeps_close_number(
      {k, entry.closeness, entry.source_flag, placed.leader, placed.stage, placed.meets_other_room},
      DrawScale{num, den});
}

PlanPage draw_plan_page_counted(const Plan& plan, bool wall_lengths, const PlanPainter& painter,
                                std::int64_t num, std::int64_t den,
                                const PlanDrawOptions& options) {
  PlanPage page{draw_plan(plan, wall_lengths, painter, num, den, options), 0};
  PlanDrawing& drawing = page.drawing;
  const DrawScale scale{num, den};
  if (!wall_lengths) {
    // This local keeps the changed plan alive for the reference below; it stays empty when the
    // marks are taken from the plan as it is.
    const Plan hiding = options.marks_from_plan != 0 ? Plan{} : plan_hiding_filled_in_numbers(plan);
    const Plan& marks_plan = options.marks_from_plan != 0 ? plan : hiding;
    const PlacedMarks placed = measured_marks_without_outcomes(marks_plan, drawing, painter);
    // Counts this layout, one per run tried and one per second pass: 10 runs tried with 2 second
    // passes give 13.
    ++page.mark_layouts;
    if (!options.mark_option) {
      add_mark_label_items(drawing.items, marks_plan, options, placed);
    } else {
      const std::uint8_t k = *options.mark_option;
      // The zero marks of the first layout go on the list before any run, so the run numbers are
      // checked against them. That layout's other numbers are dropped, as each run is laid out
      // anew.
      add_mark_label_items(drawing.items, marks_plan, options, {{}, placed.zero_marks, {}});
      // Marks are hidden in a copy and not erased, since the run entries find them by index.
      // Showing one at a time makes each layout place just that run's number.
      Plan copy = marks_plan;
      for (PlanGroup& group : copy.groups) {
        group.start_hidden = true;
        group.start_marks.clear();
        for (PlanMark& mark : group.marks) set_mark_hidden(mark, true);
      }
      std::array<std::uint64_t, 3> left_out{};
      std::uint64_t flags = 0;
      // A number is counted by closeness, with values above 2 counted as 2, and once more under
      // flags when source_flag is set, so the counts can add up to more than the numbers left out.
      const auto leave_out = [&](const MarkRunEntry& e) {
        ++left_out[std::min<std::size_t>(e.closeness, 2)];
        flags += e.source_flag ? 1 : 0;
      };
      const units::Length margin = scale_round_up(num, den, 5);
      // The page drawing only gains numbers between the layouts: its wall
      // pieces are worked out once and kept up to date.
      WallPieceExtents extents(drawing.items);
      for (const MarkRunEntry& entry : mark_runs(marks_plan, options.marks_from_plan != 0)) {
        // Option 1 tries only closeness 0, option 2 all but closeness 2, and other options try
        // every run; the room-plan pages use 4.
        const bool taken = k == 1 ? entry.closeness == 0 : k == 2 ? entry.closeness != 2 : true;
        if (!taken) {
          leave_out(entry);
          continue;
        }
        PlanMark& mark = copy.groups[entry.group].marks[entry.mark];
        set_mark_hidden(mark, false);
        extents.update(drawing.items);
        PlacedMarks laid = measured_marks_with_results(copy, drawing, painter, extents.boxes());
        ++page.mark_layouts;
        const PlacedPlanMark* p = placed_mark(laid, entry.group, entry.mark);
        std::optional<RunNumberPlacement> where;
        if (p) where = placement_of(copy, entry, laid, *p);
        // Only option 4 gets a second layout, and only for a closeness 2 number without
        // source_flag that found a regular spot but failed the keep test. The new layout is given
        // an accept rule to choose its spot by.
        if (k == 4 && entry.closeness == 2 && !entry.source_flag && p && !p->set_at_fallback &&
            !run_number_kept(k, entry, *where, num, den)) {
          laid = measured_marks_with_accept(
              copy, drawing, painter, second_pass_accept(k, entry, copy, scale), extents.boxes());
          ++page.mark_layouts;
          // The assignment replaced the vector that p led into, so the mark is looked up again and
          // its placement worked out afresh.
          p = placed_mark(laid, entry.group, entry.mark);
          where.reset();
          if (p) where = placement_of(copy, entry, laid, *p);
        }
        set_mark_hidden(mark, true);
        // The null test must stay first: where is empty exactly when p is null, and the keep test
        // reads it.
        const bool shown = p && !p->set_at_fallback &&
                           run_number_kept(k, entry, *where, num, den) &&
                           !covers_a_label(drawing.items, *p, margin);
        if (!shown) {
          leave_out(entry);
          continue;
        }
        add_mark_label_items(drawing.items, copy, options, {{*p}, {}, {}});
      }
      const auto zero_fallbacks = static_cast<std::uint64_t>(
          std::count_if(placed.zero_marks.begin(), placed.zero_marks.end(),
                        [](const PlacedZeroMark& z) { return z.set_at_fallback; }));
      // The order is fixed: left out at closeness 0, 1 and 2, then zero marks set at the fallback
      // spot, then left-out numbers with source_flag.
      drawing.mark_counts = {left_out[0], left_out[1], left_out[2], zero_fallbacks, flags};
    }
    // A wall-lengths page adds no numbers, so its furniture words stay
    // where the plan drawing put them.
    place_furniture_words_again(drawing, plan, painter);
  }
  paint_joists(drawing, plan, painter);
  finish_draw_list(drawing.items, scale);
  return page;
}

PlanDrawing draw_plan_page(const Plan& plan, bool wall_lengths, const PlanPainter& painter,
                           std::int64_t num, std::int64_t den, const PlanDrawOptions& options) {
  return draw_plan_page_counted(plan, wall_lengths, painter, num, den, options).drawing;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
