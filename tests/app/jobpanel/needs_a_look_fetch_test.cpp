// The open job's one fetch of its review items: what it reuses, what makes
// it work them out again, and the progress the menus read from it. No
// layout thread starts: the screen's applied layout is set by hand.
#include "app/jobpanel/needs_a_look_fetch.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/screen/session/den_carpet.hpp"
#include "panel_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::jobpanel {
namespace {

using test::job_with_notes;

struct Fixture {
  screen::JobScreen screen;
  explicit Fixture(job::Job job = plan::editor_fixtures::open_job()) {
    screen.editor = plan::editor_fixtures::open_editor(std::move(job));
    screen.layout_hooks.start_thread = [](std::string, std::function<void()>) { return false; };
  }
  plan::PlanEditor& editor() { return *screen.editor; }
  std::uint64_t recomputed() const { return screen.needs_a_look.recomputed; }
};

TEST(NeedsALookItems, WorkedOutOncePerPlanSettingsAndLayout) {
  Fixture f(job_with_notes({"UNKNOWN: gate code"}));
  for (int frame = 0; frame < 5; ++frame) {
    ASSERT_EQ(needs_a_look_items(f.screen).size(), 1u);
  }
  EXPECT_EQ(f.recomputed(), 1u);

  // An edit: worked out once more, then reused again.
  f.editor().job.notes->push_back("UNKNOWN: dog");
  plan::refresh_plan(f.editor());
  EXPECT_EQ(needs_a_look_items(f.screen).size(), 2u);
  EXPECT_EQ(needs_a_look_items(f.screen).size(), 2u);
  EXPECT_EQ(f.recomputed(), 2u);

  // A shop setting changed from another desk moves no change count.
  f.editor().shop_settings.thickness_unit = units::ThicknessUnit::mm;
  needs_a_look_items(f.screen);
  EXPECT_EQ(f.recomputed(), 3u);

  // A layout applied, then a newer one: each is worked out once.
  layout::CarpetLayout carpet = screen::den_carpet_layout();
  layout::RoomNote note;
  note.text = "seam in the doorway";
  carpet.rooms.front().notes.push_back(note);
  f.screen.applied_layout = screen::AppliedLayout{f.editor().change_count, carpet};
  const std::vector<store::ReviewItem> laid = needs_a_look_items(f.screen);
  EXPECT_EQ(f.recomputed(), 4u);
  ASSERT_EQ(laid.size(), 3u);
  EXPECT_EQ(laid[0].words, "Den: seam in the doorway");
  EXPECT_TRUE(laid[0].about_layout);
  needs_a_look_items(f.screen);
  EXPECT_EQ(f.recomputed(), 4u);
  f.screen.applied_layout.revision += 1;
  needs_a_look_items(f.screen);
  EXPECT_EQ(f.recomputed(), 5u);
}

TEST(NeedsALookItems, AJobWithNoPlanHasNoneAndItsProblemsStopIt) {
  screen::JobScreen screen;
  EXPECT_TRUE(needs_a_look_items(screen).empty());
  EXPECT_EQ(job_progress_now(screen).numbers_off, 1u);  // at least one, even unlisted
  screen.solver_problem_count = 3;
  const store::JobProgress progress = job_progress_now(screen);
  EXPECT_EQ(progress.numbers_off, 3u);
  EXPECT_EQ(progress.open_items, 0u);
  EXPECT_FALSE(progress.drawn || progress.layout_started || progress.no_carpet);
  EXPECT_EQ(screen.needs_a_look.recomputed, 0u);
}

TEST(JobProgressNow, CountsTheOpenItems) {
  job::Job job = job_with_notes({"UNKNOWN: gate code", "UNKNOWN: dog"});
  job.looked = std::vector<std::string>{"UNKNOWN: dog"};
  Fixture f(std::move(job));
  const store::JobProgress progress = job_progress_now(f.screen);
  EXPECT_EQ(progress.open_items, 1u);
  EXPECT_TRUE(progress.drawn);
  EXPECT_EQ(progress.numbers_off, 0u);
  EXPECT_EQ(store::job_current_step(progress), 1);
  EXPECT_EQ(store::job_status_line(progress), "1 thing needs a look before you lay it out.");
}

}  // namespace
}  // namespace plyfold::app::jobpanel
