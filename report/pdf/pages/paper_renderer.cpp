/*
 * Passes a plan to the shared plan drawing code with the paper painter and repacks the result for
 * the report's pages.
 */
#include "report/pdf/pages/paper_renderer.hpp"

#include "plan/draw/composed/plan_page.hpp"
#include "plan/draw/figures/mark_runs.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

RenderedPlan PlanPageRenderer::draw(const plan::Plan& plan, std::uint8_t plan_labels,
                                    std::int64_t a, std::int64_t b) const {
  // Only a `plan_labels` of exactly 1 passes true; 0, 2 and higher values all pass false.
  plan::draw::PlanDrawing drawing = plan::draw::draw_plan_page(
      plan, plan_labels == 1, painter_, a, b, plan::draw::room_plan_page_options);
  return RenderedPlan{std::move(drawing.items),
                      {drawing.mark_counts[0], drawing.mark_counts[1], drawing.mark_counts[2]}};
}

std::uint64_t PlanPageRenderer::filled_in_number_count(const plan::Plan& plan) const {
  return plan::draw::count_filled_in_numbers(plan);
}

}  // namespace pages
}  // namespace plyfold::report::pdf
