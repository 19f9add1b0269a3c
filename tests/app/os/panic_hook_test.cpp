/*
 * Calls the panic hook with states and panics made by hand, then tries the hook installed for the
 * process and the start of threads. For each panic the hook adds an entry to the start log, if the
 * state allows entries. An unguarded panic also leaves a text for take_last_panic_text and runs
 * the work saver, which here only counts. That text, the saver and the graphics state belong to
 * the whole process, so the fixture resets them before and after each test.
 */
#include "app/os/panic_hook.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>

#include "app/os/graphics_state.hpp"
#include "app/os/start_log.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

using testing::file_text;
using testing::TempFolder;

// Atomic, since a panic hook can run on threads other than the test's.
std::atomic<int> saves{0};
void count_save() { ++saves; }

// The entry's lines, without its header (whose time varies).
std::string body_of(const std::string& entry, std::string_view title) {
  // The header is the first line and ends with ": " and the title. Without a newline, end is npos
  // and end + 1 wraps to 0, so the whole entry comes back and the comparison shows it.
  const auto end = entry.find('\n');
  EXPECT_TRUE(entry.substr(0, end).ends_with(": " + std::string(title))) << entry;
  return entry.substr(end + 1);
}

class PanicHookTest : public ::testing::Test {
 protected:
  // Taking the last text also clears it, so a text left by an earlier test can't pass for one made
  // here.
  void SetUp() override {
    reset_graphics_state_for_tests();
    (void)take_last_panic_text();
    saves = 0;
    set_panic_work_saver(count_save);
  }
  void TearDown() override {
    set_panic_work_saver(nullptr);
    reset_graphics_state_for_tests();
    (void)take_last_panic_text();
  }
  TempFolder dir;
  // Declared after dir, because its initializer uses dir and members are built in the order of
  // their declaration. The flag lets the hook write entries; with false the log isn't even
  // created.
  PanicHookState state{dir / "start.log", true};
};

TEST_F(PanicHookTest, AGuardedPanicIsOnlyRecorded) {
  {
    PanicGuard guard;
    EXPECT_TRUE(panic_guarded());
    run_panic_hook(state, PanicInfo{"bad ring", "plan/rings.cpp:10:5"});
  }
  EXPECT_FALSE(panic_guarded());
  EXPECT_EQ(body_of(file_text(dir / "start.log"), "Caught: a panic (Plyfold Pro kept going)"),
            "   Panic: bad ring\n"
            "   At: plan/rings.cpp:10:5\n"
            "   Thread: main\n"
            "   Window: not open yet (it was starting)\n"
            "   Graphics: not chosen yet\n\n");
  // The program goes on after a guarded panic, so there is no last text to show and no work to
  // save.
  EXPECT_EQ(take_last_panic_text(), std::nullopt);
  EXPECT_EQ(saves.load(), 0);
}

TEST_F(PanicHookTest, AnUnguardedPanicAfterThePaint) {
  // The entry's Graphics and Window lines come from these two calls; without them they would read
  // "not chosen yet" and "not open yet".
  set_renderer_in_use(Renderer::opengl);
  mark_first_frame_painted();
  run_panic_hook(state, PanicInfo{"index out of range", "app/frame.cpp:3:9"});
  EXPECT_EQ(body_of(file_text(dir / "start.log"), "Stopped: a panic"),
            "   Panic: index out of range\n"
            "   At: app/frame.cpp:3:9\n"
            "   Thread: main\n"
            "   Window: open (it was running)\n"
            "   Graphics: OpenGL (opengl)\n\n");
  EXPECT_EQ(take_last_panic_text(), "panicked at app/frame.cpp:3:9: index out of range");
  EXPECT_EQ(take_last_panic_text(), std::nullopt);  // taken
  EXPECT_EQ(saves.load(), 1);
}

