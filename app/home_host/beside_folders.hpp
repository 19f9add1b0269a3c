#pragma once
// The folders whose jobs the Jobs list shows beside the jobs folder's own:
// each folder a move left jobs in, and the new folder of a move that hasn't
// ended. Here: which they are as the App stands, and one reading of such a
// folder (whether it could be listed, and its jobs), so that the listing
// can be done wherever the caller lists folders: in the window, on the
// folder look's thread (folder_look.hpp), where a share or a folder of
// thousands of jobs holds no frame; in the tests' App, which has no wake,
// by the reload itself.
//
// `beside_folders` reads only the App and is the interface thread's.
// `read_beside_folder` is safe on any thread: it touches the file system
// through the FileOps and the scan cache it is given, nothing of the App;
// a folder's guards are asked on threads of their own, each answer waited
// for at most the guards' `wait`, and a folder that hasn't answered counts
// as away.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/os/folder_identity.hpp"
#include "app/store/work/job_entry.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "job/settings.hpp"

namespace plyfold::app {
inline namespace home_host {

struct App;

enum class BesideKind : std::uint8_t {
  left_behind,  // jobs a move left: every one listed, whatever its name
  moving_to,    // a move's new folder: a job the jobs folder holds too is one job
};

// What a folder of jobs left behind is checked against before it is read,
// as a recorded move's new folder is: it may be none of the jobs folder
// (nor lie inside or around it) and none of the program's own folders. The
// check asks for full forms, so it is made where the folder is read, each
// question bounded by `wait`.
struct FolderGuards {
  std::filesystem::path jobs_folder;
  std::optional<std::filesystem::path> app_data_folder;
  std::optional<std::filesystem::path> own_folder;
  std::chrono::milliseconds wait{1000};
  friend bool operator==(const FolderGuards&, const FolderGuards&) = default;
};

struct BesideFolder {
  std::filesystem::path folder;
  BesideKind kind = BesideKind::left_behind;
  // What the system knew the folder as: another folder at that name (an
  // empty mount point where a drive was) isn't read.
  std::optional<os::FolderId> id;
  std::optional<FolderGuards> guards;  // checked before it is read
  friend bool operator==(const BesideFolder&, const BesideFolder&) = default;
};

struct BesideRead {
  BesideFolder of;
  bool listed = false;  // false: away, not the folder it was, or not readable now
  std::vector<store::JobListEntry> rows;
  // Why the folder may not be one beside the jobs folder (its guards),
  // when it may not: it isn't read.
  std::optional<std::string> refused;
  friend bool operator==(const BesideRead&, const BesideRead&) = default;
};

// Why `folder` fails its guards, when it does: the words that end "…, and
// <why>." (full forms asked for: it may block on a folder that doesn't
// answer).
std::optional<std::string> guards_refuse(const FolderGuards& guards,
                                         const std::filesystem::path& folder);

// The folders of jobs left behind in their order, then an unfinished
// move's new folder; none that is the jobs folder itself.
std::vector<BesideFolder> beside_folders(const App& app);

// Checks the folder against its guards, then lists it once through `ops`
// and reads its jobs on threads that `start` makes, unchanged files taken
// from `cache`, which keeps what was read.
BesideRead read_beside_folder(os::FileOps& ops, const BesideFolder& folder,
                              const job::Settings& shop, store::JobScanCache& cache,
                              const store::ThreadStarter& start);

}  // namespace home_host
}  // namespace plyfold::app
