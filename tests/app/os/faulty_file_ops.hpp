#pragma once
// A FileOps for tests that wraps another one (the real file system, on a
// temporary folder): it fails the n-th call of an operation with a chosen
// errno, runs a function before a call (to block it on a latch, or to act as
// another desk would at that moment), runs callbacks at named points of a
// write, and records sleeps instead of sleeping (or as well as sleeping, for
// a desk that must really wait for another). Shared by every storage test.
// Counters and rules are behind a lock; the functions run outside it.
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "app/os/file_ops.hpp"

namespace plyfold::app::os::testing {

enum class Op : std::uint8_t {
  create_new_file,
  write_all_bytes,
  flush_file,
  close_file,
  rename_over,
  rename_new,
  sleep_ms,
  remove_file,
  file_exists,
  hard_link,
  read_all,
  list_folder,
  file_info,
  fsync_folder,
};

// Named moments: before_check and after_read around every whole-file read;
// after_last_check and before_rename (in that order) just before every move,
// and after_rename after a move that worked; after_info after every metadata
// read, before its answer is handed back (so that a callback which waits
// makes the answer late: it tells what was there when it was asked);
// before_unname before every call that takes a name away (a remove, or a
// move from it). The callback gets the path read, moved onto, looked at or
// taken away.
enum class Point : std::uint8_t {
  after_read,
  before_check,
  after_last_check,
  before_rename,
  after_rename,
  after_info,
  before_unname
};

class FaultyFileOps final : public FileOps {
 public:
  explicit FaultyFileOps(FileOps& inner = real_file_ops()) : inner_(inner) {}

  // The nth call (from 1) of `op` fails with `number`, without reaching the
  // wrapped operations.
  void fail(Op op, int nth, int number) {
    std::lock_guard lock(mutex_);
    fails_[{op, nth}] = number;
  }
  // Every call of `op` from the nth on fails with `number`.
  void fail_from(Op op, int nth, int number) {
    std::lock_guard lock(mutex_);
    fail_from_[op] = {nth, number};
  }
  // Runs `fn` just before the nth call of `op` goes on.
  void before(Op op, int nth, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    before_[{op, nth}] = std::move(fn);
  }
  // Runs `fn` at every passing of the point (until replaced or cleared).
  void at(Point point, std::function<void(const std::filesystem::path&)> fn) {
    std::lock_guard lock(mutex_);
    points_[point] = std::move(fn);
  }
  // Sleeps really sleep (they are still recorded).
  void sleep_for_real(bool on) {
    std::lock_guard lock(mutex_);
    real_sleeps_ = on;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    fails_.clear();
    fail_from_.clear();
    before_.clear();
    points_.clear();
  }
  std::vector<std::uint32_t> sleeps() const {
    std::lock_guard lock(mutex_);
    return sleeps_;
  }
  int calls(Op op) const {
    std::lock_guard lock(mutex_);
    const auto it = counts_.find(op);
    return it == counts_.end() ? 0 : it->second;
  }

