#pragma once
// A RecycleBin for tests: it moves files into a folder of its own (so they
// leave the jobs folder as a real move would), and can lose some of them
// (moved but never listed, as a Trash that is off deletes for good), refuse
// some, fail with an errno after moving the rest, fail its listing, or lack
// its optional operations. Every call is recorded.
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/os/recycle_bin.hpp"

namespace plyfold::app::os::testing {

class FakeBin final : public RecycleBin {
 public:
  explicit FakeBin(std::filesystem::path store) : store_(std::move(store)) {
    std::filesystem::create_directories(store_);
  }

  // File names the bin loses: they leave the folder but are never listed.
  std::set<std::string> lose;
  // File names the bin refuses to move: they stay, and the move fails.
  std::set<std::string> refuse;
  // Lose everything (a Trash that is off).
  bool lose_all = false;
  // The move reports this errno at its end even when every file moved:
  // `fail_after` for the job's files, `fail_test_after` for a test file of
  // the checks.
  int fail_after = 0;
  int fail_test_after = 0;
  // The errno of the refused files' failure.
  int refuse_errno = EACCES;
  // The listing after a move fails with this errno, and that of the test
  // file with `find_errno`.
  int list_errno = 0;
  int find_errno = 0;
  // The move says it worked but leaves every file where it is.
  bool moves_nothing = false;
  bool has_find = true;
  bool has_since = true;

  std::vector<std::string> calls;

  BinResult<void> move_to_bin(std::span<const std::filesystem::path> paths) override {
    calls.push_back("move");
    if (moves_nothing) return {};
    int failed = 0;
    for (const auto& p : paths) {
      const std::string name = p.filename().native();
      if (refuse.contains(name)) {
        failed = refuse_errno;
        continue;
      }
      std::error_code ec;
      std::filesystem::rename(p, store_ / (name + "." + std::to_string(counter_++)), ec);
      if (ec) {
        failed = ec.value();
        continue;
      }
      if (!lose_all && !lose.contains(name)) kept_.insert(name);
    }
    if (failed != 0) return std::unexpected(bin_error_of(failed));
    const bool test_file =
        paths.size() == 1 && paths[0].filename().native().starts_with(".plyfold-bin-check-");
    const int after = test_file ? fail_test_after : fail_after;
    if (after != 0) return std::unexpected(bin_error_of(after));
    return {};
  }
  bool can_find_and_purge() const override { return has_find; }
  BinResult<bool> find_and_purge(const std::filesystem::path& path) override {
    calls.push_back("find");
    if (find_errno != 0) return std::unexpected(bin_error_of(find_errno));
    const bool found = kept_.erase(path.filename().native()) > 0;
    return found;
  }
  bool can_list_since() const override { return has_since; }
  BinResult<std::vector<std::filesystem::path>> missing_since(
      std::span<const std::filesystem::path> paths, std::int64_t) override {
    calls.push_back("since");
    if (list_errno != 0) return std::unexpected(bin_error_of(list_errno));
    std::vector<std::filesystem::path> missing;
    for (const auto& p : paths) {
      if (!kept_.contains(p.filename().native())) missing.push_back(p);
    }
    return missing;
  }

  bool holds(const std::string& name) const { return kept_.contains(name); }

 private:
  std::filesystem::path store_;
  std::set<std::string> kept_;
  int counter_ = 0;
};

}  // namespace plyfold::app::os::testing
