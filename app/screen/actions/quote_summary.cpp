#include "app/screen/actions/quote_summary.hpp"

#include <string>

#include "app/screen/actions/carpet_layout.hpp"
#include "layout/trials/rolls.hpp"

namespace plyfold::app::screen {
inline namespace actions {

std::optional<report::JobSummary> job_summary_for_quote(JobScreen& screen) {
  if (!screen.editor) return std::nullopt;
  if (const LayoutRun* run = fitting_layout_run(screen)) {
    // The run's plan is the plan for output: fitting_layout_run compared them.
    return report::job_summary(screen.editor->job, run->inputs.plan, run->result, "");
  }
  update_carpet_layout(screen);
  return std::nullopt;
}

std::vector<report::QuoteRow> quote_rows_for_job(const plan::PlanEditor& editor,
                                                 const report::JobSummary& summary) {
  // The carpet rows' reservation is the reader's note of numbers on the
  // photo not placed yet; the rows carry none until that note is worded.
  const std::optional<std::string> note;
  return report::build_quote_rows(editor.job, summary, note);
}

std::vector<report::QuoteRow> quote_rows_without_layout(const plan::PlanEditor& editor) {
  const LayoutInputs inputs = layout_inputs_now(editor);
  layout::JobCarpetLayout not_laid;
  not_laid.rolls =
      layout::carpet_rolls_not_laid(inputs.plan, inputs.flights, inputs.layout, inputs.settings);
  not_laid.whole = layout::join_layouts(not_laid.rolls);
  not_laid.whole.rules.settings = inputs.settings;
  const report::JobSummary summary =
      report::job_summary_not_laid(editor.job, inputs.plan, not_laid);
  return report::quote_rows_needing_no_layout(editor.job, summary, not_laid.rolls);
}

}  // namespace actions
}  // namespace plyfold::app::screen
