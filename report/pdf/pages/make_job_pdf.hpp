#pragma once
// The one door into the printout: the print step, Save as PDF and the work
// order preview call `make_job_pdf` with the open job, the plan to print
// and the user's choices, and get the finished document or one sentence
// saying why there is none.
//
// It drops a blank shop header, lays the job's carpet out again from the
// plan being printed (the layout's table of known layouts makes a repeat
// cheap) unless the caller hands in a layout already made from that very
// plan, flights, job layout and settings (`prepared_layout`), builds the pattern plan and hands the
// work to exactly one of three documents, first rule that holds:
//   1. "Room plan only" chosen: the room plan pages alone, no measure
//      sheet even when a picture is given;
//   2. some room of the whole job's layout has a piece cut from the roll:
//      the work order with carpet;
//   3. the carpet switch off, or some room's carpet turned off: the work
//      order without carpet;
//   4. otherwise: the room plan pages, then the measure sheet when given.
//
// What it never does: add a message of its own (every message is the
// chosen document's, unchanged), keep anything after it returns, or start
// a thread (the layout may use workers and waits for them).
//
// Threads: any one thread, start to finish; two documents may be built at
// once on two threads.
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/pdf/pages/job_pdf.hpp"
#include "solve/solved.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// No name, no phone, address or web text, and no logo.
bool shop_header_is_blank(const ShopHeader& header);

// `printed_date` is "YYYY-MM-DD" (with " UTC" after it when the offset
// was not to be had); `room_plan_only` non-zero for "Room plan only";
// `sheet_picture` null when no measure sheet is asked for;
// `prepared_layout`, when given, is taken as the layout of exactly these
// inputs and nothing is laid out.
std::expected<JobPdf, std::string> make_job_pdf(
    const job::Job& job, const plan::Plan& plan, std::span<const solve::SolvedFlight> solver_rooms,
    std::uint8_t plan_labels, const std::string& printed_date, std::uint8_t room_plan_only,
    const job::ResolvedSettings& settings, std::shared_ptr<const PdfPicture> sheet_picture,
    std::optional<ShopHeader> shop_header,
    const layout::JobCarpetLayout* prepared_layout = nullptr);

}  // namespace pages
}  // namespace plyfold::report::pdf
