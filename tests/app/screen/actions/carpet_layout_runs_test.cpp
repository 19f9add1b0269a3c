// The background carpet layout over a fake layout that waits on a latch
// the test opens and a fake thread starter: what a call applies, starts,
// drops or leaves stale, and that the layout never runs on the calling
// thread.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/os/panic_hook.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/session/den_carpet.hpp"
#include "app/ui/core/frame_context.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::screen {
namespace {

using namespace std::chrono_literals;

// The runs the fakes started: each layout waits until the test releases
// it; a thread counts as finished once its whole body has returned.
struct FakeRuns {
  // Guards the counters and lists below, which the test, the starter and the layout threads share.
  // The test sets throwing and fail_start without it, so it does that only while no run is in
  // flight.
  std::mutex mutex;
  std::condition_variable changed;
  // Also hands out the run numbers: the first layout to enter is run 0, the next is run 1.
  std::size_t entered = 0;
  // A threshold, not a count of wake-ups: run n goes on once released is above n, so 2 frees runs
  // 0 and 1 and still holds run 2.
  std::size_t released = 0;
  std::size_t finished = 0;
  // Run numbers whose layout throws instead of returning a result.
  std::set<std::size_t> throwing;
  // Makes the starter report failure. Such an attempt goes into failed_starts and not into names,
  // so started() doesn't count it.
  bool fail_start = false;
  std::size_t failed_starts = 0;
  std::vector<std::string> names;
  // One id for each layout that entered, compared with the test's own thread at the end of the
  // table.
  std::vector<std::thread::id> layout_threads;
  std::vector<std::thread> threads;

