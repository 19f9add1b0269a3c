#pragma once
// One page of the work order drawn from its planned order summary: on the
// first page the heading band with the shop's logo and lines, the customer
// column, the check reminder, the asbestos-tile band and the carpet box or
// boxes with their rolls to cut; on later pages a shorter continued
// heading; on every page its share of the planned blocks; on the last the
// installer's notes box and the signature lines; then the frame and
// footer.
//
// A page that fails is abandoned: the document is left mid-page and must
// be dropped. Threads: the document's (the page state is per thread).
#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "report/job_summary.hpp"
#include "report/pdf/doc/page_frame.hpp"
#include "report/pdf/pages/order_page.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

inline constexpr std::string_view check_reminder_text =
    "Check all measurements, products, quantities, seams and cuts before you order material or "
    "cut.";

// The page `page_index` (from 0) of the plan, finished and titled "Work
// order"; the new page's "page size won't do", or the failure sentence
// when the logo or the page does not draw.
std::expected<PageRecord, std::string> work_order_page(PageContext& context, PdfDocument& document,
                                                       const PageHeadingFacts& facts,
                                                       const JobSummary& summary,
                                                       const OrderPagePlan& plan,
                                                       std::size_t page_index,
                                                       std::string_view footer);

// The first page's carpet boxes: one a carpet of a job with several (as
// many as both the plan and the view list), else the single top box; each
// carpet's roll tape under its box.
void draw_carpet_boxes(PaperContext& paper, PdfDocument& page, const JobSummary& summary,
                       const OrderPagePlan& plan);

// The page's two columns from y, then its tables, its job notes and what
// the page cap left off, each 20 lower; gives the y under the lowest. A
// page past the plan's end has none.
float draw_order_blocks(PaperContext& paper, PdfDocument& page, const OrderPagePlan& plan,
                        std::size_t page_index, float y);

}  // namespace pages
}  // namespace plyfold::report::pdf
