#pragma once
// The seam plan fitted to its page: the arrangement of the plan, the page's
// turn and the largest scale at which the plan with its seams drawing fits,
// found pass after pass while the sizes of pieces whose labels found no
// place join the notes (the notes grow, the drawing area shrinks). The
// carpet is laid again for an arranged plan only to draw it; a variant that
// would order another length or number of cuts than the job's layout is
// drawn from the job's own plan and layout, so the paper never changes what
// is cut.
//
// Pure. Threads: any.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/pattern_plan.hpp"
#include "report/pdf/pages/plan_pages.hpp"
#include "report/pdf/pages/seam_page.hpp"
#include "report/pdf/pages/seam_plan_prep.hpp"
#include "solve/solved.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

struct PreparedSeamPlan {
  std::vector<std::string> notes;  // the last pass's, "Sizes" included
  std::vector<LegendEntry> key;
  PageLayout page;  // the chosen way up
  SeamPlanScale scale;
  SeamScaleChoice choice;
  plan::Plan plan;
  layout::CarpetLayout layout;
  SeamPlanDrawing drawing;
  PageOffset offset;
  std::size_t passes = 0;
  std::uint64_t drawings = 0;  // seam drawings made over every pass
};

// Passes stop once this many sizes are listed.
inline constexpr std::size_t seam_sizes_cap = 65;

PreparedSeamPlan prepare_seam_plan(const job::Job& job, const plan::Plan& plan,
                                   const layout::JobCarpetLayout& laid,
                                   std::span<const solve::SolvedFlight> flights,
                                   const PageContext& context,
                                   const std::optional<PatternPlan>& pattern, bool name_carpets,
                                   std::span<const ListedMark> listed);

}  // namespace pages
}  // namespace plyfold::report::pdf
