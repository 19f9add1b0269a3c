#pragma once
// A window as the tests of the jobs folder's moves start it: its folders
// below `root` (folders.json in "data", this computer's folder "own"), a
// move's worker and the folder look that run in place. The move itself is
// the test's to give.
#include <filesystem>
#include <functional>
#include <string>

#include "app/home_host/app.hpp"
#include "app/home_host/folder_look.hpp"

namespace plyfold::app::test {

inline void dress_moving_window(App& a, const std::filesystem::path& root) {
  a.app_data_folder = root / "data";
  a.folders_file = root / "data" / "folders.json";
  a.own_folder = root / "own";
  std::filesystem::create_directories(*a.app_data_folder);
  std::filesystem::create_directories(*a.own_folder);
  a.start_move_thread = [](std::string, std::function<void()> body) {
    body();
    return true;
  };
  a.start_folder_look = [](FolderLookJob job) {
    job.look_once();
    job.finished();
    return true;
  };
}

}  // namespace plyfold::app::test
