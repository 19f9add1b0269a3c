#pragma once
// The seam plan page painted from its prepared plan: the header with the
// pieces count, the plan under its shaded pieces, seams, lay arrows, seam
// distances, leaders, masks, labels and check marks, the compass, then the
// notes, key, scale and footer.
//
// Paints into the open document and the page state; the document's thread.
#include <cstdint>
#include <expected>
#include <string>

#include "report/pdf/pages/seam_plan_fit.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

struct SeamPlanPageFacts {
  const job::Job& job;
  const layout::CarpetLayout& whole;
  std::string big_title;
  std::string printed_date;
  std::uint64_t page = 1;
  std::uint64_t page_count = 1;
};

// The page's scale as the page's scale block shows it.
Scale seam_page_scale(const SeamPlanScale& scale);

std::expected<PageRecord, std::string> draw_seam_plan_page(const PreparedSeamPlan& prepared,
                                                           PageContext& context,
                                                           PdfDocument& document,
                                                           const SeamPlanPageFacts& facts);

}  // namespace pages
}  // namespace plyfold::report::pdf
