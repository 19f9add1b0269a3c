#pragma once
// The App over the headless interface host: a fresh jobs folder, the App
// built with the shared fonts, and small helpers to put job files there.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/build_app.hpp"
#include "app/home_host/app.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/store/work/delete_job.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "job/file/write.hpp"
#include "job/job.hpp"
#include "os/temp_folder.hpp"

namespace plyfold::app::test {

using os::testing::TempFolder;

inline std::string job_text(std::string case_text) {
  job::Job job;
  job.case_text = std::move(case_text);
  return job::write_job_text(job).value();
}

// A stand-in for the App's delete_to_bin: the job's file removed, and the
// delete said done with the Trash's check passed.
inline store::JobDelete removed_as_deleted(const std::filesystem::path& job) {
  std::filesystem::remove(job);
  store::JobDelete d;
  d.kind = store::JobDelete::Kind::JobDeleted;
  d.check = store::BinCheck::kept();
  d.moved = {job};
  return d;
}

class AppTest : public ::testing::Test {
 protected:
  // The Jobs screen's folder look runs in place, once per start: no thread
  // outlives a test.
  AppTest() : app(make_app(temp.path() / "jobs")) {
    ui.own_window = false;
    app.start_folder_look = [](FolderLookJob job) {
      job.look_once();
      job.finished();
      return true;
    };
  }

  App make_app(const std::filesystem::path& jobs) {
    return build_app(ImGui::GetIO(), ui::test::built_in_theme(), jobs,
                     ui::test::SharedFonts::get().table);
  }

  std::filesystem::path put_job(std::string_view stem) {
    const std::filesystem::path path = app.jobs_folder / (std::string(stem) + ".json");
    os::testing::put_file_making_folders(path, job_text(std::string(stem)));
    return path;
  }

  // A job screen for a job of no particular file, installed as the open one.
  screen::JobScreen& open_plain_job_screen(std::string path = "/nowhere/a.json") {
    app.job_screen = std::make_unique<screen::JobScreen>();
    app.job_screen->file_path = std::move(path);
    app.screen = Screen::Job;
    return *app.job_screen;
  }

  ui::test::UiHarness ui;  // first: the context build_app installs into
  TempFolder temp;
  App app;
};

}  // namespace plyfold::app::test
