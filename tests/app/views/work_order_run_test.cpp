// Print and Save as PDF on the work-order thread, with stand-ins that hold
// the document's maker, the viewer or the thread's start: the frame goes
// on meanwhile, a thread that can't start is tried again later, closing
// the screen never waits, and the carpet is laid out at most once, never
// on the interface thread.
#include "app/views/work_order_run.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/session/den_carpet.hpp"
#include "app/screen/session/editor_result.hpp"
#include "job/file/records/file.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::views {
namespace {

namespace fs = std::filesystem;

job::Job fixture() {
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/pdf/front_hall_no_carpet.json");
  std::ostringstream text;
  text << in.rdbuf();
  return job::read_job_text(text.str()).value();
}

// Shared with the worker, which may outlive the screen and the test's
// frames: a gate the stand-ins wait at, and what they saw.
struct Gate {
  std::latch open{1};
  std::mutex lock;
  std::condition_variable woken;
  int wakes = 0;
  std::vector<std::thread::id> builder_threads;
  std::vector<std::thread::id> layout_threads;

  void wake() {
    const std::scoped_lock hold(lock);
    ++wakes;
    woken.notify_all();
  }
  // A deadline that only catches hangs.
  bool wait_for_wakes(int n) {
    std::unique_lock hold(lock);
    return woken.wait_for(hold, std::chrono::seconds(10), [&] { return wakes >= n; });
  }
};

class WorkOrderRun : public ::testing::Test {
 protected:
  void SetUp() override {
    js.editor = screen::editor_from_job(fixture(), job::Settings{}).editor;
    js.file_path = (tmp / "smith.json").string();
    js.shell.open_file = [g = gate, opened = opened](const fs::path& p) {
      const std::scoped_lock hold(g->lock);
      opened->push_back(p);
      return std::optional<std::string>();
    };
    seams.env.values["TMPDIR"] = tmp.path().string();
  }
  // The real maker, held at the gate first.
  void hold_the_builder() {
    seams.build = [g = gate](const WorkOrderInputs& in) {
      {
        const std::scoped_lock hold(g->lock);
        g->builder_threads.push_back(std::this_thread::get_id());
      }
      g->open.wait();
      return build_work_order_document(in);
    };
  }
  // Frames until the run has delivered, as the window would draw them.
  void frames_until_done() {
    for (int i = 0; i < 6000 && finish_work_order(js, seams, repaint, now); ++i) {
      now += 0.005;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::size_t opened_count() {
    const std::scoped_lock hold(gate->lock);
    return opened->size();
  }

  os::testing::TempFolder tmp;
  PrintSeams seams;
  screen::JobScreen js;
  double now = 0;
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
  std::shared_ptr<std::vector<fs::path>> opened = std::make_shared<std::vector<fs::path>>();
  ui::RepaintHandle repaint{[g = gate] { g->wake(); }};
};

TEST_F(WorkOrderRun, TheDocumentIsMadeAwayFromTheFrameAndThenSaved) {
  start_work_order(js, WorkOrderGoal::save, seams, repaint);
  EXPECT_TRUE(work_order_running(js));
  EXPECT_EQ(js.message_text, std::string(making_work_order_text));
  frames_until_done();
  EXPECT_FALSE(work_order_running(js));
  // The worker's wake may still be under way as the frame takes the result:
  // read under the gate's lock.
  EXPECT_TRUE(gate->wait_for_wakes(1));
  EXPECT_EQ(js.message_text, "Saved smith.pdf, next to the job.");
  EXPECT_EQ(js.pending_message_file, tmp / "smith.pdf");
  EXPECT_TRUE(fs::exists(tmp / "smith.pdf"));
}

TEST_F(WorkOrderRun, AnAskWhileOneRunsFollowsIt) {
  start_work_order(js, WorkOrderGoal::save, seams, repaint);
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  frames_until_done();
  EXPECT_FALSE(work_order_running(js));
  EXPECT_TRUE(fs::exists(tmp / "smith.pdf"));
  EXPECT_EQ(opened_count(), 1u);  // the newest ask ran once
  EXPECT_EQ(js.message_text, std::string(printed_text));
}

TEST_F(WorkOrderRun, FramesGoOnWhileTheDocumentIsMade) {
  hold_the_builder();
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  start_work_order(js, WorkOrderGoal::save, seams, repaint);  // remembered, not run
  for (int frame = 0; frame < 20; ++frame, now += 0.1) {
    ASSERT_TRUE(finish_work_order(js, seams, repaint, now));
    EXPECT_EQ(js.message_text, std::string(making_work_order_text));
  }
  EXPECT_EQ(opened_count(), 0u);
  gate->open.count_down();
  frames_until_done();
  EXPECT_EQ(opened_count(), 1u);
  EXPECT_EQ(js.message_text, "Saved smith.pdf, next to the job.");
  const std::thread::id here = std::this_thread::get_id();
  ASSERT_EQ(gate->builder_threads.size(), 2u);
  for (const std::thread::id id : gate->builder_threads) EXPECT_NE(id, here);
}

TEST_F(WorkOrderRun, AThreadThatCannotStartIsTriedAgainAndNothingIsMadeInTheFrame) {
  auto refusals = std::make_shared<std::atomic<int>>(1);
  seams.start_thread = [refusals](std::string name, std::function<void()> body) {
    EXPECT_EQ(name, "work-order");
    if (refusals->fetch_sub(1) > 0) return false;
    std::thread(std::move(body)).detach();
    return true;
  };
  hold_the_builder();
  gate->open.count_down();
  now = 10;
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  EXPECT_TRUE(work_order_running(js));
  EXPECT_EQ(js.message_text, std::string(making_work_order_text));
  EXPECT_TRUE(finish_work_order(js, seams, repaint, 10.0));
  EXPECT_TRUE(finish_work_order(js, seams, repaint, 10.4));  // not yet
  EXPECT_TRUE(gate->builder_threads.empty());
  EXPECT_EQ(refusals->load(), 0);
  EXPECT_TRUE(finish_work_order(js, seams, repaint, 10.5));  // the next try starts it
  now = 10.5;
  frames_until_done();
  EXPECT_EQ(js.message_text, std::string(printed_text));
  ASSERT_EQ(gate->builder_threads.size(), 1u);
  EXPECT_NE(gate->builder_threads[0], std::this_thread::get_id());
}

TEST_F(WorkOrderRun, ClosingTheScreenReturnsWhileTheRunStillWorks) {
  hold_the_builder();
  start_work_order(js, WorkOrderGoal::save, seams, repaint);
  js = screen::JobScreen{};  // returns at once: the worker is on its own
  EXPECT_FALSE(work_order_running(js));
  gate->open.count_down();
  // The worker finishes into its own slot, which nobody reads any more.
  ASSERT_TRUE(gate->wait_for_wakes(1));
  EXPECT_FALSE(js.message_text);
}

TEST_F(WorkOrderRun, TheViewerIsWaitedForAwayFromTheFrame) {
  js.shell.open_file = [g = gate, opened = opened](const fs::path& p) {
    g->open.wait();
    const std::scoped_lock hold(g->lock);
    opened->push_back(p);
    return std::optional<std::string>();
  };
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  for (int frame = 0; frame < 50; ++frame, now += 0.05) {
    ASSERT_TRUE(finish_work_order(js, seams, repaint, now));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(js.message_text, std::string(making_work_order_text));
  gate->open.count_down();
  frames_until_done();
  EXPECT_EQ(js.message_text, std::string(printed_text));
  ASSERT_EQ(opened_count(), 1u);
  EXPECT_EQ((*opened)[0], tmp / ("plyfold-" + std::to_string(::getuid())) / "smith.pdf");
}

// The editing fixture's job with a counting layout stand-in: the layout's
// own runs go through a starter the test joins.
class WorkOrderRunLayout : public WorkOrderRun {
 protected:
  void SetUp() override {
    WorkOrderRun::SetUp();
    js.editor = plan::editor_fixtures::open_editor();
    js.layout_hooks.lay_out = [g = gate](const screen::LayoutInputs& inputs) {
      {
        const std::scoped_lock hold(g->lock);
        g->layout_threads.push_back(std::this_thread::get_id());
      }
      layout::CarpetLayout carpet = screen::den_carpet_layout();
      carpet.rules.settings = inputs.settings;
      layout::JobCarpetLayout result;
      result.rolls.push_back(layout::RollLayout{std::nullopt, carpet});
      result.whole = carpet;
      return result;
    };
    js.layout_hooks.start_thread = [this](std::string, std::function<void()> body) {
      layout_threads.emplace_back(std::move(body));
      return true;
    };
  }
  void TearDown() override {
    for (std::thread& t : layout_threads) t.join();
  }
  std::size_t layouts() {
    const std::scoped_lock hold(gate->lock);
    return gate->layout_threads.size();
  }
  std::vector<std::thread> layout_threads;
};

TEST_F(WorkOrderRunLayout, AFittingBackgroundLayoutIsNotLaidOutAgain) {
  screen::update_carpet_layout(js);
  for (std::thread& t : layout_threads) t.join();
  layout_threads.clear();
  screen::update_carpet_layout(js);
  ASSERT_NE(screen::fitting_layout_run(js), nullptr);
  ASSERT_EQ(layouts(), 1u);
  start_work_order(js, WorkOrderGoal::save, seams, repaint);
  frames_until_done();
  EXPECT_EQ(layouts(), 1u);
}

TEST_F(WorkOrderRunLayout, WithoutAFittingLayoutTheWorkerLaysOut) {
  ASSERT_EQ(screen::fitting_layout_run(js), nullptr);
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  frames_until_done();
  ASSERT_EQ(layouts(), 1u);
  EXPECT_NE(gate->layout_threads[0], std::this_thread::get_id());
}

}  // namespace
}  // namespace plyfold::app::views
