/*
 * Drives the desk identity code against real temporary folders: which texts count as an identity,
 * what is read, made or replaced on disk, and which outcome a failure gives. Tests that need a
 * failing disk pass a FaultyFileOps as the first argument, and the others use the overload without
 * it. Identities made by the code differ on each run, so those tests check their shape with
 * is_made_id and then compare the file with the returned value.
 */
#include "app/store/files/desk_id.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/in_child.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::put_file;
using os::testing::TempFolder;

// Ten lowercase hex digits exactly, which is narrower than what valid_desk_id accepts: "k3ydesk77"
// is valid in a file but could not have been made here.
bool is_made_id(const std::string& id) {
  if (id.size() != 10) return false;
  for (const char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST(DeskId, ValidityRule) {
  struct Case {
    const char* text;
    std::optional<std::string> id;
  };
  // The lengths sit on both sides of the limits: 5 characters fail and 6 pass, 32 pass and 33
  // fail. The mark and "desk01" further down are separate literals because a hex escape takes in
  // every hex digit after it, and "de" would join \xBF.
  const Case cases[] = {
      {"desk01", "desk01"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF  abc123def\r\n", "abc123def"},
      {"\t0123456789abcdef0123456789abcdef ", "0123456789abcdef0123456789abcdef"},
      {"DESK01", std::nullopt},
      {"desk0", std::nullopt},
      {"0123456789abcdef0123456789abcdef0", std::nullopt},
      {"desk-01", std::nullopt},
      {"desk 01", std::nullopt},
      // White space before a byte-order mark keeps the mark in.
      {" \xEF\xBB\xBF"
       "desk01",
       std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valid_desk_id(c.text), c.id);
  }
}

TEST(DeskId, AValidFileIsUsedAndNotRewritten) {
  TempFolder t;
  const std::string text =
      "\xEF\xBB\xBF"
      "k3ydesk77\n";
  put_file(t / "desk.txt", text);
  // An old time makes a rewrite visible: a file written again within the clock's resolution could
  // otherwise keep an equal time.
  os::testing::backdate(t / "desk.txt", 1000);
  const auto before = std::filesystem::last_write_time(t / "desk.txt");
  EXPECT_EQ(read_or_make_desk_id(t / "desk.txt"), (DeskIdentity{"k3ydesk77", false}));
  EXPECT_EQ(file_bytes(t / "desk.txt"), text);
  EXPECT_EQ(std::filesystem::last_write_time(t / "desk.txt"), before);
  EXPECT_EQ(t.names(), std::vector<std::string>{"desk.txt"});
}

TEST(DeskId, InvalidContentIsReplacedAndKeptAsTheSpare) {
  // In turn: capitals, one character too few, 33 characters, and bytes that aren't UTF-8.
  for (const char* old : {"K3YDESK77", "abcde", "abcdefghijabcdefghijabcdefghijabc", "\xff\xfe"}) {
    SCOPED_TRACE(old);
    TempFolder t;
    put_file(t / "desk.txt", old);
    const auto id = read_or_make_desk_id(t / "desk.txt");
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(is_made_id(id->id)) << id->id;
    EXPECT_TRUE(id->replaced_invalid);
    EXPECT_EQ(file_bytes(t / "desk.txt"), id->id);
    EXPECT_EQ(file_bytes(t / "desk.txt.bak"), old);
  }
}

TEST(DeskId, AMissingFolderIsMadeThenTheFileWritten) {
  TempFolder t;
  const auto path = t / "app" / "Plyfold Pro" / "desk.txt";
  const auto id = read_or_make_desk_id(path);
  ASSERT_TRUE(id.has_value());
  EXPECT_TRUE(is_made_id(id->id));
  // A file that was never there isn't reported as a replaced one.
  EXPECT_FALSE(id->replaced_invalid);
  EXPECT_EQ(file_bytes(path), id->id);
  // The next start reads it back.
  EXPECT_EQ(read_or_make_desk_id(path), (DeskIdentity{id->id, false}));
}

TEST(DeskId, MadeIdentitiesAreTenDigitsWithLeadingZerosKept) {
  std::set<std::string> seen;
  bool leading_zero = false;
  for (unsigned i = 0; i < 4000; ++i) {
    const std::string id = made_desk_id(base::SipKey{i, 7}, base::u128(i) * 1'000'003, 4242);
    ASSERT_TRUE(is_made_id(id)) << id;
    // One identity in sixteen should start with 0. If leading zeros were dropped, such an identity
    // would be nine characters long and fail is_made_id above.
    leading_zero = leading_zero || id[0] == '0';
    seen.insert(id);
  }
  EXPECT_TRUE(leading_zero);
  EXPECT_EQ(seen.size(), 4000u);
  // The same key, time and process make the same identity.
  EXPECT_EQ(made_desk_id({1, 2}, 3, 4), made_desk_id({1, 2}, 3, 4));
  EXPECT_NE(made_desk_id({1, 2}, 3, 4), made_desk_id({1, 2}, 3, 5));
}

TEST(DeskId, ReadFailures) {
  struct Case {
    int number;
    WriteReason reason;
  };
  const Case cases[] = {
      {EBUSY, WriteReason::InUse},
      {EACCES, WriteReason::NoWriteAccess},
      {EPERM, WriteReason::NoWriteAccess},
      {EIO, WriteReason::NotWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    TempFolder t;
    put_file(t / "desk.txt", "k3ydesk77");
    FaultyFileOps ops;
    ops.fail(Op::read_all, 1, c.number);
    EXPECT_EQ(read_or_make_desk_id(ops, t / "desk.txt"),
              std::unexpected(WriteOutcome::failed(WriteStep::Create, c.reason)));
    // A valid identity that can't be read at the moment must stay. Making a new one here would
    // change the desk's identity over a passing failure.
    EXPECT_EQ(file_bytes(t / "desk.txt"), "k3ydesk77");
  }
}

// Root can read a file of mode 0, so the read is tried in a child that has given up its user. The
// folder is opened to others first, which leaves the file's own mode as the only obstacle.
TEST(DeskId, AFileNobodyMayReadIsNoWriteAccess) {
  TempFolder t;
  ::chmod(t.path().c_str(), 0755);
  put_file(t / "desk.txt", "k3ydesk77");
  ::chmod((t / "desk.txt").c_str(), 0);
  const std::string answer = os::testing::in_child([&]() -> std::string {
    if (!os::testing::become_nobody()) return "skip: can't become nobody";
    const auto id = read_or_make_desk_id(t / "desk.txt");
    if (id) return "read " + id->id;
    return id.error() == WriteOutcome::failed(WriteStep::Create, WriteReason::NoWriteAccess)
               ? "ok"
               : "other outcome";
  });
  if (answer.starts_with("skip: ")) GTEST_SKIP() << answer;
  EXPECT_EQ(answer, "ok");
}

TEST(DeskId, AFailedWriteGivesItsOutcome) {
  TempFolder t;
  FaultyFileOps ops;
  ops.fail(Op::create_new_file, 1, ENOSPC);
  const auto id = read_or_make_desk_id(ops, t / "desk.txt");
  ASSERT_FALSE(id.has_value());
  EXPECT_EQ(id.error(), WriteOutcome::failed(WriteStep::Create, WriteReason::DiskFull));
}

TEST(DeskId, LivesInTheAppDataFolder) {
  EXPECT_EQ(desk_txt_path(os::Env{{{"LOCALAPPDATA", "/l"}}}), "/l/Plyfold Pro/desk.txt");
  EXPECT_EQ(desk_txt_path(os::Env{{{"HOME", "/h"}}}), "/h/.local/share/Plyfold Pro/desk.txt");
}

}  // namespace
}  // namespace plyfold::app::store
