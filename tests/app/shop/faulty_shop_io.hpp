#pragma once
// A ShopIo for tests: reads go through a FaultyFileOps (so any read can fail
// with a chosen errno or act at its moment), folder tests are counted and
// can be answered or blocked by the test, pauses are recorded instead of
// slept, and the reachability deadline is 50 ms. What a folder lies on
// (statfs) and the mount tables are the test's to set: by default the
// system says nothing. It must outlive any worker
// it is handed to: tests that block a worker keep it in a shared_ptr, or
// release the block before it goes.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/os/bounded_check.hpp"
#include "app/os/faulty_file_ops.hpp"
#include "app/shop/shared_folder.hpp"

namespace plyfold::app::shop::testing {

class FaultyShopIo final : public ShopIo {
 public:
  os::testing::FaultyFileOps files;

  // Replaces the real folder test (called on the worker).
  void answer_is_dir(std::function<bool(const std::filesystem::path&)> fn) {
    std::lock_guard lock(mutex_);
    is_dir_ = std::move(fn);
  }
  int is_dir_calls() const { return is_dir_calls_.load(); }
  // Replaces the real stat of a folder's mark (called on the worker).
  void answer_mark(std::function<std::optional<FolderMark>(const std::filesystem::path&)> fn) {
    std::lock_guard lock(mutex_);
    mark_ = std::move(fn);
  }
  int mark_calls() const { return mark_calls_.load(); }
  // The answer of the fake statfs, for every folder.
  void set_device(std::optional<os::FolderDevice> device) {
    std::lock_guard lock(mutex_);
    device_ = device;
  }
  // The fake /etc/fstab and /proc/self/mounts.
  void set_mount_tables(std::string fstab, std::string mounts) {
    std::lock_guard lock(mutex_);
    fstab_ = std::move(fstab);
    mounts_ = std::move(mounts);
  }
  std::vector<std::uint32_t> sleeps() const {
    std::lock_guard lock(mutex_);
    return sleeps_;
  }

  os::SysResult<std::string> read_all(const std::filesystem::path& path,
                                      std::uint64_t limit) override {
    return files.read_all(path, limit);
  }
  bool is_dir(const std::filesystem::path& path) override {
    is_dir_calls_.fetch_add(1);
    std::function<bool(const std::filesystem::path&)> fn;
    {
      std::lock_guard lock(mutex_);
      fn = is_dir_;
    }
    if (fn) return fn(path);
    return real_shop_io().is_dir(path);
  }
  std::optional<FolderMark> folder_mark(const std::filesystem::path& path) override {
    mark_calls_.fetch_add(1);
    std::function<std::optional<FolderMark>(const std::filesystem::path&)> fn;
    {
      std::lock_guard lock(mutex_);
      fn = mark_;
    }
    if (fn) return fn(path);
    return ShopIo::folder_mark(path);
  }
  std::optional<os::FolderDevice> folder_device(const std::filesystem::path&) override {
    std::lock_guard lock(mutex_);
    return device_;
  }
  std::string mount_table() override {
    std::lock_guard lock(mutex_);
    return mounts_;
  }
  std::string fstab_table() override {
    std::lock_guard lock(mutex_);
    return fstab_;
  }
  void sleep_ms(std::uint32_t ms) override {
    std::lock_guard lock(mutex_);
    sleeps_.push_back(ms);
  }
  // The reachability deadline: 50 ms unless a test wants the real one.
  void set_deadline(std::chrono::milliseconds wait) { deadline_ = wait; }
  std::chrono::milliseconds deadline() override { return deadline_; }
  std::chrono::milliseconds remember_unreachable() override { return std::chrono::milliseconds(0); }

 private:
  mutable std::mutex mutex_;
  std::function<bool(const std::filesystem::path&)> is_dir_;
  std::atomic<int> is_dir_calls_{0};
  std::function<std::optional<FolderMark>(const std::filesystem::path&)> mark_;
  std::atomic<int> mark_calls_{0};
  std::vector<std::uint32_t> sleeps_;
  std::optional<os::FolderDevice> device_;
  std::string fstab_;
  std::string mounts_;
  std::chrono::milliseconds deadline_{50};
};

// Waits, at most 10 s, until the bounded checks' workers are down to
// `baseline` again: they hold the io they were given.
inline void wait_for_bounded_workers(std::size_t baseline) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (os::bounded_workers_alive() > baseline && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace plyfold::app::shop::testing
