/*
 * Checks the local copy of a shared shop folder, where folder.txt in the copy names the folder it
 * mirrors. Reads return a copied file only while that name matches the folder asked for; a write
 * for a folder the copy doesn't name empties the copy and names it anew. The fixture's tests set
 * up files on disk, call the read and write functions and then compare the bytes left behind. The
 * remaining tests cover the device.txt text format and the removal of a logo file.
 */
#include "app/shop/last_copy.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/os/temp_folder.hpp"
#include "app/shop/logo_path.hpp"

namespace plyfold::app::shop {
namespace {

using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;

class LastCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(t / "shared");
    std::filesystem::create_directory(t / "other");
    std::filesystem::create_directory(t / "copy");
  }
  std::filesystem::path shared() const { return t / "shared"; }
  std::filesystem::path copy() const { return t / "copy"; }
  // Fills the copy with folder.txt and four other files, so a test can tell which ones a later
  // write keeps or drops. There is no view.json, which leaves one name to ask for that is missing.
  void copy_holds(std::string_view folder_txt) {
    put_file(copy() / "folder.txt", folder_txt);
    put_file(copy() / "products.json", "[1]");
    put_file(copy() / "settings.json", "{}");
    put_file(copy() / "logo.png", "png");
    put_file(copy() / "device.txt", "2049 0x6969 network\n");
  }
  TempFolder t;
};

