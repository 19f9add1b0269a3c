/*
 * Opens job files through open_job_screen and checks the screen it builds: the plan or the reasons
 * there is none, the message over it, the shared state it takes and any unsaved work it restores
 * or offers. The fixture writes a job with put() and opens it inside a frame with open(), whose
 * last argument asks for the restore. Two builders give a job with a chosen number of check
 * problems and one that doesn't solve. FakeLookup stands in for the search for unsaved work. The
 * last tests cover the New job form's date and the ways of leaving a job.
 */
#include "app/home_host/open_job.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/app_frame.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/shop_files.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/settings_state.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app_harness.hpp"
#include "data/solve_fixtures.hpp"
#include "job/checks/check.hpp"
#include "job/checks/problems.hpp"
#include "job/derived/room_product.hpp"
#include "job/file/write.hpp"
#include "job/ref.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using job::Axis;

// A job that solves, with one product of a roll width that doesn't read
// for each problem asked for.
job::Job job_with_problems(std::size_t problems) {
  // With 0 the job has no layout at all, and the check finds nothing. Otherwise the roll "wide" is
  // no length, which gives one problem for each product, and the names P0, P1 and so on tell them
  // apart.
  job::Job job;
  job.case_text = "2026-10-02_lee";
  job::Layout layout;
  for (std::size_t i = 0; i < problems; ++i) {
    job::Product product;
    product.name = "P" + std::to_string(i);
    product.roll = "wide";
    layout.products.push_back(product);
  }
  if (problems > 0) job.layout = layout;
  return job;
}

// A box whose east wall is given twice: through the 10'0 wall and as 10'4.
// It meets with the built-in 4" wall, not with this job's 6".
job::Job job_stopped_by_its_wall_setting() {
  // E is 10'0 from O and F is 10'4. Going through E's wall adds its thickness: 10'0 and 4" meet F
  // exactly, while 10'0 and 6" make 10'6, two inches past it.
  job::Job job;
  job.case_text = "2026-10-02_box";
  job::Section s;
  s.id = "S1";
  s.origins = {test_data::solve_origin("O")};
  s.marks = {test_data::solve_mark("E", "10'0", "O", Axis::x),
             test_data::solve_mark("F", "10'4", "O", Axis::x),
             test_data::solve_mark("S", "12'0", "O", Axis::y)};
  // Both ways to the east wall in one reference. The second and third corners use it, so the
  // numbers part at two corners.
  const job::Ref east =
      job::ref_list({job::ref_through(job::ref_name("E"), job::Toward::right), job::ref_name("F")});
  job::Room room;
  room.name = "Box";
  room.corners = {
      test_data::solve_corner("O", "O"), test_data::solve_corner(east, job::ref_name("O")),
      test_data::solve_corner(east, job::ref_name("S")), test_data::solve_corner("O", "S")};
  s.rooms = {room};
  job.sections = {s};
  job::Settings own;
  // 96 is the 6" wall, counted in sixteenths of an inch. It is set on the job itself, so it holds
  // over the shop's setting.
  own.wall = 96;
  job.settings = own;
  return job;
}

// Each test gets the App on the Jobs screen with a jobs folder of its own to write into.
class OpenJob : public AppTest {
 protected:
  // The name may hold a folder, as "TestData/case.json" does, since missing folders are made.
  // Putting the same name again replaces the file, which tests use to change a job between two
  // opens.
  fs::path put(const job::Job& job, std::string name = "job.json") {
    const fs::path path = app.jobs_folder / name;
    os::testing::put_file_making_folders(path, job::write_job_text(job).value());
    return path;
  }
  std::expected<void, std::string> open(const fs::path& path, bool restore = false) {
    // Filled in while the frame runs, because open_job_screen needs a frame's context. The nullopt
    // below is the same for all the tests here.
    std::expected<void, std::string> result;
    ui.frame([&](ui::FrameContext& ctx) {
      result = open_job_screen(app, ctx, path, std::nullopt, restore);
    });
    return result;
  }
  // The check's own texts in the check's order, so the expected messages follow its wording
  // instead of repeating it.
  static std::vector<std::string> problem_texts(const job::Job& job) {
    std::vector<std::string> out;
    for (const job::JobProblem& p : job::check_job(job)) out.push_back(job::job_problem_text(p));
    return out;
  }
};

