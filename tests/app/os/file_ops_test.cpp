/*
 * Checks how errno values are sorted into classes, and runs the real file operations on files in a
 * temporary folder made for each test. An operation gives its result or a SysError holding the
 * errno, so refusals are compared to exact numbers. Steps within a test build on each other: a
 * name made by one step is refused to a later one, and a file moved away is the one a later call
 * must miss. Keep their order when adding to them.
 */
#include "app/os/file_ops.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>

#include "app/os/errno_kind.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

using testing::file_bytes;
using testing::mode_of;
using testing::put_file;
using testing::TempFolder;

TEST(ErrnoKind, Classes) {
  // ENOTDIR counts as not found, since a path that goes through a plain file leads nowhere. EXDEV,
  // and even 0, which is no error at all, still get a class: other.
  const std::pair<int, ErrnoKind> cases[] = {
      {ENOENT, ErrnoKind::not_found},     {ENOTDIR, ErrnoKind::not_found},
      {EACCES, ErrnoKind::access_denied}, {EPERM, ErrnoKind::access_denied},
      {EROFS, ErrnoKind::read_only_disk}, {ENOSPC, ErrnoKind::disk_full},
      {EDQUOT, ErrnoKind::disk_full},     {EBUSY, ErrnoKind::busy},
      {ETXTBSY, ErrnoKind::busy},         {EIO, ErrnoKind::other},
      {EXDEV, ErrnoKind::other},          {0, ErrnoKind::other},
  };
  for (const auto& [number, kind] : cases) {
    SCOPED_TRACE(number);
    EXPECT_EQ(errno_kind(number), kind);
  }
}

TEST(RealFileOps, CreateWriteFlushCloseKeepsTheModeAsked) {
  TempFolder dir;
  FileOps& ops = real_file_ops();
  // 0600 has no group or other bits, so a usual umask such as 022 takes nothing from it and the
  // exact mode can be compared below.
  const auto f = ops.create_new_file(dir / "a", 0600u);
  ASSERT_TRUE(f);
  ASSERT_TRUE(ops.write_all_bytes(*f, "hello"));
  ASSERT_TRUE(ops.flush_file(*f));
  ASSERT_TRUE(ops.close_file(*f));
  EXPECT_EQ(file_bytes(dir / "a"), "hello");
  EXPECT_EQ(mode_of(dir / "a"), 0600u);
  // The name is taken now.
  EXPECT_EQ(ops.create_new_file(dir / "a", std::nullopt).error(), SysError{EEXIST});
  // A dangling symbolic link takes the name too.
  ASSERT_EQ(::symlink("nowhere", (dir / "l").c_str()), 0);
  EXPECT_EQ(ops.create_new_file(dir / "l", std::nullopt).error(), SysError{EEXIST});
  EXPECT_TRUE(ops.file_exists(dir / "l"));
  EXPECT_FALSE(ops.file_exists(dir / "m"));
  // A missing parent folder is reported, not made on the way.
  EXPECT_EQ(ops.create_new_file(dir / "no" / "a", std::nullopt).error(), SysError{ENOENT});
}

