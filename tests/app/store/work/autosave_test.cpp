/*
 * Drives the background autosave worker through its orderings and failures by stopping it at
 * chosen points. GatedStarter holds a worker before it takes any work, and Desk::hold stops it
 * inside a chosen file operation; the test makes its requests meanwhile, opens the gate and waits
 * with settle. Results are read from the files, the counted operations, take_outcome and sometimes
 * the writer's shared state. wait_for_autosave takes no writer and covers the workers of the whole
 * program, so it also serves after a writer has been dropped.
 */
#include "app/store/work/autosave.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/panic_hook.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/work/recovery_files.hpp"
#include "autosave_gate.hpp"

namespace plyfold::app::store {
namespace {

using namespace std::chrono_literals;
using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::put_file;
using os::testing::TempFolder;
using testing::Gate;
using testing::GatedStarter;
using testing::job_text;
using testing::settle;

// The members build on each other in this order: request needs folder, and first needs request.
// folder is declared first and so destroyed last. first is the recovery name with number 0, the
// one expected while no other file has taken it.
struct Desk {
  TempFolder folder;
  std::shared_ptr<FaultyFileOps> ops = std::make_shared<FaultyFileOps>();
  AutosaveRequest request{folder / "Smith.json", "desk01", "00ff00ff00ff00ff"};
  std::filesystem::path first = recovery_path(request.path, request.desk, request.fingerprint, 0);

