#pragma once
// The Jobs screen's look at its folder, taken off the interface thread. A
// look lists the folder on a thread of its own and hands the listing over
// through a shared slot; the frame takes it when it next draws. The thread
// goes on looking every 1.5 seconds while the screen keeps it, and wakes
// the window only when the listing differs from the last one it saw, so a
// job saved into the folder by another desk shows while nobody touches the
// program, and an idle window that sees nothing new draws nothing.
//
// After each listing the look does the other listings the Jobs list needs,
// so that no frame lists a folder for them: the folder read whole for the
// jobs list when its listing changed, this desk's unsaved work in the
// folder, and, in the window, the folders whose jobs the list shows beside
// it (beside_folders.hpp), their rows read into a cache the looks share.
// What it finds travels with the listing, and findings other than the
// App's last ones wake the window too, so they show with no input.
//
// A folder that stops answering (a network drive gone away) holds its one
// thread, never the frame: the last listing stays, and no second look is
// started while the first has not come back.
//
// Threads: the look's thread touches only its slot (under the slot's lock),
// its own copies, the file system, the shared rows cache (under its own
// lock) and the repaint handle; everything else is the interface thread's.
// The thread is never joined: it ends at its next look once the screen
// lets it go.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/home_host/beside_folders.hpp"
#include "app/home_host/jobs_folder_read.hpp"
#include "app/os/file_ops.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/settings.hpp"

namespace plyfold::app {
inline namespace home_host {

// A folder's job and picture files, or none when it couldn't be read.
using FolderListing = std::optional<std::vector<store::JobsFolderFile>>;

// What a look looks for beside the listing: this desk's unsaved work
// (none without a desk), and the folders beside with the shop's settings
// their rows are read under (left at the default without folders).
struct LookBeside {
  std::optional<std::string> desk;
  std::vector<BesideFolder> folders;
  job::Settings shop;
  friend bool operator==(const LookBeside&, const LookBeside&) = default;
};

// One look's findings.
struct FolderLookAnswer {
  FolderListing listing;
  std::optional<std::vector<store::JobWithUnsavedWork>> unsaved;  // none: not looked for
  std::vector<BesideRead> beside;                                 // in the order asked for
  // Those reads differ from the ones the look last saw (or, at its first,
  // from the App's): the frame takes them without comparing every row.
  bool beside_new = false;
  // The folder read whole for the jobs list, when its listing differs
  // from the last one the look saw: the frame takes it in and lists
  // nothing itself.
  std::optional<JobsFolderRead> read;
};

struct FolderLookSlot {
  std::mutex mutex;
  std::optional<FolderLookAnswer> answer;  // the newest findings the frame hasn't taken
  bool stop = false;                       // the screen let the look go
  bool running = true;                     // the look's thread hasn't ended
};

// The rows of the folders beside, kept from one look to the next (and
// from one look's thread to the next one's): a look takes the cache while
// it reads and puts it back after.
struct BesideCache {
  std::mutex mutex;
  store::JobScanCache rows;
};

// What a look's thread holds: copies, and what it shares.
struct FolderLookJob {
  FolderLookJob(std::shared_ptr<FolderLookSlot> slot,
                std::function<FolderListing(const std::filesystem::path&)> list,
                std::filesystem::path folder, FolderListing known, ui::RepaintHandle repaint);

  std::shared_ptr<FolderLookSlot> slot;
  std::function<FolderListing(const std::filesystem::path&)> list;
  std::filesystem::path folder;
  FolderListing known;  // the last listing seen; a different one wakes the window
  ui::RepaintHandle repaint;
  LookBeside beside;
  os::FileOps* ops = &os::real_file_ops();  // for the listings beside the listing
  std::shared_ptr<BesideCache> cache = std::make_shared<BesideCache>();
  // The findings beside last seen; others wake the window. No folders
  // beside seen: whatever is read of them wakes it.
  std::optional<std::vector<store::JobWithUnsavedWork>> known_unsaved;
  std::optional<std::vector<BesideRead>> known_beside = std::vector<BesideRead>{};

  // Looks at the folder once, its findings into the slot. False once the
  // screen let go.
  bool look_once();
  // Marks the look's thread as ended.
  void finished() const;
};

// Starts a look that goes on every 1.5 seconds on a detached thread; false
// when no thread could be started.
bool start_folder_watch(FolderLookJob job);

// The frame's side: the look in progress, if any. Letting go of it (a new
// one put in its place, or the App gone) stops its thread at its next look.
class FolderLook {
 public:
  FolderLook() = default;
  FolderLook(std::shared_ptr<FolderLookSlot> slot, std::filesystem::path folder,
             LookBeside beside = {});
  FolderLook(FolderLook&&) noexcept;
  FolderLook& operator=(FolderLook&&) noexcept;
  ~FolderLook();

  const std::filesystem::path& folder() const { return folder_; }
  const LookBeside& beside() const { return beside_; }
  bool running() const;
  // The newest findings handed over since the last take.
  std::optional<FolderLookAnswer> take();

 private:
  void stop() const;
  std::shared_ptr<FolderLookSlot> slot_;
  std::filesystem::path folder_;
  LookBeside beside_;
};

}  // namespace home_host
}  // namespace plyfold::app
