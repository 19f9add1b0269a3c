#pragma once
// The Jobs screen's look at its folder, taken off the interface thread. A
// look lists the folder on a thread of its own and hands the listing over
// through a shared slot; the frame takes it when it next draws. The thread
// goes on looking every 1.5 seconds while the screen keeps it, and wakes
// the window only when the listing differs from the last one it saw, so a
// job saved into the folder by another desk shows while nobody touches the
// program, and an idle window that sees nothing new draws nothing.
//
// A folder that stops answering (a network drive gone away) holds its one
// thread, never the frame: the last listing stays, and no second look is
// started while the first has not come back.
//
// Threads: the look's thread touches only its slot (under the slot's lock),
// its own copies and the repaint handle; everything else is the interface
// thread's. The thread is never joined: it ends at its next look once the
// screen lets it go.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/store/work/jobs_scan.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

// A folder's job and picture files, or none when it couldn't be read.
using FolderListing = std::optional<std::vector<store::JobsFolderFile>>;

struct FolderLookSlot {
  std::mutex mutex;
  std::optional<FolderListing> answer;  // the newest listing the frame hasn't taken
  bool stop = false;                    // the screen let the look go
  bool running = true;                  // the look's thread hasn't ended
};

// What a look's thread holds: copies, and the slot it shares.
struct FolderLookJob {
  std::shared_ptr<FolderLookSlot> slot;
  std::function<FolderListing(const std::filesystem::path&)> list;
  std::filesystem::path folder;
  FolderListing known;  // the last listing seen; a different one wakes the window
  ui::RepaintHandle repaint;

  // Lists the folder once into the slot. False once the screen let go.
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
  FolderLook(std::shared_ptr<FolderLookSlot> slot, std::filesystem::path folder);
  FolderLook(FolderLook&&) noexcept;
  FolderLook& operator=(FolderLook&&) noexcept;
  ~FolderLook();

  const std::filesystem::path& folder() const { return folder_; }
  bool running() const;
  // The newest listing handed over since the last take.
  std::optional<FolderListing> take();

 private:
  void stop() const;
  std::shared_ptr<FolderLookSlot> slot_;
  std::filesystem::path folder_;
};

}  // namespace home_host
}  // namespace plyfold::app
