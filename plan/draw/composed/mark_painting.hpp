#pragma once
// The passes that place the plan's numbers one after another with the
// painter's text sizes, each number keeping clear of those placed before
// it: the measured-number pass (plan marks and start-point zeros) and the
// wall-length pass that lays the walls' lengths along them as marks. Their
// results become draw items through add_mark_label_items.
//
// Runs on the caller's thread; reads the plan and the painter, owns what it
// returns. Sorts are stable (stable_sort_small).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/composed/mark_layout.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/draw/figures/mark_drawing.hpp"
#include "plan/draw/figures/mark_runs.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// A placed number's box with its mark's ids: what later numbers keep off.
struct PlacedMarkBox {
  geom::PlanBox box;
  MarkIdKind id_kind = MarkIdKind::plan_mark;
  std::size_t group = 0;
  std::size_t item = 0;

  friend bool operator==(const PlacedMarkBox&, const PlacedMarkBox&) = default;
};

struct PlacedPlanMark {
  bool has_leader = false;
  Segment leader;
  std::size_t group = 0;
  std::size_t item = 0;
  geom::PlanPoint centre;
  units::Length half_width = 0;
  units::Length half_height = 0;
  bool other_side = false;
  bool set_at_fallback = false;
  bool over_handles = false;  // placed with the handles not counted

  friend bool operator==(const PlacedPlanMark&, const PlacedPlanMark&) = default;
};

struct PlacedZeroMark {
  LabelItem label;
  bool has_leader = false;
  Segment leader;
  std::size_t group = 0;
  bool set_at_fallback = false;
  bool over_handles = false;

  friend bool operator==(const PlacedZeroMark&, const PlacedZeroMark&) = default;
};

struct PlacedMarks {
  std::vector<PlacedPlanMark> plan_marks;  // by group, then item
  std::vector<PlacedZeroMark> zero_marks;  // in placing order
  std::vector<MarkOutcome> outcomes;       // one per plan mark, in placing order

  friend bool operator==(const PlacedMarks&, const PlacedMarks&) = default;
};

// Places the marks in the given order against a layout of the drawing
// (with `accept` when given): measured with the painter (turned marks
// swapped), placed off handles when possible, else set at the fallback
// spot (stage 5), which blocks no later number.
// `extents`, when given, are the drawing's wall-piece boxes worked out
// already.
PlacedMarks paint_measured_marks(
    const Plan& plan, const PlanDrawing& drawing, const PlanPainter& painter,
    std::span<const MarkDrawing> marks, const AcceptMark& accept = {},
    std::optional<std::span<const geom::PlanBox>> extents = std::nullopt);

// Places the marks after those of `kept`, which come first in the result
// as they were and are obstacles to the new ones (each placed beside its
// wall with its box, each leader with its line; one at its fallback spot
// blocks nothing). Outcomes are not kept. One section's numbers laid out
// again this way leave every other section's where they were.
PlacedMarks place_marks_after(const Plan& plan, const PlanDrawing& drawing,
                              const PlanPainter& painter, std::span<const MarkDrawing> marks,
                              PlacedMarks kept);

// The order placed numbers are kept in: by group, then by the mark's index
// in its group, both unsigned. For a stable sort.
bool mark_owner_order(const PlacedPlanMark& a, const PlacedPlanMark& b);

// measured_mark_drawings of the plan in mark_order_key order.
std::vector<MarkDrawing> ordered_drawings(const Plan& plan);

// measured_mark_drawings of the plan in mark_order_key order, painted; the
// three forms the renderer uses.
PlacedMarks measured_marks_without_outcomes(const Plan& plan, const PlanDrawing& drawing,
                                            const PlanPainter& painter);
PlacedMarks measured_marks_with_results(
    const Plan& plan, const PlanDrawing& drawing, const PlanPainter& painter,
    std::optional<std::span<const geom::PlanBox>> extents = std::nullopt);
PlacedMarks measured_marks_with_accept(
    const Plan& plan, const PlanDrawing& drawing, const PlanPainter& painter,
    const AcceptMark& accept, std::optional<std::span<const geom::PlanBox>> extents = std::nullopt);

// A group being dragged: its numbers are drawn moved with it.
struct GroupShift {
  std::size_t group = 0;
  units::Length dx = 0;
  units::Length dy = 0;
};

// Appends the leaders (class 11) and labels of the placed numbers not set
// at their fallback spot (all of them with no_size_floors): plan marks inked
// by their source (1 to 5 as 14 to 18, counted as 12 + wall_label_ink, the
// sheet's as 13), then the zero marks in their own ink.
void add_mark_label_items(DrawList& list, const Plan& plan, const PlanDrawOptions& options,
                          const PlacedMarks& placed, std::span<const GroupShift> moved = {});

// How many placed plan marks were set at the fallback spot.
std::size_t hidden_label_count(std::span<const PlacedPlanMark> placed);

// The rule the paper's second number pass keeps close numbers by: with
// option k below 3, a number not close to its run neighbour (closeness 2),
// one of another source, or one without a leader is always kept; k = 3
// keeps no other; k = 4 keeps one whose leader is at most 9 units long,
// found at stage 2 or earlier, whose box runs into no other room.
struct CloseNumber {
  std::uint8_t option = 0;
  std::uint8_t closeness = 0;
  bool source_flag = false;
  std::optional<Segment> leader;
  std::uint8_t stage = 0;
  bool meets_other_room = false;
};
bool keeps_close_number(const CloseNumber& number, DrawScale scale);

// The accept question of the second pass for one run entry.
AcceptMark second_pass_accept(std::uint8_t option, const MarkRunEntry& entry, const Plan& plan,
                              DrawScale scale);

// The wall-length pass: every wall with a length text and two distinct
// ends as a mark (12 units off an outline wall, 4 off others), shortest
// wall first; placed with handles counted, then 4 units off without them,
// then inside the room; unplaced walls counted.
struct WallMarkLabels {
  std::vector<LabelItem> labels;
  std::vector<PlacedWallLabel> wall_labels;
  std::uint64_t unplaced = 0;
};
WallMarkLabels lay_marks_along_walls(const Plan& plan, const PlanDrawing& drawing,
                                     const PlanPainter& painter);

}  // namespace composed
}  // namespace plyfold::plan::draw
