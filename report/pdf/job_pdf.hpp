#pragma once
// Whole documents built on the calling thread: the room plan document (the
// room plan pages, then the measure sheet when a picture is given), and
// the steps every document shares: its description, the page-count check
// and the failure sentences.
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
#include "plan/plan.hpp"
#include "report/job_summary.hpp"
#include "report/pattern_plan.hpp"
#include "report/pdf/page_context.hpp"
#include "report/pdf/plan_pages.hpp"

namespace plyfold::report::pdf {

inline constexpr std::string_view pdf_failure_text =
    "The PDF couldn't be made: a font or drawing in it failed.";
inline constexpr std::string_view edition_name = "Plyfold Pro";

// The finished document as the caller keeps it.
struct JobPdf {
  std::vector<std::byte> bytes;
  std::vector<PageRecord> pages;
  std::vector<plan::draw::DrawList> room_plan_previews;
  ScaleChoice first_scale;
  std::optional<JobSummary> summary;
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

struct RoomPlanPdfInput {
  const job::Job& job;
  const plan::Plan& plan;
  std::uint8_t plan_labels = 0;
  std::string printed_date;
  std::optional<PatternPlan> pattern;
  std::shared_ptr<const PdfPicture> sheet_picture;  // null: no measure sheet
  std::optional<ShopHeader> shop;
};

// The room plan pages from page 1, then the measure sheet; titled
// "Plyfold Pro room plan <name>". No page-count check, as it is written.
std::expected<JobPdf, std::string> room_plan_pdf(const RoomPlanPdfInput& input,
                                                 const PaperPlanRenderer& renderer);

}  // namespace plyfold::report::pdf