// With 5 problems the note lists the first 3 and ends in "And 2 more."; with exactly 3 there is no
// tail. A job with problems still gets its editor: these stop no plan, they only leave a message
// that stays.
TEST_F(OpenJob, TheNeedsFixingNoteNamesThreeProblemsAndCountsTheRest) {
  struct Case {
    std::size_t problems;
    std::size_t shown;
    const char* after;
  };
  for (const Case& c : {Case{1, 1, ""}, Case{3, 3, ""}, Case{5, 3, " And 2 more."}}) {
    const job::Job job = job_with_problems(c.problems);
    const std::vector<std::string> texts = problem_texts(job);
    ASSERT_EQ(texts.size(), c.problems);
    std::string expected = "This job file needs fixing:";
    for (std::size_t i = 0; i < c.shown; ++i) expected += " " + texts[i];
    expected += c.after;
    ASSERT_TRUE(open(put(job)));
    EXPECT_EQ(app.job_screen->message_text, expected) << c.problems;
    EXPECT_TRUE(app.job_screen->message_stays);
    EXPECT_TRUE(app.job_screen->editor);
  }
  // The problem-free job goes over the same file, so neither the message nor its staying may be
  // left from the open before.
  ASSERT_TRUE(open(put(job_with_problems(0))));
  EXPECT_FALSE(app.job_screen->message_text);
  EXPECT_FALSE(app.job_screen->message_stays);
}

TEST_F(OpenJob, ASettingTypedButNotTakenInIsCommittedBeforeTheSave) {
  app.getting_started.guide_state = 2;  // seen before
  const fs::path path = put(job_with_problems(0));
  ASSERT_TRUE(open(path));
  screen::JobScreen& js = *app.job_screen;
  // 13'6, not the shop's 12'0 in force: that one typed again changes nothing.
  js.pending_setting_text = screen::PendingSettingText{screen::SettingsScope::ThisJob, 6, "13'6"};
  ui.key(ui::Key::s, ui::Mods{.ctrl = true}, [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  ASSERT_TRUE(app.job_screen && js.editor);
  EXPECT_FALSE(js.pending_setting_text);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "roll width");
  // Read back from the disk, since the editor's copy alone wouldn't show the order. The job began
  // without a layout, so finding one here already comes from the setting.
  const auto saved = store::read_job(path);
  ASSERT_TRUE(saved && saved->layout);
  EXPECT_EQ(job::carpet_roll_text(*saved->layout), "13'6");
}

TEST_F(OpenJob, AJobThatSolvesOnlyWithTheBuiltInSettingsSaysSoLast) {
  const job::Job job = job_stopped_by_its_wall_setting();
  // The shop's settings are the built-in ones here, so the job's own 6" wall is what stops the
  // plan.
  const screen::EditorResult result = screen::editor_from_job(job, job::Settings{});
  ASSERT_FALSE(result.ready());
  ASSERT_GE(result.no_plan.size(), 2u);
  // The closing sentence is a line of no_plan but not a problem, so the count is one less than the
  // lines.
  EXPECT_EQ(result.problem_count, result.no_plan.size() - 1);
  EXPECT_EQ(result.no_plan.back(), screen::solves_with_built_in_settings_text);

  job::Job fits = job;
  // With its own settings gone the same job solves by the built-in 4" wall. Below, the shop's 6"
  // stops it again, and the sentence must come just the same.
  fits.settings.reset();
  EXPECT_TRUE(screen::editor_from_job(fits, job::Settings{}).ready());
  job::Settings shop;
  shop.wall = 96;
  const screen::EditorResult by_shop = screen::editor_from_job(fits, shop);
  ASSERT_FALSE(by_shop.ready());
  EXPECT_EQ(by_shop.no_plan.back(), screen::solves_with_built_in_settings_text);

  ASSERT_TRUE(open(put(job)));
  EXPECT_FALSE(app.job_screen->editor);
  // With Settings{} given above and an App whose shop settings were left alone, the screen must
  // show the very lines editor_from_job gave.
  EXPECT_EQ(app.job_screen->no_plan, result.no_plan);
  EXPECT_FALSE(app.job_screen->message_text) << "no job check without a plan";
}

// One solver problem, and numbers that solve with the built-in settings:
// the problems box counts the one problem, lists it, then says so.
TEST_F(OpenJob, TheProblemsBoxCountsOnlyTheSolversProblems) {
  app.getting_started.guide_state = 2;  // seen before
  // The box's third corner taken at the 10'4 mark alone: only its second
  // corner's two numbers part, by this job's wider wall.
  job::Job job = job_stopped_by_its_wall_setting();
  // The corner's x is now F alone, so it no longer has two numbers to compare. The second corner
  // still has 10'6 against 10'4, and that leaves one problem.
  job.sections.front().rooms.front().corners[2] = test_data::solve_corner("F", "S");
  ASSERT_TRUE(open(put(job)));
  const screen::JobScreen& js = *app.job_screen;
  ASSERT_FALSE(js.editor);
  ASSERT_EQ(js.solver_problem_count, 1u);
  // Two lines but one problem: a box that counted lines would say 2, and the second search below
  // looks for just that wrong heading.
  ASSERT_EQ(js.no_plan.size(), 2u);
  ui.frame([&](ui::FrameContext& ctx) { app_update(app, ctx); });
  ui.frame([&](ui::FrameContext& ctx) { app_update(app, ctx); });
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label,
                             "1 problem stops the plan: the measured numbers don't add up here."),
            nullptr);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::label,
                             "2 problems stop the plan: the measured numbers don't add up here."),
            nullptr);
  const ui::AccessNode* problem = ui.ctx.find_node(ui::AccessRole::label, js.no_plan[0]);
  const ui::AccessNode* then =
      ui.ctx.find_node(ui::AccessRole::label, screen::solves_with_built_in_settings_text);
  ASSERT_NE(problem, nullptr);
  ASSERT_NE(then, nullptr);
  EXPECT_LT(problem->rect.top, then->rect.top) << "the problem, then that sentence";
}