TEST(RealFileOps, ReadAllRefusesWhatIsNoFileAndWhatIsTooLong) {
  TempFolder dir;
  FileOps& ops = real_file_ops();
  put_file(dir / "f", "12345");
  // The limit itself is allowed: five bytes pass with 5 and fail with 4. By the same rule an empty
  // file passes with a limit of 0.
  EXPECT_EQ(ops.read_all(dir / "f", 5), "12345");
  EXPECT_EQ(ops.read_all(dir / "f", 4).error(), SysError{EFBIG});
  EXPECT_EQ(ops.read_all(dir / "f", 0).error(), SysError{EFBIG});
  put_file(dir / "empty", "");
  EXPECT_EQ(ops.read_all(dir / "empty", 0), "");
  std::filesystem::create_directory(dir / "x.json");
  // On Linux a folder can be opened for reading, and only the read fails, so this pins the error
  // that the caller gets whatever the name looks like.
  EXPECT_EQ(ops.read_all(dir / "x.json", 100).error(), SysError{EISDIR});
  // A FIFO with no writer would hang a plain open.
  ASSERT_EQ(::mkfifo((dir / "p").c_str(), 0600), 0);
  EXPECT_EQ(ops.read_all(dir / "p", 100).error(), SysError{EINVAL});
  EXPECT_EQ(ops.read_all(dir / "missing", 100).error(), SysError{ENOENT});
  // Here "f" is a plain file in the middle of the path, which gives ENOTDIR and not the ENOENT of
  // a missing name; errno_kind puts both in the same class.
  EXPECT_EQ(ops.read_all(dir / "f" / "x", 100).error(), SysError{ENOTDIR});
  // Through a symbolic link.
  ASSERT_EQ(::symlink("f", (dir / "to-f").c_str()), 0);
  EXPECT_EQ(ops.read_all(dir / "to-f", 100), "12345");
  // A sparse file over the limit is refused before it is read.
  {
    const int fd = ::open((dir / "big").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Sets the length to 2^40 bytes (1 TiB) without writing any data, far over the limit of 64 *
    // 2^20 bytes (64 MiB) asked for below.
    ASSERT_EQ(::ftruncate(fd, 1ll << 40), 0);
    ::close(fd);
  }
  EXPECT_EQ(ops.read_all(dir / "big", 64ull << 20).error(), SysError{EFBIG});
}

TEST(RealFileOps, RenameOverRefusesAPlainFileWithoutWriteBits) {
  TempFolder dir;
  FileOps& ops = real_file_ops();
  put_file(dir / "new", "new");
  put_file(dir / "target", "old");
  ::chmod((dir / "target").c_str(), 0444);
  // rename(2) needs write access to the folder and doesn't look at the target's own bits, so it
  // would replace this file. The EACCES comes from a check that rename_over adds, and the target
  // must keep its old bytes.
  EXPECT_EQ(ops.rename_over(dir / "new", dir / "target").error(), SysError{EACCES});
  EXPECT_EQ(file_bytes(dir / "target"), "old");
  ::chmod((dir / "target").c_str(), 0644);
  EXPECT_TRUE(ops.rename_over(dir / "new", dir / "target"));
  EXPECT_EQ(file_bytes(dir / "target"), "new");
  EXPECT_FALSE(ops.file_exists(dir / "new"));
  // The rename above moved "new" away, so the same call now has no source.
  EXPECT_EQ(ops.rename_over(dir / "new", dir / "target").error(), SysError{ENOENT});
}

TEST(RealFileOps, ListFolderGivesKindsAndTimes) {
  TempFolder dir;
  FileOps& ops = real_file_ops();
  put_file(dir / "a.json", "{}");
  std::filesystem::create_directory(dir / "sub");
  ASSERT_EQ(::symlink("a.json", (dir / "link").c_str()), 0);
  // A time 100 seconds back tells the file's own time from the time of the listing.
  testing::backdate(dir / "a.json", 100);
  const auto entries = ops.list_folder(dir.path());
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 3u);
  // Keyed by name, so the checks don't depend on the order in which the entries come.
  std::map<std::string, FileInfo> by_name;
  for (const FolderEntry& e : *entries) {
    ASSERT_TRUE(e.info) << e.name;
    by_name[e.name] = *e.info;
  }
  EXPECT_EQ(by_name["a.json"].kind, EntryKind::file);
  EXPECT_EQ(by_name["a.json"].size, 2u);
  EXPECT_EQ(by_name["sub"].kind, EntryKind::folder);
  // The link is described as itself; followed, it would show as the file a.json.
  EXPECT_EQ(by_name["link"].kind, EntryKind::link);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto now_s = std::chrono::duration_cast<std::chrono::seconds>(now).count();
  // The margin of two seconds covers the time the test takes and the cut to whole seconds.
  EXPECT_NEAR(static_cast<double>(now_s - by_name["a.json"].modified.seconds), 100.0, 2.0);
  EXPECT_EQ(ops.file_info(dir / "a.json"), by_name["a.json"]);
  EXPECT_EQ(ops.list_folder(dir / "none").error(), SysError{ENOENT});
  EXPECT_TRUE(ops.fsync_folder(dir.path()));
  // fsync works on a plain file too, so the refusal shows that a folder is insisted on.
  EXPECT_EQ(ops.fsync_folder(dir / "a.json").error(), SysError{ENOTDIR});
}

TEST(RealFileOps, HardLinkNeverReplaces) {
  TempFolder dir;
  FileOps& ops = real_file_ops();
  put_file(dir / "a", "a");
  put_file(dir / "b", "b");
  EXPECT_EQ(ops.hard_link(dir / "a", dir / "b").error(), SysError{EEXIST});
  EXPECT_EQ(file_bytes(dir / "b"), "b");
  EXPECT_TRUE(ops.hard_link(dir / "a", dir / "c"));
  EXPECT_EQ(file_bytes(dir / "c"), "a");
  // After the link, "a" and "c" are two names of one file, so this takes away a name and not the
  // bytes.
  EXPECT_TRUE(ops.remove_file(dir / "a"));
  EXPECT_EQ(ops.remove_file(dir / "a").error(), SysError{ENOENT});
}

TEST(RealFileOps, RenameNewNeverReplaces) {
  TempFolder dir;
  FileOps& ops = real_file_ops();
  put_file(dir / "a", "a");
  put_file(dir / "b", "b");
  // Plain rename(2) would silently replace "b". On refusal both files must stay as they were, so
  // the caller can try another name.
  EXPECT_EQ(ops.rename_new(dir / "a", dir / "b").error(), SysError{EEXIST});
  EXPECT_EQ(file_bytes(dir / "a"), "a");
  EXPECT_EQ(file_bytes(dir / "b"), "b");
  EXPECT_TRUE(ops.rename_new(dir / "a", dir / "c"));
  EXPECT_FALSE(std::filesystem::exists(dir / "a"));
  EXPECT_EQ(file_bytes(dir / "c"), "a");
  EXPECT_EQ(ops.rename_new(dir / "a", dir / "d").error(), SysError{ENOENT});
}

}  // namespace
}  // namespace plyfold::app::os
