#include "app/home_host/folder_look.hpp"

#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace plyfold::app {
inline namespace home_host {

bool FolderLookJob::look_once() {
  {
    std::lock_guard lock(slot->mutex);
    if (slot->stop) return false;
  }
  FolderListing listing = list(folder);
  bool changed = false;
  {
    std::lock_guard lock(slot->mutex);
    if (slot->stop) return false;
    changed = listing != known;
    if (changed) known = listing;
    slot->answer = std::move(listing);
  }
  if (changed) repaint.request();
  return true;
}

void FolderLookJob::finished() const {
  std::lock_guard lock(slot->mutex);
  slot->running = false;
}

bool start_folder_watch(FolderLookJob job) {
  try {
    std::thread([job = std::move(job)]() mutable {
      try {
        while (job.look_once()) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      } catch (...) {
        // A listing that throws ends the watch; the frame starts another.
      }
      job.finished();
    }).detach();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

FolderLook::FolderLook(std::shared_ptr<FolderLookSlot> slot, std::filesystem::path folder)
    : slot_(std::move(slot)), folder_(std::move(folder)) {}

FolderLook::FolderLook(FolderLook&& other) noexcept
    : slot_(std::move(other.slot_)), folder_(std::move(other.folder_)) {}

FolderLook& FolderLook::operator=(FolderLook&& other) noexcept {
  if (this != &other) {
    stop();
    slot_ = std::move(other.slot_);
    folder_ = std::move(other.folder_);
  }
  return *this;
}

FolderLook::~FolderLook() { stop(); }

bool FolderLook::running() const {
  if (!slot_) return false;
  std::lock_guard lock(slot_->mutex);
  return slot_->running;
}

std::optional<FolderListing> FolderLook::take() {
  if (!slot_) return std::nullopt;
  std::lock_guard lock(slot_->mutex);
  return std::exchange(slot_->answer, std::nullopt);
}

void FolderLook::stop() const {
  if (!slot_) return;
  std::lock_guard lock(slot_->mutex);
  slot_->stop = true;
}

}  // namespace home_host
}  // namespace plyfold::app
