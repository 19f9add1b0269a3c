/*
 * Checks which launcher opens a file and how its outcome becomes either nothing or an error text.
 * Each test passes its own temporary folder as the whole search path, so launchers installed on
 * the machine play no part. Most tests use RecordingSpawner, where a stub script only has to be
 * found and the test child runs instead; the last two run the stubs themselves through
 * Process::spawn.
 */
#include "app/os/shell_open.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <vector>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

// A launcher that records what it was asked to start and starts the test
// child with `child_args` in its place.
struct RecordingSpawner {
  std::vector<SpawnRequest> asked;
  std::vector<std::string> child_args;
  Spawner spawner() {
    // The lambda keeps a pointer to this object, so the recorder has to outlive the Spawner made
    // from it.
    return [this](const SpawnRequest& r) -> std::expected<Process, SpawnError> {
      asked.push_back(r);
      // Copied so that all but the program and its arguments, the group included, stays as asked.
      SpawnRequest instead = r;
      instead.program = PLYFOLD_TEST_CHILD;
      instead.args = child_args;
      return Process::spawn(instead);
    };
  }
};

TEST(OpenFile, StartsXdgOpenWithAnAbsolutePathAndNoShell) {
  TempFolder bin;
  testing::put_script(bin / "xdg-open", "exit 0");
  RecordingSpawner spawn{{}, {"exit", "0"}};
  EXPECT_EQ(open_file_with("work order.pdf", bin.path().native(), spawn.spawner(), 1500ms),
            std::nullopt);
  ASSERT_EQ(spawn.asked.size(), 1u);
  const SpawnRequest& r = spawn.asked[0];
  EXPECT_EQ(r.program, bin / "xdg-open");
  ASSERT_EQ(r.args.size(), 1u);
  // The path is one argument, space included, and is resolved against the current folder.
  EXPECT_EQ(r.args[0], (std::filesystem::current_path() / "work order.pdf").native());
  EXPECT_EQ(r.group, ChildGroup::new_session);
}

TEST(OpenFile, APathLikeAnOptionBecomesAbsolute) {
  TempFolder bin;
  testing::put_script(bin / "xdg-open", "exit 0");
  RecordingSpawner spawn{{}, {"exit", "0"}};
  EXPECT_EQ(open_file_with("--help", bin.path().native(), spawn.spawner(), 1500ms), std::nullopt);
  ASSERT_EQ(spawn.asked.size(), 1u);
  EXPECT_EQ(spawn.asked[0].args[0].front(), '/');
}

TEST(OpenFile, ExitCodeOfTheLauncher) {
  TempFolder bin;
  testing::put_script(bin / "xdg-open", "exit 3");
  // The code that counts is the child's 3; the script's own exit line doesn't run here.
  RecordingSpawner spawn{{}, {"exit", "3"}};
  EXPECT_EQ(open_file_with("/tmp/a.pdf", bin.path().native(), spawn.spawner(), 1500ms),
            "exit code: 3");
}

TEST(OpenFile, GioWhenXdgOpenIsMissing) {
  TempFolder bin;
  testing::put_script(bin / "gio", "exit 0");
  RecordingSpawner spawn{{}, {"exit", "0"}};
  EXPECT_EQ(open_file_with("/tmp/a.pdf", bin.path().native(), spawn.spawner(), 1500ms),
            std::nullopt);
  ASSERT_EQ(spawn.asked.size(), 1u);
  EXPECT_EQ(spawn.asked[0].program, bin / "gio");
  // gio needs the word open before the path, where xdg-open takes the path alone.
  EXPECT_EQ(spawn.asked[0].args, (std::vector<std::string>{"open", "/tmp/a.pdf"}));
}

TEST(OpenFile, NoLauncherAtAll) {
  TempFolder bin;
  RecordingSpawner spawn{{}, {"exit", "0"}};
  EXPECT_EQ(open_file_with("/tmp/a.pdf", bin.path().native(), spawn.spawner(), 1500ms),
            "No such file or directory");
  EXPECT_TRUE(spawn.asked.empty());
}

// The real spawner and real stub launchers on a scratch PATH.
TEST(OpenFile, AViewerStillRunningCountsAsOpenedWithinTheWait) {
  TempFolder bin;
  // The script outlasts the 1500 ms wait. A return after about 1.5 s passes the 4 s bound, while
  // waiting for the script to end would take 8 s.
  testing::put_script(bin / "xdg-open", "sleep 8");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(open_file_with("/tmp/a.pdf", bin.path().native(), Process::spawn, 1500ms),
            std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST(OpenFile, RealLaunchersGiveTheirCodes) {
  TempFolder bin;
  // The stub checks its own arguments: it ends with 0 only if the path arrives whole, with its
  // space and ampersand, and with 7 otherwise.
  testing::put_script(bin / "gio",
                      "[ \"$1\" = open ] && [ \"$2\" = \"/tmp/a b&c.pdf\" ] && exit 0; exit 7");
  EXPECT_EQ(open_file_with("/tmp/a b&c.pdf", bin.path().native(), Process::spawn, 1500ms),
            std::nullopt);
  // Both launchers are there now. The 4 shows that xdg-open goes first, as gio would answer 7 for
  // this path.
  testing::put_script(bin / "xdg-open", "exit 4");
  EXPECT_EQ(open_file_with("/tmp/a.pdf", bin.path().native(), Process::spawn, 1500ms),
            "exit code: 4");
}

}  // namespace
}  // namespace plyfold::app::os
