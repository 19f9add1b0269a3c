/*
 * Runs the autosave step frame by frame on a harness clock and checks when an edited job is
 * snapshotted, when its text goes to the writer and when all of it is dropped. A snapshot also
 * fills the crash copy and makes the writer's claim on a recovery file, while the text waits in
 * the screen's autosave state for its deadline. The writer does no work of its own here, so a test
 * sets an outcome under the writer's lock and runs another frame.
 */
#include "app/screen/actions/autosave_step.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/store/work/panic_copy.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "base/hash.hpp"
#include "job/file/write.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::screen {
namespace {

// The writer's worker never runs here: what the step hands over stays in
// the writer's state, where the tests read it, and an outcome is put there
// as the worker would leave it.
std::shared_ptr<store::AutosaveWriter> idle_writer() {
  // The work passed in is dropped and a thread that ends at once is returned, so starting succeeds
  // while nothing gets written.
  store::AutosaveThreadStart start = [](std::function<void()>) {
    return std::optional<std::thread>(std::thread([] {}));
  };
  return std::make_shared<store::AutosaveWriter>(store::new_autosave_writer(
      std::shared_ptr<os::FileOps>(&os::real_file_ops(), [](auto*) {}), std::move(start)));
}

class AutosaveStep : public ::testing::Test {
 protected:
  AutosaveStep() {
    job::Job job;
    job.case_text = "2026-10-02_lee";
    js.editor = editor_from_job(job, job::Settings{}).editor;
    js.file_path = "/jobs/lee.json";
    js.last_file_text = "{}";
    js.autosave.desk = "desk1";
    js.autosave.writer = idle_writer();
    js.theme = ui::test::built_in_theme();
    ui.own_window = false;
  }
  // The crash copy is held outside the screen, so it would outlive the fixture and make a later
  // test's panic_copy_held() true.
  ~AutosaveStep() override { store::clear_panic_copy(); }

  // The counter gives each edit a different note, so the job differs from the snapshot before it.
  void edit() {
    ASSERT_TRUE(plan::edit_job_with_undo(*js.editor, "notes", [this](job::Job& j) {
      j.notes = std::vector<std::string>{"note " + std::to_string(++edits)};
    }));
  }
  // One frame at the given time.
  ui::FrameContext& at(double seconds) {
    // The frame moves the clock on by delta, so starting one delta early makes the step see the
    // time asked for.
    ui.clock = seconds - ui.delta;
    ui.frame([&](ui::FrameContext& ctx) { autosave_step(js, ctx); });
    return ui.ctx;
  }
  // A copy taken under the lock. writer_finished() empties it, so a value seen after that is a new
  // hand-over.
  std::optional<store::PendingWrite> handed() const {
    const auto guard = js.autosave.writer->state->lock.lock();
    return js.autosave.writer->state->pending_write;
  }
  std::optional<store::AutosaveRequest> claimed() const {
    const auto guard = js.autosave.writer->state->lock.lock();
    return js.autosave.writer->state->name_request;
  }
  // Leaves the state as after a finished write: nothing pending, and an outcome that the step
  // picks up in the next frame.
  void writer_finished(store::WriteOutcome outcome) {
    const auto guard = js.autosave.writer->state->lock.lock();
    js.autosave.writer->state->pending_write.reset();
    js.autosave.writer->state->outcome = outcome;
  }