  SysResult<OpenFile> create_new_file(const std::filesystem::path& path,
                                      std::optional<std::uint32_t> mode) override {
    if (const int e = enter(Op::create_new_file)) return std::unexpected(SysError{e});
    return inner_.create_new_file(path, mode);
  }
  SysResult<void> write_all_bytes(OpenFile file, std::string_view bytes) override {
    if (const int e = enter(Op::write_all_bytes)) {
      // Part of the bytes reach the file before the failure, as on a disk
      // that fills up.
      (void)inner_.write_all_bytes(file, bytes.substr(0, bytes.size() / 2));
      return std::unexpected(SysError{e});
    }
    return inner_.write_all_bytes(file, bytes);
  }
  SysResult<void> flush_file(OpenFile file) override {
    if (const int e = enter(Op::flush_file)) return std::unexpected(SysError{e});
    return inner_.flush_file(file);
  }
  SysResult<void> close_file(OpenFile file) override {
    if (const int e = enter(Op::close_file)) {
      (void)inner_.close_file(file);  // the descriptor is gone all the same
      return std::unexpected(SysError{e});
    }
    return inner_.close_file(file);
  }
  SysResult<void> rename_over(const std::filesystem::path& from,
                              const std::filesystem::path& to) override {
    point(Point::after_last_check, to);
    point(Point::before_rename, to);
    point(Point::before_unname, from);
    if (const int e = enter(Op::rename_over)) return std::unexpected(SysError{e});
    auto moved = inner_.rename_over(from, to);
    if (moved) point(Point::after_rename, to);
    return moved;
  }
  SysResult<void> rename_new(const std::filesystem::path& from,
                             const std::filesystem::path& to) override {
    point(Point::after_last_check, to);
    point(Point::before_rename, to);
    point(Point::before_unname, from);
    if (const int e = enter(Op::rename_new)) return std::unexpected(SysError{e});
    auto moved = inner_.rename_new(from, to);
    if (moved) point(Point::after_rename, to);
    return moved;
  }
  void sleep_ms(std::uint32_t ms) override {
    (void)enter(Op::sleep_ms);
    bool real = false;
    {
      std::lock_guard lock(mutex_);
      sleeps_.push_back(ms);
      real = real_sleeps_;
    }
    if (real) inner_.sleep_ms(ms);
  }
  SysResult<void> remove_file(const std::filesystem::path& path) override {
    point(Point::before_unname, path);
    if (const int e = enter(Op::remove_file)) return std::unexpected(SysError{e});
    return inner_.remove_file(path);
  }
  bool file_exists(const std::filesystem::path& path) override {
    if (enter(Op::file_exists) != 0) return false;
    return inner_.file_exists(path);
  }
  SysResult<void> hard_link(const std::filesystem::path& existing,
                            const std::filesystem::path& link) override {
    if (const int e = enter(Op::hard_link)) return std::unexpected(SysError{e});
    return inner_.hard_link(existing, link);
  }
  SysResult<std::string> read_all(const std::filesystem::path& path, std::uint64_t limit) override {
    point(Point::before_check, path);
    if (const int e = enter(Op::read_all)) return std::unexpected(SysError{e});
    auto read = inner_.read_all(path, limit);
    point(Point::after_read, path);
    return read;
  }
  SysResult<std::vector<FolderEntry>> list_folder(const std::filesystem::path& folder) override {
    if (const int e = enter(Op::list_folder)) return std::unexpected(SysError{e});
    return inner_.list_folder(folder);
  }
  SysResult<FileInfo> file_info(const std::filesystem::path& path) override {
    if (const int e = enter(Op::file_info)) return std::unexpected(SysError{e});
    auto info = inner_.file_info(path);
    point(Point::after_info, path);
    return info;
  }
  SysResult<void> fsync_folder(const std::filesystem::path& folder) override {
    if (const int e = enter(Op::fsync_folder)) return std::unexpected(SysError{e});
    return inner_.fsync_folder(folder);
  }

 private:
  // Counts the call, runs its `before` function, and gives the errno it is
  // to fail with (0: go on).
  int enter(Op op) {
    std::function<void()> fn;
    int number = 0;
    {
      std::lock_guard lock(mutex_);
      const int n = ++counts_[op];
      if (const auto it = before_.find({op, n}); it != before_.end()) fn = it->second;
      if (const auto it = fails_.find({op, n}); it != fails_.end()) number = it->second;
      if (const auto it = fail_from_.find(op); it != fail_from_.end() && n >= it->second.first) {
        number = it->second.second;
      }
    }
    if (fn) fn();
    return number;
  }
  void point(Point p, const std::filesystem::path& path) {
    std::function<void(const std::filesystem::path&)> fn;
    {
      std::lock_guard lock(mutex_);
      if (const auto it = points_.find(p); it != points_.end()) fn = it->second;
    }
    if (fn) fn(path);
  }

  FileOps& inner_;
  mutable std::mutex mutex_;
  std::map<Op, int> counts_;
  std::map<std::pair<Op, int>, int> fails_;
  std::map<Op, std::pair<int, int>> fail_from_;
  std::map<std::pair<Op, int>, std::function<void()>> before_;
  std::map<Point, std::function<void(const std::filesystem::path&)>> points_;
  std::vector<std::uint32_t> sleeps_;
  bool real_sleeps_ = false;
};

}  // namespace plyfold::app::os::testing