TEST_F(OpenJob, TheScreenTakesTheHeadingTheFileAndTheSharedState) {
  const job::Job job = job_with_problems(0);
  const fs::path path = put(job, "2026-10-02_lee.json");
  // The sheet is found by its name: the job file's name without .json, then _sheet, in the same
  // folder.
  os::testing::put_file(app.jobs_folder / "2026-10-02_lee_sheet.png", "png");
  // The App's shared state is set before the open, because the screen takes it over while it
  // opens. Each value set here is looked for on the screen below.
  app.text_size = ui::TextSize::larger;
  app.ribbon = screen::RibbonFold::folded;
  app.shop_settings.roll = units::Length{2304};
  app.desk_id = "desk1";
  app.window_title = "Jobs — Plyfold Pro";
  ASSERT_TRUE(open(path));
  ASSERT_EQ(app.screen, Screen::Job);
  const screen::JobScreen& js = *app.job_screen;
  EXPECT_EQ(js.file_path, path.string());
  EXPECT_EQ(js.heading_texts, screen::job_heading_text(job));
  EXPECT_TRUE(js.sent_window_title.empty()) << "the next frame sends the title";
  EXPECT_EQ(js.sheet.path, app.jobs_folder / "2026-10-02_lee_sheet.png");
  // The text as read is kept with the screen, so it must equal the file to the byte.
  EXPECT_EQ(js.last_file_text, os::testing::file_text(path));
  EXPECT_EQ(js.text_size, ui::TextSize::larger);
  EXPECT_EQ(js.ribbon_folded, screen::RibbonFold::folded);
  EXPECT_EQ(js.shop_settings.roll, units::Length{2304});
  EXPECT_EQ(js.jobs_folder, app.jobs_folder);
  EXPECT_EQ(js.autosave.desk, "desk1");
  ASSERT_TRUE(js.editor);
  EXPECT_TRUE(js.editor->new_rooms_without_product) << "rooms drawn here start unpriced";
}

TEST_F(OpenJob, AJobOpensWithTheSharedFoldersFilesAsTheyAreNow) {
  const fs::path shared = temp.path() / "shared";
  os::testing::put_file_making_folders(shared / "products.json",
                                       R"({"products": [{"name": "A"}]})");
  load_shop_files(app, shared);
  ASSERT_EQ(app.products.size(), 1u);
  // Another desk changes the shop's products.
  os::testing::put_file(shared / "products.json", R"({"products": [{"name": "B"}]})");
  // No test step reads the shared folder between the second write and this open, so the B found
  // afterwards was read by the open itself. The App's own list must change along with the
  // screen's.
  ASSERT_TRUE(open(put(job_with_problems(0))));
  ASSERT_EQ(app.job_screen->products.size(), 1u);
  EXPECT_EQ(app.job_screen->products[0].name, "B");
  EXPECT_EQ(app.products, app.job_screen->products);
}

