// The Quote step's rows of the 60-room job, made from its job summary: the
// quote side builds them on the interface thread whenever the job or the
// settings change, so they must stay well under a millisecond (Release).
// On this machine (Release) the 67 rows take some 19 us.
#include "report/quote_rows.hpp"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/many_rooms_editor.hpp"
#include "layout/trials/rolls.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "report/job_summary.hpp"

namespace {

using namespace plyfold;

void BM_QuoteRowsSixtyRooms(benchmark::State& state) {
  std::optional<plan::PlanEditor> editor = bench::many_rooms_editor(60);
  if (!editor) {
    state.SkipWithError("the 60-room job does not solve");
    return;
  }
  job::Customer customer;
  customer.last_name = "Vantorp";
  customer.first_name = "Ann";
  customer.address = "1 Main St";
  customer.city = "Eden";
  editor->job.customer = customer;
  const plan::Plan plan = plan::edit::plan_for_output(*editor);
  const layout::JobCarpetLayout laid = layout::lay_out_carpets(
      plan, editor->solved.flights, editor->job.layout, plan::editor_settings_in_force(*editor));
  const report::JobSummary summary = report::job_summary(editor->job, plan, laid, "");
  const std::optional<std::string> note =
      "From 60 rooms so far: 2 numbers on the photo aren't in a room yet.";
  for (auto _ : state) {
    std::vector<report::QuoteRow> rows = report::build_quote_rows(editor->job, summary, note);
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] =
      static_cast<double>(report::build_quote_rows(editor->job, summary, note).size());
}
BENCHMARK(BM_QuoteRowsSixtyRooms)->Unit(benchmark::kMicrosecond);

}  // namespace
