// The shop settings file on the disk: read afresh each time, changed one
// thing at a time with everything else kept, made when missing, and never
// replaced when it is there but can't be read.
#include "app/shop/settings_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/shop_file_io.hpp"
#include "shop_file_fixtures.hpp"

namespace plyfold::app::shop {
namespace {

using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;
using testing::refused;
using testing::seen;

using SetOperation = std::function<std::optional<std::string>(const std::filesystem::path&)>;

// Settings with only the wall changed from its default. In these tests 64 is stored as 0'4 and is
// also read from 4", so an inch is 16 units.
job::Settings wall_of(job::Length wall) {
  job::Settings s;
  s.wall = wall;
  return s;
}

// Every operation that changes the file.
const std::vector<std::pair<std::string_view, SetOperation>>& set_operations() {
  // Each entry brings one function to the same shape: a path goes in, and out comes no value for
  // success or a message for failure. The tests for unreadable files walk this list, so an
  // operation added here is tried by them as well. The list is built once, which keeps the
  // returned reference valid.
  static const std::vector<std::pair<std::string_view, SetOperation>> operations{
      {"settings", [](const auto& p) { return write_settings_to_file(p, wall_of(64)); }},
      {"details",
       [](const auto& p) {
         // A name is enough to make this a real change, so a refusal can't be put down to there
         // being nothing to write.
         return set_shop_details(p, ShopDetails{"A", "", "", ""});
       }},
      {"quoting program", [](const auto& p) { return set_quoting_program(p, "Q"); }},
      {"update check", [](const auto& p) { return set_check_for_updates(p, false); }},
      {"guide seen", [](const auto& p) { return mark_getting_started_seen(p); }},
      {"whole file", [](const auto& p) { return write_shop_file(p, wall_of(64), ShopFile{}); }},
  };
  return operations;
}

std::string note(const std::filesystem::path& path) {
  // The path goes in as its raw text, so this fits only paths with nothing to spell out. The test
  // with control characters in the folder's name builds its own text.
  return "The shop settings file couldn't be read: using the defaults. Shop settings changed now "
         "aren't saved until it's fixed or taken away (" +
         path.native() + ").";
}

TEST(SettingsFileTest, OneThingChangedAtATime) {
  struct Case {
    std::string_view name;
    std::string_view before;  // empty: no file
    SetOperation change;
    std::string_view after;
  };
  // Known keys are written in a fixed order and unknown ones after them. A setting at its default
  // is left out: turning update checks off stores false, but turning them on again removes the
  // key. The trace width 1200 is kept, while 1200.0 is dropped without the file being refused.
  const std::vector<Case> cases{
      {"settings under a trimmed name", R"({"shop_name": "  Acme  "})",
       [](const auto& p) { return write_settings_to_file(p, wall_of(64)); },
       "{\n  \"wall\": \"0'4\",\n  \"shop_name\": \"Acme\"\n}\n"},
      {"update checks off", "", [](const auto& p) { return set_check_for_updates(p, false); },
       "{\n  \"check_for_updates\": false\n}\n"},
      {"update checks back on", R"({"check_for_updates": false, "door": "3'0"})",
       [](const auto& p) { return set_check_for_updates(p, true); }, "{\n  \"door\": \"3'0\"\n}\n"},
      {"a blank quoting program kept by other changes", R"({"quoting_program": "  "})",
       [](const auto& p) {
         // The name is trimmed to "A", but the blank quoting program stays as two spaces, because
         // this change isn't about that field.
         return set_shop_details(p, ShopDetails{" A ", "", "", ""});
       },
       "{\n  \"quoting_program\": \"  \",\n  \"shop_name\": \"A\"\n}\n"},
      {"a blank quoting program taken out", R"({"quoting_program": "Q", "shop_web": "w"})",
       [](const auto& p) { return set_quoting_program(p, "  "); }, "{\n  \"shop_web\": \"w\"\n}\n"},
      {"a quoting program set trimmed", "",
       [](const auto& p) { return set_quoting_program(p, " Quoter "); },
       "{\n  \"quoting_program\": \"Quoter\"\n}\n"},
      {"no quoting program", R"({"quoting_program": "Q"})",
       [](const auto& p) { return set_quoting_program(p, std::nullopt); }, "{}\n"},
      {"a trace width survives", R"({"trace_sheet_width": 1200})",
       [](const auto& p) { return mark_getting_started_seen(p); },
       "{\n  \"trace_sheet_width\": 1200,\n  \"getting_started_seen\": true\n}\n"},
      {"a trace width that isn't one vanishes",
       R"({"trace_sheet_width": 1200.0, "old_folder_note_seen": true})",
       [](const auto& p) { return write_settings_to_file(p, job::Settings{}); },
       "{\n  \"old_folder_note_seen\": true\n}\n"},
      {"unknown keys kept after the known ones", R"({"n": 7, "wall": "0'4", "a": [1, 2]})",
       [](const auto& p) {
         // Only the second detail, the phone, is filled in. The wall, the number and the array
         // aren't details, so they pass through, and the array is laid out anew.
         return set_shop_details(p, ShopDetails{"", "555", "", ""});
       },
       "{\n  \"wall\": \"0'4\",\n  \"shop_phone\": \"555\",\n  \"n\": 7,\n  \"a\": [\n    1,\n"
       "    2\n  ]\n}\n"},
      {"details replaced, blanks left out", R"({"shop_name": "Old", "shop_web": "w"})",
       [](const auto& p) {
         // The details are replaced as a set, not merged: the blank name and the empty web address
         // take the old "Acme"-style values out rather than leaving them.
         return set_shop_details(p, ShopDetails{" ", "", " 1 Main ", ""});
       },
       "{\n  \"shop_address\": \"1 Main\"\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const auto path = dir / "settings.json";
    // Without a file beforehand, the operation has to make one.
    if (!c.before.empty()) put_file(path, c.before);
    EXPECT_EQ(c.change(path), std::nullopt);
    EXPECT_EQ(file_bytes(path), c.after);
  }
}

TEST(SettingsFileTest, Readers) {
  TempFolder dir;
  const auto path = dir / "settings.json";
  // A missing file gives the defaults without a note: update checks on, the guide not yet seen.
  EXPECT_EQ(read_shop_settings(path).note, std::nullopt);
  EXPECT_EQ(read_shop_settings(path).settings, job::Settings{});
  EXPECT_TRUE(read_check_for_updates(path));
  EXPECT_FALSE(read_getting_started_seen(path));
  EXPECT_EQ(read_shop_file(path), ShopFile{});

  put_file(path, R"({"shop_name": "  Acme  ", "quoting_program": "  ", "wall": "4\"",
                    "getting_started_seen": true, "check_for_updates": false})");
  const ShopSettingsRead read = read_shop_settings(path);
  // The wall written as 4" gives the same length as 0'4.
  EXPECT_EQ(read.settings, wall_of(64));
  EXPECT_EQ(read.note, std::nullopt);
  EXPECT_EQ(read_shop_details(path), (ShopDetails{"Acme", "", "", ""}));
  EXPECT_EQ(read_quoting_program(path), std::nullopt);
  // The whole-file reader keeps the blank as it stands, while read_quoting_program just above
  // takes it for none. Keeping it is what lets other changes write it back unaltered.
  EXPECT_EQ(read_shop_file(path).quoting_program, "  ");
  EXPECT_FALSE(read_check_for_updates(path));
  EXPECT_TRUE(read_getting_started_seen(path));

  put_file(path, R"({"quoting_program": " Quoter "})");
  EXPECT_EQ(read_quoting_program(path), "Quoter");
}

void expect_never_replaced(const std::filesystem::path& path) {
  // Taken before the first read, so it covers the readers as well as the operations that write.
  const auto before = seen(path);
  const ShopSettingsRead read = read_shop_settings(path);
  EXPECT_EQ(read.settings, job::Settings{});
  EXPECT_EQ(read.note, note(path));
  // This reader gives back defaults and no sign of the failure, so its answer alone doesn't show
  // that the file is there but unreadable.
  EXPECT_EQ(read_shop_file(path), ShopFile{});
  for (const auto& [name, change] : set_operations()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(change(path), refused(path));
    // Checked after each operation, so a failure is reported under the name of the one that
    // changed the file.
    EXPECT_EQ(seen(path), before);
  }
}

TEST(SettingsFileTest, UnreadableFilesAreNeverReplaced) {
  // Some of these are sound JSON with a value that is refused, such as a wall of 0'12. One such
  // value makes the whole file unreadable, unlike the odd trace width above, which is merely
  // dropped.
  const std::vector<std::string_view> unreadable{
      "[]", R"({"shop_name": "Acme)", "{\"shop_name\": \"\xFF\"}",  R"({"wall": "0'12"})",
      "",   "\xEF\xBB\xBF{}",         R"({"thickness_unit": "MM"})"};
  for (const std::string_view text : unreadable) {
    SCOPED_TRACE(text);
    TempFolder dir;
    const auto path = dir / "settings.json";
    put_file(path, text);
    // An older time makes a rewrite stand out even when the bytes are the same.
    os::testing::backdate(path, 3'600);
    expect_never_replaced(path);
  }
}

TEST(SettingsFileTest, AFifoIsNeverReplaced) {
  TempFolder dir;
  const auto path = dir / "settings.json";
  // Nothing opens the other end, so a reader that waited for a writer would hang here.
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  expect_never_replaced(path);
  struct stat st;
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  // Still a fifo after each operation has run, so no regular file was put in its place.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(SettingsFileTest, AFileItsReaderMayNotOpenIsNeverReplaced) {
  TempFolder dir;
  const auto path = dir / "settings.json";
  put_file(path, R"({"wall": "0'4"})");
  // The folder can still be written to, so a rename over the file would succeed; only the check
  // that it can be read prevents that.
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const auto before = seen(path);
  const std::string answer = testing::where_unreadable(dir.path(), [&]() -> std::string {
    if (read_shop_settings(path).note != note(path)) return "it was read";
    for (const auto& [name, change] : set_operations()) {
      const auto message = change(path);
      // The answer names the operation that went wrong. An operation that succeeded has no
      // message, so "written" stands in for it.
      if (message != refused(path)) return std::string(name) + ": " + message.value_or("written");
    }
    return "refused";
  });
  if (answer.starts_with("skip: ")) GTEST_SKIP() << answer.substr(6);
  EXPECT_EQ(answer, "refused");
  EXPECT_EQ(seen(path), before);
}

TEST(SettingsFileTest, AFolderNamedWithControlCharactersIsShownSpelledOut) {
  TempFolder dir;
  // After the escape sequence come U+009B, a control character stored as two bytes, then U+202E,
  // which turns the direction of text, and last a byte that isn't UTF-8.
  const auto path = testing::unreadable_file_in(dir.path(), "a\nb\x1b[2Jc\xc2\x9b\xe2\x80\xae\xff",
                                                "settings.json");
  // The characters are shown by their numbers, but the stray last byte has none and becomes the
  // replacement character U+FFFD.
  const std::string shown =
      dir.path().native() + "/a\\nb\\u001b[2Jc\\u009b\\u202e\uFFFD/settings.json";
  EXPECT_EQ(read_shop_settings(path).note,
            "The shop settings file couldn't be read: using the defaults. Shop settings changed "
            "now aren't saved until it's fixed or taken away (" +
                shown + ").");
  // The refusal from a write spells the path in the same way as the note from a read.
  EXPECT_EQ(set_quoting_program(path, "Q"),
            shown + " couldn't be read, so it wasn't changed: fix it or take it away.");
}

// The bare name is written in the working folder, and no folder is made.
TEST(SettingsFileTest, TheBareNameIsTheWorkingFolders) {
  TempFolder dir;
  // The working folder belongs to the whole process, so it is put back straight after the write,
  // before the checks and before the temporary folder goes.
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const auto message = write_settings_to_file("settings.json", wall_of(64));
  std::filesystem::current_path(was);
  EXPECT_EQ(message, std::nullopt);
  // The only thing in the folder is the file: no working file is left either.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"settings.json"});
  EXPECT_EQ(file_bytes(dir / "settings.json"), "{\n  \"wall\": \"0'4\"\n}\n");
}

TEST(SettingsFileTest, AMissingFolderIsMade) {
  TempFolder dir;
  // Two levels are missing, so both have to be made.
  const auto path = dir / "a" / "b" / "settings.json";
  EXPECT_EQ(set_check_for_updates(path, false), std::nullopt);
  EXPECT_EQ(file_bytes(path), "{\n  \"check_for_updates\": false\n}\n");

  put_file(dir / "file", "x");
  EXPECT_EQ(
      set_check_for_updates(dir / "file" / "settings.json", false),
      (dir / "file").native() + ": " + std::make_error_code(std::errc::not_a_directory).message());
}

TEST(SettingsFileTest, AFullDiskKeepsTheOldFile) {
  TempFolder dir;
  const auto path = dir / "settings.json";
  put_file(path, R"({"wall": "0'4"})");
  os::testing::FaultyFileOps ops;
  ops.fail(os::testing::Op::write_all_bytes, 1, ENOSPC);
  // The new wall differs from the stored one, so finding the old bytes afterwards shows that
  // nothing of this write got through. The message starts with the file's path.
  EXPECT_EQ(write_shop_file(ops, path, wall_of(128), ShopFile{}),
            path.native() + ": the disk is full");
  EXPECT_EQ(file_bytes(path), R"({"wall": "0'4"})");
  // The working file of the failed write is gone too.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"settings.json"});
}

}  // namespace
}  // namespace plyfold::app::shop