// The lookup of unsaved work, faked: it finds the work given and records
// what it was asked.
struct FakeLookup {
  // Copied out at each call, so a test can change it after install() and the next open finds the
  // new content.
  std::optional<store::UnsavedWork> found;
  int calls = 0;
  std::vector<fs::path> adopted;
  void install(App& app) {
    app.unsaved_work.find = [this](const fs::path&, const std::string&, const std::string&) {
      ++calls;
      return found;
    };
    // A fixed wording, so the messages can be compared whole without a clock or a time zone.
    app.unsaved_work.when = [](std::optional<std::int64_t>, std::int64_t,
                               std::optional<std::int32_t>) { return std::string("today 9:14"); };
    // The file always counts as changed since the work began, so an offer or a restore made
    // through this fake has changed_since set.
    app.unsaved_work.base_differs = [](const std::string&, const fs::path&) { return true; };
    // Records which file the screen takes over and gives back an empty writer, so nothing is
    // written for it.
    app.unsaved_work.adopt = [this](const fs::path& p) {
      adopted.push_back(p);
      return std::shared_ptr<store::AutosaveWriter>();
    };
  }
};

TEST_F(OpenJob, RestoredWorkShowsUnsavedWithItsNoteFirst) {
  const fs::path path = put(job_with_problems(0));
  job::Job work = job_with_problems(1);  // the work added a product that needs fixing
  FakeLookup lookup;
  lookup.found =
      store::UnsavedWork{app.jobs_folder / "job.json.desk1.00.recover", os::FileTime{100, 0}, work};
  lookup.install(app);
  app.desk_id = "desk1";
  ASSERT_TRUE(open(path, true));
  const screen::JobScreen& js = *app.job_screen;
  ASSERT_TRUE(js.editor);
  // The editor holds the work and not the file's job, and it must count as unsaved from the start,
  // or the restored work could be left behind without a question.
  EXPECT_EQ(js.editor->job, work);
  EXPECT_TRUE(plan::has_unsaved_changes(*js.editor)) << "marked unsaved";
  EXPECT_EQ(js.message_text, "Restored the unsaved work from today 9:14. It isn't saved yet. " +
                                 *needs_fixing_note(problem_texts(work)));
  EXPECT_TRUE(js.message_stays);
  EXPECT_TRUE(js.restored_changed_since);
  // The screen goes on with the recovery file the work came from, so the path it saves under and
  // the one it adopted are the same.
  EXPECT_EQ(js.autosave.recovery_path, lookup.found->path);
  EXPECT_EQ(lookup.adopted, std::vector<fs::path>{lookup.found->path});
  EXPECT_FALSE(js.recovery_offer);

  // Without a needs-fixing note the restore note doesn't make the message last.
  lookup.found->content = job_with_problems(0);
  ASSERT_TRUE(open(path, true));
  EXPECT_EQ(app.job_screen->message_text,
            "Restored the unsaved work from today 9:14. It isn't saved yet.");
  EXPECT_FALSE(app.job_screen->message_stays);
}

// With the App's own lookup: the work's file name carries the fingerprint
// of the text it began from, so a job file saved since then is told apart.
TEST_F(OpenJob, RestoredWorkKnowsWhetherTheFileChangedSinceItBegan) {
  app.desk_id = "desk01";
  const fs::path path = put(job_with_problems(0));
  // Taken from the file as written, since the fingerprint is made over the text and not over the
  // job it reads as.
  const std::string began_from = os::testing::file_text(path);
  const fs::path recovery = store::recovery_path(path, "desk01", store::fnv1a_hex(began_from), 0);
  os::testing::put_file(recovery, job::write_job_text(job_with_problems(1)).value());

  ASSERT_TRUE(open(path, true));
  ASSERT_TRUE(app.job_screen->editor);
  EXPECT_EQ(app.job_screen->editor->job, job_with_problems(1)) << "restored";
  EXPECT_FALSE(app.job_screen->restored_changed_since);

  job::Job saved_elsewhere = job_with_problems(0);
  saved_elsewhere.notes = std::vector<std::string>{"another desk's note"};
  // The added note changes the file's text and so its fingerprint, while the recovery file's name
  // still holds the old one. That difference is all that tells the two apart.
  put(saved_elsewhere);
  ASSERT_TRUE(open(path, true));
  EXPECT_EQ(app.job_screen->editor->job, job_with_problems(1));
  EXPECT_TRUE(app.job_screen->restored_changed_since) << "the first Save asks";
  // Without the restore the same work is only offered, and the offer has to carry the same
  // warning.
  ASSERT_TRUE(open(path, false));
  ASSERT_TRUE(app.job_screen->recovery_offer);
  EXPECT_TRUE(app.job_screen->recovery_offer->changed_since);
}

