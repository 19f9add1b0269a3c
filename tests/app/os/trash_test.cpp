/*
 * Checks moving files to a home trash, telling which of them didn't arrive, and purging one again.
 * A trashed item has two halves with a shared name: the file under files/ and a .trashinfo under
 * info/ that holds its old path and deletion date. RealTrash points XDG_DATA_HOME at its own
 * temporary folder, so real files move but the user's trash isn't touched. The tests at the end
 * cover path encoding, date reading and the telling of network drives from local ones.
 */
#include "app/os/trash.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "app/os/in_child.hpp"
#include "app/os/network_drive.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

using testing::file_bytes;
using testing::put_file;
using testing::TempFolder;

// A home trash inside the test's folder: on the jobs folder's disk.
class RealTrash : public ::testing::Test {
 protected:
  // The trash's own folders aren't made here, so the first move has to make them; the test that
  // writes info files by hand makes them itself.
  void SetUp() override {
    std::filesystem::create_directories(t / "jobs");
    std::filesystem::create_directories(t / "other");
    // Set in the Env object and not in the process, so other code in the test program doesn't see
    // it.
    env.values["XDG_DATA_HOME"] = (t / "data").native();
  }
  std::filesystem::path trash() const { return t / "data" / "Trash"; }
  // Sorted because a directory listing has no fixed order. It throws when info/ doesn't exist, so
  // call it after a move.
  std::vector<std::string> info_names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(trash() / "info")) {
      out.push_back(e.path().filename().native());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  TempFolder t;
  Env env;
};

