// The toolbar over the plan: the next step the job's progress calls for,
// the tabs' marks, and what a click on the row runs.
#include "app/commands/toolbar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/by_wall_fixtures.hpp"
#include "app/commands/recording_host.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::commands {
namespace {

// The common starting point: rooms drawn, nothing counted, laid out, quoted or handed off.
// DrawnJobHost reports the same progress, so the frame tests below agree with the table.
store::JobProgress drawn_job() {
  store::JobProgress p;
  p.drawn = true;
  return p;
}

// Facts not named here keep their defaults, so a test that needs job_opened, quote_rows or
// drawing_room sets it afterwards.
NextStepFacts on(JobView view, bool groups = true) {
  NextStepFacts f;
  f.view = view;
  f.plan_has_groups = groups;
  return f;
}

TEST(NextStep, TheJobsProgressPicksTheStep) {
  struct Row {
    const char* what;
    store::JobProgress progress;
    NextStepFacts facts;
    NextStep want;
  };
  store::JobProgress failed;
  failed.numbers_off = 1;
  // An unopened file needs both halves: a problem in the progress and job_opened off in the facts.
  // It is the one row whose last flag is false.
  NextStepFacts failed_facts = on(JobView::plan, false);
  failed_facts.job_opened = false;
  store::JobProgress empty;
  store::JobProgress laid = drawn_job();
  laid.layout_started = true;
  store::JobProgress quoted = drawn_job();
  quoted.quoted = "2026-03-01";
  // The copies build on each other, so the quoted date must be set before this line. The
  // handed-off job below then carries both dates.
  store::JobProgress quoted_with_items = quoted;
  quoted_with_items.open_items = 2;
  store::JobProgress handed = quoted;
  handed.handed_off = "2026-03-04";
  store::JobProgress items = drawn_job();
  items.open_items = 1;
  store::JobProgress stopped = drawn_job();
  stopped.numbers_off = 2;
  const std::string print = "Print the work order for the installer (Ctrl+P)";
  // Each expected step holds a label, a hint, an action number and two flags, the first being
  // quiet. The number can differ under the same label: "Quote it" is 2 for a drawn job but 3 once
  // it is laid out, and "Print" is 4, 5 or 6 depending on progress and view.
  const std::vector<Row> rows{
      {"a file that didn't open",
       failed,
       failed_facts,
       {"Show what needs a look", "Show what stops the plan", 1, false, false}},
      {"an empty job",
       empty,
       on(JobView::plan, false),
       {"Draw a box", "Draw a room as a box: drag out its rectangle on the plan (N)", 0, true,
        true}},
      {"the first room, nothing to look at",
       drawn_job(),
       on(JobView::plan),
       {"Quote it", "See the numbers to type into your quote (Ctrl+2)", 2, false, true}},
      {"laid out",
       laid,
       on(JobView::seams),
       {"Quote it", "See the numbers to type into your quote (Ctrl+2)", 3, false, true}},
      {"one thing to look at",
       items,
       on(JobView::plan),
       {"Show what needs a look", "Show the one thing that needs a look", 1, false, true}},
      {"problems stop the plan",
       stopped,
       on(JobView::plan),
       {"Show what needs a look", "Show what stops the plan", 1, false, true}},
      {"quoted with open items",
       quoted_with_items,
       on(JobView::plan),
       {"Print", print, 4, false, true}},
      {"handed off", handed, on(JobView::cuts), {"Print", print, 5, false, true}},
      {"the Work order view",
       empty,
       on(JobView::work_order, false),
       {"Print", print, 6, false, true}},
      {"the Quote view of an unquoted job",
       drawn_job(),
       on(JobView::quote),
       {"Mark quoted", "Mark the job as quoted today, once the customer has the quote", 7, false,
        true}},
      {"the Quote view of a quoted job",
       quoted,
       on(JobView::quote),
       {"Print", print, 4, false, true}},
  };
  for (const Row& row : rows) {
    // EXPECT_EQ carries on after a mismatch, so one run reports each wrong row by its description.
    EXPECT_EQ(next_step_for(row.progress, row.facts), row.want) << row.what;
  }
}

TEST(NextStep, MarkQuotedStaysQuietUntilEveryRowWithAValueIsTicked) {
  NextStepFacts facts = on(JobView::quote);
  // Two of three rows ticked keeps the button quiet; three of three makes it loud. With no count
  // at all there is nothing to wait for, so it is loud too.
  facts.quote_rows = QuoteRowsCount{2, 3};
  EXPECT_TRUE(next_step_for(drawn_job(), facts).quiet);
  facts.quote_rows = QuoteRowsCount{3, 3};
  EXPECT_FALSE(next_step_for(drawn_job(), facts).quiet);
  facts.quote_rows.reset();  // no quote numbers yet
  EXPECT_FALSE(next_step_for(drawn_job(), facts).quiet);
}

TEST(NextStep, TheEmptyPlansOwnCallIsTheLoudOneUnlessARoomIsBeingDrawn) {
  store::JobProgress empty;
  NextStepFacts facts = on(JobView::plan, false);
  EXPECT_TRUE(next_step_for(empty, facts).quiet);
  facts.drawing_room = true;
  EXPECT_FALSE(next_step_for(empty, facts).quiet);
  // Builds the facts afresh, which also drops drawing_room. Otherwise that flag alone could
  // explain a loud button here.
  facts = on(JobView::work_order, false);
  EXPECT_FALSE(next_step_for(empty, facts).quiet) << "the plan is not on show";
}

TEST(TabMarks, PlanCountsThenTicksAndTheStepsTickTheirMarks) {
  store::JobProgress p = drawn_job();
  // Both counts are set so that the order shows: 2 wins over 5, and the 5 appears only once
  // numbers_off is back to 0. The tick needs both at 0 and the layout started.
  p.numbers_off = 2;
  p.open_items = 5;
  EXPECT_EQ(tab_marks(p)[0], (TabMark{TabMarkKind::count, 2})) << "what stops the plan first";
  p.numbers_off = 0;
  EXPECT_EQ(tab_marks(p)[0], (TabMark{TabMarkKind::count, 5}));
  p.open_items = 0;
  EXPECT_EQ(tab_marks(p)[0], TabMark{}) << "drawn but not laid out";
  p.layout_started = true;
  p.quoted = "2026-03-01";
  const std::array<TabMark, 5> marks = tab_marks(p);
  EXPECT_EQ(marks[0], (TabMark{TabMarkKind::done, 0}));
  EXPECT_EQ(marks[1], TabMark{});
  EXPECT_EQ(marks[2], TabMark{});
  // The quoted date ticks index 3, while indexes 1 and 2 stay blank even though the job is laid
  // out and quoted.
  EXPECT_EQ(marks[3], (TabMark{TabMarkKind::done, 0}));
  EXPECT_EQ(marks[4], TabMark{}) << "not handed off";
}

// Reports a drawn job whatever screen it is given, so the button's label depends on the screen's
// view alone. Calls are still recorded by the base class.
class DrawnJobHost : public RecordingHost {
 public:
  store::JobProgress job_progress_now(const JobScreen&) override { return drawn_job(); }
};

class ToolbarFrame : public ::testing::Test {
 protected:
  // Starts from the shared drawing screen, then clears its by_wall state and plan_tool so that the
  // row is tested without them.
  ToolbarFrame() {
    screen = by_wall_fixtures::drawing_screen();
    screen.by_wall.reset();
    screen.plan_tool = 0;
    screen.theme = ui.theme();
  }
  void row(ui::FrameContext& ctx) {
    toolbar_next_step(screen, ctx, ui.look, ui.theme(), ui.colors(), {0, 0, 1300, 34}, host);
  }
  void draw() {
    ui.frame([&](ui::FrameContext& ctx) { row(ctx); });
  }
  // EXPECT_TRUE doesn't end the test, so a missing node returns an empty rectangle instead of
  // dereferencing null.
  ui::Rect node(ui::AccessRole role, std::string_view label) {
    const ui::AccessNode* n = ui.ctx.find_node(role, label);
    EXPECT_TRUE(n) << label;
    return n ? n->rect : ui::Rect{};
  }
  // Draws one frame first, because the node's rectangle can be looked up only after the row has
  // been laid out. The click then runs the same row again to handle the input.
  void click(ui::AccessRole role, std::string_view label) {
    draw();
    ui.click(node(role, label), [&](ui::FrameContext& ctx) { row(ctx); });
  }
  ui::test::UiHarness ui;
  JobScreen screen;
  DrawnJobHost host;
};

TEST_F(ToolbarFrame, AClickOnTheQuoteTabShowsTheQuoteView) {
  click(ui::AccessRole::segment, "Quote");
  // The order counts: a room name still being typed is committed before the view changes.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"commit_room_rename", "show_quote_step"}));
  EXPECT_EQ(host.commits.size(), 1u) << "through run_command, typing committed first";
}

TEST_F(ToolbarFrame, TheSwitchRaisesSetPlanNumbersAndFitPlanFitsThePlan) {
  click(ui::AccessRole::segment, "Wall lengths");
  EXPECT_EQ(screen.numbers_mode, 1);
  // The whole list is compared, so this also shows that the switch commits no rename, unlike the
  // Quote tab.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"toggle_plan_numbers walls"}));
  // Set to true first so that the false below can come only from the click.
  screen.view.fitted = true;
  click(ui::AccessRole::segment, "Fit plan");
  EXPECT_FALSE(screen.view.fitted);
}

TEST_F(ToolbarFrame, TheNextStepButtonRunsItsAction) {
  click(ui::AccessRole::button, "Quote it");
  // The 2 is the action number the table above expects for a drawn job on the plan.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"job_summary_action 2"}));
  // Emptied because the next check compares the full list, and the first click's entry would still
  // be in it.
  host.calls.clear();
  // The progress is unchanged; switching the view is enough to turn the button from "Quote it" to
  // "Print".
  screen.work_order_view = true;
  click(ui::AccessRole::button, "Print");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"print_work_order"}));
}

}  // namespace
}  // namespace plyfold::app::commands
