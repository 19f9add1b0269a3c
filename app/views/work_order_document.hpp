#pragma once
// The work order document of the open job, as Print, Save as PDF and the
// Work order view's pages get it: what the job screen holds is copied into
// `WorkOrderInputs` on the interface thread, and the document is made from
// that copy, so the making may run on another thread while the user goes on.
//
// The carpet is laid out once only: the background layout's result goes
// in as `prepared_layout` when it still fits the job; without one the
// document's maker lays out (through the screen's layout function), on
// whatever thread makes the document.
//
// The measure-sheet photo comes from the screen's cache when its file is
// unchanged; a photo that can't be read leaves the sheet page out and says
// so in `sheet_notice`, never stopping the document.
//
// Threads: `work_order_inputs` on the interface thread; building from the
// inputs on any thread (the page state is per thread), one document per
// thread at a time.
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/session/carpet_records.hpp"
#include "app/views/sheet_key.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "report/pdf/pages/job_pdf.hpp"
#include "solve/solved.hpp"

namespace plyfold::app::views {

inline constexpr std::string_view no_plan_reason = "the job doesn't solve, so there's no plan";
inline constexpr std::string_view sheet_advice = "Replace it on the View tab.";

struct WorkOrderInputs {
  bool opened = false;  // the job's file opened and gives a plan
  job::Job job;
  plan::Plan plan;
  std::vector<solve::SolvedFlight> flights;
  std::uint8_t plan_labels = 0;  // 1: wall lengths, else running numbers
  std::string printed_date;
  bool room_plan_only = false;
  job::ResolvedSettings settings;
  std::optional<SheetPageKey> sheet_key;
  std::optional<report::pdf::ShopHeader> shop;
  std::shared_ptr<screen::SheetPictureCache> cache;
  std::optional<layout::JobCarpetLayout> prepared_layout;  // the fitting background run's
  screen::LayOutFunction lay_out;  // used without a prepared layout; the real one when empty
};

struct WorkOrderDocument {
  std::expected<report::pdf::JobPdf, std::string> document;  // or a reason in lower case
  std::optional<std::string> sheet_notice;
};

struct WorkOrderBytes {
  std::expected<std::vector<std::byte>, std::string> bytes;
  std::optional<std::string> sheet_notice;
};

// The shop's details for the paper, each text trimmed, with the logo when
// its picture reads.
report::pdf::ShopHeader shop_details_for_pdf(const screen::JobScreen& screen);

// "The measure sheet is left out of the pages: <name> can't be read now. It
// may have been moved or damaged: Replace it on the View tab."
std::string sheet_left_out_text(const std::string& path);

// Makes the document from its inputs (tests hand in stand-ins).
using WorkOrderBuilder = std::function<WorkOrderDocument(const WorkOrderInputs&)>;

// Everything the document needs, copied from the screen; `printed_date` is
// today's, and the prepared layout the fitting background run's, if any.
WorkOrderInputs work_order_inputs(screen::JobScreen& screen,
                                  const std::optional<SheetPageKey>& key);

// The document, or the reason there is none, with the sheet's notice.
WorkOrderDocument build_work_order_document(const WorkOrderInputs& inputs);
WorkOrderDocument build_work_order_document(screen::JobScreen& screen,
                                            const std::optional<SheetPageKey>& key);

// The finished PDF's bytes alone, or the reason there is none, with the
// sheet's notice.
WorkOrderBytes document_bytes(WorkOrderDocument made);

// A fresh key, then the document's bytes alone.
WorkOrderBytes work_order_pdf_bytes(screen::JobScreen& screen,
                                    const std::optional<std::string>& sheet_unavailable);

}  // namespace plyfold::app::views
