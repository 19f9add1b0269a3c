// The quote's job summary over a counting fake layout and a fake thread
// starter: a run that fits gives the summary with no layout, anything else
// gives none and asks the background for a run, and the layout never runs
// on the calling thread.
#include "app/screen/actions/quote_summary.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/session/den_carpet.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::screen {
namespace {

struct Counts {
  // Guards the lists below, since the layout hook runs on a background thread while the starter
  // hook is called from the test's.
  std::mutex mutex;
  std::vector<std::thread::id> layout_threads;
  std::vector<std::string> started;
  std::vector<std::thread> threads;
};

struct SummaryFixture {
  // Shared with the hooks, which hold their own pointer to it, so the counts last as long as
  // either side needs them.
  std::shared_ptr<Counts> counts = std::make_shared<Counts>();
  JobScreen screen;

  SummaryFixture() {
    screen.editor = plan::editor_fixtures::open_editor();
    screen.layout_hooks.lay_out = [c = counts](const LayoutInputs& inputs) {
      {
        // Held for the one push and released before the layout is built.
        const std::lock_guard held(c->mutex);
        c->layout_threads.push_back(std::this_thread::get_id());
      }
      layout::CarpetLayout carpet = den_carpet_layout();
      // The carpet is fixed, but it takes the settings of the inputs it was asked for.
      carpet.rules.settings = inputs.settings;
      layout::JobCarpetLayout result;
      result.rolls.push_back(layout::RollLayout{std::nullopt, carpet});
      result.whole = carpet;
      return result;
    };
    screen.layout_hooks.start_thread = [c = counts](std::string name, std::function<void()> body) {
      const std::lock_guard held(c->mutex);
      c->started.push_back(std::move(name));
      // Kept rather than detached, so a test can wait for the run to end.
      c->threads.emplace_back(std::move(body));
      return true;
    };
  }
  // Destroying a std::thread that is still joinable ends the program, so the threads are joined
  // before the members go.
  ~SummaryFixture() { join(); }
  SummaryFixture(const SummaryFixture&) = delete;
  SummaryFixture& operator=(const SummaryFixture&) = delete;

  void join() {
    for (std::thread& t : counts->threads) {
      // Joined threads stay in the list, so this check is what lets join() be called more than
      // once.
      if (t.joinable()) t.join();
    }
  }
  // A run laid out in the background and applied.
  void lay_out_in_background() {
    // The first call starts the run, join() waits for it, and the second call takes its result
    // into the screen. Without the second, last_layout_run would stay empty.
    update_carpet_layout(screen);
    join();
    update_carpet_layout(screen);
    ASSERT_TRUE(screen.last_layout_run);
  }
  // Read without the lock, so call it when no layout is running, after join().
  std::size_t layouts() { return counts->layout_threads.size(); }
  std::size_t starts() { return counts->started.size(); }
};

TEST(JobSummaryForQuote, AFittingRunGivesTheSummaryWithoutALayout) {
  SummaryFixture f;
  f.lay_out_in_background();
  ASSERT_EQ(f.layouts(), 1u);

  const std::optional<report::JobSummary> summary = job_summary_for_quote(f.screen);
  ASSERT_TRUE(summary);
  const plan::PlanEditor& editor = *f.screen.editor;
  EXPECT_EQ(*summary, report::job_summary(editor.job, plan::edit::plan_for_output(editor),
                                          f.screen.last_layout_run->result, ""));
  // Still the one layout and the one start from the set-up: asking for the summary added neither.
  EXPECT_EQ(f.layouts(), 1u);
  EXPECT_EQ(f.starts(), 1u);
  // Compares addresses: the fitting run is the one stored on the screen, not a copy.
  EXPECT_EQ(fitting_layout_run(f.screen), &*f.screen.last_layout_run);
}

TEST(JobSummaryForQuote, NoFittingRunGivesNoneAndStartsTheBackgroundRun) {
  struct Case {
    std::string_view name;
    std::function<void(SummaryFixture&)> spoil;
  };
  // A run recorded as made from other inputs, as if they had changed and
  // changed back while the applied layout was dropped.
  const auto recorded = [](std::function<void(LayoutInputs&)> change) {
    // Takes the change by value, because the parameter is gone by the time the returned function
    // runs.
    return [change](SummaryFixture& f) {
      change(f.screen.last_layout_run->inputs);
      f.screen.applied_layout.layout.reset();
    };
  };
  const Case cases[] = {
      {"no run yet", nullptr},
      {"the room's carpet taken off since",
       [](SummaryFixture& f) {
         ASSERT_TRUE(plan::edit::set_room_carpet(*f.screen.editor, "D1", false));
       }},
      {"laid out under other settings",
       recorded([](LayoutInputs& in) { in.settings.roll += 192; })},
      {"laid out for another plan for output",
       recorded([](LayoutInputs& in) { in.plan.total_sf_text = "1.00"; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SummaryFixture f;
    // An empty std::function tests false, so the \"no run yet\" case skips the background run and
    // starts with no layout at all.
    if (c.spoil) {
      f.lay_out_in_background();
      c.spoil(f);
    }
    // 0 for the case with no run and 1 for the others, which have already laid out once.
    const std::size_t starts_before = f.starts();

    EXPECT_FALSE(job_summary_for_quote(f.screen));
    EXPECT_EQ(fitting_layout_run(f.screen), nullptr);
    // Exactly one more start, although two functions were asked: looking for a fitting run doesn't
    // start another.
    EXPECT_EQ(f.starts(), starts_before + 1);
    EXPECT_EQ(f.counts->started.back(), "layout");
    // Waits for the run just started, so the thread ids below are complete and no longer being
    // written.
    f.join();
    for (const std::thread::id id : f.counts->layout_threads) {
      EXPECT_NE(id, std::this_thread::get_id());
    }
  }
}

TEST(JobSummaryForQuote, NoEditorGivesNone) {
  // Has no editor, so there is no plan to summarise or to match a run against.
  JobScreen screen;
  EXPECT_FALSE(job_summary_for_quote(screen));
  EXPECT_EQ(fitting_layout_run(screen), nullptr);
}

TEST(QuoteRowsForJob, BuildsTheRowsOfTheEditorsJob) {
  SummaryFixture f;
  f.lay_out_in_background();
  // Taken without a check, which relies on the run applied above still fitting the plan.
  const report::JobSummary summary = *job_summary_for_quote(f.screen);
  const plan::PlanEditor& editor = *f.screen.editor;
  EXPECT_EQ(quote_rows_for_job(editor, summary),
            report::build_quote_rows(editor.job, summary, std::nullopt));
}

}  // namespace
}  // namespace plyfold::app::screen
