/*
 * Checks how a file or folder is shown in the file manager: by a D-Bus call through gdbus, or else
 * by opening the folder with xdg-open. If gdbus can't be started, the function under test tries
 * xdg-open itself. If gdbus starts, the function returns nothing at once and hands the running
 * child and the folder to a callback, which learns the outcome. Recorder covers both paths: it
 * starts a child that fails, or refuses to start one.
 */
#include "app/os/show_in_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "temp_folder.hpp"

namespace plyfold::app::os {
namespace {

using testing::TempFolder;

// Only has to be found on the search path as an executable; with Recorder its body doesn't run.
void stub(const std::filesystem::path& path) {
  testing::put_file_making_folders(path, "#!/bin/sh\nexit 0\n");
  ::chmod(path.c_str(), 0755);
}

// Records what would start; starting the test child in its place when asked.
struct Recorder {
  std::vector<SpawnRequest> asked;
  // When set, a request is still noted before it is refused, so asked counts tries and not
  // children started.
  bool fail = false;
  Spawner spawner() {
    return [this](const SpawnRequest& r) -> std::expected<Process, SpawnError> {
      asked.push_back(r);
      if (fail) return std::unexpected(SpawnError{EACCES, "Permission denied"});
      SpawnRequest instead = r;
      instead.program = PLYFOLD_TEST_CHILD;
      // Exit code 1 makes wait().success() false, which sends the tests' callbacks down their
      // fallback branch.
      instead.args = {"exit", "1"};
      return Process::spawn(instead);
    };
  }
};

TEST(ShowInFolder, TheUriPercentEncodesEveryByteOutsideTheUnreservedSet) {
  // Slashes stay as they are. The single quote has to become %27 because the URI is later put
  // between single quotes in the gdbus argument, where a bare one would end the text early.
  EXPECT_EQ(file_uri("/home/lee/Work orders/a,b'c\"d\\e.pdf"),
            "file:///home/lee/Work%20orders/a%2Cb%27c%22d%5Ce.pdf");
  // Encoding goes byte by byte: the two UTF-8 bytes of the accented letter give %C3%A9.
  EXPECT_EQ(file_uri("/j/Caf\xc3\xa9-1_~.pdf"), "file:///j/Caf%C3%A9-1_~.pdf");
}

TEST(ShowInFolder, APathWithSpacesReachesTheBusCallAsOneUri) {
  TempFolder bin;
  stub(bin / "gdbus");
  stub(bin / "xdg-open");
  Recorder spawn;
  std::vector<std::filesystem::path> fell_back;
  const auto result =
      show_file_in_folder_with("/jobs/My jobs/2026-10-02_lee.pdf", bin.path().native(),
                               spawn.spawner(), [&](Process child, std::filesystem::path folder) {
                                 // The callback gets the child still to be waited for, along with
                                 // the folder that holds the file, not the file.
                                 if (!child.wait().success()) fell_back.push_back(folder);
                               });
  EXPECT_EQ(result, std::nullopt);
  // One request only: after gdbus has started, falling back is left to the callback.
  ASSERT_EQ(spawn.asked.size(), 1u);
  const SpawnRequest& r = spawn.asked[0];
  EXPECT_EQ(r.program, bin / "gdbus");
  EXPECT_EQ(r.args,
            (std::vector<std::string>{"call", "-e", "-t", "5", "-d", "org.freedesktop.FileManager1",
                                      "-o", "/org/freedesktop/FileManager1", "-m",
                                      "org.freedesktop.FileManager1.ShowItems",
                                      "['file:///jobs/My%20jobs/2026-10-02_lee.pdf']", ""}));
  EXPECT_EQ(fell_back, std::vector<std::filesystem::path>{"/jobs/My jobs"})
      << "gdbus failed, so the folder opens";
}

TEST(ShowInFolder, TheFailureIsToldOnlyWhenNoLauncherStarted) {
  TempFolder bin;
  stub(bin / "gdbus");
  stub(bin / "xdg-open");
  Recorder spawn;
  spawn.fail = true;
  const auto failed = show_file_in_folder_with("/jobs/a.pdf", bin.path().native(), spawn.spawner(),
                                               [](Process, std::filesystem::path) {});
  EXPECT_EQ(failed, "Permission denied");
  // Here gdbus never started, so the second request comes from the function itself and names the
  // containing folder.
  ASSERT_EQ(spawn.asked.size(), 2u);
  EXPECT_EQ(spawn.asked[1].program, bin / "xdg-open");
  EXPECT_EQ(spawn.asked[1].args, std::vector<std::string>{"/jobs"});

  // With no launcher to be found, an error text comes back without a single try to start anything.
  TempFolder empty;
  Recorder none;
  EXPECT_TRUE(show_file_in_folder_with("/jobs/a.pdf", empty.path().native(), none.spawner(),
                                       [](Process, std::filesystem::path) {}));
  EXPECT_TRUE(none.asked.empty());
}

TEST(ShowFolder, TheFolderGoesAbsoluteToShowFoldersAndFallsBackToItself) {
  TempFolder bin;
  stub(bin / "gdbus");
  stub(bin / "xdg-open");
  Recorder spawn;
  std::vector<std::filesystem::path> fell_back;
  // A relative folder named like an option reaches the programs absolute.
  const std::filesystem::path folder = "-jobs/";
  // lexically_normal keeps the slash at the end, and paths with and without it compare unequal, so
  // the URI and the fallback must both keep it.
  const std::filesystem::path absolute =
      (std::filesystem::current_path() / "-jobs/").lexically_normal();
  EXPECT_EQ(show_folder_in_file_manager_with(folder, bin.path().native(), spawn.spawner(),
                                             [&](Process child, std::filesystem::path f) {
                                               if (!child.wait().success()) fell_back.push_back(f);
                                             }),
            std::nullopt);
  ASSERT_EQ(spawn.asked.size(), 1u);
  // Places 9 and 10 hold the method and its list of URIs, as in the full argument list of the file
  // test above.
  EXPECT_EQ(spawn.asked[0].args[9], "org.freedesktop.FileManager1.ShowFolders");
  EXPECT_EQ(spawn.asked[0].args[10], "['" + file_uri(absolute) + "']");
  EXPECT_EQ(fell_back, std::vector<std::filesystem::path>{absolute});

  Recorder refused;
  refused.fail = true;
  EXPECT_EQ(show_folder_in_file_manager_with("/shop/jobs", bin.path().native(), refused.spawner(),
                                             [](Process, std::filesystem::path) {}),
            "Permission denied");
  ASSERT_EQ(refused.asked.size(), 2u);
  EXPECT_EQ(refused.asked[1].program, bin / "xdg-open");
  EXPECT_EQ(refused.asked[1].args, std::vector<std::string>{"/shop/jobs"});
}

}  // namespace
}  // namespace plyfold::app::os