  // Lets runs below `n` finish and waits until they have.
  void release(std::size_t n) {
    // A unique_lock, because wait_for has to give the mutex up while the runs finish.
    std::unique_lock held(mutex);
    // The threshold only rises, so a smaller `n` later can't shut in a run that was already let
    // go.
    released = std::max(released, n);
    changed.notify_all();
    // `n` must not be above the number of runs started, or this waits the full ten seconds and
    // fails. A failure returns from release() alone: the calling case goes on.
    ASSERT_TRUE(changed.wait_for(held, 10s, [&] { return finished >= n; })) << "runs hung";
  }
  std::size_t started() {
    const std::lock_guard held(mutex);
    return names.size();
  }
  // Lets every run end and waits for their threads.
  void join_all() {
    {
      // The lock ends with this block, before the joins: a waking run needs the mutex to leave its
      // wait and again to count itself finished, so joining with it held would deadlock.
      const std::lock_guard held(mutex);
      // The largest std::size_t, above the number of any run.
      released = static_cast<std::size_t>(-1);
      changed.notify_all();
    }
    // Walks the list without the lock, so nothing may start another thread from here on.
    for (std::thread& thread : threads) thread.join();
  }
};

// A layout of the Den alone whose length tells the runs apart.
layout::JobCarpetLayout fake_result(const LayoutInputs& inputs, std::size_t run) {
  layout::CarpetLayout carpet = den_carpet_layout();
  // The rules carry the settings this run was given, in place of those the Den's layout came with.
  carpet.rules.settings = inputs.settings;
  // Run 2 gets the length 1002, and Fixture::applied_run takes the 1000 off again to read 2.
  carpet.length = static_cast<units::Length>(1'000 + run);
  layout::JobCarpetLayout result;
  result.rolls.push_back(layout::RollLayout{std::nullopt, carpet});
  // The whole is the same carpet as the one roll, so the run number can be read from either.
  result.whole = carpet;
  return result;
}

// Puts both fakes into the screen's hooks. Each hook shares ownership of the runs, so they stay
// alive as long as a copy of a hook does.
void use_fakes(JobScreen& screen, const std::shared_ptr<FakeRuns>& runs) {
  screen.layout_hooks.lay_out = [runs](const LayoutInputs& inputs) {
    std::unique_lock held(runs->mutex);
    // Taken under the lock, so no two layouts get the same number.
    const std::size_t me = runs->entered++;
    runs->layout_threads.push_back(std::this_thread::get_id());
    // The wait gives the mutex up, which lets the test start, count and release other runs while
    // this one is held.
    runs->changed.wait(held, [&] { return runs->released > me; });
    // Thrown only after the release, so a case can look at the screen while the failing run is
    // still pending. Unwinding frees the lock.
    if (runs->throwing.contains(me)) throw std::runtime_error("fake layout failure");
    return fake_result(inputs, me);
  };
  screen.layout_hooks.start_thread = [runs](std::string name, std::function<void()> body) {
    const std::lock_guard held(runs->mutex);
    // False tells the caller that no thread exists. The body is discarded without running.
    if (runs->fail_start) {
      ++runs->failed_starts;
      return false;
    }
    runs->names.push_back(std::move(name));
    // The fixture outlives the threads: it joins them.
    runs->threads.emplace_back([r = runs.get(), body = std::move(body)] {
      body();
      // Locked only after body() has returned, because the layout inside it takes the same mutex.
      // Counting here also means that whatever the body hands over is in place when release()
      // stops waiting.
      const std::lock_guard done(r->mutex);
      ++r->finished;
      r->changed.notify_all();
    });
    return true;
  };
}

// A screen with an open plan and the fakes in its hooks. The cases call update_carpet_layout by
// hand, as a frame would, and release the runs between calls, so each step happens at a known
// point.
struct Fixture {
  std::shared_ptr<FakeRuns> runs = std::make_shared<FakeRuns>();
  JobScreen screen;
  Fixture() {
    screen.editor = plan::editor_fixtures::open_editor();
    use_fakes(screen, runs);
  }
  // Runs before the members are destroyed, and frees runs still held, so a case may end with a
  // layout waiting.
  ~Fixture() { runs->join_all(); }
  // A copy would share the same FakeRuns and join its threads a second time.
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;
  plan::PlanEditor& editor() { return *screen.editor; }
  // The applied layout's run number, or -1 for none.
  long applied_run() const {
    return screen.applied_layout.layout
               ? static_cast<long>(screen.applied_layout.layout->length) - 1'000
               : -1;
  }
  // Starts run `run` and lets it deliver, then applies it.
  void lay_out_now(std::size_t run) {
    // The first call starts the run and the second applies what it delivered. `run` has to be the
    // number of runs started so far: with 0, one run starts and release(1) waits for it.
    update_carpet_layout(screen);
    runs->release(run + 1);
    update_carpet_layout(screen);
  }
};

// An edit that changes what has to be laid out, unlike the notes edit in a later case. The assert
// also makes sure the plan has the named room.
void carpet_off_in(Fixture& f, std::string_view room) {
  ASSERT_TRUE(plan::edit::set_room_carpet(f.editor(), room, false));
}

struct Case {
  std::string_view name;
  std::function<void(Fixture&)> run;
};

// Each case gets a new Fixture, so its run numbers begin at 0 and started() is one more than the
// newest run's number.
const Case kCases[] = {
    {"an edit during a run drops the old result and starts again in the same call",
     [](Fixture& f) {
       f.lay_out_now(0);
       ASSERT_EQ(f.applied_run(), 0);
       carpet_off_in(f, "D1");
       update_carpet_layout(f.screen);
       // Run 1, for the plan without carpet in D1, now waits at the latch.
       EXPECT_EQ(f.runs->started(), 2u);
       carpet_off_in(f, "D2");
       update_carpet_layout(f.screen);
       // Lets run 1 finish, but its plan is out of date since D2 changed.
       f.runs->release(2);
       update_carpet_layout(f.screen);
       // Run 1 was for the plan before the second edit: dropped, run 2
       // started in that call, and the old layout shown stale meanwhile.
       EXPECT_EQ(f.runs->started(), 3u);
       EXPECT_EQ(f.applied_run(), 0);
       EXPECT_FALSE(carpet_layout_current(f.screen));
       f.runs->release(3);
       update_carpet_layout(f.screen);
       // The length went from 1000 to 1002: 1001, the result of run 1, was never shown.
       EXPECT_EQ(f.applied_run(), 2);
       EXPECT_TRUE(carpet_layout_current(f.screen));
       EXPECT_EQ(f.screen.applied_layout.revision, f.editor().change_count);
       EXPECT_FALSE(f.screen.pending_layout);
     }},
    {"several edits during one run start one further run, after the first delivered",
     [](Fixture& f) {
       // Starts run 0 for the unedited plan. The three calls after it find that run pending and
       // start nothing.
       update_carpet_layout(f.screen);
       carpet_off_in(f, "D1");
       update_carpet_layout(f.screen);
       carpet_off_in(f, "D2");
       update_carpet_layout(f.screen);
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.runs->started(), 1u);
       f.runs->release(1);
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.runs->started(), 2u);
       // Run 0 delivered, but for the plan before both edits, so nothing is applied yet.
       EXPECT_EQ(f.applied_run(), -1);
       f.runs->release(2);
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.applied_run(), 1);
       EXPECT_TRUE(carpet_layout_current(f.screen));
     }},
    {"settings changed and back: current again, the pending run dropped and never applied",
     [](Fixture& f) {
       f.lay_out_now(0);
       const job::ResolvedSettings before = plan::editor_settings_in_force(f.editor());
       // Written straight into the editor's fields and not through an edit call, so it is the
       // value of the settings that puts the layout out of date.
       f.editor().shop_settings.trim = 32;
       update_carpet_layout(f.screen);
       EXPECT_FALSE(carpet_layout_current(f.screen));
       EXPECT_TRUE(f.screen.pending_layout);
       f.editor().shop_settings.trim.reset();
       update_carpet_layout(f.screen);
       EXPECT_TRUE(carpet_layout_current(f.screen));
       // Dropped while run 1 still waits at the latch: dropping a run doesn't need it to end.
       EXPECT_FALSE(f.screen.pending_layout);
       // Run 1 finishes only now, with nobody waiting for it, and its result must not replace run
       // 0's.
       f.runs->release(2);
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.applied_run(), 0);
       EXPECT_EQ(f.screen.last_layout_run->inputs.settings, before);
       // Runs 0 and 1 only: going back to the old settings found the applied layout good again and
       // started nothing.
       EXPECT_EQ(f.runs->started(), 2u);
     }},
    {"a thread that can't start leaves nothing pending and asks again in half a second",
     [](Fixture& f) {
       f.runs->fail_start = true;
       ui::FrameContext ctx;
       ctx.now = 10;
       update_carpet_layout(f.screen, ctx);
       EXPECT_EQ(f.runs->failed_starts, 1u);
       EXPECT_FALSE(f.screen.pending_layout);
       EXPECT_FALSE(f.screen.applied_layout.layout);
       // A point in time, not a delay: 10 for now plus 0.5.
       EXPECT_EQ(ctx.repaint.after, 10.5);
       f.runs->fail_start = false;
       // The clock still says 10, yet this call starts a run: the half second only asks for a
       // frame and doesn't hold back a call that comes sooner.
       update_carpet_layout(f.screen, ctx);
       EXPECT_EQ(f.runs->started(), 1u);
       EXPECT_EQ(f.runs->names, (std::vector<std::string>{"layout"}));
       f.runs->release(1);
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.applied_run(), 0);
     }},
    {"a layout that throws is logged, not tried again for that plan, tried after an edit",
     [](Fixture& f) {
       f.lay_out_now(0);
       f.runs->throwing.insert(1);
       carpet_off_in(f, "D1");
       update_carpet_layout(f.screen);
       f.runs->release(2);
       update_carpet_layout(f.screen);
       // A second call with the plan unchanged, to show that the failure is remembered and run 2
       // isn't started.
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.runs->started(), 2u);
       EXPECT_FALSE(f.screen.pending_layout);
       EXPECT_EQ(f.applied_run(), 0);  // the last layout stays, stale
       carpet_off_in(f, "D2");
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.runs->started(), 3u);
       f.runs->release(3);
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.applied_run(), 2);
     }},
    {"a layout that throws is said in one sentence until Try again runs it again",
     [](Fixture& f) {
       f.runs->throwing.insert(0);
       update_carpet_layout(f.screen);
       EXPECT_FALSE(carpet_layout_failure(f.screen)) << "not while it runs";
       f.runs->release(1);
       update_carpet_layout(f.screen);
       // The words in brackets are the what() of the exception the fake threw.
       EXPECT_EQ(carpet_layout_failure(f.screen),
                 "The carpet couldn't be laid out: the layout stopped on an error "
                 "(fake layout failure).");
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.runs->started(), 1u) << "not tried again by itself";
       // Starts run 1 itself, with no update call in between, and the failure text goes as soon as
       // it is pending.
       retry_carpet_layout(f.screen);
       EXPECT_EQ(f.runs->started(), 2u);
       EXPECT_FALSE(carpet_layout_failure(f.screen));
       f.runs->release(2);
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.applied_run(), 1);
       EXPECT_TRUE(carpet_layout_current(f.screen));
       EXPECT_FALSE(carpet_layout_failure(f.screen));
     }},
    {"a failure for an older plan says nothing about the plan now",
     [](Fixture& f) {
       f.runs->throwing.insert(0);
       update_carpet_layout(f.screen);
       f.runs->release(1);
       update_carpet_layout(f.screen);
       ASSERT_TRUE(carpet_layout_failure(f.screen));
       carpet_off_in(f, "D1");
       // Asked straight after the edit, with no update call, so the failure must be matched
       // against the plan at the time of asking.
       EXPECT_FALSE(carpet_layout_failure(f.screen));
     }},
    {"a notes edit lays nothing out: the applied layout is re-stamped",
     [](Fixture& f) {
       f.lay_out_now(0);
       ASSERT_TRUE(plan::edit_job_with_undo(f.editor(), "notes", [](job::Job& job) {
         job.notes = std::vector<std::string>{"Gate code 9"};
       }));
       update_carpet_layout(f.screen);
       EXPECT_EQ(f.runs->started(), 1u);
       EXPECT_TRUE(carpet_layout_current(f.screen));
       // The notes edit raised change_count, and the layout of run 0 now carries the new count
       // without having been made again.
       EXPECT_EQ(f.screen.applied_layout.revision, f.editor().change_count);
     }},
    {"no editor: the layout fields cleared, the waste, products and plan groups kept",
     [](Fixture& f) {
       f.lay_out_now(0);
       // Set by hand to values that are easy to tell from empty ones, so clearing them by mistake
       // would show.
       f.screen.waste_changes = {WasteChange{}};
       f.screen.layout_products = {ProductStamp{"Berber", 0}};
       // With empty groups the comparison at the end of the case would prove nothing.
       ASSERT_FALSE(f.screen.laid_plan_groups.empty());
       const auto groups = f.screen.laid_plan_groups;
       carpet_off_in(f, "D1");
       // Leaves run 1 pending when the editor goes, so the case also shows that a pending run is
       // dropped.
       update_carpet_layout(f.screen);
       f.screen.editor.reset();
       update_carpet_layout(f.screen);
       EXPECT_FALSE(f.screen.applied_layout.layout);
       EXPECT_FALSE(f.screen.last_layout_run);
       EXPECT_FALSE(f.screen.first_roll_summary);
       EXPECT_TRUE(f.screen.strip_rolls.empty());
       EXPECT_TRUE(f.screen.applied_pattern_plan.empty());
       EXPECT_FALSE(f.screen.pending_layout);
       EXPECT_EQ(f.screen.waste_changes, (std::vector<WasteChange>{WasteChange{}}));
       EXPECT_EQ(f.screen.layout_products, (std::vector<ProductStamp>{{"Berber", 0}}));
       EXPECT_EQ(f.screen.laid_plan_groups, groups);
     }},
};

