#pragma once
// What the Quote step's rows are made from: the job summary of the
// background carpet layout when it still fits the job, and the rows built
// from it. The quote never lays the carpet out itself: while no run fits,
// it asks the background layout for one and gets no summary; its caller
// keeps its last rows meanwhile and shows them as updating.
//
// Interface thread only (it reads and may start the job screen's layout).
#include <optional>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "plan/rebuild/editor.hpp"
#include "report/job_summary.hpp"
#include "report/quote_rows.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The summary of the job, its plan for output and the applied run's
// layout, when that run still fits (fitting_layout_run); otherwise brings
// the background layout along (update_carpet_layout) and gives none.
std::optional<report::JobSummary> job_summary_for_quote(JobScreen& screen);

// The quote rows of the editor's job and that summary.
std::vector<report::QuoteRow> quote_rows_for_job(const plan::PlanEditor& editor,
                                                 const report::JobSummary& summary);

// The rows of the plan as it is when its carpet couldn't be laid out:
// every row that needs no layout, and the carpet's groups with nothing
// laid (report::quote_rows_needing_no_layout).
std::vector<report::QuoteRow> quote_rows_without_layout(const plan::PlanEditor& editor);

}  // namespace actions
}  // namespace plyfold::app::screen
