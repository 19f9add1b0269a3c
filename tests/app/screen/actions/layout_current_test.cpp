// Whether a laid-out carpet is still the job's: the inputs it was made
// from against the job as it is now, with no tolerance anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/screen/actions/carpet_layout.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/edit/shapes/room_naming.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::screen {
namespace {

// Builds an editor from the job, records its layout inputs, applies the change, then asks whether
// the recorded inputs still match. The plan handed over is worked out after the change, so the
// answer compares old inputs with the new job.
bool current_after(const std::function<void(plan::PlanEditor&)>& change,
                   job::Job start = plan::editor_fixtures::open_job()) {
  plan::PlanEditor editor = plan::editor_fixtures::open_editor(std::move(start));
  // This must come before the change. Inputs recorded after it would match the changed job, and no
  // row could come out stale.
  const LayoutInputs recorded = layout_inputs_now(editor);
  change(editor);
  return layout_result_is_current(recorded, plan::edit::plan_for_output(editor), editor);
}

job::Job job_with_layout() {
  job::Job job = plan::editor_fixtures::open_job();
  job::Layout layout;
  layout.roll = "12'0";
  job.layout = layout;
  return job;
}

TEST(LayoutResultIsCurrent, AnyChangedInputMakesItStale) {
  struct Row {
    const char* what;
    std::function<void(plan::PlanEditor&)> change;
    bool current;
    // Rows that leave this out start from the plain fixture job. The rows that write to or reset
    // an existing layout pass job_with_layout() instead, since j.layout->gap needs a layout to be
    // there.
    job::Job start = plan::editor_fixtures::open_job();
  };
  const auto set_job = [](plan::PlanEditor& e, const std::function<void(job::Job&)>& edit) {
    plan::edit_job_with_undo(e, std::nullopt, edit);
  };
  const Row rows[] = {
      {"nothing changed", [](plan::PlanEditor&) {}, true},
      {"a notes change",
       [&](plan::PlanEditor& e) {
         // Notes are the one edit here that must leave the layout current: they are part of the
         // job but not of its inputs.
         set_job(e, [](job::Job& j) { j.notes = std::vector<std::string>{"Dog"}; });
       },
       true},
      {"a room renamed",
       [](plan::PlanEditor& e) { ASSERT_TRUE(plan::edit::rename_room(e, "D1", "Den 2")); }, false},
      {"the job's cut step",
       [&](plan::PlanEditor& e) {
         set_job(e, [](job::Job& j) {
           // Makes sure settings exist before cut_step is written through them, and keeps the ones
           // already there.
           j.settings = j.settings.value_or(job::Settings{});
           j.settings->cut_step = 24;
         });
       },
       false},
      {"the layout's gap",
       [&](plan::PlanEditor& e) { set_job(e, [](job::Job& j) { j.layout->gap = true; }); }, false,
       job_with_layout()},
      {"the layout removed",
       [&](plan::PlanEditor& e) { set_job(e, [](job::Job& j) { j.layout.reset(); }); }, false,
       job_with_layout()},
      {"a layout added",
       [&](plan::PlanEditor& e) {
         set_job(e, [](job::Job& j) { j.layout = job_with_layout().layout; });
       },
       false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(current_after(row.change, row.start), row.current) << row.what;
}

}  // namespace
}  // namespace plyfold::app::screen