class CarpetLayoutRuns : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A failing layout is logged through the panic hook.
    log_ = std::filesystem::temp_directory_path() /
           ("plyfold_layout_runs_" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(log_);
    os::install_panic_hook(log_, true);
  }
  static std::filesystem::path log_;
};
std::filesystem::path CarpetLayoutRuns::log_;

TEST_F(CarpetLayoutRuns, Table) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.run(f);
    // Lets runs that a case left waiting finish first, so layout_threads is complete before it is
    // read.
    f.runs->release(f.runs->started());
    // Declared after the fixture and so released before it: ~Fixture takes this mutex in join_all
    // and would deadlock otherwise.
    const std::lock_guard held(f.runs->mutex);
    for (const std::thread::id id : f.runs->layout_threads) {
      EXPECT_NE(id, std::this_thread::get_id());
    }
  }
  // Read after the whole table, since the entries come from the cases whose layout throws.
  std::ifstream in(log_);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Caught: a panic"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("Panic: fake layout failure"), std::string::npos) << text.str();
}

TEST(LayoutFailureText, SaysWhyInOneSentence) {
  const std::string head = "The carpet couldn't be laid out: ";
  // With the flag true the memory sentence is used and the exception's own text is left out.
  EXPECT_EQ(layout_failure_text(LayoutStop{"std::bad_alloc", true}),
            head + "the computer ran out of memory.");
  EXPECT_EQ(layout_failure_text(LayoutStop{"a strip has no width.", false}),
            head + "the layout stopped on an error (a strip has no width).")
      << "one full stop";
  // Text of nothing but spaces counts as no text, so no empty brackets appear.
  EXPECT_EQ(layout_failure_text(LayoutStop{"  ", false}), head + "the layout stopped on an error.");
  EXPECT_EQ(layout_failure_text(std::nullopt), head + "the layout stopped on an error.")
      << "a worker that ended without a word";
  // Of 300 characters the first 160 are kept, with an ellipsis for the rest.
  EXPECT_EQ(layout_failure_text(LayoutStop{std::string(300, 'x'), false}),
            head + "the layout stopped on an error (" + std::string(160, 'x') + "\u2026).");
}

