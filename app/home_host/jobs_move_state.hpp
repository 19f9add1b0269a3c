#pragma once
// What the App holds while the jobs folder is being moved on its worker:
// the two folders, how far the worker has come, its report once it has
// ended, and the job screens that follow their files to the new folder.
//
// Threads: `JobsMoveShared` is the one thing the worker and the interface
// thread both touch, each part under its own lock; the rest is the
// interface thread's.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "app/home_host/beside_folders.hpp"
#include "app/home_host/jobs_folder_read.hpp"
#include "app/shop/jobs_folder_move.hpp"
#include "app/store/files/moved_job.hpp"

namespace plyfold::app {
inline namespace home_host {

struct JobsMoveShared {
  shop::MoveProgress progress;
  std::mutex mutex;
  std::optional<shop::MoveReport> report;  // set once, when the worker ends
  // The new folder as the jobs list reads it, read by the worker after the
  // move when anything arrived there, so that the frame taking the report
  // in lists no folder itself.
  std::optional<JobsFolderRead> new_folder;
  // For a move carried on, the new folder as it was before the worker went
  // on, read by the worker, so that the list shows the jobs of both folders
  // while the move runs (the folder look waits for its end).
  std::optional<BesideRead> new_folder_before;
};

struct JobsMoveRun {
  std::filesystem::path from;
  std::filesystem::path to;
  std::shared_ptr<JobsMoveShared> shared;
  // The open job closed for the move, and the kept screen, with their
  // paths in both folders.
  std::optional<store::MovedJob> reopen;
  std::optional<store::MovedJob> parked;
  bool resumed = false;  // an earlier move cut off, carried on at this start
  // The new folder's identity, taken when it was made: the move goes on
  // only into that very folder.
  std::optional<os::FolderId> to_id;
};

// The move the program makes, through `shop::program_move_ops`: the real
// file operations, or under PLYFOLD_TEST_HOLD_MOVE ones that a check of the
// real window holds (app/shop/held_move.hpp).
shop::MoveReport move_jobs_on_disk(const std::filesystem::path& from,
                                   const std::filesystem::path& to,
                                   const std::optional<std::filesystem::path>& store_folder,
                                   shop::MoveProgress& progress);

}  // namespace home_host
}  // namespace plyfold::app
