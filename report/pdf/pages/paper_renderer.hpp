#pragma once
// The room plan pages' renderer: the plan renderer's page drawing with the
// fixed room-plan options, its labels measured by the paper painter of the
// document's fonts.
//
// Borrows the paper context, which must outlive it. Threads: the
// document's.
#include "report/pdf/pages/plan_pages.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

class PlanPageRenderer final : public PaperPlanRenderer {
 public:
  explicit PlanPageRenderer(const PaperContext& paper) : painter_(paper) {}
  RenderedPlan draw(const plan::Plan& plan, std::uint8_t plan_labels, std::int64_t a,
                    std::int64_t b) const override;
  std::uint64_t filled_in_number_count(const plan::Plan& plan) const override;

 private:
  PaperPlanPainter painter_;
};

}  // namespace pages
}  // namespace plyfold::report::pdf