TEST_F(PanicHookTest, APayloadThatIsNoText) {
  set_renderer_in_use(Renderer::warp);
  // With no place known, the log says "not known", while the short text leaves out its "at" part
  // altogether.
  run_panic_hook(state, PanicInfo{std::nullopt, std::nullopt});
  EXPECT_EQ(body_of(file_text(dir / "start.log"), "Stopped: a panic"),
            "   Panic: (no words)\n"
            "   At: not known\n"
            "   Thread: main\n"
            "   Window: not open yet (it was starting)\n"
            "   Graphics: Software (built in) (warp)\n\n");
  EXPECT_EQ(take_last_panic_text(), "panicked: (no words)");
}

TEST_F(PanicHookTest, NoEntriesInTheCheckChild) {
  // Only the log is silenced: the last text is still kept and the saver still runs.
  run_panic_hook(PanicHookState{dir / "start.log", false}, PanicInfo{"x", std::nullopt});
  EXPECT_FALSE(std::filesystem::exists(dir / "start.log"));
  EXPECT_EQ(take_last_panic_text(), "panicked: x");
  EXPECT_EQ(saves.load(), 1);
}

TEST_F(PanicHookTest, AThreadOfItsOwnName) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  ASSERT_TRUE(start_detached_thread("home-row", [&] {
    // Run as the jobs scan runs a job: under a guard, then on.
    {
      PanicGuard guard;
      // The hook is called directly and throws nothing, so catch_panic has nothing to report.
      EXPECT_TRUE(catch_panic([&] {
                    run_panic_hook(state, PanicInfo{"y", std::nullopt});
                  }) == std::nullopt);
    }
    // Notifying while the lock is held keeps the waiting test from returning, and so from
    // destroying cv, until notify_all is done.
    std::lock_guard held(m);
    done = true;
    cv.notify_all();
  }));
  std::unique_lock held(m);
  ASSERT_TRUE(cv.wait_for(held, std::chrono::seconds(10), [&] { return done; }));
  EXPECT_NE(file_text(dir / "start.log").find("   Thread: home-row\n"), std::string::npos);
}

// One test runs the hook installed for the process, since it stays.
TEST_F(PanicHookTest, InstalledHookPanicAndThreadTops) {
  install_panic_hook(dir / "start.log", true);
  const auto text = catch_panic([] { panic("the plan lost a room"); });
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->starts_with("panicked at ")) << *text;
  // The place is the line that called panic, not one inside the panic code.
  EXPECT_NE(text->find("panic_hook_test.cpp:"), std::string::npos) << *text;
  EXPECT_TRUE(text->ends_with(": the plan lost a room")) << *text;
  EXPECT_EQ(take_last_panic_text(), *text);

  // An ordinary exception doesn't carry the place it was thrown from, so the text has no "at" part
  // and the log says "not known".
  EXPECT_EQ(catch_panic([] { throw std::runtime_error("vector::at"); }), "panicked: vector::at");
  // A thrown int has no what() to take words from.
  EXPECT_EQ(catch_panic([] { throw 7; }), "panicked: (no words)");
  EXPECT_EQ(catch_panic([] {}), std::nullopt);
  const std::string log = file_text(dir / "start.log");
  EXPECT_NE(log.find("   Panic: the plan lost a room\n"), std::string::npos);
  EXPECT_NE(log.find("   Panic: vector::at\n   At: not known\n"), std::string::npos);
  EXPECT_NE(log.find("   Panic: (no words)\n"), std::string::npos);
  // Three of the four calls panicked; the empty body adds no save.
  EXPECT_EQ(saves.load(), 3);
}

// Takes the place of the real thread starter and reports failure each time, since a real failure
// is hard to bring about.
bool cannot_start(std::string, std::function<void()>) { return false; }

TEST(PanicHookDeathTest, AThreadThatCannotStartStopsTheProgram) {
  // This style runs the test binary afresh for the child instead of going on from a bare fork,
  // which is unreliable once other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(start_thread_or_stop(
                  "time-zone", [] {}, cannot_start),
              ::testing::ExitedWithCode(1), "panicked: failed to spawn thread");
}

}  // namespace
}  // namespace plyfold::app::os