  ui::test::UiHarness ui;
  JobScreen js;
  int edits = 0;
};

// The edit at 100 is due at 100 + 20 = 120: a frame at 119.5 hands over nothing, the one at 120
// does.
TEST_F(AutosaveStep, OneEditIsHandedOverTwentySecondsLater) {
  edit();
  at(100);
  ASSERT_TRUE(js.autosave.pending_text);
  EXPECT_EQ(js.autosave.snapshot, js.editor->job);
  EXPECT_TRUE(store::panic_copy_held()) << "the crash copy holds the work at once";
  ASSERT_TRUE(claimed()) << "the writer settles its recovery file before any text is due";
  EXPECT_EQ(claimed()->desk, "desk1");
  EXPECT_EQ(claimed()->path, std::filesystem::path("/jobs/lee.json"));
  EXPECT_EQ(claimed()->fingerprint, base::fnv1a_hex(std::string("{}")));
  EXPECT_EQ(at(100).repaint.after, 120) << "the same job is not snapshotted again";
  EXPECT_EQ(js.autosave.last_snapshot_at, 100);

  EXPECT_EQ(at(119.5).repaint.after, 120) << "woken for its deadline";
  EXPECT_FALSE(handed());
  at(120);
  ASSERT_TRUE(handed());
  EXPECT_FALSE(handed()->only_if_missing);
  EXPECT_EQ(*handed()->text, *job::write_job_text(js.editor->job));
  EXPECT_FALSE(js.autosave.pending_text);
  EXPECT_EQ(js.autosave.last_handoff_at, 120);
}

// Edits every 5 seconds keep pushing the 20-second deadline ahead, so the limit of 120 seconds
// from the first edit decides. The edit made just before the frame at 120 is snapshotted and
// handed over in that same frame.
TEST_F(AutosaveStep, SteadyEditsAreHandedOverTwoMinutesAfterTheFirst) {
  for (double t = 0; t < 120; t += 5) {
    edit();
    at(t);
    EXPECT_FALSE(handed()) << "at " << t;
  }
  edit();
  at(120);
  ASSERT_TRUE(handed());
  EXPECT_EQ(*handed()->text, *job::write_job_text(js.editor->job)) << "the newest text goes";
}

TEST_F(AutosaveStep, NoSnapshotWhileAButtonIsHeld) {
  edit();
  ui.mouse_down[0] = true;
  const ui::FrameContext& held = at(10);
  EXPECT_FALSE(js.autosave.snapshot);
  EXPECT_EQ(held.repaint.after, 11) << "looked at again a second later";
  ui.mouse_down[0] = false;
  at(10.5);
  EXPECT_EQ(js.autosave.snapshot, js.editor->job);
  EXPECT_EQ(js.autosave.last_snapshot_at, 10.5);
}

TEST_F(AutosaveStep, UndoingBackToTheSavedJobForgetsItAll) {
  edit();
  at(0);
  js.autosave.failure =
      store::WriteOutcome::failed(store::WriteStep::Rename, store::WriteReason::DiskFull);
  run_undo(js);
  at(1);
  EXPECT_FALSE(js.autosave.snapshot);
  EXPECT_FALSE(js.autosave.pending_text);
  EXPECT_FALSE(js.autosave.first_pending_at);
  EXPECT_FALSE(js.autosave.failure) << "the title bar's autosave problem goes";
  EXPECT_FALSE(claimed()) << "the writer dropped its claim";
  EXPECT_FALSE(store::panic_copy_held());
}

// The failure is seen at 25, which starts a fresh wait: 25 + 20 = 45. The pending write was
// emptied before, so what is found at 45 was handed over anew.
TEST_F(AutosaveStep, AFailedWriteHandsTheSameWorkOverAgain) {
  edit();
  at(0);
  at(20);
  ASSERT_TRUE(handed());
  const store::WriteOutcome full =
      store::WriteOutcome::failed(store::WriteStep::Write, store::WriteReason::DiskFull);
  writer_finished(full);
  at(25);
  EXPECT_EQ(js.autosave.failure, full);
  EXPECT_EQ(js.autosave.last_snapshot_at, 25) << "snapshotted again at once";
  at(45);
  ASSERT_TRUE(handed()) << "and handed over at its new deadline";
  writer_finished(store::WriteOutcome::done(false));
  at(46);
  EXPECT_FALSE(js.autosave.failure);
}

TEST_F(AutosaveStep, TheTextHandedOverIsRefreshedEveryTwoMinutes) {
  edit();
  at(0);
  at(20);
  ASSERT_TRUE(handed());
  writer_finished(store::WriteOutcome::done(false));
  {
    // The block ends this guard before handed() takes the same lock.
    const auto guard = js.autosave.writer->state->lock.lock();
    js.autosave.writer->state->reserved = "/jobs/lee.json.desk1.00.recover";
    js.autosave.writer->state->running = false;
    js.autosave.writer->state->name_request.reset();
  }
  // Nothing was edited since, so the next deadline counts from the last hand-over: 20 + 120 = 140.
  // That write carries only_if_missing, unlike the first one.
  EXPECT_EQ(at(30).repaint.after, 140);
  EXPECT_FALSE(handed());
  at(140);
  ASSERT_TRUE(handed());
  EXPECT_TRUE(handed()->only_if_missing);
  EXPECT_EQ(js.autosave.last_handoff_at, 140);
}

TEST_F(AutosaveStep, SomeJobsAreNeverAutosaved) {
  struct Case {
    const char* what;
    std::string path;
    bool desk;
    bool confirmed;
  };
  const Case cases[] = {
      {"a test case", "/src/testdata/lee.json", true, false},
      {"no desk", "/jobs/lee.json", false, false},
      {"the close confirmed", "/jobs/lee.json", true, true},
  };
  for (const Case& c : cases) {
    js.file_path = c.path;
    if (!c.desk) js.autosave.desk.reset();
    js.closing_confirmed = c.confirmed;
    edit();
    at(1);
    // Well past both waits, 20 and 120 seconds, so a job that was merely late would show up here.
    at(200);
    EXPECT_FALSE(js.autosave.snapshot) << c.what;
    EXPECT_FALSE(handed()) << c.what;
    EXPECT_FALSE(claimed()) << c.what;
    js.autosave.desk = "desk1";
  }
}

TEST_F(AutosaveStep, FramesComeWhileUnsavedWorkIsNotSnapshotted) {
  // Runs only the part that asks for frames, not the step, so the unsaved edit stays without a
  // snapshot between the checks.
  const auto asks = [&] {
    ui.frame([&](ui::FrameContext& ctx) { keep_frames_for_autosave(js, ctx); });
    return ui.ctx.repaint.now;
  };
  EXPECT_FALSE(asks()) << "nothing unsaved";
  edit();
  EXPECT_TRUE(asks());
  js.leave_question = LeaveIntent::back_to_jobs();
  EXPECT_FALSE(asks()) << "a question holds the screen";
  js.leave_question.reset();
  at(5);
  EXPECT_FALSE(asks()) << "snapshotted";
}

TEST_F(AutosaveStep, SavingForgetsTheWorkAndTheFrameRunsTheStep) {
  edit();
  ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  ASSERT_TRUE(js.autosave.snapshot) << "the job's frame takes the snapshot";
  forget_autosave(js);
  EXPECT_FALSE(js.autosave.snapshot);
  EXPECT_FALSE(js.autosave.pending_text);
  EXPECT_FALSE(js.autosave.last_snapshot_at);
  EXPECT_FALSE(store::panic_copy_held());
}

}  // namespace
}  // namespace plyfold::app::screen