  AutosaveWriter writer(AutosaveThreadStart start = start_autosave_thread) {
    return new_autosave_writer(ops, std::move(start));
  }
  // Holds the nth call of `op` at a gate until the test opens it.
  std::shared_ptr<Gate> hold(Op op, int nth = 1) {
    // The callback shares ownership of the gate, so it stays valid for the worker even after the
    // test has let go of its own pointer.
    auto gate = std::make_shared<Gate>();
    ops->before(op, nth, [gate] { gate->pass(); });
    return gate;
  }
};

struct Case {
  const char* name;
  std::function<void(Desk&)> run;
};

TEST(Autosave, EdgeCases) {
  const Case cases[] = {
      {"two writes before the worker takes the first: only the second is written",
       [](Desk& d) {
         GatedStarter held;
         AutosaveWriter w = d.writer(held.starter());
         // The worker is held before its first look at the state, so the second text replaces the
         // first while it is still pending. One thread start and one write prove that the requests
         // were merged, not queued.
         write_now(w, d.request, job_text("first"));
         write_now(w, d.request, job_text("second"));
         EXPECT_EQ(*held.starts, 1);
         held.gate->open();
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(file_bytes(d.first), "second");
         EXPECT_EQ(d.ops->calls(Op::write_all_bytes), 1);
         EXPECT_EQ(take_outcome(w), WriteOutcome::done(false));
         EXPECT_EQ(take_outcome(w), std::nullopt);
       }},
      {"a rewrite while a write is pending is ignored",
       [](Desk& d) {
         GatedStarter held;
         AutosaveWriter w = d.writer(held.starter());
         write_now(w, d.request, job_text("edit"));
         // The pending edit is the newer text, so the rewrite must not take its place, even though
         // no file exists yet.
         rewrite_if_missing(w, d.request, job_text("rewrite"));
         held.gate->open();
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(file_bytes(d.first), "edit");
       }},
      {"a rewrite writes only when the reserved file has gone, under the same name",
       [](Desk& d) {
         AutosaveWriter w = d.writer();
         write_now(w, d.request, job_text("one"));
         ASSERT_TRUE(settle(w));
         // The file is still there, so "two" is dropped. Settling before the file is removed
         // matters: otherwise the worker might look only after the removal and write it.
         rewrite_if_missing(w, d.request, job_text("two"));
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(file_bytes(d.first), "one");
         std::filesystem::remove(d.first);
         rewrite_if_missing(w, d.request, job_text("three"));
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(file_bytes(d.first), "three");
         EXPECT_EQ(reserved_path(w), d.first);
       }},
      {"a rewrite with no name reserved writes nothing",
       [](Desk& d) {
         AutosaveWriter w = d.writer();
         rewrite_if_missing(w, d.request, job_text("one"));
         ASSERT_TRUE(settle(w));
         EXPECT_TRUE(d.folder.names().empty());
         EXPECT_EQ(take_outcome(w), std::nullopt);
       }},
      {"a name request with a name reserved is ignored",
       [](Desk& d) {
         GatedStarter held;
         AutosaveWriter w = d.writer(held.starter());
         // Adopting a file reserves its name at once, without a worker, so the request that
         // follows has nothing to do and starts no thread.
         adopt_recovery_file(w, d.first);
         reserve_name(w, d.request);
         EXPECT_EQ(*held.starts, 0);
         EXPECT_FALSE(is_busy(w));
         EXPECT_EQ(reserved_path(w), d.first);
       }},
      {"two name requests before the worker runs: the second is used",
       [](Desk& d) {
         GatedStarter held;
         AutosaveWriter w = d.writer(held.starter());
         AutosaveRequest other = d.request;
         // The fingerprint is part of what the recovery name is made from, so the reserved path
         // shows which of the two requests was used.
         other.fingerprint = "aaaaaaaaaaaaaaaa";
         reserve_name(w, other);
         reserve_name(w, d.request);
         held.gate->open();
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(reserved_path(w), d.first);
         EXPECT_TRUE(d.folder.names().empty());  // reserving writes nothing
       }},
      {"a save during the first write: it completes, no outcome, then the file goes",
       [](Desk& d) {
         const auto gate = d.hold(Op::write_all_bytes);
         AutosaveWriter w = d.writer();
         write_now(w, d.request, job_text("edit"));
         ASSERT_TRUE(gate->wait_arrived());
         // The save comes while the worker is inside the write, which can't be called back. The
         // file is put on the removal list at once, before it exists under its final name, and the
         // worker removes it after the rename. The entry is gone once that is done.
         forget_after_save(w);
         EXPECT_TRUE(removal_list_has_young(d.first));
         gate->open();
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(d.ops->calls(Op::rename_over), 1);  // the write did land
         EXPECT_FALSE(std::filesystem::exists(d.first));
         EXPECT_EQ(take_outcome(w), std::nullopt);
         EXPECT_EQ(reserved_path(w), std::nullopt);
         EXPECT_FALSE(removal_list_has_young(d.first));
       }},
      {"a save when nothing was ever written queues nothing and starts nothing",
       [](Desk& d) {
         GatedStarter held;
         AutosaveWriter w = d.writer(held.starter());
         forget_after_save(w);
         EXPECT_EQ(*held.starts, 0);
         EXPECT_FALSE(is_busy(w));
         EXPECT_FALSE(removal_list_has_young(d.first));
       }},
      {"a reserved name never written is forgotten, not removed",
       [](Desk& d) {
         AutosaveWriter w = d.writer();
         reserve_name(w, d.request);
         ASSERT_TRUE(settle(w));
         ASSERT_EQ(reserved_path(w), d.first);
         // The name was free when reserved, but reserving makes no file, so another run may have
         // taken it since. Only a file that was written or adopted may be removed.
         put_file(d.first, "another run's file");
         forget_after_save(w);
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(file_bytes(d.first), "another run's file");
         EXPECT_EQ(reserved_path(w), std::nullopt);
       }},
      {"a worker that can't start: (Create, NotWritten), not running, removals kept",
       [](Desk& d) {
         // A starter that returns nothing stands for a thread that couldn't be created. Adopting
         // the file first gives the save something to remove, so a start is attempted.
         AutosaveWriter w = d.writer([](std::function<void()>) { return std::nullopt; });
         put_file(d.first, "restored from");
         adopt_recovery_file(w, d.first);
         forget_after_save(w);
         EXPECT_EQ(take_outcome(w),
                   WriteOutcome::failed(WriteStep::Create, WriteReason::NotWritten));
         EXPECT_FALSE(w.state->running);
         EXPECT_EQ(w.state->removals.size(), 1u);
         EXPECT_TRUE(is_busy(w));  // the kept removal still waits
         write_now(w, d.request, job_text("lost"));
         // A write that can't start is dropped, unlike the removal, which stays queued. The text
         // "lost" must not turn up later.
         EXPECT_FALSE(w.state->pending_write.has_value());
         EXPECT_EQ(autosave_workers_running(), 0);
         // The next start does the removal it kept, then the write.
         w.start_thread = start_autosave_thread;
         // The order shows in the result: both jobs use the same path, so a removal done after the
         // write would have deleted "next".
         write_now(w, d.request, job_text("next"));
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(file_bytes(d.first), "next");
         EXPECT_EQ(d.ops->calls(Op::remove_file), 1);
       }},
      {"a failed write is the outcome, kept until taken",
       [](Desk& d) {
         // ENOSPC on the first create becomes the step Create with the reason DiskFull.
         d.ops->fail(Op::create_new_file, 1, ENOSPC);
         AutosaveWriter w = d.writer();
         write_now(w, d.request, job_text("edit"));
         ASSERT_TRUE(settle(w));
         EXPECT_EQ(take_outcome(w), WriteOutcome::failed(WriteStep::Create, WriteReason::DiskFull));
       }},
  };
  // A fresh Desk per case keeps files, call counts and faults apart. A failed ASSERT inside a case
  // returns only from its lambda, so the wait below still runs before the Desk and its folder go.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Desk d;
    c.run(d);
    ASSERT_TRUE(wait_for_autosave(10s));
  }
}

TEST(Autosave, TheWorkerIsNamedAndRepaintsWhenItsLoopEnds) {
  Desk d;
  AutosaveWriter w = d.writer();
  auto seen = std::make_shared<std::string>();
  auto calls = std::make_shared<std::atomic<int>>(0);
  w.repaint = [seen, calls] {
    *seen = os::this_thread_name();
    // Counted after the name is stored: a test that reads 1 from the atomic also sees the finished
    // string, which has no lock of its own.
    calls->fetch_add(1);
  };
  write_now(w, d.request, job_text("edit"));
  ASSERT_TRUE(wait_for_autosave(10s));
  EXPECT_EQ(calls->load(), 1);
  EXPECT_EQ(*seen, "autosave");
  EXPECT_EQ(autosave_workers_running(), 0);
}

// Work taken before a save reserves nothing, writes nothing and reports
// nothing, whichever step the save lands in.
TEST(Autosave, WorkTakenBeforeASaveIsDropped) {
  {
    Desk d;
    const auto gate = d.hold(Op::file_exists);  // the free-name search
    AutosaveWriter w = d.writer();
    write_now(w, d.request, job_text("edit"));
    ASSERT_TRUE(gate->wait_arrived());
    // The worker is still looking for a free name, so nothing is reserved or written yet. After
    // the search it has to notice the save and drop the text it already holds.
    forget_after_save(w);
    gate->open();
    ASSERT_TRUE(settle(w));
    EXPECT_TRUE(d.folder.names().empty());
    EXPECT_EQ(reserved_path(w), std::nullopt);
    EXPECT_EQ(take_outcome(w), std::nullopt);
  }
  {
    Desk d;
    const auto gate = d.hold(Op::file_exists);
    AutosaveWriter w = d.writer();
    reserve_name(w, d.request);
    ASSERT_TRUE(gate->wait_arrived());
    forget_after_save(w);
    gate->open();
    ASSERT_TRUE(settle(w));
    EXPECT_EQ(reserved_path(w), std::nullopt);
  }
  {
    // A write already under way when the save comes: it lands, reports
    // nothing, and the file is removed right after.
    Desk d;
    // The second write is held, so the first has already put the file in place. Its outcome is
    // taken before the second write, which leaves the final empty outcome to speak for the second
    // alone.
    const auto gate = d.hold(Op::write_all_bytes, 2);
    AutosaveWriter w = d.writer();
    write_now(w, d.request, job_text("one"));
    ASSERT_TRUE(settle(w));
    (void)take_outcome(w);
    write_now(w, d.request, job_text("two"));
    ASSERT_TRUE(gate->wait_arrived());
    forget_after_save(w);
    gate->open();
    ASSERT_TRUE(settle(w));
    EXPECT_FALSE(std::filesystem::exists(d.first));
    EXPECT_EQ(take_outcome(w), std::nullopt);
  }
  ASSERT_TRUE(wait_for_autosave(10s));
}

// Dropping the writer isn't a cancel: text already handed over is still written. Only a save gives
// it up, as the last block shows, where the write is forgotten before the drop and the folder
// stays empty.
TEST(Autosave, ADroppedWriterStillWritesTheTextHandedOver) {
  {
    Desk d;
    GatedStarter held;
    {
      AutosaveWriter w = d.writer(held.starter());
      write_now(w, d.request, job_text("latest"));
    }
    held.gate->open();
    ASSERT_TRUE(wait_for_autosave(10s));
    EXPECT_EQ(file_bytes(d.first), "latest");
  }
  {
    // No worker runs when it is dropped: the drop starts one for the work left.
    Desk d;
    // The failed start leaves a removal queued with no worker. The working starter is put in just
    // before the scope ends, so the drop itself has to start the thread that removes the file.
    put_file(d.first, "restored from");
    {
      AutosaveWriter w = d.writer([](std::function<void()>) { return std::nullopt; });
      adopt_recovery_file(w, d.first);
      forget_after_save(w);
      ASSERT_FALSE(w.state->running);
      w.start_thread = start_autosave_thread;
    }
    ASSERT_TRUE(wait_for_autosave(10s));
    EXPECT_FALSE(std::filesystem::exists(d.first));
  }
  {
    Desk d;
    GatedStarter held;
    {
      AutosaveWriter w = d.writer(held.starter());
      write_now(w, d.request, job_text("given up"));
      forget_after_save(w);
    }
    held.gate->open();
    ASSERT_TRUE(wait_for_autosave(10s));
    EXPECT_TRUE(d.folder.names().empty());
  }
}

TEST(Autosave, ExitWaitsAtMostItsLimitForAStuckWorker) {
  Desk d;
  const auto gate = d.hold(Op::write_all_bytes);
  AutosaveWriter w = d.writer();
  write_now(w, d.request, job_text("edit"));
  ASSERT_TRUE(gate->wait_arrived());
  const auto start = std::chrono::steady_clock::now();
  // The worker stays at its gate for up to 10 s, so the 3 s limit runs out first and the wait
  // reports false. The 5 s upper bound leaves room for a slow machine while still showing that the
  // limit ended the wait.
  EXPECT_FALSE(wait_for_autosave(3s));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 3s);
  EXPECT_LT(waited, 5s);
  // The worker has to be let go and finish before the Desk it writes in is destroyed.
  gate->open();
  ASSERT_TRUE(wait_for_autosave(10s));
}

// The program returns from main while a worker is stuck mid-write: nothing
// the worker touches is freed under it, and the exit is clean.
TEST(Autosave, TheProgramEndsCleanlyWithAWorkerStuckMidWrite) {
  // The threadsafe style runs the test again in a new process instead of carrying on from a plain
  // fork, which matters in a program that has started threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code tells what happened: 0 means the worker was still stuck after 50 ms and the
  // process ended normally, 3 that it never reached the write, 4 that no worker was left running.
  // The gate is never opened, and std::exit destroys the static Desk while the worker waits.
  EXPECT_EXIT(
      {
        // Destroyed at exit, while the worker still holds its file operations.
        static Desk d;
        const auto gate = d.hold(Op::write_all_bytes);
        {
          AutosaveWriter w = d.writer();
          write_now(w, d.request, job_text("edit"));
          if (!gate->wait_arrived()) std::_Exit(3);
        }
        std::exit(wait_for_autosave(50ms) ? 4 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plyfold::app::store
