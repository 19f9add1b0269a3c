#pragma once
// Whole documents built on the calling thread: the work order of a job
// without laid carpet (the work-order pages, the room plan pages, then the
// measure sheet when a picture is given), the room plan document (the room
// plan pages, then the measure sheet), and the steps every document
// shares: its description, the page-count check and the failure
// sentences.
//
// Any failure drops everything: the pages drawn so far and the open
// document are discarded and only the message comes back, unchanged.
// Nothing survives a call but the `JobPdf`.
//
// Threads: the calling thread, which must draw a document from start to
// finish (the page state is per thread).
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/job_summary.hpp"
#include "report/pattern_plan.hpp"
#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/pdf_writer.hpp"
#include "report/pdf/doc/scale_search.hpp"
#include "report/pdf/pages/plan_pages.hpp"
#include "report/pdf/pages/seam_page.hpp"
#include "report/roll_summary.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

inline constexpr std::string_view edition_name = "Plyfold Pro";

// The finished document as the caller keeps it.
struct JobPdf {
  std::vector<std::byte> bytes;
  std::vector<PageRecord> pages;
  std::vector<plan::draw::DrawList> room_plan_previews;
  ScaleChoice first_scale;
  std::optional<JobSummary> summary;
  // The document with carpet only:
  std::optional<CarpetRollSummary> first_roll_summary;
  std::optional<Scale> first_cut_plan_scale;
  std::optional<SeamPlanDrawing> seam_drawing;
  std::optional<SeamPlanScale> seam_scale;
  // How much drawing the document took: the room plan drawings the plan
  // renderer made while the pages' scales were searched, and the seam
  // plan drawings (none without carpet).
  std::uint64_t plan_drawings = 0;
  std::uint64_t seam_drawings = 0;
};

struct DocumentDescription {
  std::string title;
  std::string subject;
  std::string creator;
  std::string producer;
  bool operator==(const DocumentDescription&) const = default;
};

// Title "<edition><between><job name>", the subject given, creator the
// copyright line of the printed date, producer the writer's (pdf_producer).
DocumentDescription document_description(std::string_view between, std::string_view job_name,
                                         std::string subject, std::string_view printed_date);

// "The PDF came out wrong (<drawn> pages drawn, <counted> counted). Try
// Room plan only."
std::string page_count_message(std::size_t drawn, std::size_t counted);

// The scale caption of each room plan page, in page order.
std::vector<std::string> page_scale_texts(const std::vector<PlanPageSpec>& pages);

// The description set and the file finished (the writer puts in our
// producer): the bytes, or `pdf_failure_text`.
std::expected<std::vector<std::byte>, std::string> finish_document(
    PdfDocument& document, const DocumentDescription& description);

// The pages of a work order as the builder draws them, in order: the
// work-order pages, the room plan pages, the carpet's pages (the seam plan
// and the cut plans) when there are any, then the measure sheet when there
// is one. Each says beforehand how many pages it will draw.
class DocumentPages {
 public:
  virtual ~DocumentPages() = default;
  virtual std::size_t work_order_count() const = 0;
  virtual std::size_t room_plan_count() const = 0;
  virtual bool has_sheet() const = 0;
  virtual std::expected<PageRecord, std::string> work_order(PageContext& context,
                                                            PdfDocument& document,
                                                            std::size_t index,
                                                            std::string_view footer) = 0;
  virtual std::expected<std::vector<PageRecord>, std::string> room_plans(PageContext& context,
                                                                         PdfDocument& document,
                                                                         std::uint64_t first,
                                                                         std::uint64_t total) = 0;
  virtual std::expected<PageRecord, std::string> sheet(PageContext& context, PdfDocument& document,
                                                       std::uint64_t total,
                                                       std::string_view footer) = 0;
  virtual std::size_t carpet_count() const { return 0; }
  virtual std::expected<std::vector<PageRecord>, std::string> carpet_pages(PageContext&,
                                                                           PdfDocument&,
                                                                           std::uint64_t,
                                                                           std::uint64_t) {
    return {};
  }
};

// Every page drawn in order, each footer "Page <n> of <T>" with T the
// pages announced; the first page that fails gives its message, and pages
// drawn that differ from T give `page_count_message`.
std::expected<std::vector<PageRecord>, std::string> draw_document_pages(PageContext& context,
                                                                        PdfDocument& document,
                                                                        DocumentPages& pages);

// What every document starts from: its context, its job name and its room
// plan pages; or the theme's or the fonts' message.
struct PreparedDocument {
  PageContext context;
  std::string name;
  std::vector<PlanPageSpec> specs;
  std::uint64_t plan_drawings = 0;  // made by the renderer for `specs`
};
std::expected<PreparedDocument, std::string> prepare_document(
    const job::Job& job, const plan::Plan& plan, const std::optional<std::string>& tokens,
    const std::string& printed_date, const std::optional<ShopHeader>& shop,
    std::uint8_t plan_labels, const std::optional<PatternPlan>& pattern,
    const PaperPlanRenderer* renderer);

// The document finished with its description: the JobPdf of its pages and
// the prepared room plan pages (handed over) with their drawing count, or
// `pdf_failure_text`.
std::expected<JobPdf, std::string> finished_pdf(PdfDocument& document,
                                                const DocumentDescription& description,
                                                std::vector<PageRecord> pages,
                                                PreparedDocument& prepared);

struct WithoutCarpetInput {
  const job::Job& job;
  const plan::Plan& plan;
  const layout::CarpetLayout& layout;  // the whole job's, just made
  std::uint8_t plan_labels = 0;
  std::string printed_date;
  std::shared_ptr<const PdfPicture> sheet_picture;  // null: no measure sheet
  std::optional<ShopHeader> shop;
  std::optional<std::string> tokens;  // the built-in design tokens when none
};

// The work order of a job whose layout cuts nothing: titled "Plyfold Pro
// printout <name>", its subject "Work order, Room plan (<scales>), no
// carpet" (", Measure sheet" after it with a picture); the page-count
// check holds. The JobPdf keeps the job summary.
std::expected<JobPdf, std::string> job_pdf_without_carpet(const WithoutCarpetInput& input);
std::expected<JobPdf, std::string> job_pdf_without_carpet(const WithoutCarpetInput& input,
                                                          const PaperPlanRenderer& renderer);

struct RoomPlanPdfInput {
  const job::Job& job;
  const plan::Plan& plan;
  std::uint8_t plan_labels = 0;
  std::string printed_date;
  std::optional<PatternPlan> pattern;
  std::shared_ptr<const PdfPicture> sheet_picture;  // null: no measure sheet
  std::optional<ShopHeader> shop;
  std::optional<std::string> tokens;  // the built-in design tokens when none
};

// The room plan pages from page 1, then the measure sheet; titled
// "Plyfold Pro room plan <name>". No page-count check, as it is written.
std::expected<JobPdf, std::string> room_plan_pdf(const RoomPlanPdfInput& input);
std::expected<JobPdf, std::string> room_plan_pdf(const RoomPlanPdfInput& input,
                                                 const PaperPlanRenderer& renderer);

}  // namespace pages
}  // namespace plyfold::report::pdf
