#pragma once
// What a reload of the jobs list reads of the folder itself, apart from the
// jobs in it: whether it can be reached, its listing, and this desk's
// recovery files there. Read on any thread, so that a worker that has just
// changed the folder (the move of the jobs folder) reads it and the frame
// only takes it in (jobs_reload.hpp).
//
// Any thread: touches the file system and the recovery files' removal list
// (behind its own lock), nothing of the App.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/store/work/recovery_files.hpp"

namespace plyfold::app {
inline namespace home_host {

struct JobsFolderRead {
  std::filesystem::path folder;
  bool reachable = false;
  std::optional<std::vector<store::JobsFolderFile>> listing;  // the Jobs screen's look
  std::optional<std::vector<os::FolderEntry>> entries;        // for the scan's plan
  std::vector<store::JobWithUnsavedWork> unsaved;             // none without a desk
};

// The folder is listed once; each entry is looked at by the listing alone,
// and only this desk's recovery files are opened.
JobsFolderRead read_jobs_folder(const std::filesystem::path& folder,
                                const std::optional<std::string>& desk,
                                os::FileOps& ops = os::real_file_ops());

// This desk's jobs with unsaved work waiting in `folder`; none without one.
std::vector<store::JobWithUnsavedWork> unsaved_work_in(const std::filesystem::path& folder,
                                                       const std::optional<std::string>& desk,
                                                       os::FileOps& ops = os::real_file_ops());

}  // namespace home_host
}  // namespace plyfold::app