TEST_F(OpenJob, UnsavedWorkThatDoesntSolveIsOfferedAndTheJobOpensAsRead) {
  const job::Job saved = job_with_problems(0);
  const fs::path path = put(saved);
  FakeLookup lookup;
  // The work found can be read but has the wall that stops the plan, so there is no editor to
  // restore it into.
  lookup.found = store::UnsavedWork{app.jobs_folder / "r.recover", os::FileTime{100, 0},
                                    job_stopped_by_its_wall_setting()};
  lookup.install(app);
  app.desk_id = "desk1";
  app.reopen_flag = 1;
  ASSERT_TRUE(open(path, true));
  const screen::JobScreen& js = *app.job_screen;
  ASSERT_TRUE(js.editor);
  // The restore was asked for, but the file's own job is what opens. The work isn't lost: it is
  // offered with the reason it couldn't be restored, and its file is not taken over.
  EXPECT_EQ(js.editor->job, saved);
  ASSERT_TRUE(js.recovery_offer);
  EXPECT_EQ(js.recovery_offer->unreadable, std::string(unsaved_work_no_plan_text));
  EXPECT_EQ(js.recovery_offer->when, "today 9:14");
  EXPECT_EQ(js.recovery_offer->reopen_flag, 1);
  EXPECT_TRUE(js.recovery_offer->changed_since);
  EXPECT_FALSE(js.message_text);
  EXPECT_TRUE(lookup.adopted.empty());
}

// The fake has work to find and the restore is asked for, so a lookup would be counted. The first
// open has a desk and is stopped by its folder; the second is an ordinary job and is stopped by
// the missing desk.
TEST_F(OpenJob, TestCasesAndADeskWithoutIdentityNeverLookForUnsavedWork) {
  FakeLookup lookup;
  lookup.found =
      store::UnsavedWork{app.jobs_folder / "r.recover", os::FileTime{1, 0}, job_with_problems(0)};
  lookup.install(app);
  const fs::path test_case = put(job_with_problems(0), "TestData/case.json");
  app.desk_id = "desk1";
  ASSERT_TRUE(open(test_case, true));
  EXPECT_EQ(lookup.calls, 0);
  app.desk_id.reset();
  ASSERT_TRUE(open(put(job_with_problems(0)), true));
  EXPECT_EQ(lookup.calls, 0);
}

TEST_F(OpenJob, AFailedOpenLeavesTheNoticeAndTheFormAndClearsTheFlags) {
  const fs::path bad = app.jobs_folder / "bad.json";
  os::testing::put_file(bad, "{");
  // A notice and a half-filled form from before the open. A failed open must leave both alone and
  // return its reason, so that the caller decides what to show.
  app.jobs_message = "A notice.";
  app.new_job_dialog = NewJobForm{};
  app.new_job_dialog->last_name = "Lee";
  app.open_from_drop = true;
  app.reopen_flag = 1;
  const auto result = open(bad);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), store::fmt_job_open_error(store::read_job_file(bad).error()));
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_EQ(app.jobs_message, "A notice.");
  ASSERT_TRUE(app.new_job_dialog);
  EXPECT_EQ(app.new_job_dialog->last_name, "Lee");
  // These two belong to a single open. Left set after a failure, they would act on the next job
  // opened.
  EXPECT_FALSE(app.open_from_drop);
  EXPECT_EQ(app.reopen_flag, 0);
}

