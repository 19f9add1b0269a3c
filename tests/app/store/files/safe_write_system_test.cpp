// The real file system's own refusals: a full disk and a read-only one in a
// private mount namespace, and a folder the user may not write in. Each case
// needs root (CI runs as root) and skips with its reason elsewhere.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/os/in_child.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/safe_write.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::in_child;
using os::testing::TempFolder;

// Renders an outcome as "step,detail", two numbers in one string, because the child's lambda can
// hand back only a string. The wanted outcomes go through the same function, so both sides compare
// as plain text.
std::string outcome_text(WriteOutcome o) {
  return std::to_string(static_cast<int>(o.step)) + "," + std::to_string(o.detail);
}
std::string outcome_text(WriteStep step, WriteReason reason) {
  return outcome_text(WriteOutcome::failed(step, reason));
}

// In the child: a private mount namespace with a tmpfs of `size` over the
// folder.
std::string mount_small_disk(const std::filesystem::path& folder) {
  // The mounts made below belong to this namespace and vanish with its last process, so nothing
  // has to unmount them.
  if (::unshare(CLONE_NEWNS) != 0)
    return std::string("skip: no mount namespace: ") + std::strerror(errno);
  // A new namespace can inherit shared propagation. Without this step, done before the tmpfs
  // mount, that mount could also appear outside the child.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string("skip: mounts can't be made private: ") + std::strerror(errno);
  }
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
    return std::string("skip: no tmpfs: ") + std::strerror(errno);
  }
  return "";
}

// Turns the child's answer into a test result. GTEST_SKIP returns from this function only, so each
// test calls it last.
void skip_or_expect(const std::string& answer, const std::vector<std::string>& wanted) {
  if (answer.starts_with("skip: ")) GTEST_SKIP() << answer.substr(6);
  EXPECT_NE(std::find(wanted.begin(), wanted.end(), answer), wanted.end()) << answer;
}

TEST(SafeWriteSystem, FullDisk) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root for a mount namespace";
  TempFolder dir;
  const std::string answer = in_child([&]() -> std::string {
    if (std::string problem = mount_small_disk(dir.path()); !problem.empty()) return problem;
    // 256 KiB is four times the 64 KiB tmpfs, so the bytes can't all fit.
    const WriteOutcome o = safe_write_file(os::real_file_ops(), dir / "job.json",
                                           std::string(256 * 1024, 'x'), std::nullopt, false, true);
    // The fresh tmpfs starts empty, so any entry comes from the failed write. The "left ..."
    // answer matches no wanted text and fails the test with the file's name.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      return "left " + e.path().filename().native();
    }
    return outcome_text(o);
  });
  // Either step may be the one that reports the full disk, so both are accepted.
  skip_or_expect(answer, {outcome_text(WriteStep::Write, WriteReason::DiskFull),
                          outcome_text(WriteStep::Flush, WriteReason::DiskFull)});
}

TEST(SafeWriteSystem, ReadOnlyDisk) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root for a mount namespace";
  TempFolder dir;
  const std::string answer = in_child([&]() -> std::string {
    if (std::string problem = mount_small_disk(dir.path()); !problem.empty()) return problem;
    // Root passes permission bits but not a read-only mount, so this case needs no change of user.
    if (::mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return std::string("skip: no read-only remount: ") + std::strerror(errno);
    }
    return outcome_text(
        safe_write_file(os::real_file_ops(), dir / "job.json", "x", std::nullopt, false, true));
  });
  skip_or_expect(answer, {outcome_text(WriteStep::Create, WriteReason::NoWriteAccess)});
}

TEST(SafeWriteSystem, FolderWithoutWriteAccess) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  // Mode 0755 lets the other user pass through the outer folder, leaving the 0555 on "jobs" as
  // what refuses the new file.
  TempFolder dir;
  ::chmod(dir.path().c_str(), 0755);
  const auto folder = dir / "jobs";
  std::filesystem::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  const std::string answer = in_child([&]() -> std::string {
    // Must come before the write, since root would ignore the folder's mode.
    if (!os::testing::become_nobody()) return "skip: can't become uid 65534";
    return outcome_text(
        safe_write_file(os::real_file_ops(), folder / "job.json", "x", std::nullopt, false, true));
  });
  skip_or_expect(answer, {outcome_text(WriteStep::Create, WriteReason::NoWriteAccess)});
}

}  // namespace
}  // namespace plyfold::app::store
