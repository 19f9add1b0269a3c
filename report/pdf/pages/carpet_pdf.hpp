#pragma once
// The full work order of a job whose carpet layout cuts something: the
// work-order pages with the order summary, the room plan pages, one seam
// plan page, the cut plan pages of every roll in roll order, and the
// measure sheet last when a picture is given; every footer "Page n of T"
// with T counted beforehand and checked after.
//
// Any failure drops everything: the pages drawn, the document, the roll
// plans; only the message comes back, unchanged. Nothing survives a call
// but the `JobPdf`.
//
// Threads: the calling thread draws the document start to finish (the
// page state is per thread, the font store process-wide); it starts no
// thread of its own (laying a plan variant's carpet again may).
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/pdf/pages/cut_plan_plan.hpp"
#include "report/pdf/pages/job_pdf.hpp"
#include "report/roll_summary.hpp"
#include "solve/solved.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// One roll as its cut plan pages see it.
struct RollEntry {
  std::optional<std::string> carpet_name;
  const layout::CarpetLayout* layout = nullptr;  // borrowed from the job's layout
  CarpetRollSummary summary;
};

// The rolls the cut plan pages are drawn from: with fewer than two rolls,
// one for the whole job's layout; else one a roll, in roll order. Carpets
// are named only when `more_than_one` (the plan shows more than one
// product).
std::vector<RollEntry> roll_entries(const layout::JobCarpetLayout& laid, bool more_than_one,
                                    const job::Job& job);

std::vector<RollCutPlan> roll_cut_plans(const std::vector<RollEntry>& entries,
                                        const PageContext& context);

// The scale text of each roll's cut plan, in roll order.
std::vector<std::string> cut_plan_scale_texts(const std::vector<RollCutPlan>& plans);

void push_page_record(std::vector<PageRecord>& records, PageRecord record);

struct WithCarpetInput {
  const job::Job& job;
  const plan::Plan& plan;
  const layout::JobCarpetLayout& layout;  // just made from this plan
  std::span<const solve::SolvedFlight> solver_rooms;
  std::uint8_t plan_labels = 0;
  std::string printed_date;
  std::shared_ptr<const PdfPicture> sheet_picture;  // null: no measure sheet
  std::optional<ShopHeader> shop;
  std::optional<std::string> tokens;  // the built-in design tokens when none
};

// Titled "Plyfold Pro printout <name>", its subject "Work order, Room plan
// (<scales>), Seam plan (<scale>), Cut plan (<scales>)" (", Measure sheet"
// after it with a picture). The JobPdf holds the job summary, the first
// roll's summary and cut plan scale, and the seam drawing with its scale.
std::expected<JobPdf, std::string> job_pdf_with_carpet(const WithCarpetInput& input);

}  // namespace pages
}  // namespace plyfold::report::pdf