TEST_F(CarpetLayoutRuns, TheRealStarterRunsTheLayoutOnAThreadNamedLayout) {
  Fixture f;
  // With no hook set, update_carpet_layout uses its own thread starter.
  f.screen.layout_hooks.start_thread = nullptr;
  std::mutex mutex;
  std::condition_variable done;
  std::optional<std::string> name;
  f.screen.layout_hooks.lay_out = [&](const LayoutInputs& inputs) {
    const std::lock_guard held(mutex);
    name = os::this_thread_name();
    done.notify_all();
    return fake_result(inputs, 0);
  };
  update_carpet_layout(f.screen);
  {
    std::unique_lock held(mutex);
    // Shows that the layout ran, but not yet that its result was handed over: the name is set
    // before the layout returns.
    ASSERT_TRUE(done.wait_for(held, 10s, [&] { return name.has_value(); }));
  }
  EXPECT_EQ(name, "layout");
  // So it asks again every 10 ms, up to 1000 times or about ten seconds, until the result is
  // applied.
  for (int i = 0; i < 1'000 && !carpet_layout_current(f.screen); ++i) {
    std::this_thread::sleep_for(10ms);
    update_carpet_layout(f.screen);
  }
  EXPECT_TRUE(carpet_layout_current(f.screen));
}

}  // namespace
}  // namespace plyfold::app::screen