TEST_F(OpenJob, TheJobsNoticeMeetsTheNoteInFrontOnlyWhenKept) {
  const job::Job job = job_with_problems(1);
  const fs::path path = put(job);
  const std::string note = *needs_fixing_note(problem_texts(job));
  for (const bool keep : {true, false}) {
    app.jobs_message = "Skipped 2 other files.";
    // The flag decides whether the notice is kept when the job has a note of its own: with it the
    // two are joined, notice first, and without it the note alone is shown.
    app.open_from_drop = keep;
    ASSERT_TRUE(open(path));
    EXPECT_EQ(app.job_screen->message_text, keep ? "Skipped 2 other files. " + note : note);
    EXPECT_FALSE(app.jobs_message) << "moved to the screen";
  }
  app.jobs_message = "A notice.";
  // With no note to give way to, the notice is shown even though the flag is off, but it doesn't
  // stay as a needs-fixing note does.
  ASSERT_TRUE(open(put(job_with_problems(0), "clean.json")));
  EXPECT_EQ(app.job_screen->message_text, "A notice.");
  EXPECT_FALSE(app.job_screen->message_stays);
}

TEST_F(OpenJob, TheNewJobFormTakesTodaysDateAtEveryOpening) {
  // 2026-10-02 23:59 and two minutes later, UTC.
  app.fixed_clock = FixedClock{1790985540, 0};
  open_new_job_form(app);
  ASSERT_TRUE(app.new_job_dialog);
  EXPECT_EQ(app.new_job_dialog->date, "10-02-2026");
  // 120 seconds on it is 00:01 on 3 October. The form is still open from before, and opening it
  // again must take the new day and not keep the old one.
  app.fixed_clock = FixedClock{1790985540 + 120, 0};
  open_new_job_form(app);
  EXPECT_EQ(app.new_job_dialog->date, "10-03-2026");
  // The second number is minutes from UTC, so -60 turns 00:01 into 23:01 the evening before.
  app.fixed_clock = FixedClock{1790985540 + 120, -60};
  open_new_job_form(app);
  EXPECT_EQ(app.new_job_dialog->date, "10-02-2026") << "an hour behind UTC";
}

TEST_F(OpenJob, NoFormWhileTheFolderCantBeReached) {
  // Moved away instead of deleted, so the path the App holds leads nowhere. The form must not
  // open, and the App notes that the folder can't be reached.
  fs::rename(app.jobs_folder, temp / "aside");
  open_new_job_form(app);
  EXPECT_FALSE(app.new_job_dialog);
  EXPECT_TRUE(app.jobs_folder_unreachable);
}

TEST_F(OpenJob, TheFourLeaveIntentsAreCarriedOut) {
  const fs::path good = put(job_with_problems(0));
  ui::FrameContext& ctx = ui.ctx;

  // These calls are made between frames on the harness's own context, and closing shows as a
  // request in its output.
  open_job_from_path(app, ctx, screen::LeaveIntent::close_window());
  EXPECT_TRUE(ctx.out.close);

  ASSERT_TRUE(open(good));
  // Written behind the open job's back. Together with job.json it makes the two jobs that the list
  // can only have after reading the folder again.
  put_job("2026-01-01_other");
  open_job_from_path(app, ctx, screen::LeaveIntent::back_to_jobs());
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_EQ(app.job_screen, nullptr);
  EXPECT_EQ(app.jobs_list.size(), 2u) << "the list is read again";

  const fs::path bad = app.jobs_folder / "bad.json";
  os::testing::put_file(bad, "{");
  const std::string reason = store::fmt_job_open_error(store::read_job_file(bad).error());
  ASSERT_TRUE(open(good));
  // The job screen is left before the new file is read, so a failed open ends on the Jobs screen,
  // where the message names the file and gives the reason.
  open_job_from_path(app, ctx, screen::LeaveIntent::open_job(bad));
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_EQ(app.jobs_message, "bad.json won't open. " + reason);
  // A path that ends in a slash has an empty filename, so the message has nothing before " won't
  // open."
  const fs::path folder_path = app.jobs_folder.string() + "/";
  const std::string folder_reason =
      store::fmt_job_open_error(store::read_job_file(folder_path).error());
  open_job_from_path(app, ctx, screen::LeaveIntent::open_job(folder_path));
  EXPECT_EQ(app.jobs_message, " won't open. " + folder_reason);

  // Opens from the Jobs screen the failures left behind, with their message still set.
  open_job_from_path(app, ctx, screen::LeaveIntent::open_job(good));
  EXPECT_EQ(app.screen, Screen::Job);

  open_job_from_path(app, ctx, screen::LeaveIntent::new_job());
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_TRUE(app.new_job_dialog);
}

}  // namespace
}  // namespace plyfold::app::test