TEST_F(RealTrash, AMoveWritesTheInfoFileThenMovesTheFile) {
  FreedesktopTrash bin(env);
  // The space and the percent sign show the difference between the halves: files/ keeps the name
  // as it is, while the Path line has a%20b%25.json.
  const auto file = t / "jobs" / "a b%.json";
  put_file(file, "job");
  // Taken before the move, so the deletion date, kept in whole seconds, can't lie before it.
  const std::int64_t before = std::time(nullptr);
  const std::filesystem::path one[] = {file};
  ASSERT_TRUE(bin.move_to_bin(one).has_value());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(file_bytes(trash() / "files" / "a b%.json"), "job");
  const std::string info = file_bytes(trash() / "info" / "a b%.json.trashinfo").value_or("");
  const std::string encoded = percent_encode_path(std::filesystem::absolute(file).native());
  EXPECT_NE(encoded.find("a%20b%25.json"), std::string::npos) << encoded;
  // The date itself changes with each run, so only the text up to it is compared.
  EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=" + encoded + "\nDeletionDate="));
  EXPECT_TRUE(info.ends_with("\n"));
  // The folders are ours alone.
  struct stat st;
  ASSERT_EQ(::stat(trash().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Listed again as kept.
  const auto missing = bin.missing_since(one, before);
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->empty());
  // Moved long after the time asked about: not among the newest items.
  EXPECT_EQ(bin.missing_since(one, before + 3600).value(), std::vector{file});
}

TEST_F(RealTrash, TwoFilesOfOneNameGetTwoInfoNames) {
  FreedesktopTrash bin(env);
  put_file(t / "jobs" / "x.json", "1");
  put_file(t / "other" / "x.json", "2");
  const std::filesystem::path both[] = {t / "jobs" / "x.json", t / "other" / "x.json"};
  ASSERT_TRUE(bin.move_to_bin(both).has_value());
  // x.json.2 was made second but sorts first, as the character 2 comes before the t of trashinfo.
  EXPECT_EQ(info_names(), (std::vector<std::string>{"x.json.2.trashinfo", "x.json.trashinfo"}));
  EXPECT_EQ(file_bytes(trash() / "files" / "x.json"), "1");
  EXPECT_EQ(file_bytes(trash() / "files" / "x.json.2"), "2");
}

TEST_F(RealTrash, FindAndPurgeRemovesBothHalves) {
  FreedesktopTrash bin(env);
  const auto test = t / "jobs" / ".plyfold-bin-check-0123456789abcdef.tmp";
  put_file(test, "check");
  const std::filesystem::path one[] = {test};
  ASSERT_TRUE(bin.move_to_bin(one).has_value());
  EXPECT_EQ(bin.find_and_purge(test), BinResult<bool>(true));
  EXPECT_TRUE(std::filesystem::is_empty(trash() / "files"));
  EXPECT_TRUE(std::filesystem::is_empty(trash() / "info"));
  // Purging again finds nothing, which is a plain false and not an error.
  EXPECT_EQ(bin.find_and_purge(test), BinResult<bool>(false));
}

TEST_F(RealTrash, AFileThatIsntThereIsAnError) {
  FreedesktopTrash bin(env);
  const std::filesystem::path one[] = {t / "jobs" / "gone.json"};
  const auto moved = bin.move_to_bin(one);
  ASSERT_FALSE(moved.has_value());
  EXPECT_EQ(moved.error().number, ENOENT);
}

TEST_F(RealTrash, TheFallBackHourCountsAsKept) {
  // TZ and tzset change the time zone of the whole process, so this runs in a child and reports
  // back as text.
  const std::string answer = testing::in_child([&]() -> std::string {
    ::setenv("TZ", "America/New_York", 1);
    ::tzset();
    // 01:30 on 2026-11-01 comes twice in New York: 05:30 and 06:30 UTC.
    const auto date = read_deletion_date("2026-11-01T01:30:00");
    // 1793514600 is 06:30 UTC, the later of the two readings. The -1 shows in the message when no
    // date could be read.
    if (date != 1793514600) return "date " + std::to_string(date.value_or(-1));
    std::filesystem::create_directories(trash() / "info");
    std::filesystem::create_directories(trash() / "files");
    put_file(trash() / "info" / "f.json.trashinfo",
             "[Trash Info]\nPath=/x/f.json\nDeletionDate=2026-11-01T01:30:00\n");
    // 00:30 came only once, at 04:30 UTC, an hour before the time asked about, so g counts as
    // missing. f is read as 06:30 UTC, an hour after it, and counts as kept.
    put_file(trash() / "info" / "g.json.trashinfo",
             "[Trash Info]\nPath=/x/g.json\nDeletionDate=2026-11-01T00:30:00\n");
    FreedesktopTrash bin(env);
    // These lie in the jobs folder while the Path lines say /x/, so f can't be matched by its full
    // path.
    const std::filesystem::path paths[] = {t / "jobs" / "f.json", t / "jobs" / "g.json"};
    // Moved at 01:30 the first time (05:30 UTC).
    const auto missing = bin.missing_since(paths, 1793511000);
    if (!missing) return "listing failed";
    if (*missing != std::vector{paths[1]}) return "wrong files";
    return "ok";
  });
  EXPECT_EQ(answer, "ok");
}

TEST(TrashWords, PercentEncoding) {
  EXPECT_EQ(percent_encode_path("/j/a b%.json"), "/j/a%20b%25.json");
  // A byte that isn't valid UTF-8 is encoded like any other, and ~ stays bare.
  EXPECT_EQ(percent_encode_path("/j/\xff~x"), "/j/%FF~x");
  EXPECT_EQ(percent_decode("/j/a%20b%25.json"), "/j/a b%.json");
  // Broken escapes, with no hex digits or cut short, stay as they stand.
  EXPECT_EQ(percent_decode("%zz%4"), "%zz%4");
  EXPECT_EQ(read_deletion_date("2026-11-01"), std::nullopt);
}

TEST(NetworkDrive, Types) {
  EXPECT_TRUE(is_network_fs_type(0x6969));
  EXPECT_TRUE(is_network_fs_type(0xFF534D42));
  EXPECT_FALSE(is_network_fs_type(0x01021994));  // tmpfs
  // FUSE mounts share one file system number whatever lies behind them, so the type's name has to
  // decide.
  EXPECT_TRUE(is_network_fuse_type("fuse.sshfs"));
  EXPECT_FALSE(is_network_fuse_type("fuse.portal"));
  const std::string mountinfo =
      "22 1 0:21 / /proc rw - proc proc rw\n"
      "40 22 0:52 / /home/u/far rw,nosuid - fuse.sshfs u@far:/ rw\n"
      "41 22 8:1 / / rw - ext4 /dev/sda1 rw\n";
  // The device is looked up in the third field, 0:52, and the type is the word after the lone
  // dash. A device that no line names gives an empty text.
  EXPECT_EQ(mount_type_of(mountinfo, makedev(0, 52)), "fuse.sshfs");
  EXPECT_EQ(mount_type_of(mountinfo, makedev(8, 1)), "ext4");
  EXPECT_EQ(mount_type_of(mountinfo, makedev(9, 9)), "");
  // A temporary folder is local.
  TempFolder t;
  EXPECT_FALSE(is_network_filesystem(t.path()));
  EXPECT_FALSE(is_network_filesystem("/dev/shm"));
}

}  // namespace
}  // namespace plyfold::app::os