TEST_F(LastCopy, FolderTxtMatches) {
  std::filesystem::create_directory_symlink(shared(), t / "link");
  const std::string path = shared().native();
  struct Case {
    std::string folder_txt;
    bool matches;
  };
  // Line ends after the path don't count, in any number or mix: the path followed by "\n\n\r\n"
  // matches just as the bare path does.
  const Case cases[] = {
      {path + "\n", true},
      {path + "\r\n", true},
      {path + "\n\n\r\n", true},
      {path, true},
      // Blanks aren't trimmed: the text differs, and the canonical forms
      // of "…/shared " (missing) and "…/shared" differ too.
      {path + " \n", false},
      {path + "\t\n", false},
      // Another form of the same folder matches through the canonical forms.
      {(t / "link").native() + "\n", true},
      {path + "/\n", true},
      {(t / "other").native() + "\n", false},
      {"\xff\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder_txt);
    put_file(copy() / "folder.txt", c.folder_txt);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(last_copy_matches(shared(), copy()), c.matches);
    // The limit holds for each case alone, including those whose text names no existing folder.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1200));
  }
}

TEST_F(LastCopy, ReadsOnlyWhatMirrorsTheFolder) {
  copy_holds(folder_txt_text(shared()));
  EXPECT_EQ(read_last_copy_file(shared(), copy(), "products.json"), "[1]");
  // A file missing from a matching copy reads as nullopt, the same result as a copy that doesn't
  // match.
  EXPECT_EQ(read_last_copy_file(shared(), copy(), "view.json"), std::nullopt);
  // A copy of another folder gives nothing.
  EXPECT_EQ(read_last_copy_file(t / "other", copy(), "products.json"), std::nullopt);
  // No last-copy folder: nothing.
  EXPECT_EQ(read_last_copy_file(shared(), std::nullopt, "products.json"), std::nullopt);
  // Without folder.txt nothing of the copy is read.
  std::filesystem::remove(copy() / "folder.txt");
  EXPECT_EQ(read_last_copy_file(shared(), copy(), "products.json"), std::nullopt);
}

TEST_F(LastCopy, TheFirstWriteForAnotherFolderEmptiesTheCopy) {
  struct Case {
    const char* name;
    std::optional<std::string> folder_txt;
  };
  const Case cases[] = {
      {"no folder.txt", std::nullopt},
      {"a copy of another folder", folder_txt_text(t / "other")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    copy_holds(c.folder_txt.value_or(""));
    // copy_holds always writes folder.txt, so the case without one has to remove it afterwards;
    // the other four files stay behind with nothing to say whose they are.
    if (!c.folder_txt) std::filesystem::remove(copy() / "folder.txt");
    write_last_copy_file(shared(), copy(), "settings.json", "{\"a\": 1}");
    EXPECT_EQ(file_bytes(copy() / "folder.txt"), shared().native() + "\n");
    EXPECT_EQ(file_bytes(copy() / "settings.json"), "{\"a\": 1}");
    // These files came from before the write. If they stayed, the new folder.txt would make them
    // readable as files of shared().
    EXPECT_EQ(file_bytes(copy() / "products.json"), std::nullopt);
    EXPECT_EQ(file_bytes(copy() / "logo.png"), std::nullopt);
    EXPECT_EQ(file_bytes(copy() / "device.txt"), std::nullopt);
    EXPECT_EQ(read_last_copy_file(shared(), copy(), "settings.json"), "{\"a\": 1}");
  }
}

TEST_F(LastCopy, WritesKeepTheBytesAndTheOtherFiles) {
  copy_holds(folder_txt_text(shared()));
  // Bytes that don't parse are copied as they are.
  write_last_copy_file(shared(), copy(), "products.json", "[{\"name\": ");
  EXPECT_EQ(file_bytes(copy() / "products.json"), "[{\"name\": ");
  EXPECT_EQ(file_bytes(copy() / "settings.json"), "{}");
  // A value replaces the logo and nullopt deletes it. The escape \x89 ends before the P, which
  // isn't a hex digit.
  write_last_copy_logo(shared(), copy(), std::string("\x89PNG new"));
  EXPECT_EQ(file_bytes(copy() / "logo.png"), "\x89PNG new");
  write_last_copy_logo(shared(), copy(), std::nullopt);
  EXPECT_EQ(file_bytes(copy() / "logo.png"), std::nullopt);
  EXPECT_EQ(file_bytes(copy() / "settings.json"), "{}");
}

TEST_F(LastCopy, WithoutALastCopyFolderNothingHappens) {
  write_last_copy_file(shared(), std::nullopt, "products.json", "[]");
  write_last_copy_logo(shared(), std::nullopt, std::string("png"));
  EXPECT_EQ(t.names(), (std::vector<std::string>{"copy", "other", "shared"}));
  EXPECT_TRUE(std::filesystem::is_empty(copy()));
}

TEST_F(LastCopy, PrepareMakesTheFolder) {
  // Neither "app" nor "shared-copy" exists yet, so the parent has to be created as well.
  const auto deep = t / "app" / "shared-copy";
  EXPECT_TRUE(prepare_last_copy(shared(), deep));
  EXPECT_EQ(file_bytes(deep / "folder.txt"), shared().native() + "\n");
  // A regular file can't hold a folder, so creating one below it fails; the failure comes back as
  // false.
  put_file(t / "blocker", "");
  EXPECT_FALSE(prepare_last_copy(shared(), t / "blocker" / "copy"));
}

TEST(DeviceTxt, ReadsBackWhatItWritesAndNothingElse) {
  const os::FolderDevice nfs{2049, 0x6969, true};
  const os::FolderDevice ext4{64769, 0xEF53, false};
  EXPECT_EQ(device_txt_text(nfs), "2049 0x6969 network\n");
  EXPECT_EQ(device_txt_text(ext4), "64769 0xef53 local\n");
  // The second field has its top bit set, so it must be printed as unsigned: sign-extended to 64
  // bits it would read 0xffffffffff534d42.
  EXPECT_EQ(device_txt_text(os::FolderDevice{1, 0xFF534D42, true}), "1 0xff534d42 network\n");
  for (const os::FolderDevice& d : {nfs, ext4}) EXPECT_EQ(parse_device_txt(device_txt_text(d)), d);
  EXPECT_EQ(parse_device_txt("2049 0x6969 network\r\n"), nfs) << "a line end from another machine";
  // Each text breaks one rule: all three fields present, a decimal number first, 0x before valid
  // hex digits, the word network or local, and a single space between fields.
  for (const char* bad : {"", "2049", "2049 0x6969", "2049 6969 network", "2049 0x6969 nfs",
                          "x 0x6969 network", "2049 0xzz local", "2049  0x6969 network"}) {
    EXPECT_EQ(parse_device_txt(bad), std::nullopt) << bad;
  }
}

TEST_F(LastCopy, TheDeviceIsReadOnlyForTheFolderItWasRecordedFor) {
  const os::FolderDevice nfs{2049, 0x6969, true};
  // The copy starts out empty, so this write must also record which folder the device belongs to;
  // the reads below tell shared() from "other" by that.
  write_last_copy_device(shared(), copy(), nfs);
  EXPECT_EQ(file_bytes(copy() / "device.txt"), "2049 0x6969 network\n");
  EXPECT_EQ(read_last_copy_device(shared(), copy()), nfs);
  EXPECT_EQ(read_last_copy_device(t / "other", copy()), std::nullopt);
  EXPECT_EQ(read_last_copy_device(shared(), std::nullopt), std::nullopt);
  // The folder still matches here, so the nullopt comes from text that doesn't parse.
  put_file(copy() / "device.txt", "garbled");
  EXPECT_EQ(read_last_copy_device(shared(), copy()), std::nullopt);
}

TEST(LogoFile, RemovingAMissingLogoSucceeds) {
  TempFolder t;
  EXPECT_EQ(logo_path(t.path()), t / "logo.png");
  // The result is an error text, so nullopt means success, also when there was no logo to remove.
  EXPECT_EQ(remove_logo(t.path()), std::nullopt);
  put_file(t / "logo.png", "png");
  EXPECT_EQ(remove_logo(t.path()), std::nullopt);
  EXPECT_EQ(file_bytes(t / "logo.png"), std::nullopt);
  // A folder with something in it stands where the logo would be, which makes the removal fail
  // without changing permissions.
  std::filesystem::create_directory(t / "logo.png");
  put_file(t / "logo.png" / "inside", "");
  const auto failed = remove_logo(t.path());
  ASSERT_TRUE(failed.has_value());
  EXPECT_TRUE(failed->starts_with((t / "logo.png").native() + ": ")) << *failed;
}

}  // namespace
}  // namespace plyfold::app::shop
