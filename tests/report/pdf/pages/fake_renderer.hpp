#pragma once
// A stand-in for the plan renderer's paper drawing: each group's box as a
// fill, so the drawing's extent grows with the ratio and with the plan;
// it counts every drawing it makes.
#include <cstdint>
#include <tuple>
#include <vector>

#include "report/pdf/pages/plan_pages.hpp"

namespace plyfold::report::pdf::test {

class CountingRenderer final : public PaperPlanRenderer {
 public:
  RenderedPlan draw(const plan::Plan& plan, std::uint8_t, std::int64_t a,
                    std::int64_t b) const override {
    asked.emplace_back(plan.groups.size(), a, b);
    RenderedPlan r;
    for (const plan::PlanGroup& g : plan.groups) {
      const geom::PlanBox& x = g.bounds;
      r.items.push_back(plan::draw::FillItem{
          {{x.min_x, x.min_y}, {x.max_x, x.min_y}, {x.max_x, x.max_y}, {x.min_x, x.max_y}}, 1, 0});
    }
    r.mark_counts = {1, 0, 2};
    return r;
  }
  std::uint64_t filled_in_number_count(const plan::Plan&) const override { return filled; }
  mutable std::vector<std::tuple<std::size_t, std::int64_t, std::int64_t>> asked;
  std::uint64_t filled = 0;
};

}  // namespace plyfold::report::pdf::test
