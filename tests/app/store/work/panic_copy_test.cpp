/*
 * Checks that the latest unsaved edit reaches the disk when the program panics. set_panic_copy
 * keeps the edit with its autosave writer in one slot shared by the whole process, and
 * save_work_on_panic takes it out and writes it to the writer's reserved recovery file or, failing
 * that, to a free name. Both the slot and the writer have a lock, and several tests hold one of
 * them to show that a save still ends.
 */
#include "app/store/work/panic_copy.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/work/recovery_files.hpp"
#include "autosave_gate.hpp"

namespace plyfold::app::store {
namespace {

using namespace std::chrono_literals;
using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::TempFolder;
using testing::Gate;
using testing::job_text;
using testing::settle;

class PanicCopy : public ::testing::Test {
 protected:
  // The slot outlives each test, so a copy left by an earlier one would otherwise be saved here.
  void SetUp() override { clear_panic_copy(); }
  void TearDown() override {
    clear_panic_copy();
    // Autosave work has to end before the members are destroyed, or a late write could meet a
    // folder that is being removed.
    ASSERT_TRUE(wait_for_autosave(10s));
  }
  AutosaveWriter writer() { return new_autosave_writer(ops); }

  // Members are initialised in the order they are declared: request uses folder, and first uses
  // request, so this order must stay.
  TempFolder folder;
  std::shared_ptr<FaultyFileOps> ops = std::make_shared<FaultyFileOps>();
  AutosaveRequest request{folder / "Smith.json", "desk01", "00ff00ff00ff00ff"};
  std::filesystem::path first = recovery_path(request.path, request.desk, request.fingerprint, 0);
};

TEST_F(PanicCopy, NothingToSaveWithNoJobOpenOrAfterASave) {
  EXPECT_EQ(save_work_on_panic(), nothing_to_save);
  AutosaveWriter w = writer();
  set_panic_copy(request, w, job_text("edit"));
  clear_panic_copy();  // saved
  EXPECT_EQ(save_work_on_panic(), nothing_to_save);
  EXPECT_TRUE(folder.names().empty());
}

TEST_F(PanicCopy, TheLatestEditGoesOverTheReservedFile) {
  AutosaveWriter w = writer();
  write_now(w, request, job_text("written"));
  ASSERT_TRUE(settle(w));
  set_panic_copy(request, w, job_text("latest"));
  EXPECT_EQ(save_work_on_panic(), WriteOutcome::done(false));
  EXPECT_EQ(file_bytes(first), "latest");
  EXPECT_FALSE(panic_copy_held());  // taken out: a second panic writes nothing
  EXPECT_EQ(save_work_on_panic(), nothing_to_save);
}

TEST_F(PanicCopy, BeforeAnyNameAFreeOneIsFoundAndBecomesTheReservedName) {
  std::filesystem::path taken = first;
  // The name with counter 0 belongs to another file, which must survive, so the copy has to go to
  // counter 1.
  os::testing::put_file(taken, "another file");
  AutosaveWriter w = writer();
  set_panic_copy(request, w, job_text("latest"));
  EXPECT_EQ(save_work_on_panic(), WriteOutcome::done(false));
  const auto second = recovery_path(request.path, request.desk, request.fingerprint, 1);
  EXPECT_EQ(file_bytes(second), "latest");
  EXPECT_EQ(reserved_path(w), second);
  // Marked written: the next save removes it.
  forget_after_save(w);
  ASSERT_TRUE(settle(w));
  EXPECT_FALSE(std::filesystem::exists(second));
  EXPECT_EQ(file_bytes(taken), "another file");
}

TEST_F(PanicCopy, AWorkerStuckWithTheWriteLockIsPassedOverAfterHalfASecond) {
  const auto gate = std::make_shared<Gate>();
  // The gate stops the worker inside its first write, while it holds the write lock. Waiting for
  // its arrival makes sure the panic save really meets a held lock.
  ops->before(Op::write_all_bytes, 1, [gate] { gate->pass(); });
  AutosaveWriter w = writer();
  write_now(w, request, job_text("older"));
  ASSERT_TRUE(gate->wait_arrived());
  set_panic_copy(request, w, job_text("latest"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(save_work_on_panic(), WriteOutcome::done(false));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
  EXPECT_EQ(file_bytes(first), "latest");
  // The worker must be let go before settle, which would otherwise wait on a write that can't
  // finish.
  gate->open();
  ASSERT_TRUE(settle(w));
}

// The panicking thread holds the writer's lock: each wait for it gives up
// after half a second, the text goes to a free name, and the reserved one
// is left as it was.
TEST_F(PanicCopy, APanicOnTheThreadHoldingTheWritersLockStillSaves) {
  AutosaveWriter w = writer();
  write_now(w, request, job_text("written"));
  ASSERT_TRUE(settle(w));
  set_panic_copy(request, w, job_text("latest"));
  const auto start = std::chrono::steady_clock::now();
  {
    // The guard lives only in this block, so the writer's lock is free again before reserved_path
    // is asked below.
    const auto held = w.state->lock.lock();
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(save_work_on_panic(), WriteOutcome::done(false));
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 1500ms);  // three waits of 50 tries
  EXPECT_LT(waited, 10s);
  const auto second = recovery_path(request.path, request.desk, request.fingerprint, 1);
  EXPECT_EQ(file_bytes(second), "latest");
  EXPECT_EQ(file_bytes(first), "written");
  EXPECT_EQ(reserved_path(w), first);
}

TEST_F(PanicCopy, ATextTheWriterWroteIsNotWrittenAgain) {
  AutosaveWriter w = writer();
  const JobText text = job_text("edit");
  // The slot and the writer get the same text object. The writer's finished write is matched to
  // the slot by that object, and so it empties the slot.
  set_panic_copy(request, w, text);
  write_now(w, request, text);
  ASSERT_TRUE(settle(w));
  EXPECT_FALSE(panic_copy_held());
  EXPECT_EQ(save_work_on_panic(), nothing_to_save);
}

TEST_F(PanicCopy, AnotherTextIsKeptWhenTheWriterWritesAnOlderOne) {
  AutosaveWriter w = writer();
  const JobText older = job_text("edit");
  set_panic_copy(request, w, job_text("edit"));  // equal bytes, another object
  write_now(w, request, older);
  ASSERT_TRUE(settle(w));
  // Equal bytes are not enough to drop the copy; keeping it risks only a second write of the same
  // text, while dropping it wrongly could lose an edit.
  EXPECT_TRUE(panic_copy_held());
}

TEST_F(PanicCopy, AClosedJobScreensCopyIsStillSaved) {
  {
    AutosaveWriter w = writer();
    set_panic_copy(request, w, job_text("latest"));
  }
  // The writer variable is gone by now, so the slot must itself hold what the save needs.
  EXPECT_EQ(save_work_on_panic(), WriteOutcome::done(false));
  EXPECT_EQ(file_bytes(first), "latest");
}

TEST_F(PanicCopy, TheThreadHoldingTheSlotGets254AtOnce) {
  AutosaveWriter w = writer();
  set_panic_copy(request, w, job_text("latest"));
  {
    auto held = panic_copy_lock().lock();
    ASSERT_TRUE(held.has_value());
    const auto start = std::chrono::steady_clock::now();
    // The save gives up on a held slot without the half-second wait used for the writer's lock,
    // and the copy stays in place.
    EXPECT_EQ(save_work_on_panic(), nothing_to_save);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
  }
  EXPECT_TRUE(panic_copy_held());
  EXPECT_TRUE(folder.names().empty());
}

// The slot's lock stays poisoned for the rest of the process, so this runs
// in a child.
TEST_F(PanicCopy, APoisonedSlotStoresNothingAndSavesNothing) {
  // The threadsafe style runs the test program afresh for the child instead of going on from a
  // bare fork, which matters in a process that has started other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each check leaves with its own exit code, so a failure tells which one broke: 3 for a lock not
  // poisoned, 4 for a copy still held, 5 for a save that did something, 6 for a file written.
  EXPECT_EXIT(
      {
        AutosaveWriter w = writer();
        set_panic_copy(request, w, job_text("before"));
        try {
          // The exception unwinds through this guard, and that is what poisons the lock.
          auto held = panic_copy_lock().lock();
          throw std::runtime_error("panic while holding the slot");
        } catch (const std::runtime_error&) {
        }
        if (!panic_copy_lock().poisoned()) std::_Exit(3);
        set_panic_copy(request, w, job_text("after"));
        if (panic_copy_held()) std::_Exit(4);
        if (save_work_on_panic() != nothing_to_save) std::_Exit(5);
        std::_Exit(folder.names().empty() ? 0 : 6);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plyfold::app::store
