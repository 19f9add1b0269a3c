#include "app/views/work_order_run.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/os/temp_folder.hpp"
#include "app/screen/editor_result.hpp"
#include "job/file/file.hpp"

namespace plyfold::app::views {
namespace {

namespace fs = std::filesystem;

job::Job fixture() {
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/pdf/front_hall_no_carpet.json");
  std::ostringstream text;
  text << in.rdbuf();
  return job::read_job_text(text.str()).value();
}

class WorkOrderRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    js.editor = screen::editor_from_job(fixture(), job::Settings{}).editor;
    js.file_path = (tmp / "smith.json").string();
    js.shell.open_file = [this](const fs::path& p) -> std::optional<std::string> {
      opened.push_back(p);
      return std::nullopt;
    };
    seams.env.values["TMPDIR"] = tmp.path().string();
  }
  // Frames until the run has delivered, as the window would draw them.
  void frames_until_done() {
    for (int i = 0; i < 6000 && finish_work_order(js, seams, repaint); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  os::testing::TempFolder tmp;
  PrintSeams seams;
  screen::JobScreen js;
  std::atomic<int> wakes = 0;
  ui::RepaintHandle repaint{[this] { ++wakes; }};
  std::vector<fs::path> opened;
};

TEST_F(WorkOrderRunTest, TheDocumentIsMadeAwayFromTheFrameAndThenSaved) {
  start_work_order(js, WorkOrderGoal::save, seams, repaint);
  EXPECT_TRUE(work_order_running(js));
  EXPECT_EQ(js.message_text, std::string(making_work_order_text));
  frames_until_done();
  EXPECT_FALSE(work_order_running(js));
  EXPECT_GE(wakes.load(), 1);
  EXPECT_EQ(js.message_text, "Saved smith.pdf, next to the job.");
  EXPECT_TRUE(fs::exists(tmp / "smith.pdf"));
}

TEST_F(WorkOrderRunTest, AnAskWhileOneRunsFollowsIt) {
  start_work_order(js, WorkOrderGoal::save, seams, repaint);
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  frames_until_done();
  EXPECT_FALSE(work_order_running(js));
  EXPECT_TRUE(fs::exists(tmp / "smith.pdf"));
  EXPECT_EQ(opened.size(), 1u);  // the newest ask ran once
  EXPECT_EQ(js.message_text, std::string(printed_text));
}

TEST_F(WorkOrderRunTest, ClosingTheScreenWaitsForTheRun) {
  start_work_order(js, WorkOrderGoal::print, seams, repaint);
  js = screen::JobScreen{};  // the run is joined, nothing is left running
  EXPECT_FALSE(work_order_running(js));
}

}  // namespace
}  // namespace plyfold::app::views
