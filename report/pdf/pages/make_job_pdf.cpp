/*
 * Chooses which document to build and gathers what it needs: the carpet layout, the pattern plan
 * and a cleaned shop header. The branches are tried in order and each returns, so the picture and
 * the header can be moved into whichever one is taken.
 */
#include "report/pdf/pages/make_job_pdf.hpp"

#include <algorithm>
#include <optional>

#include "layout/trials/rolls.hpp"
#include "report/pattern_plan.hpp"
#include "report/pdf/pages/carpet_pdf.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

bool shop_header_is_blank(const ShopHeader& header) {
  return header.shop_name.empty() && header.shop_phone.empty() && header.shop_address.empty() &&
         header.shop_web.empty() && header.logo == nullptr;
}

std::expected<JobPdf, std::string> make_job_pdf(
    const job::Job& job, const plan::Plan& plan, std::span<const solve::SolvedFlight> solver_rooms,
    std::uint8_t plan_labels, const std::string& printed_date, std::uint8_t room_plan_only,
    const job::ResolvedSettings& settings, std::shared_ptr<const PdfPicture> sheet_picture,
    std::optional<ShopHeader> shop_header, const layout::JobCarpetLayout* prepared_layout) {
  // After this a present header has at least one text or a logo, so the documents never get an
  // empty one.
  if (shop_header && shop_header_is_blank(*shop_header)) shop_header.reset();
  // Declared outside the branch so that a layout made here lives until the function returns; the
  // reference below and the chosen document's input both point into it.
  std::optional<layout::JobCarpetLayout> own;
  if (prepared_layout == nullptr) {
    own = layout::lay_out_carpets(plan, solver_rooms, job.layout, settings);
  }
  const layout::JobCarpetLayout& laid = prepared_layout ? *prepared_layout : *own;
  PatternPlan pattern = pattern_plan(plan, laid, job.layout);
  if (room_plan_only != 0) {
    return room_plan_pdf(RoomPlanPdfInput{job, plan, plan_labels, printed_date, std::move(pattern),
                                          nullptr, std::move(shop_header), std::nullopt});
  }
  // A room listed in the layout with no pieces does not count: two rooms with 0 and 3 pieces mean
  // carpet, two with 0 and 0 do not.
  const bool cut = std::ranges::any_of(laid.whole.rooms,
                                       [](const layout::LaidRoom& r) { return !r.pieces.empty(); });
  if (cut) {
    return job_pdf_with_carpet(WithCarpetInput{job, plan, laid, solver_rooms, plan_labels,
                                               printed_date, std::move(sheet_picture),
                                               std::move(shop_header), std::nullopt});
  }
  if (!plan.carpet_on || !plan.carpet_off.empty()) {
    return job_pdf_without_carpet(WithoutCarpetInput{job, plan, laid.whole, plan_labels,
                                                     printed_date, std::move(sheet_picture),
                                                     std::move(shop_header), std::nullopt});
  }
  // Reached only with carpet on, none turned off and nothing cut. No pattern is passed here,
  // unlike in the first branch.
  return room_plan_pdf(RoomPlanPdfInput{job, plan, plan_labels, printed_date, std::nullopt,
                                        std::move(sheet_picture), std::move(shop_header),
                                        std::nullopt});
}

}  // namespace pages
}  // namespace plyfold::report::pdf
