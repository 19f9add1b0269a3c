#include "app/os/held_open.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

// A child that sleeps with the file as its standard input, as
// `sleep 600 < f` would.
pid_t hold_open(const std::filesystem::path& path) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) ::dup2(fd, 0);
    ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

TEST(HeldOpen, AChildHoldingTheFileIsFound) {
  testing::TempFolder t;
  testing::put_file(t / "f", "x");
  testing::put_file(t / "g", "y");
  EXPECT_FALSE(held_open_by_other(t / "f"));
  const pid_t child = hold_open(t / "f");
  ASSERT_GT(child, 0);
  bool found = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!found && std::chrono::steady_clock::now() < until) {
    found = held_open_by_other(t / "f");
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(found);
  // Our own descriptors don't count (opened after the fork, so the child
  // doesn't hold it).
  const int own = ::open((t / "g").c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_FALSE(held_open_by_other(t / "g"));
  EXPECT_FALSE(held_open_by_other(t / "missing"));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(own);
}

}  // namespace
}  // namespace plyfold::app::os
