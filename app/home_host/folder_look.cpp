/*
 * Runs a repeating look at a folder on a detached thread and hands its findings to the interface
 * thread through a mutex-guarded slot that both sides share. The thread calls look_once until the
 * slot says stop, then marks the slot as no longer running. FolderLook is the other end: it takes
 * the newest answer out and sets stop when it is destroyed or replaced. Neither side holds the
 * slot's lock while files are read.
 */
#include "app/home_host/folder_look.hpp"

#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "app/home_host/jobs_folder_read.hpp"

namespace plyfold::app {
inline namespace home_host {

FolderLookJob::FolderLookJob(std::shared_ptr<FolderLookSlot> slot,
                             std::function<FolderListing(const std::filesystem::path&)> list,
                             std::filesystem::path folder, FolderListing known,
                             ui::RepaintHandle repaint)
    : slot(std::move(slot)),
      list(std::move(list)),
      folder(std::move(folder)),
      known(std::move(known)),
      repaint(std::move(repaint)) {}

namespace {

// The shared rows are taken out under the lock and put back after reading, so slow folders never
// keep the lock held. A second look reading meanwhile finds the cache empty and reads its rows
// afresh; the last to finish leaves its rows.
std::vector<BesideRead> read_beside(const LookBeside& beside, os::FileOps& ops,
                                    BesideCache& shared) {
  std::vector<BesideRead> reads;
  if (beside.folders.empty()) return reads;
  store::JobScanCache cache;
  {
    std::lock_guard lock(shared.mutex);
    cache = std::exchange(shared.rows, {});
  }
  std::vector<store::JobListEntry> all;
  for (const BesideFolder& folder : beside.folders) {
    reads.push_back(
        read_beside_folder(ops, folder, beside.shop, cache, store::start_background_row_thread));
    // Pruning needs the rows of all the folders together: done per folder, it would drop the rows
    // of the others.
    all.insert(all.end(), reads.back().rows.begin(), reads.back().rows.end());
  }
  // Files gone from those folders leave the cache.
  store::keep_listed_only(cache, all);
  std::lock_guard lock(shared.mutex);
  shared.rows = std::move(cache);
  return reads;
}

}  // namespace

bool FolderLookJob::look_once() {
  {
    std::lock_guard lock(slot->mutex);
    if (slot->stop) return false;
  }
  FolderLookAnswer answer;
  answer.listing = list(folder);
  // A folder that can't be listed makes known none, so its first listing once it is back differs
  // and is read whole again.
  if (answer.listing && answer.listing != known) {
    answer.read = read_jobs_folder(folder, beside.desk, *ops);
  }
  if (beside.desk) answer.unsaved = unsaved_work_in(folder, beside.desk, *ops);
  answer.beside = read_beside(beside, *ops, *cache);
  bool changed = false;
  {
    std::lock_guard lock(slot->mutex);
    // Asked again because the listing may have taken long: findings for a screen that let go are
    // dropped.
    if (slot->stop) return false;
    answer.beside_new = answer.beside != known_beside;
    // New reads the frame hasn't taken yet stay new in the answer after,
    // and so does a reading of the folder not taken yet: the listing has
    // stayed the one it was read with.
    if (slot->answer && slot->answer->beside_new) answer.beside_new = true;
    if (slot->answer && slot->answer->read && !answer.read && answer.listing == known) {
      answer.read = std::move(slot->answer->read);
    }
    changed = answer.listing != known || answer.unsaved != known_unsaved || answer.beside_new;
    if (changed) {
      known = answer.listing;
      known_unsaved = answer.unsaved;
      known_beside = answer.beside;
    }
    slot->answer = std::move(answer);
  }
  // Asked for after the lock is released, so the woken frame needn't wait for it.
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
      // An exception leaving a thread's function would end the whole program.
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

FolderLook::FolderLook(std::shared_ptr<FolderLookSlot> slot, std::filesystem::path folder,
                       LookBeside beside)
    : slot_(std::move(slot)), folder_(std::move(folder)), beside_(std::move(beside)) {}

// The moved-from look is left without a slot, so its destructor doesn't stop the thread that now
// belongs to this one.
FolderLook::FolderLook(FolderLook&& other) noexcept
    : slot_(std::move(other.slot_)),
      folder_(std::move(other.folder_)),
      beside_(std::move(other.beside_)) {}

FolderLook& FolderLook::operator=(FolderLook&& other) noexcept {
  if (this != &other) {
    stop();
    slot_ = std::move(other.slot_);
    folder_ = std::move(other.folder_);
    beside_ = std::move(other.beside_);
  }
  return *this;
}

FolderLook::~FolderLook() { stop(); }

bool FolderLook::running() const {
  if (!slot_) return false;
  std::lock_guard lock(slot_->mutex);
  return slot_->running;
}

std::optional<FolderLookAnswer> FolderLook::take() {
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
