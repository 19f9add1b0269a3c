#pragma once
// The drawing of the PDF room-plan pages: the plan renderer's drawing, then
// the measure sheet's numbers (all at once, or run by run, the longest
// first, when the options' mark_option asks for it, leaving out and
// counting the numbers that stand too close to their neighbour or would
// need too long a leader), and the finished list.
//
// Runs on the thread that builds the PDF; reads the plan and the painter,
// owns what it returns; keeps nothing between calls.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "plan/draw/basics/painter.hpp"
#include "plan/draw/composed/mark_painting.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/draw/figures/mark_runs.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// Where a run's number was placed, as far as keeping it goes.
struct RunNumberPlacement {
  std::optional<Segment> leader;
  std::uint8_t stage = 0;
  bool meets_other_room = false;
};

// Whether the run-by-run pass with option k keeps the number
// (keeps_close_number).
bool run_number_kept(std::uint8_t k, const MarkRunEntry& entry, const RunNumberPlacement& placed,
                     std::int64_t num, std::int64_t den);

PlanDrawing draw_plan_page(const Plan& plan, bool wall_lengths, const PlanPainter& painter,
                           std::int64_t num, std::int64_t den, const PlanDrawOptions& options);

// The same, also telling how many mark layouts it ran.
struct PlanPage {
  PlanDrawing drawing;
  std::size_t mark_layouts = 0;
};
PlanPage draw_plan_page_counted(const Plan& plan, bool wall_lengths, const PlanPainter& painter,
                                std::int64_t num, std::int64_t den, const PlanDrawOptions& options);

}  // namespace composed
}  // namespace plyfold::plan::draw
